// Zilog eZ8 encoder: mchinit, the options, machine and one handler per row type.
#include "ez8.h"

static const char* const mbad = "Invalid Addressing Mode.";

// Options: odd and ovr switch the evenness and range warnings; lnk is the linker's unsigned
// range-check bit of relocatable register operands (RM_UNSIGNED or 0).
static int odd, ovr, lnk;

static int mchopt(const char* word, int value)
{
    if (namecmp(word, "odd", 1))
        odd = value;
    else if (namecmp(word, "ovr", 1))
        ovr = value;
    else if (namecmp(word, "lnk", 1))
        lnk = value ? RM_UNSIGNED : 0;
    else
        return 0;
    return 1;
}

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
    z8ext = 1;
    odd = 1;
    ovr = 1;
    lnk = RM_UNSIGNED;
    opthook = mchopt;
}

static void bad(const char* text = mbad) { errmsg('a', text); }
static void code(int op) { outabs1((uint32_t)op & 0xFF); }

static int isrel(const expval* e) { return e->e_flag != 0 || e->e_baseptr != nullptr; }
static int isreg(int m) { return m == ZM_W || m == ZM_ER; }     // r or R
static int isind(int m) { return m == ZM_IW || m == ZM_EIR; }   // @r or @R
static int isxw(int m) { return m >= ZM_XW && m < ZM_XW + 16; } // X(rn)
static int isxx(int m) { return m >= ZM_X && m < ZM_X + 16; }   // X(rrn)
static int wform(int m) { return m == ZM_W || m == ZM_WW || m == ZM_IW || m == ZM_IWW; }

// Under ovr, an absolute value with bits set above its width (in its low 16 bits): 'w'.
static void width(const expval* e, uint32_t max, const char* text)
{
    if (ovr && !isrel(e))
        rngchk((int32_t)(e->e_addr & 0xFFFF), 0, (int32_t)max, 'w', text);
}
static void width8(const expval* e) { width(e, 0xFF, "8-Bit value out of range."); }
static void width12(const expval* e) { width(e, 0xFFF, "12-Bit value out of range."); }

// A register operand as one byte: a working register (or pair) as its address 0xE0 + n; an
// absolute address tested as 8 bits; a relocatable one with the relocation mode given.
static void rbyte(expval* e, int mode)
{
    if (wform(e->e_mode))
        code(0xE0 + (int)(e->e_addr & 0x0F));
    else if (isrel(e))
        outrel1(e, mode);
    else {
        width8(e);
        code((int)e->e_addr);
    }
}
static void rbyte(expval* e) { rbyte(e, lnk); }

// The same for an address that must be even: the low bit cleared (slot 4 when relocatable).
static void ebyte(expval* e, int mode)
{
    if (wform(e->e_mode)) {
        code(0xE0 + (int)(e->e_addr & 0x0F));
    } else if (isrel(e)) {
        outrelm1(e, mode | G_EVEN, 0);
    } else {
        if (odd && (e->e_addr & 1))
            errmsg('w', "Not an even address.");
        width8(e);
        code((int)e->e_addr & 0xFE);
    }
}
static void ebyte(expval* e) { ebyte(e, lnk); }

// An immediate or index byte: mode 0, cut to 8 bits without a report.
static void ibyte(expval* e) { outrel1(e, 0); }

// A 12-bit address as a word: absolute, (value AND 0xFFF) | base tested as 12 bits; relocatable,
// merged into base through slot (G_ER: bits 0-11, G_ERHI: value << 4) with the mode given.
static void erword(expval* e, int slot, int mode, uint32_t base)
{
    if (isrel(e)) {
        outrelm2(e, mode | slot, base);
    } else {
        width12(e);
        uint32_t v = e->e_addr & 0xFFF;
        outabs2((slot == G_ERHI ? v << 4 : v) | (base & 0xFFFF));
    }
}

// The ER pair, dst first, src second: | src 11-4 | src 3-0, dst 11-8 | dst 7-0 |.
static void erpair(expval* d, expval* s)
{
    uint32_t dv = d->e_addr & 0xFFF, sv = s->e_addr & 0xFFF;
    if (isrel(d) && isrel(s)) {
        errmsg('r', "Both Arguments Cannot Be Relocatable.");
    } else if (isrel(d)) {
        width12(s);
        code((int)(sv >> 4));
        outrelm2(d, lnk | G_ER, sv << 12 & 0xF000);
        return;
    } else if (isrel(s)) {
        width12(d);
        outrelm2(s, lnk | G_ERHI, dv >> 8);
        code((int)dv);
        return;
    } else {
        width12(d);
        width12(s);
    }
    code((int)(sv >> 4));
    code((int)((sv & 0x0F) << 4 | dv >> 8));
    code((int)dv);
}

// Two nibbles in one byte: | hi | lo |.
static void nibbles(uint32_t hi, uint32_t lo) { code((int)((hi & 0x0F) << 4 | (lo & 0x0F))); }

static void prefix(int flags)
{
    if (flags == PFX)
        code(PFX);
}

//  [1F] | op | R |, | op+1 | IR |; inc r: | r E |; push #IM: | 1F | 70 | IM |.
static void dosingle(int op, int type, int flags)
{
    expval e;
    int m = parseop(&e);
    if (m == ZM_BAD)
        return;
    if (op == 0x70 && m == ZM_IM) {
        code(PFX);
        code(op);
        ibyte(&e);
    } else if (type == T_INC && m == ZM_W) {
        nibbles(e.e_addr, 0x0E);
    } else if (isreg(m) || isind(m)) {
        prefix(flags);
        code(isreg(m) ? op : op + 1);
        rbyte(&e);
    } else {
        bad();
    }
}

//  [1F] | op | r1 r2 |  | op+1 | r1 Ir2 |  | op+2 | src | dst |  | op+3 | src | dst |
//  | op+4 | dst | IM |  | op+5 | dst | IM |
static void doalu(int op, int flags)
{
    expval d, s;
    if (!z8ops2(&d, &s))
        return;
    int md = d.e_mode, ms = s.e_mode;
    if (md == ZM_W && (ms == ZM_W || ms == ZM_IW)) {
        prefix(flags);
        code(ms == ZM_W ? op : op + 1);
        nibbles(d.e_addr, s.e_addr);
    } else if (isreg(md) && (isreg(ms) || isind(ms))) {
        prefix(flags);
        code(isreg(ms) ? op + 2 : op + 3);
        rbyte(&s);
        rbyte(&d);
    } else if ((isreg(md) || isind(md)) && ms == ZM_IM) {
        prefix(flags);
        code(isreg(md) ? op + 4 : op + 5);
        rbyte(&d);
        ibyte(&s);
    } else {
        bad();
    }
}

//  | op | RR | and | op+1 | IR |: a pair or an even register address, or an indirect register.
static void doword(int op)
{
    expval e;
    int m = parseop(&e);
    if (m == ZM_BAD)
        return;
    if (m == ZM_WW || m == ZM_ER) {
        code(op);
        ebyte(&e);
    } else if (isind(m)) {
        code(op + 1);
        rbyte(&e);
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
    if (md == ZM_W && ms == ZM_IW) {
        code(0xE3);                             // | E3 | r1 Ir2 |
        nibbles(d.e_addr, s.e_addr);
    } else if (isreg(md) && isreg(ms)) {
        code(0xE4);                             // | E4 | src | dst |
        rbyte(&s);
        rbyte(&d);
    } else if (isreg(md) && isind(ms)) {
        code(0xE5);                             // | E5 | IR2 | R1 |
        rbyte(&s);
        rbyte(&d);
    } else if (md == ZM_W && ms == ZM_IM) {
        nibbles(d.e_addr, 0x0C);                // | r1 C | IM |
        ibyte(&s);
    } else if ((md == ZM_ER || isind(md)) && ms == ZM_IM) {
        code(md == ZM_ER ? 0xE6 : 0xE7);        // | E6 | R | IM |  | E7 | IR | IM |
        rbyte(&d);
        ibyte(&s);
    } else if (md == ZM_IW && ms == ZM_W) {
        code(0xF3);                             // | F3 | Ir1 r2 |
        nibbles(d.e_addr, s.e_addr);
    } else if (isind(md) && isreg(ms)) {
        code(0xF5);                             // | F5 | R2 | IR1 |
        rbyte(&s);
        rbyte(&d);
    } else if (md == ZM_W && isxw(ms)) {
        code(0xC7);                             // | C7 | r1 x | X |
        nibbles(d.e_addr, (uint32_t)(ms - ZM_XW));
        ibyte(&s);
    } else if (isxw(md) && ms == ZM_W) {
        code(0xD7);                             // | D7 | r2 x | X |
        nibbles(s.e_addr, (uint32_t)(md - ZM_XW));
        ibyte(&d);
    } else {
        bad();
    }
}

//  ldc, lde, ldci, ldei as on the Z8; ldc also | C5 | Ir Irr |.
static void doldc(int op, int type)
{
    expval d, s;
    if (!z8ops2(&d, &s))
        return;
    if (z8ldc(op, type == T_LDC ? ZM_W : ZM_IW, &d, &s))
        return;
    if (op == 0xC2 && d.e_mode == ZM_IW && s.e_mode == ZM_IWW) {
        code(0xC5);
        nibbles(d.e_addr, s.e_addr);
    } else {
        bad(type == T_LDC ? "Allowed modes: R,@RR, @RR,R or LDC @r,@RR."
                          : "Allowed modes: @R,@RR and @RR,@R.");
    }
}

//  jp: | cc D | DA |, without a condition also | C4 | IRR |; call: | D6 | DA |, | D4 | IRR |.
static void dojump(int direct, int indirect, const char* msg)
{
    expval e;
    int m = parseop(&e);
    if (m == ZM_BAD)
        return;
    if (m == ZM_ER) {
        code(direct);
        outrel2(&e, 0);
    } else if (indirect >= 0 && (m == ZM_IWW || m == ZM_EIR)) {
        code(indirect);
        ebyte(&e);
    } else {
        bad(msg);
    }
}

static void dojp(int op)
{
    int cc = z8cc();
    dojump((cc < 0 ? 8 : cc) << 4 | op, cc < 0 ? 0xC4 : -1,
           "Allowed modes: CC,addr / T,addr / @RR / @addr.");
}

// srp, trap: | op | byte |, the value with or without '#'; bswap, mult: | op | R | (mult: RR).
static void doone(int op, int type)
{
    expval e;
    int m = parseop(&e);
    if (m == ZM_BAD)
        return;
    if ((type == T_SRP || type == T_TRAP) && (m == ZM_IM || m == ZM_ER)) {
        code(op);
        rbyte(&e);
    } else if (type == T_BSWAP && (m == ZM_W || m == ZM_ER)) {
        code(op);
        rbyte(&e);
    } else if (type == T_MULT && (m == ZM_WW || m == ZM_ER)) {
        code(op);
        ebyte(&e);
    } else {
        bad(type == T_SRP ? "Allowed modes: (#)val." : type == T_TRAP ? "TRAP requires a #." : mbad);
    }
}

//  pushx, popx: | op | ER 11-4 | ER 3-0, 0 |.
static void dopushx(int op)
{
    expval e;
    int m = parseop(&e);
    if (m == ZM_BAD)
        return;
    if (m == ZM_ER) {
        code(op);
        erword(&e, G_ERHI, lnk, 0);
    } else {
        bad();
    }
}

//  [1F] | op | ER pair | (ER,ER) and [1F] | op+1 | IM | ER1 | (ER,#IM).
static void doalux(int op, int flags)
{
    expval d, s;
    if (!z8ops2(&d, &s))
        return;
    if (d.e_mode == ZM_ER && s.e_mode == ZM_ER) {
        prefix(flags);
        code(op);
        erpair(&d, &s);
    } else if (d.e_mode == ZM_ER && s.e_mode == ZM_IM) {
        prefix(flags);
        code(op + 1);
        ibyte(&s);
        erword(&d, G_ER, lnk, 0);
    } else {
        bad();
    }
}

// The working-pair byte of @.rr: 0xE0 + the even pair number (slot 2).
static void drrbyte(expval* e) { outrelm1(e, G_PAIR, 0xE0); }

static void doldx()
{
    expval d, s;
    if (!z8ops2(&d, &s))
        return;
    int md = d.e_mode, ms = s.e_mode;
    if ((md == ZM_W || md == ZM_IW) && ms == ZM_ER) {
        code(md == ZM_W ? 0x84 : 0x85);         // | 84 | r1 ER2 11-8 | ER2 7-0 |
        erword(&s, G_ER, 0, d.e_addr << 12);
    } else if (isreg(md) && (ms == ZM_IWW || ms == ZM_EIR)) {
        code(0x86);                             // | 86 | IRR2 | R1 |
        ebyte(&s, 0);
        rbyte(&d, 0);
    } else if (isind(md) && ms == ZM_DRR) {
        code(0x87);                             // | 87 | IRR2 | IR1 |
        drrbyte(&s);
        rbyte(&d);
    } else if (md == ZM_W && isxx(ms)) {
        code(0x88);                             // | 88 | r1 rr2 | X |
        nibbles(d.e_addr, (uint32_t)(ms - ZM_X));
        ibyte(&s);
    } else if (isxx(md) && ms == ZM_W) {
        code(0x89);                             // | 89 | rr1 r2 | X |
        nibbles((uint32_t)(md - ZM_X), s.e_addr);
        ibyte(&d);
    } else if (md == ZM_ER && (ms == ZM_W || ms == ZM_IW)) {
        code(ms == ZM_W ? 0x94 : 0x95);         // | 94 | r2 ER1 11-8 | ER1 7-0 |
        erword(&d, G_ER, lnk, s.e_addr << 12);
    } else if ((md == ZM_IWW || md == ZM_EIR) && isreg(ms)) {
        code(0x96);                             // | 96 | R2 | IRR1 |
        rbyte(&s);
        ebyte(&d);
    } else if (md == ZM_DRR && isind(ms)) {
        code(0x97);                             // | 97 | IR2 | IRR1 |
        rbyte(&s);
        drrbyte(&d);
    } else if (md == ZM_ER && ms == ZM_ER) {
        code(0xE8);                             // | E8 | ER pair |
        erpair(&d, &s);
    } else if (md == ZM_ER && ms == ZM_IM) {
        code(0xE9);                             // | E9 | IM | ER1 |
        ibyte(&s);
        erword(&d, G_ER, lnk, 0);
    } else {
        bad();
    }
}

//  | 1F | E8 | ER2 11-4 | ER2 3-0, E | E0+r1 | (r,ER) and | 1F | E8 | ER pair | (ER,ER).
static void doldwx(int op)
{
    expval d, s;
    if (!z8ops2(&d, &s))
        return;
    if (d.e_mode == ZM_W && s.e_mode == ZM_ER) {
        code(PFX);
        code(op);
        erword(&s, G_ERHI, lnk, 0x0E);
        rbyte(&d);
    } else if (d.e_mode == ZM_ER && s.e_mode == ZM_ER) {
        code(PFX);
        code(op);
        erpair(&d, &s);
    } else {
        bad();
    }
}

//  | 98 | r1 r2 | X | and | 99 | rr1 rr2 | X |.
static void dolea(int op)
{
    expval d, s;
    if (!z8ops2(&d, &s))
        return;
    int x;
    if (d.e_mode == ZM_W && isxw(s.e_mode)) {
        x = s.e_mode - ZM_XW;
    } else if (d.e_mode == ZM_WW && isxx(s.e_mode)) {
        x = s.e_mode - ZM_X;
        ++op;
    } else {
        bad("Allowed modes: R,X(R) and RR,X(RR).");
        return;
    }
    code(op);
    nibbles(d.e_addr, (uint32_t)x);
    width8(&s);
    ibyte(&s);
}

// The bit byte | value, number, r |: value into bit 7, number into bits 4-6; a relocatable
// one merged through its slot; both relocatable: the byte from the offsets and the report.
static void bitbyte(expval* v, expval* n, uint32_t r, int type)
{
    if (!isrel(v) && v->e_addr > 1)
        errmsg('a', "Required bit value is 0 or 1.");
    if (!isrel(n) && n->e_addr > 7)
        errmsg('a', "Required bit number is 0 - 7.");
    width(v, 1, "1-Bit value out of range.");
    width(n, 7, "3-Bit value out of range.");
    uint32_t b = (v->e_addr & 1) << 7 | (n->e_addr & 7) << 4 | r;
    if (isrel(v) && isrel(n)) {
        if (type == T_BIT)
            errmsg('r', "Both Arguments Cannot Be Relocatable.");
        else
            errmsg('a', "Only one relocatable argument allowed.");
        code((int)b);
    } else if (isrel(v)) {
        outrelm1(v, G_BITV, b & 0x7F);
    } else if (isrel(n)) {
        outrelm1(n, lnk | G_BITN, b & 0x8F);
    } else {
        code((int)b);
    }
}

// The bit value (given, or fixed by the variant: bclr 0, bset 1, btjnz 1, btjz 0), then the bit
// number; each followed by a comma.
static void bitargs(expval* v, expval* n, int variant, int type)
{
    expclear(v);
    if (variant == 0) {
        evalexp(v);
        chkcomma(1);
    } else {
        v->e_addr = type == T_BIT ? (uint32_t)(variant == 2) : (uint32_t)(variant == 1);
    }
    expclear(n);
    evalexp(n);
    chkcomma(1);
}

//  bit, bclr, bset: | E2 | bit byte |.
static void dobit(int op, int variant)
{
    expval v, n, r;
    bitargs(&v, &n, variant, T_BIT);
    if (parseop(&r) == ZM_BAD)
        return;
    if (r.e_mode != ZM_W) {
        bad("Addressing mode must be R.");
        return;
    }
    code(op);
    bitbyte(&v, &n, r.e_addr, T_BIT);
}

//  btj, btjnz, btjz: | F6 | bit byte | RA | (r) and | F7 | bit byte | RA | (@r).
static void dobtj(int op, int variant)
{
    expval v, n, r, t;
    bitargs(&v, &n, variant, T_BTJ);
    if (parseop(&r) == ZM_BAD)
        return;
    chkcomma(1);
    z8target(&t);
    if (r.e_mode != ZM_W && r.e_mode != ZM_IW) {
        bad("Addressing mode must be R or @R.");
        return;
    }
    code(r.e_mode == ZM_W ? op : op + 1);
    bitbyte(&v, &n, r.e_addr, T_BTJ);
    z8rel(&t);
}

static void encode(opentry* op)
{
    int v = (int)op->op_value, f = op->op_flags & ~OPF_LAST;
    switch (op->op_type) {
    case T_SINGLE:
    case T_INC: dosingle(v, op->op_type, f); break;
    case T_ALU: doalu(v, f); break;
    case T_INCW:
    case T_DECW: doword(v); break;
    case T_LD: doload(); break;
    case T_LDC:
    case T_LDCI: doldc(v, op->op_type); break;
    case T_DJNZ: z8djnz(v); break;
    case T_JR: z8jr(v); break;
    case T_JP: dojp(v); break;
    case T_CALL: dojump(0xD6, v, "Allowed modes: @RR / @addr / addr."); break;
    case T_SRP:
    case T_TRAP:
    case T_BSWAP:
    case T_MULT: doone(v, op->op_type); break;
    case T_INH: code(v); break;
    case T_PUSHX: dopushx(v); break;
    case T_ALUX: doalux(v, f); break;
    case T_LDX: doldx(); break;
    case T_LDWX: doldwx(v); break;
    case T_LEA: dolea(v); break;
    case T_BIT: dobit(v, f); break;
    case T_BTJ: dobtj(v, f); break;
    default: refuseop('o', "Internal Opcode Error."); break;
    }
}

void machine(opentry* op) { cycframe(encode, op, &ez8cycles); }
