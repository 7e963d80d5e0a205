// 2650 operand parser: registers, conditions, immediates, indirect and indexed addresses.
#include "qvasm.h"
#include "s2650.h"

static const mchreg6 regs[] = {
    {"r0", 0x100}, {"r1", 0x101}, {"r2", 0x102}, {"r3", 0x103}, {"", 0},
};
static const mchreg6 conds[] = {
    {".eq.", 0x100}, {".gt.", 0x101}, {".lt.", 0x102}, {".un.", 0x103}, {"", 0},
};
// r0+ and r0- come before r0, which kwmatch would also take before a '+' or '-'.
static const mchreg6 indexes[] = {
    {"+r0", 0x120}, {"+r1", 0x121}, {"+r2", 0x122}, {"+r3", 0x123},
    {"r0+", 0x120}, {"r1+", 0x121}, {"r2+", 0x122}, {"r3+", 0x123},
    {"-r0", 0x140}, {"-r1", 0x141}, {"-r2", 0x142}, {"-r3", 0x143},
    {"r0-", 0x140}, {"r1-", 0x141}, {"r2-", 0x142}, {"r3-", 0x143},
    {"r0", 0x160},  {"r1", 0x161},  {"r2", 0x162},  {"r3", 0x163},
    {"", 0},
};

// After an address: a comma and an index form give 33 (a comma without one is 'a').
static int indexed()
{
    if (!chkcomma(0))
        return O_ADDR;
    if (!kwfindd6(indexes))
        errmode();
    return O_INDEX;
}

void parseop(s26op* o)
{
    bselswap(1);        // '<#' and '>#' become '#<' and '#>'
    kwacc = 0;
    expclear(&o->o_e);
    chkcomma(0);        // the maker's 'lodr,r1': one leading comma
    int c = nextnb();
    if (c == '#') {
        evalexp(&o->o_e);
        o->o_mode = O_IMM;
    } else if (c == '@' || c == '[') {
        kwacc |= A_IND;
        evalexp(&o->o_e);
        o->o_mode = indexed();
        if (c == '[' && nextnb() != ']') {
            --lineptr;
            errmsg('a', "Missing ']'.");
        }
    } else {
        backch(c);
        if (kwfindd6(regs)) {
            o->o_mode = O_REG;
        } else if (kwfindd6(conds)) {
            o->o_mode = O_COND;
        } else {
            evalexp(&o->o_e);
            o->o_mode = indexed();
        }
    }
    o->o_acc = kwacc & 0xFF;
}

// The target of a relative field: an optional '@' or '[' (indirect), the expression, and
// after '[' the ']'; a missing ']' is 'q', in the condition branches 'a'.
void reltarget(expval* e, int* ind, int type)
{
    chkcomma(0);
    expclear(e);
    int c = nextnb();
    *ind = c == '@' || c == '[' ? A_IND : 0;
    if (!*ind)
        backch(c);
    evalexp(e);
    if (c == '[' && nextnb() != ']') {
        --lineptr;
        errmsg(type == T_BCR ? 'a' : 'q', "Missing ']'.");
    }
}
