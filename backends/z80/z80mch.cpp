// Z80 / HD64180 / 8080 / 8085 / ZX Next encoder: mchinit, machine and one handler per row type.
#include "qvasm.h"
#include "z80.h"

// Encodes one statement at a time for the Z80 family. machine loads fmask with the variants that
// have the row, then calls the handler for the row's type, which reads the operands and writes the
// bytes. A handler clears bits of fmask when the operands select a form that some variants lack,
// and only afterwards does varcheck compare the mask with cpumode and report a refusal. cpumode
// changes with a T_CPU row and holds for the statements after it; it also selects the cycle table
// at the end.
int cpumode;

// Set once per statement in machine; handlers may only clear bits, so a form can narrow the
// variants of its row but never widen them.
static uint8_t fmask;       // variants that have the form being encoded

static const char* const mbad = "Invalid Addressing Mode.";

// Puts back everything a T_CPU row can change (cpumode, cpusym, zdeny, zpfxmsg), so a new run
// starts as a plain Z80 whatever variant was selected last.
void mchinit()
{
    bkinit();
    hlsym->sy_value = 0;    // low byte first
    cpumode = CPU_Z80;
    cpusym->sy_value = 0;
    // disp reads the displacement mode through this pointer, so it has to be set before an indexed
    // operand is encoded.
    zcol = &z80column;
    zdeny = 0;
    zpfxmsg = nullptr;
}

// Reports and returns to the caller, so a handler that must write nothing more has to return by
// itself.
static void bad(const char* text = mbad) { errmsg('a', text); }

// A form with a prefix byte, or another Z80 extension, is not in the 8080 or 8085.
static void z80only() { fmask &= (uint8_t)~(V80 | V85 | V85X); }

// Fixes the mode at 0 to give zbyte the one-argument shape that zinout0 takes as its callback.
static void port0(expval* e) { zbyte(e, 0); }

// Overwrites e_mode, so callers keep the operand's mode in a variable of their own beforehand.
static void disp(expval* e)
{
    e->e_mode = 1;
    outrel1(e, zcol->zc_dispmode);
}

// Takes an immediate with or without '#'; the tests for ZM_IMM alone elsewhere insist on the '#'.
static int isimm(const expval* e) { return e->e_mode == ZM_IMM || e->e_mode == ZM_EXPR; }
static int isr(const expval* e, int r) { return e->e_mode == ZM_R8 && (int)e->e_addr == r; }
// Pair codes are bc 0, de 1, hl 2 and sp 3; codes from 5 up are index registers, which ixprefix
// turns into a prefix byte and the code of hl.
static int isrr(const expval* e, int rr) { return e->e_mode == ZM_RR && (int)e->e_addr == rr; }
static int isidx(int m) { return m == ZM_PIX || m == ZM_PIY; }

//  ld: | 01 rr 000 | r r' in 01 ddd sss | n in 00 rrr 110 | ...
static void doload()
{
    expval d, s;
    parseop(&d);
    chkcomma(1);
    parseop(&s);
    int md = d.e_mode, ms = s.e_mode;
    int rd = (int)(d.e_addr & 7);
    if (md == ZM_R8) {
        if (ms == ZM_R8 || ms == ZM_PHL || isidx(ms)) {
            if (isidx(ms))
                z80only();
            // The destination goes into bits 3 to 5 and rform adds the source: ld d,b starts from
            // 0x40 | 2 << 3 = 0x50, and b, being 0, leaves it so.
            rform(0, 0x40 | rd << 3, &s, 0);
        } else if (isimm(&s)) {
            outabs1((uint32_t)(0x06 | rd << 3));
            zbyte(&s, 0);
        } else if (rd == 7 && ms == ZM_PEXP) {
            outabs1(0x3A);
            zword(&s);
        } else if (rd == 7 && (ms == ZM_PRR + 0 || ms == ZM_PRR + 1)) {
            outabs1(ms == ZM_PRR ? 0x0A : 0x1A);
        } else if (rd == 7 && ms == ZM_SPEC) {
            z80only();
            zedop((int)s.e_addr + 0x10);     // ld a,i 0x57; ld a,r 0x5F
        } else {
            bad();
        }
    } else if (md == ZM_SPEC && isr(&s, 7)) {
        z80only();
        // The operand's value is itself the ED code: 0x47 for i and 0x4F for r. The opposite
        // direction above adds 0x10 to the same values.
        zedop((int)d.e_addr);
    } else if (md == ZM_RR && isimm(&s)) {
        // ixprefix runs while the argument is being worked out, so a DD or FD prefix is written
        // ahead of the opcode: ld ix,nn gives DD 21 and the word.
        outabs1((uint32_t)(0x01 | ixprefix((int)d.e_addr) << 4));
        zword(&s);
    } else if (md == ZM_RR && ms == ZM_PEXP) {
        int rr = (int)d.e_addr;
        // hl, ix and iy use the short form, which the 8080 has for hl. The other pairs need an ED
        // code with the pair in bits 4 and 5, such as 0x4B | 1 << 4 = 0x5B for de.
        if (rr == 2 || rr >= 5) {
            ixprefix(rr);
            outabs1(0x2A);
        } else {
            z80only();
            zedop(0x4B | rr << 4);
        }
        zword(&s);
    } else if (md == ZM_PEXP && ms == ZM_RR) {
        int rr = (int)s.e_addr;
        if (rr == 2 || rr >= 5) {
            ixprefix(rr);
            outabs1(0x22);
        } else {
            z80only();
            zedop(0x43 | rr << 4);
        }
        zword(&d);
    } else if (md == ZM_PEXP && isr(&s, 7)) {
        outabs1(0x32);
        zword(&d);
    } else if ((md == ZM_PRR + 0 || md == ZM_PRR + 1) && isr(&s, 7)) {
        outabs1(md == ZM_PRR ? 0x02 : 0x12);
    } else if ((md == ZM_PHL || isidx(md)) && (ms == ZM_R8 || isimm(&s))) {
        // | DD/FD | 70+r or 36 | d | n |
        int p = ixprefix(md);
        // Byte order matters for ld (ix+d),n: prefix, 0x36, displacement, then the immediate.
        outabs1(ms == ZM_R8 ? 0x70 | (s.e_addr & 7) : 0x36);
        // ixprefix returns its argument unchanged when no prefix was needed, so a difference means
        // an indexed operand, and only that has a displacement.
        if (p != md)
            disp(&d);
        if (ms != ZM_R8)
            zbyte(&s, 0);
    } else if (isrr(&d, 3) && ms == ZM_RR && (s.e_addr == 2 || s.e_addr >= 5)) {
        // Gives F9 for ld sp,hl and DD F9 for ld sp,ix. Loads of sp from a number or from memory
        // were taken by earlier branches.
        ixprefix((int)s.e_addr);
        outabs1(0xF9);
    } else {
        bad();
    }
}

// A negative code from zcond means that no condition was written, which selects CD; otherwise the
// condition goes into bits 3 to 5.
static void docall(int op)
{
    int c = zcond(zrcond);
    expval e;
    zexpr(&e);
    outabs1(c < 0 ? 0xCD : (uint32_t)(op | c << 3));
    zword(&e);
}

static void dojp(int op)
{
    // A nonzero result means that zjpcc has dealt with the conditional form, so only a jump
    // without a condition goes on from here.
    if (zjpcc(op, zrcond))
        return;
    expval e;
    parseop(&e);
    int m = e.e_mode;
    if (m == ZM_EXPR) {
        outabs1(0xC3);
        zword(&e);
    } else if (m == ZM_PHL) {
        outabs1(0xE9);
    } else if (isidx(m) && e.e_addr == 0 && e.e_baseptr == nullptr && e.e_flag == 0) {
        ixprefix(m);
        outabs1(0xE9);
    } else if (m == ZM_PR8 + 1 && cpumode == CPU_ZXN) {
        zedop(0x98);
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
    // An out-of-range bit number is reported but encoding goes on with its low three bits, so 9 is
    // encoded as 1.
    rngchk((int32_t)b.e_addr, 0, 7, 'a', mbad);
    // The final 0 tells rform to refuse an immediate. With a base of 0x40, bit 3,a becomes CB and
    // 0x40 | 3 << 3 | 7 = 0x5F.
    if (rform(0xCB, op | (b.e_addr & 7) << 3, &s, 0) != 0)
        bad();
}

static void doincdec(int op)
{
    expval e;
    parseop(&e);
    int m = e.e_mode;
    if (m == ZM_R8)
        outabs1((uint32_t)(op | (e.e_addr & 7) << 3));
    else if (m == ZM_PHL || isidx(m)) {
        int p = ixprefix(m);
        // 0x30 is register code 6, the place of (hl), shifted into bits 3 to 5: inc (hl) is 0x34,
        // and inc (ix+d) is DD 34 and the displacement.
        outabs1((uint32_t)(0x30 | op));
        if (p != m)
            disp(&e);
    } else if (m == ZM_RR) {
        // The 16-bit forms have bases of their own, so op only tells inc from dec here: inc de is
        // 0x13 and dec hl 0x2B.
        int base = op == 0x04 ? 0x03 : 0x0B;
        outabs1((uint32_t)(base | ixprefix((int)e.e_addr) << 4));
    } else
        bad();
}

// add, adc, sbc: a,src / hl,ss / ix,pp / and the ZX Next forms with de and bc.
static void doarith(int op, int type)
{
    expval d, s;
    parseop(&d);
    // Without a comma the single operand is the source and a is the implied destination.
    if (!chkcomma(0)) {
        if (rform(0, op, &d, 1) != 0)
            bad();
        return;
    }
    parseop(&s);
    if (isr(&d, 7)) {
        if (rform(0, op, &s, 1) != 0)
            bad("Second argument: Invalid Addressing Mode.");
        return;
    }
    if (d.e_mode != ZM_RR) {
        bad();
        return;
    }
    int rd = (int)d.e_addr;
    // Only a or an immediate as source is a ZX Next form; another source, as in add hl,bc, goes on
    // to the common 16-bit code below.
    if (cpumode == CPU_ZXN && type == T_ADD && rd <= 2) {
        if (isr(&s, 7)) {
            zedop(0x31 + (2 - rd));      // hl 0x31, de 0x32, bc 0x33
            return;
        }
        if (isimm(&s)) {
            zedop(0x34 + (2 - rd));      // hl 0x34, de 0x35, bc 0x36
            zword(&s);
            return;
        }
    }
    int kind = type == T_ADD ? 0 : type == T_ADC ? 1 : 2;
    // The result 2 marks a form that the 8080 family lacks, so its bits are cleared from the mask.
    if (zadd16(kind, rd, &s, ZM_RR, "Only valid with ADD.") == 2)
        z80only();
}

// and cp or xor sub, and the rotates: one operand or "a," and one operand.
static void doalu(int pfx, int op, int immok)
{
    expval s;
    parseop(&s);
    if (chkcomma(0)) {
        // Noted before the second parseop overwrites s. The second operand is read even when the
        // first was not a, so the line is consumed before the refusal.
        int isa = isr(&s, 7);
        parseop(&s);
        if (!isa) {
            bad();
            return;
        }
    }
    if (pfx != 0 && isidx(s.e_mode))
        z80only();
    if (rform(pfx, op, &s, immok) != 0)
        bad();
}

// The operand order is fixed: ex de,hl is accepted and ex hl,de is not. Only the af exchange
// clears the 8080 family, which does have XTHL (E3) and XCHG (EB).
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
        outabs1(0xEB);
    } else if (d.e_mode == ZM_AF && s.e_mode == ZM_AF) {
        z80only();
        outabs1(0x08);
    } else {
        bad();
    }
}

// push/pop: | 11 qq0 101 | / | 11 qq0 001 |; ZX Next push nn: | ED 8A | hi | lo |.
static void dopush(int op)
{
    // Push and pop share this handler, and the row's value tells them apart.
    int push = op == 0xC5;
    int c = kwfinda4(zrpush);
    if (c != 0) {
        // The low byte is the pair code; the value as a whole is nonzero on a match, even for bc
        // with code 0. push bc is C5 and push de is C5 | 1 << 4 = D5.
        int rr = c & 0xFF;
        outabs1((uint32_t)((push ? 0xC5 : 0xC1) | ixprefix(rr) << 4));
        return;
    }
    if (cpumode == CPU_ZXN) {
        expval e;
        // The comma operator reads the operand only for push, leaving the text untouched for the
        // pop keyword test below.
        if (push && (parseop(&e), isimm(&e))) {
            zedop(0x8A);
            // This instruction stores its word high byte first, against the usual order: push
            // 0x1234 gives ED 8A 12 34. A relocatable value therefore goes out as two single
            // bytes, with msbsel set to 1 for the high one and restored before the low one.
            if (e.e_flag || e.e_baseptr != nullptr) {
                int save = msbsel;
                msbsel = 1;
                outrel1(&e, RM_BYTESEL);
                msbsel = save;
                outrel1(&e, 0);
            } else {
                outabs1((uint32_t)getb1(e.e_addr));
                outabs1((uint32_t)getb0(e.e_addr));
            }
            return;
        }
        if (!push && kwfinda4(zrx) != 0) {
            zedop(0x8B);
            return;
        }
    }
    refuseop('a', "Only 16-Bit registers except SP.");
}

// The port of in a,(n) / out (n),a: the low byte, absolute.
static void port(expval* e)
{
    if (e->e_flag || e->e_baseptr != nullptr)
        errreloc();
    // The value is cut without a range check, so 0x1FE goes out as FE; a relocatable one is
    // reported, yet its byte is still written.
    outabs1((uint32_t)getb0(e->e_addr));
}

static void doinout(int type)
{
    expval d, s;
    parseop(&d);
    chkcomma(1);
    parseop(&s);
    // in and out name register and port in opposite order; sorting them here lets both directions
    // share the tests below.
    expval* r = type == T_IN ? &d : &s;
    expval* p = type == T_IN ? &s : &d;
    if (r->e_mode != ZM_R8) {
        bad();
    } else if (r->e_addr == 7 && p->e_mode == ZM_PEXP) {
        outabs1(type == T_IN ? 0xDB : 0xD3);
        port(p);
    } else if (p->e_mode == ZM_PR8 + 1) {
        z80only();
        // The register goes into bits 3 to 5: in b,(c) is ED 40 and out (c),d is ED 41 | 2 << 3 =
        // 51.
        zedop((type == T_IN ? 0x40 : 0x41) | (int)(r->e_addr & 7) << 3);
    } else {
        bad();
    }
}

static void dorst()
{
    int v = zrstval("Allowed values: N * 0x08, N = 0 -> 7.");
    // A rejected value still produces one byte, C7, so the statement keeps its length. rst 0x18
    // gives C7 | 18 = DF.
    outabs1((uint32_t)(0xC7 | (v < 0 ? 0 : v)));
}

static void domlt()
{
    expval e;
    parseop(&e);
    if (e.e_mode == ZM_RR && e.e_addr <= 3) {
        // On the ZX Next the de form is encoded as its d,e multiply, ED 30. The other pairs lose
        // the VZXN bit and are refused by varcheck after the bytes are written; mlt hl is ED 6C.
        if (cpumode == CPU_ZXN && e.e_addr == 1) {
            zedop(0x30);
            return;
        }
        fmask &= (uint8_t)~VZXN;
        zedop(0x4C | (int)e.e_addr << 4);
    } else {
        bad("Only BC, DE, HL and SP are allowed.");
    }
}

static void dotst()
{
    expval e;
    parseop(&e);
    if (e.e_mode == ZM_R8) {
        // The ZX Next has only the immediate form of this test, so the register and (hl) forms
        // take it out of the mask.
        fmask &= (uint8_t)~VZXN;
        zedop(0x04 | (int)(e.e_addr & 7) << 3);
    } else if (e.e_mode == ZM_PHL) {
        fmask &= (uint8_t)~VZXN;
        zedop(0x34);
    } else if (isimm(&e)) {
        // The immediate form exists on the HD64180 and the ZX Next only: elsewhere the letter alone.
        if (cpumode == CPU_180 || cpumode == CPU_ZXN) {
            zedop(cpumode == CPU_ZXN ? 0x27 : 0x64);
            zbyte(&e, 0);
        } else {
            errmode();
        }
    } else {
        bad();
    }
}

// ZX Next ED group: swapnib/swap take an optional a, the barrel shifts need de,b. The ZX Next
// forms report a wrong operand with the letter alone.
static void doedn(const opentry* op)
{
    int v = (int)op->op_value;
    expval d, s;
    // Value 0x23 accepts nothing or a, and 0x28 to 0x2C insist on de,b; a row with another value
    // is written without looking for operands.
    if (v == 0x23) {
        if (hasmore()) {
            parseop(&d);
            if (!isr(&d, 7)) {
                errmode();
                return;
            }
        }
    } else if (v >= 0x28 && v <= 0x2C) {
        parseop(&d);
        chkcomma(1);
        parseop(&s);
        if (!isrr(&d, 1) || !isr(&s, 0)) {
            errmode();
            return;
        }
    }
    zedop(v);
}

static void domul()
{
    expval d, s;
    parseop(&d);
    chkcomma(1);
    parseop(&s);
    if (isr(&d, 2) && isr(&s, 3))
        zedop(0x30);
    else
        errmode();
}

static void domirror()
{
    expval e;
    parseop(&e);
    if (isr(&e, 7))
        zedop(0x24);
    else if (isrr(&e, 1))
        zedop(0x26);
    else
        errmode();
}

static void donextreg()
{
    expval d, s;
    parseop(&d);
    chkcomma(1);
    parseop(&s);
    if (d.e_mode != ZM_IMM) {
        errmode();
    } else if (s.e_mode == ZM_IMM) {
        // The register number precedes the value: ED 91 reg value, or ED 92 reg when the value
        // comes from a.
        zedop(0x91);
        zbyte(&d, 0);
        zbyte(&s, 0);
    } else if (isr(&s, 7)) {
        zedop(0x92);
        zbyte(&d, 0);
    } else {
        errmode();
    }
}

// A Copper field: '#', absolute and at most max, else 'a' (the masked value is used).
static uint32_t cufield(expval* e, uint32_t max, uint32_t mask)
{
    if (e->e_mode != ZM_IMM || e->e_flag || e->e_baseptr != nullptr)
        errmode();
    else
        rngchk((int32_t)e->e_addr, 0, (int32_t)max, 'a', nullptr);
    // The mask keeps a rejected value from spilling into neighbouring bits of the instruction.
    return e->e_addr & mask;
}

//  cu.wait: | 1 hhhhhh v8 | v7..v0 |;  cu.move: | 0 rrrrrrr | value |.
static void docopper(int type)
{
    // machine skips the variant check when it finds this value, so it has to be set before either
    // early return.
    lstcycles = 0xFE;
    if (type == T_CUSTOP) {
        outabs1(0xFF);
        outabs1(0xFF);
        return;
    }
    if (type == T_CUNOP) {
        outabs1(0x00);
        outabs1(0x00);
        return;
    }
    expval d, s;
    parseop(&d);
    chkcomma(1);
    parseop(&s);
    if (type == T_CUWAIT) {
        uint32_t v = cufield(&d, 311, 0x1FF), h = cufield(&s, 55, 0x3F);
        // The line number needs nine bits, and its top bit shares a byte with h: for 300 and 10
        // the bytes are 0x80 | 0x14 | 1 = 0x95 and 0x2C.
        outabs1(0x80 | h << 1 | (v >> 8 & 1));
        outabs1(v & 0xFF);
    } else {
        uint32_t r = cufield(&d, 127, 0x7F), v = cufield(&s, 255, 0xFF);
        // The register is masked to seven bits, so the top bit stays 0 and the pair cannot be
        // taken for a wait.
        outabs1(r);
        outabs1(v);
    }
}

// The variant bit of cpumode, and the text of its refusal.
static uint8_t modebit()
{
    // CPU_Z80 has no case of its own; it and any unlisted value take the default.
    switch (cpumode) {
    case CPU_180: return V180;
    case CPU_8080: return V80;
    case CPU_8085: return V85;
    case CPU_8085X: return V85X;
    case CPU_ZXN: return VZXN;
    default: return VZ80;
    }
}

// Runs after the handler, so an instruction refused here has already written its bytes.
static void varcheck()
{
    if (fmask & modebit())
        return;
    switch (cpumode) {
    case CPU_180: errmsg('o', "Not an HD64180 instruction."); break;
    case CPU_8080:
    case CPU_8085:
    case CPU_8085X: i80refuse(fmask, modebit()); break;
    case CPU_ZXN: errmsg('o', "Not a ZX Next instruction."); break;
    default: errmsg('o', "Not a Z80 instruction."); break;
    }
}

static const cycdef* cyctab()
{
    switch (cpumode) {
    case CPU_180: return &cyc180;
    case CPU_8080: return &cyc8080;
    case CPU_8085: return &cyc8085;
    case CPU_8085X: return &cyc8085x;
    case CPU_ZXN: return &cyczxn;
    default: return &cycz80;
    }
}

// Clears the per-statement state, dispatches on the row type, then checks the variant and closes
// the cycle count. The last two read cpumode afresh.
void machine(opentry* op)
{
    cycbegin();
    // VALL strips OPF_LAST, which shares op_flags with the variant bits.
    fmask = op->op_flags & VALL;
    zpfxseen = 0;
    int v = (int)op->op_value;
    switch (op->op_type) {
    case T_LD: doload(); break;
    case T_CALL: docall(v); break;
    case T_JP: dojp(v); break;
    case T_JR: zjr(v, zrcond, "Condition code required."); break;
    case T_DJNZ: zjr(v, nullptr, nullptr); break;
    case T_RET: zret(v, zrcond, "Require condition code NZ, Z, NC, or C."); break;
    case T_BIT: dobit(v); break;
    case T_INC:
    case T_DEC: doincdec(v); break;
    case T_ADD:
    case T_ADC:
    case T_SBC: doarith(v, op->op_type); break;
    case T_ALU:
    case T_SUB: doalu(0, v, 1); break;
    case T_EX: doex(); break;
    case T_PUSH: dopush(v); break;
    case T_IN:
    case T_OUT: doinout(op->op_type); break;
    case T_ROT: doalu(0xCB, v, 0); break;
    case T_RST: dorst(); break;
    case T_IM: zim("Values of 0, 1, and 2 are valid."); break;
    case T_INH:
    case T_I85: outabs1((uint32_t)v); break;
    case T_ED:
    case T_EDH: zedop(v); break;
    case T_I85B: {
        expval e;
        zexpr(&e);
        // The operand is read before the opcode is written but its byte goes out after it.
        outabs1((uint32_t)v);
        zbyte(&e, 0);
        break;
    }
    case T_I85W: {
        expval e;
        zexpr(&e);
        outabs1((uint32_t)v);
        zword(&e);
        break;
    }
    case T_IN0:
    case T_OUT0:
        if (!zinout0(op->op_type == T_IN0, port0))
            bad();
        break;
    case T_MLT: domlt(); break;
    case T_TST: dotst(); break;
    case T_TSTIO:
        if (!ztstio(v))
            bad();
        break;
    case T_EDN: doedn(op); break;
    case T_MUL: domul(); break;
    case T_MIRROR: domirror(); break;
    case T_NEXTREG: donextreg(); break;
    case T_CUWAIT:
    case T_CUMOVE:
    case T_CUSTOP:
    case T_CUNOP: docopper(op->op_type); break;
    case T_CPU:
        cpumode = v;
        cpusym->sy_value = (uint32_t)v;
        zdeny = cpumode == CPU_8080 ? 3 : 0;
        zpfxmsg = cpumode == CPU_8080 ? "Not an 8080 instruction or an invalid argument." : nullptr;
        lsttype = 1;
        lstcycles = 0xFD;
        break;
    default:
        refuseop('o', "Internal Opcode Error.");
        break;
    }
    // A T_CPU row selects a variant and is no instruction, so it is not checked against the one it
    // has just set.
    if (op->op_type != T_CPU && lstcycles != 0xFE) {
        // Any prefix noted while encoding rules out the 8080 family, which covers handlers that do
        // not call z80only for ix and iy themselves.
        if (zpfxseen)
            z80only();
        varcheck();
    }
    cycend(cyctab());
}
