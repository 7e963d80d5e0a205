// H8/300 encoder: mchinit, the short/long address choice, the range checks and machine with
// one handler per row type.
#include "qvasm.h"
#include "h8.h"

arearec* dparea;
static formbits h8form;
static const cycdef h8cdef = {h8cycles, 0, nullptr, nullptr, 0};

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
    dparea = nullptr;
    scanlimit = 100;
    formstart(&h8form, FORMSMALL);
}

// ---------------------------------------------------------------- operands and checks

static int isreg(int m) { return m == M_BREG || m == M_WREG; }
static int isimm(int m) { return m == M_IMMB || m == M_IMM; }
static int isaddr(int m) { return m == M_ADDR || m == M_ABS8; }

// The page 0xFF00-0xFFFF, as values are held (sign-extended from 16 bits).
static int inpage(const expval* e) { return e->e_addr >= 0xFFFFFF00u; }

// 1 for the 16-bit form of an address: the short form only for an absolute value in the
// page; the form grows from scan to scan and pass 2 takes the last scan's.
static int formlong(const expval* e)
{
    return formsize(&h8form, 1, !(isconst(e) && inpage(e)));
}

static void out2(uint32_t a, uint32_t b)
{
    outabs1(a & 0xFF);
    outabs1(b & 0xFF);
}

// An immediate byte: -128..255 (as the low 16 bits).
static void immb(expval* e)
{
    outrel1(e, 0);
    uint32_t lo = e->e_addr & 0xFFFF;
    if (isconst(e) && lo > 0xFF && lo < 0xFF80)
        errmsg('a', "Value is < -128 or > 255.");
}

// A vector of @@aa in page 0.
static void vecb(expval* e)
{
    outrel1(e, RM_UNSIGNED);
    if (isconst(e) && (e->e_addr & 0xFFFFFF00u) != 0)
        errmsg('a', "Value is > 255.");
}

// An 8-bit absolute address in the page 0xFF00-0xFFFF.
static void abs8(expval* e)
{
    outrel1(e, RM_PAGED);
    if (isconst(e) && !inpage(e))
        errmsg('a', "Address not in page.");
}

// Two operands with their register codes.
struct ops {
    expval s, d;
    int m1, r1, m2, r2;
};

static void twoops(ops* o)
{
    o->m1 = parseop(&o->s);
    o->r1 = opreg;
    chkcomma(1);
    o->m2 = parseop(&o->d);
    o->r2 = opreg;
}

// ---------------------------------------------------------------- instructions

// or xor and, addx.b subx.b: #imm,Rd |hi+rd|imm|, #imm,CCR |lo&0F|imm|, Rs,Rd |lo|rs rd|.
static void dologic(uint32_t v)
{
    ops o;
    twoops(&o);
    uint32_t hi = v >> 8, lo = v & 0xFF;
    if (isimm(o.m1) && o.m2 == M_BREG) {
        outabs1(hi | o.r2);
        immb(&o.s);
        return;
    }
    if (isimm(o.m1) && o.m2 == M_CCR) {
        outabs1(lo & 0x0F);
        immb(&o.s);
        return;
    }
    if (isimm(o.m1))
        errmsg('a', "Second argument not CCR or R0 -> R7 or SP.");
    else if (o.m1 != M_BREG)
        errmsg('a', "First argument not a #__ or R0 -> R7 or SP.");
    else if (o.m2 != M_BREG)
        errmsg('a', "Second argument not R0 -> R7 or SP.");
    out2(lo, o.r1 << 4 | o.r2);
}

// adds subs #1/#2,Rd: |0B|0 rd| and |0B|8 rd|.
static void doadds(uint32_t v)
{
    ops o;
    twoops(&o);
    uint32_t rd = (uint32_t)o.r2 & 7;
    if (o.m1 != M_IMMB || o.m2 != M_WREG) {
        errmsg('a', "Arguments: #1 -> #2, R0 -> R7 or SP.");
        outabs2(v | rd);
    } else if (o.s.e_addr == 1) {
        outabs2(v | rd);
    } else if (o.s.e_addr == 2) {
        outabs2(v | 0x80 | rd);
    } else {
        errmsg('a', "First argument must be #1 or #2.");
        outabs2(v | rd);
    }
}

// addx subx: Rs,Rd |lo|rs rd|, #imm,Rd |hi+rd|imm|.
static void doaddx(uint32_t v)
{
    ops o;
    twoops(&o);
    if (o.m2 != M_BREG)
        errmsg('a', "Second argument requires a Byte register.");
    if (isimm(o.m1)) {
        outabs1((v >> 8) | o.r2);
        immb(&o.s);
        return;
    }
    if (o.m1 != M_BREG)
        errmsg('a', "First argument not a #__ or R0 -> R7 or SP.");
    out2(v, o.r1 << 4 | o.r2);
}

// add cmp sub: #imm,Rd |hi+rd|imm| (add and cmp), Rs,Rd |lo|rs rd| and |lo+1|0rs 0rd|.
static void doarith(opentry* op)
{
    ops o;
    twoops(&o);
    uint32_t v = op->op_value;
    if (isimm(o.m1) && op->op_type != T_SUB) {
        if (o.m2 != M_BREG)
            errmsg('a', "Second argument requires a Byte register.");
        outabs1((v >> 8) | o.r2);
        immb(&o.s);
        return;
    }
    int word;
    if (op->op_flags == F_B) {
        if (o.m1 != M_BREG || o.m2 != M_BREG)
            errmsg('a', "First and second arguments require Byte registers.");
        word = 0;
    } else if (op->op_flags == F_W) {
        if (o.m1 != M_WREG || o.m2 != M_WREG)
            errmsg('a', "First and second arguments require Word registers.");
        word = 1;
    } else {
        if (!isreg(o.m1))
            errmsg('a', "First argument must be a register.");
        if (!isreg(o.m2))
            errmsg('a', "Second argument must be a register.");
        if (isreg(o.m1) && isreg(o.m2) && o.m1 != o.m2)
            errmsg('a', "First and second arguments require same size registers.");
        word = o.m1 == M_WREG;
    }
    if (word)
        out2(v | 1, (o.r1 & 7) << 4 | (o.r2 & 7));
    else
        out2(v, o.r1 << 4 | o.r2);
}

// mov to or from an address: |short|aa:8| for a byte move in the page, else |lng|reg|aa:16|.
// Word moves are always long and take no long-form bit.
static void movabs(int m, expval* e, int word, uint32_t shrt, uint32_t lng, uint32_t reg)
{
    if (!word && (m == M_ABS8 || !formlong(e))) {
        outabs1(shrt);
        abs8(e);
    } else {
        out2(lng, reg);
        outrel2(e, 0);
    }
}

// mov: the register forms, the @ forms by B = 68 (byte) or 69 (word), addresses, immediates.
static void domov(opentry* op)
{
    ops o;
    twoops(&o);
    int sz = op->op_flags;
    if (sz == F_B) {
        if (o.m1 == M_WREG) {
            errmsg('a', "First argument specifies a Word register for a Byte operation.");
            o.m1 = M_BREG;
        }
        if (o.m2 == M_WREG) {
            errmsg('a', "Second argument specifies a Word register for a Byte operation.");
            o.m2 = M_BREG;
        }
    } else if (sz == F_W) {
        if (o.m1 == M_BREG) {
            errmsg('a', "First argument specifies a Byte register for a Word operation.");
            o.m1 = M_WREG;
            o.r1 &= 7;
        }
        if (o.m2 == M_BREG) {
            errmsg('a', "Second argument specifies a Byte register for a Word operation.");
            o.m2 = M_WREG;
            o.r2 &= 7;
        }
    } else if (o.m1 == M_BREG && o.m2 == M_WREG) {
        errmsg('a', "First argument is a Byte register, the second is a Word register.");
        o.m2 = M_BREG;
    } else if (o.m1 == M_WREG && o.m2 == M_BREG) {
        errmsg('a', "First argument is a Word register, the second is a Byte register.");
        o.m2 = M_WREG;
        o.r2 &= 7;
    }
    int word = sz == F_W || o.m1 == M_WREG || o.m2 == M_WREG;
    uint32_t b = word ? 0x69 : 0x68;
    uint32_t rs = (uint32_t)o.r1, rd = (uint32_t)o.r2;
    if (isreg(o.m1)) {
        switch (o.m2) {
        case M_BREG:
        case M_WREG:
            out2(word ? 0x0D : 0x0C, rs << 4 | rd);
            return;
        case M_IND:
            out2(b, 0x80 | rd << 4 | rs);
            return;
        case M_DEC:
            if (!word && rd == 7)
                errmsg('a', "R7_ and SP_ are not valid second arguments.");
            out2(b + 4, 0x80 | rd << 4 | rs);
            return;
        case M_DISP:
            out2(b + 6, 0x80 | rd << 4 | rs);
            outrel2(&o.d, 0);
            return;
        case M_ADDR:
        case M_ABS8:
            movabs(o.m2, &o.d, word, 0x30 | rs, b + 2, 0x80 | rs);
            return;
        default:
            break;
        }
    } else if (isreg(o.m2)) {
        switch (o.m1) {
        case M_IMMB:
        case M_IMM:
            if (word) {
                out2(0x79, rd);
                outrel2(&o.s, 0);
            } else {
                outabs1(0xF0 | rd);
                immb(&o.s);
            }
            return;
        case M_IND:
            out2(b, rs << 4 | rd);
            return;
        case M_INC:
            if (!word && rs == 7)
                errmsg('a', "R7_ and SP_ are not valid first arguments.");
            out2(b + 4, rs << 4 | rd);
            return;
        case M_DISP:
            out2(b + 6, rs << 4 | rd);
            outrel2(&o.s, 0);
            return;
        case M_ADDR:
        case M_ABS8:
            movabs(o.m1, &o.s, word, 0x20 | rd, b + 2, rd);
            return;
        default:
            break;
        }
    } else {
        errmsg('a', "Invalid Addressing Mode.");
        if (word) {
            outabs2(0x7900);
            outabs2(0);
        } else {
            outabs2(0xF000);
        }
        return;
    }
    errmsg('a', "Invalid Addressing Mode.");
    out2(0x0C, rs << 4 | rd);
}

// orc xorc andc ldc #imm |hi|imm|, ldc Rs |03|rs|, stc ccr,Rd and stc Rd |02|rd|; op_flags 1
// ldc, 2 stc.
static void doccr(opentry* op)
{
    expval s, d;
    int m = parseop(&s);
    int r = opreg;
    int kind = op->op_flags;
    if (isimm(m) && kind != 2) {
        outabs1(op->op_value >> 8);
        immb(&s);
    } else if (kind == 1 && isreg(m)) {
        if (m == M_WREG)
            errmsg('a', "Argument must be a Byte register.");
        out2(0x03, (uint32_t)r);
    } else if (kind == 2 && m == M_CCR) {
        chkcomma(1);
        if (parseop(&d) != M_BREG)
            errmsg('a', "Argument must be a Byte register.");
        out2(0x02, (uint32_t)opreg);
        return;
    } else if (kind == 2 && m == M_BREG) {
        out2(0x02, (uint32_t)r);
        if (hasmore())
            errmsg('q', "Spurious characters found.");    // ends the line
        return;
    } else {
        outabs2(op->op_value);
        errmsg('a', "Invalid Addressing Mode.");
        return;
    }
    if (chkcomma(0) && parseop(&d) != M_CCR)
        errmsg('a', "Optional second argument must be CCR.");
}

// jmp jsr: @Rn |59|rn 0|, @@aa |5B|aa|, aa |5A|00|aa:16|.
static void dojmp(uint32_t v)
{
    expval e;
    int m = parseop(&e);
    if (m == M_IND) {
        outabs2(v | (uint32_t)opreg << 4);
    } else if (m == M_VEC) {
        outabs1((v >> 8) + 2);
        vecb(&e);
    } else if (isaddr(m)) {
        outabs2(v + 0x100);
        outrel2(&e, 0);
    } else {
        outabs2(v);
        errmsg('a', "Invalid Addressing Mode.");
    }
}

// Bit operations: |op|bit rd|, 7C/7D |rd 0| |op|bit 0|, 7E/7F |aa| |op|bit 0|; the bit from
// #0..7 (bset bnot bclr btst: op + 0x1000) or, for type 67, from a byte register.
static void dobit(opentry* op)
{
    ops o;
    twoops(&o);
    uint32_t opc = op->op_value, bit = 0;
    if (isimm(o.m1)) {
        if (!isconst(&o.s) || o.s.e_addr > 7)
            errmsg('a', "A constant value of 0 -> 7 is allowed.");
        bit = o.s.e_addr & 7;
        if (op->op_type == T_BITW)
            opc |= 0x1000;
    } else if (op->op_type == T_BITW && o.m1 == M_BREG) {
        bit = (uint32_t)o.r1;
    } else if (op->op_type == T_BITW) {
        errmsg('a', "First argument must be a Byte register.");
    } else {
        errmsg('a', "Invalid Addressing Mode.");
    }
    opc |= bit << 4;
    uint32_t hi = op->op_value >> 8;
    int wr = hi <= 0x62 || hi == 0x67;      // bset bnot bclr, bst bist
    switch (o.m2) {
    case M_BREG:
        outabs2(opc | (uint32_t)o.r2);
        break;
    case M_IND:
        out2(wr ? 0x7D : 0x7C, (uint32_t)o.r2 << 4);
        outabs2(opc);
        break;
    case M_ADDR:
    case M_ABS8:
        outabs1(wr ? 0x7F : 0x7E);
        abs8(&o.d);
        outabs2(opc);
        break;
    default:
        errmsg('a', "Second argument must be a Byte register.");
        outabs2(opc);
        break;
    }
}

// movfpe @aa,Rd |6A|4 rd| and movtpe Rs,@aa |6A|C rs|, then aa:16.
static void dope(uint32_t v, int to)
{
    static const char* const texts[2][2] = {
        {"First argument must be an address.", "Second argument must be a Byte register."},
        {"First argument must be a Byte register.", "Second argument must be an address."},
    };
    ops o;
    twoops(&o);
    if (to ? o.m1 != M_BREG : !isaddr(o.m1))
        errmsg('a', texts[to][0]);
    if (to ? !isaddr(o.m2) : o.m2 != M_BREG)
        errmsg('a', texts[to][1]);
    outabs2(v | (uint32_t)(to ? o.r1 : o.r2));
    outrel2(to ? &o.d : &o.s, 0);
}

static void onereg(uint32_t v, int want, const char* text)
{
    expval e;
    if (parseop(&e) != want)
        errmsg('a', text);
    outabs2(v | (want == M_WREG ? opreg & 7 : opreg));
}

// .setdp: the page is 0xFF00; another absolute page is reported and
// replaced, a relocatable one goes to the page record unchanged.
static void ff00rule(expval* e, int given)
{
    if (!given) {
        e->e_addr = 0xFF00;
    } else if (isconst(e) && (e->e_addr & 0xFFFF) != 0xFF00) {
        errmsg('b', "Only Page 0xFF00 Allowed.");
        e->e_addr = 0xFF00;
    }
}

static void encode(opentry* op)
{
    uint32_t v = op->op_value;
    switch (op->op_type) {
    case T_SETDP:
        setdprd(&dparea, ff00rule);
        break;
    case T_DPGBL:
        dpgblrd(dparea);
        break;
    case T_LOGIC:
        dologic(v);
        break;
    case T_ADDS:
        doadds(v);
        break;
    case T_ADDX:
        doaddx(v);
        break;
    case T_ADD:
    case T_CMP:
    case T_SUB:
        doarith(op);
        break;
    case T_MOV:
        domov(op);
        break;
    case T_UNARY:
    case T_SHIFT:
        onereg(v, M_BREG, "Argument must be a Byte register.");
        break;
    case T_PUSH:
        onereg(v, M_WREG, "Argument must be a Word register.");
        break;
    case T_MULX: {
        ops o;
        twoops(&o);
        if (o.m1 != M_BREG)
            errmsg('a', "First argument must be a Byte register.");
        if (o.m2 != M_WREG)
            errmsg('a', "Second argument must be a Word register.");
        outabs2(v | (uint32_t)o.r1 << 4 | ((uint32_t)o.r2 & 7));
        break;
    }
    case T_CCR:
        doccr(op);
        break;
    case T_INH:
        outabs2(v);
        break;
    case T_EEPMOV:
        outabs2(v);
        outabs2(0x598F);
        break;
    case T_MOVFPE:
    case T_MOVTPE:
        dope(v, op->op_type == T_MOVTPE);
        break;
    case T_JMP:
        dojmp(v);
        break;
    case T_BITW:
    case T_BITI:
        dobit(op);
        break;
    case T_BRA: {
        // |op|displacement| from the end of the instruction
        expval e;
        expclear(&e);
        evalexp(&e);
        outabs1(v >> 8);
        mchbr8(&e);
        break;
    }
    default:
        refuseop('a', "Internal Opcode Error.");
        break;
    }
}

// An instruction at an odd address is written there; then "." moves on by one in a new record.
void machine(opentry* op)
{
    try {
        cycframe(encode, op, &h8cdef);
    } catch (qabort&) {
        oddalign("Odd address error.");
        throw;
    }
    oddalign("Odd address error.");
}
