// 6800 operand parser: registers, immediate, direct, extended and indexed operands.
#include "qvasm.h"
#include "m68lin.h"
#include "m6800.h"

// The index register after the comma of an indexed operand. Any other register, or none, is
// reported; text that is no register is skipped so that it is not read as another statement.
static void idxreg()
{
    int r = kwfinda2(m6800reg);
    if (r == M_X)
        return;
    errmsg('a', "Register A, B, or X required.");
    if (r == 0)
        lineptr = opend(lineptr);
}

int parseop(expval* e)
{
    bselswap(1);            // '<#' and '>#' become '#<' and '#>'
    int c = nextnb();
    int mode;
    if (c == '#') {
        evalexp(e);
        mode = M_IMM;
    } else if (c == ',') {
        idxreg();           // ",x": offset 0, the record stays clear
        mode = M_IDX;
    } else if (c == '*') {
        evalexp(e);         // forced direct, or an indexed offset
        mode = M_DIR;
        if (hasmore()) {
            chkcomma(1);
            idxreg();
            mode = M_IDX;
        }
    } else {
        backch(c);
        mode = kwfinda2(m6800reg);
        if (mode == 0) {
            evalexp(e);
            if (hasmore()) {
                chkcomma(1);
                idxreg();
                mode = M_IDX;
            } else {
                mode = m68isdp(e) ? M_DIR : M_EXT;
            }
        }
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}
