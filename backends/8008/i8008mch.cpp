// Intel 8008 encoder (MCS-8 mnemonics): mchinit, machine and one handler per row type.
#include "qvasm.h"
#include "i8008.h"

void mchinit()
{
    bkinit();
    hlsym->sy_value = 0;    // low byte first
}

static void expr(expval* e)
{
    expclear(e);
    evalexp(e);
}

// |00ii i100|: the immediate form of an ALU operation |10ii isss|.
static uint32_t immop(uint32_t op) { return (op & 0x38) | 0x04; }

static void mch8008(opentry* op)
{
    uint32_t v = op->op_value;
    expval e, s;
    switch (op->op_type) {
    case T_INH:
        outabs1(v);
        break;
    case T_INR: {
        // |00rr r00o|, r one of b..l (a and m would be hlt and no instruction)
        int m = parseop(&e, regs8008);
        if (m == CO_REG && e.e_addr != R_A && e.e_addr != R_M) {
            outabs1(v | e.e_addr << 3);
        } else {
            errmsg('a', "A and M are invalid.");
            outabs1(v);
        }
        break;
    }
    case T_IMM:
        opexpr(v, 1);
        break;
    case T_RST:
        i8rst(v);
        break;
    case T_MVI: {
        // |00rr r110|, byte
        int m = parseop(&s, regs8008);
        chkcomma(1);
        expr(&e);
        if (m == CO_REG) {
            outabs1(v | s.e_addr << 3);
            outrel1(&e, 0);
        } else {
            errmsg('a', "Register required for first argument.");
            outabs1(v);
            outabs1(0x00);
        }
        break;
    }
    case T_WORD:
        opexpr(v, 2);
        break;
    case T_IN:
        i8in(v);
        break;
    case T_OUT:
        i8out(v);
        break;
    case T_ALU: {
        int m = parseop(&e, regs8008);
        if (m == CO_REG) {
            outabs1(v | e.e_addr);
        } else if (m == CO_IMM) {
            outabs1(immop(v));
            outrel1(&e, 0);
        } else {
            errmsg('a', "Valid options are REG or #__.");
            outabs1(v);
        }
        break;
    }
    case T_MOV: {
        // |11dd dsss| r,r; |00dd d110| byte for r,#
        int md = parseop(&e, regs8008);
        chkcomma(1);
        int ms = parseop(&s, regs8008);
        if (md == CO_REG && ms == CO_REG) {
            // mov m,m is the code of hlt: reported, and written so that no address moves.
            if (e.e_addr == R_M && s.e_addr == R_M)
                errmsg('a', nullptr);
            outabs1(v | e.e_addr << 3 | s.e_addr);
        } else if (md == CO_REG && ms == CO_IMM) {
            outabs1(0x06 | e.e_addr << 3);
            outrel1(&s, 0);
        } else {
            errmsg('a', "Valid options are REG,REG or REG,#__.");
            outabs1(v);
        }
        break;
    }
    default:
        refuseop('o', "Internal Opcode Error.");
        break;
    }
}

void machine(opentry* op) { cycframe(mch8008, op, &i8cycdef); }
