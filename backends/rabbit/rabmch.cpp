// Rabbit 2000/3000 encoder: mchinit, machine, the pending prefixes, one handler per row type.
#include "qvasm.h"
#include "rab.h"
#include "z80cyc.h"

int cpumode;
int altdpfx, ioepfx, ioipfx;

static uint8_t pfxord[3];   // the pending prefix bytes in the order their statements came
static int npfx;
static int stmpfx;          // prefixes written in front of the statement: P_ALTD | P_IOE | P_IOI
static int npfxb;           // prefix bytes in front of the statement's opcode (cycle lookup)

enum { P_ALTD = 1, P_IOE = 2, P_IOI = 4, P_IO = P_IOE | P_IOI };

static const char* const mbad = "Invalid Addressing Mode.";
static const char* const mnoaltd = "Addressing Mode Does Not Support ALTD.";
static const char* const mnoio = "Addressing Mode Does Not Support IOE Or IOI.";
static const char* const mnoany = "Addressing Mode Does Not Support ALTD, IOE, Or IOI.";
static const char* const mnoany2 = "Addressing Mode Does Not Support ALTD, IOE Or IOI.";
static const char* const mhld1 = "First argument: (HL+D) is invalid.";
static const char* const mhlxy1 = "First argument: must be HL, IX, or IY.";
static const char* const mrab = "A Rabbit 2000/3000 Instruction.";
static const char* const mnotrab = "Not A Rabbit 2000/3000 Instruction.";
static const char* const mccreq = "Condition code required.";

void clrpfx()
{
    altdpfx = ioepfx = ioipfx = 0;
    npfx = 0;
}

// The processor mode: the reader's column and the registers it refuses.
static void setcpu(int v)
{
    cpumode = v;
    cpusym->sy_value = (uint32_t)v;
    zcol = v == CPU_RAB ? &rabcolumn : &rabzcolumn;
    zdeny = v == CPU_RAB ? 1 : 2;   // i and r on the Rabbit, eir iir xpc elsewhere
}

void mchinit()
{
    bkinit();
    hlsym->sy_value = 0;    // low byte first
    clrpfx();
    // The processor carries from one pass into the next: set only before the first.
    setcpu(passno == 0 ? CPU_RAB : cpumode);
    zpfxmsg = nullptr;
}

static void bad(const char* text = mbad) { errmsg('a', text); }

// A form that only the Rabbit has; outside Rabbit mode it is still encoded.
static void rabonly()
{
    if (cpumode != CPU_RAB)
        errmsg('o', mrab);
}

static void noaltd()
{
    if (stmpfx & P_ALTD)
        bad(mnoaltd);
}

static void noio(const char* text = mnoio)
{
    if (stmpfx & P_IO)
        bad(text);
}

static void noprefix(const char* text)
{
    if (stmpfx != 0)
        bad(text);
}

// IOE and IOI address memory through (hl), (ix+d) or (iy+d) only.
static void ioecheck(int m)
{
    if ((stmpfx & P_IO) && m != ZM_PHL && m != ZM_PIX && m != ZM_PIY)
        bad("IOE and IOI require (HL), (IX), or (IY) Indexing.");
}

// Writes the pending prefixes in their order, each checked against the row's flags, and
// hands them to the statement.
static void pfxcheck(const opentry* op)
{
    stmpfx = 0;
    npfxb = npfx;
    for (int i = 0; i < npfx; ++i) {
        int b = pfxord[i];
        outabs1((uint32_t)b);
        if (b == 0x76) {
            stmpfx |= P_ALTD;
            if (!(op->op_flags & F_ALTD))
                bad("This Instruction Does Not Support ALTD.");
        } else {
            stmpfx |= b == 0xDB ? P_IOE : P_IOI;
            if (!(op->op_flags & F_IO))
                bad(b == 0xDB ? "This Instruction Does Not Support IOE."
                              : "This Instruction Does Not Support IOI.");
        }
    }
    clrpfx();
}

// A prefix statement: its byte waits for the next instruction.
static void doprefix(int v)
{
    if (cpumode != CPU_RAB) {
        errmsg('o', mrab);
        return;
    }
    int* p = v == 0x76 ? &altdpfx : v == 0xDB ? &ioepfx : v == 0xD3 ? &ioipfx : nullptr;
    if (p == nullptr) {
        errmsg('o', "Invalid Instruction PreFix.");
        return;
    }
    if (*p == 0)
        pfxord[npfx++] = (uint8_t)v;
    *p = v;
}

static void disp(expval* e) { zbyte(e, RM_SIGNED); }
static void port0(expval* e) { zbyte(e, 0); }

static int isimm(const expval* e) { return e->e_mode == ZM_IMM || e->e_mode == ZM_EXPR; }
static int isr(const expval* e, int r) { return e->e_mode == ZM_R8 && (int)e->e_addr == r; }
static int isrr(const expval* e, int rr) { return e->e_mode == ZR_PAIR && (int)e->e_addr == rr; }
static int isalt(const expval* e, int rr) { return e->e_mode == ZM_ALT && (int)e->e_addr == rr; }
static int isidx(int m) { return m == ZM_PIX || m == ZM_PIY; }
// hl, ix or iy: the pairs that take an index prefix in the hl position.
static int ishxy(const expval* e)
{
    return e->e_mode == ZR_PAIR && (e->e_addr == 2 || e->e_addr >= 5);
}
// (hl), (ix+d), (iy+d): the indexed memory operands.
static int ismem(int m) { return m == ZM_PHL || isidx(m); }
// A displacement was written (not 0, or not known to be 0).
static int hasdisp(const expval* e) { return e->e_addr != 0 || e->e_baseptr != nullptr || e->e_flag; }

// The 16-bit loads of the Rabbit through (hl+d), (ix+d), (iy+d):
//  ld hl,(ix+d) | E4 | d |    ld hl,(hl+d) | DD E4 | d |    ld hl,(iy+d) | FD E4 | d |
// (and F4 for the stores): behind no prefix the index is ix, behind DD it is hl.
static void ldhlx(int m, int op, expval* d)
{
    if (m == ZM_PHL)
        zpfx(0xDD);
    else if (m == ZM_PIY)
        zpfx(0xFD);
    outabs1((uint32_t)op);
    disp(d);
}

//  ld: | 01 ddd sss | 00 ddd 110 n | 00 dd0 001 nn | ... and the Rabbit forms of the table.
static void doload()
{
    expval d, s;
    parseop(&d);
    chkcomma(1);
    parseop(&s);
    int md = d.e_mode, ms = s.e_mode;
    int rd = (int)d.e_addr, rs = (int)s.e_addr;
    int altd = stmpfx & P_ALTD;
    if (isr(&d, 7) && (ms == ZM_PRR || ms == ZM_PRR + 1)) {
        outabs1(ms == ZM_PRR ? 0x0A : 0x1A);                    // a,(bc)  a,(de)
    } else if ((md == ZM_PRR || md == ZM_PRR + 1) && isr(&s, 7)) {
        noaltd();
        outabs1(md == ZM_PRR ? 0x02 : 0x12);                    // (bc),a  (de),a
    } else if (isr(&d, 7) && ms == ZM_PEXP) {
        outabs1(0x3A);
        zword(&s);
    } else if (md == ZM_PEXP && isr(&s, 7)) {
        noaltd();
        outabs1(0x32);
        zword(&d);
    } else if (md == ZM_SPEC && isr(&s, 7)) {
        noprefix(mnoany);
        zedop(rd);                                               // ld i/r/eir/iir/xpc,a
    } else if (isr(&d, 7) && ms == ZM_SPEC) {
        noio();
        zedop(rs | 0x10);                                        // ld a,i/r/eir/iir/xpc
    } else if (md == ZM_R8 && (ms == ZM_R8 || ismem(ms))) {
        ioecheck(ms);
        rform(0, 0x40 | (rd & 7) << 3, &s, 0);
    } else if (md == ZM_R8 && isimm(&s)) {
        ioecheck(ms);
        outabs1((uint32_t)(0x06 | (rd & 7) << 3));
        zbyte(&s, 0);
    } else if (md == ZR_PAIR && isimm(&s)) {
        noio();
        if (altd && (rd == 3 || rd >= 5))
            bad("Addressing Mode Does Not Support ALTD With SP, IX, Or IY.");
        outabs1((uint32_t)(0x01 | ixprefix(rd) << 4));
        zword(&s);
    } else if (md == ZR_PAIR && ms == ZM_PEXP) {
        if (altd && (rd == 3 || rd >= 5))
            bad("Addressing Mode Does Not Support ALTD with SP, IX, Or IY.");
        if (ishxy(&d)) {
            ixprefix(rd);
            outabs1(0x2A);
        } else {
            zedop(0x4B | rd << 4);
        }
        zword(&s);
    } else if (isrr(&d, 2) && ismem(ms)) {
        rabonly();
        ldhlx(ms, 0xE4, &s);                                    // ld hl,(ix+d) ...
    } else if (ishxy(&d) && ms == ZM_PSP) {
        rabonly();
        if (altd && rd >= 5)
            bad("Addressing Mode Does Not Support ALTD With IX Or IY.");
        noio();
        ixprefix(rd);
        outabs1(0xC4);                                          // ld hl,(sp+n)
        zbyte(&s, RM_UNSIGNED);
    } else if (ismem(md) && isrr(&s, 2)) {
        rabonly();
        noaltd();
        ldhlx(md, 0xF4, &d);                                    // ld (ix+d),hl ...
    } else if (md == ZM_PSP && ishxy(&s)) {
        rabonly();
        noprefix(mnoany2);
        ixprefix(rs);
        outabs1(0xD4);                                          // ld (sp+n),hl
        zbyte(&d, RM_UNSIGNED);
    } else if (md == ZM_PEXP && ms == ZR_PAIR) {
        noaltd();
        if (ishxy(&s)) {
            ixprefix(rs);
            outabs1(0x22);
        } else {
            zedop(0x43 | rs << 4);
        }
        zword(&d);
    } else if (ismem(md) && (ms == ZM_R8 || isimm(&s))) {
        //  | DD/FD | 70+r or 36 | d | n |
        if (md == ZM_PHL && hasdisp(&d))
            bad(mhld1);
        noaltd();
        int p = ixprefix(md);
        outabs1(ms == ZM_R8 ? 0x70 | (rs & 7) : 0x36);
        if (p != md)
            disp(&d);
        if (ms != ZM_R8)
            zbyte(&s, 0);
    } else if (isrr(&d, 3) && ishxy(&s)) {
        noprefix(mnoany2);
        ixprefix(rs);
        outabs1(0xF9);                                          // ld sp,hl
    } else if (isrr(&d, 2) && s.e_mode == ZR_PAIR && rs >= 5) {
        rabonly();
        noio();
        ixprefix(rs);
        outabs1(0x7C);                                          // ld hl,ix
    } else if (d.e_mode == ZR_PAIR && rd >= 5 && isrr(&s, 2)) {
        rabonly();
        noprefix(mnoany);
        ixprefix(rd);
        outabs1(0x7D);                                          // ld ix,hl
    } else if (md == ZM_ALT && rd <= 2 && (isrr(&s, 0) || isrr(&s, 1))) {
        rabonly();
        noprefix(mnoany);
        zedop((rs == 0 ? 0x49 : 0x41) | rd << 4);                // ld bc',bc  ld bc',de ...
    } else {
        bad();
    }
}

// call: conditional in Z80 and HD64180 mode only; the Rabbit has the plain call alone.
static void docall(int op)
{
    int c = zcond(rabcond);
    expval e;
    zexpr(&e);
    if (c >= 0 && cpumode == CPU_RAB)
        errmsg('o', mnotrab);
    outabs1(c < 0 || cpumode == CPU_RAB ? 0xCD : (uint32_t)(op | c << 3));
    zword(&e);
}

static void dojp(int op)
{
    if (zjpcc(op, rabcond))
        return;
    expval e;
    parseop(&e);
    int m = e.e_mode;
    if (m == ZM_EXPR) {
        outabs1(0xC3);
        zword(&e);
    } else if (m == ZM_PHL) {
        if (hasdisp(&e))
            bad(mhld1);
        outabs1(0xE9);
    } else if (isidx(m) && !hasdisp(&e)) {
        ixprefix(m);
        outabs1(0xE9);
    } else {
        bad();
    }
}

//  | CB | 01 bbb rrr | and | DD CB d 01 bbb 110 |
static void dobit(int op)
{
    expval b, s;
    zexpr(&b);
    needabs(&b);
    chkcomma(1);
    parseop(&s);
    rngchk((int32_t)b.e_addr, 0, 7, 'a', mbad);
    ioecheck(s.e_mode);
    if (rform(0xCB, op | (b.e_addr & 7) << 3, &s, 0) != 0)
        bad();
}

//  | 00 rrr 10x | 0011 010x | 00 rr0 011 / 00 rr1 011 |
static void doincdec(int op)
{
    expval e;
    parseop(&e);
    int m = e.e_mode, v = (int)e.e_addr;
    if (!ismem(m))
        noio("Addressing Mode Does Not Support IOE Or IOI Without (HL), (IX), Or (IY).");
    if (m == ZM_R8) {
        outabs1((uint32_t)(op | (v & 7) << 3));
    } else if (ismem(m)) {
        if (m == ZM_PHL && hasdisp(&e))
            bad(mhld1);
        int p = ixprefix(m);
        outabs1((uint32_t)(0x30 | op));
        if (p != m)
            disp(&e);
    } else if (m == ZR_PAIR) {
        if (stmpfx != 0 && v >= 5)
            bad("Addressing Mode Does Not Support ADL, IOE, Or IOI Without IX Or IY.");
        int base = op == 0x04 ? 0x03 : 0x0B;
        outabs1((uint32_t)(base | ixprefix(v) << 4));
    } else {
        bad();
    }
}

// add, adc, sbc: a,src / src / hl,ss / ix,pp / and the Rabbit's add sp,d.
static void doarith(int op, int type)
{
    expval d, s;
    parseop(&d);
    if (!chkcomma(0)) {
        ioecheck(d.e_mode);
        if (rform(0, op, &d, 1) != 0)
            bad();
        return;
    }
    parseop(&s);
    if (isr(&d, 7)) {
        ioecheck(s.e_mode);
        if (rform(0, op, &s, 1) != 0)
            bad("Second argument: Invalid Addressing Mode.");
        return;
    }
    noio();
    if (type == T_ADD && isrr(&d, 3) && isimm(&s)) {
        rabonly();
        outabs1(0x27);                                          // add sp,d | 27 | d |
        zbyte(&s, RM_UNSIGNED);
        return;
    }
    if (d.e_mode != ZR_PAIR) {
        bad();
        return;
    }
    int kind = type == T_ADD ? 0 : type == T_ADC ? 1 : 2;
    zadd16(kind, (int)d.e_addr, &s, ZR_PAIR, "Only valid with ADD.");
}

// and, or, sub, xor, cp: one operand or "a," and one; the Rabbit's and/or hl,de | DC | EC |.
static void dologic(int op, int type)
{
    expval d, s;
    parseop(&d);
    if (!chkcomma(0)) {
        ioecheck(d.e_mode);
        if (rform(0, op, &d, 1) != 0)
            bad("First argument: Invalid.");
        return;
    }
    parseop(&s);
    if (isr(&d, 7)) {
        ioecheck(s.e_mode);
        if (rform(0, op, &s, 1) != 0)
            bad("Second argument: Invalid.");
        return;
    }
    noio();
    if (d.e_mode != ZR_PAIR || s.e_mode != ZR_PAIR) {
        bad("First argument: Invalid.");
        return;
    }
    rabonly();
    if (type == T_ALU) {
        bad("Not valid for SUB or XOR.");
        return;
    }
    if (!ishxy(&d))
        bad(mhlxy1);
    if (!isrr(&s, 1))
        bad("Second argument: must be DE.");
    ixprefix((int)d.e_addr);
    outabs1(type == T_AND ? 0xDC : 0xEC);
}

static void doex()
{
    expval d, s;
    parseop(&d);
    chkcomma(1);
    parseop(&s);
    int altd = stmpfx & P_ALTD;
    const expval* pr = d.e_mode == ZM_PSP ? &s : &d;
    const expval* sp = d.e_mode == ZM_PSP ? &d : &s;
    if (sp->e_mode == ZM_PSP && !hasdisp(sp) && ishxy(pr)) {
        int rr = (int)pr->e_addr;
        if (cpumode == CPU_RAB && rr == 2) {
            zedop(0x54);                                         // ex (sp),hl | ED 54 |
        } else {
            if (cpumode == CPU_RAB && altd && rr >= 5)
                bad("Addressing Mode Does Not Support ALTD With IX or IY.");
            ixprefix(rr);
            outabs1(0xE3);
        }
    } else if ((d.e_mode == ZR_AF && isalt(&s, 4)) || (isalt(&d, 4) && s.e_mode == ZR_AF)) {
        noaltd();
        outabs1(0x08);
    } else if (isrr(&d, 1) && isrr(&s, 2)) {
        outabs1(0xEB);
    } else if ((isrr(&d, 1) || isalt(&d, 1)) && isalt(&s, 2)) {
        // de,hl' and de',hl' are the ALTD forms of ex de,hl and ex de',hl: the form writes
        // the ALTD byte, unless a pending ALTD already stands in front.
        rabonly();
        if (altd) {
            bad(mnoaltd);
        } else {
            outabs1(0x76);
            ++npfxb;
        }
        outabs1(d.e_mode == ZM_ALT ? 0xE3 : 0xEB);
    } else if (isalt(&d, 1) && isrr(&s, 2)) {
        rabonly();
        outabs1(0xE3);                                          // ex de',hl
    } else {
        bad();
    }
}

// push/pop: | 11 qq0 101 | / | 11 qq0 001 |; push ip | ED 76 |, pop ip | ED 7E |.
static void dopush(int op)
{
    int push = op == 0xC5;
    if (kwfinda4(rabip) != 0) {
        rabonly();
        if (stmpfx & P_ALTD)
            bad("PUSH/POP IP Does Not Support ALTD.");
        zedop(push ? 0x76 : 0x7E);
        return;
    }
    expval e;
    parseop(&e);
    int v = (int)e.e_addr;
    if (e.e_mode == ZR_AF) {
        outabs1(push ? 0xF5 : 0xF1);
    } else if (e.e_mode == ZR_PAIR && v <= 2) {
        outabs1((uint32_t)(op | v << 4));
    } else if (e.e_mode == ZR_PAIR && v >= 5) {
        noaltd();
        ixprefix(v);
        outabs1(push ? 0xE5 : 0xE1);
    } else {
        bad();
    }
}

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
        zbyte(p, RM_UNSIGNED);
    } else if (p->e_mode == ZM_PR8 + 1) {
        zedop((type == T_IN ? 0x40 : 0x41) | (int)(r->e_addr & 7) << 3);
    } else {
        bad();
    }
}

// Rotates: | CB | 00 ooo rrr |; the Rabbit's 16-bit rotates rl de | F3 |, rr de | FB |,
// rr hl | FC |, rr ix | DD FC |.
static void dorot(int op)
{
    expval e;
    parseop(&e);
    if (cpumode == CPU_RAB && e.e_mode == ZR_PAIR) {
        noio();
        int v = (int)e.e_addr;
        if (op == 0x10) {
            if (v != 1)
                bad("Not register DE.");
            outabs1(0xF3);
        } else if (op == 0x18) {
            if (v == 1) {
                outabs1(0xFB);
            } else if (ishxy(&e)) {
                ixprefix(v);
                outabs1(0xFC);
            } else {
                bad("Argument must be DE, HL, IX, or IY.");
                outabs1(0xFB);
            }
        } else {
            bad();
        }
        return;
    }
    ioecheck(e.e_mode);
    if (rform(0xCB, op, &e, 0) != 0)
        bad();
}

// rst: | 11 ttt 111 |; the Rabbit lacks 0x00, 0x08 and 0x30 (ljp, lcall, mul took them). A
// refused value still writes its byte, so that no address moves, and lists no count.
static void dorst()
{
    int v = zrstval("Allowed values: N * 0x08, N = 0 -> 7.");
    if (cpumode == CPU_RAB && (v == 0x00 || v == 0x08 || v == 0x30))
        bad("Rabbit 2000/3000: 0x00, 0x08, and 0x30 are not allowed");
    if (cpumode == CPU_RAB && (v < 0 || v == 0x00 || v == 0x08 || v == 0x30))
        lstcycles = 0xFE;
    outabs1((uint32_t)(0xC7 | (v < 0 ? 0 : v)));
}

static void domlt()
{
    expval e;
    parseop(&e);
    if (e.e_mode == ZR_PAIR && e.e_addr <= 3)
        zedop(0x4C | (int)e.e_addr << 4);
    else
        bad("Only BC, DE, HL and SP are allowed.");
}

static void dotst()
{
    expval e;
    parseop(&e);
    if (e.e_mode == ZM_R8) {
        zedop(0x04 | (int)(e.e_addr & 7) << 3);
    } else if (e.e_mode == ZM_PHL) {
        zedop(0x34);
    } else if (isimm(&e)) {
        zedop(0x64);
        zbyte(&e, 0);
    } else {
        bad();
    }
}

// bool hl | CC |, bool ix | DD CC |.
static void dobool(int op)
{
    expval e;
    parseop(&e);
    if (e.e_mode != ZR_PAIR) {
        bad();
        return;
    }
    if (!ishxy(&e))
        bad(mhlxy1);
    ixprefix((int)e.e_addr);
    outabs1((uint32_t)op);
}

// ipset 0-3: | ED 46 | ED 56 | ED 4E | ED 5E |.
static void doipset()
{
    expval e;
    zexpr(&e);
    needabs(&e);
    static const uint8_t ipop[4] = {0x46, 0x56, 0x4E, 0x5E};
    rngchk((int32_t)e.e_addr, 0, 3, 'a', "Only values of 0, 1, 2, and 3 are valid.");
    zedop(ipop[e.e_addr & 3]);
}

// The first byte of ldp: ED for hl, the index prefix for ix and iy.
static void ldpop(int rr, int op)
{
    if (ixprefix(rr) == rr)
        zpfx(0xED);
    outabs1((uint32_t)op);
}

// An indexed operand of ldp: (hl), (ix) or (iy) without displacement; the pair's value.
static int ldpind(const expval* e, const char* dmsg, const char* pmsg)
{
    int m = e->e_mode;
    if (!ismem(m)) {
        bad(pmsg);
        return 2;
    }
    if (hasdisp(e))
        bad(dmsg);
    return m == ZM_PHL ? 2 : m - ZM_PRR;
}

// A parenthesised register operand (not an address): the forms ldp reads as indexed.
static int isparen(int m) { return m >= ZM_PR8 && m < ZM_PEXP; }

//  ldp (mn),hl | ED 65 |   ldp hl,(mn) | ED 6D |   ldp (hl),hl | ED 64 |   ldp hl,(hl) | ED 6C |
static void doldp()
{
    expval d, s;
    parseop(&d);
    chkcomma(1);
    parseop(&s);
    if (d.e_mode == ZM_PEXP && s.e_mode == ZR_PAIR) {
        if (!ishxy(&s))
            bad("Second argument: must be HL, IX, or IY.");
        ldpop((int)s.e_addr, 0x65);
        zword(&d);
    } else if (d.e_mode == ZR_PAIR && s.e_mode == ZM_PEXP) {
        if (!ishxy(&d))
            bad(mhlxy1);
        ldpop((int)d.e_addr, 0x6D);
        zword(&s);
    } else if (isparen(d.e_mode) && isrr(&s, 2)) {
        ldpop(ldpind(&d, "First argument: (HL+D, (IX+D), and (IY+D) are invalid.",
                     "First argument: must be (HL), (IX), or (IY)."), 0x64);
    } else if (isrr(&d, 2) && isparen(s.e_mode)) {
        ldpop(ldpind(&s, "Second argument: (HL+D, (IX+D), and (IY+D) are invalid.",
                     "Second argument: must be (HL), (IX), or (IY)."), 0x6C);
    } else {
        bad();
    }
}

// lcall xpc,mn / ljp xpc,mn: | op | mn | xpc |. A page beyond 8 bits is reported ('v').
static void dolcall(int op)
{
    expval p, a;
    parseop(&p);
    chkcomma(1);
    parseop(&a);
    if (p.e_mode != ZM_EXPR || a.e_mode != ZM_EXPR) {
        bad();
        return;
    }
    outabs1((uint32_t)op);
    zword(&a);
    zbyte(&p, RM_UNSIGNED);
}

// The processor modes that lack a row, with their texts; the row is still encoded.
static void varcheck(int mask)
{
    int bit = cpumode == CPU_RAB ? V_RAB : cpumode == CPU_180 ? V_180 : V_Z80;
    if (mask & bit)
        return;
    if (mask == V_180)
        bad("A Z180 Instruction.");
    else if (mask == V_RAB)
        errmsg('o', mrab);
    else
        errmsg('o', mnotrab);
}

// Rabbit mode: behind the prefixes the lookup moves on, and each prefix costs 2 clocks.
static void cyccount()
{
    if (cpumode != CPU_RAB) {
        lstcycles = cycfind(cpumode == CPU_180 ? &cyc180 : &cycz80);
        return;
    }
    int k = npfxb < 3 ? npfxb : 3;
    int c = cycfind(&cycrab[k]);
    lstcycles = c < 0x80 ? c + 2 * npfxb : c;
}

void machine(opentry* op)
{
    cycbegin();
    int v = (int)op->op_value, type = op->op_type;
    if (type == T_PFX) {
        doprefix(v);
        cycend(&cycrab[0]);
        return;
    }
    if (type == T_CPU) {
        setcpu(v);
        lsttype = 1;
        lstcycles = 0xFD;
        cycfinal();
        return;
    }
    pfxcheck(op);
    varcheck(op->op_flags & V_ALL);
    switch (type) {
    case T_LD: doload(); break;
    case T_CALL: docall(v); break;
    case T_JP: dojp(v); break;
    case T_JR: zjr(v, rabcond, mccreq); break;
    case T_DJNZ: zjr(v, nullptr, nullptr); break;
    case T_RET: zret(v, rabcond, mccreq); break;
    case T_BIT: dobit(v); break;
    case T_INC:
    case T_DEC: doincdec(v); break;
    case T_ADD:
    case T_ADC:
    case T_SBC: doarith(v, type); break;
    case T_AND:
    case T_OR:
    case T_ALU: dologic(v, type); break;
    case T_EX: doex(); break;
    case T_PUSH: dopush(v); break;
    case T_IN:
    case T_OUT: doinout(type); break;
    case T_ROT: dorot(v); break;
    case T_RST: dorst(); break;
    case T_IM: zim("Values of 0, 1, and 2 are valid."); break;
    case T_INH:
    case T_MUL:
    case T_INHZ: outabs1((uint32_t)v); break;
    case T_ED:
    case T_EDR:
    case T_EDZ:
    case T_EDH: zedop(v); break;
    case T_IN0:
    case T_OUT0:
        if (!zinout0(type == T_IN0, port0))
            bad();
        break;
    case T_MLT: domlt(); break;
    case T_TST: dotst(); break;
    case T_TSTIO:
        if (!ztstio(v))
            bad();
        break;
    case T_BOOL: dobool(v); break;
    case T_IPSET: doipset(); break;
    case T_LDP: doldp(); break;
    case T_LCALL: dolcall(v); break;
    default:
        refuseop('o', "Internal Opcode Error.");
        break;
    }
    if (lstcycles == 0x80)
        cyccount();
    cycfinal();
}
