// 68HC08/68HCS08 instruction encoder: mchinit, machine, the stack-pointer forms and the 68HC08
// rows; the 6805 rows are encoded by m05com.
#include "qvasm.h"
#include "m6808.h"

arearec* dparea;

// Cycles by the statement's first code byte in the table of the variant; in the 68HC08 tables
// the entry of 0x9E selects the stack-pointer page, indexed by the second code byte.
static const uint8_t* const hc08pages[] = {cyc68hc08sp};
static const uint8_t* const hcs08pages[] = {cyc68hcs08sp};
static const cycdef cycles[4] = {
    {cyc68hc08, 0, hc08pages, nullptr, 1},
    {cyc68hcs08, 0, hcs08pages, nullptr, 1},
    {cyc6805, 0, nullptr, nullptr, 0},
    {cyc68hc05, 0, nullptr, nullptr, 0},
};

void mchinit() { m68init(1); }

// The stack-pointer forms exist in the 68HC08 variants only.
static int hc08() { return cpuvar == V_HC08 || cpuvar == V_HCS08; }

// The variants that have each row type beyond the 6805's (bit v: cpuvar v), and the text of
// the refusal elsewhere.
struct rowvar {
    uint8_t rv_mask;
    const char* rv_text;
};
constexpr uint8_t B_HC08 = 1 << V_HC08 | 1 << V_HCS08, B_HCS08 = 1 << V_HCS08;
static const char hc08only[] = "A 68HC(S)08 Instruction.";
static const rowvar rowvars[] = {
    {B_HC08, hc08only},                 // T_AIX
    {B_HC08, hc08only},                 // T_HX
    {B_HC08, hc08only},                 // T_CBEQ
    {B_HC08, hc08only},                 // T_CBEQR
    {B_HC08, hc08only},                 // T_DBNZ
    {B_HC08, hc08only},                 // T_DBNZR
    {B_HC08, hc08only},                 // T_MOV
    {B_HC08, hc08only},                 // T_INH08
    {B_HCS08, "A 68HCS08 Instruction."},// T_INHS08
    {B_HC08, hc08only},                 // T_SBRA
};
static_assert(sizeof rowvars / sizeof rowvars[0] == T_SBRA - T_AIX + 1);

// Read-modify-write: the 6805 forms, and |1001 1110|0110 oooo|offset| for n,s.
static void rmw(uint32_t op, expval* e)
{
    int mode = parseop(e);
    if ((mode == M_SP1 || mode == M_SP2) && hc08()) {
        outabs1(0x9E);
        outabs1(op + 0x30);
        outrel1(e, RM_UNSIGNED);    // one offset byte: a 16-bit offset is checked
    } else if (!m05rmw(op, e, mode)) {
        errmsg('a', "Invalid Addressing Mode.");
    }
}

// Register-memory: the 6805 forms, and |1001 1110|1110 oooo|offset| (n,s) and
// |1001 1110|1101 oooo|hi|lo| (nn,s).
static void rmem(uint32_t op, expval* e)
{
    int mode = parseop(e);
    if ((mode == M_SP1 || mode == M_SP2) && hc08()) {
        // 0x9EEC/0x9EED and 0x9EDC/0x9EDD are no jumps; the bytes are written all the same.
        if (op == 0xAC || op == 0xAD)
            errmsg('a', "Invalid 68HC(S)08 JMP/JSR Addressing Mode.");
        outabs1(0x9E);
        if (mode == M_SP1) {
            outabs1(op + 0x40);
            outrel1(e, RM_UNSIGNED);
        } else {
            outabs1(op + 0x30);
            outrel2(e, 0);
        }
    } else if (!m05rmem(op, e, mode)) {
        errmsg('a', "Invalid Addressing Mode.");
    }
}

// ais/aix #n: |opcode|n|, n a signed byte.
static void aix(uint32_t op, expval* e)
{
    if (parseop(e) != M_IMM) {
        errmsg('a', "Invalid Addressing Mode.");
        return;
    }
    outabs1(op);
    if (!isconst(e)) {
        outrel1(e, 0);
        return;
    }
    rngchk((int32_t)e->e_addr, -128, 127, 'a', "Branching Range Exceeded.");
    outabs1(e->e_addr & 0xFF);
}

// sthx ldhx cphx, by the immediate opcode: the direct form is that opcode | 0x10; the 68HCS08
// adds an extended opcode, a stack-pointer opcode (after 0x9E) and, for ldhx, the indexed ones.
struct hxrow {
    uint8_t h_op, h_ext, h_sp;
};
static const hxrow hxrows[] = {
    {0x25, 0x96, 0xFF},     // sthx
    {0x45, 0x32, 0xFE},     // ldhx
    {0x65, 0x3E, 0xF3},     // cphx
};

static void hx(uint32_t op, expval* e)
{
    const hxrow* h = &hxrows[op == 0x25 ? 0 : op == 0x45 ? 1 : 2];
    int s08 = cpuvar == V_HCS08;
    int mode = parseop(e);
    if (mode == M_EXT && !s08)
        mode = M_DIR;       // the 68HC08 has no extended form: the page-0 check tells
    switch (mode) {
    case M_IMM:
        if (op == 0x25)
            errlet('a');    // sthx has no immediate form
        outabs1(op);
        outrel2(e, 0);
        return;
    case M_DIR:
        outabs1(op | 0x10);
        outrel1(e, RM_PAGE0);
        return;
    case M_EXT:
        outabs1(h->h_ext);
        outrel2(e, 0);
        return;
    case M_SP1:
    case M_SP2:
        if (!s08)
            break;
        outabs1(0x9E);
        outabs1(h->h_sp);
        outrel1(e, RM_UNSIGNED);
        return;
    case M_IX:
    case M_IX1:
    case M_IX2:
        if (!s08 || op != 0x45)
            break;
        // ldhx ,x  n,x  nn,x: 0x9EAE, 0x9ECE with a byte, 0x9EBE with two
        outabs1(0x9E);
        outabs1(mode == M_IX ? 0xAE : mode == M_IX1 ? 0xCE : 0xBE);
        if (mode == M_IX1)
            outrel1(e, RM_UNSIGNED);
        else if (mode == M_IX2)
            outrel2(e, 0);
        return;
    default:
        break;
    }
    errmsg('a', "Invalid Addressing Mode.");
}

// One form of the first operand of cbeq or dbnz: the mode, 0x9E before the opcode or not, the
// opcode, and how the operand goes out.
enum { K_NONE, K_IMM, K_PAGE0, K_UNS };
struct form {
    uint8_t f_mode, f_page, f_op, f_kind;
};
static const form cbeqforms[] = {
    {M_IMM,  0, 0x41, K_IMM},       // a compare with an immediate is cbeqa
    {M_DIR,  0, 0x31, K_PAGE0},
    {M_EXT,  0, 0x31, K_PAGE0},
    {M_IXP,  0, 0x71, K_NONE},
    {M_IX1P, 0, 0x61, K_UNS},
    {M_IX2P, 0, 0x61, K_UNS},
    {M_SP1,  1, 0x61, K_UNS},
    {M_SP2,  1, 0x61, K_UNS},
    {0, 0, 0, 0},
};
static const form dbnzforms[] = {
    {M_DIR,  0, 0x3B, K_PAGE0},
    {M_EXT,  0, 0x3B, K_PAGE0},
    {M_IX,   0, 0x7B, K_NONE},
    {M_IX1,  0, 0x6B, K_UNS},
    {M_IX2,  0, 0x6B, K_UNS},
    {M_SP1,  1, 0x6B, K_UNS},
    {M_SP2,  1, 0x6B, K_UNS},
    {0, 0, 0, 0},
};

// cbeq/dbnz operand,target: the operand's form, then the displacement. A mode without a form
// is reported and nothing is written.
static void loopop(const form* f, expval* e)
{
    int mode = parseop(e);
    chkcomma(1);
    expval t;
    expclear(&t);
    evalexp(&t);
    for (; f->f_mode != 0 && f->f_mode != mode; ++f) {
    }
    if (f->f_mode == 0) {
        errmsg('a', "Invalid Addressing Mode.");
        return;
    }
    if (f->f_page)
        outabs1(0x9E);
    outabs1(f->f_op);
    if (f->f_kind == K_IMM)
        outrel1(e, 0);
    else if (f->f_kind == K_PAGE0)
        outrel1(e, RM_PAGE0);
    else if (f->f_kind == K_UNS)
        outrel1(e, RM_UNSIGNED);
    mchbr8(&t);
}

// cbeqa/cbeqx #n,target: |opcode|n|displacement|.
static void cbeqr(uint32_t op, expval* e)
{
    if (parseop(e) != M_IMM)
        errmsg('a', "Immediate(#) First Argument Required.");
    chkcomma(1);
    expval t;
    expclear(&t);
    evalexp(&t);
    outabs1(op);
    outrel1(e, 0);
    mchbr8(&t);
}

// mov: |0101 1110|dir| dir,x+   |0110 1110|n|dir| #n,dir   |0100 1110|dir|dir| dir,dir
//      |0111 1110|dir| ,x+,dir
static void mov(expval* e)
{
    int src = parseop(e);
    if (src == M_IX1P || src == M_IX2P) {
        outabs1(0x5E);      // dir,x+ is the whole operand list
        outrel1(e, RM_PAGE0);
        return;
    }
    chkcomma(1);
    expval d;
    expclear(&d);
    int dst = parseop(&d);
    uint32_t op = src == M_IMM ? 0x6E : src == M_DIR || src == M_EXT ? 0x4E : src == M_IXP ? 0x7E : 0;
    if (op == 0 || (dst != M_DIR && dst != M_EXT)) {
        errmsg('a', "Invalid Addressing Mode.");
        return;
    }
    outabs1(op);
    if (src == M_IMM)
        outrel1(e, 0);
    else if (src != M_IXP)
        outrel1(e, RM_PAGE0);
    outrel1(&d, RM_PAGE0);
}

static void encode(opentry* op)
{
    int t = op->op_type;
    if (t >= T_AIX && t <= T_SBRA) {
        const rowvar* r = &rowvars[t - T_AIX];
        if (!(r->rv_mask & 1 << cpuvar)) {
            refuseop('o', r->rv_text);      // the operands go with the statement
            return;
        }
    }
    expval e;
    expclear(&e);
    uint32_t v = op->op_value;
    switch (t) {
    case T_RMW:
        rmw(v, &e);
        break;
    case T_RMEM:
        rmem(v, &e);
        break;
    case T_AIX:
        aix(v, &e);
        break;
    case T_HX:
        hx(v, &e);
        break;
    case T_CBEQ:
        loopop(cbeqforms, &e);
        break;
    case T_CBEQR:
        cbeqr(v, &e);
        break;
    case T_DBNZ:
        loopop(dbnzforms, &e);
        break;
    case T_DBNZR:
    case T_SBRA:
        m05branch(v);
        break;
    case T_MOV:
        mov(&e);
        break;
    case T_INH08:
    case T_INHS08:
        outabs1(v);
        break;
    default:
        if (!m05case(op))
            m68badrow();
        break;
    }
}

void machine(opentry* op) { m68frame(op, encode, &cycles[cpuvar & 3]); }
