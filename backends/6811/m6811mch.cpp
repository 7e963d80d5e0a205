// 68HC11 instruction encoder: mchinit, machine and the encoders of each row type.
#include "qvasm.h"
#include "m68lin.h"
#include "m6811.h"

arearec* dparea;

// Cycles by the statement's first code byte; the prefixes 0x18, 0x1A and 0xCD select the page
// of the byte after them.
static const uint8_t* const cycpages[3] = {m6811cyc18, m6811cyc1a, m6811cyccd};
static const cycdef cyc6811 = {m6811cyc, 0, cycpages, nullptr, 3};

void mchinit() { m68init(0); }

// The registers A, B, D and the texts of the bad ones before an accumulator row's operand.
static const m68dacc dacc = {&m6811set, M_D, "Register A, B, Or D Required.",
                             "Register X Or Y Is Invalid.", "Register D Is Invalid.", "Register D Is Invalid."};

// An accumulator row by its immediate opcode: subd and addd take a two-byte immediate, a
// store has none (its bytes are written all the same, with the message).
static void accop(uint32_t op, expval* e)
{
    int n = op == 0x83 || op == 0xC3 ? 2 : 1;
    m68xmem(e, &m6811set, op, n, (op | 0x40) == 0xC7 ? "STA #__ And STB #__ Are Invalid." : nullptr);
}

// A word row by its immediate opcode, with the prefix pre of its register (0 X, 0x18 Y, 0x1A
// D): the immediate, direct and extended forms take pre; indexed by the other register's
// index takes 0x1A or 0xCD, by its own 0x18 (Y) or none (X).
static void wordop(uint32_t op, uint32_t pre, expval* e)
{
    int m = parseop(e);
    uint32_t p = pre;
    if (m == M_IDX)
        p = pre != 0 ? 0x1A : 0;
    else if (m == M_IDY)
        p = pre == 0x18 ? 0x18 : 0xCD;
    else if (m != M_IMM && m != M_DIR && m != M_EXT)
        p = 0;              // refused below: nothing is written
    if (p != 0)
        outabs1(p);
    m68xcol(e, &m6811set, op, 2, op == 0xCF ? "STX #__ And STY #__ Are Invalid." : nullptr,
            m == M_IDY ? M_IDX : m);
}

// bset bclr address,#mask and brset brclr address,#mask,target, by the direct opcode op:
//   |op|dir|mask|  |op + ix|offset|mask|  |0x18|op + ix|offset|mask|  then brset's displacement
// ix is 0x08 for bset/bclr and 0x0C for brset/brclr.
static void bitop(uint32_t op, uint32_t ix, int branch, expval* e)
{
    expval m, t;
    expclear(&m);
    expclear(&t);
    int a = parseop(e);
    chkcomma(1);
    int k = parseop(&m);
    if (branch) {
        chkcomma(1);
        evalexp(&t);
    }
    if (a == M_DIR) {
        outabs1(op);
        outrel1(e, RM_PAGE0);
    } else if (a == M_IDX || a == M_IDY) {
        if (a == M_IDY)
            outabs1(0x18);
        outabs1(op + ix);
        outrel1(e, RM_UNSIGNED);
    } else {
        errmsg('a', "Invalid Addressing Mode.");
        outabs1(op);
        outrel1(e, 0);
    }
    if (k != M_IMM)
        errmsg('a', "Immediate(#) Mode Is Invalid.");
    outrel1(&m, 0);
    if (branch)
        mchbr8(&t);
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
    case T_YINH:
        outabs1(0x18);
        outabs1(v);
        break;
    case T_PSHPUL: {
        // |0011 0p1b| A and B, |0011 1p00| X, 0x18 and that for Y: p push, b accumulator B
        int r = kwfinda2(m6811reg);
        if (r == M_A) {
            outabs1(v);
        } else if (r == M_B) {
            outabs1(v + 1);
        } else if (r == M_X || r == M_Y) {
            if (r == M_Y)
                outabs1(0x18);
            outabs1(v + 6);
        } else if (r != 0) {
            errmsg('a', "Register D Is Invalid.");
        } else {
            refuseop('a', "Register D Is Invalid.");     // no register: skip the operand
        }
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
    case T_W16:
        // jsr, sts and std have no immediate form
        m68xmem(&e, &m6811set, v, 2,
                (v & 0x0D) == 0x0D ? "STS #__ , STD #__, and JSR #__ Are Invalid." : nullptr);
        break;
    case T_JMP:
        m68xjmp(&e, &m6811set, v);   // 6E indexed, 7E extended, 18 6E indexed by Y
        break;
    case T_XW:
        wordop(v, 0, &e);
        break;
    case T_YW:
        wordop(v, 0x18, &e);
        break;
    case T_DW:
        wordop(v, 0x1A, &e);
        break;
    case T_BSET:
        bitop(v, 0x08, 0, &e);
        break;
    case T_BRSET:
        bitop(v, 0x0C, 1, &e);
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

void machine(opentry* op) { m68frame(op, encode, &cyc6811); }
