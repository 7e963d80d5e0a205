// Zilog Z8 encoder: mchinit, machine and one handler per row type.
#include "z8.h"

static_assert(sizeof(opcycles) == 256);

// Counts by the statement's first code byte; no pages.
static const cycdef cycles = {opcycles, 0, nullptr, nullptr, 0};

static const char* const mbad = "Invalid Addressing Mode.";

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
    z8ext = 0;
}

static void bad(const char* text = mbad) { errmsg('a', text); }

static int isreg(int m) { return m == ZM_W || m == ZM_R; }      // r or R
static int isind(int m) { return m == ZM_IW || m == ZM_IR; }    // @r or @R
static int isx(int m) { return m >= ZM_X && m < ZM_X + 16; }   // X(rn)

// The byte form of an operand: a working register (or pair) as its register address 0xE0 + n,
// anything else as a byte with mode 0, cut to 8 bits without a report.
static void byte(expval* e)
{
    switch (e->e_mode) {
    case ZM_W:
    case ZM_WW:
    case ZM_IW:
    case ZM_IWW:
        outabs1(0xE0 + (e->e_addr & 0x0F));
        break;
    default:
        outrel1(e, 0);
        break;
    }
}

static void code(int op) { outabs1((uint32_t)op & 0xFF); }

// Two nibbles in one byte: | hi | lo |.
static void nibbles(const expval* hi, const expval* lo)
{
    code((int)((hi->e_addr & 0x0F) << 4 | (lo->e_addr & 0x0F)));
}

//  | op | R | and | op+1 | R |; inc r is the single byte | r | E |.
static void dosingle(int op, int type)
{
    expval e;
    int m = parseop(&e);
    if (m == ZM_BAD)
        return;
    if (type == T_INC && m == ZM_W) {
        code((int)(e.e_addr << 4 | 0x0E));
    } else if (isreg(m)) {
        code(op);
        byte(&e);
    } else if (isind(m)) {
        code(op + 1);
        byte(&e);
    } else {
        bad();
    }
}

//  | op | r1 r2 |  | op+1 | r1 Ir2 |  | op+2 | src | dst |  | op+3 | src | dst |
//  | op+4 | dst | IM |  | op+5 | dst | IM |
static void doalu(int op)
{
    expval d, s;
    if (!z8ops2(&d, &s))
        return;
    int md = d.e_mode, ms = s.e_mode;
    if (md == ZM_W && ms == ZM_W) {
        code(op);
        nibbles(&d, &s);
    } else if (md == ZM_W && ms == ZM_IW) {
        code(op + 1);
        nibbles(&d, &s);
    } else if (isreg(md) && (isreg(ms) || isind(ms))) {
        code(isreg(ms) ? op + 2 : op + 3);
        byte(&s);
        byte(&d);
    } else if ((isreg(md) || isind(md)) && ms == ZM_IM) {
        code(isreg(md) ? op + 4 : op + 5);
        byte(&d);
        byte(&s);
    } else {
        bad();
    }
}

//  | op | RR | and | op+1 | R |: a pair, an even register address, or an indirect register.
static void doword(int op)
{
    expval e;
    int m = parseop(&e);
    if (m == ZM_BAD)
        return;
    if (m == ZM_WW || m == ZM_R) {
        if (m == ZM_R && e.e_flag == 0 && e.e_baseptr == nullptr && (e.e_addr & 1))
            errmsg('a', "Requires even address.");
        code(op);
        byte(&e);
    } else if (isind(m)) {
        code(op + 1);
        byte(&e);
    } else {
        bad();
    }
}

static void doload()
{
    expval d, s;
    if (!z8ops2(&d, &s))
        return;
    int md = d.e_mode, ms = s.e_mode;
    if (md == ZM_W && ms == ZM_W) {
        // | r2 9 | E0+r1 |: the second register stands for the source nibble
        code((int)(s.e_addr << 4 | 0x09));
        byte(&d);
    } else if (md == ZM_W && ms == ZM_R) {
        code((int)(d.e_addr << 4 | 0x08));     // | r1 8 | R2 |
        byte(&s);
    } else if (md == ZM_R && ms == ZM_W) {
        code((int)(s.e_addr << 4 | 0x09));     // | r2 9 | R1 |
        byte(&d);
    } else if (md == ZM_R && ms == ZM_R) {
        code(0xE4);                             // | E4 | src | dst |
        byte(&s);
        byte(&d);
    } else if (md == ZM_W && ms == ZM_IM) {
        code((int)(d.e_addr << 4 | 0x0C));     // | r1 C | IM |
        byte(&s);
    } else if ((md == ZM_R || isind(md)) && ms == ZM_IM) {
        code(md == ZM_R ? 0xE6 : 0xE7);         // | E6 | R | IM |  | E7 | IR | IM |
        byte(&d);
        byte(&s);
    } else if (md == ZM_W && ms == ZM_IW) {
        code(0xE3);                             // | E3 | r1 Ir2 |
        nibbles(&d, &s);
    } else if (md == ZM_IW && ms == ZM_W) {
        code(0xF3);                             // | F3 | Ir1 r2 |
        nibbles(&d, &s);
    } else if (isreg(md) && isind(ms)) {
        code(0xE5);                             // | E5 | IR2 | R1 |
        byte(&s);
        byte(&d);
    } else if (isind(md) && isreg(ms)) {
        code(0xF5);                             // | F5 | R2 | IR1 |
        byte(&s);
        byte(&d);
    } else if (md == ZM_W && isx(ms)) {
        code(0xC7);                             // | C7 | r1 x | X |
        code((int)(d.e_addr << 4 | (ms - ZM_X)));
        byte(&s);
    } else if (isx(md) && ms == ZM_W) {
        code(0xD7);                             // | D7 | r2 x | X |
        code((int)(s.e_addr << 4 | (md - ZM_X)));
        byte(&d);
    } else {
        bad();
    }
}

//  ldc, lde with r, ldci, ldei with @r (shared with the eZ8).
static void doldc(int op, int type)
{
    expval d, s;
    if (!z8ops2(&d, &s))
        return;
    if (!z8ldc(op, type == T_LDC ? ZM_W : ZM_IW, &d, &s))
        bad(type == T_LDC ? "Allowed modes: R,@RR and @RR,R."
                          : "Allowed modes: @R,@RR and @RR,@R.");
}

// jp and call: | direct | DA high | DA low | for an address, | indirect | IRR | for @rr and @R
// (indirect < 0: no such form).
static void dojump(int direct, int indirect, const char* msg)
{
    expval e;
    int m = parseop(&e);
    if (m == ZM_BAD)
        return;
    if (m == ZM_R) {
        code(direct);
        outrel2(&e, 0);
    } else if (indirect >= 0 && (m == ZM_IWW || m == ZM_IR)) {
        code(indirect);
        byte(&e);
    } else {
        bad(msg);
    }
}

//  | cc D | DA |, and without a condition also | 30 | IRR |.
static void dojp(int op)
{
    int cc = z8cc();
    dojump((cc < 0 ? 8 : cc) << 4 | op, cc < 0 ? 0x30 : -1,
           "Allowed modes: CC,addr / T,addr / @RR / @addr.");
}

//  | 31 | IM |, the immediate also written without '#'.
static void dosrp(int op)
{
    expval e;
    int m = parseop(&e);
    if (m == ZM_BAD)
        return;
    if (m == ZM_IM || m == ZM_R) {
        code(op);
        byte(&e);
    } else {
        bad("Allowed modes: # / addr.");
    }
}

void machine(opentry* op)
{
    cycbegin();
    int v = (int)op->op_value;
    switch (op->op_type) {
    case T_SINGLE:
    case T_INC: dosingle(v, op->op_type); break;
    case T_ALU: doalu(v); break;
    case T_INCW:
    case T_DECW: doword(v); break;
    case T_LD: doload(); break;
    case T_LDC:
    case T_LDCI: doldc(v, op->op_type); break;
    case T_DJNZ: z8djnz(v); break;
    case T_JR: z8jr(v); break;
    case T_JP: dojp(v); break;
    case T_CALL: dojump(0xD6, v, "Allowed modes: @RR / @addr / addr."); break;
    case T_SRP: dosrp(v); break;
    case T_INH: code(v); break;
    default: refuseop('o', "Internal Opcode Error."); break;
    }
    cycend(&cycles);
}
