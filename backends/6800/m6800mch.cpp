// 6800 instruction encoder: mchinit, machine and the encoders of each row type.
#include "qvasm.h"
#include "m68lin.h"
#include "m6800.h"

arearec* dparea;

// Cycles by the statement's first code byte; the 6800 has no opcode pages.
static const cycdef cycles = {opcycles, 0, nullptr, nullptr, 0};

void mchinit() { m68init(0); }

// Accumulator rows, by the immediate opcode (bit 6 selects B). A store has no immediate form:
// the bytes are written all the same, with its message.
static void accop(uint32_t op, expval* e)
{
    m68xmem(e, &m6800set, op, 1, (op | 0x40) == 0xC7 ? "STA #__ and STB #__ are invalid." : nullptr);
}

static void encode(opentry* op)
{
    expval e;
    expclear(&e);
    uint32_t v = op->op_value;
    switch (op->op_type) {
    case T_INH:
        outabs1(v);
        break;
    case T_PSHPUL: {
        // |0011 0p1b|: p push, b accumulator B
        int r = kwfinda2(m6800reg);
        if (r == M_A)
            outabs1(v);
        else if (r == M_B)
            outabs1(v + 1);
        else if (r == M_X)
            errmsg('a', "Register X Is Invalid.");
        else
            refuseop('a', "Register X Is Invalid.");    // no register: skip the operand
        break;
    }
    case T_BRA:
        // |opcode|displacement| from the byte after the displacement
        evalexp(&e);
        outabs1(v);
        mchbr8(&e);
        break;
    case T_RMW:
        m68xrmw(&e, &m6800set, v, parseop(&e));
        break;
    case T_ACCOP: {
        // The accumulator comes first, separated by blanks: lda a #1, sta b 0,x.
        int r = kwfinda2(m6800reg);
        if (r == M_X)
            errmsg('a', "Register X is not allowed.");
        else if (r != M_A && r != M_B)
            errmsg('a', "Register A, B, or X required.");
        accop(r == M_B ? v | 0x40 : v, &e);
        break;
    }
    case T_ACCNM:
        accop(v, &e);
        break;
    case T_X16:
        m68xmem(&e, &m6800set, v, 2, (v & 0x0D) == 0x0D ? "STS #__ and STX #__ are invalid." : nullptr);
        break;
    case T_JMP:
        m68xjmp(&e, &m6800set, v);   // jmp 6E/7E, jsr AD/BD
        break;
    case T_SETDP:
        setdprd(&dparea, page0rule);
        break;
    case T_DPGBL:
        dpgblrd(dparea);
        break;
    default:
        m68badrow();
        break;
    }
}

void machine(opentry* op) { m68frame(op, encode, &cycles); }
