// 68HC12 instruction encoder: mchinit, machine, the memory-operand encoder and the cycle lookup.
#include "qvasm.h"
#include "m68lin.h"
#include "m6812.h"

arearec* dparea;
formbits m12form;

// Offset forms of expr,r: 5 bits in the post byte, 9 bits (one byte more), 16 bits (two).
static const idxforms offforms = {3, {5, 9, 16}, {0, 1, 2}};

void mchinit()
{
    m68init(1);
    scanlimit = 100;
    formstart(&m12form, FORMSMALL);
}

// A constant offset, sign-extended from the address width: offsets wrap as addresses do.
static int32_t offval(const expval* e)
{
    uint32_t v = e->e_addr & addrmask;
    return (int32_t)(v & addrsign ? v | ~addrmask : v);
}

static uint32_t flagbyte() { return kwflags & 0xFFu; }

// n,+r n,-r n,r+ n,r-: |rr1p nnnn|, nnnn n - 1 for an increment, -n for a decrement.
static void incpost(const expval* e)
{
    int32_t n = offval(e);
    if (!isconst(e) || n < 1 || n > 8)
        errmsg('a', "Value Is < 1 Or > 8.");
    uint32_t f = flagbyte();
    outabs1(f + ((f & 0x08 ? (uint32_t)-n : (uint32_t)(n - 1)) & 7));
}

// expr,r: |rr0n nnnn| 5 bits, |111r r00s|lo| 9 bits, |111r r010|hi|lo| 16 bits. A relocatable
// offset takes 16 bits, for the linker, and no form bits.
static void offset(expval* e)
{
    uint32_t f = flagbyte();
    if (!isconst(e)) {
        outabs1(f | 0xE2);
        outrel2(e, 0);
        return;
    }
    int32_t v = offval(e);
    switch (idxform(&m12form, &offforms, 0, v)) {
    case 0:
        outabs1((f << 3 & 0xC0) | ((uint32_t)v & 0x1F));
        break;
    case 1:
        outabs1(f | 0xE0 | ((uint32_t)v >> 8 & 1));
        outabs1((uint32_t)v);
        break;
    default:
        outabs1(f | 0xE2);
        outabs2((uint32_t)v);
        break;
    }
}

// The memory operand of a row of type t by its opcode o, after the prefix p (0: none):
// direct, extended and indexed opcodes are o plus the step of the type's column.
static void memop(int p, uint32_t o, int t, int mode, expval* e)
{
    uint32_t op = o;
    int reg = t >= T_R8 && t <= T_R16;
    if (mode == M_DIR)
        op += reg ? 0x10 : t == T_JMP || t == T_JSR ? 2 : t == T_BSET || t == T_BRSET ? 0x40 : 0;
    else if (mode == M_EXT)
        op += t == T_RMW || t == T_BSET || t == T_BRSET ? 0x10 : reg ? 0x30 : t == T_JMP || t == T_JSR ? 1 : 0;
    else if (mode >= M_OFF && mode <= M_INC)
        op += reg ? 0x20 : t == T_CALL ? 1 : 0;
    if (mode < M_IMM8 || mode > M_INC) {
        errmsg('a', "Invalid Addressing Mode.");
        return;
    }
    if (p != 0)
        outabs1((uint32_t)p);
    outabs1(op);
    switch (mode) {
    case M_IMM8:
        outrel1(e, 0);
        break;
    case M_IMM16:
    case M_EXT:
        outrel2(e, 0);
        break;
    case M_DIR:
        outrel1(e, RM_PAGED);
        break;
    case M_OFF:
        offset(e);
        break;
    case M_ACC:
    case M_INDD:
        outabs1(flagbyte());
        break;
    case M_IND:
        outabs1(flagbyte() | 0xE3);
        outrel2(e, 0);
        break;
    default:
        incpost(e);
        break;
    }
}

// dbeq and the other loop primitives: |0x04|ooos 0rrr|disp|, the 9-bit displacement's sign
// in the post byte (merge slot 1 for the linker).
static void loop(uint32_t o, expval* e)
{
    uint16_t r;
    if (!kwfindc4(loopreg, &r)) {
        errmsg('a', "Register A, B, D, X, Y, Or S(P) Required.");
        r = 0;
    }
    chkcomma(1);
    evalexp(e);
    outabs1(0x04);
    uint32_t post = o | r;
    uint16_t d;
    if (pcdisp(e, &d, 2)) {
        int32_t s = (int16_t)d;
        if (s < -256 || s > 255)
            errmsg('a', "Branching Range Exceeded.");
        if (s < 0)
            post |= 0x10;
        outabs1(post);
        outabs1(d);
    } else {
        outrelm2(e, RM_PCREL | 1 << 8, post << 8);
    }
    if (e->e_mode != 1)
        errreloc();
}

// One operand of movb/movw, k the correction of a PC-relative offset, n the bytes of an
// immediate or an address. Indexed operands have only the one post byte: a 5-bit offset; a
// wider or relocatable one is reported in pass 2.
static void moveop(expval* e, int mode, int k, int n)
{
    uint32_t f = flagbyte();
    switch (mode) {
    case M_IMM:
    case M_EXT:
        outrxb(n, e, 0);
        return;
    case M_OFF: {
        int32_t v = offval(e);
        if ((f & 0x18) == 0x18)
            v -= k;
        if (!isconst(e)) {
            outabs1(f | 0xE2);
        } else if (v >= -16 && v <= 15) {
            outabs1((f << 3 & 0xC0) | ((uint32_t)v & 0x1F));
            return;
        } else {
            outabs1(v >= -256 && v <= 255 ? f | 0xE0 | ((uint32_t)v >> 8 & 1) : f | 0xE2);
        }
        if (passno == 2)
            errmode();
        return;
    }
    case M_ACC:
        outabs1(f);
        return;
    case M_INC:
        incpost(e);
        return;
    case M_IND:
        outabs1(f | 0xE3);
        errmsg('a', "Form [] Is Invalid.");
        return;
    case M_INDD:
        outabs1(f);
        errmsg('a', "Form [D,r] Is Invalid.");
        return;
    default:
        errmsg('a', "Invalid Addressing Mode.");
        return;
    }
}

static int isidx(int m) { return m >= M_OFF && m <= M_INC; }

// movb/movw source,destination: |0x18|op|...|, op by the pair; an indexed source comes first,
// else an indexed destination's post byte comes before the source.
static void move(uint32_t o, int wide)
{
    expval s, d;
    expclear(&s);
    expclear(&d);
    int ms = parseop(&s);
    uint16_t fs = kwflags;
    chkcomma(1);
    int md = parseop(&d);
    uint16_t fd = kwflags;
    if (ms == M_DIR)
        ms = M_EXT;
    if (md == M_DIR)
        md = M_EXT;
    if (md == M_IMM) {
        errmsg('a', "Destination Immediate(#) Is Invalid.");
        md = M_EXT;
    }
    int si = isidx(ms), di = isidx(md);
    outabs1(0x18);
    outabs1(o + (ms == M_EXT ? 1 : si ? 2 : 0) + (di ? 0 : 3));
    int n = ms == M_IMM && !wide ? 1 : 2;
    if (si || !di) {
        kwflags = fs;
        moveop(&s, ms, di ? -1 : -2, n);
        kwflags = fd;
        moveop(&d, md, 1, 2);
    } else {
        kwflags = fd;
        moveop(&d, md, ms == M_EXT || wide ? 2 : 1, 2);
        kwflags = fs;
        moveop(&s, ms, 0, n);
    }
}

// sex/tfr/exg: |0xB7|ssss dddd|, exg with bit 7.
static void transfer(int t)
{
    uint16_t s = 0, d = 0;
    int ok = kwfindc4(tfrsrc, &s);
    chkcomma(1);
    ok = kwfindc4(tfrdst, &d) && ok;
    if (!ok) {
        errmsg('a', "Missing Or Invalid Register.");
        lineptr = opend(lineptr);
    } else if (t == T_SEX && (s > 0x20 || d < 3)) {
        errmsg('a', "Only Registers A, B, CC, and CCR are Valid.");
    }
    outabs1(0xB7);
    outabs1((uint32_t)(s | d | (t == T_EXG ? 0x80 : 0)));
}

// bset bclr operand,mask and brset brclr operand,mask,target: the memory operand, the mask
// byte, then the branch displacement.
static void bitop(uint32_t o, int t, expval* e)
{
    int mode = parseop(e);
    if (mode == M_IMM) {
        errmsg('a', "Immediate(#) Is Invalid.");
    } else if (mode == M_IND || mode == M_INDD) {
        errmsg('a', t == T_BRSET ? "Indexed Mode Is Invalid." : "Invalid Addressing Mode.");
        mode = M_IMM;
    }
    chkcomma(1);
    expval m;
    expclear(&m);
    int c = nextnb();
    if (c != '#')
        backch(c);
    evalexp(&m);
    expval b;
    expclear(&b);
    if (t == T_BRSET) {
        chkcomma(1);
        evalexp(&b);
    }
    memop(0, o, t, mode, e);
    if (mode == M_IMM)
        return;
    outrel1(&m, 0);
    if (t == T_BRSET)
        mchbr8(&b);
}

static void encode(opentry* op)
{
    expval e;
    expclear(&e);
    uint32_t v = op->op_value;
    int t = op->op_type;
    switch (t) {
    case T_SEQ:
        outabs1(seqtab[v < 18 ? v : 0][0]);
        outabs1(seqtab[v < 18 ? v : 0][1]);
        break;
    case T_BRA:
        evalexp(&e);
        outabs1(v);
        mchbr8(&e);
        break;
    case T_LBRA:
        m68lbra(&e, 0x18, v);   // |0x18|op|disp hi|disp lo|
        break;
    case T_LOOP:
        loop(v, &e);
        break;
    case T_RMW: {
        int m = parseop(&e);
        if (m == M_DIR)
            m = M_EXT;
        if (m == M_IMM) {
            errmsg('a', "Immediate(#) Is Invalid.");
            m = M_IMM8;
        }
        memop(0, v, t, m, &e);
        break;
    }
    case T_R8:
    case T_ST:
    case T_R16: {
        int m = parseop(&e);
        if (m == M_IMM) {
            if (t == T_ST)
                errmsg('a', "Immediate(#) Is Invalid.");
            m = t == T_R16 ? M_IMM16 : M_IMM8;
        }
        memop(0, v, t, m, &e);
        break;
    }
    case T_JMP:
    case T_JSR:
    case T_CALL: {
        int m = parseop(&e);
        if (m == M_IMM) {
            // nothing is written, not even call's page byte
            errmsg('a', "Immediate(#) Is Invalid.");
            lineptr = opend(lineptr);
            break;
        }
        if (m == M_DIR && t != T_JSR)
            m = M_EXT;
        memop(0, v, t, m, &e);
        if (t == T_CALL && m != M_IND && m != M_INDD) {
            // the page byte
            chkcomma(1);
            expval pg;
            expclear(&pg);
            evalexp(&pg);
            outrel1(&pg, RM_UNSIGNED);
        }
        break;
    }
    case T_LEA: {
        int m = parseop(&e);
        if (m == M_IMM || m == M_DIR || m == M_EXT || m == M_IND || m == M_INDD)
            errmsg('a', "Invalid Addressing Mode.");
        memop(0, v, t, m, &e);
        break;
    }
    case T_EMACS: {
        int m = parseop(&e);
        if (m == M_DIR)
            m = M_EXT;
        if (m != M_EXT)
            errmsg('a', "Invalid Addressing Mode.");
        else
            memop(0x18, v, t, m, &e);
        break;
    }
    case T_MINMAX: {
        int m = parseop(&e);
        if (m == M_IMM)
            errmsg('a', "Immediate(#) Is Invalid.");
        else if (m == M_DIR || m == M_EXT)
            errmsg('a', "Invalid Addressing Mode.");
        else
            memop(0x18, v, t, m, &e);
        break;
    }
    case T_MOVB:
    case T_MOVW:
        move(v, t == T_MOVW);
        break;
    case T_SEX:
    case T_TFR:
    case T_EXG:
        transfer(t);
        break;
    case T_TBL: {
        int m = parseop(&e);
        if (m == M_IND || m == M_INDD)
            errmsg('a', "Indexed Mode Is Invalid.");
        else if (m == M_OFF && (!isconst(&e) || offval(&e) < -16 || offval(&e) > 15))
            errreloc();
        memop(0x18, v, t, m == M_IMM ? M_IMM8 : m, &e);
        break;
    }
    case T_TRAP: {
        int m = parseop(&e);
        if (m == M_IMM || m == M_DIR || m == M_EXT) {
            outabs1(0x18);
            outrel1(&e, 0);
        } else {
            errmsg('a', "Invalid Addressing Mode.");
        }
        break;
    }
    case T_BSET:
    case T_BRSET:
        bitop(v, t, &e);
        break;
    case T_CC:
        if (parseop(&e) != M_IMM) {
            errmsg('a', "Immediate(#) Mode Required.");
            lineptr = opend(lineptr);
            break;
        }
        outabs1(v);
        outrel1(&e, 0);
        break;
    case T_INH:
        outabs1(v);
        break;
    case T_INH18:
        outabs1(0x18);
        outabs1(v);
        break;
    case T_PUL:
    case T_PSH: {
        uint16_t r;
        if (!kwfindc4(t == T_PUL ? pulreg : pshreg, &r)) {
            errmsg('a', "Missing Or Invalid Register.");
            lineptr = opend(lineptr);
            break;
        }
        outabs1(v | r);
        break;
    }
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

// The count of the statement's code: the main table, its entry 0x81 selecting the 0x18 page;
// an entry with 0x40 is a row of the indexed table, its column by the post byte after the
// opcode: 9-bit offset 1, 16-bit 2, [D,r] 3, [n16,r] 4, any other form 0.
static int cycle12()
{
    int set = cpuvar != 0;
    int b0 = cycbyte(0);
    if (b0 < 0)
        return 0x80;
    int c = cyc12[b0];
    int pos = 1;
    if (c == 0x81) {
        int b1 = cycbyte(1);
        if (b1 < 0)
            return 0x80;
        c = cyc12p18[b1];
        pos = 2;
    }
    if (c & 0x80 || !(c & 0x40))
        return c;
    int b = cycbyte(pos);
    if (b < 0)
        return 0x80;
    int col = 0;
    if (b >= 0xE0) {
        static const uint8_t cols[8] = {1, 1, 2, 4, 0, 0, 0, 3};
        col = cols[b & 7];
    }
    return cycidx12[set][c & 0x3F & 7][col];
}

void machine(opentry* op) { m68framec(op, encode, cycle12); }
