// 6801/HD6303 instruction encoder: mchinit, machine and the encoders of each row type.
#include "qvasm.h"
#include "m68lin.h"
#include "m6801.h"

arearec* dparea;

// Cycles by the statement's first code byte, one table per variant; no opcode pages.
static const cycdef cyc6801 = {m6801cyc, 0, nullptr, nullptr, 0};
static const cycdef cyc6303 = {hd6303cyc, 0, nullptr, nullptr, 0};

void mchinit() { m68init(1); }

// Read-modify-write, by the A opcode; D has only the shifts: |0000 0100| lsrd, |0000 0101| asld.
static void rmw(uint32_t op, expval* e)
{
    int m = parseop(e);
    if (m != M_D)
        m68xrmw(e, &m6801set, op, m);
    else if (op == 0x44)
        outabs1(0x04);
    else if (op == 0x48)
        outabs1(0x05);
    else
        errmsg('a', "Invalid Addressing Mode.");
}

// The accumulator written before the operand, by the row's immediate opcode op; need: the row
// has no accumulator of its own, so one must be written. A and B select the accumulator
// (bit 6); D turns sub into subd and add into addd. An optional register stands before the
// operand with blanks between; followed by a comma or by nothing it is the operand itself.
static uint32_t accreg(uint32_t op, int need)
{
    char* p = lineptr;
    int r = kwfinda2(m6801reg);
    int wide = op == 0x83 || op == 0xC3;
    if (!need && r != 0 && !hasmore())
        r = 0;              // the register is the operand: ldaa b is refused, not ldab
    if (!need && r != 0 && chkcomma(0))
        r = 0;              // b,x is an operand: ldaa b,x is refused, not ldab 0,x
    if (r == 0 && !need) {
        lineptr = p;
        return op;
    }
    if ((r == M_A || r == M_B) && !wide)
        return r == M_B ? op | 0x40 : op & ~0x40u;
    if (r == M_D) {
        if (op == 0x80 || op == 0x83)
            return 0x83;
        if (op == 0x8B || op == 0xC3)
            return 0xC3;
        errmsg('a', "Only ADDD and SUBD are allowed.");
        return op;
    }
    // subd and addd name their accumulator already: A or B cannot stand before them.
    errmsg('a', r == M_A || r == M_B ? "Invalid Addressing Mode." : "Register A, B, Or D required.");
    return op;
}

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
        rmw(v, &e);
        break;
    case T_ACCOP:
        accop(accreg(v, 1), &e);
        break;
    case T_ACCNM:
        accop(accreg(v, 0), &e);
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
