// 6809 instruction encoder: mchinit, machine, the memory-operand encoder and the cycle lookup.
#include <bit>
#include "qvasm.h"
#include "m68lin.h"
#include "m6809.h"

arearec* dparea;
uint32_t dpbase;
formbits m09form;

// Offset forms: n,R 5, 8 or 16 bits (no offset byte, one, two); n,PC and n,PCR 8 or 16 bits.
static const idxforms offforms = {3, {5, 8, 16}, {0, 1, 2}};
static const idxforms pcforms = {2, {8, 16}, {1, 2}};

// Cycles: the main table, whose entries 0x81 and 0x82 select the 0x10 and 0x11 pages.
static const uint8_t* const cycpages[] = {cyc10, cyc11};
static const cycdef cycles = {cyc09, 0, cycpages, nullptr, 2};

void mchinit()
{
    m68init(0);
    dpbase = 0;
    scanlimit = 100;
    formstart(&m09form, FORMSMALL);
}

// A constant offset, sign-extended from the address width: offsets wrap as addresses do.
static int32_t offval(const expval* e)
{
    uint32_t v = e->e_addr & addrmask;
    return (int32_t)(v & addrsign ? v | ~addrmask : v);
}

// The prefix byte, when there is one.
static void prefix(int p)
{
    if (p != 0)
        outabs1((uint32_t)p);
}

// expr,R: |1rr0 1001|hi|lo| 16 bits, |1rr0 1000|off| 8 bits, |0rr o oooo| 5 bits (not in
// brackets). A relocatable offset always takes 16 bits, for the linker.
static void offset(expval* e)
{
    if (!isconst(e)) {
        outabs1(postbyte | 0x09u);
        outrel2(e, 0);
        return;
    }
    int32_t v = offval(e);
    switch (idxform(&m09form, &offforms, inbrk ? 1 : 0, v)) {
    case 0:
        outabs1((postbyte & 0x60u) | ((uint32_t)v & 0x1F));
        break;
    case 1:
        outabs1(postbyte | 0x08u);
        outabs1((uint32_t)v);
        break;
    default:
        outabs1(postbyte | 0x09u);
        outabs2((uint32_t)v);
        break;
    }
}

// expr,PC: |1xx0 1100|off| or |1xx0 1101|hi|lo|, the offset as written.
static void pcoff(expval* e)
{
    int32_t v = offval(e);
    if (idxform(&m09form, &pcforms, 0, v) == 0) {
        outabs1(postbyte);
        outabs1((uint32_t)v);
    } else {
        outabs1(postbyte | 0x01u);
        outabs2((uint32_t)v);
    }
}

// expr,PCR: as expr,PC with the displacement from the end of the instruction to the target.
// A target outside the current area (an absolute one too) goes to the linker in 16 bits.
static void pcroff(expval* e)
{
    if (!samearea(e)) {
        outabs1(postbyte | 0x01u);
        outrel2(e, RM_PCREL);
        return;
    }
    int32_t d;
    if (idxpcrel(&m09form, &pcforms, 0, e, lcsym->sy_value + 2, &d) == 0) {
        outabs1(postbyte);
        outabs1((uint32_t)d);
    } else {
        outabs1(postbyte | 0x01u);
        outabs2((uint32_t)d);
    }
}

// The memory operand of rows by their opcode o (immediate or direct column; rmw: the
// read-modify-write rows, whose direct column is o & 0x0F), after the prefix p:
//   |o|imm|  |o|imm hi|imm lo|  |o+0x10|dir|  |o+0x20|post|...|  |o+0x30|hi|lo|
static void memop(int p, uint32_t o, int mode, expval* e, int rmw)
{
    if (mode == M_DIR && inbrk)
        mode = M_EXT;       // [address] is always the 16-bit indirect form
    switch (mode) {
    case M_EXT:
        prefix(p);
        if (inbrk) {
            outabs1(o | 0x20);
            outabs1(0x9F);
        } else {
            outabs1(o | 0x30);
        }
        outrel2(e, 0);
        break;
    case M_IMM8:
        prefix(p);
        outabs1(o);
        outrel1(e, 0);
        break;
    case M_IMM16:
        prefix(p);
        outabs1(o);
        outrel2(e, 0);
        break;
    case M_DIR:
        // relative to the direct page: always to the linker
        prefix(p);
        outabs1(rmw ? o & 0x0F : o | 0x10);
        outrel1(e, RM_PAGED);
        break;
    case M_IDX:
        prefix(p);
        outabs1(o | 0x20);
        outabs1(postbyte);
        break;
    case M_OFF:
        prefix(p);
        outabs1(o | 0x20);
        offset(e);
        break;
    case M_PC:
        if (!isconst(e)) {
            errmsg('a', "Invalid Addressing Mode.");
            break;
        }
        prefix(p);
        outabs1(o | 0x20);
        pcoff(e);
        break;
    case M_PCR:
        prefix(p);
        outabs1(o | 0x20);
        pcroff(e);
        break;
    default:
        errmsg('a', "Invalid Addressing Mode.");
        break;
    }
}

// A memory row: imm is the mode an immediate takes (M_IMM8, M_IMM16 or M_NOIMM).
static void memrow(int p, uint32_t o, int imm, expval* e, int rmw)
{
    int mode = parseop(e);
    memop(p, o, mode == M_IMM ? imm : mode, e, rmw);
}

// pshs/puls/pshu/pulu: |op|mask|, the registers of the list t separated by commas.
static void pshpul(uint32_t o, const mchreg4* t)
{
    uint32_t mask = 0;
    for (;;) {
        int c = kwfindd4m09(t);
        if (c == 0) {
            errmsg('a', "Missing Or Duplicate Argument.");
            lineptr = opend(lineptr);
            break;
        }
        if (mask & (uint32_t)c)
            errmsg('a', "Missing Or Duplicate Argument.");
        mask |= (uint32_t)c;
        if (!hasmore())
            break;
        chkcomma(1);
    }
    outabs1(o);
    outabs1(mask);
}

// exg/tfr: |op|first:4|second:4|; bit 3 of a code marks an 8-bit register.
static void transfer(uint32_t o)
{
    int r1 = kwfindd4m09(tfrreg);
    chkcomma(1);
    int r2 = kwfindd4m09(tfrreg);
    if (r1 == 0 || r2 == 0) {
        errmsg('a', "Invalid Addressing Mode.");
        if (r2 == 0)
            lineptr = opend(lineptr);
    } else if ((r1 ^ r2) & 0x08) {
        errmsg('a', "Mixed 8-Bit and 16-Bit Arguments.");
    }
    outabs1(o);
    outabs1((uint32_t)((r1 << 4 | (r2 & 0x0F)) & 0xFF));
}

// .setdp: the base may lie on any 256-byte page.
static void dprule(expval* e, int given)
{
    if (given && isconst(e) && (e->e_addr & 0xFF) != 0)
        errmsg('a', "A 256 Byte Boundary Required.");
    dpbase = e->e_addr;
}

static void encode(opentry* op)
{
    expval e;
    expclear(&e);
    uint32_t v = op->op_value;
    switch (op->op_type) {
    case T_BRA:
        // |op|disp|, from the byte after the displacement
        evalexp(&e);
        outabs1(v);
        mchbr8(&e);
        break;
    case T_LBCC:
        m68lbra(&e, 0x10, v);
        break;
    case T_LBRA:
        m68lbra(&e, 0, v);
        break;
    case T_RMW:
        memrow(0, v, M_NOIMM, &e, 1);
        break;
    case T_R8:
        memrow(0, v, M_IMM8, &e, 0);
        break;
    case T_ST10:
        memrow(0x10, v, M_NOIMM, &e, 0);
        break;
    case T_ST:
        memrow(0, v, M_NOIMM, &e, 0);
        break;
    case T_R16P11:
        memrow(0x11, v, M_IMM16, &e, 0);
        break;
    case T_R16P10:
        memrow(0x10, v, M_IMM16, &e, 0);
        break;
    case T_R16:
        memrow(0, v, M_IMM16, &e, 0);
        break;
    case T_LEA: {
        int mode = parseop(&e);
        if (postbyte != 0)
            memop(0, v, mode, &e, 0);
        else
            errmsg('a', "Invalid Addressing Mode.");
        break;
    }
    case T_PSHS:
        pshpul(v, pshsreg);
        break;
    case T_PSHU:
        pshpul(v, pshureg);
        break;
    case T_TFR:
        transfer(v);
        break;
    case T_CC:
        if (parseop(&e) == M_IMM)
            memop(0, v, M_IMM8, &e, 0);
        else
            errmsg('a', "Invalid Addressing Mode.");
        break;
    case T_SWI3:
        outabs1(0x11);
        outabs1(v);
        break;
    case T_SWI2:
        outabs1(0x10);
        outabs1(v);
        break;
    case T_INH:
        outabs1(v);
        break;
    case T_SEQ: {
        const seqrow* s = &seqtab[v < 24 ? v : 0];
        for (int i = 0; i < 4 && s->sq_bytes[i] != 0; ++i)
            outabs1(s->sq_bytes[i]);
        lstcycles = s->sq_cycles;
        break;
    }
    case T_SETDP:
        setdprd(&dparea, dprule);
        break;
    case T_DPGBL:
        dpgblrd(dparea);
        break;
    default:
        m68badrow();
        break;
    }
}

// The count of the statement's code: the table entry, where an indexed entry (0x40) adds the
// extra cycles of its post byte and a push/pull entry (0x20) one cycle for each byte of the
// registers of its mask (two for the 16-bit ones).
static int cycle09()
{
    int c = cycfind(&cycles);
    if (c & 0x80)
        return c;
    int b0 = cycbyte(0);
    int pos = b0 == 0x10 || b0 == 0x11 ? 2 : 1;
    int b = cycbyte(pos);
    if (c & 0x40) {
        if (b < 0)
            return 0x80;
        return (c & 0x1F) + (b & 0x80 ? cycidx[b & 0x1F] : 1);
    }
    if (c & 0x20) {
        if (b < 0)
            return 0x80;
        return (c & 0x1F) + std::popcount((unsigned)b & 0x0F) + 2 * std::popcount((unsigned)b & 0xF0);
    }
    return c;
}

void machine(opentry* op) { m68framec(op, encode, cycle09); }
