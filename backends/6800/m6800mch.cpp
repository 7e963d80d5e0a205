// 6800 instruction encoder: mchinit, machine and the encoders of each row type.
#include "qvasm.h"
#include "m68lin.h"
#include "m6800.h"

arearec* dparea;

// Cycles by the statement's first code byte; the 6800 has no opcode pages.
static const cycdef cycles = {opcycles, 0, nullptr, nullptr, 0};

void mchinit() { m68init(0); }

// Read-modify-write, by the A opcode:
//   |0100 oooo| A   |0101 oooo| B   |0110 oooo|offset| indexed   |0111 oooo|addr hi|addr lo|
// The 6800 has no direct form: a page-0 address also takes the extended form.
static void rmw(uint32_t op, expval* e)
{
    switch (parseop(e)) {
    case M_A:
        outabs1(op);
        break;
    case M_B:
        outabs1(op | 0x10);
        break;
    case M_DIR:
    case M_EXT:
        outabs1(op | 0x30);
        outrel2(e, 0);
        break;
    case M_IDX:
        outabs1(op | 0x20);
        outrel1(e, RM_UNSIGNED);
        break;
    default:
        errmsg('a', "Invalid Addressing Mode.");
        break;
    }
}

// Accumulator and 16-bit register rows, by the immediate opcode (bit 6 selects B or X):
//   |1b00 oooo|data (n bytes)|  |1b01 oooo|dir|  |1b10 oooo|offset|  |1b11 oooo|addr hi|addr lo|
// A store has no immediate form: noimm is its message, and the bytes are written all the same.
static void memop(uint32_t op, expval* e, int n, const char* noimm)
{
    switch (parseop(e)) {
    case M_IMM:
        if (noimm != nullptr)
            errmsg('a', noimm);
        outabs1(op);
        outrxb(n, e, 0);    // an immediate is masked to its field, not checked
        break;
    case M_DIR:
        outabs1(op | 0x10);
        outrel1(e, RM_PAGE0);
        break;
    case M_IDX:
        outabs1(op | 0x20);
        outrel1(e, RM_UNSIGNED);
        break;
    case M_EXT:
        outabs1(op | 0x30);
        outrel2(e, 0);
        break;
    default:
        errmsg('a', "Invalid Addressing Mode.");
        break;
    }
}

static void accop(uint32_t op, expval* e)
{
    memop(op, e, 1, (op | 0x40) == 0xC7 ? "STA #__ and STB #__ are invalid." : nullptr);
}

static void x16op(uint32_t op, expval* e)
{
    memop(op, e, 2, (op & 0x0D) == 0x0D ? "STS #__ and STX #__ are invalid." : nullptr);
}

// jmp/jsr, by the indexed opcode: |0110 1110|offset| or |0111 1110|addr hi|addr lo| (jmp);
// there is no direct jump, so a direct operand takes the extended form.
static void jump(uint32_t op, expval* e)
{
    switch (parseop(e)) {
    case M_DIR:
    case M_EXT:
        outabs1(op | 0x10);
        outrel2(e, 0);
        break;
    case M_IDX:
        outabs1(op);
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
        rmw(v, &e);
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
        x16op(v, &e);
        break;
    case T_JMP:
        jump(v, &e);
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
