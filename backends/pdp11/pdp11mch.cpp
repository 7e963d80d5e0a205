// PDP-11 encoder: mchinit, the .enabl options and machine with one handler per row type.
#include "qvasm.h"
#include "pdp11.h"

uint16_t fpt, ama, smi, rtyp;
formbits pdpform;

void mchinit()
{
    bkinit();
    reghash();
    hlsym->sy_value = 0;    // low byte first
    fpt = ama = smi = rtyp = 0;
    impwidth = 0;
    scanlimit = 100;
    formstart(&pdpform, FORMSMALL);
    cycwidth = 3;
    termhook = mchterm;
    opthook = mchopt;
}

int mchopt(const char* word, int value)
{
    uint16_t v = (uint16_t)value;
    if (namecmp(word, "fpt", 1))
        fpt = v;
    else if (namecmp(word, "ama", 1))
        ama = v;
    else if (namecmp(word, "smi", 1))
        smi = v;
    else if (namecmp(word, "awg", 1))
        impwidth = v ? 2 : 0;   // a bare expression becomes a data word
    else if (namecmp(word, "rtyp", 1))
        rtyp = v;
    else
        return 0;
    return 1;
}

// A PC-relative displacement in words: pcdisp's difference, sign-extended and halved.
int pdpdisp(expval* e, int32_t* disp, int size)
{
    if (!pcdispl(e, disp, size))
        return 0;
    *disp >>= 1;    // arithmetic: the sign stays
    return 1;
}

// One parsed operand.
struct opnd {
    expval e;
    int mode;   // mode times 8
    int code;   // register code, bit 3 for a floating register
    int rel;
    int ext;    // X_NONE, X_VALUE, X_REL
};

static void getopnd(opnd* o)
{
    o->mode = pdpaddr(&o->e);
    o->code = pdpreg;
    o->rel = pdprel;
    o->ext = pdpext;
}

static int isflt(const opnd* o) { return (o->code & R_FLT) != 0; }
static int regno(const opnd* o) { return o->code & 7; }
static int field(const opnd* o) { return o->mode | regno(o); }

// Operand classes of the register checks.
enum { C_GEN, C_REG, C_AC, C_FLT };

// Forces register mode: the operand's extension word goes too.
static void forcereg(opnd* o)
{
    o->mode = M_REG;
    o->ext = X_NONE;
}

// Checks one operand of its class (arg: 1 first, 2 second, 0 the only one) and forces a
// value that cannot be encoded, so that the instruction keeps its size. Returns its field.
static int chkopnd(opnd* o, int cls, int arg)
{
    static const char* const inarg[3] = {"Use Registers 0-7 In Argument",
        "Use Registers 0-7 In First Argument", "Use Registers 0-7 In Second Argument"};
    switch (cls) {
    case C_GEN:
        if (rtyp && isflt(o))
            errmsg('w', o->mode == M_REG ? inarg[arg] : "Use Registers 0-7 In Addressing Modes");
        break;
    case C_REG:
        if (o->mode != M_REG) {
            errmsg('w', arg == 2 ? "Use Registers 0-7 For Second Argument"
                : arg == 1 ? "Use Registers 0-7 For First Argument" : inarg[0]);
            forcereg(o);
        } else if (rtyp && isflt(o)) {
            errmsg('w', inarg[arg]);
        }
        return regno(o);
    case C_AC: {
        if (o->mode != M_REG || regno(o) > 3 || (rtyp && !isflt(o)))
            errmsg('w', arg == 1 ? "Use Floating Registers 0-3 For First Argument"
                : "Use Floating Registers 0-3 For Second Argument");
        int n = regno(o) % 4;
        forcereg(o);
        return n;
    }
    case C_FLT:
        if (o->mode == M_REG) {
            if (regno(o) > 5 || (rtyp && !isflt(o)))
                errmsg('w', "Use Floating Registers 0-5 In Register Mode");
            return regno(o) % 6;
        }
        if (rtyp && isflt(o))
            errmsg('w', "Use Registers 0-7 In Addressing Modes");
        break;
    }
    if (ama && o->mode == M_IDX && regno(o) == R_PC && o->rel) {
        o->mode = M_INCDEF;     // relative x becomes absolute @#x
        o->ext = X_VALUE;
    }
    return field(o);
}

// The operand's extension word, if any; "." is then the word's own address.
static void outext(opnd* o)
{
    if (o->ext == X_VALUE) {
        outrel2(&o->e, 0);
    } else if (o->ext == X_REL) {
        uint16_t d;
        if (pcdisp(&o->e, &d, 2))
            outabs2(d);
        else
            outrel2(&o->e, RM_PCREL);
    }
}

// The two-operand rows: classes of both operands and whether the second goes to bits 6-11.
struct dblform {
    uint8_t type;
    uint8_t first, second;
    uint8_t swap;   // 0: |opc|first:6|second:6|, 1: |opc|second:6|first:6|
};
static const dblform dblforms[] = {
    {T_DBL,     C_GEN, C_GEN, 0},
    {T_JSR,     C_REG, C_GEN, 0},
    {T_MUL,     C_GEN, C_REG, 1},
    {T_ACDST,   C_AC,  C_GEN, 0},
    {T_SRCAC,   C_GEN, C_AC,  1},
    {T_ACFDST,  C_AC,  C_FLT, 0},
    {T_FSRCAC,  C_FLT, C_AC,  1},
    {T_ACDSTL,  C_AC,  C_GEN, 0},
    {T_SRCACL,  C_GEN, C_AC,  1},
    {T_ACFDSTD, C_AC,  C_FLT, 0},
    {T_FSRCACD, C_FLT, C_AC,  1},
};

static const dblform* findform(int type)
{
    for (const dblform& f : dblforms)
        if (f.type == type)
            return &f;
    return nullptr;
}

// Opcodes that write their destination: an immediate destination modifies the program.
static const uint32_t modifying[] = {
    0000300, 0005000, 0005100, 0005200, 0005300, 0005400, 0005500, 0005600, 0006000, 0006100,
    0006200, 0006300, 0006600, 0006700, 0010000, 0040000, 0050000, 0060000,
    0105000, 0105100, 0105200, 0105300, 0105400, 0105500, 0105600, 0106000, 0106100, 0106200,
    0106300, 0106600, 0106700, 0110000, 0140000, 0150000, 0160000,
    0170200, 0170300, 0170400, 0170600, 0170700, 0174000, 0175000, 0175400, 0176000,
};
static_assert(sizeof(modifying) / sizeof(modifying[0]) == 44);

static void chkmodify(uint32_t opc, uint32_t word)
{
    if (smi || (word & 077) != 027)
        return;
    for (uint32_t m : modifying)
        if (m == opc) {
            errmsg('w', "This Is A Self Modifying Instruction");
            return;
        }
}

// Two operands: the word, then the extension words of the first and the second operand.
static void dblop(uint32_t opc, int type)
{
    opnd a, b;
    getopnd(&a);
    chkcomma(1);
    getopnd(&b);
    if (type == T_MOVF) {
        int ma = a.mode != M_REG, mb = b.mode != M_REG;
        int lf;     // 1: ldf fsrc,ac; 0: stf ac,fdst
        if (ma && mb) {
            errmsg('w', "Invalid MOVF Instruction Format");
            lf = 1;
        } else if (ma || mb) {
            lf = ma;
        } else {
            if (rtyp && (!isflt(&a) || !isflt(&b)))
                errmsg('w', "Use Floating Registers");
            int f4a = regno(&a) == 4 || regno(&a) == 5;
            int f4b = regno(&b) == 4 || regno(&b) == 5;
            if (f4a && f4b)
                errmsg('w', "Floating Registers 4-5 Allowed In Only One Argument");
            lf = f4a;
        }
        opc = lf ? 0172400 : 0174000;
        type = lf ? T_FSRCAC : T_ACFDST;
    }
    const dblform* f = findform(type);
    int f1 = chkopnd(&a, f->first, 1);
    int f2 = chkopnd(&b, f->second, 2);
    uint32_t word = f->swap ? opc | (uint32_t)f2 << 6 | (uint32_t)f1 : opc | (uint32_t)f1 << 6 | (uint32_t)f2;
    outabs2(word);
    outext(&a);
    outext(&b);
    if (type == T_JSR && opc == 0004000 && b.mode == M_REG)
        errmsg('w', "JSR Rn,R0-R7 Is An Illegal Instruction");
    if (!f->swap)
        chkmodify(opc, word);
}

// One operand: |opc|mode:3|reg:3|, then the extension word.
static void sglop(uint32_t opc, int type)
{
    opnd a;
    getopnd(&a);
    int cls = type == T_SGL ? C_GEN : type == T_FSGLF || type == T_FSGLD ? C_FLT : C_REG;
    uint32_t word = opc | (uint32_t)chkopnd(&a, cls, 0);
    outabs2(word);
    outext(&a);
    if (type == T_SGL && opc == 0000100 && a.mode == M_REG)
        errmsg('w', "JMP R0-R7 Is An Illegal Instruction");
    chkmodify(opc, word);
}

// Branch: |opc:8|word offset:8|, the offset from the word after the branch.
static void branch(uint32_t opc)
{
    expval e;
    expclear(&e);
    evalexp(&e);
    int32_t d;
    if (pdpdisp(&e, &d, 2)) {
        if (d < -128 || d > 127)
            errmsg('a', "Branching Range Exceeded");
        outabs2(opc | ((uint32_t)d & 0xFF));
    } else {
        outrelm2(&e, 0x0300 | RM_PCREL, opc);
    }
    if (e.e_mode != 1)
        errlet('r');
}

// sob reg,target: |opc:7|reg:3|offset back:6|.
static void sob(uint32_t opc)
{
    opnd a;
    getopnd(&a);
    if (a.mode != M_REG) {
        errmsg('w', "Register 0-7 Required For First Argument");
        forcereg(&a);
    }
    chkcomma(1);
    expval e;
    expclear(&e);
    evalexp(&e);
    int32_t d;
    if (pdpdisp(&e, &d, 2)) {
        d = -d;
        if (d < 0 || d > 63)
            errmsg('a', "Branching Range Exceeded");
        outabs2(opc | (uint32_t)regno(&a) << 6 | ((uint32_t)d & 077));
    } else {
        errmsg('w', "Only Branching Within Current Area Is Allowed");
    }
    if (e.e_mode != 1)
        errlet('r');
}

// mark, spl: an absolute value up to max, or a relocatable one merged through slot.
static void smallarg(uint32_t opc, uint32_t max, int slot, const char* msg)
{
    expval e;
    expclear(&e);
    evalexp(&e);
    if (isconst(&e)) {
        if (e.e_addr > max)
            errmsg('a', msg);
        outabs2(opc | (e.e_addr & max));
    } else {
        outrelm2(&e, slot << 8 | RM_UNSIGNED, opc);
    }
}

// emt, trap: |opc:8|n:8|; a relocatable n is an unsigned byte for the linker.
static void emt(uint32_t opc)
{
    expval e;
    expclear(&e);
    evalexp(&e);
    if (isconst(&e)) {
        if (e.e_addr > 255)
            errmsg('a', "0 <= Parameter Value <= 255 Required");
        outabs2(opc | (e.e_addr & 0xFF));
    } else {
        outrel1(&e, RM_UNSIGNED);
        outabs1(opc >> 8);
    }
}

// .int32: each value at 32 bits, high word first.
static void int32()
{
    do {
        expval e;
        expclear(&e);
        int mark = rstmark();
        rstaddrw();
        setaddrw(4);
        try {
            evalexp(&e);
        } catch (qabort&) {
            rstback(mark);  // at once: the width must not outlive an abandoned line
            throw;
        }
        rstback(mark);
        needabs(&e);
        outabs2(e.e_addr >> 16);
        outabs2(e.e_addr & 0xFFFF);
    } while (chkcomma(0));
}

static void pdpstmt(opentry* op);

// .flt16/.flt1 (format 0), .flt32/.flt2 (1), .flt64/.flt4 (2): each literal's words, the
// first word first.
static void flt(int format)
{
    do {
        fltconv(format);
        for (int j = 3; j >= 3 - (1 << format) + 1; --j)
            outabs2(fltw[j]);
    } while (chkcomma(0));
}

// .rad50: delimited strings packed three characters a word.
static void rad50dir()
{
    while (hasmore()) {
        int d = scandelim();
        while (rad50char(*lineptr & 0x7F))
            outabs2(rad50());
        if (nextnb() != d)
            errmsg('q', "Not RAD50 Or A Missing Delimiter");
        chkcomma(0);
    }
}

// Moves "." by n bytes without code (the sizing passes of jbr and jXX).
static void skip(int n)
{
    for (; n > 0; n -= 2)
        outabs2(0);
}

// jbr and jXX: a branch when the target is near, else a jump (behind the inverted branch).
static void jump(opentry* op)
{
    expval e;
    expclear(&e);
    evalexp(&e);
    int longsz = op->op_type == T_JCC ? 6 : 4;
    uint32_t opc = op->op_value;
    if (passno == 0) {
        skip(longsz);
        return;
    }
    expval t = e;
    int32_t d = 0;
    int lng = 1;
    if (pcdispl(&t, &d, 2)) {
        int32_t s = d;
        int known = formdisp(&pdpform, &t, lcsym->sy_value + 2, &s);
        s >>= 1;    // word offsets, arithmetic: the sign stays
        d >>= 1;
        lng = formsize(&pdpform, 1, known && (s < -128 || s > 127));
    }
    if (passno == 1) {
        skip(lng ? longsz : 2);
        return;
    }
    if (!lng) {
        if (d < -128 || d > 127)
            errmsg('a', "Branching Range Exceeded");
        outabs2(opc | ((uint32_t)d & 0xFF));
        return;
    }
    if (op->op_type == T_JCC)
        outabs2((opc ^ 0000400) | 2);   // the inverted branch skips the two-word jump
    pdpjword = ama ? 0000137 : 0000167;
    if (ama) {
        outabs2(0000137);   // jmp @#target
        outrel2(&e, 0);
        return;
    }
    outabs2(0000167);       // jmp target, relative to the word after the offset
    uint16_t dd;
    if (pcdisp(&e, &dd, 2))
        outabs2(dd);
    else
        outrel2(&e, RM_PCREL);
}

void machine(opentry* op)
{
    oddalign("Odd instruction address incremented by 1.");
    int base = cyclook(op);
    cycstart = lstcnt;
    pdpjword = 0;
    try {
        pdpstmt(op);
    } catch (qabort&) {
        lstcycles = 0x4000;     // an abandoned line lists no count
        throw;
    }
    // The count of the first word assembled, when the handler set none.
    int lo = cycbyte(0), hi = cycbyte(1);
    if (lstcycles == 0x4000 && lo >= 0 && hi >= 0)
        lstcycles = pdpcycles(op, (uint32_t)(hi << 8 | lo), base);
}

static void pdpstmt(opentry* op)
{
    uint32_t opc = op->op_value;
    int type = op->op_type;
    switch (type) {
    case T_DBL: case T_JSR: case T_MUL: case T_ACDST: case T_SRCAC: case T_ACFDST:
    case T_FSRCAC: case T_ACDSTL: case T_SRCACL: case T_ACFDSTD: case T_FSRCACD: case T_MOVF:
        dblop(opc, type);
        break;
    case T_SGL: case T_RTS: case T_FSGLF: case T_FSGLD: case T_FIS:
        sglop(opc, type);
        break;
    case T_BR:
        branch(opc);
        break;
    case T_NONE: case T_CIS:
        outabs2(opc);
        break;
    case T_MARK:
        smallarg(opc, 63, 2, "0 <= Parameter Count <= 63 Required");
        break;
    case T_SOB:
        sob(opc);
        break;
    case T_SPL:
        smallarg(opc, 7, 1, "0 <= Priority Value <= 7 Required");
        break;
    case T_EMT:
        emt(opc);
        break;
    case T_LDN: {
        opnd a;
        getopnd(&a);    // the mode is not encoded
        if (rtyp && isflt(&a))
            errmsg('w', "Use Registers 0-7 In Argument");
        outabs2(opc | (uint32_t)regno(&a));
        break;
    }
    case T_INT32:
        int32();
        break;
    case T_FLT16: case T_FLT32: case T_FLT64:
        flt(type - T_FLT16);
        break;
    case T_RAD50:
        rad50dir();
        break;
    case T_JBR: case T_JCC:
        jump(op);
        break;
    default:
        refuseop('o', "Internal Opcode Error");
        lstcycles = 0x7FFE;
        break;
    }
}
