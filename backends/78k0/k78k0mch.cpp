// Renesas/NEC 78K/0 encoder: mchinit, machine and one handler per row type.
#include "k78k0.h"

static_assert(sizeof(k0cyc) == 256);

// Counts by the first code byte; the prefixes 0x31, 0x61, 0x71 select a page by the next byte.
static const cycdef cycles = {k0cyc, 0, k0pages, nullptr, 3};

// The left probe of a bit operand: any 8-bit or special register, any register in brackets.
static int lprobe(int, int, int) { return 1; }

static const k78par par = {
    {M_R8, M_RP, M_SPEC, M_IND, M_INDB, M_INDR, M_IMM, M_SADDR, M_BOTH, M_SFR, M_EXCL, M_A16},
    k0regs, k0pairs, k0specs, lprobe, nullptr,
};

static const char* const mbc = "B and C are the only 8-Bit registers allowed.";
static const char* const monea = "One of the arguments must be A.";

void mchinit()
{
    bkinit();
    hlsym->sy_value = 0;    // low byte first
    k78init(&par);
}

// 16-bit value of a row, low byte first.
static void code2(uint32_t v)
{
    code(v);
    code(v >> 8);
}

// [HL+C] 0, [HL+B] 1; -1 reported.
static int hlreg(const k78op* o)
{
    if (o->e.e_addr != 3) {
        bad(mhl);
        return -1;
    }
    if (o->c == 2 || o->c == 3)
        return o->c - 2;
    bad(mbc);
    return -1;
}

//  | 60+r | A,r  | 70+r | r,A  | A0+r | byte |  | 11 saddr byte |  | 13 sfr byte |  | 85 87 95 97 |
//  | AE byte |  | AA AB BA BB |  | F0 saddr |  | F4 sfr |  | 8E lo hi |, and the stores back
static const movcodes movs = {0x11, 0x13, 0xF0, 0xF4, 0x8E, 0xF2, 0xF6, 0x9E};

static void domov()
{
    k78op d, s;
    if (!getop2(&d, &s))
        return;
    int dm = bysel(d.m), sm = bysel(s.m);
    int k;
    if (dm == M_R8 && sm == M_R8) {
        if (isa(&d) && !isa(&s))
            code(0x60 + s.c);
        else if (isa(&s) && !isa(&d))
            code(0x70 + d.c);
        else
            bad("MOV  A,A  is not allowed.");
    } else if (dm == M_R8 && sm == M_IMM) {
        code(0xA0 + d.c);
        outbyte(&s.e);
    } else if (isa(&d) && sm == M_IND) {
        if ((k = dehl(&s)) >= 0)
            code(0x85 + 2 * k);
    } else if (dm == M_IND && isa(&s)) {
        if ((k = dehl(&d)) >= 0)
            code(0x95 + 2 * k);
    } else if (isa(&d) && sm == M_INDB) {
        if (hlonly(&s)) {
            code(0xAE);
            outoff(&s.e);
        }
    } else if (dm == M_INDB && isa(&s)) {
        if (hlonly(&d)) {
            code(0xBE);
            outoff(&d.e);
        }
    } else if (isa(&d) && sm == M_INDR) {
        if ((k = hlreg(&s)) >= 0)
            code(0xAA + k);
    } else if (dm == M_INDR && isa(&s)) {
        if ((k = hlreg(&d)) >= 0)
            code(0xBA + k);
    } else if (!movmem(&d, &s, dm, sm, &movs)) {
        bad();
    }
}

//  | 30+r |  | 05 07 |  | DE byte |  | 31 8A/8B |  | 83 saddr |  | 93 sfr |  | CE lo hi |
static void doxch()
{
    k78op d, s;
    if (!getop2(&d, &s))
        return;
    int sm = bysel(s.m);
    int k;
    if (d.m == M_R8 && s.m == M_R8) {
        if (isa(&d) && isa(&s))
            bad("XCH  A,A  is not allowed.");
        else if (isa(&d) || isa(&s))
            code(0x30 + (isa(&d) ? s.c : d.c));
        else
            bad(monea);
    } else if (!isa(&d)) {
        bad();
    } else if (sm == M_IND) {
        if ((k = dehl(&s)) >= 0)
            code(0x05 + 2 * k);
    } else if (sm == M_INDB) {
        if (hlonly(&s)) {
            code(0xDE);
            outoff(&s.e);
        }
    } else if (sm == M_INDR) {
        if ((k = hlreg(&s)) >= 0) {
            code(0x31);
            code(0x8A + k);
        }
    } else if (sm == M_SADDR) {
        code(0x83);
        outsaddr(&s.e);
    } else if (sm == M_SFR) {
        code(0x93);
        outsfr(&s.e);
    } else if (isword(sm)) {
        code(0xCE);
        outword(&s.e);
    } else {
        bad();
    }
}

static int issp(const k78op* o) { return o->m == M_SPEC && o->c == 1; }

//  | C0+2rp | D0+2rp |  | 10+2rp lo hi |  | EE saddr lo hi |  | FE sfr lo hi |  | 89 99 A9 B9 | 02 03 |
static void domovw()
{
    k78op d, s;
    if (!getop2(&d, &s))
        return;
    int dm = bysel(d.m), sm = bysel(s.m);
    if (dm == M_RP && sm == M_RP) {
        if (isax(&d) && !isax(&s))
            code(0xC0 + 2 * s.c);
        else if (isax(&s) && !isax(&d))
            code(0xD0 + 2 * d.c);
        else
            bad("MOVW AX,AX is invalid.");
    } else if (sm == M_IMM && (dm == M_RP || issp(&d) || dm == M_SADDR || dm == M_SFR)) {
        if (dm == M_RP) {
            code(0x10 + 2 * d.c);
        } else if (dm == M_SFR) {
            even(&d.e);
            code(0xFE);
            outsfr(&d.e);
        } else {
            code(0xEE);
            if (dm == M_SADDR) {
                even(&d.e);
                outsaddr(&d.e);
            } else {
                code(0x1C);
            }
        }
        outword(&s.e);
    } else if (isax(&d) && (issp(&s) || sm == M_SADDR || sm == M_SFR || isword(sm))) {
        if (issp(&s)) {
            code(0x89);
            code(0x1C);
        } else if (sm == M_SADDR) {
            even(&s.e);
            code(0x89);
            outsaddr(&s.e);
        } else if (sm == M_SFR) {
            even(&s.e);
            code(0xA9);
            outsfr(&s.e);
        } else {
            code(0x02);
            outword(&s.e);
        }
    } else if (isax(&s) && (issp(&d) || dm == M_SADDR || dm == M_SFR || isword(dm))) {
        if (issp(&d)) {
            code(0x99);
            code(0x1C);
        } else if (dm == M_SADDR) {
            even(&d.e);
            code(0x99);
            outsaddr(&d.e);
        } else if (dm == M_SFR) {
            even(&d.e);
            code(0xB9);
            outsfr(&d.e);
        } else {
            code(0x03);
            outword(&d.e);
        }
    } else {
        bad();
    }
}

//  | 61 k+8+r | A,r  | 61 k+r | r,A  | k+0D byte |  | k+0E saddr |  | k+08 lo hi |  | k+0F |
//  | k+09 byte |  | 31 k+0A/0B |  | k+88 saddr byte |
static void doalu(uint32_t k)
{
    k78op d, s;
    if (!getop2(&d, &s))
        return;
    int sm = bysel(s.m);
    int dm = d.m == M_BOTH ? M_SADDR : d.m;    // the destination of saddr,#byte is a saddr
    if (d.m == M_R8 && s.m == M_R8) {
        if (!isa(&d) && !isa(&s)) {
            bad(monea);
            return;
        }
        code(0x61);
        code(isa(&d) && isa(&s) ? k + 1 : isa(&d) ? k + 8 + s.c : k + d.c);
    } else if (d.m == M_R8 && !isa(&d)) {
        bad("The first argument must be A.");
    } else if (dm == M_SADDR) {
        if (sm != M_IMM) {
            bad("Immediate(#) second argument required.");
            return;
        }
        code(k + 0x88);
        outsaddr(&d.e);
        outbyte(&s.e);
    } else if (!isa(&d)) {
        bad();
    } else if (sm == M_IMM) {
        code(k + 0x0D);
        outbyte(&s.e);
    } else if (sm == M_SADDR) {
        code(k + 0x0E);
        outsaddr(&s.e);
    } else if (sm == M_SFR || isword(sm)) {
        code(k + 0x08);
        outword(&s.e);
    } else if (sm == M_IND && s.c == 3) {
        code(k + 0x0F);
    } else if (sm == M_INDB && s.c == 3) {
        code(k + 0x09);
        outoff(&s.e);
    } else if (sm == M_INDR && s.e.e_addr == 3 && (s.c == 2 || s.c == 3)) {
        code(0x31);
        code(k + 0x0A + s.c - 2);
    } else {
        bad();
    }
}

//  | op+r |  | op+41 saddr |
static void doincdec(uint32_t op)
{
    k78op d;
    if (getop(&d) == 0)
        return;
    if (d.m == M_R8) {
        code(op + d.c);
    } else if (d.m == M_SADDR || d.m == M_BOTH) {
        code(op + 0x41);
        outsaddr(&d.e);
    } else {
        bad();
    }
}

// ror rorc rol rolc A[,1]
static void dorot(uint32_t op)
{
    if (rotops())
        code(op);
}

//  | 31 90 | ror4  | 31 80 | rol4
static void dorot4(uint32_t v)
{
    k78op d;
    if (getop(&d) == 0)
        return;
    if (d.m == M_IND && d.c == 3)
        code2(v);
    else
        bad("Only [HL] is allowed.");
}

// ---------------------------------------------------------------- bit operations

// Forms of the instructions that read or write CY, by k (and1 5, or1 6, xor1 7) or the row.
static const bitenc tomov1[5] = {
    {0x61, 0x8C, 0}, {0x71, 0x04, 1}, {0x71, 0x84, 0}, {0x71, 0x04, 2}, {0x71, 0x0C, 3},
};
static const bitenc frommov1[5] = {
    {0x61, 0x89, 0}, {0x71, 0x01, 1}, {0x71, 0x81, 0}, {0x71, 0x01, 2}, {0x71, 0x09, 3},
};

// A first operand CY followed by ',': 1 with the cursor after the comma, the register code in
// *c; else 0 with the cursor unmoved.
static int cyfirst(uint16_t* c)
{
    char* save = lineptr;
    if (kwfindc4(k0specs, c) && chkcomma(0))
        return 1;
    lineptr = save;
    return 0;
}

// mov1 CY,bit and bit,CY: the bit operand after CY, or CY after the last comma.
static void domov1()
{
    uint16_t c;
    if (cyfirst(&c)) {
        if (c != 0)
            bad("Only special register CY allowed as destination.");
        else
            bitop(tomov1, G_BIT);
        return;
    }
    k78cut cut;
    expval t;
    int tm = lastsplit(&cut, &t, &c);
    if (tm > 0 && (tm != M_SPEC || c != 0))
        bad("Only special register CY allowed as source.");
    else if (tm == 0)
        bad();
    else if (tm > 0)
        bitop(frommov1, G_BIT, &cut);
    lastend(&cut);
}

//  | 61 k+88+16b |  | 71 k+16b 1E |  | 71 k+80+16b |  | 71 k+16b saddr |  | 71 k+8+16b sfr |
static void dobit1(uint32_t k)
{
    uint16_t c;
    if (!cyfirst(&c) || c != 0) {
        bad();
        return;
    }
    const bitenc row[5] = {
        {0x61, (uint8_t)(k + 0x88), 0}, {0x71, (uint8_t)k, 1}, {0x71, (uint8_t)(k + 0x80), 0},
        {0x71, (uint8_t)k, 2}, {0x71, (uint8_t)(k + 8), 3},
    };
    bitop(row, G_BIT);
}

// set1 clr1: CY | 20 | 21 |, or a bit operand | 61 k+80+16b |  | k+16b 1E |  | 71 (k AND 3)+80+16b |
//  | k+16b saddr |  | 71 k+16b sfr |
static void dosetclr(uint32_t k)
{
    if (cyonly(k == 0x0A ? 0x20 : 0x21))
        return;
    const bitenc row[5] = {
        {0x61, (uint8_t)(k + 0x80), 0}, {0, (uint8_t)k, 1}, {0x71, (uint8_t)((k & 3) + 0x80), 0},
        {0, (uint8_t)k, 2}, {0x71, (uint8_t)k, 3},
    };
    bitop(row, G_BIT);
}

// bt bf btclr: a bit operand, then the branch target after the last comma.
static const bitenc btrows[3][5] = {
    {{0x31, 0x0E, 0}, {0, 0x8C, 1}, {0x31, 0x86, 0}, {0, 0x8C, 2}, {0x31, 0x06, 3}},
    {{0x31, 0x0F, 0}, {0x31, 0x03, 1}, {0x31, 0x87, 0}, {0x31, 0x03, 2}, {0x31, 0x07, 3}},
    {{0x31, 0x0D, 0}, {0x31, 0x01, 1}, {0x31, 0x85, 0}, {0x31, 0x01, 2}, {0x31, 0x05, 3}},
};

static void dobt(uint32_t v) { bitbranch(btrows[v], G_BIT); }

// ---------------------------------------------------------------- calls and branches

// callf: | 0C + 16 x (bits 8-10) | bits 0-7 |, the address in 0x0800-0x0FFF.
static void docallf(uint32_t op)
{
    k78op d;
    if (getop(&d) == 0)
        return;
    if (!isaddr(d.m)) {
        bad("Invalid CALLF argument");
        return;
    }
    if (isconst(&d.e) && ((d.e.e_addr & 0xFFFF) < 0x0800 || (d.e.e_addr & 0xFFFF) > 0x0FFF)) {
        bad("Address is outside of CallF Range");
        return;
    }
    outrelm2(&d.e, G_CALLF, op);
}

//  | 61 D0+(n AND 2)x16+(n AND 1)x8 |
static void dosel(uint32_t op)
{
    uint16_t n;
    if (!kwfindc4(k0banks, &n)) {
        bad("RB0, RB1, RB2, or RB3 bank required.");
        return;
    }
    code(0x61);
    code(op + (n & 2) * 16 + (n & 1) * 8);
}

// mulu X, divuw C: the register the row names, else nothing is written.
static void doreg(uint32_t v, uint16_t reg, const char* text)
{
    k78op d;
    if (getop(&d) == 0)
        return;
    if (d.m == M_R8 && d.c == reg)
        code2(v);
    else
        bad(text);
}

static void encode(opentry* op)
{
    uint32_t v = op->op_value;
    switch (op->op_type) {
    case T_SETDP: dosetdp(); break;
    case T_DPGBL: dodpgbl(); break;
    case T_SADSFR: k78::dosel((int)v); break;
    case T_MOV: domov(); break;
    case T_XCH: doxch(); break;
    case T_MOVW: domovw(); break;
    case T_XCHW: doxchw(v, 2); break;
    case T_ALU: doalu(v); break;
    case T_ALUW: doaluw(v, "The correct form is AX,#Word."); break;
    case T_INC:
    case T_DEC: doincdec(v); break;
    case T_INCW:
    case T_DECW: doincw(v, 2); break;
    case T_ROT: dorot(v); break;
    case T_ROT4: dorot4(v); break;
    case T_MOV1: domov1(); break;
    case T_BIT1: dobit1(v); break;
    case T_SET1:
    case T_CLR1: dosetclr(v); break;
    case T_NOT1: donot1(v); break;
    case T_CALL: docall(v); break;
    case T_CALLF: docallf(v); break;
    case T_CALLT: docallt(v, G_CALLT); break;
    case T_PUSH:
    case T_POP: dopush(v, 2, v == 0xB1 ? 0x22 : 0x23); break;
    case T_BR: dobr(v, 2, 0x9B, 0xFA); break;
    case T_BCC: dobcc(v); break;
    case T_BT:
    case T_BF:
    case T_BTCLR: dobt(v); break;
    case T_DBNZ: dodbnz(0x8A, 0x8B, (int)v); break;
    case T_SEL: dosel(v); break;
    case T_INH: code(v); break;
    case T_INH2: code2(v); break;
    case T_MULU: doreg(v, 0, "X is the only 8-Bit register allowed."); break;
    case T_DIVUW: doreg(v, 2, "C is the only 8-Bit register allowed."); break;
    default: refuseop('o', "Internal Opcode Error."); break;
    }
}

void machine(opentry* op) { cycframe(encode, op, &cycles); }
