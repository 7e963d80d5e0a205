// 6804 instruction encoder: mchinit, machine and the encoders of each row type.
#include "qvasm.h"
#include "m6804.h"

arearec* dparea;

// Cycles by the statement's first code byte; the 6804 has no opcode pages.
static const cycdef cycles = {opcycles, 0, nullptr, nullptr, 0};

void mchinit() { m68init(0); }

// The one-byte form of lda, sta, inc and dec on the registers at 0x80-0x83 (X, Y, V, W):
// |1010 11rr| lda  |1011 11rr| sta  |1010 10rr| inc  |1011 10rr| dec; 0 for the other rows.
static uint32_t regform(uint32_t op)
{
    switch (op) {
    case 0xE0: return 0xAC;
    case 0xE1: return 0xBC;
    case 0xE6: return 0xA8;
    case 0xE7: return 0xB8;
    }
    return 0;
}

// Memory rows, by the indexed-X opcode:
//   |1110 0ooo| ,x   |1111 0ooo| ,y   |1111 1ooo|addr| direct   |1110 1ooo|data| immediate
static void memop(uint32_t op, expval* e, int imm)
{
    switch (parseop(e)) {
    case M_IMM:
        if (!imm) {
            errmsg('a', "Invalid Addressing Mode.");
            break;
        }
        outabs1(op | 0x08);
        outrel1(e, 0);
        break;
    case M_ADR: {
        // The register form depends on a value known without base; a forward equate takes
        // the two-byte form in pass 0 only, so passes 1 and 2 agree.
        uint32_t r = regform(op);
        if (r != 0 && e->e_baseptr == nullptr && e->e_addr >= 0x80 && e->e_addr <= 0x83) {
            outabs1(r | (e->e_addr & 3));
        } else {
            outabs1(op | 0x18);
            outrel1(e, RM_PAGE0);
        }
        break;
    }
    case M_X:
        outabs1(op);
        break;
    case M_Y:
        outabs1(op | 0x10);
        break;
    case 0:
        break;              // reported by parseop
    default:
        errmsg('a', "Invalid Addressing Mode.");
        break;
    }
}

// An address operand that is none: reported (unless parseop did) and the rest skipped.
static void badaddr(int mode)
{
    if (mode != 0)
        refuseop('a', "Invalid Addressing Mode.");
}

// The bit number in bits 0-2 of the opcode; a relocatable one goes to the linker (slot G_BIT).
static void bitnum(uint32_t op, expval* b)
{
    if (isconst(b)) {
        if (b->e_addr & ~7u)
            errmsg('a', "Bit values are from 0 -> 7.");
        outabs1(op + (b->e_addr & 7));
    } else {
        outrelm1(b, RM_UNSIGNED | G_BIT << 8, op);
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
    case T_SBRA: {
        // |0cc ddddd|: the displacement from the byte after the one-byte instruction
        evalexp(&e);
        int32_t d;
        if (pcdispl(&e, &d, 1)) {
            rngchk(d, -16, 15, 'a', "Branching Range Exceeded.");
            outabs1(v | (d & 0x1F));
        } else {
            outrelm1(&e, RM_PCREL | RM_SIGNED | G_BR5 << 8, v);
        }
        if (e.e_mode != 1)
            errreloc();
        break;
    }
    case T_JMP:
        // |100j aaaa|aaaa aaaa|: a 12-bit address
        evalexp(&e);
        if (isconst(&e)) {
            if (e.e_addr & 0xF000)
                errmsg('a', "Address Out Of Range.");
            outabs2(v | (e.e_addr & 0xFFF));
        } else {
            outrelm2(&e, RM_UNSIGNED | G_JMP12 << 8, v);
        }
        break;
    case T_MEM:
        memop(v, &e, 0);
        break;
    case T_MEMIMM:
        memop(v, &e, 1);
        break;
    case T_CLRR:
        // mvi reg,#0: |1011 0000|reg|0000 0000|
        outabs1(0xB0);
        outabs1(v);
        outabs1(0x00);
        break;
    case T_LDRI: {
        int m = parseop(&e);
        if (m != M_IMM) {
            if (m != 0)     // 0: reported by parseop
                errmsg('a', "Invalid Addressing Mode.");
            break;
        }
        outabs1(0xB0);
        outabs1(v);
        outrel1(&e, 0);
        break;
    }
    case T_MVI: {
        // |1011 0000|addr|data|; the errors do not stop the bytes
        if (parseop(&e) != M_ADR)
            errmsg('a', "Address required for first argument.");
        chkcomma(1);
        expval d;
        expclear(&d);
        if (parseop(&d) != M_IMM)
            errmsg('a', "Immediate (#) required for second argument.");
        outabs1(0xB0);
        outrel1(&e, RM_PAGE0);
        outrel1(&d, 0);
        break;
    }
    case T_ACC:
        // the memory opcode on A, which is at 0xFF: |1111 1ooo|1111 1111|
        outabs1(v);
        outabs1(0xFF);
        break;
    case T_BRA_A:
    case T_BRA_X:
    case T_BRA_Y: {
        // brclr/brset 7 of A (0xFF), X (0x80) or Y (0x81): |1100 b111|reg|displacement|
        static const uint8_t reg[] = {0xFF, 0x80, 0x81};
        evalexp(&e);
        outabs1(v);
        outabs1(reg[op->op_type - T_BRA_A]);
        mchbr8(&e);
        break;
    }
    case T_BRBIT:
    case T_BIT: {
        // |110b bnnn|addr|[displacement]|: b set or clear, n the bit number
        expval b;
        expclear(&b);
        parseop(&b);        // the bit number, in any form: its value is used
        chkcomma(1);
        int m = parseop(&e);
        if (m != M_ADR) {
            badaddr(m);
            break;
        }
        expval t;
        expclear(&t);
        if (op->op_type == T_BRBIT) {
            chkcomma(1);
            evalexp(&t);
        }
        bitnum(v, &b);
        outrel1(&e, RM_PAGE0);
        if (op->op_type == T_BRBIT)
            mchbr8(&t);
        break;
    }
    case T_SETDP:
        setdprd(&dparea, page0rule);
        break;
    default:
        m68badrow();
        break;
    }
}

void machine(opentry* op) { m68frame(op, encode, &cycles); }
