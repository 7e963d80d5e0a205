// ST6 encoder: mchinit, machine and one handler per row type.
#include "st6.h"

static const cycdef cycles = {st6cyc, 0, nullptr, nullptr, 0};

static const char* const mbad = "Invalid Addressing Mode.";
static const char* const mxy = "Addressing mode supports only X and Y.";
static const char* const mimm = "Second argument: Value < 128 or > 255.";

static expval e1, e2, e3;   // the statement's operands
static int r1, r2;          // their registers' data addresses

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
}

static void bad(const char* text = mbad) { errmsg('a', text); }

static int rd1() { int m = parseop(&e1); r1 = st6reg; return m; }
static int rd2() { chkcomma(1); int m = parseop(&e2); r2 = st6reg; return m; }

static void addr(expval* e) { outrel1(e, RM_UNSIGNED); }

// An immediate byte: written with mode 0, then its range.
static void imm(expval* e)
{
    outrel1(e, 0);
    if (ovrsize(e, 1))
        bad(mimm);
}

// X Y V W as 0-3: the field of bits 6-7 of the register opcodes.
static uint32_t rfield(int r) { return (uint32_t)(r - D_X) << 6; }

// (X) gives op, (Y) op | 8; another register is reported.
static void indop(uint32_t op, int r)
{
    if (r == D_X)
        outabs1(op);
    else if (r == D_Y)
        outabs1(op | 0x08);
    else
        bad(mxy);
}

// call jp: the address merged into the word through slot 3, high byte first; an absolute
// target above 0xFFF is reported and its low 12 bits written.
static void dojp(uint32_t n)
{
    evalexp(&e1);
    if (isconst(&e1) && (e1.e_addr & addrmask & ~0xFFFu) != 0) {
        bad("Address Out Of Range.");
        e1.e_addr &= 0xFFF;
    }
    outrelm2(&e1, 0x300, n);
}

// jrnz jrnc jrz jrc: the 5-bit displacement from the byte after the instruction in bits 3-7;
// out of range it is reported and its low 5 bits written.
static void dojr(uint32_t n)
{
    evalexp(&e1);
    int32_t d;
    if (pcdispl(&e1, &d, 1)) {
        rngchk(d, -16, 15, 'a', "Branching Range Exceeded.");
        outabs1(n | (uint32_t)(d & 0x1F) << 3);
    } else {
        outrelm1(&e1, 0x240, n);
    }
    if (e1.e_mode != 1)
        errreloc();
}

// jrr jrs bit,address,target; res set bit,address: the bit number in bits 5-7 (slot 1).
static void dobit(uint32_t n, int branch)
{
    evalexp(&e1);
    chkcomma(1);
    evalexp(&e2);
    if (branch) {
        chkcomma(1);
        evalexp(&e3);
    }
    outrelm1(&e1, 0x108, n);
    addr(&e2);
    if (branch)
        mchbr8(&e3);
}

// ld: A with a register, an address, (X)/(Y) or #byte, either way round.
static void dold()
{
    int m1 = rd1();
    int m2 = rd2();
    if (m1 == M_REG && r1 == D_A) {
        switch (m2) {
        case M_REG:
            if (r2 == D_A) {
                outabs1(0x1F);
                outabs1(0xFF);
            } else {
                outabs1(0x35 | rfield(r2));
            }
            return;
        case M_ADDR: outabs1(0x1F); addr(&e2); return;
        case M_IMM: outabs1(0x17); imm(&e2); return;
        default: indop(0x07, r2); return;
        }
    }
    if (m2 == M_REG && r2 == D_A) {
        switch (m1) {
        case M_REG: outabs1(0x3D | rfield(r1)); return;
        case M_ADDR: outabs1(0x9F); addr(&e1); return;
        case M_IND: indop(0x87, r1); return;
        default: bad(); return;
        }
    }
    bad();
}

// ldi register or address,#byte (a plain expression is taken as the byte too).
static void doldi()
{
    int m1 = rd1();
    int m2 = rd2();
    if (m2 != M_IMM && m2 != M_ADDR) {
        bad();
        return;
    }
    if (m1 == M_REG && r1 == D_A) {
        outabs1(0x17);
    } else if (m1 == M_REG) {
        outabs1(0x0D);
        outabs1((uint32_t)r1);
    } else if (m1 == M_ADDR) {
        outabs1(0x0D);
        addr(&e1);
    } else {
        bad();
        return;
    }
    imm(&e2);
}

// add and cp sub A,source: register or address op | 18, #byte op | 10, (X) op, (Y) op | 8.
static void doalu(uint32_t n)
{
    int m1 = rd1();
    int m2 = rd2();
    if (m1 != M_REG || r1 != D_A) {
        bad();
        return;
    }
    switch (m2) {
    case M_REG: outabs1(n | 0x18); outabs1((uint32_t)r2); return;
    case M_ADDR: outabs1(n | 0x18); addr(&e2); return;
    case M_IMM: outabs1(n | 0x10); imm(&e2); return;
    default: indop(n, r2); return;
    }
}

// addi andi cpi subi A,#byte (or a plain expression).
static void doalui(uint32_t n)
{
    int m1 = rd1();
    int m2 = rd2();
    if (m1 != M_REG || r1 != D_A || (m2 != M_IMM && m2 != M_ADDR)) {
        bad();
        return;
    }
    outabs1(n);
    imm(&e2);
}

// inc (n 67) dec (n E7): A op | 18 FF, X Y V W 15/1D in bits 0-5, address op | 18 rr, (X) (Y).
static void doinc(uint32_t n)
{
    int m = rd1();
    switch (m) {
    case M_REG:
        if (r1 == D_A) {
            outabs1(n | 0x18);
            outabs1(0xFF);
        } else {
            outabs1((n == 0x67 ? 0x15 : 0x1D) | rfield(r1));
        }
        return;
    case M_ADDR: outabs1(n | 0x18); addr(&e1); return;
    case M_IND: indop(n, r1); return;
    default: bad(); return;
    }
}

static void doacc(uint32_t n)
{
    int m = rd1();
    if (m == M_REG && r1 == D_A)
        outabs1(n);
    else
        bad("Argument must be A.");
}

static void mchst6(opentry* row)
{
    expclear(&e1);
    expclear(&e2);
    expclear(&e3);
    uint32_t n = row->op_value;
    switch (row->op_type) {
    case T_JP: dojp(n); break;
    case T_JR: dojr(n); break;
    case T_JRB: dobit(n, 1); break;
    case T_BIT: dobit(n, 0); break;
    case T_LD: dold(); break;
    case T_LDI: doldi(); break;
    case T_ALU: doalu(n); break;
    case T_ALUI: doalui(n); break;
    case T_INC: doinc(n); break;
    case T_ACC: doacc(n); break;
    case T_INH: outabs1(n); break;
    default: refuseop('o', "Internal Opcode Error."); break;
    }
}

void machine(opentry* row) { cycframe(mchst6, row, &cycles); }
