// COP800 encoder: mchinit, machine, the extended-instruction check and the forms of every row.
#include <cstdio>
#include "qvasm.h"
#include "cop8.h"

static uint32_t xtnd;          // .xtnd: extended instructions allowed when nonzero
static arearec* dparea;        // the direct-page area, null until set
static int dpdone;             // the pass's first machine call has been made

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
    xtnd = 0;
    dparea = nullptr;
    dpdone = 0;
}

// A memory-address byte, page 0.
static void md(expval* e) { outrel1(e, RM_PAGE0); }
// A register operand where a memory address is needed stands for its address 0xF0 + n.
static void regmd(int mode, expval* e)
{
    if (mode == O_REG)
        e->e_addr = 0xF0u + e->e_addr;
}
static int ismd(int mode) { return mode == O_MD || mode == O_REG; }

static void twoops(int* m1, expval* a, int* m2, expval* b)
{
    *m1 = parseop(a);
    chkcomma(1);
    *m2 = parseop(b);
}

// The byte of an immediate that is written without '#': reported, and used all the same.
static int immarg(int mode)
{
    if (mode == O_MD) {
        errmsg('a', "Treating Value Without # As #N.");
        return 1;
    }
    if (mode == O_IMM)
        return 1;
    errmsg('a', "Second Argument Must Be A #.");
    return 0;
}

// A with a source: A,#i op+0x10 (ifne 0x99); A,MD BD md op; A,[B] op; ifeq MD,#i (extended).
static void alu(uint32_t op)
{
    expval a, b;
    int m1, m2;
    twoops(&m1, &a, &m2, &b);
    if (op == 0x82 && xtnd && ismd(m1)) {
        if (m2 != O_IMM) {
            errmsg('a', "Second Argument Must Be A #.");
            return;
        }
        regmd(m1, &a);
        outabs1(0xA9);
        md(&a);
        outrel1(&b, 0);
        return;
    }
    if (m1 != O_A) {
        errmsg('a', op == 0x82 && xtnd ? "First Argument Must Be 'A' Or A #."
                                       : "First Argument Must Be 'A'.");
        return;
    }
    if (op == 0x50 && m2 != O_IMM)
        errmsg('a', "Only A # Allowed For Second Argument.");
    if (m2 == O_IMM) {
        outabs1(op == 0xB9 ? 0x99 : op + 0x10);
        outrel1(&b, 0);
    } else if (ismd(m2)) {
        regmd(m2, &b);
        outabs1(0xBD);
        md(&b);
        outabs1(op);
    } else if (m2 == O_IND) {
        if (b.e_addr != I_B)
            errmsg('a', "Only [B] Allowed.");
        else
            outabs1(op);
    } else {
        errmsg('a', "Second Argument Not [B], #, Or An MD Address.");
    }
}

// ifbit rbit sbit #b,[B] / #b,MD: the bit number in bits 0-2 of the opcode.
static void bitop(uint32_t op)
{
    expval a, b;
    int m1, m2;
    twoops(&m1, &a, &m2, &b);
    if (m1 != O_IMM && m1 != O_MD) {
        errmsg('a', "First Argument Must Be A #.");
        return;
    }
    if (m2 == O_IND) {
        if (b.e_addr != I_B)
            errmsg('a', "Only [B] Allowed.");
        else
            outrelm1(&a, M_BIT, op);
    } else if (ismd(m2)) {
        regmd(m2, &b);
        outabs1(0xBD);
        md(&b);
        outrelm1(&a, M_BIT, op);
    } else {
        errmsg('a', "Second Argument Not [B] Or An MD Address.");
    }
}

// drsz Rn (or a constant 0-15), ifbne #n: |oooo nnnn|.
static void nibble(uint32_t op, int regs, const char* text)
{
    expval e;
    int m = parseop(&e);
    if ((m == O_REG && regs) || ((m == O_IMM || m == O_MD) && isconst(&e) && e.e_addr <= 15))
        outabs1(op | (e.e_addr & 0x0F));
    else if ((m == O_IMM || m == O_MD) && !isconst(&e))
        outrelm1(&e, M_NIB, op);
    else
        errmsg('a', text);
}

// jp: one byte, the displacement from the next address, -32..31 and not 0. It always takes
// its byte, so that no address depends on whether the target is known yet.
static void jp()
{
    expval e;
    parseop(&e);
    int32_t d = (int32_t)(e.e_addr - lcsym->sy_value - 1);
    const char* err = nullptr;
    if (!samearea(&e)) {
        err = "Branch Address Must Be Local.";
    } else {
        pcdispl(&e, &d, 1);
        if (d == 0)
            err = "Branching To Next Address Is Not Allowed.";
        else if (d < -32 || d > 31)
            err = "Branching Range Exceeded.";
    }
    if (err) {
        errmsg('a', err);
        lstcycles = 0xFE;       // the byte is kept, but it is no jump: no count
    }
    outabs1((uint32_t)d & 0xFF);
}

// ld: by the first operand.
static void ld(uint32_t op)
{
    expval a, b;
    int m1, m2;
    twoops(&m1, &a, &m2, &b);
    if (m1 == O_A) {
        if (m2 == O_IMM) {
            outabs1(0x98);
            outrel1(&b, 0);
        } else if (ismd(m2)) {
            regmd(m2, &b);
            outabs1(0x9D);
            md(&b);
        } else if (m2 == O_IND) {
            outabs1(op | b.e_addr);
        } else {
            errmsg('a', "Second Argument Must Be [..], #, Or An MD Address.");
        }
    } else if (m1 == O_REG && a.e_addr != 14) {
        if (immarg(m2)) {
            outabs1(0xD0 | a.e_addr);
            outrel1(&b, 0);
        }
    } else if (m1 == O_REG) {
        // B: the short form for 0-15, else 9F with .xtnd, DE without.
        if (immarg(m2)) {
            if (isconst(&b) && b.e_addr <= 15) {
                outabs1(0x50 | (15 - b.e_addr));
            } else {
                outabs1(xtnd ? 0x9F : 0xDE);
                outrel1(&b, 0);
            }
        }
    } else if (m1 == O_IND) {
        if (a.e_addr != I_B && a.e_addr != I_BINC && a.e_addr != I_BDEC) {
            errmsg('a', "First Argument Must Be [B], [B+], Or {B-].");
        } else if (immarg(m2)) {
            outabs1(0x90 | a.e_addr);
            outrel1(&b, 0);
        }
    } else if (m1 == O_MD) {
        if (immarg(m2)) {
            outabs1(0xBC);
            md(&a);
            outrel1(&b, 0);
        }
    } else {
        errmode();
    }
}

// x A,MD / A,[..].
static void xch(uint32_t op)
{
    expval a, b;
    int m1, m2;
    twoops(&m1, &a, &m2, &b);
    if (m1 != O_A) {
        errmode();
    } else if (ismd(m2)) {
        regmd(m2, &b);
        outabs1(0x9C);
        md(&b);
    } else if (m2 == O_IND) {
        outabs1(op | (b.e_addr & 0x17));
    } else {
        errmsg('a', "Second Argument Must Be [..] Or An MD Address.");
    }
}

// The extended instructions, by opcode, with the name the report gives.
static const struct { uint8_t op; const char* name; } extended[] = {
    {0x50, "andsz"}, {0x67, "push"}, {0x8C, "pop"}, {0xA8, "rlc"},
    {0xB4, "vis"},   {0xB5, "rpnd"}, {0xB9, "ifne"},
};

static void xcheck(uint32_t op)
{
    if (xtnd)
        return;
    for (const auto& x : extended) {
        if (x.op == op) {
            char text[64];
            std::snprintf(text, sizeof text, "%s - Is An Extended Instruction.", x.name);
            errmsg('o', text);
        }
    }
}

static void mchcop8(opentry* op)
{
    expval e;
    uint32_t v = op->op_value;
    int type = op->op_type;
    // The pass's first statement here, without a .setdp before it: _DATA is the direct page,
    // at page 0.
    if (!dpdone) {
        dpdone = 1;
        if (!dparea) {
            dparea = &_DATA;
            expclear(&e);
            outdp(dparea, &e, 0);
        }
    }
    if (type == T_SETDP) {
        setdprd(&dparea, page0rule);
        return;
    }
    if (type == T_DPGBL) {
        dpgblrd(dparea);
        return;
    }
    if (type == T_XTND) {
        lstcycles = 0xFD;
        expclear(&e);
        if (hasmore())
            evalexp(&e);
        xtnd = e.e_addr;
        lsttype = 1;
        return;
    }
    xcheck(v);
    switch (type) {
    case T_ALU: alu(v); break;
    case T_AONLY:
        if (parseop(&e) == O_A)
            outabs1(v);
        else
            errmsg('a', "Only 'A' Allowed As Argument.");
        break;
    case T_BIT: bitop(v); break;
    case T_DRSZ: nibble(v, 1, "Argument Must Be R0-R15, B, X, SP, S Or In The Range #0-#15."); break;
    case T_IFBNE: nibble(v, 0, "Argument Must Be In The Range 0 to 15."); break;
    case T_JMP: {
        // |001j aaaa|aaaa aaaa|: the high nibble of the 12-bit address joins the opcode.
        if (parseop(&e) != O_MD) {
            errmsg('a', "An Address is Required.");
            break;
        }
        absref(&e);
        outrelm2(&e, M_ADDR, v);
        break;
    }
    case T_JMPL:
        if (parseop(&e) != O_MD) {
            errmsg('a', "An Address is Required.");
            break;
        }
        outabs1(v);
        outrel2(&e, 0);
        break;
    case T_JP: jp(); break;
    case T_LD: ld(v); break;
    case T_X: xch(v); break;
    case T_INH: outabs1(v); break;
    default:
        errmsg('o', "Internal Opcode Error.");
        lstcycles = 0xFE;
        break;
    }
}

void machine(opentry* op) { cycframe(mchcop8, op, &cop8cycdef); }
