// The 78K family's operand reader: parseop, the address classes, the last-comma split, bitsplit
// with its two probes, and the .setdp/.dpgbl/.saddr/.sfr directives.
#include <cstring>
#include "k78adr.h"

namespace k78 {

const k78par* k78p;
arearec* dparea;
int bothmode;

void k78init(const k78par* p)
{
    k78p = p;
    dparea = nullptr;
    bothmode = p->m.saddr;
}

int addrclass(const expval* e)
{
    const k78modes& m = k78p->m;
    if (isconst(e)) {
        uint32_t v = e->e_addr & 0xFFFF;
        if (v < 0xFE20)
            return m.a16;
        if (v <= 0xFEFF)
            return m.saddr;
        if (v <= 0xFF1F)
            return m.both;
        if (v <= 0xFFCF)
            return m.sfr;
        if (v <= 0xFFDF)
            return m.a16;
        return m.sfr;
    }
    const arearec* a = e->e_flag ? e->e_sym->sy_area : e->e_area;
    return dparea != nullptr && a == dparea ? m.sfr : m.a16;
}

// After '[': a pair, then '+' or ',' with a register (indr; the pair's code left in e_addr) or
// a byte (indb), then ']'.
static int bracket(expval* e, uint16_t* code)
{
    const k78modes& m = k78p->m;
    if (!kwfindc4(k78p->pairs, code)) {
        refuseop('a', "Missing 16-Bit register argument");
        return 0;
    }
    int mode = m.ind;
    int c = nextnb();
    if (c == '+' || c == ',') {
        uint16_t r;
        if (m.indr != 0 && kwfindc4(k78p->regs, &r)) {
            e->e_addr = *code;
            *code = r;
            mode = m.indr;
        } else {
            evalexp(e);
            mode = m.indb;
        }
    } else {
        backch(c);
    }
    if (nextnb() != ']')
        errmsg('q', "Missing ']'");
    return mode;
}

int parseop(expval* e, uint16_t* code)
{
    const k78modes& m = k78p->m;
    expclear(e);
    bselswap(0);
    *code = 0;
    if (kwfindc4(k78p->regs, code))
        return m.r8;
    if (kwfindc4(k78p->pairs, code))
        return m.rp;
    if (kwfindc4(k78p->specs, code))
        return m.spec;
    int c = nextnb();
    int k;
    switch (c) {
    case '!':
        evalexp(e);
        return m.excl;
    case '#':
        evalexp(e);
        return m.imm;
    case '*':
        evalexp(e);
        k = addrclass(e);
        if (isconst(e) && k != m.sfr && k != m.both)
            errmsg('a', "Address is outside of SFR Range");
        return m.sfr;
    case '@':
        evalexp(e);
        k = addrclass(e);
        if (isconst(e) && k != m.saddr && k != m.both)
            errmsg('a', "Address is outside of SADDR Range");
        return m.saddr;
    case '[':
        return bracket(e, code);
    default:
        backch(c);
        evalexp(e);
        return addrclass(e);
    }
}

int getop(k78op* o)
{
    o->m = parseop(&o->e, &o->c);
    return o->m;
}

int getop2(k78op* d, k78op* s)
{
    if (getop(d) == 0)
        return 0;
    chkcomma(1);
    return getop(s) != 0;
}

int rotops()
{
    const k78modes& m = k78p->m;
    k78op d, s;
    if (getop(&d) == 0)
        return 0;
    if (d.m != m.r8) {
        refuseop('a', "Invalid Addressing Mode.");
        return 0;
    }
    if (d.c != 1) {
        refuseop('a', "A is the only 8-Bit register allowed.");
        return 0;
    }
    if (chkcomma(0)) {
        if (getop(&s) == 0)
            return 0;
        // Registers and bracketed forms come before the immediate in every mode map.
        if (s.m < m.imm || !isconst(&s.e)) {
            refuseop('a', "A constant value of 1 is required.");
            return 0;
        }
        if ((s.e.e_addr & 0xFFFF) != 1) {
            refuseop('a', "A value of 1 is required.");
            return 0;
        }
    }
    return 1;
}

// Blanks and tabs at lineptr skipped: 1 when p is reached.
static int atend(const char* p)
{
    while (*lineptr == ' ' || *lineptr == '\t')
        ++lineptr;
    return lineptr == p;
}

int lastsplit(k78cut* c, expval* t, uint16_t* code)
{
    c->mark = rstmark();
    c->end = opend(lineptr);
    c->cut = 0;
    expclear(t);
    *code = 0;
    char* comma = lastcomma(lineptr, c->end);
    if (comma == nullptr)
        return 0;
    char* save = lineptr;
    lineptr = comma + 1;
    int mode = parseop(t, code);
    if (mode == 0)
        return -1;
    if (!atend(c->end))
        errsyntax();
    rstcut(comma, 0);
    c->cut = 1;
    lineptr = save;
    return mode;
}

void lastrest(const k78cut* c)
{
    if (c->cut && *lineptr != 0 && !atend(lineptr + std::strlen(lineptr)))
        errsyntax();
}

void lastend(const k78cut* c)
{
    rstback(c->mark);
    lineptr = c->end;
}

// ---------------------------------------------------------------- bit operands

static void skipbl(char*& p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
}

// 1 when the text from p (blanks around it ignored) is the name of a defined symbol; findsym
// only, so probing creates no symbol.
static int defname(char* p)
{
    skipbl(p);
    char* q = p + std::strlen(p);
    while (q > p && (q[-1] == ' ' || q[-1] == '\t'))
        --q;
    char name[NAMESIZE];
    size_t n = (size_t)(q - p);
    if (n == 0 || n >= sizeof name)
        return 0;
    std::memcpy(name, p, n);
    name[n] = 0;
    const symrec* s = findsym(name);
    return s != nullptr && s->sy_kind == 1;
}

// The left probe of the text start..dot: 1 for a register the back end accepts (or one in
// brackets), or for a defined symbol; *sym 1 in the second case.
static int probeleft(char* start, char* dot, int* sym)
{
    const k78modes& m = k78p->m;
    *sym = 0;
    int mark = rstmark();
    rstcut(dot, 0);
    char* save = lineptr;
    lineptr = start;
    uint16_t code;
    int ok = 0, mode = 0, inbr = 0;
    if (kwfindc4(k78p->regs, &code))
        mode = m.r8;
    else if (kwfindc4(k78p->specs, &code))
        mode = m.spec;
    else if (nextnb() == '[') {
        inbr = 1;
        if (kwfindc4(k78p->regs, &code))
            mode = m.r8;
        else if (kwfindc4(k78p->pairs, &code))
            mode = m.rp;
        else if (kwfindc4(k78p->specs, &code))
            mode = m.spec;
        else
            errmsg('a', "[???] argument error");
        if (mode != 0 && nextnb() != ']')
            errmsg('q', "Missing ']'");
    }
    if (mode != 0) {
        skipbl(lineptr);
        ok = *lineptr == 0 && k78p->lprobe(mode, code, inbr);
    } else if (!inbr) {
        ok = *sym = defname(start);
    }
    lineptr = save;
    rstback(mark);
    return ok;
}

// The bit part of a split: a bit number written as an address is the immediate bit number.
static int bitnum(int mode)
{
    const k78modes& m = k78p->m;
    return mode == m.saddr || mode == m.sfr || mode == m.excl || mode == m.a16 ? m.imm : mode;
}

// The operand text start..NUL split at dot, parsed for real; in pass 0 only probed.
static int splitat(char* start, char* dot, expval* by, uint16_t* code, expval* bit, int* bm,
                   int probe)
{
    int mode;
    int sym = 0;
    int left = probe ? probeleft(start, dot, &sym) : 1;
    int mark = rstmark();
    rstcut(dot, 0);
    lineptr = start;
    if (probe && (!left || sym)) {
        mode = left ? k78p->m.a16 : 0;
        lineptr = dot;
    } else {
        mode = parseop(by, code);
        skipbl(lineptr);
        if (mode != 0 && *lineptr != 0)
            errsyntax();
    }
    rstback(mark);
    if (mode == 0 && !probe)
        return 0;
    lineptr = dot + 1;
    if (probe) {
        *bm = defname(dot + 1) ? k78p->m.imm : 0;
        lineptr += std::strlen(lineptr);
    } else {
        uint16_t c;
        *bm = bitnum(parseop(bit, &c));
    }
    return mode;
}

// 1 for a point that can split a bit operand: followed by a letter or a digit.
static int splitdot(const char* p) { return *p == '.' && (ctype(p[1]) & (C_LTR | C_DIG)); }

static int bitbody(expval* by, uint16_t* code, expval* bit, int* bm)
{
    skipbl(lineptr);
    char* start = lineptr;
    char* end = start + std::strlen(start);
    while (end > start && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    if (lastcomma(start, end) != nullptr) {
        int mode = parseop(by, code);
        if (mode == 0)
            return 0;
        chkcomma(1);
        uint16_t c;
        int bmode = parseop(bit, &c);
        if (bmode == 0)
            return 0;
        *bm = bitnum(bmode);
        return mode;
    }
    int n = 0;
    char* first = nullptr;
    for (char* p = start + 1; p < end; ++p) {
        if (splitdot(p)) {
            if (n++ == 0)
                first = p;
        }
    }
    if (n == 0) {
        refuseop('a', "Missing .??? argument");
        return 0;
    }
    if (n == 1)
        return splitat(start, first, by, code, bit, bm, 0);
    // Several points: the first split whose two parts both probe true; else the rightmost with
    // a true left part (L) or the leftmost with a true right part (R), the longer part winning.
    char* pick = nullptr;
    char* lp = nullptr;
    char* rp = nullptr;
    for (char* p = start + 1; p < end && pick == nullptr; ++p) {
        if (!splitdot(p))
            continue;
        int sym;
        int l = probeleft(start, p, &sym);
        int r = defname(p + 1);
        if (l && r)
            pick = p;
        if (l)
            lp = p;
        if (r && rp == nullptr)
            rp = p;
    }
    if (pick == nullptr) {
        if (lp == nullptr && rp == nullptr)
            pick = first;
        else if (rp == nullptr || lp == rp)
            pick = lp;
        else if (lp == nullptr)
            pick = rp;
        else
            pick = lp - start > end - (rp + 1) ? lp : rp;
    }
    return splitat(start, pick, by, code, bit, bm, passno == 0);
}

int bitsplit(expval* by, uint16_t* code, expval* bit, int* bitmode)
{
    expclear(by);
    expclear(bit);
    *code = 0;
    *bitmode = 0;
    int mark = rstmark();
    char* end = opend(lineptr);
    if (*end == ';')
        rstcut(end, 0);
    int mode = bitbody(by, code, bit, bitmode);
    rstback(mark);
    if (mode == 0)
        lineptr = end;  // refused: the operand text is skipped
    return mode;
}

// ---------------------------------------------------------------- directives

// The .setdp base is always 0xFF00; an absolute base given otherwise is reported.
static void ffrule(expval* e, int given)
{
    if (given && isconst(e) && (e->e_addr & 0xFFFF) != 0xFF00)
        errmsg('b', "Only Page 0xFF00 Allowed.");
    expclear(e);
    e->e_addr = fitaddr(0xFF00);
}

void dosetdp() { setdprd(&dparea, ffrule); }

void dodpgbl() { dpgblrd(dparea); }

void dosel(int mode)
{
    bothmode = mode;
    lstcycles = 0xFD;
    lsttype = 1;
}

}  // namespace k78
