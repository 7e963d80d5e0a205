// Encoder pieces of the 78K family (78K/0 and 78K/0S): operand output, the bit forms, and the
// handlers whose forms the two instruction sets share with other opcodes.
#include "k78adr.h"

namespace k78 {

// Reads 78K operands, checks their modes and register codes, and writes opcode and operand bytes
// or reports why the form is refused. The mode numbers are fields of k78p->m rather than
// constants, and opcodes come in as arguments or through movcodes and bitenc tables, so the logic
// is shared by both instruction sets. Control runs from operand reading to mode tests to output,
// opcode first and operand bytes after it. Bit branches differ: their target is taken off the
// statement before the bit operand is parsed.
const char* const mbad = "Invalid Addressing Mode.";
const char* const monlya = "A is the only 8-Bit register allowed.";
const char* const mpsw = "PSW is the only special register allowed.";
const char* const mhl = "HL is the only 16-Bit register allowed.";
const char* const mcy = "CY is the only special register allowed.";

void bad(const char* text) { refuseop('a', text); }

void outsaddr(expval* e) { outrel1(e, 0); }
// A value with e_flag or a base area set goes out as paged; a plain constant carries no mode
// flags.
void outsfr(expval* e) { outrel1(e, e->e_flag || e->e_baseptr ? RM_PAGED : 0); }
void outbyte(expval* e) { outrel1(e, 0); }
void outoff(expval* e) { outrel1(e, RM_UNSIGNED); }
void outword(expval* e) { outrel2(e, 0); }

// Checks constants only, so a relocatable odd address passes unreported. It returns normally after
// the error, and the caller carries on.
void even(const expval* e)
{
    if (isconst(e) && (e->e_addr & 1))
        errmsg('a', "Address must be even.");
}

// Maps register codes 2 and 3 to 0 and 1. Since 0 is a valid result, callers must test for a
// negative value.
int dehl(const k78op* o)
{
    if (o->c == 2 || o->c == 3)
        return o->c - 2;
    bad("DE and HL are the only 16-Bit registers allowed.");
    return -1;
}

int hlonly(const k78op* o)
{
    if (o->c == 3)
        return 1;
    bad(mhl);
    return 0;
}

// The memory operand of a mov: saddr, sfr or word by its mode.
static void memout(expval* e, int m)
{
    // Any mode other than saddr or sfr is written as two bytes, so the caller must have checked
    // the mode already.
    const k78modes& md = k78p->m;
    if (m == md.saddr)
        outsaddr(e);
    else if (m == md.sfr)
        outsfr(e);
    else
        outword(e);
}

// Returns 1 when the operand pair was dealt with, even if only by an error message. 0 means
// nothing was written or reported, so the caller can still try other forms.
int movmem(k78op* d, k78op* s, int dm, int sm, const movcodes* t)
{
    const k78modes& m = k78p->m;
    if ((dm == m.saddr || dm == m.sfr) && sm == m.imm) {
        code(dm == m.saddr ? t->imsa : t->imsf);
        memout(&d->e, dm);
        outbyte(&s->e);
    } else if (dm == m.spec && (sm == m.imm || sm == m.r8)) {
        if (d->c != 2) {
            bad(mpsw);
        } else if (sm == m.imm) {
            code(t->imsa);
            // PSW has no opcode of its own here: it uses the saddr opcode with 0x1E as the address
            // byte, ahead of the immediate.
            code(0x1E);
            outbyte(&s->e);
        } else if (!isa(s)) {
            bad(monlya);
        } else {
            code(t->stsa);
            code(0x1E);
        }
    } else if (dm == m.r8 && sm == m.spec) {
        if (s->c != 2) {
            bad(mpsw);
        } else if (!isa(d)) {
            bad(monlya);
        } else {
            code(t->ldsa);
            code(0x1E);
        }
    } else if (isa(d) && (sm == m.saddr || sm == m.sfr || isword(sm))) {
        code(sm == m.saddr ? t->ldsa : sm == m.sfr ? t->ldsf : t->ldw);
        memout(&s->e, sm);
    } else if ((dm == m.saddr || dm == m.sfr || isword(dm)) && isa(s)) {
        code(dm == m.saddr ? t->stsa : dm == m.sfr ? t->stsf : t->stw);
        memout(&d->e, dm);
    } else {
        return 0;
    }
    return 1;
}

// ---------------------------------------------------------------- bit operations

enum { BA, BPSW, BHL, BSADDR, BSFR };

// The form of a bit operand in row, or -1 (reported).
static int bitform(const bitenc* row, int m, uint16_t c, int bm)
{
    const k78modes& md = k78p->m;
    int k = -1;
    m = bysel(m);
    if (m == md.r8) {
        if (c != 1) {
            bad(monlya);
            return -1;
        }
        k = BA;
    } else if (m == md.spec) {
        if (c != 2) {
            bad(mpsw);
            return -1;
        }
        k = BPSW;
    } else if (m == md.ind && c == 3) {
        k = BHL;
    } else if (m == md.ind && k78p->bithl != nullptr) {
        // A null bithl lets the other indirect registers fall through to the general message
        // below.
        bad(k78p->bithl);
        return -1;
    } else if (m == md.saddr) {
        k = BSADDR;
    } else if (m == md.sfr) {
        k = BSFR;
    }
    // The k < 0 test must stay first, as it guards the index into row. Tail 4 marks a form this
    // row lacks, and the bit number must be an immediate.
    if (k < 0 || row[k].tail == 4 || bm != md.imm) {
        bad();
        return -1;
    }
    return k;
}

// Returns 1 once the bytes are written, 0 otherwise. Plain bit instructions can pass null for cut
// and target; bitbranch supplies both.
int bitop(const bitenc* row, int bitslot, const k78cut* cut, expval* target)
{
    expval by, bit;
    uint16_t c;
    int bm;
    int m = bitsplit(&by, &c, &bit, &bm);
    if (m == 0)
        return 0;
    if (cut != nullptr)
        lastrest(cut);
    int k = bitform(row, m, c, bm);
    if (k < 0)
        return 0;
    const bitenc* t = &row[k];
    if (t->pre != 0)
        code(t->pre);
    // The bit number is merged into the opcode byte at the field bitslot selects; it does not get
    // a byte of its own.
    outrelm1(&bit, RM_UNSIGNED | bitslot, t->op);
    if (t->tail == 1)
        code(0x1E);
    else if (t->tail == 2)
        outsaddr(&by);
    else if (t->tail == 3)
        outsfr(&by);
    if (target != nullptr)
        mchbr8(target);
    return 1;
}

void bitbranch(const bitenc* row, int bitslot)
{
    k78cut cut;
    expval t;
    uint16_t c;
    int tm = lastsplit(&cut, &t, &c);
    if (tm >= 0 && !isaddr(tm))
        bad();
    else if (tm > 0)
        bitop(row, bitslot, &cut, &t);
    // Runs on every path, including after a refused target or bit operand.
    lastend(&cut);
}

// 0 means no special register was found and lineptr is restored, so the caller can parse the text
// another way. A wrong special register is reported and still returns 1.
int cyonly(uint32_t op)
{
    char* save = lineptr;
    uint16_t c;
    if (!kwfindc4(k78p->specs, &c)) {
        lineptr = save;
        return 0;
    }
    if (c == 0)
        code(op);
    else
        bad(mcy);
    return 1;
}

// ---------------------------------------------------------------- shared handlers

void doxchw(uint32_t k, int step)
{
    const k78modes& m = k78p->m;
    k78op d, s;
    if (!getop2(&d, &s))
        return;
    // Exactly one operand must be AX, in either position. The other one selects the opcode:
    // register code 3 with step 2 gives k + 6.
    if (d.m != m.rp || s.m != m.rp)
        bad("16-Bit register arguments are required.");
    else if (isax(&d) == isax(&s))
        bad("XCHW  AX,AX  is not allowed.");
    else
        code(k + step * (isax(&d) ? s.c : d.c));
}

void doincw(uint32_t k, int step)
{
    k78op d;
    if (getop(&d) == 0)
        return;
    if (d.m == k78p->m.rp)
        code(k + step * d.c);
    else
        bad("Only 16-Bit registers are allowed.");
}

// Register pairs scale from k by step, while psw is a complete opcode.
void dopush(uint32_t k, int step, int psw)
{
    const k78modes& m = k78p->m;
    k78op d;
    if (getop(&d) == 0)
        return;
    if (d.m == m.rp)
        code(k + step * d.c);
    else if (d.m == m.spec && d.c == 2)
        code(psw);
    else if (d.m == m.spec)
        bad("Only the  PSW is allowed.");
    else
        bad("Only the 16-Bit registers and PSW are allowed.");
}

void donot1(uint32_t k)
{
    k78op d;
    if (getop(&d) == 0)
        return;
    if (d.m == k78p->m.spec && d.c == 0)
        code(k);
    else
        bad(mcy);
}

void docall(uint32_t k)
{
    k78op d;
    if (getop(&d) == 0)
        return;
    if (!isword(d.m)) {
        bad("Requires ADDR16 or !ADDR16.");
        return;
    }
    code(k);
    outword(&d.e);
}

// A range error still writes the byte.
void docallt(uint32_t k, int slot)
{
    if (nextnb() != '[') {
        bad("CALLT [arg] is the required syntax.");
        return;
    }
    k78op d;
    if (getop(&d) == 0)
        return;
    // Only reported: the argument is already read, so encoding continues.
    if (nextnb() != ']')
        errmsg('q', "Missing ']'.");
    if (!isaddr(d.m)) {
        bad("Invalid CALLT argument.");
        return;
    }
    // Masking to 16 bits keeps the range test unsigned. Even constants from 0x40 to 0x7E pass;
    // 0x41 and 0x80 are reported.
    uint32_t v = d.e.e_addr & 0xFFFF;
    if (isconst(&d.e) && ((v & 1) || v < 0x40 || v > 0x7E))
        errmsg('a', "Address is odd or outside of CallT Range.");
    // The address is merged into the opcode through slot, so the instruction is a single byte.
    outrelm1(&d.e, slot, k);
}

void dobcc(uint32_t k)
{
    k78op d;
    if (getop(&d) == 0)
        return;
    if (!isaddr(d.m)) {
        bad();
        return;
    }
    code(k);
    mchbr8(&d.e);
}

void doaluw(uint32_t k, const char* text)
{
    k78op d, s;
    if (!getop2(&d, &s))
        return;
    if (!isax(&d) || s.m != k78p->m.imm) {
        bad(text);
        return;
    }
    code(k);
    outword(&s.e);
}

// The target is read before any byte is written.
void dobr(uint32_t ax, int axn, int abs, int rel)
{
    const k78modes& m = k78p->m;
    k78op d;
    if (getop(&d) == 0)
        return;
    if (d.m == m.rp) {
        if (d.c != 0) {
            bad("AX is the only 16-Bit register allowed.");
            return;
        }
        code(ax);
        // A two-byte opcode is packed low byte first: 0x1234 goes out as 0x34, then 0x12.
        if (axn == 2)
            code(ax >> 8);
    } else if (d.m == m.excl) {
        code(abs);
        outword(&d.e);
    } else if (isaddr(d.m)) {
        code(rel);
        mchbr8(&d.e);
    } else {
        bad();
    }
}

void dodbnz(int c, int b, int sa)
{
    const k78modes& m = k78p->m;
    k78op d, t;
    if (!getop2(&d, &t))
        return;
    if (!isaddr(t.m)) {
        bad();
    } else if (d.m == m.r8) {
        // Register code 2 takes opcode c and code 3 takes b; other 8-bit registers are refused
        // before any output.
        if (d.c == 2 || d.c == 3) {
            code(d.c == 2 ? c : b);
            mchbr8(&t.e);
        } else {
            bad("B and C are the only 8-Bit registers allowed.");
        }
    } else if (d.m == m.saddr || d.m == m.both) {
        // An address whose mode is both is encoded as saddr here. The displacement follows the
        // address byte.
        code(sa);
        outsaddr(&d.e);
        mchbr8(&t.e);
    } else {
        bad();
    }
}

}  // namespace k78
