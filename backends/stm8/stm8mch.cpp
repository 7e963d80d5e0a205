// STM8 encoder: mchinit, machine and one handler per row type.
#include "stm8.h"

static const uint8_t* const cycpages[4] = {stm8cyc72, stm8cyc90, stm8cyc91, stm8cyc92};
static const cycdef cycles = {stm8cyc, 0, cycpages, nullptr, 4};

static const char* const mbad = "Invalid Addressing Mode.";
static const char* const mdote = "__.e argument is not supported.";
static const char* const mdotw = "__.w argument is not supported.";
static const char* const mdotbw = "__.b and __.w arguments are not supported.";

static expval e1, e2, e3;   // the statement's operands
static int r1, r2;          // their register numbers

void mchinit()
{
    bkinit();
    setaddrw(3);
    hlsym->sy_value = 1;    // high byte first
    scanlimit = 100;
    stformstart();
}

static void bad(const char* text = mbad) { errmsg('a', text); }

static void lo(expval* e) { outrel1(e, RM_UNSIGNED); }
static void hi(expval* e) { outrel2(e, RM_UNSIGNED); }

// The long form: a plain address (code 2) and the codes without a size by formlong; .w and .e
// long, '*' and .b short.
static int islong(int m, const expval* e)
{
    if (m == M_ADDR || !(m & MSIZE))
        return formlong(e);
    if (m & 6)
        return 1;
    return 0;
}

static int isaddr(int m) { return m == M_SHORT || m == M_ADDR; }
static int isreg(int m, int r, int want) { return m == M_REG && r == want; }

static int rd1() { int m = parseop(&e1); r1 = stmreg; return m; }
static int rd2() { chkcomma(1); int m = parseop(&e2); r2 = stmreg; return m; }

// The columns of a row for the memory forms (0xFFFF: the form does not exist); a prefix stands
// in the high byte, a Y form takes 90 in place of the X form's prefix.
struct colset {
    uint16_t sh, lg;            // short / long address
    uint16_t rind;              // (X)
    uint16_t offs, offl;        // (off,X) short / long
    uint16_t sp;                // (off,SP)
    uint16_t ptrs, ptrl;        // [ptr] short / long
    uint16_t pxs, pxl, pys;     // ([ptr],X) short / long, ([ptr],Y)
    const char* xysp;           // a bad index register of (off,R)
    const char* xy;             // of (R) and ([ptr],R)
};
constexpr uint16_t NO = 0xFFFF;

static uint32_t ycode(uint32_t c) { return 0x9000 | (c & 0xFF); }

// A memory operand e of code m with index register r (not # and not a register).
static void memop(const colset* c, expval* e, int m, int r)
{
    if (m == M_RIND) {
        if (r == R_X)
            stcode(c->rind);
        else if (r == R_Y)
            stcode(ycode(c->rind));
        else
            bad(c->xy);
        return;
    }
    switch (m & MSHAPE) {
    case 0:
        if (!isaddr(m))
            break;
        if (islong(m, e)) {
            stcode(c->lg);
            hi(e);
        } else {
            stcode(c->sh);
            lo(e);
        }
        return;
    case M_OFF: {
        if (r == R_SP && c->sp != NO) {
            if (!(m & MSIZE))
                formlong(e);        // the offset is a byte anyway, but its bit is taken
            if (m & 2)
                bad(mdotw);
            if (m & 4)
                bad(mdote);
            stcode(c->sp);
            lo(e);
            return;
        }
        if (r != R_X && r != R_Y) {
            bad(c->xysp);
            return;
        }
        if (m & 4)
            bad(mdote);
        int l = islong(m, e);
        uint32_t k = l ? c->offl : c->offs;
        stcode(r == R_Y ? ycode(k) : k);
        if (l)
            hi(e);
        else
            lo(e);
        return;
    }
    case M_PTR: {
        if (m & 4)
            bad(mdote);
        int l = islong(m, e);
        stcode(l ? c->ptrl : c->ptrs);
        if (l)
            hi(e);
        else
            lo(e);
        return;
    }
    case M_PIDX:
        if (r == R_X) {
            if (m & 4)
                bad(mdote);
            int l = islong(m, e);
            stcode(l ? c->pxl : c->pxs);
            if (l)
                hi(e);
            else
                lo(e);
        } else if (r == R_Y) {
            // Only the short pointer exists; a long one still takes its bit.
            if (!(m & MSIZE))
                formlong(e);
            if (m & 2)
                bad(mdotw);
            if (m & 4)
                bad(mdote);
            stcode(c->pys);
            lo(e);
        } else {
            bad(c->xy);
        }
        return;
    default:
        break;
    }
    bad();
}

// The columns of an A row with n in the low nibble: sp is the (off,SP) opcode.
static colset acols(uint32_t n, uint32_t sp, const char* xysp, const char* xy)
{
    return {(uint16_t)(0xB0 | n), (uint16_t)(0xC0 | n), (uint16_t)(0xF0 | n), (uint16_t)(0xE0 | n),
            (uint16_t)(0xD0 | n), (uint16_t)sp, (uint16_t)(0x92C0 | n), (uint16_t)(0x72C0 | n),
            (uint16_t)(0x92D0 | n), (uint16_t)(0x72D0 | n), (uint16_t)(0x91D0 | n), xysp, xy};
}

static const char* const axysp = "Argument requires X, Y, or SP.";
static const char* const axy = "Argument requires X or Y.";

// sub cp sbc and bcp xor adc or add:  A,src;  sub/add SP,#byte  52 b / 5B b
static void doalu(uint32_t n)
{
    int m1 = rd1();
    int m2 = rd2();
    if (m1 == M_REG && r1 == R_SP && m2 == M_IMM && (n == 0x00 || n == 0x0B)) {
        stcode(n == 0 ? 0x52 : 0x5B);
        outrel1(&e2, 0);
        return;
    }
    if (!isreg(m1, r1, R_A)) {
        bad("First argument must be A.");
        return;
    }
    if (m2 == M_REG) {
        bad("Second argument must NOT be a register.");
        return;
    }
    if (m2 == M_IMM) {
        stcode(0xA0 | n);
        outrel1(&e2, 0);
        return;
    }
    colset c = acols(n, 0x10 | n, "Addressing mode requires X, Y, or SP.", "Addressing mode requires X or Y.");
    memop(&c, &e2, m2, r2);
}

// ld: A,src (n 6), dst,A (n 7), and A with XL XH YL YH.
static void dold()
{
    int m1 = rd1();
    int m2 = rd2();
    if (isreg(m1, r1, R_A)) {
        if (m2 == M_REG) {
            static const uint16_t t[9] = {NO, NO, 0x9F, 0x9E, NO, 0x909F, 0x909E, NO, NO};
            if (t[r2] != NO)
                stcode(t[r2]);
            else
                bad("Second argument requires XL, XH, YL, or YH.");
        } else if (m2 == M_IMM) {
            stcode(0xA6);
            outrel1(&e2, 0);
        } else {
            colset c = acols(6, 0x7B, axysp, axy);
            memop(&c, &e2, m2, r2);
        }
        return;
    }
    if (!isreg(m2, r2, R_A)) {
        bad("The first or second argument must be A.");
        return;
    }
    if (m1 == M_REG) {
        static const uint16_t t[9] = {NO, NO, 0x97, 0x95, NO, 0x9097, 0x9095, NO, NO};
        if (t[r1] != NO)
            stcode(t[r1]);
        else
            bad("First argument requires XL, XH, YL, or YH.");
    } else if (m1 == M_IMM) {
        bad("First argument: #__ is invalid.");
    } else {
        colset c = acols(7, 0x6B, axysp, axy);
        memop(&c, &e1, m1, r1);
    }
}

// One byte operand: A 40+n, the memory forms by the columns below.
static void dormw(uint32_t n)
{
    int m = rd1();
    if (m == M_REG) {
        if (r1 == R_A)
            stcode(0x40 | n);
        else
            bad("Register argument must be A.");
        return;
    }
    if (m == M_IMM) {
        bad("Argument: #__ is invalid.");
        return;
    }
    colset c = {(uint16_t)(0x30 | n), (uint16_t)(0x7250 | n), (uint16_t)(0x70 | n),
                (uint16_t)(0x60 | n), (uint16_t)(0x7240 | n), (uint16_t)n, (uint16_t)(0x9230 | n),
                (uint16_t)(0x7230 | n), (uint16_t)(0x9260 | n), (uint16_t)(0x7260 | n),
                (uint16_t)(0x9160 | n), axysp, axy};
    memop(&c, &e1, m, r1);
}

// X gives n, Y 90 n.
static int xory(int m, int r, uint32_t n)
{
    if (m == M_REG && (r == R_X || r == R_Y)) {
        stcode(r == R_Y ? ycode(n) : n);
        return 1;
    }
    return 0;
}

static void dormww(uint32_t n)
{
    int m = rd1();
    if (!xory(m, r1, n))
        bad(axy);
}

static void dopushw(uint32_t n)
{
    int m = rd1();
    if (!xory(m, r1, n))
        bad(m == M_REG ? "Required argument: X or Y." : mbad);
}

// rrwa rlwa X,A / Y,A
static void dorwa(uint32_t n)
{
    int m1 = rd1();
    int m2 = rd2();
    if (!isreg(m2, r2, R_A) || !xory(m1, r1, n))
        bad("Arguments: X,A or Y,A.");
}

// mul div X,A / Y,A: a second operand other than A writes nothing.
static void domul(uint32_t n)
{
    int m1 = rd1();
    int m2 = rd2();
    if (!isreg(m2, r2, R_A))
        bad("Second argument requires A.");
    else if (!xory(m1, r1, n))
        bad(m1 == M_REG ? "First argument requires X or Y." : mbad);
}

static void dodivw(uint32_t n)
{
    int m1 = rd1();
    int m2 = rd2();
    if (isreg(m1, r1, R_X) && isreg(m2, r2, R_Y))
        stcode(n);
    else
        bad("Required arguments: X,Y.");
}

static void doexgw(uint32_t n)
{
    int m1 = rd1();
    int m2 = rd2();
    if ((isreg(m1, r1, R_X) && isreg(m2, r2, R_Y)) || (isreg(m1, r1, R_Y) && isreg(m2, r2, R_X)))
        stcode(n);
    else
        bad("Required arguments: X,Y or Y,x.");
}

// exg A,XL 41; A,YL 61; A,address 31 hi (always long)
static void doexg(uint32_t n)
{
    int m1 = rd1();
    int m2 = rd2();
    if (!isreg(m1, r1, R_A)) {
        bad();
    } else if (m2 == M_REG) {
        if (r2 == R_XL)
            stcode(0x41);
        else if (r2 == R_YL)
            stcode(0x61);
        else
            bad("Second argument requires X or Y.");
    } else if (isaddr(m2)) {
        stcode(0x30 | n);
        hi(&e2);
    } else {
        bad();
    }
}

// pop (n 32) / push (n 3B): A 84/88, CC 86/8A, address n hi, push #b 4B b
static void dopush(uint32_t n)
{
    int m = rd1();
    int push = n == 0x3B;
    if (m == M_REG) {
        if (r1 == R_A)
            stcode(push ? 0x88 : 0x84);
        else if (r1 == R_CC)
            stcode(push ? 0x8A : 0x86);
        else
            bad("Required argument: A or CC.");
    } else if (isaddr(m)) {
        stcode(n);
        hi(&e1);
    } else if (push && m == M_IMM) {
        stcode(0x4B);
        outrel1(&e1, 0);
    } else {
        bad();
    }
}

// mov dst,src: short,short 45 src dst; two addresses 55 src dst; dst,#b 35 b dst
static void domov(uint32_t)
{
    int m1 = rd1();
    int m2 = rd2();
    if (!isaddr(m1) || (!isaddr(m2) && m2 != M_IMM)) {
        bad();
        return;
    }
    // Destination first: the operands take their bits in this order in every pass.
    int d = m1 == M_ADDR ? 1 + formlong(&e1) : m1;
    if (m2 == M_IMM) {
        stcode(0x35);
        outrel1(&e2, 0);
        if (ovrsize(&e2, 1))
            bad("Second argument: < -128 or > 255.");
        hi(&e1);
        return;
    }
    int s = m2 == M_ADDR ? 1 + formlong(&e2) : m2;
    if (d == 1 && s == 1) {
        stcode(0x45);
        lo(&e2);
        lo(&e1);
    } else {
        stcode(0x55);
        hi(&e2);
        hi(&e1);
    }
}

// ldw: register pairs, then loads (X, Y from memory) and stores (memory from X, Y).
static void doldw(uint32_t)
{
    int m1 = rd1();
    int m2 = rd2();
    if (m1 == M_REG && m2 == M_REG) {
        static const char* const pairbad[3] = {"First argument X, Second argument Y or SP.",
                                               "First argument Y, Second argument X or SP.",
                                               "First argument SP, Second argument X or Y."};
        int i = r1 == R_X ? 0 : r1 == R_Y ? 1 : r1 == R_SP ? 2 : -1;
        static const uint16_t t[3][3] = {{NO, 0x93, 0x96}, {0x9093, NO, 0x9096}, {0x94, 0x9094, NO}};
        int j = r2 == R_X ? 0 : r2 == R_Y ? 1 : r2 == R_SP ? 2 : -1;
        if (i < 0)
            bad("REG,REG addressing mode allows only X, Y, and SP.");
        else if (j < 0 || t[i][j] == NO)
            bad(pairbad[i]);
        else
            stcode(t[i][j]);
        return;
    }
    int load = m1 == M_REG;
    int reg = load ? r1 : r2;           // the word register
    expval* e = load ? &e2 : &e1;
    int m = load ? m2 : m1;
    int r = load ? r2 : r1;
    if ((load && reg != R_X && reg != R_Y) || (!load && (m2 != M_REG || (reg != R_X && reg != R_Y))) ||
        (!load && m1 == M_IMM)) {
        bad();
        return;
    }
    uint32_t n = load ? 0x0E : 0x0F;
    uint32_t pre = reg == R_Y ? 0x9000 : 0;
    if (m == M_IMM) {
        if (!load) {
            bad();
            return;
        }
        stcode(pre | 0xAE);
        outrel2(e, 0);
        return;
    }
    // The index register of the indexed forms: the other word register.
    int ix = reg == R_X ? (load ? R_X : R_Y) : (load ? R_Y : R_X);
    const char* one = load ? (ix == R_X ? "Second Argument requires X." : "Second Argument requires Y.")
                           : (ix == R_X ? "First Argument requires X." : "First Argument requires Y.");
    const char* orsp = load ? (ix == R_X ? "Second Argument requires X or SP." : "Second Argument requires Y or SP.")
                            : (ix == R_X ? "First Argument requires X or SP." : "First Argument requires Y or SP.");
    if (isaddr(m)) {
        if (islong(m, e)) {
            stcode(pre | 0xC0 | n);
            hi(e);
        } else {
            stcode(pre | 0xB0 | n);
            lo(e);
        }
        return;
    }
    if (m == M_RIND) {
        if (r != ix)
            bad(one);
        else
            stcode((ix == R_Y ? 0x9000 : 0) | 0xF0 | n);
        return;
    }
    uint32_t sp = reg == R_X ? 0x10 | n : 0x16 | (n & 1);    // 1E 1F / 16 17
    colset c = {NO, NO, NO, (uint16_t)(0xE0 | n), (uint16_t)(0xD0 | n), (uint16_t)sp,
                (uint16_t)(0x92C0 | n), (uint16_t)(0x72C0 | n), (uint16_t)(0x92D0 | n),
                (uint16_t)(0x72D0 | n), (uint16_t)(0x91D0 | n), orsp, one};
    switch (m & MSHAPE) {
    case M_OFF:
        if (r != ix && r != R_SP) {
            bad(orsp);
            return;
        }
        memop(&c, e, m, r);
        return;
    case M_PTR:
        if (reg == R_Y) {
            // Y has only the short pointer: a long or .w pointer silently takes it.
            if (!(m & MSIZE))
                formlong(e);
            if (m & 4)
                bad(mdote);
            stcode(0x91C0 | n);
            lo(e);
            return;
        }
        memop(&c, e, m, r);
        return;
    case M_PIDX:
        if (r != ix) {
            bad(one);
            return;
        }
        memop(&c, e, m, r);
        return;
    default:
        bad();
        return;
    }
}

// addw (n 0C) / subw (n 0D): X or Y with #w, a long address, (off,SP); SP,#b 5B b / 52 b
static void doaddw(uint32_t n)
{
    int m1 = rd1();
    int m2 = rd2();
    int add = n == 0x0C;
    if (isreg(m1, r1, R_SP) && m2 == M_IMM) {
        stcode(add ? 0x5B : 0x52);
        outrel1(&e2, 0);
        return;
    }
    if (m1 != M_REG || (r1 != R_X && r1 != R_Y)) {
        bad("First argument requires X, Y, or register.");
        return;
    }
    int y = r1 == R_Y;
    if (m2 == M_IMM) {
        stcode(add ? (y ? 0x72A9 : 0x1C) : (y ? 0x72A2 : 0x1D));
        outrel2(&e2, 0);
    } else if (isaddr(m2)) {
        stcode(add ? (y ? 0x72B9 : 0x72BB) : (y ? 0x72B2 : 0x72B0));
        if (m2 == M_SHORT) {
            outabs1(0);
            lo(&e2);
        } else {
            hi(&e2);
        }
    } else if ((m2 & MSHAPE) == M_OFF) {
        if (r2 != R_SP) {
            bad("Second argument requires SP.");
            return;
        }
        if (m2 & 6)
            bad("__.w or __.e argument is not supported.");
        stcode(add ? (y ? 0x72F9 : 0x72FB) : (y ? 0x72F2 : 0x72F0));
        lo(&e2);
    } else {
        bad();
    }
}

// cpw X|Y,src: the index register, not the first operand, selects the 90 prefix.
static void docpw(uint32_t n)
{
    int m1 = rd1();
    int m2 = rd2();
    if (m1 != M_REG || (r1 != R_X && r1 != R_Y)) {
        bad("First argument requires X, Y, or register.");
        return;
    }
    int y = r1 == R_Y;
    uint32_t pre = y ? 0x9000 : 0;
    if (m2 != M_IMM && !isaddr(m2) && (m2 & MSHAPE) != M_PTR && r2 == r1) {
        bad("First and second arguments must not be identical.");
        return;
    }
    if (m2 == M_IMM) {
        stcode(pre | 0xA0 | n);
        outrel2(&e2, 0);
        return;
    }
    if (isaddr(m2)) {
        if (islong(m2, &e2)) {
            stcode(pre | 0xC0 | n);
            hi(&e2);
        } else {
            stcode(pre | 0xB0 | n);
            lo(&e2);
        }
        return;
    }
    if ((m2 & MSHAPE) == M_OFF && r2 == R_SP && y) {
        bad("First argument Y with second argument SP is invalid.");
        return;
    }
    if ((m2 & MSHAPE) == M_PTR && y) {
        if (!(m2 & MSIZE))
            formlong(&e2);
        if (m2 & 2)
            bad(mdotw);
        if (m2 & 4)
            bad(mdote);
        stcode(0x91C0 | n);
        lo(&e2);
        return;
    }
    if (m2 == M_REG) {
        bad();
        return;
    }
    colset c = acols(n, 0x10 | n, axysp, axy);
    memop(&c, &e2, m2, r2);
}

// ldf A,src / dst,A with extended addresses; pointers are long.
static void doldf(uint32_t)
{
    int m1 = rd1();
    int m2 = rd2();
    int load;
    if (isreg(m1, r1, R_A))
        load = 1;
    else if (isreg(m2, r2, R_A))
        load = 0;
    else {
        bad("The first or second argument must be A.");
        return;
    }
    expval* e = load ? &e2 : &e1;
    int m = load ? m2 : m1;
    int r = load ? r2 : r1;
    uint32_t ext = load ? 0xBC : 0xBD, idx = load ? 0xAF : 0xA7;
    int shape = m & MSHAPE;
    if (m == M_RIND || m == M_IMM || (m == M_REG) || (shape != 0 && shape != M_OFF && shape != M_PTR && shape != M_PIDX)) {
        bad(m == M_REG ? axy : mbad);
        return;
    }
    if ((shape == M_OFF || shape == M_PIDX) && r != R_X && r != R_Y) {
        bad(axy);
        return;
    }
    if (m & 3 && !isaddr(m))
        bad(mdotbw);
    else if (m == M_SHORT)
        bad(mdotbw);
    switch (shape) {
    case 0: stcode(ext); outrel3(e, 0); break;
    case M_OFF: stcode(r == R_Y ? ycode(idx) : idx); outrel3(e, 0); break;
    case M_PTR: stcode(0x9200 | ext); hi(e); break;
    default: stcode((r == R_Y ? 0x9100 : 0x9200) | idx); hi(e); break;
    }
}

// jp (n CC) / call (n CD): an address always long with mode 0; a target outside the current
// 64 KB section is reported, its low 16 bits still written.
static void dojp(uint32_t n)
{
    int m = rd1();
    uint32_t k = n & 0x0F;
    if (isaddr(m)) {
        stcode(n);
        if (e1.e_flag == 0 && e1.e_baseptr == nullptr &&
            ((e1.e_addr ^ lcsym->sy_value) & addrmask & 0xFF0000) != 0)
            bad("Branching Range Exceeded.");
        outrel2(&e1, 0);
        return;
    }
    if (m == M_REG) {
        bad("Required argument: X or Y.");
        return;
    }
    colset c = {NO, NO, (uint16_t)(0xF0 | k), (uint16_t)(0xE0 | k), (uint16_t)(0xD0 | k), NO,
                (uint16_t)(0x9200 | n), (uint16_t)(0x7200 | n), (uint16_t)(0x92D0 | k),
                (uint16_t)(0x72D0 | k), (uint16_t)(0x91D0 | k), "Required argument: X or Y.",
                "Required argument: X or Y."};
    if (m == M_IMM) {
        bad();
        return;
    }
    memop(&c, &e1, m, r1);
}

// jpf (n AC) / callf (n 8D): n e; [ptr] 92 n hi
static void dojpf(uint32_t n)
{
    int m = rd1();
    if (isaddr(m)) {
        stcode(n);
        outrel3(&e1, 0);
    } else if ((m & MSHAPE) == M_PTR) {
        if (m & 3)
            bad(mdotbw);
        stcode(0x9200 | n);
        hi(&e1);
    } else {
        bad();
    }
}

static void doint(uint32_t n)
{
    int m = rd1();
    if (isaddr(m) || m == M_IMM) {
        stcode(n);
        outrel3(&e1, 0);
    } else {
        bad("Argument must be an address.");
    }
}

// Relative branches and callr: the opcode (with its prefix), then the displacement. The target
// is read first, so that "." in it is the instruction's own address (jra . loops).
static void dojr(uint32_t n)
{
    evalexp(&e1);
    stcode(n);
    mchbr8(&e1);
}

// btjt btjf (prefix 72) address,#bit,target; bset bres (72), bcpl bccm (90) address,#bit:
// the bit number merged into the opcode's bits 1-3, the address always a word.
static void dobit(uint32_t n, uint32_t pre, int branch)
{
    int m1 = rd1();
    int m2 = rd2();
    if (branch) {
        chkcomma(1);
        evalexp(&e3);
    }
    if (!isaddr(m1) || m2 != M_IMM) {
        bad("First argument must be an address.");
        return;
    }
    if (isconst(&e2) && (e2.e_addr & addrmask) > 7) {
        bad("Second argument is a bit number: 0 -> 7.");
        e2.e_addr &= 7;
    }
    outabs1(pre);
    outrelm1(&e2, 0x100, n);
    hi(&e1);
    if (branch)
        mchbr8(&e3);
}

static void mchstm8(opentry* row)
{
    expclear(&e1);
    expclear(&e2);
    expclear(&e3);
    uint32_t n = row->op_value;
    switch (row->op_type) {
    case T_JR: dojr(n); break;
    case T_JR90: dojr(0x9000 | n); break;
    case T_BTJ: dobit(n, 0x72, 1); break;
    case T_BSET: dobit(n, 0x72, 0); break;
    case T_BCPL: dobit(n, 0x90, 0); break;
    case T_LD: dold(); break;
    case T_LDF: doldf(n); break;
    case T_LDW: doldw(n); break;
    case T_MOV: domov(n); break;
    case T_ALU: doalu(n); break;
    case T_RMW: dormw(n); break;
    case T_RMWW: dormww(n); break;
    case T_ADDW:
    case T_SUBW: doaddw(n); break;
    case T_CPW: docpw(n); break;
    case T_RWA: dorwa(n); break;
    case T_EXG: doexg(n); break;
    case T_EXGW: doexgw(n); break;
    case T_POP:
    case T_PUSH: dopush(n); break;
    case T_PUSHW: dopushw(n); break;
    case T_JP: dojp(n); break;
    case T_JPF: dojpf(n); break;
    case T_CALLR: dojr(n); break;
    case T_INH: stcode(n); break;
    case T_INH72: stcode(0x7200 | n); break;
    case T_MUL: domul(n); break;
    case T_DIVW: dodivw(n); break;
    case T_INT: doint(n); break;
    default: refuseop('o', "Internal Opcode Error."); break;
    }
}

void machine(opentry* row) { cycframe(mchstm8, row, &cycles); }
