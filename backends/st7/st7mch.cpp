// ST7 encoder: mchinit, machine and one handler per row type.
#include "st7.h"

static const uint8_t* const cycpages[3] = {st7cyc90, st7cyc91, st7cyc92};
static const cycdef cycles = {st7cyc, 0, cycpages, nullptr, 3};

static const char* const mbad = "Invalid Addressing Mode.";
static const char* const mxy = "Addressing mode requires X or Y.";
static const char* const maxy = "Addressing mode requires A, X, or Y.";

static expval e1, e2, e3;   // the statement's operands
static int r1, r2;          // their register numbers

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
    scanlimit = 100;
    stformstart();
}

static void bad(const char* text = mbad) { errmsg('a', text); }

static void lo(expval* e) { outrel1(e, RM_UNSIGNED); }
// A 16-bit address: an absolute one is held sign-extended from the 16-bit width, so the
// unsigned check (which would refuse 0x8000-0xFFFF) is left to the linker's relocatable ones.
static void hi(expval* e) { outrel2(e, e->e_flag == 0 && e->e_baseptr == nullptr ? 0 : RM_UNSIGNED); }

static int isreg(int m, int r, int want) { return m == M_REG && r == want; }

static int rd1() { int m = parseop(&e1); r1 = streg; return m; }
static int rd2() { chkcomma(1); int m = parseop(&e2); r2 = streg; return m; }

// The long form of a code: no size given (low bits 0) by formlong, .w long, '*' and .b short.
static int islong(int m, const expval* e)
{
    if ((m & 3) == 0)
        return formlong(e);
    return (m & 3) == 2;
}

// Who may index a memory operand, and so which prefixes it takes.
enum {
    IX_XY,      // X or Y (A operations, jp, call): Y gives 90, its pointers 91
    IX_X,       // X only (ld X, cp X)
    IX_Y,       // Y only (ld Y, cp Y): every form with 90, pointers with 91
};

// A memory operand e of code m with index register r, n the low nibble of the column; plain
// addresses always long when jump is set (jp, call).
static void memop(uint32_t n, expval* e, int m, int r, int who, int jump = 0)
{
    static const char* const need[3] = {mxy, "Addressing mode requires X.", "Addressing mode requires Y."};
    int shape = m & ~3;
    int sz = m & 3;
    if (m == M_RIND || shape == M_OFF || shape == M_PIDX) {
        int ok = who == IX_XY ? r == R_X || r == R_Y : r == (who == IX_X ? R_X : R_Y);
        if (!ok) {
            bad(need[who]);
            return;
        }
    }
    if (sz == 3) {
        bad();
        return;
    }
    int y = who == IX_Y || r == R_Y;
    uint32_t plain = y ? 0x9000 : 0, ind = y ? 0x9100 : 0x9200;
    int l;
    switch (shape) {
    case 0:
        if (m != M_SHORT && m != M_ADDR)
            break;
        // A Y register's plain operand: r is 0, the prefix comes from who.
        l = m == M_ADDR ? (jump ? 1 : formlong(e)) : 0;
        stcode(plain | (l ? 0xC0 : 0xB0) | n);
        if (l)
            hi(e);
        else
            lo(e);
        return;
    case M_OFF:
        l = islong(m, e);
        stcode(plain | (l ? 0xD0 : 0xE0) | n);
        if (l)
            hi(e);
        else
            lo(e);
        return;
    case M_PTR:
        // The pointer is one byte; its size names the address stored there.
        l = islong(m, e);
        stcode((who == IX_Y ? 0x9100 : 0x9200) | (l ? 0xC0 : 0xB0) | n);
        lo(e);
        return;
    case M_PIDX:
        l = islong(m, e);
        stcode(ind | (l ? 0xD0 : 0xE0) | n);
        lo(e);
        return;
    case M_IMM:
        if (m == M_RIND) {
            stcode(plain | 0xF0 | n);
            return;
        }
        break;
    default:
        break;
    }
    bad();
}

// The register kind of a first operand A, X or Y: IX_XY, IX_X, IX_Y; -1 for any other.
static int kind(int r) { return r == R_A ? IX_XY : r == R_X ? IX_X : r == R_Y ? IX_Y : -1; }

// A, X or Y with a source (n for A; x the X column nibble): #b, memory.
static void regsrc(int k, uint32_t n, uint32_t x, int m)
{
    if (m == M_IMM) {
        stcode((k == IX_Y ? 0x9000 : 0) | 0xA0 | (k == IX_XY ? n : x));
        outrel1(&e2, 0);
        return;
    }
    memop(k == IX_XY ? n : x, &e2, m, r2, k);
}

// sub sbc and bcp xor adc or add: A,src
static void doalu(uint32_t n)
{
    int m1 = rd1();
    int m2 = rd2();
    if (!isreg(m1, r1, R_A)) {
        bad("First argument must be A.");
        return;
    }
    if (m2 == M_REG) {
        bad("Second argument must NOT be a register.");
        return;
    }
    regsrc(IX_XY, n, 0, m2);
}

// cp A,src (n 1); cp X,src and cp Y,src (column nibble 3)
static void docp(uint32_t n)
{
    int m1 = rd1();
    int m2 = rd2();
    if (m1 != M_REG) {
        bad();
        return;
    }
    int k = kind(r1);
    if (k < 0) {
        bad(maxy);
        return;
    }
    if (m2 == M_REG) {
        bad("Second argument must NOT be a register.");
        return;
    }
    regsrc(k, n, 3, m2);
}

// ld: register transfers, A X Y from a source (n 6, X column E), to a destination (7, F).
static void dold()
{
    int m1 = rd1();
    int m2 = rd2();
    if (m1 == M_REG && m2 == M_REG) {
        // By first register A X Y S, second A X Y S.
        static const uint16_t t[4][4] = {{0, 0x9F, 0x909F, 0x9E},
                                         {0x97, 0, 0x93, 0x96},
                                         {0x9097, 0x9093, 0, 0x9096},
                                         {0x95, 0x94, 0x9094, 0}};
        static const char* const need[4] = {"Addressing mode requires X, Y, or S.",
                                            "Addressing mode requires A, Y, or S.",
                                            "Addressing mode requires A, X, or S.",
                                            "Addressing mode requires A, X, or Y."};
        if (r1 > R_S || r2 == R_CC)
            bad();
        else if (t[r1][r2] == 0)
            bad(need[r1]);
        else
            stcode(t[r1][r2]);
        return;
    }
    if (m1 == M_REG) {
        int k = kind(r1);
        if (k < 0)
            bad(maxy);
        else
            regsrc(k, 6, 0x0E, m2);
        return;
    }
    if (m2 != M_REG || m1 == M_IMM) {
        bad();
        return;
    }
    int k = kind(r2);
    if (k < 0)
        bad(maxy);
    else
        memop(k == IX_XY ? 7 : 0x0F, &e1, m1, r1, k);
}

// One operand, always short: A 40+n, X 50+n, Y 90 50+n, memory 30+n 60+n 70+n.
static void dormw(uint32_t n)
{
    int m = rd1();
    if (m == M_REG) {
        static const uint16_t t[3] = {0x40, 0x50, 0x9050};
        if (r1 <= R_Y)
            stcode(t[r1] | n);
        else
            bad(maxy);
        return;
    }
    if (m == M_IMM) {
        bad("#__ is invalid.");
        return;
    }
    if (m != M_ADDR && (m & 2)) {
        bad();      // a word size
        return;
    }
    int shape = m & ~3;
    if (m == M_RIND || shape == M_OFF || shape == M_PIDX) {
        if (r1 != R_X && r1 != R_Y) {
            bad(mxy);
            return;
        }
    }
    int y = r1 == R_Y;
    if (m == M_RIND) {
        stcode((y ? 0x9070 : 0x70) | n);
        return;
    }
    switch (shape) {
    case 0: stcode(0x30 | n); break;
    case M_PTR: stcode(0x9230 | n); break;
    case M_OFF: stcode((y ? 0x9060 : 0x60) | n); break;
    default: stcode((y ? 0x9160 : 0x9260) | n); break;
    }
    lo(&e1);
}

// mul X,A / Y,A: a second operand other than A writes nothing.
static void domul(uint32_t n)
{
    int m1 = rd1();
    int m2 = rd2();
    if (!isreg(m2, r2, R_A))
        bad("Second argument must be A.");
    else if (m1 != M_REG)
        bad();
    else if (r1 == R_X || r1 == R_Y)
        stcode((r1 == R_Y ? 0x9000 : 0) | n);
    else
        bad("Addressing mode requires X or Y.");
}

// pop: A 84, X 85, Y 90 85, CC 86; push: 88 89 90 89 8A.
static void dopush(int push)
{
    static const uint16_t t[2][5] = {{0x84, 0x85, 0x9085, 0, 0x86}, {0x88, 0x89, 0x9089, 0, 0x8A}};
    int m = rd1();
    if (m != M_REG)
        bad("Only A, X, Y, and CC are valid.");
    else if (r1 == R_S)
        bad("S is invalid.");
    else
        stcode(t[push][r1]);
}

// jp (n 0C) / call (n 0D): a plain address always long.
static void dojp(uint32_t n)
{
    int m = rd1();
    if (m == M_REG || m == M_IMM)
        bad();
    else
        memop(n, &e1, m, r1, IX_XY, 1);
}

// Relative branches and callr: a [pointer] gives 92 n p; otherwise the opcode and the
// displacement. The target is read first, so that "." in it is the instruction's own address.
static void dojr(uint32_t n)
{
    int c = nextnb();
    backch(c);
    if (c == '[') {
        int m = rd1();
        if (m == M_PTR || m == (M_PTR | 1)) {
            stcode(0x9200 | n);
            lo(&e1);
        } else {
            bad();
        }
        return;
    }
    evalexp(&e1);
    stcode(n);
    mchbr8(&e1);
}

// btjt btjf address,#bit,target; bset bres address,#bit: the bit number merged into the
// opcode's bits 1-3, the address (92 before a [pointer]) as one byte.
static void dobit(uint32_t n, int branch)
{
    int m1 = rd1();
    int m2 = rd2();
    if (branch) {
        chkcomma(1);
        evalexp(&e3);
    }
    uint32_t pre;
    if (m1 == M_SHORT || m1 == M_ADDR)
        pre = 0;
    else if (m1 == M_PTR || m1 == (M_PTR | 1))
        pre = 0x92;
    else {
        bad();
        return;
    }
    if (m2 != M_IMM) {
        bad("Second argument not #__.");
        return;
    }
    if (isconst(&e2) && (e2.e_addr & addrmask) > 7) {
        bad("Second argument value must be 0 -> 7.");
        return;
    }
    if (pre)
        outabs1(pre);
    outrelm1(&e2, 0x100, n);
    lo(&e1);
    if (branch)
        mchbr8(&e3);
}

static void mchst7(opentry* row)
{
    expclear(&e1);
    expclear(&e2);
    expclear(&e3);
    uint32_t n = row->op_value;
    switch (row->op_type) {
    case T_JR:
    case T_CALLR: dojr(n); break;
    case T_BTJ: dobit(n, 1); break;
    case T_BSET: dobit(n, 0); break;
    case T_LD: dold(); break;
    case T_ALU: doalu(n); break;
    case T_CP: docp(n); break;
    case T_RMW: dormw(n); break;
    case T_MUL: domul(n); break;
    case T_POP: dopush(0); break;
    case T_PUSH: dopush(1); break;
    case T_JP: dojp(n); break;
    case T_INH: stcode(n); break;
    default: refuseop('o', "Internal Opcode Error."); break;
    }
}

void machine(opentry* row) { cycframe(mchst7, row, &cycles); }
