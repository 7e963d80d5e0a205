// PDP-11 operand parser: the eight addressing modes, the pc forms and the ^C term.
#include "qvasm.h"
#include "pdp11.h"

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

// A register keyword at the cursor; its code goes to pdpreg.
static int regword()
{
    if (!kwfindb4(pdpregs))
        return 0;
    pdpreg = lastreg;
    return 1;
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
        evalexp(e);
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

// ^C term: the one's complement of the following unary term.
int mchterm(expval* e)
{
    char* p = lineptr;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (p[0] == '^' && (p[1] == 'c' || p[1] == 'C')) {
        p[0] = ' ';
        p[1] = '~';
        lineptr = p;
        evalbin(e, 100);
        return 1;
    }
    return 0;
}
