// TLCS90 operand reader: registers, immediates and memory operands into addressing-mode codes.
#include "qvasm.h"
#include "tlcs90.h"

namespace {

// The end of the operand at p (the next ',' or ';' outside a character constant, or the line's
// end); the last '(' before it goes to *paren (null when there is none).
char* opscan(char* p, char** paren)
{
    int afterterm = 0;
    *paren = nullptr;
    for (;;) {
        int c = *p & 0x7F;
        if (c == 0 || c == ';' || c == ',')
            return p;
        if ((c == '\'' || c == '"') && chrstarts(p, afterterm)) {
            p = chrpast(p + 1);
            if (c == '"')
                p = chrpast(p);
            afterterm = 1;
            continue;
        }
        if (c == '(')
            *paren = p;
        afterterm = 0;
        ++p;
    }
}

int isrel(const expval* e) { return e->e_flag != 0 || e->e_baseptr != nullptr; }

// "+a" at the cursor (blanks allowed): 1 and read; else 0 with nothing read.
int plusa()
{
    char* save = lineptr;
    if (nextnb() == '+' && kwfindb4(t9r8) && lastreg == 6)
        return 1;
    lineptr = save;
    return 0;
}

// Past the rest of a bracketed operand that was refused, up to its ')'.
void skipparen()
{
    while (*lineptr != 0 && *lineptr != ')' && *lineptr != ',' && *lineptr != ';')
        ++lineptr;
}

// Past the rest of an operand that was refused, up to its ',' or the end of the statement.
void skipop()
{
    while (*lineptr != 0 && *lineptr != ',' && *lineptr != ';')
        ++lineptr;
}

// 'd(ix)', 'd(iy)', 'd(sp)': when the last '(' of the operand at lineptr holds ix, iy or sp
// and ')', the text before it is the displacement: 1 with the operand read into o.
int dispidx(t90op* o)
{
    char* paren;
    opscan(lineptr, &paren);
    if (paren == nullptr || paren == lineptr)
        return 0;
    char* save = lineptr;
    lineptr = paren + 1;
    int ok = kwfindb4(t9rr) && lastreg >= 4 && nextnb() == ')';
    int reg = lastreg;
    char* past = lineptr;
    lineptr = save;
    if (!ok)
        return 0;
    // The displacement is the text before the '(', read as if the line ended there.
    int mark = rstmark();
    rstcut(paren, 0);
    evalexp(&o->o_e);
    int rest = hasmore();
    rstback(mark);
    if (rest)
        errsyntax();
    lineptr = past;
    o->o_reg = reg;
    return o->o_mode = AM_IDX;
}

// A memory address: 55 for the direct page, 54 for an extended address, 56 for the linker.
int memaddr(t90op* o, int forced)
{
    expval* e = &o->o_e;
    if (isrel(e))
        return o->o_mode = forced ? AM_DIRR : AM_EXT;
    uint32_t v = e->e_addr & addrmask;
    return o->o_mode = v >= 0xFF00 || (forced && v < 0x100) ? AM_DIR : AM_EXT;
}

// "(" and a register, the "(" read.
int parenreg(t90op* o)
{
    if (kwfindb4(t9r8)) {
        o->o_reg = lastreg;
        return o->o_mode = AM_PR;
    }
    if (!kwfindb4(t9rr))
        return 0;
    int r = o->o_reg = lastreg;
    o->o_mode = AM_IND;
    int c = nextnb();
    backch(c);
    if (c != ')') {
        if (r == 2) {
            if (plusa()) {
                o->o_mode = AM_HLA;
            } else {
                errmsg('a', "Only HL+A allowed.");
                skipparen();
            }
        } else if (r >= 4) {
            evalexp(&o->o_e);
            o->o_mode = AM_IDX;
        } else {
            errmsg('a', "Only HL, IX, IY, and SP allowed.");
            skipparen();
        }
    }
    if (nextnb() != ')')
        errsyntax();
    return o->o_mode;
}

} // namespace

int parseop(t90op* o)
{
    expclear(&o->o_e);
    o->o_reg = 0;
    bselswap(1);
    int c = nextnb();
    if (c == '#') {
        evalexp(&o->o_e);
        return o->o_mode = AM_IMM;
    }
    if (c == '*') {
        evalexp(&o->o_e);
        if (isrel(&o->o_e))
            return o->o_mode = AM_DIRR;
        uint32_t v = o->o_e.e_addr & addrmask;
        if (v <= 0xFF || v >= 0xFF00)
            return o->o_mode = AM_DIR;
        errmsg('a', "The argument is NOT a direct page address.");
        return o->o_mode = AM_EXT;
    }
    if (c == '(') {
        char* open = lineptr - 1;
        if (parenreg(o) != 0)
            return o->o_mode;
        lineptr = open;
        if (dispidx(o))
            return o->o_mode;
        // A '*' right after the '(' forces the direct page; it is read as a blank.
        int forced = open[1] == '*';
        int mark = rstmark();
        if (forced)
            rstcut(open + 1, ' ');
        evalexp(&o->o_e);
        rstback(mark);
        return memaddr(o, forced);
    }
    backch(c);
    if (kwfindb4(t9r8)) {
        o->o_reg = lastreg;
        return o->o_mode = AM_R;
    }
    if (kwfindb4(t9rr)) {
        int r = o->o_reg = lastreg;
        o->o_mode = AM_RR;
        c = nextnb();
        backch(c);
        if (c == 0 || c == ';' || c == ',')
            return o->o_mode;
        // More text after the register is part of this operand (an index or "+a").
        if (r == 2) {
            if (plusa())
                return o->o_mode = AM_HLAJP;
            errmsg('a', "Only HL+A allowed.");
            skipop();
        } else if (r >= 4) {
            evalexp(&o->o_e);
            return o->o_mode = AM_XJP;
        } else {
            errmsg('a', "Only HL+A, IX+d, IY+d, and SP+d allowed.");
            skipop();
        }
        return o->o_mode;
    }
    if (kwfindb4(t9xchg)) {
        o->o_reg = lastreg;
        return o->o_mode = AM_AF;
    }
    if (dispidx(o))
        return o->o_mode;
    evalexp(&o->o_e);
    return o->o_mode = AM_IMM;
}
