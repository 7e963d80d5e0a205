// ST6 operand parser: registers, (X) and (Y), # and addresses.
#include "st6.h"

// Overwritten by the next parseop call, so rd1 and rd2 copy it at once.
int st6reg;

int parseop(expval* e)
{
    bselswap(1);
    st6reg = 0;
    int c = nextnb();
    if (c == '#') {
        evalexp(e);
        return e->e_mode = M_IMM;
    }
    if (c == '(') {
        int r = kwfinda4(st6regs);
        if (r != 0) {
            st6reg = r & 0xFF;
            c = nextnb();
            if (c != ')') {
                errmsg('a', "Missing ')'.");
                backch(c);
            }
            // (A), (V) and (W) pass too; refusing them is left to the encoders.
            return e->e_mode = M_IND;
        }
    }
    // c may still be '(' here, put back so that evalexp reads the whole parenthesised expression.
    backch(c);
    int r = kwfinda4(st6regs);
    if (r != 0) {
        st6reg = r & 0xFF;
        return e->e_mode = M_REG;
    }
    evalexp(e);
    return e->e_mode = M_ADDR;
}
