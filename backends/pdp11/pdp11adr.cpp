// PDP-11 operand parser: the eight addressing modes, the pc forms and the ^C term.
#include "qvasm.h"
#include "pdp11.h"
#include <cstring>

int pdpreg, pdprel, pdpext;

// The end of an operand's text: the first ',' or ';' (or the line's end) outside a character
// constant, so that a look-ahead never reaches into the next operand or the comment.
char* opndend(char* p)
{
    for (;;) {
        char c = *p;
        if (c == 0 || c == ',' || c == ';')
            return p;
        int skip = c == '\'' ? 1 : c == '"' ? 2 : 0;
        ++p;
        while (skip-- > 0 && *p != 0) {
            if (*p == '\\' && p[1] != 0)
                ++p;
            ++p;
        }
    }
}

// Rows of pdpregs hashed by the folded first two characters of their names (every name has
// at least two): reghead holds the first row plus one (0: none), regnext the next row of the
// same hash plus one, both in table order so that the first matching row is found first.
static uint8_t reghead[128], regnext[64];

static int reghashof(const char* s) { return (chrfold[s[0] & 0x7F] * 7 + chrfold[s[1] & 0x7F]) & 127; }

void reghash()
{
    std::memset(reghead, 0, sizeof reghead);
    int n = 0;
    while (pdpregs[n].name[0] != 0)
        ++n;
    if (n > (int)sizeof regnext)
        n = (int)sizeof regnext;
    for (int i = n - 1; i >= 0; --i) {
        int h = reghashof(pdpregs[i].name);
        regnext[i] = reghead[h];
        reghead[h] = (uint8_t)(i + 1);
    }
}

// A register keyword at the cursor (after blanks), matched as kwfindb4 matches it but only
// against the rows of its hash; its code goes to pdpreg and lastreg.
static inline int regword()
{
    char* p = lineptr;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p == 0)
        return 0;
    for (int r = reghead[reghashof(p)]; r != 0; r = regnext[r - 1]) {
        const mchreg4* row = &pdpregs[r - 1];
        size_t i = 0;
        for (; i < sizeof row->name && row->name[i] != 0; ++i) {
            if (chrfold[row->name[i] & 0x7F] != chrfold[p[i] & 0x7F] || p[i] == 0)
                break;
        }
        if (i < sizeof row->name && row->name[i] != 0)
            continue;
        if (p[i] != 0 && (ctype(p[i]) & (C_LTR | C_HEX)))
            continue;
        lineptr = p + i;
        lastreg = row->code;
        pdpreg = row->code;
        return 1;
    }
    return 0;
}

// '(' register ')' at the cursor; the cursor is left unmoved when it is not there.
static int regparen()
{
    char* save = lineptr;
    if (nextnb() == '(' && regword() && nextnb() == ')')
        return 1;
    lineptr = save;
    return 0;
}

// Evaluates the text from the cursor to cut (the '(' of an index) with the line cut there for
// the moment; the restore list mends the cut also when the evaluation abandons the line.
static void evalupto(expval* e, char* cut)
{
    int mark = rstmark();
    rstcut(cut, 0);
    try {
        evalexp(e);
        if (hasmore())
            errsyntax();
    } catch (qabort&) {
        rstback(mark);  // at once, before anything else reads the line
        throw;
    }
    rstback(mark);
}

// #^R: one RAD50 word, its characters directly after the R or as a delimited string.
static void radimm(expval* e)
{
    if (!rad50char(*lineptr & 0x7F)) {
        int d = scandelim();
        e->e_addr = rad50();
        if (nextnb() != d)
            errmsg('q', "Not RAD50 Or A Missing Delimiter");
    } else {
        e->e_addr = rad50();
    }
    e->e_mode = 1;
}

// The addressing mode (mode times 8) of one general operand; register code, relative flag and
// the kind of extension word are left in pdpreg, pdprel and pdpext.
int pdpaddr(expval* e)
{
    expclear(e);
    pdpreg = 0;
    pdprel = 0;
    pdpext = X_NONE;
    bselswap(0);    // <#x and >#x select a byte of an immediate: read as #<x and #>x
    int c = nextnb();
    int def = 0;
    if (c == '@' || c == '*') {
        def = M_DEF;
        c = nextnb();
    }
    backch(c);
    if (regword()) {
        if (*lineptr == '+') {
            ++lineptr;
            return M_INC;
        }
        return def;
    }
    c = nextnb();
    if (c == '#') {
        if (lineptr[0] == '^' && (lineptr[1] == 'r' || lineptr[1] == 'R')) {
            lineptr += 2;
            radimm(e);
        } else {
            evalexp(e);
        }
        pdpreg = R_PC;
        pdpext = X_VALUE;
        return def ? M_INCDEF : M_INC;  // @#x absolute, #x immediate
    }
    backch(c);
    char* start = lineptr;
    if (regparen()) {
        if (*lineptr == '+') {
            ++lineptr;
            return def ? M_INCDEF : M_INC;
        }
        if (!def)
            return M_DEF;
        pdpext = X_VALUE;               // @(Rn) is @0(Rn)
        return M_IDXDEF;
    }
    if (nextnb() == '-' && regparen())
        return def ? M_DECDEF : M_DEC;
    lineptr = start;
    // An expression, with an index register when '(reg)' follows in the operand's text.
    char* end = opndend(lineptr);
    for (char* p = lineptr; p < end; ++p) {
        if (*p != '(')
            continue;
        lineptr = p;
        if (regparen()) {
            char* after = lineptr;
            lineptr = start;
            evalupto(e, p);
            lineptr = after;
            pdpext = X_VALUE;
            return def ? M_IDXDEF : M_IDX;
        }
    }
    lineptr = start;
    evalexp(e);
    pdpreg = R_PC;
    pdprel = 1;
    pdpext = X_REL;
    return def ? M_IDXDEF : M_IDX;
}

// ^C term: the one's complement of the following unary term; ^F: a floating literal's first
// word.
int mchterm(expval* e)
{
    char* p = lineptr;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (p[0] == '^' && (p[1] == 'f' || p[1] == 'F')) {
        lineptr = p + 2;
        fltconv(0);
        e->e_mode = 1;
        e->e_addr = fltw[3];
        return 1;
    }
    if (p[0] == '^' && (p[1] == 'c' || p[1] == 'C')) {
        p[0] = ' ';
        p[1] = '~';
        lineptr = p;
        evalbin(e, 100);
        return 1;
    }
    return 0;
}
