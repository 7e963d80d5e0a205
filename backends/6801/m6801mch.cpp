// 6801/HD6303 instruction encoder: mchinit, machine and the encoders of each row type.
#include "qvasm.h"
#include "m68lin.h"
#include "m6801.h"

arearec* dparea;

// Cycles by the statement's first code byte, one table per variant; no opcode pages.
static const cycdef cyc6801 = {m6801cyc, 0, nullptr, nullptr, 0};
static const cycdef cyc6303 = {hd6303cyc, 0, nullptr, nullptr, 0};

void mchinit() { m68init(1); }

// The registers A, B, D and the texts of the bad ones before an accumulator row's operand.
static const m68dacc dacc = {&m6801set, M_D, "Register A, B, Or D required.",
                             "Register A, B, Or D required.", "Only ADDD and SUBD are allowed.",
                             "Invalid Addressing Mode."};

// An accumulator row by its immediate opcode: subd and addd take a two-byte immediate, a
// store has none (its bytes are written all the same, with the message).
static void accop(uint32_t op, expval* e)
{
    int n = op == 0x83 || op == 0xC3 ? 2 : 1;
    m68xmem(e, &m6801set, op, n, (op | 0x40) == 0xC7 ? "STA #__ and STB #__ are invalid." : nullptr);
}

// aim oim eim tim #mask,addr and #mask,offset,x, by the indexed opcode:
//   |0110 oooo|mask|offset| indexed   |0111 oooo|mask|addr| direct; there is no extended form.
static void bitop(uint32_t op, expval* e)
{
    expval m;
    expclear(&m);
    int c = nextnb();
    if (c != '#') {
        errmsg('a', "Immediate (#) number required.");
        backch(c);
    }
    evalexp(&m);
    chkcomma(1);
    switch (parseop(e)) {
    case M_DIR:
        outabs1(op | 0x10);
        outrel1(&m, 0);
        outrel1(e, RM_PAGE0);
        break;
    case M_IDX:
        outabs1(op);
        outrel1(&m, 0);
        outrel1(e, RM_UNSIGNED);
        break;
    default:
        errmsg('a', "Invalid Addressing Mode.");
        break;
    }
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
        // |0011 0p1b| A and B, |0011 1p00| X: p push, b accumulator B
        int r = kwfinda2(m6801reg);
        if (r == M_A)
            outabs1(v);
        else if (r == M_B)
            outabs1(v + 1);
        else if (r == M_X)
            outabs1(v + 6);
        else if (r != 0)
            errmsg('a', "Invalid Addressing Mode.");
        else
            refuseop('a', "Invalid Addressing Mode.");  // no register: skip the operand
        break;
    }
    case T_BRA:
        // |opcode|displacement| from the byte after the displacement
        evalexp(&e);
        outabs1(v);
        mchbr8(&e);
        break;
    case T_RMW:
        m68drmw(&e, &dacc, v);
        break;
    case T_ACCOP:
        accop(m68dreg(&dacc, v, 1), &e);
        break;
    case T_ACCNM:
        accop(m68dreg(&dacc, v, 0), &e);
        break;
    case T_X16:
        // sts, stx, std and jsr have no immediate form
        m68xmem(&e, &m6801set, v, 2, (v & 0x0D) == 0x0D ? "STS #__ and STX #__ are invalid." : nullptr);
        break;
    case T_JMP:
        m68xjmp(&e, &m6801set, v);   // 6E indexed, 7E extended
        break;
    case T_HDINH:
        if (cpuvar == V_HD6303)
            outabs1(v);
        else
            refuseop('o', "Invalid 6801 Instruction");
        break;
    case T_HDBIT:
        if (cpuvar == V_HD6303)
            bitop(v, &e);
        else
            refuseop('o', "Invalid 6801 Instruction");
        break;
    case T_SETDP:
        setdprd(&dparea, page0rule);
        break;
    case T_DPGBL:
        dpgblrd(dparea);
        break;
    case T_CPU:
        m68variant(op);
        break;
    default:
        m68badrow();
        break;
    }
}

void machine(opentry* op) { m68frame(op, encode, cpuvar == V_HD6303 ? &cyc6303 : &cyc6801); }
