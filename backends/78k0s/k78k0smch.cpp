// Renesas/NEC 78K/0S encoder: mchinit, machine and one handler per row type.
#include "k78k0s.h"

// Counts by the first code byte; the prefix 0x0A selects its page by the next byte.
static const cycdef cycles = {k0scyc, 0, k0spages, nullptr, 1};

// The left probe of a bit operand: A and PSW, or [HL] in brackets.
static int lprobe(int mode, int code, int inbr)
{
    if (inbr)
        return mode == M_RP && code == 3;
    return (mode == M_R8 && code == 1) || (mode == M_SPEC && code == 2);
}

// No [pair+register] form; a bit operand [pair].b names HL or is reported.
static const k78par par = {
    {M_R8, M_RP, M_SPEC, M_IND, M_INDB, 0, M_IMM, M_SADDR, M_BOTH, M_SFR, M_EXCL, M_A16},
    k0sregs, k0spairs, k0sspecs, lprobe, mhl,
};

static const char* const maxonly = "AX is the only 16-Bit register allowed.";

void mchinit()
{
    bkinit();
    hlsym->sy_value = 0;    // low byte first
    k78init(&par);
}

static int issaddr(int m) { return m == M_SADDR || m == M_BOTH; }

//  | 0A k+2r | A,r  | k+2 byte |  | k+4 saddr |  | k+8 lo hi |  | k+14 | [HL]  | k+12 byte |
//  | k saddr byte | saddr,#byte
static void doalu(uint32_t k)
{
    k78op d, s;
    if (!getop2(&d, &s))
        return;
    if (issaddr(d.m)) {
        if (s.m != M_IMM) {
            bad("Immediate(#) second argument required.");
            return;
        }
        code(k);
        outsaddr(&d.e);
        outbyte(&s.e);
    } else if (!isa(&d)) {
        bad();
    } else if (s.m == M_R8) {
        code(0x0A);
        code(k + 2 * s.c);
    } else if (s.m == M_IMM) {
        code(k + 2);
        outbyte(&s.e);
    } else if (issaddr(s.m)) {      // the source 0xFF00-0xFF1F is a saddr whatever the choice
        code(k + 4);
        outsaddr(&s.e);
    } else if (s.m == M_SFR || isword(s.m)) {
        code(k + 8);
        outword(&s.e);
    } else if (s.m == M_IND) {
        if (hlonly(&s))
            code(k + 14);
    } else if (s.m == M_INDB) {
        if (hlonly(&s)) {
            code(k + 12);
            outoff(&s.e);
        }
    } else {
        bad();
    }
}

//  | k |
static void dorot(uint32_t k)
{
    if (rotops())
        code(k);
}

// inc (k C5), dec (k D5): | 0A k-4+2r | r  | k saddr |
static void doincdec(uint32_t k)
{
    k78op d;
    if (getop(&d) == 0)
        return;
    if (d.m == M_R8) {
        code(0x0A);
        code(k - 4 + 2 * d.c);
    } else if (issaddr(d.m)) {
        code(k);
        outsaddr(&d.e);
    } else {
        bad();
    }
}

//  | C0 | A,X  | 0A 2r+1 | A,r  | 0B 0F | [DE] [HL]  | 0D byte |  | 05 saddr |  | 07 sfr |
static void doxch()
{
    k78op d, s;
    if (!getop2(&d, &s))
        return;
    if (d.m == M_R8 && s.m == M_R8) {
        int r = isa(&d) ? s.c : d.c;
        if (isa(&d) && isa(&s)) {
            bad("XCH  A,A  is not allowed.");
        } else if (!isa(&d) && !isa(&s)) {
            bad();
        } else if (r == 0) {
            code(0xC0);
        } else {
            code(0x0A);
            code(2 * r + 1);
        }
        return;
    }
    int sm = bysel(s.m);
    int k;
    if (!isa(&d)) {
        bad();
    } else if (sm == M_IND) {
        if ((k = dehl(&s)) >= 0)
            code(0x0B + 4 * k);
    } else if (sm == M_INDB) {
        if (hlonly(&s)) {
            code(0x0D);
            outoff(&s.e);
        }
    } else if (sm == M_SADDR) {
        code(0x05);
        outsaddr(&s.e);
    } else if (sm == M_SFR || sm == M_A16) {
        // Only the low byte of an address fits: outside the sfr class it is reported, and the
        // two bytes are written all the same, so that no address moves.
        if (sm == M_A16)
            errmsg('a', mbad);
        code(0x07);
        outsfr(&s.e);
    } else {
        bad();
    }
}

// mov A,... | 0A 21+2r |  | 25 1E |  | 4B | [DE]  | 2F | [HL]  | 2D byte |  | 25 saddr |
//  | 27 sfr |  | 29 lo hi |, mov ...,A | 0A E1+2r |  | E5 1E |  | EB |  | EF |  | ED byte |
//  | E5 saddr |  | E7 sfr |  | E9 lo hi |, mov ...,#byte | 0A F1+2r byte |  | F5 1E byte |
//  | F5 saddr byte |  | F7 sfr byte |
static const movcodes movs = {0xF5, 0xF7, 0x25, 0x27, 0x29, 0xE5, 0xE7, 0xE9};

static void domov()
{
    k78op d, s;
    if (!getop2(&d, &s))
        return;
    int dm = bysel(d.m), sm = bysel(s.m);
    int k;
    if (dm == M_R8 && sm == M_R8) {
        if (isa(&d) == isa(&s)) {
            bad("MOV  A,A  is not allowed.");
        } else {
            code(0x0A);
            code(isa(&d) ? 0x21 + 2 * s.c : 0xE1 + 2 * d.c);
        }
    } else if (dm == M_R8 && sm == M_IMM) {
        code(0x0A);
        code(0xF1 + 2 * d.c);
        outbyte(&s.e);
    } else if (isa(&d) && sm == M_IND) {
        if ((k = dehl(&s)) >= 0)
            code(k ? 0x2F : 0x4B);
    } else if (dm == M_IND && isa(&s)) {
        if ((k = dehl(&d)) >= 0)
            code(0xEB + 4 * k);
    } else if (isa(&d) && sm == M_INDB) {
        if (hlonly(&s)) {
            code(0x2D);
            outoff(&s.e);
        }
    } else if (dm == M_INDB && isa(&s)) {
        if (hlonly(&d)) {
            code(0xED);
            outoff(&d.e);
        }
    } else if (!movmem(&d, &s, dm, sm, &movs)) {
        bad();
    }
}

//  | D0+4rp | AX,rp  | E0+4rp | rp,AX  | F0+4rp lo hi |  | D6 saddr |  | E6 saddr |
static void domovw()
{
    k78op d, s;
    if (!getop2(&d, &s))
        return;
    int dm = bysel(d.m), sm = bysel(s.m);
    if (dm == M_RP && sm == M_RP) {
        if (isax(&d) && !isax(&s))
            code(0xD0 + 4 * s.c);
        else if (isax(&s) && !isax(&d))
            code(0xE0 + 4 * d.c);
        else
            bad("MOVW AX,AX is invalid.");
    } else if (dm == M_RP && sm == M_IMM) {
        code(0xF0 + 4 * d.c);
        outword(&s.e);
    } else if (isax(&d) && sm == M_SADDR) {
        even(&s.e);
        code(0xD6);
        outsaddr(&s.e);
    } else if (dm == M_SADDR && isax(&s)) {
        even(&d.e);
        code(0xE6);
        outsaddr(&d.e);
    } else {
        bad();
    }
}

// ---------------------------------------------------------------- bit operations

// set1 (k 00), clr1 (k 80): CY | 14 | 04 |, or a bit operand | 0A k+2+16b |  | 0A k+0A+16b 1E |
//  | 0A k+0E+16b |  | 0A k+0A+16b saddr |  | 0A k+6+16b sfr |
static void dosetclr(uint32_t k)
{
    if (cyonly(k == 0 ? 0x14 : 0x04))
        return;
    const bitenc row[5] = {
        {0x0A, (uint8_t)(k + 2), 0}, {0x0A, (uint8_t)(k + 0x0A), 1},
        {0x0A, (uint8_t)(k + 0x0E), 0}, {0x0A, (uint8_t)(k + 0x0A), 2},
        {0x0A, (uint8_t)(k + 6), 3},
    };
    bitop(row, G_BIT);
}

// bt (k 80), bf (k 00): a bit operand | 0A k+16b |  | 0A k+8+16b 1E |  | 0A k+8+16b saddr |
//  | 0A k+4+16b sfr |, then the branch target after the last comma.
static void dobtf(uint32_t k)
{
    const bitenc row[5] = {
        {0x0A, (uint8_t)k, 0}, {0x0A, (uint8_t)(k + 8), 1}, {0, 0, 4},
        {0x0A, (uint8_t)(k + 8), 2}, {0x0A, (uint8_t)(k + 4), 3},
    };
    bitbranch(row, G_BIT);
}

static void encode(opentry* op)
{
    uint32_t v = op->op_value;
    switch (op->op_type) {
    case T_SETDP: dosetdp(); break;
    case T_DPGBL: dodpgbl(); break;
    case T_SADSFR: k78::dosel((int)v); break;
    case T_ALU: doalu(v); break;
    case T_ALUW: doaluw(v, maxonly); break;
    case T_ROT: dorot(v); break;
    case T_INC:
    case T_DEC: doincdec(v); break;
    case T_INCW:
    case T_DECW: doincw(v, 4); break;
    case T_XCH: doxch(); break;
    case T_XCHW: doxchw(v, 4); break;
    case T_MOV: domov(); break;
    case T_MOVW: domovw(); break;
    case T_SET1:
    case T_CLR1: dosetclr(v); break;
    case T_NOT1: donot1(v); break;
    case T_BTF: dobtf(v); break;
    case T_BR: dobr(0xB0, 1, 0xB2, (int)v); break;
    case T_BCC: dobcc(v); break;
    case T_DBNZ: dodbnz((int)v + 4, (int)v + 6, (int)v + 2); break;
    case T_CALL: docall(v); break;
    case T_CALLT: docallt(v, G_CALLT); break;
    case T_PUSH: dopush(v, 4, v == 0xA2 ? 0x2E : 0x2C); break;
    case T_INH: code(v); break;
    case T_INH2:        // ei, di: the prefix, then the two bytes of the value, low first
        code(0x0A);
        code(v);
        code(v >> 8);
        break;
    default: refuseop('o', "Internal Opcode Error."); break;
    }
}

void machine(opentry* op) { cycframe(encode, op, &cycles); }
