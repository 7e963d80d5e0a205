// eZ80 encoder: mchinit, machine, the suffix prefixes, one handler per row type, cycle counts.
#include "qvasm.h"
#include "ez80.h"

int z80mode;

static int sfx;             // suffix code of the statement's row
static int jpsfx;           // jp.l / jp.s: the prefix waits for the operand

static const char* const mbad = "Invalid Addressing Mode.";

void mchinit()
{
    bkinit();
    hlsym->sy_value = 0;    // low byte first
    setaddrw(3);
    z80mode = 1;
    zcol = &ez80column;
    zdeny = 0;
    zpfxmsg = nullptr;
}

static void bad(const char* text = mbad) { errmsg('a', text); }

// Suffix rules of a form: S/L only, SIS/LIL only, or none.
static void sfxsl()
{
    if (sfx != SX_NONE && sfx != SX_L && sfx != SX_S)
        bad("Only .S and .L suffixes allowed.");
}

static void sfxlil()
{
    if (sfx != SX_NONE && sfx != SX_SIS && sfx != SX_LIL)
        bad("Only .SIS and .LIL suffixes allowed.");
}

static void sfxnone()
{
    if (sfx != SX_NONE)
        bad("Opcode suffixes are invalid.");
}

static void disp(expval* e)
{
    e->e_mode = 1;
    outrel1(e, zcol->zc_dispmode);
}

// A 16-bit address within the current 64K page: the low 16 bits, no range check.
static void page16(expval* e)
{
    e->e_mode = 1;
    outrelm2(e, 0x0134, 0);
}

static void word24(expval* e)
{
    e->e_mode = 1;
    outrel3(e, 0);
}

// Every 16/24-bit address and pair immediate, sized by the mode and the suffix.
static void adrout(expval* e)
{
    int il = sfx == SX_IL || sfx == SX_LIL, is = sfx == SX_IS || sfx == SX_SIS;
    if (z80mode) {
        if (il)
            word24(e);
        else if (is)
            bad(".IS and .SIS suffixes are invalid in Z80 mode.");
        else
            page16(e);
    } else {
        if (il) {
            bad(".IL and .LIL suffixes are invalid in ADL mode.");
        } else if (is) {
            e->e_mode = 1;
            outrel2(e, 0);
        } else {
            word24(e);
        }
    }
}

static int isimm(const expval* e) { return e->e_mode == ZM_IMM || e->e_mode == ZM_EXPR; }
static int isr(const expval* e, int r) { return e->e_mode == ZM_R8 && (int)e->e_addr == r; }
static int isrr(const expval* e, int rr) { return e->e_mode == ZM_RR && (int)e->e_addr == rr; }
static int isidx(int m) { return m == ZM_PIX || m == ZM_PIY; }
// ixh 7, ixl 8, iyh 9, iyl 10: the index halves among the special registers.
static int ishalf(const expval* e)
{
    return e->e_mode == ZM_SPEC && e->e_addr >= 7 && e->e_addr <= 10;
}
static int halflow(const expval* e) { return e->e_addr == 8 || e->e_addr == 10; }
static int halfpfx(const expval* e) { return e->e_addr <= 8 ? 0xDD : 0xFD; }

// Step 1: the suffix as a prefix byte (0 none, 1 jp decides later), or -1 for a refused one.
static int sfxprefix(int type, int value)
{
    int jp = type == T_JP, ld = type == T_LD, call = type == T_CALL;
    if (!z80mode) {
        switch (sfx) {
        case SX_L:
            if (jp) return 1;
            return type == T_RET || (type == T_ED && (value == 0x4D || value == 0x45)) ? PX_LIL : -1;
        case SX_S: return jp ? 1 : PX_SIL;
        case SX_IL: return call ? PX_LIL : -1;
        case SX_LIL: return jp ? PX_LIL : -1;
        case SX_IS: return ld ? PX_SIS : call ? PX_LIS : -1;
        case SX_SIS: return PX_SIS;
        default: return 0;
        }
    }
    switch (sfx) {
    case SX_L: return jp ? 1 : PX_LIS;
    case SX_S: return jp ? 1 : -1;
    case SX_IL: return ld ? PX_LIL : call ? PX_SIL : -1;
    case SX_LIL: return PX_LIL;
    case SX_IS: return call ? PX_SIS : -1;
    case SX_SIS: return jp ? PX_SIS : -1;
    default: return 0;
    }
}

// ld with an index half or i, r, mb (codes of ezrspec) on either side.
//  half,r | DD/FD | 01 10h rrr |   r,half | DD/FD | 01 rrr 10h |   half,n | DD/FD | 00 10h 110 |
static void ldspec(expval* d, expval* s)
{
    sfxnone();
    int dh = ishalf(d), sh = ishalf(s);
    if (dh && sh) {
        if (halfpfx(d) != halfpfx(s)) {
            bad(halfpfx(d) == 0xDD ? "IYH and IYL are invalid second arguments."
                                   : "IXH and IXL are invalid second arguments.");
            return;
        }
        zpfx(halfpfx(d));
        outabs1((uint32_t)(0x64 + 8 * halflow(d) + halflow(s)));
    } else if (dh || sh) {
        expval* h = dh ? d : s;
        expval* o = dh ? s : d;
        if (o->e_mode == ZM_SPEC) {
            bad(dh ? "I, R, and MB are invalid second arguments."
                   : "I, R, and MB are invalid first arguments.");
        } else if (dh && isimm(s)) {
            zpfx(halfpfx(d));
            outabs1(halflow(d) ? 0x2E : 0x26);
            zbyte(s, 0);
        } else if (o->e_mode == ZM_R8 && (o->e_addr == 4 || o->e_addr == 5)) {
            bad("H and L are invalid.");
        } else if (o->e_mode == ZM_R8) {
            int r = (int)o->e_addr;
            zpfx(halfpfx(h));
            if (dh)
                outabs1((uint32_t)((halflow(d) ? 0x68 : 0x60) + r));
            else
                outabs1((uint32_t)((halflow(s) ? 0x45 : 0x44) + (r << 3)));
        } else {
            bad();
        }
    } else if (d->e_mode == ZM_SPEC && s->e_mode == ZM_R8) {
        // ld i,a 47, ld r,a 4F, ld mb,a 6D
        if (s->e_addr != 7)
            bad("Second argument must be A.");
        else
            zedop(d->e_addr == 11 ? 0x6D : (int)d->e_addr);
    } else if (d->e_mode == ZM_R8 && s->e_mode == ZM_SPEC) {
        // ld a,i 57, ld a,r 5F, ld a,mb 6E
        if (d->e_addr != 7)
            bad("Second argument must be A.");
        else
            zedop(s->e_addr == 11 ? 0x6E : (int)s->e_addr + 0x10);
    } else if (d->e_mode == ZM_SPEC && d->e_addr == 0x47 && isrr(s, 2)) {
        zedop(0xC7);
    } else if (isrr(d, 2) && s->e_mode == ZM_SPEC && s->e_addr == 0x47) {
        zedop(0xD7);
    } else {
        bad();
    }
}

// The pair of ld rr,(hl) / (hl),rr and their indexed forms: sp is refused.
static int nosp(const expval* e)
{
    if (e->e_addr == 3) {
        bad("SP is not allowed.");
        return 0;
    }
    return 1;
}

//  ld: | 01 ddd sss | 00 rrr 110 n | 00 rr0 001 nn | ED 00 rr0 111 | ED 00 rr1 111 | ...
static void doload()
{
    expval d, s;
    parseop(&d);
    chkcomma(1);
    parseop(&s);
    int md = d.e_mode, ms = s.e_mode;
    int rd = (int)(d.e_addr & 7);
    if (md == ZM_R8 && ms == ZM_R8 && d.e_addr == s.e_addr && rd <= 3) {
        // 0x40 0x49 0x52 0x5B are the prefix bytes: a no-op in their place.
        bad("Arguments B,B / C,C / D,D / E,E are invalid.");
        outabs1(0x00);
    } else if (md == ZM_SPEC || ms == ZM_SPEC) {
        ldspec(&d, &s);
    } else if (md == ZM_R8 && ms == ZM_R8) {
        sfxnone();
        rform(0, 0x40 | rd << 3, &s, 0);
    } else if (md == ZM_R8 && (ms == ZM_PHL || isidx(ms))) {
        sfxsl();
        rform(0, 0x40 | rd << 3, &s, 0);
    } else if (md == ZM_R8 && isimm(&s)) {
        sfxnone();
        outabs1((uint32_t)(0x06 | rd << 3));
        zbyte(&s, 0);
    } else if (rd == 7 && md == ZM_R8 && ms == ZM_PEXP) {
        sfxlil();
        outabs1(0x3A);
        adrout(&s);
    } else if (rd == 7 && md == ZM_R8 && (ms == ZM_PRR + 0 || ms == ZM_PRR + 1)) {
        sfxsl();
        outabs1(ms == ZM_PRR ? 0x0A : 0x1A);
    } else if (md == ZM_RR && ms == ZM_PHL) {
        sfxsl();
        // ld rr,(hl): ED 07/17/27, ix 37, iy 31
        if (nosp(&d))
            zedop(d.e_addr == 5 ? 0x37 : d.e_addr == 6 ? 0x31 : 0x07 | rd << 4);
    } else if (md == ZM_PHL && ms == ZM_RR) {
        sfxsl();
        // ld (hl),rr: ED 0F/1F/2F, ix 3F, iy 3E
        if (nosp(&s))
            zedop(s.e_addr == 5 ? 0x3F : s.e_addr == 6 ? 0x3E : 0x0F | (int)s.e_addr << 4);
    } else if (md == ZM_RR && isidx(ms)) {
        sfxsl();
        if (nosp(&d)) {
            // ix,(ix+d) and iy,(iy+d) 37; the other index register 31
            int same = (d.e_addr == 5) == (ms == ZM_PIX);
            ixprefix(ms);
            outabs1((uint32_t)(d.e_addr >= 5 ? (same ? 0x37 : 0x31) : 0x07 | rd << 4));
            disp(&s);
        }
    } else if (isidx(md) && ms == ZM_RR) {
        sfxsl();
        if (nosp(&s)) {
            // (ix+d),ix and (iy+d),iy 3F; the other index register 3E
            int same = (s.e_addr == 5) == (md == ZM_PIX);
            ixprefix(md);
            outabs1((uint32_t)(s.e_addr >= 5 ? (same ? 0x3F : 0x3E) : 0x0F | (int)s.e_addr << 4));
            disp(&d);
        }
    } else if (md == ZM_RR && ms == ZM_PEXP) {
        sfxlil();
        int rr = (int)d.e_addr;
        if (rr == 2 || rr >= 5) {
            ixprefix(rr);
            outabs1(0x2A);
        } else {
            zedop(0x4B | rr << 4);
        }
        adrout(&s);
    } else if (md == ZM_PEXP && ms == ZM_RR) {
        sfxlil();
        int rr = (int)s.e_addr;
        if (rr == 2 || rr >= 5) {
            ixprefix(rr);
            outabs1(0x22);
        } else {
            zedop(0x43 | rr << 4);
        }
        adrout(&d);
    } else if (md == ZM_PEXP && isr(&s, 7)) {
        if (sfx != SX_NONE && sfx != SX_IS && sfx != SX_IL)
            bad("Only .IS and .IL suffixes allowed.");
        outabs1(0x32);
        adrout(&d);
    } else if ((md == ZM_PHL || isidx(md)) && (ms == ZM_R8 || isimm(&s))) {
        // | DD/FD | 70+r or 36 | d | n |
        sfxsl();
        int p = ixprefix(md);
        outabs1(ms == ZM_R8 ? 0x70 | (s.e_addr & 7) : 0x36);
        if (p != md)
            disp(&d);
        if (ms != ZM_R8)
            zbyte(&s, 0);
    } else if ((md == ZM_PRR + 0 || md == ZM_PRR + 1) && isr(&s, 7)) {
        sfxsl();
        outabs1(md == ZM_PRR ? 0x02 : 0x12);
    } else if (isrr(&d, 3) && ms == ZM_RR && (s.e_addr == 2 || s.e_addr >= 5)) {
        sfxsl();
        ixprefix((int)s.e_addr);
        outabs1(0xF9);
    } else if (md == ZM_RR && isimm(&s)) {
        sfxlil();
        outabs1((uint32_t)(0x01 | ixprefix((int)d.e_addr) << 4));
        adrout(&s);
    } else {
        bad();
    }
}

// call [cc,]nn: Z80 mode 24 bits for .il, else 16 in the page; ADL mode 16 bits for .is.
static void docall(int op)
{
    int c = zcond(ezrcond);
    expval e;
    zexpr(&e);
    outabs1(c < 0 ? 0xCD : (uint32_t)(op | c << 3));
    e.e_mode = 1;
    if (z80mode) {
        if (sfx == SX_IL)
            word24(&e);
        else
            page16(&e);
    } else {
        if (sfx == SX_IS)
            outrelm2(&e, 0x0100, 0);
        else
            word24(&e);
    }
}

// jp [cc,]nn and jp (hl) / (ix) / (iy).
static void dojp(int op)
{
    int c = zcond(ezrcond);
    expval e;
    if (c >= 0)
        zexpr(&e);
    else
        parseop(&e);
    int m = c >= 0 ? (int)ZM_EXPR : (int)e.e_mode;
    if (m == ZM_EXPR) {
        outabs1(c < 0 ? 0xC3 : (uint32_t)(op | c << 3));
        e.e_mode = 1;
        const char* msl = z80mode ? ".S and .L suffixes are invalid in Z80 mode."
                                  : ".S and .L suffixes are invalid in ADL mode.";
        if (sfx == SX_L || sfx == SX_S)
            bad(msl);
        if (sfx == SX_L || sfx == SX_LIL)
            word24(&e);
        else if (sfx == SX_S || sfx == SX_SIS)
            z80mode ? page16(&e) : (void)outrelm2(&e, 0x0100, 0);
        else
            z80mode ? page16(&e) : word24(&e);
    } else if (m == ZM_PHL || isidx(m)) {
        if (e.e_addr != 0 || e.e_baseptr != nullptr || e.e_flag != 0)
            bad("Indexed offset is invalid.");
        if (sfx == SX_SIS || sfx == SX_LIL)
            bad(".SIS and .LIL suffixes are invalid.");
        if (jpsfx) {
            // jp.l (hl) LIS, jp.s (hl) SIL; jp.l (ix) LIL, jp.s (ix) SIS
            if (m == ZM_PHL)
                outabs1(sfx == SX_L ? PX_LIS : PX_SIL);
            else
                outabs1(sfx == SX_L ? PX_LIL : PX_SIS);
        }
        ixprefix(m);
        outabs1(0xE9);
    } else {
        bad();
    }
}

//  | CB | 01 bbb rrr | and | DD CB d 01 bbb 110 |: the bit number merged into bits 3-5.
static void dobit(int op)
{
    expval b, s;
    zexpr(&b);
    chkcomma(1);
    parseop(&s);
    if (b.e_flag == 0 && b.e_baseptr == nullptr)
        rngchk((int32_t)b.e_addr, 0, 7, 'a', mbad);
    if (s.e_mode == ZM_R8)
        sfxnone();
    if (rformm(0xCB, op, &s, &b, 0x0208) != 0)
        bad();
}

static void doincdec(int op)
{
    expval e;
    parseop(&e);
    int m = e.e_mode;
    if (m == ZM_R8) {
        sfxnone();
        outabs1((uint32_t)(op | (e.e_addr & 7) << 3));
    } else if (m == ZM_PHL || isidx(m)) {
        int p = ixprefix(m);
        outabs1((uint32_t)(0x30 | op));
        if (p != m)
            disp(&e);
    } else if (m == ZM_RR) {
        int base = op == 0x04 ? 0x03 : 0x0B;
        outabs1((uint32_t)(base | ixprefix((int)e.e_addr) << 4));
    } else if (ishalf(&e)) {
        // | DD/FD | 00 10h 10x |
        sfxnone();
        zpfx(halfpfx(&e));
        outabs1((uint32_t)((halflow(&e) ? 0x28 : 0x20) | op));
    } else {
        bad();
    }
}

// A source of the ALU group: an index half, or rform with an immediate; 0 when encoded.
static int alusrc(int op, expval* s, const char* specmsg)
{
    if (ishalf(s)) {
        sfxnone();
        zpfx(halfpfx(s));
        outabs1((uint32_t)(op + 4 + halflow(s)));
        return 0;
    }
    if (s->e_mode == ZM_SPEC) {
        bad(specmsg);
        return 0;
    }
    if (s->e_mode == ZM_R8 || isimm(s))
        sfxnone();
    return rform(0, op, s, 1);
}

// add, adc, sbc: [a,]src / hl,ss / ix,pp.
static void doarith(int op, int type)
{
    expval d, s;
    parseop(&d);
    if (!chkcomma(0)) {
        if (alusrc(op, &d, mbad) != 0)
            bad();
        return;
    }
    parseop(&s);
    if (ishalf(&d)) {
        bad("Only a single argument allowed.");
        return;
    }
    if (isr(&d, 7)) {
        if (alusrc(op, &s, mbad) != 0)
            bad();
        return;
    }
    if (ishalf(&s)) {
        bad("A second argument requires the first to be A.");
        return;
    }
    if (d.e_mode != ZM_RR) {
        bad();
        return;
    }
    int kind = type == T_ADD ? 0 : type == T_ADC ? 1 : 2;
    zadd16(kind, (int)d.e_addr, &s, ZM_RR, "ADC and SUBC are invalid.");
}

// and cp or xor sub: src or a,src.
static void doalu(int op)
{
    static const char* const spec = "Valid argument is IXL, IXH, IYL, or IYH.";
    expval s;
    parseop(&s);
    if (chkcomma(0)) {
        expval d = s;
        parseop(&s);
        if (ishalf(&d)) {
            bad("Only a single argument allowed.");
            return;
        }
        if (!isr(&d, 7)) {
            bad("A second argument requires the first to be A.");
            return;
        }
    }
    if (alusrc(op, &s, spec) != 0)
        bad();
}

static void doex()
{
    expval d, s;
    parseop(&d);
    chkcomma(1);
    parseop(&s);
    if (d.e_mode == ZM_PSP && s.e_mode == ZM_RR && (s.e_addr == 2 || s.e_addr >= 5)) {
        ixprefix((int)s.e_addr);
        outabs1(0xE3);
    } else if (isrr(&d, 1) && isrr(&s, 2)) {
        sfxnone();
        outabs1(0xEB);
    } else if (d.e_mode == ZM_AF && s.e_mode == ZM_AF) {
        sfxnone();
        outabs1(0x08);
    } else {
        bad();
    }
}

// push/pop: | 11 qq0 101 | / | 11 qq0 001 |, af in the sp position.
static void dopush(int op)
{
    expval e;
    parseop(&e);
    if (e.e_mode == ZM_AF)
        outabs1((uint32_t)(op | 0x30));
    else if (e.e_mode == ZM_RR && e.e_addr != 3)
        outabs1((uint32_t)(op | ixprefix((int)e.e_addr) << 4));
    else
        bad("Invalid register or register pair.");
}

static void port(expval* e)
{
    e->e_mode = 1;
    outrel1(e, RM_UNSIGNED);
}

// in a,(n) | DB n |, in r,(c) | ED 01 rrr 000 |; out the mirror image.
static void doinout(int type)
{
    expval d, s;
    parseop(&d);
    chkcomma(1);
    parseop(&s);
    expval* r = type == T_IN ? &d : &s;
    expval* p = type == T_IN ? &s : &d;
    if (r->e_mode != ZM_R8) {
        bad();
    } else if (r->e_addr == 7 && p->e_mode == ZM_PEXP) {
        outabs1(type == T_IN ? 0xDB : 0xD3);
        port(p);
    } else if (p->e_mode == ZM_PR8 + 1 || p->e_mode == ZM_PRR + 0) {
        zedop((type == T_IN ? 0x40 : 0x41) | (int)(r->e_addr & 7) << 3);
    } else {
        bad();
    }
}

// in0 r,(n) | ED 00 rrr 000 | n |;  out0 (n),r | ED 00 rrr 001 | n |.
static void dorot(int op)
{
    expval e;
    parseop(&e);
    if (e.e_mode == ZM_R8)
        sfxnone();
    if (rform(0xCB, op, &e, 0) != 0)
        bad();
}

static void dorst()
{
    int v = zrstval("Valid RST values are N * 0x08, N = 0 -> 7.");
    outabs1((uint32_t)(0xC7 | (v < 0 ? 0 : v)));
}

static void domlt()
{
    expval e;
    parseop(&e);
    if (e.e_mode == ZM_RR && e.e_addr <= 3) {
        if (e.e_addr != 3 && sfx != SX_NONE)
            bad("Only SP allows .S and .L suffixes.");
        zedop(0x4C | (int)e.e_addr << 4);
    } else {
        bad();
    }
}

// tst [a,]src: | ED 00 rrr 100 | / | ED 34 | / | ED 64 n |.
static void dotst()
{
    expval e;
    parseop(&e);
    if (chkcomma(0)) {
        int isa = isr(&e, 7);
        parseop(&e);
        if (!isa) {
            bad("First argument must be A.");
            return;
        }
    }
    if (e.e_mode == ZM_R8) {
        sfxnone();
        zedop(0x04 | (int)(e.e_addr & 7) << 3);
    } else if (e.e_mode == ZM_PHL) {
        zedop(0x34);
    } else if (isimm(&e)) {
        sfxnone();
        zedop(0x64);
        zbyte(&e, 0);
    } else {
        bad();
    }
}

// ix or iy and the displacement written right behind it ('ix+5', 'iy-2'): 5 or 6, 0 when the
// operand is not an index register.
static int idxdisp(expval* e)
{
    int x = kwfinda4(ezridx);
    if (x == 0)
        return 0;
    if (!hasmore())
        refuseop('a', "Missing argument ?");
    else
        zexpr(e);
    return x & 0xFF;
}

//  lea rr,ix+d | ED 00 rr0 010 | d |, iy: | ED 00 rr0 011 | d |; ix/iy targets 32 54 55 33.
static void dolea()
{
    expval d, s;
    parseop(&d);
    chkcomma(1);
    expclear(&s);
    int x = idxdisp(&s);
    if (lstcycles == 0xFE)
        return;
    if (x == 0 || d.e_mode != ZM_RR || d.e_addr == 3) {
        lineptr = opend(lineptr);
        bad();
        return;
    }
    int rr = (int)d.e_addr, iy = x == 6;
    int b;
    if (rr <= 2)
        b = (0x02 | rr << 4) + iy;
    else if (rr == 5)
        b = iy ? 0x54 : 0x32;
    else
        b = iy ? 0x33 : 0x55;
    zedop(b);
    disp(&s);
}

static void dopea(int op)
{
    expval s;
    expclear(&s);
    int x = idxdisp(&s);
    if (lstcycles == 0xFE)
        return;
    if (x == 0) {
        lineptr = opend(lineptr);
        bad();
        return;
    }
    zedop(op + (x == 6));
    disp(&s);
}

// .adl / .z80 [n]: without n op_value; '.z80 n' is Z80 mode for n nonzero, '.adl n' ADL mode.
static void domode(int v)
{
    if (hasmore()) {
        expval e;
        zexpr(&e);
        needabs(&e);
        z80mode = (e.e_addr != 0) == (v == 1);
    } else {
        z80mode = v;
    }
    lsttype = 1;
    lstcycles = 0xFD;
}

// ---------------------------------------------------------------- cycle counts

static int inset(int b, const uint8_t* set, int n)
{
    for (int i = 0; i < n; ++i)
        if (set[i] == b)
            return 1;
    return 0;
}

static const uint8_t ten[] = {0x07, 0x0F, 0x17, 0x1F, 0x27, 0x2F, 0x31, 0x37, 0x3E, 0x3F};
static const uint8_t adl1[] = {0x01, 0x11, 0x21, 0x32, 0x3A};
static const uint8_t adl2[] = {0x22, 0x2A, 0x31};
static const uint8_t ed2[] = {0x43, 0x4B, 0x53, 0x5B, 0x73};

// The cycles that a prefix (lead 0x40 0x49 0x52 0x5B) or ADL mode (lead 0) adds to a statement
// of the row type and value; k is the position of the byte after the prefix.
static int cycadj(int lead, int type, int value, int k)
{
    int o0 = cycbyte(k), o1 = cycbyte(k + 1);
    int xy = o0 == 0xDD || o0 == 0xFD, ed = o0 == 0xED;
    int ret = type == T_RET, stk = type == T_PUSH || type == T_RST || type == T_PEA;
    int reti = type == T_ED && (value == 0x4D || value == 0x45);
    switch (lead) {
    case PX_SIS:
        if (type == T_LD)
            return xy && o1 == 0x21 ? 1 : xy && (o1 == 0x22 || o1 == 0x2A) ? 2 : 0;
        return type == T_CALL && o0 == 0xCD ? 1 : 0;
    case PX_LIS:
    case PX_SIL:
        if (type == T_LD) {
            if (o0 == 0x32)
                return 1;
            if ((xy || (ed && lead == PX_LIS)) && inset(o1, ten, 10))
                return 1;
            return xy && o1 == 0x22 ? 2 : 0;
        }
        if (type == T_CALL)
            return o0 == 0xCD ? 2 : 1;
        if (type == T_RST)
            return lead == PX_LIS ? 1 : 2;
        if (lead == PX_SIL)
            return 0;
        return ret || stk ? 1 : type == T_EX ? 2 : reti ? 3 : 0;
    case PX_LIL:
        if (type == T_LD) {
            if (inset(o0, adl1, 5))
                return 1;
            if (inset(o0, adl2, 3))
                return 2;
            if (xy)
                return o1 == 0x21 ? 1 : o1 == 0x22 || o1 == 0x2A ? 2 : 0;
            return ed && inset(o1, ed2, 5) ? 2 : ed && o1 == 0x7B ? 1 : 0;
        }
        if (type == T_CALL)
            return o0 == 0xCD ? 3 : 2;
        if (type == T_JP)
            return xy ? 0 : 1;
        return ret ? 1 : reti ? 3 : 0;
    default:
        if (type == T_LD) {
            if (inset(o0, adl1, 5))
                return 1;
            if (inset(o0, adl2, 3))
                return 2;
            if (xy)
                return inset(o1, ten, 10) || o1 == 0x21 ? 1 : o1 == 0x22 || o1 == 0x2A ? 2 : 0;
            return ed && (inset(o1, ten, 10) || o1 == 0x7B) ? 1 : ed && inset(o1, ed2, 5) ? 2 : 0;
        }
        if (type == T_CALL)
            return o0 == 0xCD ? 2 : 1;
        if (type == T_JP)
            return xy ? 0 : 1;
        return ret || stk ? 1 : type == T_EX ? 2 : reti ? 1 : 0;
    }
}

// The count of the statement's code: behind a prefix byte the lookup moves one byte on and
// costs one cycle; then the prefix's or ADL mode's extra cycles.
static void cyccount(int type, int value)
{
    int b = cycbyte(0);
    if (b < 0)
        return;
    if (cycez80.ct_base[b] == 0x90) {
        int c = cycfind(&cycez80p);
        lstcycles = c < 0x80 ? c + 1 + cycadj(b, type, value, 1) : 0x80;
    } else {
        int c = cycfind(&cycez80);
        lstcycles = c < 0x80 && !z80mode ? c + cycadj(0, type, value, 0) : c;
    }
}

void machine(opentry* op)
{
    cycbegin();
    zpfxseen = 0;
    sfx = op->op_flags & ~OPF_LAST;
    jpsfx = 0;
    int v = (int)op->op_value, type = op->op_type;
    if (type != T_MODE) {
        int p = sfxprefix(type, v);
        if (p < 0) {
            refuseop('a', "An unsupported instruction or addressing mode.");
            cycfinal();
            return;
        }
        if (p == 1)
            jpsfx = 1;
        else if (p != 0)
            outabs1((uint32_t)p);
    }
    switch (type) {
    case T_LD: doload(); break;
    case T_CALL: docall(v); break;
    case T_JP: dojp(v); break;
    case T_JR: zjr(v, ezrcond, "PE, PO, P, and M are invalid."); break;
    case T_DJNZ: zjr(v, nullptr, nullptr); break;
    case T_RET: zret(v, ezrcond, "Invalid condition code."); break;
    case T_BIT: dobit(v); break;
    case T_INC:
    case T_DEC: doincdec(v); break;
    case T_ADD:
    case T_ADC:
    case T_SBC: doarith(v, type); break;
    case T_ALU:
    case T_SUB: doalu(v); break;
    case T_EX: doex(); break;
    case T_PUSH: dopush(v); break;
    case T_IN:
    case T_OUT: doinout(type); break;
    case T_IN0:
    case T_OUT0:
        if (!zinout0(type == T_IN0, port))
            bad();
        break;
    case T_ROT: dorot(v); break;
    case T_RST: dorst(); break;
    case T_IM: zim("Valid interrupt modes are 0, 1, and 2."); break;
    case T_INH: outabs1((uint32_t)v); break;
    case T_ED:
    case T_EDX: zedop(v); break;
    case T_MLT: domlt(); break;
    case T_TST: dotst(); break;
    case T_TSTIO:
        if (!ztstio(v))
            bad();
        break;
    case T_LEA: dolea(); break;
    case T_PEA: dopea(v); break;
    case T_MODE: domode(v); break;
    default:
        refuseop('o', "Interna; Opcode Error.");
        break;
    }
    if (lstcycles == 0x80)
        cyccount(type, v);
    cycfinal();
}
