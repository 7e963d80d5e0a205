// 68HC16 instruction encoder: mchinit, machine, the operand emitters, the size decisions and
// the branches.
#include "qvasm.h"
#include "m68lin.h"
#include "m6816.h"

arearec* dparea;
formbits m16form;

static uint32_t start;      // the statement's address, after the alignment

static const cycdef cyc6816 = {cyc16, 0, cyc16pages, nullptr, 3};

void mchinit()
{
    m68init(0);
    setaddrw(3);
    formbitrewind(&m16form, FORMSMALL, 0);    // the bits stay from scan to scan
}

// The value at the address width, sign-extended.
static int32_t sval(const expval* e)
{
    uint32_t v = e->e_addr & addrmask;
    return (int32_t)(v & addrsign ? v | ~addrmask : v);
}

// The value with 0x8000..0xFFFF read as negative.
static int32_t sgnext16(const expval* e)
{
    int32_t v = sval(e);
    return v >= 0x8000 && v <= 0xFFFF ? v - 0x10000 : v;
}

// The range checks of an absolute value; a relocatable or external one passes.
static void range(const expval* e, int32_t lo, int32_t hi, const char* text)
{
    if (isconst(e))
        rngchk(sval(e), lo, hi, 'a', text);
}
static void chknib(const expval* e) { range(e, -8, 15, "Out Of Range Signed Nibble Value"); }

// The emitters of an operand field: the check, then the value, or the reference for the linker.
static void field(int n, expval* e, int mode)
{
    if (isconst(e))
        outabsn(n, e->e_addr);
    else
        outrxb(n, e, mode);
}
static void sbyte(expval* e)
{
    range(e, -128, 255, "Out Of Range Signed Byte Value");
    field(1, e, RM_SIGNED);
}
static void ubyte(expval* e)
{
    range(e, 0, 255, "Out Of Range Unsigned Byte Value");
    field(1, e, RM_UNSIGNED);
}
static void sword(expval* e)
{
    range(e, -32768, 65535, "Out Of Range Signed Word Value");
    field(2, e, RM_SIGNED);
}
static void uword(expval* e)
{
    range(e, 0, 65535, "Out Of Range Unsigned Word Value");
    field(2, e, RM_UNSIGNED);
}

// The long form (1) or the short: forced by the source, else the long form in pass 0; in the
// sizing scans the stored bit after the put, so a form once long stays long and pass 2, which
// reads the bit, agrees with the last scan.
static int longform(int code, int want)
{
    if (code & O_X8)
        return 0;
    if (code & O_X16)
        return 1;
    if (passno == 0)
        return 1;
    if (passno == 2)
        return formbitget(&m16form) != 0;
    uint16_t* p = m16form.fb_ptr;
    uint16_t m = m16form.fb_mask;
    int was = formbitget(&m16form);
    m16form.fb_ptr = p;
    m16form.fb_mask = m;
    return formbitput(&m16form, want) || was;
}

// An indexed offset: short when it is an absolute 0..255.
static int mchindx(int code, const expval* e)
{
    int32_t v = sgnext16(e);
    return longform(code, !(isconst(e) && v >= 0 && v <= 255));
}

// An immediate: short when it is an absolute -128..127.
static int mchimm(const expval* e)
{
    int32_t v = sgnext16(e);
    return longform(0, !(isconst(e) && v >= -128 && v <= 127));
}

// The displacement of a branch target from start + 6, 0 when the target is in another area.
static int disp(expval* e, int32_t* d)
{
    if (!samearea(e))
        return 0;
    uint32_t v = (e->e_addr - (start + 6)) & addrmask;
    *d = (int32_t)(v & addrsign ? v | ~addrmask : v);
    return 1;
}

// brclr/brset indexed: short when the offset is an absolute -128..127 and the target in this
// area within -128..127 of start + 6.
static int mchbrcs(int code, const expval* off, expval* target)
{
    int32_t v = sgnext16(off), d = 0;
    int near = isconst(off) && v >= -128 && v <= 127 && disp(target, &d) && d >= -128 && d <= 127;
    return longform(code, !near);
}

// The displacement field of n bytes (1 or 2) of a statement of size bytes: counted from
// start + 6; for the linker the target is lowered so that its count from the field's end
// gives the same.
static void brfield(expval* e, int n, int size)
{
    int32_t d;
    if (disp(e, &d)) {
        if (n == 1)
            rngchk(d, -128, 127, 'a', "Out Of Range Short Branch");
        else
            rngchk(d, -32768, 32767, 'a', "Out Of Range Long Branch");
        outabsn(n, (uint32_t)d);
    } else {
        e->e_addr -= (uint32_t)(6 - size);
        outrxb(n, e, RM_PCREL);
    }
}

// A relative branch row: prefix p (0: none), opcode o, n bytes of displacement.
static void branch(int p, uint32_t o, int n)
{
    expval e;
    expclear(&e);
    evalexp(&e);
    if (p != 0)
        outabs1((uint32_t)p);
    outabs1(o);
    brfield(&e, n, (p != 0) + 1 + n);
    if (e.e_mode != 1)
        errreloc();
}

// An invalid operand: the message, and "." moves by the size the statement would have.
static void badsize(const char* text, int n)
{
    errmsg('a', text);
    lcadd((uint32_t)n);
}

static int reg(int code) { return code & O_REG; }
static int isidx(int code) { return (code & O_IDX) != 0; }

static void x8none(int code)
{
    if (code & O_X8)
        errmsg('a', "X8 Indexing Is Not Allowed");
}

// The memory column of the types 52, 53, 54 and 56: extended and indexed after 0x17, the
// short indexed form alone. 0 when the operand is neither.
static int memcol(uint32_t o, int code, expval* e)
{
    if (code == O_EXT) {
        outabs1(0x17);
        outabs1(o | 0x30);
        uword(e);
    } else if (isidx(code)) {
        if (mchindx(code, e)) {
            outabs1(0x17);
            outabs1(o | (uint32_t)reg(code));
            sword(e);
        } else {
            outabs1(o | (uint32_t)reg(code));
            ubyte(e);
        }
    } else {
        return 0;
    }
    return 1;
}

// bclr bset bclrw bsetw operand,#mask.
static void bitop(uint32_t o, int word, expval* e)
{
    int code = parseop(e);
    chkcomma(1);
    expval m;
    expclear(&m);
    if (parseop(&m) != O_IMM)
        errmsg('a', "Last Argument Must Be Immediate");
    if (code == O_EXT) {
        if (word)
            outabs1(0x27);
        outabs1(o | 0x30);
        if (word) {
            uword(e);
            uword(&m);
        } else {
            ubyte(&m);
            uword(e);
        }
    } else if (isidx(code) && word) {
        x8none(code);
        outabs1(0x27);
        outabs1(o | (uint32_t)reg(code));
        sword(e);
        uword(&m);
    } else if (isidx(code)) {
        if (mchindx(code, e)) {
            outabs1(o | (uint32_t)reg(code));
            ubyte(&m);
            sword(e);
        } else {
            outabs1(0x17);
            outabs1(o | (uint32_t)reg(code));
            ubyte(&m);
            ubyte(e);
        }
    } else {
        badsize("Invalid First Argument", 4);
    }
}

// brclr brset operand,mask,target.
static void brbit(uint32_t o, expval* e)
{
    int code = parseop(e);
    chkcomma(1);
    expval m, t;
    expclear(&m);
    expclear(&t);
    int mc = parseop(&m);
    if (mc != O_IMM && mc != O_EXT)
        errmsg('a', "Invalid Second Argument");
    chkcomma(1);
    evalexp(&t);
    if (code == O_EXT) {
        outabs1(o | 0x30);
        ubyte(&m);
        uword(e);
        brfield(&t, 2, 6);
    } else if (isidx(code)) {
        if (mchbrcs(code, e, &t)) {
            outabs1(o | (uint32_t)reg(code));
            ubyte(&m);
            sword(e);
            brfield(&t, 2, 6);
        } else {
            outabs1((o == 0x0A ? 0xCB : 0x8B) | (uint32_t)reg(code));
            ubyte(&m);
            sbyte(e);
            brfield(&t, 1, 4);
        }
    } else {
        badsize("Invalid First Argument", 6);
        return;
    }
    if (t.e_mode != 1)
        errreloc();
}

// mac rmac #xo,#yo (two signed nibbles) or #byte.
static void mac(uint32_t o, expval* e)
{
    int c1 = parseop(e);
    if (chkcomma(0)) {
        expval y;
        expclear(&y);
        int c2 = parseop(&y);
        if (c1 != O_IMM || c2 != O_IMM || !isconst(e) || !isconst(&y))
            errmsg('a', "Constant Arguments Are Required");
        chknib(e);
        chknib(&y);
        outabs1(o);
        outabs1((e->e_addr << 4 & 0xF0) | (y.e_addr & 0x0F));
        return;
    }
    if (c1 != O_IMM)
        errmsg('a', "Immediate Argument Required");
    outabs1(o);
    ubyte(e);
}

// pshm pulm: a list of names, each at most once, into the mask byte.
static void regmask(uint32_t o, const mchreg4* t)
{
    uint32_t mask = 0;
    do {
        int r = kwfinda4(t);
        if (r == 0 || (mask & (uint32_t)r)) {
            errmsg('a', "Invalid Or Duplicate Argument");
            lineptr = opend(lineptr);
            break;
        }
        mask |= (uint32_t)r;
    } while (chkcomma(0));
    outabs1(o);
    outabs1(mask);
}

// jmp jsr: a 20-bit address, or X, Y or Z with a 20-bit offset.
static void jump(uint32_t o, expval* e)
{
    int code = parseop(e);
    if (code == O_EXT) {
        outabs1(o == 0x4B ? 0x7A : 0xFA);
        range(e, 0, 0xFFFFF, "Out Of Range Unsigned 20 Bit Value");
        if (isconst(e))
            outabs3(e->e_addr & 0xFFFFF);
        else
            outrelm3(e, RM_UNSIGNED | 1 << 8, 0);
    } else if (isidx(code)) {
        if (code & (O_X8 | O_X16))
            errmsg('a', "A 20 Bit Indexed Instruction - Use X");
        outabs1(o | (uint32_t)reg(code));
        range(e, -0x80000, 0xFFFFF, "Out Of Range Signed 20 Bit Value");
        if (isconst(e))
            outabs3(e->e_addr & 0xFFFFF);
        else
            outrelm3(e, RM_SIGNED | 1 << 8, 0);
    } else {
        badsize("Invalid Argument", 4);
    }
}

// The indexed operand of movb/movw: X only, an 8-bit offset.
static void postidx(int code, expval* e)
{
    if (reg(code) != 0)
        errmsg('a', "Only Index Register X Allowed For Post Indexing");
    if (code & O_X16)
        errmsg('a', "16-Bit Indexing Is Not Allowed");
    sbyte(e);
}

// movb movw xmovb xmovw source,destination.
static void move(uint32_t o, int ext)
{
    expval s, d;
    expclear(&s);
    expclear(&d);
    int cs = parseop(&s);
    chkcomma(1);
    int cd = parseop(&d);
    if (cs == O_EXT && cd == O_EXT) {
        outabs1(0x37);
        outabs1(o | 0xFE);
        uword(&s);
        uword(&d);
    } else if (ext) {
        badsize("Invalid Arguments For XMOVB/XMOVW", 6);
    } else if (isidx(cs) && cd == O_EXT) {
        outabs1(o);
        postidx(cs, &s);
        uword(&d);
    } else if (cs == O_EXT && isidx(cd)) {
        outabs1(o | 2);
        postidx(cd, &d);
        uword(&s);
    } else {
        badsize("Invalid Argument(s)", 6);
    }
}

// cpx stx ldx and the others of the types 52 to 54.
static void indexop(uint32_t o, int t, expval* e)
{
    int code = parseop(e);
    if (code == O_IMM) {
        outabs1(0x37);
        if (t == T_STX) {
            errmsg('a', "Store Immediate Not Allowed");
            outabs1((o & 0x0F) | 0x70);
        } else {
            outabs1(t == T_LDX ? (o & 0x8F) | 0x30 : o | 0x30);
        }
        sword(e);
    } else if (!memcol(o, code, e)) {
        badsize("Invalid Argument", 4);
    }
}

// An immediate of adde or addd: short 8-bit (s8) or long after 0x37 (l16).
static void addimm(uint32_t s8, uint32_t l16, expval* e)
{
    if (mchimm(e)) {
        outabs1(0x37);
        outabs1(l16);
        sword(e);
    } else {
        outabs1(s8);
        sbyte(e);
    }
}

// The E accumulator rows.
static void acce(uint32_t o, expval* e)
{
    int code = parseop(e);
    if (code == O_IMM && o == 0x41) {
        addimm(0x7C, 0x31, e);
    } else if (code == O_IMM) {
        if (o == 0x4A)
            errmsg('a', "Store Immediate Not Allowed");
        outabs1(0x37);
        outabs1((o & 0x0F) | 0x30);
        sword(e);
    } else if (code == O_EXT || isidx(code)) {
        if (isidx(code))
            x8none(code);
        outabs1(0x37);
        outabs1(o | (code == O_EXT ? 0x30 : (uint32_t)reg(code)));
        if (code == O_EXT)
            uword(e);
        else
            sword(e);
    } else {
        badsize("Invalid Argument", 4);
    }
}

// E,r of the D, A and B rows: 0x27 and the opcode with the register.
static void eidx(uint32_t o, int code)
{
    outabs1(0x27);
    outabs1(o | (uint32_t)reg(code));
}

// The D accumulator rows.
static void accd(uint32_t o, expval* e)
{
    int code = parseop(e);
    if (code == O_IMM && o == 0x81) {
        addimm(0xFC, 0xB1, e);
    } else if (code == O_IMM) {
        if (o == 0x8A)
            errmsg('a', "Store Immediate Not Allowed");
        outabs1(0x37);
        outabs1(o | 0x30);
        sword(e);
    } else if (code == O_EXT) {
        outabs1(0x37);
        outabs1(o | 0x70);
        uword(e);
    } else if (isidx(code)) {
        if (mchindx(code, e)) {
            outabs1(0x37);
            outabs1(o | (uint32_t)reg(code) | 0x40);
            sword(e);
        } else {
            outabs1(o | (uint32_t)reg(code));
            ubyte(e);
        }
    } else if (code & O_EIDX) {
        eidx(o, code);
    } else {
        badsize("Invalid Argument", 4);
    }
}

// The A and B accumulator rows.
static void accab(uint32_t o, expval* e)
{
    int code = parseop(e);
    if (code == O_IMM) {
        if ((o & 0x0F) == 0x0A)
            errmsg('a', "Store Immediate Not Allowed");
        outabs1(o | 0x30);
        sbyte(e);
    } else if (code & O_EIDX) {
        eidx(o, code);
    } else if (!memcol(o, code, e)) {
        badsize("Invalid Argument", 4);
    }
}

// An immediate-only row: the opcode(s) and the value, else "." moves by 4 with text.
static int immonly(expval* e, const char* text)
{
    if (parseop(e) == O_IMM)
        return 1;
    badsize(text, 4);
    return 0;
}

static void encode(opentry* op)
{
    expval e;
    expclear(&e);
    uint32_t v = op->op_value;
    int t = op->op_type;
    switch (t) {
    case T_AIX:
        if (immonly(&e, "Immediate Argument Required"))
            addimm(v, v, &e);
        break;
    case T_ANDP:
        if (immonly(&e, "Immediate Argument Required")) {
            outabs1(0x37);
            outabs1(v);
            uword(&e);
        }
        break;
    case T_BCLR:
    case T_BCLRW:
        bitop(v, t == T_BCLRW, &e);
        break;
    case T_BRCLR:
        brbit(v, &e);
        break;
    case T_LDED:
        if (parseop(&e) == O_EXT) {
            outabs1(0x27);
            outabs1(v);
            uword(&e);
        } else {
            badsize("Invalid Argument", 4);
        }
        break;
    case T_MAC:
        mac(v, &e);
        break;
    case T_PSHM:
    case T_PULM:
        regmask(v, t == T_PSHM ? pshmreg : pulmreg);
        break;
    case T_JMP:
        jump(v, &e);
        break;
    case T_MOVB:
    case T_XMOVB:
        move(v, t == T_XMOVB);
        break;
    case T_CPX:
    case T_STX:
    case T_LDX:
        indexop(v, t, &e);
        break;
    case T_RMWW: {
        int code = parseop(&e);
        if (code == O_EXT || isidx(code)) {
            if (isidx(code))
                x8none(code);
            outabs1(0x27);
            outabs1(v | (code == O_EXT ? 0x30 : (uint32_t)reg(code)));
            if (code == O_EXT)
                uword(&e);
            else
                sword(&e);
        } else {
            errmsg('a', "Invalid Argument");
        }
        break;
    }
    case T_RMW:
        if (!memcol(v, parseop(&e), &e))
            errmsg('a', "Invalid Argument");
        break;
    case T_ACCE:
        acce(v, &e);
        break;
    case T_ACCD:
        accd(v, &e);
        break;
    case T_ACCAB:
        accab(v, &e);
        break;
    case T_INH27:
    case T_INH37:
        outabs1(t == T_INH27 ? 0x27 : 0x37);
        outabs1(v);
        break;
    case T_LBRA:
        branch(0x37, v, 2);
        break;
    case T_LBSR:
        branch(0x27, v, 2);
        break;
    case T_BRA:
    case T_BSR:
        branch(0, v, 1);
        break;
    case T_AIXB:
        if (immonly(&e, "Immediate Argument Required")) {
            outabs1(v);
            sbyte(&e);
        }
        break;
    case T_ADDDB:
    case T_ADDEB:
        if (immonly(&e, t == T_ADDDB ? "Valid Only As ADDD.B #ByteArg" : "Valid Only As ADDE.B #ByteArg")) {
            outabs1(t == T_ADDDB ? 0xFC : 0x7C);
            sbyte(&e);
        }
        break;
    case T_SETDP:
        errmsg('a', "The 6816 Has No Direct Page Mode");
        lstcycles = 0xFF;
        lineptr = opend(lineptr);
        break;
    default:
        m68badrow();
        break;
    }
}

// Every statement starts at an even address: an odd "." moves on by one, a hole; when the
// last label holds that odd address (defined on this line or on label lines just before), the
// line is reported, so that its value is not wrong unseen. An odd-length statement is
// reported and "." made even the same way.
static void cases(opentry* op)
{
    if (lcsym->sy_value & 1) {
        const symrec* l = lblscope;
        if (l != lcsym && l != nullptr && l->sy_area == lcsym->sy_area && l->sy_value == lcsym->sy_value)
            errmsg('b', "Boundary Error Detected.");
        lcadd(1);
        if (lstcnt == 0)
            lstvalue = lcsym->sy_value;
    }
    start = lcsym->sy_value;
    encode(op);
    if (lcsym->sy_value & 1) {
        errmsg('b', "Boundary Error Detected.");
        lcadd(1);
    }
}

void machine(opentry* op) { m68frame(op, cases, &cyc6816); }
