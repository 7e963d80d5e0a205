// TLCS90 encoder: mchinit, machine and one handler per row type.
#include "qvasm.h"
#include "tlcs90.h"

static arearec* dparea;     // area of the last direct-page record

static const char* const mimm = "Second argument must be immediate";

// The direct-page record of an area: the page is always 0xFF00.
static void dprecord(arearec* a)
{
    expval e;
    expclear(&e);
    e.e_addr = 0xFF00;
    outdp(a, &e, 0);
}

void mchinit()
{
    bkinit();
    hlsym->sy_value = 0;    // low byte first
    dparea = lcsym->sy_area;
    dprecord(dparea);
}

static int ismem(int m) { return m >= AM_IND && m <= AM_DIRR; }
static int isdir(int m) { return m == AM_DIR || m == AM_DIRR; }
static int isr(const t90op* o, int r) { return o->o_mode == AM_R && o->o_reg == r; }
static int isrr(const t90op* o, int r) { return o->o_mode == AM_RR && o->o_reg == r; }

// 'a' with the text, then the 'q' that abandons the line.
[[noreturn]] static void refuse(const char* text)
{
    errmsg('a', text);
    errsyntax();
}

static void op1(int b) { outabs1((uint32_t)b & 0xFF); }

// The direct-page byte: the low byte of an absolute address, or a paged byte for the linker.
static void dbyte(t90op* o)
{
    if (o->o_mode == AM_DIRR)
        outrel1(&o->o_e, RM_PAGED);
    else
        outabs1(o->o_e.e_addr & 0xFF);
}

static void disp(t90op* o) { outrel1(&o->o_e, RM_SIGNED); }

// The prefix that names operand o: the source prefix (operand read) or, with dst, the
// destination prefix (operand written).
//   | F8+r |  | E0/E8+rr |  | F0/F4+x | d |  | F3/F7 |  | E3/EB | nn |  | E7/EF | n |
static void prefix(t90op* o, int dst)
{
    int d = dst ? 8 : 0;
    switch (o->o_mode) {
    case AM_R:
    case AM_RR: op1(0xF8 + o->o_reg); break;
    case AM_IND: op1(0xE0 + d + o->o_reg); break;
    case AM_IDX:
        op1(0xF0 + d / 2 + (o->o_reg & 3));
        disp(o);
        break;
    case AM_HLA: op1(0xF3 + d / 2); break;
    case AM_EXT:
        op1(0xE3 + d);
        outrel2(&o->o_e, 0);
        break;
    default:
        op1(0xE7 + d);
        dbyte(o);
        break;
    }
}

static void two(t90op* d, t90op* s)
{
    parseop(d);
    chkcomma(1);
    parseop(s);
}

//  ld: | 20+r | 28+r | F8+r' 30+r | 30+r n | 27 n | 2F n | 40+rr | 48+rr | F8+rr' 38+rr |
//      | 38+rr nn | 47 n | 4F n | src 28+r / 48+rr | dst 20+r / 40+rr | dst 37 n |
static void doload()
{
    t90op d, s;
    two(&d, &s);
    int md = d.o_mode, ms = s.o_mode;
    if (md == AM_R) {
        int r = d.o_reg;
        if (ms == AM_R) {
            if (r == 6) {
                op1(0x20 + s.o_reg);
            } else if (s.o_reg == 6) {
                op1(0x28 + r);
            } else {
                op1(0xF8 + s.o_reg);
                op1(0x30 + r);
            }
        } else if (ms == AM_IMM) {
            op1(0x30 + r);
            outrel1(&s.o_e, 0);
        } else if (r == 6 && isdir(ms)) {
            op1(0x27);
            dbyte(&s);
        } else if (ismem(ms)) {
            prefix(&s, 0);
            op1(0x28 + r);
        } else {
            errsyntax();
        }
    } else if (md == AM_RR) {
        int r = d.o_reg;
        if (ms == AM_RR) {
            if (r == 2) {
                op1(0x40 + s.o_reg);
            } else if (s.o_reg == 2) {
                op1(0x48 + r);
            } else {
                op1(0xF8 + s.o_reg);
                op1(0x38 + r);
            }
        } else if (ms == AM_IMM) {
            op1(0x38 + r);
            outrel2(&s.o_e, 0);
        } else if (r == 2 && isdir(ms)) {
            op1(0x47);
            dbyte(&s);
        } else if (ismem(ms)) {
            prefix(&s, 0);
            op1(0x48 + r);
        } else {
            errsyntax();
        }
    } else if (ismem(md)) {
        if (ms == AM_R) {
            if (s.o_reg == 6 && isdir(md)) {
                op1(0x2F);
                dbyte(&d);
            } else {
                prefix(&d, 1);
                op1(0x20 + s.o_reg);
            }
        } else if (ms == AM_RR) {
            if (s.o_reg == 2 && isdir(md)) {
                op1(0x4F);
                dbyte(&d);
            } else {
                prefix(&d, 1);
                op1(0x40 + s.o_reg);
            }
        } else if (ms == AM_IMM) {
            // The direct page has its own operation byte, without a prefix.
            if (isdir(md)) {
                op1(0x37);
                dbyte(&d);
            } else {
                prefix(&d, 1);
                op1(0x37);
            }
            outrel1(&s.o_e, 0);
        } else {
            refuse(mimm);
        }
    } else {
        errsyntax();
    }
}

//  ldw: | 3F n nn | and | dst 3F nn |
static void doldw()
{
    t90op d, s;
    two(&d, &s);
    if (s.o_mode != AM_IMM)
        refuse(mimm);
    if (!ismem(d.o_mode))
        errsyntax();
    if (isdir(d.o_mode)) {
        op1(0x3F);
        dbyte(&d);
    } else {
        prefix(&d, 1);
        op1(0x3F);
    }
    outrel2(&s.o_e, 0);
}

static void dopush(int op)
{
    if (kwfindb4(t9push))
        op1(op + lastreg);
    else
        refuseop('a', "Only BC,DE,HL,IX,IY, and AF allowed");
}

//  lda rr: | F4+x d 38+rr | F7 38+rr |
static void dolda()
{
    t90op d, s;
    parseop(&d);
    if (d.o_mode != AM_RR)
        refuse("Requires BC,DE,HL,IX,IY, or SP as first argument");
    chkcomma(1);
    parseop(&s);
    if (s.o_mode != AM_IDX && s.o_mode != AM_HLA)
        refuse("Requires HL+A, IX+d, IY+d, or SP+d as second argument");
    prefix(&s, 1);
    op1(0x38 + d.o_reg);
}

//  ex: | 08 | 09 | src 50+rr |
static void doex()
{
    t90op d, s;
    two(&d, &s);
    if ((isrr(&d, 1) && isrr(&s, 2)) || (isrr(&d, 2) && isrr(&s, 1))) {
        op1(0x08);
    } else if (d.o_mode == AM_AF && s.o_mode == AM_AF && d.o_reg != s.o_reg) {
        op1(0x09);
    } else {
        if (s.o_mode != AM_RR)
            refuse("Second Argument must be BC,DE,HL,IX,IY, or SP");
        if (!ismem(d.o_mode))
            errsyntax();
        prefix(&d, 0);
        op1(0x50 + s.o_reg);
    }
}

// Inherent: an operand "a" may follow and is skipped.
static void doinh(int op)
{
    char* save = lineptr;
    if (!(kwfindb4(t9r8) && lastreg == 6))
        lineptr = save;
    op1(op);
}

//  add ... cp: | 68+op n | F8+r 68+op n | dst 68+op n | 60+op n | F8+r 60+op | src 60+op |
//              | 70+op n | 78+op nn | F8+rr 70+op | src 70+op | 14+x nn | F8+rr 14+x | src 14+x |
static void doalu(int op)
{
    t90op d, s;
    two(&d, &s);
    int md = d.o_mode, ms = s.o_mode;
    if (ms == AM_IMM && md != AM_RR) {
        if (md == AM_R) {
            if (d.o_reg != 6)
                op1(0xF8 + d.o_reg);
        } else if (ismem(md)) {
            prefix(&d, 1);
        } else {
            errsyntax();
        }
        op1(op + 8);
        outrel1(&s.o_e, 0);
    } else if (isr(&d, 6)) {
        if (isdir(ms)) {
            op1(op);
            dbyte(&s);
        } else if (ms == AM_R || ismem(ms)) {
            prefix(&s, 0);
            op1(op);
        } else {
            errsyntax();
        }
    } else if (md == AM_RR) {
        int hl = d.o_reg == 2, ob = op + 0x10;
        if (!hl) {
            if (op != 0x60 || d.o_reg < 4)
                errsyntax();
            ob = 0x14 | (d.o_reg & 3);      // add ix / iy / sp
        }
        if (ms == AM_RR) {
            prefix(&s, 0);
            op1(ob);
        } else if (ms == AM_IMM) {
            op1(hl ? op + 0x18 : ob);
            outrel2(&s.o_e, 0);
        } else if (isdir(ms)) {
            // 14-16 followed by a byte would be add ix,#nn: the direct form exists for hl only.
            if (!hl) {
                lstcycles = 0xFE;
                errmsg('a', "Invalid Addressing Mode.");
                return;
            }
            op1(ob);
            dbyte(&s);
        } else if (ismem(ms)) {
            prefix(&s, 0);
            op1(ob);
        } else {
            errsyntax();
        }
    } else {
        errsyntax();
    }
}

//  inc/dec: | 80/88+r | 90/98+rr | 87/8F/97/9F n | src 87/8F/97/9F |
static void doincdec(int type, int op)
{
    t90op o;
    parseop(&o);
    int w = type == T_INCW || type == T_DECW;
    int base = op & 0xF8;
    if (o.o_mode == AM_R) {
        if (w)
            refuse("INCW/DECW r not allowed");
        op1(base + o.o_reg);        // 0x80 / 0x88
    } else if (o.o_mode == AM_RR) {
        if (w)
            refuse("INCW/DECW rr not allowed");
        op1(base + 0x10 + o.o_reg); // 0x90 / 0x98
    } else if (isdir(o.o_mode)) {
        op1(op);
        dbyte(&o);
    } else if (ismem(o.o_mode)) {
        prefix(&o, 0);
        op1(op);
    } else {
        errsyntax();
    }
}

//  incx/decx: | 07/0F n |
static void doincx(int op)
{
    t90op o;
    parseop(&o);
    if (o.o_mode == AM_DIR) {
        op1(op);
        outabs1(o.o_e.e_addr & 0xFF);
    } else if (o.o_mode == AM_EXT || o.o_mode == AM_DIRR) {
        op1(op);
        outrel1(&o.o_e, RM_PAGED);
    } else {
        lstcycles = 0xFE;
        errmode();
    }
}

//  mul/div hl: | 12/13 n | F8+r 12/13 | src 12/13 |
static void domul(int op)
{
    t90op d, s;
    parseop(&d);
    if (!isrr(&d, 2))
        refuse("HL must be first argument");
    chkcomma(1);
    parseop(&s);
    if (s.o_mode == AM_IMM) {
        op1(op);
        outrel1(&s.o_e, 0);
    } else if (s.o_mode == AM_R || ismem(s.o_mode)) {
        prefix(&s, 0);
        op1(op);
    } else {
        errsyntax();
    }
}

//  rotates, rld, rrd: | F8+r op | src op |
static void dorot(int type, int op)
{
    t90op o;
    parseop(&o);
    if (o.o_mode == AM_R) {
        if (type != T_ROT)
            refuse("RLD and RRD do not support the 8-bit registers");
    } else if (!ismem(o.o_mode)) {
        errsyntax();
    }
    prefix(&o, 0);
    op1(op);
}

//  bit/set/res: | op+b n | F8+r op+b | src op+b |;  tset: | E7 n 18+b | F8+r 18+b | src 18+b |
static void dobit(int type, int op)
{
    expval b;
    expclear(&b);
    evalexp(&b);
    needabs(&b);
    rngchk((int32_t)b.e_addr, 0, 7, 'a', nullptr);
    op |= (int)(b.e_addr & 7);
    chkcomma(1);
    t90op o;
    parseop(&o);
    if (isdir(o.o_mode) && type != T_TSET) {
        op1(op);
        dbyte(&o);
    } else if (o.o_mode == AM_R || ismem(o.o_mode)) {
        prefix(&o, 0);
        op1(op);
    } else {
        errsyntax();
    }
}

// An optional condition and its comma: the condition code, or -1 with nothing read.
static int cond()
{
    char* save = lineptr;
    if (kwfindb4(t9cond)) {
        if (nextnb() == ',')
            return lastreg;
    }
    lineptr = save;
    return -1;
}

//  jp/call: | 1A/1C nn | and with a condition | E8+rr | F4+x d | F7 | EB nn | then C0/D0+cc |
static void dojump(int type, int op)
{
    int c = cond();
    t90op o;
    if (c < 0) {
        expclear(&o.o_e);
        evalexp(&o.o_e);
        op1(op);
        outrel2(&o.o_e, 0);
        return;
    }
    parseop(&o);
    switch (o.o_mode) {
    case AM_RR: op1(0xE8 + o.o_reg); break;
    case AM_XJP:
        op1(0xF4 + (o.o_reg & 3));
        disp(&o);
        break;
    case AM_HLAJP: op1(0xF7); break;
    case AM_IMM:
        op1(0xEB);
        outrel2(&o.o_e, 0);
        break;
    default: refuse("Invalid 2nd argument");
    }
    op1((type == T_JP ? 0xC0 : 0xD0) + c);
}

// A branch target; a leading "pc" stands for the location of the instruction.
static void target(expval* e)
{
    expclear(e);
    int mark = rstmark();
    char* save = lineptr;
    if (kwfindb4(t9pc)) {
        rstcut(lineptr - 2, '.');
        rstcut(lineptr - 1, ' ');
        lineptr -= 2;
    } else {
        lineptr = save;
    }
    evalexp(e);
    rstback(mark);
}

// | op | d |: the displacement from the end of the instruction.
static void rel8(expval* e)
{
    int32_t d;
    if (pcdispl(e, &d, 1)) {
        rngchk(d, -128, 127, 'a', "Short Relative Address Is Out Of Range");
        outabs1((uint32_t)d & 0xFF);
    } else {
        outrel1(e, RM_PCREL);
    }
    if (e->e_mode != 1)
        errlet('r');
}

//  jr: | C0+cc d |
static void dojr(int op)
{
    int c = cond();
    expval e;
    target(&e);
    op1(op + (c < 0 ? 8 : c));
    rel8(&e);
}

//  djnz: | 18 d | and djnz bc: | 19 d |
static void dodjnz(int op)
{
    char* save = lineptr;
    int isreg = 0, isbc = 0;
    if (kwfindb4(t9r8)) {
        isreg = 1;
    } else if (kwfindb4(t9rr)) {
        isreg = 1;
        isbc = lastreg == 0;
    }
    if (isreg && nextnb() == ',') {
        if (!isbc)
            refuse("Only BC allowed");
        ++op;
    } else {
        lineptr = save;
    }
    expval e;
    target(&e);
    op1(op);
    rel8(&e);
}

//  calr, jrl, ldar: | op dd | with dd = target - (address + 2)
static void dorel16(int type, int op)
{
    if (type == T_LDAR) {
        if (!(kwfindb4(t9rr) && lastreg == 2))
            errsyntax();
        chkcomma(1);
    }
    expval e;
    expclear(&e);
    evalexp(&e);
    op1(op);
    uint16_t d;
    if (pcdisp(&e, &d, 1)) {
        outabs2(d);
    } else {
        e.e_addr += 1;
        outrel2(&e, RM_PCREL);
    }
}

//  ret: | 1E | and ret cc: | FE D0+cc |
static void doret(int op)
{
    if (!hasmore()) {
        op1(op);
    } else if (kwfindb4(t9cond)) {
        op1(0xFE);
        op1(0xD0 + lastreg);
    } else {
        refuseop('a', nullptr);
    }
}

// .setdp: the page is 0xFF00; another absolute page is reported and replaced.
static void dprule(expval* e, int given)
{
    if (!given) {
        e->e_addr = 0xFF00;
    } else if (isconst(e) && (e->e_addr & 0xFFFF) != 0xFF00) {
        errmsg('b', "Direct Page = 0xFF00");
        e->e_addr = 0xFF00;
    }
}

void machine(opentry* op)
{
    cycbegin();
    int v = (int)op->op_value;
    switch (op->op_type) {
    case T_SETDP: setdprd(&dparea, dprule, "Undefined Area"); break;
    case T_LD: doload(); break;
    case T_LDW: doldw(); break;
    case T_PUSH: dopush(v); break;
    case T_LDA: dolda(); break;
    case T_EX: doex(); break;
    case T_BLK:
        op1(0xFE);
        op1(v);
        break;
    case T_INH: doinh(v); break;
    case T_ALU: doalu(v); break;
    case T_INC:
    case T_DEC:
    case T_INCW:
    case T_DECW: doincdec(op->op_type, v); break;
    case T_INCX: doincx(v); break;
    case T_MUL: domul(v); break;
    case T_ROT:
    case T_RLD:
    case T_RRD: dorot(op->op_type, v); break;
    case T_BIT:
    case T_SET:
    case T_RES:
    case T_TSET: dobit(op->op_type, v); break;
    case T_JP:
    case T_CALL: dojump(op->op_type, v); break;
    case T_JR: dojr(v); break;
    case T_DJNZ: dodjnz(v); break;
    case T_CALR:
    case T_JRL:
    case T_LDAR: dorel16(op->op_type, v); break;
    case T_RET: doret(v); break;
    default: refuseop('o', "Internal Opcode Error."); break;
    }
    cycend(&t9cycles);
}
