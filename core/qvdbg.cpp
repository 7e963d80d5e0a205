// NoICE and SDCC debug line symbols.
#include "qvasm.h"
#include <cstring>

static srcrec* dbgsrc;              // source record of the last line symbol
static int dbgseen;                 // set once the first line symbol was made
static char dbgname[FILSPCSIZE];    // short file name of that record

const char* dbgfile(srcrec* r)
{
    if (!dbgseen || r != dbgsrc) {
        dbgseen = 1;
        dbgsrc = r;
        const char* base = r && r->sr_base ? r->sr_base : "";
        std::snprintf(dbgname, sizeof dbgname, "%s", base);
        if (objfp)
            std::fprintf(objfp, ";!FILE %s\n", dbgname);
        const char* seps = "\\/:";
        for (const char* c = seps; *c; ++c) {
            const char* p = std::strrchr(dbgname, *c);
            if (p)
                std::memmove(dbgname, p + 1, std::strlen(p + 1) + 1);
        }
        if (char* dot = std::strrchr(dbgname, '.'))
            *dot = 0;
    }
    return dbgname;
}

// Defines the global line symbol of the current line, named by fmt from the file and line.
static void dbgline(const char* fmt)
{
    char name[FILSPCSIZE + 16];
    const char* file = dbgfile(cursrc);
    std::snprintf(name, sizeof name, fmt, file, (unsigned)lineno);
    symrec* s = entersym(name);
    s->sy_kind = 1;
    s->sy_area = lcsym->sy_area;
    s->sy_value = lstvalue;
    s->sy_attr |= S_GLOBAL;
}

void dbgnoice()
{
    dbgline("%s.%u");
}

void dbgsdcc()
{
    dbgline("A$%s$%u");
}
