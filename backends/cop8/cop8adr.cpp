// COP800 operand parser: immediates, A, registers, the indirect forms and memory addresses.
#include "qvasm.h"
#include "cop8.h"

int parseop(expval* e)
{
    bselswap(1);        // '<#' and '>#' become '#<' and '#>'
    expclear(e);
    int c = nextnb();
    if (c == '#') {
        if (kwfindb6(cop8regs)) {
            e->e_addr = 0xF0u + lastreg;
            // Further operand text after the register name replaces its address.
            c = nextnb();
            backch(c);
            if (c != 0 && c != ',' && c != ';')
                evalexp(e);
        } else {
            evalexp(e);
        }
        return O_IMM;
    }
    if (c == '[') {
        int mode = 0;
        if (kwfindb6(cop8ind)) {
            e->e_addr = lastreg;
            mode = O_IND;
        } else {
            errmsg('a', "[...] Is Not A Valid Addressing Mode.");
        }
        if (nextnb() != ']')
            errmsg('q', "Missing ']'.");
        return mode;
    }
    backch(c);
    if (kwfindb6(cop8acc))
        return O_A;
    if (kwfindb6(cop8regs)) {
        e->e_addr = lastreg;
        return O_REG;
    }
    evalexp(e);
    return O_MD;
}
