// 6502 instruction encoder: mchinit, machine and the encoders of each row type.
#include "qvasm.h"
#include "m6502.h"

arearec* dparea;
uint16_t isets;

// Cycles by the statement's first code byte, in the table of the instruction set in force
// (cycnow, set with isets).
static const cycdef cyc[4] = {
    {cyc6500, 0, nullptr, nullptr, 0},
    {cyc65f11, 0, nullptr, nullptr, 0},
    {cyc65c00, 0, nullptr, nullptr, 0},
    {cyc65c02, 0, nullptr, nullptr, 0},
};
static const cycdef* cycnow;

void mchinit()
{
    m65init(0);
    isets = F6500;
    cycnow = &cyc[0];
    autodpcnst = 1;
    autodpsmbl = 1;
    opthook = mchopt;
}

// A refused form keeps the statement's two bytes: the opcode and a zero byte.
static void filler(uint32_t op)
{
    errmode();
    outabs1(op & 0xFF);
    outabs1(0);
}

// The displacement byte of a branch to t: it counts from the byte after it.
static void disp(expval* t)
{
    int32_t d;
    if (pcdispl(t, &d, 1)) {
        if (d < -128 || d > 127)
            errmode();
        outabs1((uint32_t)d & 0xFF);
    } else {
        outrel1(t, RM_PCREL);
    }
    if (t->e_mode != 1)
        errreloc();
}

// |opcode|displacement|
static void branch(uint32_t op, expval* e)
{
    evalexp(e);
    outabs1(op);
    disp(e);
}

// The group rows: the column of the mode, or the filler at the row's zero-page column.
static void group(opentry* op, expval* e, int mode, uint32_t fill)
{
    const m65col* c = m65find(m6502col, op, mode, isets);
    if (c == nullptr)
        filler(fill);
    else if (m65emit(c, op, e))
        errmode();      // a store of an immediate: the bytes stand all the same
}

// A row that the instruction set in force lacks: nothing is written, the operands are skipped.
static int lacks(uint16_t set, const char* text)
{
    if (isets & set)
        return 0;
    refuseop('o', text);
    return 1;
}

static void encode(opentry* op)
{
    expval e;
    expclear(&e);
    uint32_t v = op->op_value;
    // The group rows leave their mode and filler here: one call of group serves them all
    // (and can be inlined).
    int mode = -1;
    uint32_t fill = 0;
    switch (op->op_type) {
    case T_SETDP:
        setdprd(&dparea, page0rule);
        break;
    case T_DPGBL:
        dpgblrd(dparea);
        break;
    case T_R6500:
        isets = F6500;
        cycnow = &cyc[0];
        lstcycles = 253;
        break;
    case T_R65F11:
        isets = F6500 | F65F11;
        cycnow = &cyc[1];
        lstcycles = 252;
        break;
    case T_R65C00:
        isets = F6500 | F65F11 | F65C00;
        cycnow = &cyc[2];
        lstcycles = 251;
        break;
    case T_R65C02:
        isets = F6500 | F65F11 | F65C00 | F65C02;
        cycnow = &cyc[3];
        lstcycles = 250;
        break;
    case T_INH:
        outabs1(v);
        break;
    case T_BRA:
        branch(v, &e);
        break;
    case T_BRAL:
        if (!lacks(F65C00, "Invalid 6500/65F11 Instruction"))
            branch(v, &e);
        break;
    case T_JSR: {
        // |0010 0000|addr lo|addr hi|
        int m = parseop(&e);
        if (m != M_ABS && m != M_ZP)
            errmode();
        outabs1(v);
        outrel2(&e, 0);
        break;
    }
    case T_JMP: {
        // 4C absolute, 6C (absolute), 7C (absolute,x) on the 65C02
        int m = parseop(&e);
        uint32_t o = 0x4C;
        if (m == M_IND) {
            o = 0x6C;
        } else if (m == M_INDX && (isets & F65C02)) {
            o = 0x7C;
        } else if (m != M_ABS && m != M_ZP) {
            errmode();
            expclear(&e);
        }
        outabs1(o);
        outrel2(&e, 0);
        break;
    }
    case T_GRP1:
        mode = parseop(&e);
        fill = v + 0x05;
        break;
    case T_SHF: {
        mode = parseop(&e);
        if (mode == M_ACC && (v == 0xC0 || v == 0xE0)) {
            // dec a, inc a: 3A and 1A, which only the 65C02 has
            outabs1(v == 0xC0 ? 0x3A : 0x1A);
            if (!(isets & F65C02))
                errmsg('o', "Valid Only For The 65C02");
            return;
        }
        fill = v + 0x06;
        break;
    }
    case T_BIT:
        mode = parseop(&e);
        fill = 0x24;
        break;
    case T_CPXY:
        mode = parseop(&e);
        fill = v;
        break;
    case T_LDSTX:
        mode = parseop(&e);
        fill = v + 0x06;
        break;
    case T_LDSTY:
        mode = parseop(&e);
        fill = v + 0x04;
        break;
    case T_BBR: {
        // |bbbb 1111|zp|displacement|
        if (lacks(F65F11, "Invalid For The 6500"))
            break;
        expval t;
        expclear(&t);
        int c = nextnb();
        if (c != '*')
            backch(c);
        evalexp(&e);
        chkcomma(1);
        evalexp(&t);
        outabs1(v);
        outrel1(&e, RM_PAGE0);
        disp(&t);
        break;
    }
    case T_RMB: {
        // |bbbb 0111|zp|
        if (lacks(F65F11, "Invalid For The 6500"))
            break;
        int m = parseop(&e);
        if (m != M_ABS && m != M_ZP)
            errmode();
        outabs1(v);
        outrel1(&e, RM_PAGE0);
        break;
    }
    case T_PHPL:
        if (!lacks(F65C00, "Invalid 6500/65F11 Instruction"))
            outabs1(v);
        break;
    case T_MUL:
        if (isets & F65C02)
            refuseop('o', "Invalid 65C02 Instruction");
        else if (!lacks(F65C00, "Invalid 6500/65F11 Instruction"))
            outabs1(v);
        break;
    case T_STZ:
        if (lacks(F65C02, "Valid Only For The 65C02"))
            return;
        mode = parseop(&e);
        fill = 0x64;
        break;
    case T_TSB:
        if (lacks(F65C02, "Valid Only For The 65C02"))
            return;
        mode = parseop(&e);
        fill = v;
        break;
    default:
        m68badrow();
        break;
    }
    if (mode >= 0)
        group(op, &e, mode, fill);
}

void machine(opentry* op)
{
    m68frame(op, encode, cycnow);
}
