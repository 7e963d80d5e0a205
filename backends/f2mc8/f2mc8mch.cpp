// F2MC-8 encoder: mchinit, machine, the forms of every row type and the directives.
#include "qvasm.h"
#include "f2mc8.h"

arearec* f2dparea;      // the .setdp area, null when none
static int variant;     // 0 F2MC-8L, 1 F2MC-8FX: the cycle table

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
    f2dparea = nullptr;
    variant = 0;
    cpusym->sy_value = 0;
}

static const char* const BADMODE = "Invalid Addressing Mode.";

static int isaddr(int m) { return m == O_DIR || m == O_EXT; }

// A page-0 address byte, a 16-bit address, an immediate byte, the signed @IX displacement.
static void dir(expval* e) { outrel1(e, RM_PAGE0); }
static void ext(expval* e) { outrel2(e, 0); }
static void d8(expval* e) { outrel1(e, 0); }
static void disp(expval* e)
{
    if (isconst(e))
        rngchk((int32_t)e->e_addr, -128, 127, 'a', nullptr);
    outrel1(e, isconst(e) ? 0 : RM_SIGNED);
}

// The 8-bit displacement of a branch, measured from the end of the instruction: "." stands
// on the displacement byte now.
static void rel(expval* e)
{
    int32_t d;
    if (pcdispl(e, &d, 1)) {
        rngchk(d, -128, 127, 'a', "Branching Range Exceeded.");
        outabs1((uint32_t)d & 0xFF);
    } else {
        outrel1(e, RM_PCREL);
    }
    if (e->e_mode != 1)
        errlet('r');
}

// An indirect operand's register: IX or EP, or A where allowed; else 'a' and -1.
static int indreg(const f2op* o, int aok)
{
    if (o->o_reg == R_IX || o->o_reg == R_EP || (aok && o->o_reg == R_A))
        return o->o_reg;
    errmsg('a', aok ? "Indirect argument not IX, EP, or A." : "Indirect argument not IX or EP.");
    return -1;
}

static void two(f2op* a, f2op* b)
{
    parseop(a);
    chkcomma(1);
    parseop(b);
}

// A source of the byte forms: #d8 / dir / ext / @IX+d / @EP / @A / Ri with their opcodes
// (0 where the form does not exist). 1 when written.
struct srcops {
    int imm, dir, ext, ix, ep, a, r;
};

static int src(const srcops& s, f2op* b)
{
    switch (b->o_mode) {
    case O_IMM: if (!s.imm) return 0; outabs1((uint32_t)s.imm); d8(&b->o_e); return 1;
    case O_DIR: if (!s.dir) return 0; outabs1((uint32_t)s.dir); dir(&b->o_e); return 1;
    case O_EXT:
        if (s.ext) { outabs1((uint32_t)s.ext); ext(&b->o_e); return 1; }
        if (s.dir) { outabs1((uint32_t)s.dir); dir(&b->o_e); return 1; }    // dir only: 'd'
        return 0;
    case O_R: if (!s.r) return 0; outabs1((uint32_t)(s.r + b->o_reg)); return 1;
    case O_IND: {
        int r = indreg(b, s.a != 0);
        if (r == R_IX && s.ix) { outabs1((uint32_t)s.ix); disp(&b->o_e); return 1; }
        if (r == R_EP && s.ep) { outabs1((uint32_t)s.ep); return 1; }
        if (r == R_A && s.a) { outabs1((uint32_t)s.a); return 1; }
        return r < 0;   // reported already
    }
    }
    return 0;
}

static void mov(f2op* a, f2op* b)
{
    if (a->o_mode == O_A) {
        if (!src({0x04, 0x05, 0x60, 0x06, 0x07, 0x92, 0x08}, b))
            errmsg('a', BADMODE);
        return;
    }
    if (b->o_mode == O_A) {
        // dir,A / ext,A / @IX+d,A / @EP,A / Ri,A
        if (!src({0, 0x45, 0x61, 0x46, 0x47, 0, 0x48}, a))
            errmsg('a', BADMODE);
        return;
    }
    if (a->o_mode == O_IND && a->o_reg == R_A && b->o_mode == O_T) {
        outabs1(0x82);      // @A,T
        return;
    }
    if (b->o_mode == O_IMM) {
        // dir,#d8 (an ext address too) / @IX+d,#d8 / @EP,#d8 / Ri,#d8
        if (src({0, 0x85, 0, 0x86, 0x87, 0, 0x88}, a)) {
            d8(&b->o_e);
            return;
        }
    }
    errmsg('a', BADMODE);
}

static void movw(f2op* a, f2op* b)
{
    static const uint8_t fromreg[] = {0, 0, 0xF0, 0xF1, 0xF2, 0xF3, 0x70};    // A,PC .. A,PS
    static const uint8_t toreg[] = {0, 0, 0xE0, 0xE1, 0xE2, 0xE3, 0x71};      // PC,A .. PS,A
    if (a->o_mode == O_A) {
        if (b->o_mode >= O_PC && b->o_mode <= O_PS) {
            outabs1(fromreg[b->o_mode - O_A]);
        } else if (b->o_mode == O_IMM) {
            outabs1(0xE4);
            ext(&b->o_e);
        } else if (!src({0, 0xC5, 0xC4, 0xC6, 0xC7, 0x93, 0}, b)) {
            errmsg('a', BADMODE);
        }
        return;
    }
    if (b->o_mode == O_A) {
        if (a->o_mode >= O_PC && a->o_mode <= O_PS) {
            outabs1(toreg[a->o_mode - O_A]);
        } else if (a->o_mode == O_IND && a->o_reg == R_A) {
            // The processor has no store through A: 93 is movw a,@a.
            errmsg('a', BADMODE);
            outabs1(0x93);
        } else if (!src({0, 0xD5, 0xD4, 0xD6, 0xD7, 0, 0}, a)) {
            errmsg('a', BADMODE);
        }
        return;
    }
    if (a->o_mode == O_IND && a->o_reg == R_A && b->o_mode == O_T) {
        outabs1(0x83);      // @A,T
        return;
    }
    if (b->o_mode == O_IMM) {
        uint32_t op = a->o_mode == O_SP ? 0xE5 : a->o_mode == O_IX ? 0xE6 : 0xE7;
        if (a->o_mode != O_SP && a->o_mode != O_IX && a->o_mode != O_EP)
            errmsg('a', "First argument not SP, IX, or EP.");
        outabs1(op);
        ext(&b->o_e);
        return;
    }
    errmsg('a', BADMODE);
}

// cmp addc subc xor and or (k): A alone (with T), or A with a source; cmp also stores.
static void alu(opentry* op)
{
    uint32_t k = op->op_value;
    f2op a, b;
    parseop(&a);
    if (!chkcomma(0)) {
        if (a.o_mode == O_A)
            outabs1(op->op_flags & 1 ? k + 1 : k);
        else
            errmsg('a', BADMODE);
        return;
    }
    parseop(&b);
    if (op->op_flags & 1)
        errmsg('a', "Invalid word operation argument.");    // the byte form is assembled
    if (a.o_mode == O_A) {
        if (!src({(int)k + 2, (int)k + 3, 0, (int)k + 4, (int)k + 5, 0, (int)k + 6}, &b))
            errmsg('a', BADMODE);
        return;
    }
    if (k == 0x12 && b.o_mode == O_IMM && src({0, 0x95, 0, 0x96, 0x97, 0, 0x98}, &a)) {
        d8(&b.o_e);
        return;
    }
    errmsg('a', BADMODE);
}

// dir:b, the bit number through slot 1 into the opcode.
static int bitop(expval* addr, expval* bit)
{
    f2op a;
    parseop(&a);
    if (!isaddr(a.o_mode)) {
        errmsg('a', "An address is required.");
        lineptr = opend(lineptr);       // the bit part goes with the refused operand
        return 0;
    }
    if (nextnb() != ':')
        errmsg('q', "':' is required.");
    *addr = a.o_e;
    expclear(bit);
    evalexp(bit);
    return 1;
}

static void mchf2(opentry* op)
{
    f2op a, b;
    uint32_t k = op->op_value;
    switch (op->op_type) {
    case T_ACC:
        parseop(&a);
        if (a.o_mode != O_A)
            errmsg('a', "Requires the argument A.");
        outabs1(k);
        break;
    case T_MOV: two(&a, &b); mov(&a, &b); break;
    case T_MOVW: two(&a, &b); movw(&a, &b); break;
    case T_ALU: alu(op); break;
    case T_JMP:
        parseop(&a);
        if (a.o_mode == O_IND && a.o_reg == R_A) {
            outabs1(0xE0);
        } else if (isaddr(a.o_mode)) {
            outabs1(0x21);
            ext(&a.o_e);
        } else {
            errmsg('a', BADMODE);
        }
        break;
    case T_CALL:
        parseop(&a);
        if (isaddr(a.o_mode)) {
            outabs1(0x31);
            ext(&a.o_e);
        } else {
            errmsg('a', BADMODE);
        }
        break;
    case T_CALLV:
        parseop(&a);
        if (a.o_mode == O_IMM)
            outrelm1(&a.o_e, M_BIT, 0xE8);
        else
            errmsg('a', BADMODE);
        break;
    case T_PUSHW:
        parseop(&a);
        if (a.o_mode == O_A) {
            outabs1(k);
        } else {
            if (a.o_mode != O_IX)
                errmsg('a', "Allowed arguments are A and IX.");
            outabs1(k + 1);
        }
        break;
    case T_XCH:
        two(&a, &b);
        if (a.o_mode == O_A && b.o_mode == O_T)
            outabs1(0x42);
        else
            errmsg('a', "XCH A,T is the only allowed form.");
        break;
    case T_XCHW: {
        static const uint8_t code[] = {0, 0x43, 0xF4, 0xF5, 0xF6, 0xF7};   // T PC SP IX EP
        two(&a, &b);
        if (a.o_mode != O_A)
            errmsg('a', "First argument must be A.");
        else if (b.o_mode >= O_T && b.o_mode <= O_EP)
            outabs1(code[b.o_mode - O_A]);
        else
            errmsg('a', "T, PC, SP, IX, and EP are valid second arguments.");
        break;
    }
    case T_BIT:
    case T_BBC: {
        expval addr, bit, t;
        if (!bitop(&addr, &bit))
            break;
        if (op->op_type == T_BBC) {
            chkcomma(1);
            expclear(&t);
            evalexp(&t);
        }
        outrelm1(&bit, M_BIT, k);
        dir(&addr);
        if (op->op_type == T_BBC)
            rel(&t);
        break;
    }
    case T_INCR:
        parseop(&a);
        if (a.o_mode == O_R)
            outabs1(k + (uint32_t)a.o_reg);
        else
            errmsg('a', "Allowed arguments are R0 - R7.");
        break;
    case T_INCW:
        parseop(&a);
        if (a.o_mode == O_A) outabs1(k);
        else if (a.o_mode == O_SP) outabs1(k + 1);
        else if (a.o_mode == O_IX) outabs1(k + 2);
        else if (a.o_mode == O_EP) outabs1(k + 3);
        else errmsg('a', "Allowed arguments are A, SP, IX and EP.");
        break;
    case T_BR: {
        expval t;
        expclear(&t);
        evalexp(&t);
        outabs1(k);
        rel(&t);
        break;
    }
    case T_INH:
        outabs1(k);
        break;
    case T_SETDP:
        setdprd(&f2dparea, page0rule);
        break;
    case T_DPGBL:
        dpgblrd(f2dparea);
        break;
    case T_CPU:
        lstcycles = 0xFD;
        variant = (int)k;
        cpusym->sy_value = k;
        lsttype = 1;
        break;
    default:
        errmsg('o', "Internal Opcode Error.");
        lstcycles = 0xFE;
        break;
    }
}

void machine(opentry* op) { cycframe(mchf2, op, f2cycdefs[variant]); }
