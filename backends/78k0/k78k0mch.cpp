// Renesas/NEC 78K/0 encoder: mchinit, machine and one handler per row type.
#include "k78k0.h"

static_assert(sizeof(k0cyc) == 256);

// Counts by the first code byte; the prefixes 0x31, 0x61, 0x71 select a page by the next byte.
static const cycdef cycles = {k0cyc, 0, k0pages, nullptr, 3};

// The left probe of a bit operand: any 8-bit or special register, any register in brackets.
static int lprobe(int, int, int) { return 1; }

static const k78par par = {
    {M_R8, M_RP, M_SPEC, M_IND, M_INDB, M_INDR, M_IMM, M_SADDR, M_BOTH, M_SFR, M_EXCL, M_A16},
    k0regs, k0pairs, k0specs, lprobe,
};

static const char* const mbad = "Invalid Addressing Mode.";
static const char* const monlya = "A is the only 8-Bit register allowed.";
static const char* const mpsw = "PSW is the only special register allowed.";
static const char* const mdehl = "DE and HL are the only 16-Bit registers allowed.";
static const char* const mhl = "HL is the only 16-Bit register allowed.";
static const char* const mbc = "B and C are the only 8-Bit registers allowed.";
static const char* const mcy = "CY is the only special register allowed.";
static const char* const monea = "One of the arguments must be A.";

void mchinit()
{
    bkinit();
    hlsym->sy_value = 0;    // low byte first
    k78init(&par);
}

// A refused form: reported, nothing written, the rest of the operands skipped.
static void bad(const char* text = mbad) { refuseop('a', text); }

static void code(uint32_t op) { outabs1(op & 0xFF); }

// 16-bit value of a row, low byte first.
static void code2(uint32_t v)
{
    code(v);
    code(v >> 8);
}

// One operand: mode, register code and expression.
struct opnd {
    expval e;
    uint16_t c;
    int m;
};

static int get(opnd* o)
{
    o->m = parseop(&o->e, &o->c);
    return o->m;
}

// Two operands separated by a comma; 0 when one was refused.
static int get2(opnd* d, opnd* s)
{
    if (get(d) == 0)
        return 0;
    chkcomma(1);
    return get(s) != 0;
}

static int isa(const opnd* o) { return o->m == M_R8 && o->c == 1; }
static int isaddr(int m) { return m >= M_SADDR && m <= M_A16; }
static int isword(int m) { return m == M_EXCL || m == M_A16; }

// saddr: the low byte of the address, no check.
static void saddr(expval* e) { outrel1(e, 0); }

// sfr: the low byte; relocatable, with the paged relocation mode.
static void sfr(expval* e) { outrel1(e, e->e_flag || e->e_baseptr ? RM_PAGED : 0); }

static void byte(expval* e) { outrel1(e, 0); }
// The offset of [HL+byte]: 0-255, checked.
static void offset(expval* e) { outrel1(e, RM_UNSIGNED); }
static void word(expval* e) { outrel2(e, 0); }

// Memory operand of the 16-bit moves: saddr and sfr addresses must be even.
static void even(const expval* e)
{
    if (isconst(e) && (e->e_addr & 1))
        errmsg('a', "Address must be even.");
}

// [pair] with the pair DE or HL: the code offset 0 (DE) or 2 (HL); -1 reported.
static int dehl(const opnd* o)
{
    if (o->c == 2 || o->c == 3)
        return (o->c - 2) * 2;
    bad(mdehl);
    return -1;
}

// [HL+byte] or [HL+B]/[HL+C] with a pair other than HL, or another register: reported.
static int hlbyte(const opnd* o)
{
    if (o->c == 3)
        return 1;
    bad(mhl);
    return 0;
}

// [HL+C] 0, [HL+B] 1; -1 reported.
static int hlreg(const opnd* o)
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
static void domov()
{
    opnd d, s;
    if (!get2(&d, &s))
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
        byte(&s.e);
    } else if ((dm == M_SADDR || dm == M_SFR) && sm == M_IMM) {
        code(dm == M_SADDR ? 0x11 : 0x13);
        if (dm == M_SADDR)
            saddr(&d.e);
        else
            sfr(&d.e);
        byte(&s.e);
    } else if (dm == M_SPEC && (sm == M_IMM || sm == M_R8)) {
        if (d.c != 2) {
            bad(mpsw);
        } else if (sm == M_IMM) {
            code(0x11);
            code(0x1E);
            byte(&s.e);
        } else if (!isa(&s)) {
            bad(monlya);
        } else {
            code(0xF2);
            code(0x1E);
        }
    } else if (dm == M_R8 && sm == M_SPEC) {
        if (s.c != 2) {
            bad(mpsw);
        } else if (!isa(&d)) {
            bad(monlya);
        } else {
            code(0xF0);
            code(0x1E);
        }
    } else if (isa(&d) && sm == M_IND) {
        if ((k = dehl(&s)) >= 0)
            code(0x85 + k);
    } else if (dm == M_IND && isa(&s)) {
        if ((k = dehl(&d)) >= 0)
            code(0x95 + k);
    } else if (isa(&d) && sm == M_INDB) {
        if (hlbyte(&s)) {
            code(0xAE);
            offset(&s.e);
        }
    } else if (dm == M_INDB && isa(&s)) {
        if (hlbyte(&d)) {
            code(0xBE);
            offset(&d.e);
        }
    } else if (isa(&d) && sm == M_INDR) {
        if ((k = hlreg(&s)) >= 0)
            code(0xAA + k);
    } else if (dm == M_INDR && isa(&s)) {
        if ((k = hlreg(&d)) >= 0)
            code(0xBA + k);
    } else if (isa(&d) && sm == M_SADDR) {
        code(0xF0);
        saddr(&s.e);
    } else if (isa(&d) && sm == M_SFR) {
        code(0xF4);
        sfr(&s.e);
    } else if (isa(&d) && isword(sm)) {
        code(0x8E);
        word(&s.e);
    } else if (dm == M_SADDR && isa(&s)) {
        code(0xF2);
        saddr(&d.e);
    } else if (dm == M_SFR && isa(&s)) {
        code(0xF6);
        sfr(&d.e);
    } else if (isword(dm) && isa(&s)) {
        code(0x9E);
        word(&d.e);
    } else {
        bad();
    }
}

//  | 30+r |  | 05 07 |  | DE byte |  | 31 8A/8B |  | 83 saddr |  | 93 sfr |  | CE lo hi |
static void doxch()
{
    opnd d, s;
    if (!get2(&d, &s))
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
            code(0x05 + k);
    } else if (sm == M_INDB) {
        if (hlbyte(&s)) {
            code(0xDE);
            offset(&s.e);
        }
    } else if (sm == M_INDR) {
        if ((k = hlreg(&s)) >= 0) {
            code(0x31);
            code(0x8A + k);
        }
    } else if (sm == M_SADDR) {
        code(0x83);
        saddr(&s.e);
    } else if (sm == M_SFR) {
        code(0x93);
        sfr(&s.e);
    } else if (isword(sm)) {
        code(0xCE);
        word(&s.e);
    } else {
        bad();
    }
}

static int isax(const opnd* o) { return o->m == M_RP && o->c == 0; }
static int issp(const opnd* o) { return o->m == M_SPEC && o->c == 1; }

//  | C0+2rp | D0+2rp |  | 10+2rp lo hi |  | EE saddr lo hi |  | FE sfr lo hi |  | 89 99 A9 B9 | 02 03 |
static void domovw()
{
    opnd d, s;
    if (!get2(&d, &s))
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
            sfr(&d.e);
        } else {
            code(0xEE);
            if (dm == M_SADDR) {
                even(&d.e);
                saddr(&d.e);
            } else {
                code(0x1C);
            }
        }
        word(&s.e);
    } else if (isax(&d) && (issp(&s) || sm == M_SADDR || sm == M_SFR || isword(sm))) {
        if (issp(&s)) {
            code(0x89);
            code(0x1C);
        } else if (sm == M_SADDR) {
            even(&s.e);
            code(0x89);
            saddr(&s.e);
        } else if (sm == M_SFR) {
            even(&s.e);
            code(0xA9);
            sfr(&s.e);
        } else {
            code(0x02);
            word(&s.e);
        }
    } else if (isax(&s) && (issp(&d) || dm == M_SADDR || dm == M_SFR || isword(dm))) {
        if (issp(&d)) {
            code(0x99);
            code(0x1C);
        } else if (dm == M_SADDR) {
            even(&d.e);
            code(0x99);
            saddr(&d.e);
        } else if (dm == M_SFR) {
            even(&d.e);
            code(0xB9);
            sfr(&d.e);
        } else {
            code(0x03);
            word(&d.e);
        }
    } else {
        bad();
    }
}

//  | E0+2rp |
static void doxchw(uint32_t op)
{
    opnd d, s;
    if (!get2(&d, &s))
        return;
    if (d.m != M_RP || s.m != M_RP)
        bad("16-Bit register arguments are required.");
    else if (isax(&d) == isax(&s))
        bad("XCHW  AX,AX  is not allowed.");
    else
        code(op + 2 * (isax(&d) ? s.c : d.c));
}

//  | 61 k+8+r | A,r  | 61 k+r | r,A  | k+0D byte |  | k+0E saddr |  | k+08 lo hi |  | k+0F |
//  | k+09 byte |  | 31 k+0A/0B |  | k+88 saddr byte |
static void doalu(uint32_t k)
{
    opnd d, s;
    if (!get2(&d, &s))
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
        saddr(&d.e);
        byte(&s.e);
    } else if (!isa(&d)) {
        bad();
    } else if (sm == M_IMM) {
        code(k + 0x0D);
        byte(&s.e);
    } else if (sm == M_SADDR) {
        code(k + 0x0E);
        saddr(&s.e);
    } else if (sm == M_SFR || isword(sm)) {
        code(k + 0x08);
        word(&s.e);
    } else if (sm == M_IND && s.c == 3) {
        code(k + 0x0F);
    } else if (sm == M_INDB && s.c == 3) {
        code(k + 0x09);
        offset(&s.e);
    } else if (sm == M_INDR && s.e.e_addr == 3 && (s.c == 2 || s.c == 3)) {
        code(0x31);
        code(k + 0x0A + s.c - 2);
    } else {
        bad();
    }
}

//  | op lo hi |
static void doaluw(uint32_t op)
{
    opnd d, s;
    if (!get2(&d, &s))
        return;
    if (!isax(&d) || s.m != M_IMM) {
        bad("The correct form is AX,#Word.");
        return;
    }
    code(op);
    word(&s.e);
}

//  | op+r |  | op+41 saddr |
static void doincdec(uint32_t op)
{
    opnd d;
    if (get(&d) == 0)
        return;
    if (d.m == M_R8) {
        code(op + d.c);
    } else if (d.m == M_SADDR || d.m == M_BOTH) {
        code(op + 0x41);
        saddr(&d.e);
    } else {
        bad();
    }
}

//  | op+2rp |
static void doincw(uint32_t op)
{
    opnd d;
    if (get(&d) == 0)
        return;
    if (d.m == M_RP)
        code(op + 2 * d.c);
    else
        bad("Only 16-Bit registers are allowed.");
}

// ror rorc rol rolc A[,1]
static void dorot(uint32_t op)
{
    opnd d, s;
    if (get(&d) == 0)
        return;
    if (d.m != M_R8) {
        bad();
        return;
    }
    if (!isa(&d)) {
        bad(monlya);
        return;
    }
    if (chkcomma(0)) {
        if (get(&s) == 0)
            return;
        if (s.m <= M_INDR || !isconst(&s.e)) {
            bad("A constant value of 1 is required.");
            return;
        }
        if ((s.e.e_addr & 0xFFFF) != 1) {
            bad("A value of 1 is required.");
            return;
        }
    }
    code(op);
}

//  | 31 90 | ror4  | 31 80 | rol4
static void dorot4(uint32_t v)
{
    opnd d;
    if (get(&d) == 0)
        return;
    if (d.m == M_IND && d.c == 3)
        code2(v);
    else
        bad("Only [HL] is allowed.");
}

// ---------------------------------------------------------------- bit operations

// The bytes of a bit form: an optional prefix, the opcode the bit number is merged into (bits
// 4-6) and what follows: 0 nothing, 1 the PSW address 0x1E, 2 the saddr byte, 3 the sfr byte.
struct bitenc { uint8_t pre, op, tail; };
// Forms in the order A.b, PSW.b, [HL].b, saddr.b, sfr.b.
enum { BA, BPSW, BHL, BSADDR, BSFR };

// The form of a bit operand, or -1 (reported).
static int bitform(int m, uint16_t c, int bm)
{
    int k = -1;
    m = bysel(m);
    if (m == M_R8) {
        if (c != 1) {
            bad(monlya);
            return -1;
        }
        k = BA;
    } else if (m == M_SPEC) {
        if (c != 2) {
            bad(mpsw);
            return -1;
        }
        k = BPSW;
    } else if (m == M_IND && c == 3) {
        k = BHL;
    } else if (m == M_SADDR) {
        k = BSADDR;
    } else if (m == M_SFR) {
        k = BSFR;
    }
    if (k < 0 || bm != M_IMM) {
        bad();
        return -1;
    }
    return k;
}

static void bitout(const bitenc* t, expval* by, expval* bit)
{
    if (t->pre != 0)
        code(t->pre);
    outrelm1(bit, RM_UNSIGNED | G_BIT, t->op);
    if (t->tail == 1)
        code(0x1E);
    else if (t->tail == 2)
        saddr(by);
    else if (t->tail == 3)
        sfr(by);
}

// The bit operand at lineptr, encoded by the table row of its form (cut: the last-comma split
// it stands before, or null); 0 when refused.
static int bitop(const bitenc* row, const k78cut* cut = nullptr, expval* target = nullptr)
{
    expval by, bit;
    uint16_t c;
    int bm;
    int m = bitsplit(&by, &c, &bit, &bm);
    if (m == 0)
        return 0;
    if (cut != nullptr)
        lastrest(cut);
    int k = bitform(m, c, bm);
    if (k < 0)
        return 0;
    bitout(&row[k], &by, &bit);
    if (target != nullptr)
        mchbr8(target);
    return 1;
}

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
            bitop(tomov1);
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
        bitop(frommov1, &cut);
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
    bitop(row);
}

// set1 clr1: CY | 20 | 21 |, or a bit operand | 61 k+80+16b |  | k+16b 1E |  | 71 (k AND 3)+80+16b |
//  | k+16b saddr |  | 71 k+16b sfr |
static void dosetclr(uint32_t k)
{
    char* save = lineptr;
    uint16_t c;
    if (kwfindc4(k0specs, &c)) {
        if (c == 0)
            code(k == 0x0A ? 0x20 : 0x21);
        else
            bad(mcy);
        return;
    }
    lineptr = save;
    const bitenc row[5] = {
        {0x61, (uint8_t)(k + 0x80), 0}, {0, (uint8_t)k, 1}, {0x71, (uint8_t)((k & 3) + 0x80), 0},
        {0, (uint8_t)k, 2}, {0x71, (uint8_t)k, 3},
    };
    bitop(row);
}

//  | 01 |
static void donot1()
{
    opnd d;
    if (get(&d) == 0)
        return;
    if (d.m == M_SPEC && d.c == 0)
        code(0x01);
    else
        bad(mcy);
}

// bt bf btclr: a bit operand, then the branch target after the last comma.
static const bitenc btrows[3][5] = {
    {{0x31, 0x0E, 0}, {0, 0x8C, 1}, {0x31, 0x86, 0}, {0, 0x8C, 2}, {0x31, 0x06, 3}},
    {{0x31, 0x0F, 0}, {0x31, 0x03, 1}, {0x31, 0x87, 0}, {0x31, 0x03, 2}, {0x31, 0x07, 3}},
    {{0x31, 0x0D, 0}, {0x31, 0x01, 1}, {0x31, 0x85, 0}, {0x31, 0x01, 2}, {0x31, 0x05, 3}},
};

static void dobt(uint32_t v)
{
    k78cut cut;
    expval t;
    uint16_t c;
    int tm = lastsplit(&cut, &t, &c);
    if (tm >= 0 && !isaddr(tm)) {
        bad();
    } else if (tm > 0) {
        bitop(btrows[v], &cut, &t);
    }
    lastend(&cut);
}

// ---------------------------------------------------------------- calls and branches

//  | 9A lo hi |
static void docall(uint32_t op)
{
    opnd d;
    if (get(&d) == 0)
        return;
    if (!isword(d.m)) {
        bad("Requires ADDR16 or !ADDR16.");
        return;
    }
    code(op);
    word(&d.e);
}

// callf: | 0C + 16 x (bits 8-10) | bits 0-7 |, the address in 0x0800-0x0FFF.
static void docallf(uint32_t op)
{
    opnd d;
    if (get(&d) == 0)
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

// callt [addr]: | C1 + (addr AND 3E) |; a range error still writes the byte.
static void docallt(uint32_t op)
{
    if (nextnb() != '[') {
        bad("CALLT [arg] is the required syntax.");
        return;
    }
    opnd d;
    if (get(&d) == 0)
        return;
    if (nextnb() != ']')
        errmsg('q', "Missing ']'.");
    if (!isaddr(d.m)) {
        bad("Invalid CALLT argument.");
        return;
    }
    uint32_t v = d.e.e_addr & 0xFFFF;
    if (isconst(&d.e) && ((v & 1) || v < 0x40 || v > 0x7E))
        errmsg('a', "Address is odd or outside of CallT Range.");
    outrelm1(&d.e, G_CALLT, op);
}

//  | B1+2rp | push  | B0+2rp | pop  | 22 | 23 | PSW
static void dopush(uint32_t op)
{
    opnd d;
    if (get(&d) == 0)
        return;
    if (d.m == M_RP)
        code(op + 2 * d.c);
    else if (d.m == M_SPEC && d.c == 2)
        code(op == 0xB1 ? 0x22 : 0x23);
    else if (d.m == M_SPEC)
        bad("Only the  PSW is allowed.");
    else
        bad("Only the 16-Bit registers and PSW are allowed.");
}

//  | 31 98 |  | 9B lo hi |  | FA rel |: the target is read before any byte is written.
static void dobr(uint32_t v)
{
    opnd d;
    if (get(&d) == 0)
        return;
    if (d.m == M_RP) {
        if (d.c == 0)
            code2(v);
        else
            bad("AX is the only 16-Bit register allowed.");
    } else if (d.m == M_EXCL) {
        code(0x9B);
        word(&d.e);
    } else if (isaddr(d.m)) {
        code(0xFA);
        mchbr8(&d.e);
    } else {
        bad();
    }
}

//  | op rel |
static void dobcc(uint32_t op)
{
    opnd d;
    if (get(&d) == 0)
        return;
    if (!isaddr(d.m)) {
        bad();
        return;
    }
    code(op);
    mchbr8(&d.e);
}

// dbnz C,$ | 8A rel |, B,$ | 8B rel |, saddr,$ | 04 saddr rel |
static void dodbnz(uint32_t op)
{
    opnd d, t;
    if (!get2(&d, &t))
        return;
    if (!isaddr(t.m)) {
        bad();
    } else if (d.m == M_R8) {
        if (d.c == 2 || d.c == 3) {
            code(0x8A + d.c - 2);
            mchbr8(&t.e);
        } else {
            bad(mbc);
        }
    } else if (d.m == M_SADDR || d.m == M_BOTH) {
        code(op);
        saddr(&d.e);
        mchbr8(&t.e);
    } else {
        bad();
    }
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
    opnd d;
    if (get(&d) == 0)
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
    case T_XCHW: doxchw(v); break;
    case T_ALU: doalu(v); break;
    case T_ALUW: doaluw(v); break;
    case T_INC:
    case T_DEC: doincdec(v); break;
    case T_INCW:
    case T_DECW: doincw(v); break;
    case T_ROT: dorot(v); break;
    case T_ROT4: dorot4(v); break;
    case T_MOV1: domov1(); break;
    case T_BIT1: dobit1(v); break;
    case T_SET1:
    case T_CLR1: dosetclr(v); break;
    case T_NOT1: donot1(); break;
    case T_CALL: docall(v); break;
    case T_CALLF: docallf(v); break;
    case T_CALLT: docallt(v); break;
    case T_PUSH:
    case T_POP: dopush(v); break;
    case T_BR: dobr(v); break;
    case T_BCC: dobcc(v); break;
    case T_BT:
    case T_BF:
    case T_BTCLR: dobt(v); break;
    case T_DBNZ: dodbnz(v); break;
    case T_SEL: dosel(v); break;
    case T_INH: code(v); break;
    case T_INH2: code2(v); break;
    case T_MULU: doreg(v, 0, "X is the only 8-Bit register allowed."); break;
    case T_DIVUW: doreg(v, 2, "C is the only 8-Bit register allowed."); break;
    default: refuseop('o', "Internal Opcode Error."); break;
    }
}

void machine(opentry* op) { cycframe(encode, op, &cycles); }
