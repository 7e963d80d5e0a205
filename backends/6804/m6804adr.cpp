// 6804 operand parser: '#expr', ',x', ',y' and an address expression.
#include "qvasm.h"
#include "m6804.h"

int parseop(expval* e)
{
    bselswap(1);            // '<#' and '>#' become '#<' and '#>'
    int c = nextnb();
    int mode;
    if (c == '#') {
        evalexp(e);
        mode = M_IMM;
    } else if (c == ',') {
        // The indexed forms have no offset: the comma and the register alone.
        mode = kwfinda2(m6804reg);
        if (mode == 0) {
            errmsg('a', "X or Y register required.");
            lineptr = opend(lineptr);   // text that is no register is not another statement
        }
    } else {
        backch(c);
        evalexp(e);
        mode = M_ADR;
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}
