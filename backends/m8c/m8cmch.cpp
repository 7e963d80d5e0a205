// M8C encoder: mchinit, machine and the forms of every row type.
#include "qvasm.h"
#include "m8c.h"

// Encodes M8C instructions: after mchinit has set up the back end, machine runs mchm8c for a row
// under cycframe, with m8ccycdef for the cycle counts. mchm8c reads the operands with parseop,
// matches their modes against the forms of the row type and writes the opcode, then the operand
// bytes. Many opcodes are op_value plus a small offset for the addressing form, so op_value must
// be the base of its group; the rest are written out as constants. A combination without an
// encoding goes to refuse.
void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
}

static const char* const BADMODE = "Invalid Addressing Mode.";
static const char* const BAD1 = "First argument: Invalid Addressing Mode.";
static const char* const BAD2 = "Second argument: Invalid Addressing Mode.";

// One parsed operand: the mode from parseop and its expression, which carries a value only for the
// modes that have one, not for A, F, X or SP.
struct m8op {
    int m;
    expval e;
};

// The byte of an operand: an address (RAM or register space) unsigned; an immediate or the
// offset of [X+e] (added to X modulo 256) as a plain byte.
static void obyte(m8op* o)
{
    // The indexed modes stay out because their offset may be negative: [X-1] is written as the
    // byte 0xFF.
    int addr = o->m == O_RAM || o->m == O_REG || o->m == O_MVI;
    outrel1(&o->e, addr ? RM_UNSIGNED : 0);
}

static int isram(int m) { return m == O_RAM || m == O_RAMX; }

// A form the row lacks: the text, no count, nothing written.
static void refuse(const char* text)
{
    errmsg('a', text);
    lstcycles = 0xFE;
}

static void two(m8op* a, m8op* b)
{
    a->m = parseop(&a->e);
    chkcomma(1);
    b->m = parseop(&b->e);
}

static void op1(uint32_t v, m8op* a) { outabs1(v); obyte(a); }
// The first operand's byte precedes the second's, whichever is the immediate: mov [0x10],#5
// becomes 55 10 05.
static void op2(uint32_t v, m8op* a, m8op* b) { outabs1(v); obyte(a); obyte(b); }

// add adc sub sbb, and or xor: A,#e k+1, A,[e] k+2, A,[X+e] k+3, [e],A k+4, [X+e],A k+5,
// [e],#e k+6, [X+e],#e k+7.
static int arith(uint32_t k, m8op* a, m8op* b)
{
    // The result tells whether the first operand was of a kind handled here, not whether a form
    // was found: a bad second operand is reported and still returns 1. The caller reports BAD1
    // only on 0, so one instruction does not get both messages.
    if (a->m == O_A) {
        if (b->m == O_IMM) { op1(k + 1, b); return 1; }
        if (b->m == O_RAM) { op1(k + 2, b); return 1; }
        if (b->m == O_RAMX) { op1(k + 3, b); return 1; }
        refuse(BAD2);
        return 1;
    }
    if (isram(a->m)) {
        // The indexed form is one above the direct one, so x is simply added: with k = 0, add
        // [X+5],#3 gives 0 + 6 + 1 and is written 07 05 03.
        int x = a->m == O_RAMX;
        if (b->m == O_A) { op1(k + 4 + x, a); return 1; }
        if (b->m == O_IMM) { op2(k + 6 + x, a, b); return 1; }
        refuse(BAD2);
        return 1;
    }
    return 0;
}

static void mchm8c(opentry* op)
{
    m8op a, b;
    uint32_t k = op->op_value;
    switch (op->op_type) {
    case T_ADD:
        two(&a, &b);
        // The test of k keeps the SP form to the row with base 0; the other rows of this type fall
        // through to arith, which returns 0 for SP.
        if (k == 0x00 && a.m == O_SP && b.m == O_IMM)
            op1(0x38, &b);              // add sp,#e
        else if (!arith(k, &a, &b))
            refuse(BAD1);
        break;
    case T_CMP:
        two(&a, &b);
        // cmp has no form that stores A to memory, so it does not share arith and its five opcodes
        // are listed.
        if (a.m == O_A && b.m == O_IMM) op1(0x39, &b);
        else if (a.m == O_A && b.m == O_RAM) op1(0x3A, &b);
        else if (a.m == O_A && b.m == O_RAMX) op1(0x3B, &b);
        else if (a.m == O_RAM && b.m == O_IMM) op2(0x3C, &a, &b);
        else if (a.m == O_RAMX && b.m == O_IMM) op2(0x3D, &a, &b);
        else refuse("First argument not A or second argument not a #__ or constant.");
        break;
    case T_LOG:
        two(&a, &b);
        // The bases 0x20, 0x28 and 0x30 of and, or and xor give (k >> 3) - 4 = 0, 1 and 2. For xor
        // reg[X+4],#1 the second form gives 0x41 + 2 * 2 + 1 = 0x46.
        if (a.m == O_F && b.m == O_IMM) {
            op1(0x70 + (k >> 3) - 4, &b);   // and 70, or 71, xor 72
        } else if ((a.m == O_REG || a.m == O_REGX) && b.m == O_IMM) {
            // and 41/42, or 43/44, xor 45/46
            op2(0x41 + ((k >> 3) - 4) * 2 + (a.m == O_REGX), &a, &b);
        } else if (!arith(k, &a, &b)) {
            refuse(BAD1);
        }
        break;
    case T_SHIFT:
        a.m = parseop(&a.e);
        if (a.m == O_A) outabs1(k);
        else if (a.m == O_RAM) op1(k + 1, &a);
        else if (a.m == O_RAMX) op1(k + 2, &a);
        else refuse(BADMODE);
        break;
    case T_CPL:
        a.m = parseop(&a.e);
        if (a.m == O_A) outabs1(0x73);
        else refuse("First argument must be A.");
        break;
    case T_INC:
        a.m = parseop(&a.e);
        if (a.m == O_A) outabs1(k);
        else if (a.m == O_X) outabs1(k + 1);
        else if (a.m == O_RAM) op1(k + 2, &a);
        else if (a.m == O_RAMX) op1(k + 3, &a);
        else refuse(BADMODE);
        break;
    case T_TST:
        two(&a, &b);
        // The second operand is tested first, so when both are wrong only this message appears.
        if (b.m != O_IMM) {
            refuse("Second argument must be a #__.");
        } else {
            // Indexed by mode, which relies on O_RAM, O_RAMX, O_REG and O_REGX being consecutive:
            // tst reg[5],#1 has index 43 - 41 = 2 and gives 49 05 01.
            static const int code[] = {0x47, 0x48, 0x49, 0x4A};
            if (a.m >= O_RAM && a.m <= O_REGX) op2(code[a.m - O_RAM], &a, &b);
            else refuse(BAD1);
        }
        break;
    case T_SWAP:
        two(&a, &b);
        if (a.m == O_A && b.m == O_X) outabs1(0x4B);
        else if (a.m == O_A && b.m == O_RAM) op1(0x4C, &b);
        else if (a.m == O_X && b.m == O_RAM) op1(0x4D, &b);
        else if (a.m == O_A && b.m == O_SP) outabs1(0x4E);
        else if (a.m != O_A && a.m != O_X) refuse("First argument: Only A and X are valid.");
        else refuse("First argument: Only X and SP are valid.");
        break;
    case T_MVI:
        two(&a, &b);
        // A plain [e] is taken as [[e]++]: both give the same opcode and an unsigned address byte.
        if (a.m == O_A && (b.m == O_MVI || b.m == O_RAM)) op1(0x3E, &b);
        else if ((a.m == O_MVI || a.m == O_RAM) && b.m == O_A) op1(0x3F, &a);
        else refuse(BADMODE);
        break;
    case T_MOV:
        two(&a, &b);
        if (a.m == O_A) {
            switch (b.m) {
            case O_X: outabs1(0x5B); break;
            case O_IMM: op1(0x50, &b); break;
            case O_RAM: op1(0x51, &b); break;
            case O_RAMX: op1(0x52, &b); break;
            case O_REG: op1(0x5D, &b); break;
            case O_REGX: op1(0x5E, &b); break;
            default: refuse(BAD2); break;
            }
        } else if (a.m == O_X) {
            switch (b.m) {
            case O_A: outabs1(0x5C); break;
            case O_SP: outabs1(0x4F); break;
            case O_IMM: op1(0x57, &b); break;
            case O_RAM: op1(0x58, &b); break;
            case O_RAMX: op1(0x59, &b); break;
            default: refuse(BAD2); break;
            }
        } else if (a.m == O_RAM) {
            switch (b.m) {
            case O_A: op1(0x53, &a); break;
            case O_X: op1(0x5A, &a); break;
            case O_IMM: op2(0x55, &a, &b); break;
            // The memory-to-memory form writes the destination address before the source: mov
            // [1],[2] is 5F 01 02.
            case O_RAM: op2(0x5F, &a, &b); break;
            default: refuse(BAD2); break;
            }
        } else if (a.m == O_RAMX || a.m == O_REG || a.m == O_REGX) {
            // [X+e],A 54 / ,# 56; reg[e],A 60 / ,# 62; reg[X+e],A 61 / ,# 63
            int ca = a.m == O_RAMX ? 0x54 : a.m == O_REG ? 0x60 : 0x61;
            if (b.m == O_A) op1((uint32_t)ca, &a);
            else if (b.m == O_IMM) op2((uint32_t)ca + 2, &a, &b);
            else refuse(BAD2);
        } else {
            refuse(BAD1);
        }
        break;
    case T_PUSH:
        a.m = parseop(&a.e);
        if (a.m == O_A) outabs1(k);
        else if (a.m == O_X) outabs1(k + 8);
        else refuse("Only A and X are valid.");
        break;
    case T_INH:
        outabs1(k);
        break;
    case T_LONG:
        a.m = parseop(&a.e);
        outabs1(k);
        outrel2(&a.e, 0);
        break;
    case T_REL: {
        // |kkkk oooo|oooo oooo|: the offset from the address after the opcode byte; call and
        // index count from the end of the instruction, as the processor does.
        expval e;
        expclear(&e);
        evalexp(&e);
        // n is the distance from the opcode to the point the offset counts from. A jump to its own
        // address therefore has offset -1, but a call to its own address has -2.
        int n = k == 0x90 || k == 0xF0 ? 2 : 1;
        int32_t d;
        // A displacement known now is range-checked and put into the low 12 bits: k = 0x80 with d
        // = -3 gives 0x8FFD. Otherwise the opcode goes out with an M_REL relocation. The low four
        // bits of k must be zero, as the offset shares that byte.
        if (pcdispl(&e, &d, n)) {
            rngchk(d, -2048, 2047, 'a', "Branching Range Exceeded.");
            outabs2(k << 8 | ((uint32_t)d & 0xFFF));
        } else {
            outrelm2(&e, M_REL, k << 8);
        }
        if (e.e_mode != 1)
            errlet('r');
        break;
    }
    default:
        errmsg('o', "Internal Opcode Error.");
        lstcycles = 0xFE;
        break;
    }
}

void machine(opentry* op) { cycframe(mchm8c, op, &m8ccycdef); }
