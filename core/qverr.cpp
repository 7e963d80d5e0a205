// Error letters of a line, their count and their report.
#include "qvasm.h"
#include <cstring>

// Collects the error letters of one source line and prints them. Reports funnel through errmsg,
// which counts them, records up to two distinct letters with their texts, and throws qabort for
// 'q'. errshow then prints the recorded letters to standard error and, if enabled, the listing; it
// leaves them in place, so errclear must run before the next line's reports.
int errcount, errheld, convok, errnlet;
int errlets[2];

constexpr int ERRTEXTSIZE = sizeof errtexts[0];
char errtexts[2][256];

static const struct {
    char letter;
    const char* text;
} deftexts[] = {
    {'.', "<.> use \". = . + <arg>\" not \". = <arg>\""},
    {'a', "<a> machine specific addressing or addressing mode error"},
    {'b', "<b> address / direct page boundary error"},
    {'c', "<c> .bndry offset error"},
    {'d', "<d> direct page addressing error"},
    {'e', "<e> .error/.assume programmed error"},
    {'i', "<i> .include/.incbin file error or an .if/.endif mismatch"},
    {'k', "<k> numerical conversion error"},
    {'m', "<m> multiple definitions error or macro recursion error"},
    {'n', "<n> .endm, .mexit, or .narg outside of a macro"},
    {'o', "<o> .org in REL area or directive / mnemonic error"},
    {'p', "<p> phase error: label location changing between passes 2 and 3"},
    {'q', "<q> missing or improper operators, terminators, or delimiters"},
    {'r', "<r> relocation error"},
    {'s', "<s> string substitution / recursion error"},
    {'u', "<u> undefined symbol encountered during assembly"},
    {'v', "<v> out of range signed / unsigned value"},
    {'z', "<z> divide by zero or mod of zero error"},
};

void errmsg(int c, const char* text)
{
    if (c == 'r')
        ++errheld;
    // While convok is set, an 'r' is only tallied in errheld, because evalgen may replace the
    // whole expression with a linker symbol. A 'z' is held only after an earlier 'r': with errheld
    // 0 it is still counted and recorded.
    if ((c == 'r' || c == 'z') && errheld && convok)
        return;
    ++errcount;
    int seen = 0;
    for (int i = 0; i < errnlet; ++i)
        if (errlets[i] == c)
            seen = 1;
    // The first text for a letter wins. After 'a' and 'v', a 'u' raises errcount but is not
    // recorded.
    if (!seen && errnlet < 2) {
        errlets[errnlet] = c;
        size_t n = text ? std::strlen(text) : 0;
        if (n > ERRTEXTSIZE - 1)
            n = ERRTEXTSIZE - 1;
        std::memcpy(errtexts[errnlet], text ? text : "", n);
        errtexts[errnlet][n] = 0;
        ++errnlet;
    }
    // Thrown even when the letter was a repeat or the list was full, so callers never continue
    // after 'q'.
    if (c == 'q')
        throw qabort();
}

void errlet(int c) { errmsg(c, nullptr); }

void errreloc() { errlet('r'); }

void errmode() { errlet('a'); }

void errsyntax()
{
    errlet('q');
    throw qabort();
}

const char* errtext(int c)
{
    for (const auto& d : deftexts)
        if (d.letter == c)
            return d.text;
    return nullptr;
}

// The lines of one report after the header; the source line goes only to standard error.
static void errlines(FILE* fp, int ln, int tostderr)
{
    for (int i = 0; i < errnlet; ++i) {
        int c = errlets[i];
        if (tostderr && i == 0)
            std::fprintf(fp, "              <%c> '%d %s'\n", c, ln, lstsrc ? lstsrc : "");
        // A letter's own text takes precedence over the default; with neither, no line is printed
        // and hlrrec is skipped too, keeping one record per listing line.
        const char* dt = errtext(c);
        if (errtexts[i][0])
            std::fprintf(fp, "              <%c> %s\n", c, errtexts[i]);
        else if (dt)
            std::fprintf(fp, "              %s\n", dt);
        else
            continue;
        if (!tostderr)
            hlrrec(0x40, 1, 0);
    }
}

static void errhead(FILE* fp, int ln)
{
    std::fputs("?Qelvar-Error-<", fp);
    for (int i = 0; i < errnlet; ++i)
        std::fputc(errlets[i], fp);
    std::fprintf(fp, "> in line %d of %s\n", ln, curfbase ? curfbase : "");
}

void errshow()
{
    if (!errnlet)
        return;
    int ln = srclineno();
    errhead(stderr, ln);
    errlines(stderr, ln, 1);
    if (opt('k') || !lstfp)
        return;
    errhead(lstfp, ln);
    hlrrec(0x40, 1, 0);
    errlines(lstfp, ln, 0);
}

void errclear()
{
    // errcount and errheld survive, since they span more than one line or expression.
    errnlet = 0;
    errtexts[0][0] = errtexts[1][0] = 0;
}
