// 8X300/8X305 encoder: mchinit with the register symbols, machine, the instruction forms, the
// extended-data word and the directives.
#include "qvasm.h"
#include "s8x300.h"
#include <cstdio>

static int cpu;             // 0 8X300, 1 8X305
static arearec* xtarea;     // the extended-data area, or null

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
    cpu = 0;
    cpusym->sy_value = 0;
    regenter(s8regs, "?QV8X300-Error: Register symbol %s value changed to %u "
                     "[line number is unknown]\n");
    xtarea = nullptr;
    xtdflt = 0;
    nfields = 0;
    for (fielddef& f : fields)
        f = fielddef{};
}

// ---------------------------------------------------------------- operands

static const char* const badreg = "Invalid source or destination register";

static int isiv(const xop* o) { return o->o_cls & (K_LIV | K_RIV); }

// A register number valid as a source (dst 0) or a destination on the processor selected.
static int regok(uint32_t n, int dst)
{
    if (n >= 32)
        return 0;
    if (cpu == 1)
        return !(dst && n == 8);
    if (dst)
        return !(n == 8 || (n >= 10 && n <= 14));
    return !(n == 7 || (n >= 10 && n <= 15));
}

// The S or D number of an operand: a register, a value, or an IV symbol as 0o20 (left bank) or
// 0o30 (right bank) plus its bit position, or plus 7 with pos7.
static uint32_t sdnum(xop* o, int pos7)
{
    if (isiv(o))
        return (o->o_cls == K_LIV ? 020u : 030u) + (pos7 ? 7 : (o->o_e.e_addr >> 3 & 7));
    if (o->o_cls == K_VAL)
        needabs(&o->o_e);
    return o->o_e.e_addr;
}

// sdnum, checked for validity unless the operand is an IV symbol.
static uint32_t sdchk(xop* o, int pos7, int dst, const char* text)
{
    uint32_t n = sdnum(o, pos7);
    if (!isiv(o) && !regok(n, dst))
        errmsg('a', text);
    return n & 0x1F;
}

// The length of an IV symbol as the L field holds it (8 as 0).
static uint32_t ivlen(const xop* o) { return o->o_e.e_addr & 7; }

// A length operand: a value up to 8 (above it text), or an IV symbol's low 3 address bits.
static uint32_t lenval(xop* o, const char* text)
{
    if (isiv(o))
        return o->o_e.e_addr >> 6 & 7;
    needabs(&o->o_e);
    if ((o->o_e.e_addr & addrmask) > 8)
        errmsg('a', text);
    return o->o_e.e_addr & 7;
}

// Up to three operands separated by commas; the number read.
static int operands(xop* o)
{
    int n = 0;
    do
        parseop(&o[n++]);
    while (n < 3 && chkcomma(0));
    return n;
}

static void badmode(uint32_t w)
{
    errmsg('a', "Invalid Addressing Mode.");
    outabs2(w);
}

// A jump literal of an 8-bit (size 256) or 5-bit (size 32) field: it must lie in the page of
// "." of that size, and with count > 0 the last of count targets too; an IV symbol stands for
// its byte address, which must lie below the size.
static void pagelit(xop* o, uint32_t w, uint32_t size, int32_t count)
{
    const char* perr = size == 256 ? "8 Bit Address paging error" : "5 Bit Address paging error";
    uint32_t lim = size - 1;
    expval* e = &o->o_e;
    if (isiv(o)) {
        uint32_t a = (e->e_addr & addrmask) >> 6;
        if (a > lim)
            errmsg('a', perr);
        else if (count > 0 && a + (uint32_t)count - 1 > lim)
            errmsg('a', "Not enough space in page");
        outrelm2(e, size == 256 ? M_IV8 : M_IV5, w);
        return;
    }
    if (!e->e_flag && (e->e_baseptr == nullptr || e->e_baseptr == lcsym->sy_area)) {
        uint32_t v = e->e_addr & addrmask, page = lcsym->sy_value & addrmask & ~lim;
        if ((v & ~lim) != page)
            errmsg('a', perr);
        else if (count > 0 && ((v + (uint32_t)count - 1) & ~lim) != page)
            errmsg('a', "Not enough space in page");
    }
    outrelm2(e, size == 256 ? M_I8 : M_I5, w);
}

// A transmitted literal of an 8-bit (size 256) or 5-bit field, in -size/2 .. size-1.
static void xmitlit(xop* o, uint32_t w, int32_t size)
{
    if (isiv(o)) {
        outrelm2(&o->o_e, size == 256 ? M_IV8 : M_IV5, w);
        return;
    }
    if (isconst(&o->o_e))
        rngchk((int32_t)o->o_e.e_addr, -size / 2, size - 1, 'a', "Out Of Range Integer Value");
    outrelm2(&o->o_e, size == 256 ? M_I8 : M_I5, w);
}

// ---------------------------------------------------------------- instructions

// move add and xor: src,dst with rotate or IV lengths, or src,len,dst.
static void alu(uint32_t w)
{
    xop o[3];
    int n = operands(o);
    if (o[0].o_cls == K_NONE || o[n - 1].o_cls == K_NONE || n == 1) {
        badmode(w);
        return;
    }
    if (n == 3) {
        xop *s = &o[0], *l = &o[1], *d = &o[2];
        if (l->o_cls != K_VAL) {
            badmode(w);
            return;
        }
        w |= sdchk(s, 1, 0, badreg) << 8 | sdchk(d, 1, 1, badreg);
        needabs(&l->o_e);
        if ((l->o_e.e_addr & addrmask) > 8)
            errmsg('a', "Invalid len value");
        if (s->o_pcls || l->o_pcls || d->o_pcls)
            errmsg('a', "Form symbol(n) not allowed");
        if (s->o_ext || l->o_ext)
            errmsg('o', "Extended data not allowed");
        outrelm2(&l->o_e, M_LEN, w);
        return;
    }
    xop *s = &o[0], *d = &o[1];
    if (isiv(s) && isiv(d)) {
        if (s->o_cls != d->o_cls && (ivlen(s) != 0 || ivlen(d) != 0))
            errmsg('a', "I/O transfers between different banks requires len = 8");
        else if ((s->o_e.e_addr & addrmask) >> 6 == (d->o_e.e_addr & addrmask) >> 6 &&
                 ivlen(s) != ivlen(d))
            errmsg('a', "I/O Transfers with the same address requires identical lengths");
    }
    uint32_t sn = sdchk(s, 0, 0, badreg), dn = sdchk(d, 0, 1, badreg);
    uint32_t len = isiv(s) ? ivlen(s) : isiv(d) ? ivlen(d) : 0;
    if (s->o_pcls == K_REG || s->o_ext)
        errmsg('a', "Rs(Rn) or Rs[...] or Rs(n)[...] not allowed");
    if (s->o_pcls == K_REG) {
        len = s->o_pe.e_addr & 7;
    } else if (s->o_pcls) {
        xop p = *s;
        p.o_cls = s->o_pcls;
        p.o_e = s->o_pe;
        len = lenval(&p, "Invalid (n) value");
    }
    if (d->o_pcls)
        errmsg('a', "Form Rs,Rd(n) not allowed");
    outabs2(w | sn << 8 | len << 5 | dn);
}

// xec I(R)[,n]: an 8-bit literal with a register; I(value) or I(iv): a 5-bit literal with the
// S and L fields of the parenthesised part.
static void xec(uint32_t w)
{
    xop o;
    parseop(&o);
    int32_t count = 0;
    if (chkcomma(0)) {
        expval c;
        expclear(&c);
        evalexp(&c);
        needabs(&c);
        count = (int32_t)c.e_addr;
    }
    if ((o.o_cls != K_VAL && !isiv(&o)) || o.o_pcls == K_NONE) {
        badmode(w);
        return;
    }
    uint32_t r = o.o_pe.e_addr;
    if (o.o_pcls == K_VAL)
        needabs(&o.o_pe);
    if (o.o_pcls == K_REG || (o.o_pcls == K_VAL && r < 32 && regok(r, 0))) {
        if (!regok(r, 0))
            errmsg('a', badreg);
        pagelit(&o, w | (r & 0x1F) << 8, 256, count);
        return;
    }
    if (o.o_pcls == K_VAL) {
        w |= (r & 0xFF) << 5;
    } else {
        xop p = o;
        p.o_cls = o.o_pcls;
        p.o_e = o.o_pe;
        w |= sdnum(&p, 0) << 8 | ivlen(&p) << 5;
    }
    pagelit(&o, w, 32, count);
}

// nzt R,J: an 8-bit literal; nzt iv,J and nzt iv,len,J: a 5-bit literal.
static void nzt(uint32_t w)
{
    xop o[3];
    int n = operands(o);
    if (n == 1 || o[0].o_cls == K_NONE || (o[n - 1].o_cls != K_VAL && !isiv(&o[n - 1]))) {
        badmode(w);
        return;
    }
    xop* r = &o[0];
    if (n == 2 && (r->o_cls == K_REG || (r->o_cls == K_VAL && sdnum(r, 0) < 16))) {
        uint32_t s = sdnum(r, 0);
        if (!regok(s, 0) || s == 7 || s == 15)
            errmsg('a', badreg);
        pagelit(&o[1], w | s << 8, 256, 0);
        return;
    }
    if (r->o_cls == K_REG || (n == 3 && o[1].o_cls != K_VAL && !isiv(&o[1]))) {
        badmode(w);
        return;
    }
    uint32_t s = sdchk(r, 1, 0, badreg), len = n == 3 ? lenval(&o[1], "Bits more than 8") : 0;
    pagelit(&o[n - 1], w | s << 8 | len << 5, 32, 0);
}

// xmit I,R: an 8-bit literal; xmit I,iv and xmit I,iv,len: a 5-bit literal.
static void xmit(uint32_t w)
{
    xop o[3];
    int n = operands(o);
    if (n == 1 || (o[0].o_cls != K_VAL && !isiv(&o[0])) || o[1].o_cls == K_NONE ||
        (n == 3 && o[2].o_cls == K_NONE)) {
        badmode(w);
        return;
    }
    xop* d = &o[1];
    if (n == 2 && (d->o_cls == K_REG || (d->o_cls == K_VAL && sdnum(d, 0) < 16))) {
        xmitlit(&o[0], w | sdchk(d, 0, 1, "Invalid register") << 8, 256);
        return;
    }
    if (d->o_cls == K_REG || (n == 3 && o[2].o_cls != K_VAL && !isiv(&o[2]))) {
        badmode(w);
        return;
    }
    uint32_t s = sdchk(d, 1, 1, "Invalid register"),
             len = n == 3 ? lenval(&o[2], "Bits more than 8") : 0;
    xmitlit(&o[0], w | s << 8 | len << 5, 32);
}

static void jmp(uint32_t w)
{
    xop o;
    parseop(&o);
    if (o.o_cls != K_VAL) {
        badmode(w);
        return;
    }
    if (isconst(&o.o_e) && (o.o_e.e_addr & addrmask) > 0x1FFF)
        errmsg('a', "Jump Address out of range");
    if (o.o_pcls)
        errmsg('a', "Form symbol(n) not allowed");
    outrelm2(&o.o_e, M_J13, w);
}

// xml, xmr I: 8X305 only.
static void xml(uint32_t w)
{
    if (cpu == 0) {
        lineptr = opend(lineptr);
        errmsg('o', "Not an 8x300 instruction.");
        outabs2(w);
        return;
    }
    xop o;
    parseop(&o);
    if (o.o_cls != K_VAL) {
        badmode(w);
        return;
    }
    outrelm2(&o.o_e, M_I8, w);
}

// sel iv: xmit of the byte address to ivl (left bank) or ivr (right bank).
static void sel(uint32_t w)
{
    xop o;
    parseop(&o);
    if (!isiv(&o)) {
        errmsg('a', "Symbol not of LIV/RIV type");
        outrelm2(&o.o_e, M_I8, w);
        return;
    }
    outrelm2(&o.o_e, M_IV8, w | (o.o_cls == K_LIV ? 7u : 15u) << 8);
}

// nop and halt: no operand but an optional extended-data list; halt jumps to itself.
static void fixed(uint32_t w, int self)
{
    int c = nextnb();
    if (c == '[')
        fieldlist();
    else
        backch(c);
    if (!self) {
        outabs2(w);
        return;
    }
    expval e;
    expclear(&e);
    e.e_mode = 1;
    e.e_area = lcsym->sy_area;
    e.e_addr = lcsym->sy_value;
    outrelm2(&e, M_J13, w);
}

// The extended word of an instruction at address a: in the extended-data area at the same
// address, then back to the area that was current.
static void xtout(uint32_t a)
{
    arearec* cur = lcsym->sy_area;
    if (xtarea == nullptr || nfields == 0 || xtarea == cur)
        return;
    setarea(xtarea);
    lcmove(a);
    outabs2(xtgiven ? xtword : xtdflt);
    setarea(cur);
}

// ---------------------------------------------------------------- directives

// .xtnd [area]
static void xtnd()
{
    xtarea = nullptr;
    if (hasmore()) {
        char name[NAMESIZE];
        scanid(name, -1);
        xtarea = findarea(name);
        if (xtarea == nullptr)
            errmsg('u', "Undefined Area.");
    }
    lsttype = 1;
}

// An optional ", value" of .liv: its value, or def when absent.
static uint32_t livopt(uint32_t def)
{
    if (!chkcomma(0))
        return def;
    expval e;
    expclear(&e);
    evalexp(&e);
    needabs(&e);
    return e.e_addr & addrmask;
}

// .liv / .riv name, address[, position[, length]]
static void liv(int bank)
{
    if (!hasmore())
        errmsg('q', "Arguments required.");
    char name[NAMESIZE];
    scanid(name, -1);
    symrec* s = entersymk(name, idkey);
    if (s == lcsym)
        errsyntax();
    chkcomma(0);
    expval e;
    int k = ivsym(&e);
    uint32_t a = e.e_addr & addrmask;
    if (k & (K_LIV | K_RIV)) {
        if (k != bank)
            errmsg('a', "Mixed IVL/IVR symbols");
        a >>= 6;
    } else {
        needabs(&e);
    }
    if (a > 255)
        errmsg('a', "Byte value greater than 255");
    uint32_t pos = livopt(7), len = livopt(1);
    if (pos > 7)
        errmsg('a', "Bit value greater than 7");
    if (len > 8)
        errmsg('a', "Len value greater then 8");
    uint32_t v = (a & 0xFF) * 64 + (pos & 7) * 8 + (len & 7);
    s->sy_kind = 1;
    s->sy_area = nullptr;
    s->sy_value = v;
    ivmark(s, bank);
    lsttype = 5;
    lstvalue = v;
    eqtarea = nullptr;
}

// .fdef w(d)[, w(d)...]: a negative width is a signed field.
static void fdef()
{
    nfields = 0;
    xtdflt = 0;
    int used = 0, full = 0;
    char text[96];
    for (int i = 1;; ++i) {
        expval w, d;
        expclear(&w);
        expclear(&d);
        int ok = hasmore();
        if (ok) {
            evalexp(&w);
            needabs(&w);
            ok = nextnb() == '(';
        }
        if (ok) {
            evalexp(&d);
            needabs(&d);
            ok = nextnb() == ')';
        }
        if (!ok) {
            std::snprintf(text, sizeof text, "Invalid argument in field %d", i);
            errmsg('a', text);
            lineptr = opend(lineptr);
            break;
        }
        int32_t wv = (int32_t)w.e_addr;
        int sgn = wv < 0;
        uint32_t width = sgn ? 0u - (uint32_t)wv : (uint32_t)wv;
        if (!full && (i > NFIELDS || width > (uint32_t)(16 - used))) {
            errmsg('a', "More than 16 bits defined");
            full = 1;
        }
        if (!full) {
            uint32_t mask = (1u << width) - 1;
            if (!sgn && (d.e_addr & ~mask) != 0) {
                std::snprintf(text, sizeof text, "Default value %d exceeds maximum bit range of %d",
                              (int)d.e_addr, (int)mask);
                errmsg('a', text);
            }
            used += (int)width;
            fields[nfields++] = fielddef{(int)width, sgn};
            xtdflt |= (d.e_addr & mask) << (16 - used);
        }
        if (!chkcomma(0))
            break;
    }
    xtdflt &= 0xFFFF;
    lsttype = 5;
    lstvalue = xtdflt;
    eqtarea = nullptr;
}

void machine(opentry* op)
{
    uint32_t w = op->op_value;
    uint32_t dot = lcsym->sy_value;
    xtgiven = 0;
    switch (op->op_type) {
    case T_ALU:
    case T_ALU + 1:
    case T_ALU + 2:
    case T_ALU + 3: alu(w); break;
    case T_XEC: xec(w); break;
    case T_NZT: nzt(w); break;
    case T_XMIT: xmit(w); break;
    case T_JMP: jmp(w); break;
    case T_XML:
    case T_XML + 1: xml(w); break;
    case T_SEL: sel(w); break;
    case T_NOP: fixed(w, 0); break;
    case T_HALT: fixed(w, 1); break;
    case T_CPU:
        cpu = (int)w;
        cpusym->sy_value = w;
        lsttype = 1;
        return;
    case T_XTND: xtnd(); return;
    case T_LIV:
    case T_LIV + 1: liv((int)w); return;
    case T_FDEF: fdef(); return;
    default:
        refuseop('o', "Internal Opcode Error.");
        return;
    }
    lstcycles = 1;
    xtout(dot);
}
