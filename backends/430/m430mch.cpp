// MSP430 encoder: alignment, the source and destination fields, the instruction words and
// their extension words, the computed cycle counts.
#include "qvasm.h"
#include "m430.h"

void mchinit()
{
    bkinit();
    hlsym->sy_value = 0;    // low byte first
}

// |oooo ssss a b AA dddd|: source register s, As AA, Ad a, byte b, destination register d.
struct field {
    uint32_t f_bits;    // the field's bits in the instruction word
    int f_ext;          // 1 when an extension word follows
};

// The constant generator: 0, 1, 2, 4, 8 and -1 as R3/R2 sources without an extension word;
// the register at shift 8 (format I) or 0 (format II).
static int cgen(const m430op* o, field* f, int shift)
{
    if (o->o_mode != M_IMM || !isconst(&o->o_e))
        return 0;
    uint32_t r, as;
    switch (o->o_e.e_addr & 0xFFFF) {
    case 0x0000: r = 3; as = 0; break;
    case 0x0001: r = 3; as = 1; break;
    case 0x0002: r = 3; as = 2; break;
    case 0x0004: r = 2; as = 2; break;
    case 0x0008: r = 2; as = 3; break;
    case 0xFFFF: r = 3; as = 3; break;
    default: return 0;
    }
    *f = {r << shift | as << 4, 0};
    return 1;
}

// Register and As of a source, at shift 8 (format I) or 0 (format II).
static field srcfield(const m430op* o, int shift)
{
    uint32_t r = (uint32_t)o->o_reg, as;
    switch (o->o_mode) {
    case M_REG: as = 0; break;
    case M_IDX: as = 1; break;
    case M_SYM: r = 0; as = 1; break;
    case M_ABS: r = 2; as = 1; break;
    case M_IND: as = 2; break;
    case M_INC: as = 3; break;
    default: r = 0; as = 3; break;       // immediate: @PC+
    }
    int ext = o->o_mode == M_IDX || o->o_mode == M_SYM || o->o_mode == M_ABS || o->o_mode == M_IMM;
    return {r << shift | as << 4, ext};
}

// Register and Ad of a destination; @Rn and @Rn+ are 0(Rn).
static field dstfield(const m430op* o)
{
    switch (o->o_mode) {
    case M_REG: return {(uint32_t)o->o_reg, 0};
    case M_SYM: return {0x0080, 1};
    case M_ABS: return {0x0082, 1};
    case M_IMM:
        errmode();                      // written as an absolute address
        return {0x0082, 1};
    default: return {0x0080 | (uint32_t)o->o_reg, 1};
    }
}

// The extension word of an operand at ".": an index, an address, an immediate, the offset of a
// symbolic address from the extension word itself, or 0 for @Rn and @Rn+.
static void extword(m430op* o)
{
    int32_t d;
    switch (o->o_mode) {
    case M_SYM:
        if (pcdispl(&o->o_e, &d, 0))
            outabs2((uint32_t)d & 0xFFFF);
        else
            outrel2(&o->o_e, RM_PCREL | RM_PAGE0 | RM_SIGNED);
        break;
    case M_IND:
    case M_INC:
        outabs2(0);
        break;
    default:
        outrel2(&o->o_e, 0);
        break;
    }
}

// After a @Rn+ destination: the register is advanced by an add through the constant
// generator, by 1 for a byte operation and by 2 for a word one and for PC and SP, which the
// processor always steps by words.
static void dstinc(const m430op* o, uint32_t w)
{
    if (o->o_mode != M_INC)
        return;
    int n = o->o_reg;
    outabs2(((w & 0x0040) && n != 0 && n != 1 ? 0x5310 : 0x5320) + (uint32_t)n);
}

// ---------------------------------------------------------------- cycle counts

static int cycles(uint32_t w)
{
    uint32_t h = w >> 8;
    if (h & 0xC0) {                                     // format I
        uint32_t sr = w >> 8 & 15, as = w >> 4 & 3, ad = w >> 7 & 1, dr = w & 15;
        if (sr == 3 || (sr == 2 && (as & 2)))
            as = 0;                                     // constant generator
        if (ad == 0) {
            static const int t[4] = {1, 3, 2, 2};
            return t[as] + (dr == 0 && (as == 0 || as == 3) ? 1 : 0);
        }
        static const int t[4] = {4, 6, 5, 5};
        return t[as];
    }
    if ((h & 0xF8) == 0x10) {                           // format II
        uint32_t op = w >> 7 & 7, as = w >> 4 & 3;
        static const int shift[4] = {1, 4, 3, 3}, push[4] = {3, 5, 4, 4}, call[4] = {4, 4, 5, 5};
        switch (op) {
        case 0: case 1: case 2: case 3: return shift[as];
        case 4: return push[as];
        case 5: return call[as];
        case 6: return 5;
        default: return 0x80;
        }
    }
    return h & 0x20 ? 2 : 0x80;                         // jumps
}

// ---------------------------------------------------------------- instructions

static uint32_t dbl(opentry* op)
{
    m430op s, d;
    parseop(&s);
    chkcomma(1);
    parseop(&d);
    field sf;
    if (!cgen(&s, &sf, 8))
        sf = srcfield(&s, 8);
    field df = dstfield(&d);
    uint32_t w = op->op_value | sf.f_bits | df.f_bits;
    outabs2(w);
    if (sf.f_ext)
        extword(&s);
    if (df.f_ext)
        extword(&d);
    dstinc(&d, w);
    return w;
}

static uint32_t mchword(opentry* op)
{
    m430op o;
    uint32_t w = op->op_value;
    switch (op->op_type) {
    case T_DOUBLE:
        return dbl(op);
    case T_BR: {
        m430op s;
        parseop(&s);
        field sf = srcfield(&s, 8);
        w |= sf.f_bits;
        outabs2(w);
        if (sf.f_ext)
            extword(&s);
        return w;
    }
    case T_SINGLE:
    case T_PUSH: {
        parseop(&o);
        field f;
        if (op->op_type == T_SINGLE || !cgen(&o, &f, 0))
            f = srcfield(&o, 0);
        // An immediate is no destination, but call #address is the usual call.
        if (op->op_type == T_SINGLE && o.o_mode == M_IMM && op->op_value != 0x1280)
            errmode();
        w |= f.f_bits;
        outabs2(w);
        if (f.f_ext)
            extword(&o);
        return w;
    }
    case T_EMUDST: {
        parseop(&o);
        field f = dstfield(&o);
        w |= f.f_bits;
        outabs2(w);
        if (f.f_ext)
            extword(&o);
        dstinc(&o, w);
        return w;
    }
    case T_EMURL: {
        // rla/rlc x is add/addc x,x; @Rn+ reads the word and writes it back at -2 (-1 bytes).
        parseop(&o);
        field sf = srcfield(&o, 8), df = dstfield(&o);
        w |= sf.f_bits | df.f_bits;
        outabs2(w);
        if (sf.f_ext)
            extword(&o);
        if (o.o_mode == M_INC)
            outabs2(w & 0x0040 ? 0xFFFF : 0xFFFE);
        else if (df.f_ext)
            extword(&o);
        return w;
    }
    case T_JUMP: {
        // |001 ccc oooooooooo|: the word offset from the next word, -512..511.
        expval e;
        expclear(&e);
        evalexp(&e);
        int32_t d;
        if (pcdispl(&e, &d, 2)) {
            int32_t off = (int16_t)d / 2;
            rngchk(off, -512, 511, 'a', "Branching Range Exceeded");
            w |= (uint32_t)off & 0x3FF;
            outabs2(w);
        } else {
            outrelm2(&e, M_JMP | RM_PCREL, w);
        }
        if (e.e_mode != 1)
            errlet('r');
        return w;
    }
    case T_INH:
        outabs2(w);
        return w;
    default:
        lstcycles = 0xFE;
        errmsg('o', "Internal Opcode Error");
        return 0;
    }
}

void machine(opentry* op)
{
    lstcycles = 0x80;
    oddalign("Odd instruction address incremented by 1.");
    try {
        uint32_t w = mchword(op);
        if (lstcycles == 0x80)
            lstcycles = cycles(w);
    } catch (qabort&) {
        lstcycles = 0x4000;
        throw;
    }
    cycfinal();
}
