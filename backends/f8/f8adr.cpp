// F8 operand parser: '#' immediates, '*' or plain values, and the register names.
#include "qvasm.h"
#include "f8.h"

int f8regno;

int parseop(expval* e)
{
    bselswap(1);        // '<#' and '>#' become '#<' and '#>'
    f8regno = 0;
    expclear(e);
    int c = nextnb();
    if (c != ',')       // one comma before the operand is skipped
        backch(c);
    c = nextnb();
    if (c == '#') {
        evalexp(e);
        return R_IMM;
    }
    if (c == '*') {
        evalexp(e);
        return R_VAL;
    }
    backch(c);
    for (const mchreg6* t : f8regs) {
        kwacc = 0;
        if (int code = kwfindd6(t)) {
            f8regno = code & 0x0F;
            return code >> 8;
        }
    }
    evalexp(e);
    return R_VAL;
}
