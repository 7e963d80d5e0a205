// COP400 encoder: mchinit, machine, the variant check and the encoders of the row types.
#include "cop4.h"
#include <cstdio>

// Back-end state, reset by mchinit before every pass.
static const char* varname;     // the selected variant's name, "400" for none
static uint16_t bad1, bad2;     // its invalid-instruction bits
static uint16_t romclass;       // its ROM size class, or that of the last .rom_* row
static uint32_t xadflag;        // .xad: nonzero restricts xad to 3,15
static expval pageval;          // the page of jp23, kept for its direct-page records
static arearec* pagearea;       // the area that page belongs to

// The defaults of a pass and of '.cop' without a variant.
static void copdefault()
{
    varname = "400";
    bad1 = bad2 = 0;
    romclass = 3;
    xadflag = 0;
    cpusym->sy_value = 0;
}

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
    copdefault();
    dpmask = 0x3F;
    expclear(&pageval);
    pageval.e_addr = 0x80;
    pagearea = lcsym->sy_area;
    outdp(pagearea, &pageval, 0);
}

// 'o' for an instruction that the selected variant lacks; the statement is still assembled.
static void copcheck(const opentry* op)
{
    int k = op->op_flags & K_MASK;
    if (k == 0 || k > K_LAST)
        return;
    int set = k <= K_WORDS ? bad1 >> (k - 1) & 1 : bad2 >> (k - K_WORDS - 1) & 1;
    if (!set)
        return;
    char text[128];
    std::snprintf(text, sizeof text, "%s - Is An Invalid Instruction For The COP%s Processor.",
                  op->op_name, varname);
    errmsg('o', text);
}

// A variant name at the cursor, matched in table order as a whole word; 1 when selected.
static int copvariant()
{
    char* save = lineptr;
    backch(nextnb());
    for (int i = 0; copvars[i].cv_name != nullptr; ++i) {
        if (kwmatch(copvars[i].cv_name)) {
            varname = copvars[i].cv_name;
            bad1 = copvars[i].cv_bad1;
            bad2 = copvars[i].cv_bad2;
            romclass = copvars[i].cv_rom;
            cpusym->sy_value = (uint32_t)(i + 1);
            return 1;
        }
    }
    lineptr = save;
    return 0;
}

static const char* const RAMVAL = "RAM Value Of 0, 1, 2, Or 3 Required.";
static const char* const BITSEL = "Bit Select Range Is 0-15.";
static const char* const NOTREG = "#N Is Not A Register.";
static const char* const NOTSEL = "Rn Is Not A Bit Select.";
static const char* const NOTVALID = "Rn Is Not A Valid Argument.";

// Merge modes: slot << 8 with the checks for the linker.
constexpr int M_RAM = 0x0108, M_DIG = 0x0200, M_DIGU = 0x0208, M_JP = 0x0330, M_JP23 = 0x0420,
              M_JSRP = 0x0320;
static const int romslot[4] = {0x0508, 0x0608, 0x0708, 0x0808};

// A register number or a constant: the number AND 3 (above 3 'a'); a relocatable value: -1.
static int ramreg(const expval* e, int code)
{
    if (code != CO_REG && !isconst(e))
        return -1;
    if (e->e_addr > 3)
        errmsg('a', RAMVAL);
    return (int)(e->e_addr & 3);
}

// A constant digit or bit select: AND 15 (above 15 'a'); a relocatable value: -1.
static int digit(const expval* e, int code)
{
    if (code != CO_REG && !isconst(e))
        return -1;
    if (e->e_addr > 15)
        errmsg('a', BITSEL);
    return (int)(e->e_addr & 15);
}

// The two operands r,d of ldd, xad and lbi. Reports the forms no row takes, and both
// relocatable with the text both; the bytes of those forms are then made from the values.
struct rdops {
    expval er, ed;
    int r, d;       // -1: relocatable
    int bad;        // '#' first or a register second: reported, the values are used
};
static void rdread(rdops* o, const char* both)
{
    int cr = parseop(&o->er, copregs);
    chkcomma(1);
    int cd = parseop(&o->ed, copregs);
    o->r = ramreg(&o->er, cr);
    o->d = digit(&o->ed, cd);
    o->bad = 0;
    if (cr == CO_IMM) {
        errmsg('a', NOTREG);
        o->bad = 1;
    }
    if (cd == CO_REG) {
        errmsg('a', NOTSEL);
        o->bad = 1;
    }
    if (o->r < 0 && o->d < 0) {
        errmsg('a', both);
        o->bad = 1;
    }
}

// The field value of an operand that is reported and written all the same.
static uint32_t fieldof(const rdops* o, int reg)
{
    return reg ? (uint32_t)(o->r >= 0 ? o->r : o->er.e_addr & 3)
               : (uint32_t)(o->d >= 0 ? o->d : o->ed.e_addr & 15);
}

// ldd, xad: |0010 0011|o0rr dddd|.
static void rdop(uint32_t op)
{
    rdops o;
    rdread(&o, "Rn And The Bit Select Cannot Both Be External.");
    int isxad = op == 0x80;
    if (isxad && ((bad1 & XABRBIT) || xadflag) && !(o.r == 3 && o.d == 15))
        errmsg('a', "r,d Must Evaluate To 3,15.");
    outabs1(0x23);
    if (o.bad)
        outabs1(op | fieldof(&o, 1) << 4 | fieldof(&o, 0));
    else if (o.r < 0)
        outrelm1(&o.er, M_RAM, op | (uint32_t)o.d);
    else if (o.d < 0)
        outrelm1(&o.ed, M_DIGU, op | (uint32_t)o.r << 4);
    else
        outabs1(op | (uint32_t)o.r << 4 | (uint32_t)o.d);
}

// lbi r,d: |00rr dddd| with dddd = d - 1 for d 0 and 9-15, else |0011 0011|10rr dddd|.
static void lbi()
{
    rdops o;
    rdread(&o, "Ram And Bit Select Cannot Both Be External.");
    if (o.bad) {
        outabs1(0x33);
        outabs1(0x80 | fieldof(&o, 1) << 4 | fieldof(&o, 0));
    } else if (o.d < 0) {
        outabs1(0x33);
        outrelm1(&o.ed, M_DIGU, 0x80 | (uint32_t)o.r << 4);
    } else if (o.d == 0 || o.d >= 9) {
        uint32_t low = (uint32_t)(o.d - 1) & 15;
        if (o.r < 0)
            outrelm1(&o.er, M_RAM, low);
        else
            outabs1((uint32_t)o.r << 4 | low);
    } else {
        outabs1(0x33);
        if (o.r < 0)
            outrelm1(&o.er, M_RAM, 0x80 | (uint32_t)o.d);
        else
            outabs1(0x80 | (uint32_t)o.r << 4 | (uint32_t)o.d);
    }
}

// aisc stii lei ogi: |oooo yyyy|, a constant AND 15 or a value for the linker. nonzero: a
// field of 0 would be another instruction.
static void imm4(uint32_t op, int nonzero = 0)
{
    expval e;
    if (parseop(&e, copregs) == CO_REG) {
        errmsg('a', "Rn Is An Invalid Argument.");
        outabs1(op);
    } else if (isconst(&e)) {
        // aisc 0 would be 50, which is cab: reported, and written so that no address moves.
        if (nonzero && (e.e_addr & 0x0F) == 0)
            errmode();
        outabs1(op | (e.e_addr & 0x0F));
    } else {
        outrelm1(&e, M_DIG, op);
    }
}

// ld x xds xis: |00rr oooo|.
static void ramop(uint32_t op)
{
    expval e;
    int code = parseop(&e, copregs);
    if (code == CO_IMM)
        errmsg('a', "Immediate Mode Is Not Valid.");
    int r = ramreg(&e, code);
    if (r < 0)
        outrelm1(&e, M_RAM, op);
    else
        outabs1(op | (uint32_t)r << 4);
}

// A constant bit number 0-3 at the cursor, for skmbz, skgbz, rmb and smb: the number (AND 3
// after range), or -1 for a register (reported with NOTVALID) or a value that is not constant
// (reported with nonconst).
static int bitnum(const char* range, const char* nonconst)
{
    expval e;
    int code = parseop(&e, copregs);
    if (code == CO_REG) {
        errmsg('a', NOTVALID);
        return -1;
    }
    if (!isconst(&e)) {
        errmsg('a', nonconst);
        return -1;
    }
    if (e.e_addr > 3)
        errmsg('a', range);
    return (int)(e.e_addr & 3);
}

// skmbz, skgbz: the bit select in bits 0-1 and 4 (|000b 00b1|).
static void skbit(uint32_t op)
{
    static const uint8_t sel[4] = {0x01, 0x11, 0x03, 0x13};
    int b = bitnum("Bit Value Of 0, 1, 2, Or 3 Required.",
                   "A Constant Bit Value Of 0, 1, 2, Or 3 Required.");
    outabs1(op | sel[b < 0 ? 0 : b]);
}

// rmb, smb: one opcode per bit.
static void rambit(int set)
{
    static const uint8_t codes[2][4] = {{0x4C, 0x45, 0x42, 0x43}, {0x4D, 0x47, 0x46, 0x4B}};
    int b = bitnum("RAM Bit Value Of 0, 1, 2, Or 3 Required.", "RAM Bit Value Must Be A Constant.");
    outabs1(codes[set][b < 0 ? 0 : b]);
}

// A jump target read with code; with last (jp, jp23, jsrp) a constant one at the last byte of
// a page is reported. The target always goes to the linker, which applies the rules of the
// merge mode.
static void target(expval* e, int code, const char* last)
{
    if (code != CO_EXPR)
        errmsg('a', "Rn And #N Are Invalid Arguments.");
    if (last != nullptr && isconst(e) && (e->e_addr & 0x3F) == 0x3F)
        errmsg('a', last);
}

// jmp, jsr: |0110 oaaa|aaaa aaaa|, the address width by the ROM class.
static void jmpop(uint32_t op)
{
    expval e;
    target(&e, parseop(&e, copregs), nullptr);
    absref(&e);
    outrelm2(&e, romslot[romclass & 3], op);
}

static void jp(uint32_t op)
{
    expval e;
    int code = parseop(&e, copregs);
    target(&e, code, "JP To The Last Byte Of A Page Is Invalid.");
    absref(&e);
    outrelm1(&e, M_JP, op);
}

// jp23: the target's page is pages 2 and 3 for the linker, by a 128-byte direct page.
static void jp23(uint32_t op)
{
    expval e;
    int code = parseop(&e, copregs);
    target(&e, code, "JP23 To The Last Byte Of A Page Is Invalid.");
    if (isconst(&e) && ((e.e_addr & 0xFFFF) < 0x80 || (e.e_addr & 0xFFFF) > 0xFF))
        errmsg('a', "JP23 Valid Only To Pages 2 and 3.");
    absref(&e);
    dpmask = 0x7F;
    outdp(pagearea, &pageval, 0);
    outrelm1(&e, M_JP23, op);
    dpmask = 0x3F;
    outdp(pagearea, &pageval, 0);
}

static void jsrp(uint32_t op)
{
    expval e;
    int code = parseop(&e, copregs);
    target(&e, code, "JSRP To The Last Byte Of Page 2 Is Invalid.");
    if (isconst(&e) && ((e.e_addr & 0xFFFF) < 0x80 || (e.e_addr & 0xFFFF) > 0xBF))
        errmsg('a', "JSRP Valid Only To Page 2.");
    absref(&e);
    outrelm1(&e, M_JSRP, op);
}

// .setpg: only page 2 may be given as an absolute page.
static void pagerule(expval* e, int given)
{
    if (!given) {
        expclear(e);
        e->e_addr = 0x80;
    } else if (isconst(e) && (e->e_addr & 0xFFFF) != 0x80) {
        errmsg('a', "Only PAGE 2 (= 0x0080) Is Allowed.");
        e->e_addr = 0x80;
    }
    pageval = *e;
}

// .cop [variant]: an unknown name is reported and read, so that it is not a further statement.
static void cop()
{
    if (hasmore() && copvariant())
        return;
    copdefault();
    if (hasmore()) {
        errmsg('a', "Unrecognized CPU type.");
        backch(nextnb());
        while (*lineptr != 0 && *lineptr != ' ' && *lineptr != '\t' && *lineptr != ';')
            ++lineptr;
    }
}

// The directives list their source only and no count.
static void srconly()
{
    lsttype = 1;
    lstcycles = 0xFD;
}

static void mchcop4(opentry* op)
{
    copcheck(op);
    uint32_t v = op->op_value;
    switch (op->op_type) {
    case T_ONE:
        outabs1(v);
        break;
    case T_TWO:
        outabs2(v);
        break;
    case T_IMM433:
        outabs1(v >> 8);
        imm4(v & 0xFF);
        break;
    case T_IMM4:
        imm4(v, v == 0x50);
        break;
    case T_RAM:
        ramop(v);
        break;
    case T_RD:
        rdop(v & 0xFF);
        break;
    case T_SKGBZ:
        outabs1(v >> 8);
        skbit(v & 0xFF);
        break;
    case T_SKMBZ:
        skbit(v);
        break;
    case T_JMP:
    case T_JSR:
        jmpop(v);
        break;
    case T_JP:
        jp(v);
        break;
    case T_JP23:
        jp23(v);
        break;
    case T_JSRP:
        jsrp(v);
        break;
    case T_RMB:
    case T_SMB:
        rambit(op->op_type == T_SMB);
        break;
    case T_LBI:
        lbi();
        break;
    case T_XADD: {
        xadflag = 0;
        if (hasmore()) {
            expval e;
            expclear(&e);
            evalexp(&e);
            xadflag = e.e_addr;
        }
        srconly();
        break;
    }
    case T_SETPG:
        setdprd(&pagearea, pagerule);
        break;
    case T_COP:
        cop();
        srconly();
        break;
    case T_ROM:
        romclass = (uint16_t)(v & 3);
        srconly();
        break;
    default:
        refuseop('o', "Internal Opcode Error.");
        break;
    }
}

void machine(opentry* op) { cycframe(mchcop4, op, &copcycdef); }
