// The COP400 family's operand reader: immediate, a register of the caller's table, expression.
#include "cop4adr.h"

int parseop(expval* e, const mchreg6* regs, const mchreg6* pairs)
{
    bselswap(1);
    expclear(e);
    int c = nextnb();
    if (c == '#') {
        evalexp(e);
        return CO_IMM;
    }
    backch(c);
    if (kwfindb6(regs)) {
        e->e_addr = lastreg;
        return CO_REG;
    }
    if (pairs != nullptr && kwfindb6(pairs)) {
        e->e_addr = lastreg;
        return CO_PAIR;
    }
    evalexp(e);
    return CO_EXPR;
}
