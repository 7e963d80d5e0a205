// RCA 1802 encoder: mchinit, machine, mnereg and the cycle table.
#include "qvasm.h"
#include "c1802.h"

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
}

// Three cycles for the long branches and long skips (C0-CF), two for every other byte.
static constexpr struct cyctab {
    uint8_t c[256];
    constexpr cyctab() : c()
    {
        for (int i = 0; i < 256; ++i)
            c[i] = (i & 0xF0) == 0xC0 ? 3 : 2;
    }
} cycs;
static const cycdef c1802cyc = {cycs.c, 0, nullptr, nullptr, 0};

// A register name: a row of type 57 of the operation table; else 'a' and register 0. An
// operand that does not begin with a letter is a syntax error.
static int mnereg() { return rowcode(T_RNAME, "Register required."); }

static void mch1802(opentry* op)
{
    expval e;
    expclear(&e);
    uint32_t v = op->op_value;
    switch (op->op_type) {
    case T_INH:
        outabs1(v);
        break;
    case T_SBR:
        // |oooo oooo|aaaa aaaa|: the opcode and the target's low byte; whether the target lies
        // on the same page is left to the linker.
        evalexp(&e);
        samearea(&e);
        outrelm2(&e, M_SBR, v << 8);
        break;
    case T_IMM:
        evalexp(&e);
        if (isconst(&e) && (e.e_addr & 0xFFFF) > 0xFF && (e.e_addr & 0xFFFF) < 0xFF80)
            errmsg('a', "Argument is < -128 or > 255.");
        outabs1(v);
        outrel1(&e, 0);
        break;
    case T_REG: {
        int r = mnereg();
        if (r > 15)
            errmsg('a', "Invalid Register");
        if (v == 0x00 && r == 0)    // 00 is IDL
            errmsg('a', "LDN R0 is not allowed.");
        outabs1(v | (uint32_t)(r & 0x0F));
        break;
    }
    case T_LBR:
        evalexp(&e);
        outabs1(v);
        outrel2(&e, 0);
        break;
    case T_INP:
    case T_OUT:
        evalexp(&e);
        if (isconst(&e)) {
            uint32_t p = e.e_addr;
            if ((p & ~7u) != 0 || p == 0) {
                errmsg('a', "Argument is not 1 -> 7, argument set to 1.");
                p = 1;
            }
            outabs1(v | p);
        } else {
            outrelm1(&e, M_PORT, v);
        }
        break;
    default:
        errmsg('o', "Internal Opcode Error.");
        lstcycles = 0xFE;
        break;
    }
}

void machine(opentry* op) { cycframe(mch1802, op, &c1802cyc); }
