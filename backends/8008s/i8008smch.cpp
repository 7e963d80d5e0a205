// Intel 8008 encoder (SIM8 mnemonics): mchinit, machine and the handlers of the row types.
#include "qvasm.h"
#include "i8008s.h"

void mchinit()
{
    bkinit();
    hlsym->sy_value = 0;    // low byte first
}

// shl address: |0010 1110| lih, the byte msbsel selects (normally the high byte), then
// |0011 0110| lil, the low byte; listed as 6 cycles.
static void shl()
{
    expval e;
    expclear(&e);
    evalexp(&e);
    outabs1(0x2E);
    outrel1(&e, RM_BYTESEL);
    outabs1(0x36);
    outrel1(&e, 0);
    lstcycles = 6;
}

static void mch8008s(opentry* op)
{
    uint32_t v = op->op_value;
    switch (op->op_type) {
    case T_INH:
        outabs1(v);
        break;
    case T_IMM:
    case T_LDI:
        opexpr(v, 1);
        break;
    case T_RST:
        i8rst(v);
        break;
    case T_WORD:
        opexpr(v, 2);
        break;
    case T_INP:
        i8in(v);
        break;
    case T_OUT:
        i8out(v);
        break;
    case T_SHL:
        shl();
        break;
    default:
        refuseop('o', "Internal Opcode Error.");
        break;
    }
}

void machine(opentry* op) { cycframe(mch8008s, op, &i8cycdef); }
