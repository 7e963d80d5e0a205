// The Intel 8008 family: merge modes, rst/in/out and the cycle table.
#include "i8008com.h"

static constexpr fieldmap inmap(0, 3, 1), outmap(0, 5, 1), rstmap(0, 3, 3);
moderec i8inmode = {inmap.m, 1, 0x0E, 0x07};
moderec i8outmode = {outmap.m, 1, 0x3E, 0x1F};
moderec i8rstmode = {rstmap.m, 1, 0x38, 0x07};

static const char* const m07 = "Valid argument is 0 -> 7.";

// The field's expression; a relocatable one goes out through the merge mode with base op, and
// 0 is returned; else 1 with the absolute value in e.
static int field(expval* e, int mode, uint32_t op)
{
    expclear(e);
    evalexp(e);
    if (isconst(e))
        return 1;
    outrelm1(e, mode, op);
    return 0;
}

void i8rst(uint32_t op)
{
    expval e;
    if (!hasmore()) {
        outabs1(op);
    } else if (field(&e, M8_RST, op)) {
        rngchk((int32_t)e.e_addr, 0, 7, 'a', m07);
        outabs1(op | (e.e_addr & 7) << 3);
    }
}

void i8in(uint32_t op)
{
    expval e;
    if (field(&e, M8_IN, op)) {
        rngchk((int32_t)e.e_addr, 0, 7, 'a', m07);
        outabs1(op | (e.e_addr & 7) << 1);
    }
}

void i8out(uint32_t op)
{
    expval e;
    if (field(&e, M8_OUT, op)) {
        if (rngchk((int32_t)e.e_addr, 8, 31, 'a', "Valid argument is 8 -> 31."))
            outabs1(op | e.e_addr << 1);
        else
            outabs1(0x51);
    }
}

// Machine cycles (the MCS-8 user's manual's instruction summary): one for the register forms,
// two with a memory operand, an immediate byte, or a port; three for mvi m, jumps and calls
// (taken or not). hlt 00 01 FF, ret and the conditional returns, rst one.
static constexpr struct cyctab {
    uint8_t c[256];
    constexpr cyctab() : c()
    {
        for (int i = 0; i < 256; ++i) {
            int d = i >> 3 & 7, s = i & 7;
            int n = 0x80;
            switch (i >> 6) {
            case 0:
                if (s == 0 || s == 1)           // inr dcr b..l; 00 01 hlt; 38 39 none
                    n = d == 7 ? 0x80 : 1;
                else if (s == 2)                // rlc rrc ral rar
                    n = d < 4 ? 1 : 0x80;
                else if (s == 3 || s == 5 || s == 7)    // conditional returns, rst, ret
                    n = 1;
                else if (s == 4)                // ALU immediate
                    n = 2;
                else                            // mvi r / mvi m
                    n = d == 7 ? 3 : 2;
                break;
            case 1:
                n = (s & 1) ? 2 : 3;            // in/out; jumps and calls
                break;
            case 2:
                n = s == 7 ? 2 : 1;             // ALU with m / with a register
                break;
            default:
                n = d == 7 || s == 7 ? 2 : 1;   // mov with m / between registers
                break;
            }
            c[i] = (uint8_t)n;
        }
        c[0xFF] = 1;                            // hlt
    }
} cycs;
const cycdef i8cycdef = {cycs.c, 0, nullptr, nullptr, 0};
static_assert(cycentries(cycs.c, 0x80, 0x80) == 6 && cycentries(cycs.c, 3, 3) == 33);
