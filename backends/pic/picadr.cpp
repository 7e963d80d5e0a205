// PIC operand reader and the RAM range check of file-register operands.
#include "qvasm.h"
#include "pic.h"

// One operand into e; returns its mode (also left in e_mode). A '<' or '>' before '#' (blanks
// between allowed) is exchanged with it first, so that "<#e" reads as "#<e".
int parseop(expval* e)
{
    expclear(e);
    bselswap(1);
    int c = nextnb();
    int mode;
    if (c == '#' || c == '*') {
        evalexp(e);
        mode = c == '#' ? M_IMM : M_DIR;
    } else {
        backch(c);
        mode = kwfinde2(picregs);
        if (mode < 0) {
            evalexp(e);
            mode = M_ADDR;
        }
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}

// 1 when e is absolute and lies in a range of .maxram or .badram; a relocatable value is
// never refused.
int picramchk(const expval* e)
{
    if (!isconst(e))
        return 0;
    for (const picrange* r = ramlist; r != nullptr; r = r->pr_next)
        if (e->e_addr >= r->pr_low && e->e_addr <= r->pr_high)
            return 1;
    return 0;
}
