// Routines shared by back ends: keyword lookup, PC-relative displacements, long-form bits, ranges.
#include "bkcom.h"
#include <cstddef>
#include <cstring>

uint16_t lastreg;
uint16_t kwacc;
uint16_t kwflags;
uint8_t postbyte;
int kwregno;

// Matches at most width characters of kw (up to its NUL) at lineptr as a whole word.
static int kwmatchn(const char* kw, size_t width)
{
    const char* p = lineptr;
    size_t i = 0;
    for (; i < width && kw[i] != 0; ++i) {
        if (chrfold[kw[i] & 0x7F] != chrfold[p[i] & 0x7F] || p[i] == 0)
            return 0;
    }
    if (p[i] != 0 && (ctype(p[i]) & (C_LTR | C_HEX)))
        return 0;
    lineptr += i;
    return 1;
}

int kwmatch(const char* kw) { return kwmatchn(kw, std::strlen(kw)); }

// The row index of the first matching row of a table of stride bytes per row whose names are
// width characters wide, or -1. Blanks and tabs before the name are skipped; the caller
// decides whether to restore lineptr on no match.
static int kwrow(const void* table, size_t stride, size_t width)
{
    while (*lineptr == ' ' || *lineptr == '\t')
        ++lineptr;
    const char* row = static_cast<const char*>(table);
    const int first = chrfold[*lineptr & 0x7F];
    for (int i = 0; row[0] != 0; ++i, row += stride) {
        // A row whose first letter differs cannot match; kwmatchn would fail there too.
        if (chrfold[row[0] & 0x7F] == first && kwmatchn(row, width))
            return i;
    }
    return -1;
}

// kwrow with lineptr restored to before the blanks when nothing matches.
static int kwrowr(const void* table, size_t stride, size_t width)
{
    char* save = lineptr;
    int i = kwrow(table, stride, width);
    if (i < 0)
        lineptr = save;
    return i;
}

int kwfinda2(const mchreg2* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    return i < 0 ? 0 : t[i].code;
}

int kwfinda4(const mchreg4* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    return i < 0 ? 0 : t[i].code;
}

int kwfinda8(const mchreg8* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    return i < 0 ? 0 : t[i].code;
}

int kwfindb6(const mchreg6* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    if (i < 0)
        return 0;
    lastreg = t[i].code;
    return 1;
}

int kwfindb4(const mchreg4* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    if (i < 0)
        return 0;
    lastreg = t[i].code;
    return 1;
}

int kwfindb10(const mchreg10* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    if (i < 0)
        return 0;
    lastreg = t[i].code;
    return 1;
}

int kwfindc4(const mchreg4* t, uint16_t* code)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    if (i < 0)
        return 0;
    *code = t[i].code;
    return 1;
}

int kwfindd6(const mchreg6* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    if (i < 0)
        return 0;
    kwacc |= t[i].code;
    return kwacc;
}

int kwfindd4hc12(const mchreg4* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    if (i < 0)
        return 0;
    kwflags |= t[i].code | 0x8000;
    return t[i].code | 0x8000;
}

int kwfindd4m09(const mchreg4* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    if (i < 0)
        return 0;
    postbyte |= (uint8_t)(t[i].code | 0x80);
    return t[i].code;
}

int kwfinde2(const mchreg2* t)
{
    int i = kwrow(t, sizeof *t, sizeof t->name);
    return i < 0 ? -1 : t[i].code;
}

int kwfinde5(const mchreg5* t)
{
    int i = kwrow(t, sizeof *t, sizeof t->name);
    return i < 0 ? -1 : t[i].code;
}

// Codes '!' '"' '#' are the pointer registers 1-3; codes '0'-'7' are r0-r7, all returned as '0'.
int kwfindf4(const mchreg4* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    if (i < 0)
        return 0;
    int code = t[i].code;
    if (code >= '!' && code <= '#') {
        kwregno = code - '!' + 1;
    } else if (code >= '0' && code <= '7') {
        kwregno = code - '0';
        code = '0';
    } else {
        kwregno = 0;
    }
    return code;
}

uint32_t kwfindg(const mchregg* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    return i < 0 ? 0 : t[i].mask;
}

// An absolute value becomes a reference to .__.ABS., so that the linker resolves it.
static void toabs(expval* e)
{
    if (e->e_flag == 0 && e->e_baseptr == nullptr) {
        e->e_flag = 1;
        e->e_sym = abssym;
    }
}

// In the current area: the displacement from "." + n to the value, and 1.
int pcdisp(expval* e, uint16_t* disp, int n)
{
    if (e->e_flag == 0 && e->e_baseptr != nullptr && e->e_baseptr == lcsym->sy_area) {
        if (disp != nullptr)
            *disp = (uint16_t)(e->e_addr - lcsym->sy_value - (uint32_t)n);
        return 1;
    }
    toabs(e);
    return 0;
}

int samearea(expval* e) { return pcdisp(e, nullptr, 0); }

void absref(expval* e) { toabs(e); }

// An 8-bit branch displacement measured from the byte after it.
int mchbr8(expval* e)
{
    uint16_t d;
    int r;
    if (pcdisp(e, &d, 1)) {
        // The range is that of the whole difference at the address width, not only its low 16 bits.
        uint32_t v = (e->e_addr - lcsym->sy_value - 1) & addrmask;
        if (v & addrsign)
            v |= ~addrmask;
        int32_t s = (int32_t)v;
        if (s < -128 || s > 127)
            errmsg('a', "Branching Range Exceeded.");
        r = outabs1(d);
    } else {
        r = outrel1(e, RM_PCREL);
    }
    if (e->e_mode != 1)
        errlet('r');
    return r;
}

// 1 when an absolute value does not fit n bytes, signed or unsigned.
int ovrsize(const expval* e, int n)
{
    if (n >= 4 || e->e_flag != 0 || e->e_baseptr != nullptr)
        return 0;
    if (n < 0)
        n = 0;
    uint32_t hi = e->e_addr >> (8 * n);
    uint32_t all = 0xFFFFFFFFu >> (8 * n);
    return hi != 0 && hi != all;
}

void formbitrewind(formbits* f, int cap, int clear)
{
    f->fb_cap = cap > FORMLARGE ? FORMLARGE : cap;
    f->fb_ptr = f->fb_words;
    f->fb_mask = 1;
    if (clear)
        std::memset(f->fb_words, 0, sizeof f->fb_words);
}

static void formstep(formbits* f)
{
    f->fb_mask = (uint16_t)(f->fb_mask << 1);
    if (f->fb_mask == 0) {
        f->fb_mask = 1;
        ++f->fb_ptr;
    }
}

// Records one decision (nonzero = long); past the end of the table the long form is used.
int formbitput(formbits* f, int flag)
{
    if (f->fb_ptr >= f->fb_words + f->fb_cap)
        return 1;
    if (flag)
        *f->fb_ptr |= f->fb_mask;
    formstep(f);
    return flag;
}

int formbitget(formbits* f)
{
    if (f->fb_ptr >= f->fb_words + f->fb_cap)
        return 1;
    int r = *f->fb_ptr & f->fb_mask;
    formstep(f);
    return r;
}
