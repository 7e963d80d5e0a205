// Pieces that the 8051 family's operand readers and encoders share: the ajmp/acall address,
// the '*' operand, the direct-address test and the register keywords' first letters.
#include "i8051fam.h"

// Value bits 0-7 stay, bits 8-10 go to word bits 13-15.
static const uint8_t abs11map[32] = {
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x8D, 0x8E, 0x8F,
};
moderec abs11mode = {abs11map, 1, 0xE0FF, 0x7FF};

void blockchk(const expval* e, uint32_t next, uint32_t span, const char* text)
{
    if (isconst(e) && ((e->e_addr ^ next) & addrmask & ~span))
        errmsg('a', text);
}

void outabs11(expval* e, uint32_t op, const char* text)
{
    blockchk(e, lcsym->sy_value + 2, 0x7FF, text);
    outrelm2(e, 0x0138, op << 8);
}

int starop(expval* e, const char* text)
{
    int d = nextnb();
    int bit = d == '/';
    if (!bit)
        backch(d);
    evalexp(e);
    if (e->e_addr & ~0xFFu)
        errmsg('d', text);
    return bit;
}

int isdir8(const expval* e) { return isconst(e) && (e->e_addr & ~0xFFu) == 0; }

int kwmaybe(kwfirst* f, int c)
{
    if (!f->kf_set) {
        f->kf_set = 1;
        for (const mchreg5* r = f->kf_table; r->name[0] != 0; ++r)
            f->kf_first[chrfold[r->name[0] & 0x7F]] = 1;
    }
    return c != 0 && f->kf_first[chrfold[c & 0x7F]];
}
