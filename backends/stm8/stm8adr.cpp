// STM8 operand parser: registers, #, addresses with their sizes, indexed and indirect forms.
#include "stm8.h"

int stmreg;

static int isxysp(int r) { return r == R_X || r == R_Y || r == R_SP; }

// An address after blanks, '*' first for the short form: 1 short, 2 left to formlong.
static int asize(expval* e)
{
    int c = nextnb();
    int m = 2;
    if (c == '*')
        m = 1;
    else
        backch(c);
    evalexp(e);
    return m;
}

// ".b", ".w" or ".e" (either case) after blanks ORs 1, 2 or 4 into m; a size already given is
// reported and the bit still added. A '.' before another letter is left unread.
static int suffix(int m)
{
    int c = nextnb();
    if (c != '.') {
        backch(c);
        return m;
    }
    char* at = lineptr - 1;
    int s = 0;
    switch (*lineptr & 0x5F) {
    case 'B': s = 1; break;
    case 'W': s = 2; break;
    case 'E': s = 4; break;
    default: lineptr = at; return m;
    }
    ++lineptr;
    if (m & MSIZE)
        errmsg('m', "Mixed size specifications.");
    return m | s;
}

// A register name that must be X, Y or SP (A passes: the encoder refuses it).
static void idxreg(int r)
{
    stmreg = r & 0xFF;
    if (!isxysp(stmreg) && stmreg != R_A)
        errmsg('a', "Addressing mode requires X, Y, or SP.");
}

// [pointer] after its '[': codes 16/17, ']' and a size.
static int pointer(expval* e, int shape)
{
    int m = shape | (asize(e) == 1 ? 1 : 0);
    stclose(']', "Missing ']'.");
    return suffix(m);
}

int parseop(expval* e)
{
    bselswap(1);
    stmreg = 0;
    int c = nextnb();
    if (c == '#') {
        evalexp(e);
        return e->e_mode = M_IMM;
    }
    if (c == '[')
        return e->e_mode = (uint8_t)pointer(e, M_PTR);
    if (c == '(') {
        int r = kwfinda4(stm8reg);
        if (r != 0) {
            idxreg(r);
            stclose(')', "Missing ')'.");
            return e->e_mode = M_RIND;
        }
        int m;
        c = nextnb();
        if (c == '[') {
            m = pointer(e, M_PIDX);
            if (chkcomma(0)) {
                r = kwfinda4(stm8reg);
                if (r != 0)
                    idxreg(r);
                else
                    errmsg('a', "Addressing mode requires X, Y, or SP.");
            }
        } else {
            backch(c);
            m = M_OFF | (asize(e) == 1 ? 1 : 0);
            chkcomma(1);
            r = kwfinda4(stm8reg);
            if (r != 0)
                idxreg(r);
        }
        stclose(')', "Missing ')'.");
        return e->e_mode = (uint8_t)suffix(m);
    }
    backch(c);
    int r = kwfinda4(stm8reg);
    if (r != 0) {
        stmreg = r & 0xFF;
        return e->e_mode = M_REG;
    }
    return e->e_mode = (uint8_t)asize(e);
}
