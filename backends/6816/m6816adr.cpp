// 68HC16 operand parser: immediate, extended, indexed by X, Y or Z, E-indexed.
#include "qvasm.h"
#include "m68lin.h"
#include "m6816.h"

// An index register after a comma; absent: reported, the rest of the operand skipped, 0.
static int idxafter()
{
    int r = kwfinda4(idxreg);
    if (r == 0) {
        errmsg('a', "A Register X, Y, Or Z Type Is Required.");
        lineptr = opend(lineptr);
    }
    return r;
}

int parseop(expval* e)
{
    bselswap(1);            // '<#' and '>#' become '#<' and '#>'
    int c = nextnb();
    int code;
    if (c == '#') {
        evalexp(e);
        code = O_IMM;
    } else if (c == ',') {
        code = idxafter();
    } else {
        backch(c);
        char* p = lineptr;
        if (kwfinda4(ereg)) {
            chkcomma(1);
            code = O_EIDX | (idxafter() & O_REG);
        } else {
            lineptr = p;
            evalexp(e);
            code = O_EXT;
            char* q = lineptr;
            if (chkcomma(0)) {
                int r = kwfinda4(idxreg);
                if (r != 0)
                    code = r;
                else
                    lineptr = q;    // the comma is the caller's
            }
        }
    }
    e->e_mode = (uint8_t)code;
    return code;
}
