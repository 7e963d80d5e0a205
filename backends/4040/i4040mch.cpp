// Intel 4004/4040 encoder: mchinit, machine and the handlers of the row types.
#include "qvasm.h"
#include "i4040.h"

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
    cpusym->sy_value = 0;   // 4040; 1 is the 4004
}

// An in-page target byte. An absolute target must lie in the page of the address after the
// instruction (at a page's last bytes that is the next page, as on the processor); outside
// it is reported and its low byte still written. A relocatable one goes to the linker.
static void inpage(const char* bad)
{
    expval e;
    if (parseop(&e, regs4040, pairs4040) != CO_EXPR) {
        errmsg('a', bad);
        outabs1(0x00);
        return;
    }
    if (isconst(&e)) {
        uint32_t next = (lcsym->sy_value + 1) & addrmask;
        if (((e.e_addr & addrmask) ^ next) & ~0xFFu)
            errmode();
    }
    outrel1(&e, M4_PAGE);
}

// A 4-bit field |oooo dddd| of bbl, ldm and the jcn condition: '#' or an expression, its low
// four bits unchecked; a relocatable value goes to the linker through mode. A jcn condition
// (cond nonzero) holds at most one of the marks 0x10 plain, 0x20 inverted, 0x40 none above
// the nibble.
static void nibble(uint32_t op, int mode, int cond)
{
    expval e;
    int m = parseop(&e, regs4040, pairs4040);
    if (m == CO_REG || m == CO_PAIR) {
        errmsg('a', "Rn And RPn Are Invalid Arguments.");
        outabs1(op);
    } else if (isconst(&e)) {
        uint32_t k = e.e_addr & 0x70;
        if (cond && (k & (k - 1)))
            errmsg('a', "Argument Contains Conflicting Conditions.");
        outabs1(op | (e.e_addr & 0x0F));
    } else {
        outrelm1(&e, mode, op);
    }
}

// A register pair: rpN, an even rN, or a number 0-7, into bits 1-3 of op; a relocatable
// number goes to the linker.
static void pair(uint32_t op)
{
    expval e;
    int m = parseop(&e, regs4040, pairs4040);
    if (m == CO_PAIR) {
        outabs1(op | e.e_addr << 1);
    } else if (m == CO_REG) {
        if (e.e_addr & 1)
            errmsg('a', "Rn Must Be Even.");
        outabs1(op | (e.e_addr & 0x0E));
    } else if (m == CO_IMM) {
        errmsg('a', "#n Is An Invalid Argument.");
        outabs1(op);
    } else if (isconst(&e)) {
        rngchk((int32_t)e.e_addr, 0, 7, 'a', "Valid Register Pair Is 0 -> 7.");
        outabs1(op | (e.e_addr & 7) << 1);
    } else {
        outrelm1(&e, M4_PAIR, op);
    }
}

// fim pair,data: the pair byte, then the data byte.
static void fim(uint32_t op)
{
    pair(op);
    chkcomma(1);
    expval e;
    int m = parseop(&e, regs4040, pairs4040);
    if (m == CO_REG || m == CO_PAIR) {
        errmsg('a', "Rn And RPn Are Invalid Second Arguments.");
        outabs1(0x00);
    } else {
        outrel1(&e, 0);
    }
}

// jun, jms: |oooo aaaa|aaaa aaaa|, the 12-bit address high byte first; an absolute one above
// 0xFFF is reported and its low 12 bits written.
static void jump(uint32_t op)
{
    expval e;
    int m = parseop(&e, regs4040, pairs4040);
    if (m != CO_EXPR) {
        errmsg('a', "Rn, RPn, And #n Are Invalid Arguments.");
        outabs2(op << 8);
    } else if (isconst(&e)) {
        if (e.e_addr & ~0x0FFFu)
            errmode();
        outabs2(op << 8 | (e.e_addr & 0x0FFF));
    } else {
        outrelm2(&e, M4_ADDR, op << 8);
    }
}

// A register: rN or a number 0-15 in the low four bits; a relocatable number goes to the
// linker.
static void reg(uint32_t op)
{
    expval e;
    int m = parseop(&e, regs4040, pairs4040);
    if (m == CO_REG) {
        outabs1(op | e.e_addr);
    } else if (m != CO_EXPR) {
        errmsg('a', "RPn And #n Are Invalid Arguments.");
        outabs1(op);
    } else if (isconst(&e)) {
        rngchk((int32_t)e.e_addr, 0, 15, 'a', "Valid Register Is 0 -> 15.");
        outabs1(op | (e.e_addr & 0x0F));
    } else {
        outrelm1(&e, M4_NIB, op);
    }
}

static void mch4040(opentry* op)
{
    uint32_t v = op->op_value;
    switch (op->op_type) {
    case T_INH:
        outabs1(v);
        break;
    case T_JCN:
        nibble(v, M4_NIB, 1);
        chkcomma(1);
        inpage("Rn, RPn And #n Are Invalid Arguments.");
        break;
    case T_FIM:
        fim(v);
        break;
    case T_SRC:
    case T_FIN:
    case T_JIN:
        pair(v);
        break;
    case T_JUN:
    case T_JMS:
        jump(v);
        break;
    case T_INC:
    case T_ADD:
    case T_SUB:
    case T_LD:
    case T_XCH:
        reg(v);
        break;
    case T_ISZ:
        reg(v);
        chkcomma(1);
        inpage("Rn, RPn And #n Are Invalid Second Arguments.");
        break;
    case T_BBL:
    case T_LDM:
        nibble(v, M4_NIBU, 0);
        break;
    case T_JFIX:
        outabs1(v);
        inpage("Rn, RPn, #n, And Condition Codes Are Invalid Arguments.");
        break;
    case T_4040:
        if (cpusym->sy_value != 0)
            refuseop('o', "Not A 4004 Instruction.");
        else
            outabs1(v);
        break;
    case T_CPU:
        cpusym->sy_value = v;
        break;
    default:
        refuseop('o', "Internal Opcode Error.");
        break;
    }
}

void machine(opentry* op) { cycframe(mch4040, op, &i4cycdef); }
