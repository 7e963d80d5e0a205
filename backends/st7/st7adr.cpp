// ST7 operand parser: registers, #, addresses with their sizes, indexed and indirect forms.
#include "st7.h"

int streg;

// An address after blanks, '*' first for the short form: 1 short, 0 no size given.
static int asize(expval* e)
{
    int c = nextnb();
    int m = 0;
    if (c == '*')
        m = 1;
    else
        backch(c);
    evalexp(e);
    return m;
}

// ".b" or ".w" (either case) after blanks ORs 1 or 2 into m; a '.' before another letter is
// left unread. Two sizes make a code that no encoding takes.
static int suffix(int m)
{
    int c = nextnb();
    if (c != '.') {
        backch(c);
        return m;
    }
    switch (*lineptr & 0x5F) {
    case 'B': ++lineptr; return m | 1;
    case 'W': ++lineptr; return m | 2;
    default: backch(c); return m;
    }
}

// [pointer] after its '[': the shape with '*' as the short size, ']' and a size.
static int pointer(expval* e, int shape)
{
    int m = shape | asize(e);
    stclose(']', "Missing ']'.");
    return suffix(m);
}

// ",R)" of the indexed forms, then a size.
static int index(int m)
{
    chkcomma(1);
    int r = kwfinda4(st7reg);
    if (r != 0)
        streg = r & 0xFF;
    else
        errmsg('a', "A, X, Y, S, or CC required.");
    stclose(')', "Missing ')'.");
    return suffix(m);
}

int parseop(expval* e)
{
    bselswap(1);
    streg = 0;
    int c = nextnb();
    if (c == '#') {
        evalexp(e);
        return e->e_mode = M_IMM;
    }
    if (c == '[')
        return e->e_mode = (uint8_t)pointer(e, M_PTR);
    if (c == '(') {
        int r = kwfinda4(st7reg);
        if (r != 0) {
            streg = r & 0xFF;
            stclose(')', "Missing ')'.");
            return e->e_mode = M_RIND;
        }
        c = nextnb();
        if (c == '[')
            return e->e_mode = (uint8_t)index(pointer(e, M_PIDX));
        backch(c);
        return e->e_mode = (uint8_t)index(M_OFF | asize(e));
    }
    backch(c);
    int r = kwfinda4(st7reg);
    if (r != 0) {
        streg = r & 0xFF;
        return e->e_mode = M_REG;
    }
    return e->e_mode = (uint8_t)(asize(e) ? M_SHORT : M_ADDR);
}
