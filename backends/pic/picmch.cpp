// PIC encoder: mchinit, machine, the directives shared by every core and the encoders of the
// 12-, 14- and 16-bit cores.
#include <cstdio>
#include <cstring>
#include "qvasm.h"
#include "pic.h"

static const char* const DEFTITLE = "Microchip Technology Inc.,  [User Defined]";
const char* mchtitle = DEFTITLE;
static char pictitle[380];

int coretype;
int bitsize;
uint32_t dmmbase;
int dmmrel;
int picgoto;
char picname[80];

// _CODE counts instruction words (2-byte units), or bytes on the 20-bit core.
static void codeunits(int bytes)
{
    _CODE.ar_attr = (uint16_t)((_CODE.ar_attr & ~A_UNIT) | (bytes == 1 ? 0 : 1));
}

void mchinit()
{
    bkinit();
    hlsym->sy_value = 0;    // low byte first
    if (passno == 0) {
        bitsize = 0;
    }
    coretype = 0;
    cpusym->sy_value = 0;
    // The fixes and .picfix follow the .pic lines of this pass only, so that every pass writes
    // the same words; the title keeps the last name for the page headers.
    picname[0] = 0;
    ramreset();
    dmmbase = 0;
    dmmrel = 0;
    picgoto = 0;
    // Lines before the core directive see the same width in every pass.
    setaddrw(2);
    codeunits(2);
}

// ---------------------------------------------------------------- directives

// A delimited string into buf (size bytes with the NUL; longer text is cut and its rest
// skipped): the first non-blank character, or the one after '^', is the delimiter.
static void readdelim(char* buf, int size, const char* noend)
{
    int d = scandelim();
    int n = 0;
    for (;;) {
        int c = nextch();
        if (c == 0)
            errmsg('q', noend);
        if (c == d)
            break;
        if (n < size - 1)
            buf[n++] = (char)c;
    }
    buf[n] = 0;
}

// .pic ["name"]: the processor name, its symbol __name-without-its-first-character and the
// title. A name with a character that cannot stand in a symbol name enters no symbol.
static void dopic()
{
    lsttype = 1;
    lstcycles = 0xFD;
    char name[sizeof picname];
    if (hasmore())
        readdelim(name, sizeof name, "Missing end of string delimiter.");
    else
        std::snprintf(name, sizeof name, "%s", "_PIC_Not_Selected");
    std::memcpy(picname, name, sizeof picname);
    const char* rest = name[0] != 0 ? name + 1 : name;
    int ok = 1;
    for (const char* p = rest; *p != 0; ++p)
        if (!(ctype(*p) & (C_LTR | C_DIG)))
            ok = 0;
    if (ok) {
        char sym[sizeof picname + 2];
        std::snprintf(sym, sizeof sym, "__%s", rest);
        symrec* s = entersym(sym);
        // A label of that name makes it a symbol defined twice, as a second label would: the
        // mark of pass 0 reports the clash in every pass, here and at the label.
        if (passno == 0 && s->sy_kind != 0 && !(s->sy_attr & S_ASSIGN))
            s->sy_attr |= S_MULT;
        if (s->sy_attr & S_MULT)
            errmsg('m', "Multiple Pic CPU Type Selections Is NOT Allowed.");
        s->sy_kind = 1;
        s->sy_area = nullptr;
        s->sy_value = 1;
        s->sy_attr |= S_ASSIGN;
    } else {
        errlet('a');
    }
    std::snprintf(pictitle, sizeof pictitle, "%s,  %s", "Microchip Technology Inc.", name);
    mchtitle = pictitle;
}

// Core-type directive: every mnemonic row takes the core's opcode, then the fixes of the
// processor named by .pic; the width follows the core.
static void docore(int v)
{
    lsttype = 1;
    lstcycles = 0xFD;
    coretype = v;
    cpusym->sy_value = (uint32_t)v;
    for (const picdef* d = picDef; d->pd_name != nullptr; ++d) {
        opentry* row = findop(d->pd_name);
        if (row == nullptr)
            errmsg('x', "Internal-Error-<picpst.c: mne[]/picDef[]>\n");
        else
            row->op_value = d->pd_op[v];
    }
    int w = v == 4 ? 4 : 2;
    setaddrw(w);
    codeunits(v == 4 ? 1 : 2);
    for (const picfix* f = picFix; f->pf_cpu != nullptr; ++f) {
        if (!namecmp(f->pf_cpu, picname, 1))
            continue;
        opentry* row = findop(f->pf_name);
        if (row != nullptr)
            row->op_value = f->pf_op;
        else if (passno == 0)
            errmsg('x', "Internal-Error-<picpst.c: mne[]/picFix[]>\n");
    }
    if (bitsize == 0)
        bitsize = w;
    else if (bitsize != w)
        errmsg('m', "Machine Bit Sized Changed.");
}

// .16bit / .32bit: the first one sets the machine bit size; the width is set in every pass.
static void dowidth(int w)
{
    lsttype = 1;
    lstcycles = 0xFD;
    if (bitsize == 0)
        bitsize = w;
    if (bitsize != w) {
        errmsg('m', "Machine Bit Size Previously Set.");
        return;
    }
    setaddrw(w);
}

// A field of .picfix that must not be empty: text must follow, and not a ','.
static void notempty(const char* text)
{
    int c = nextnb();
    backch(c);
    if (c == 0 || c == ';' || c == ',')
        errmsg('q', text);
}

// .picfix "cpu","mnemonic",value: a mnemonic's opcode for the processor named by .pic.
static void dopicfix()
{
    lsttype = 1;
    lstcycles = 0xFD;
    if (!hasmore())
        errsyntax();
    char cpu[380], name[380];
    readdelim(cpu, sizeof cpu, "Missing String Delimiter.");
    chkcomma(1);
    notempty("Require An Opcode String.");
    readdelim(name, sizeof name, "Missing String Delimiter.");
    chkcomma(1);
    notempty("Opcode Value Required.");
    expval e;
    expclear(&e);
    evalexp(&e);
    needabs(&e);
    opentry* row = namecmp(cpu, picname, 1) ? findop(name) : nullptr;
    // Only mnemonic rows: a directive's value selects its variant and must stay in range.
    if (row != nullptr && row->op_type >= T_NONE && row->op_type <= T_MOVSS)
        row->op_value = e.e_addr;
    else
        errmsg('u', "Opcode Not Found.");
}

// .maxram size: addresses from size up are refused. The ranges are collected in pass 1; the
// errors are reported in every pass, so that pass 2 shows them.
static void domaxram()
{
    lsttype = 1;
    lstcycles = 0xFD;
    expval e;
    expclear(&e);
    evalexp(&e);
    if (!isconst(&e))
        errmsg('x', ".maxram requires a constant value size.");
    else if (passno == 1)
        addrange(e.e_addr, 0xFFFFFFFF);
    if (hasmore()) {
        errmsg('x', "Extra characters following argument.");
        lineptr = opend(lineptr);
    }
}

// .badram a[:b][,a[:b]...]
static void dobadram()
{
    lsttype = 1;
    lstcycles = 0xFD;
    do {
        expval e;
        expclear(&e);
        evalexp(&e);
        int ok = isconst(&e);
        if (!ok)
            errmsg('x', ".badram requires constant parameters.");
        uint32_t lo = e.e_addr, hi = lo;
        int c = nextnb();
        if (c == ':') {
            expclear(&e);
            evalexp(&e);
            if (!isconst(&e))
                errmsg('x', ".badram requires constant parameters.");
            else
                hi = e.e_addr;
        } else {
            backch(c);
        }
        if (ok && passno == 1)
            addrange(lo, hi);
    } while (chkcomma(0));
}

// .picgoto [value]
static void dopicgoto()
{
    if (!hasmore()) {
        picgoto = 1;
        return;
    }
    expval e;
    expclear(&e);
    evalexp(&e);
    needabs(&e);
    picgoto = (int)(e.e_addr & 0xFFFF);
}

// Bank sizes of .setdmm and of the bank check, by core.
static const uint32_t banksize[NCORES] = {0, 32, 128, 256, 256};

// The base rule of .setdmm: the 12- and 14-bit cores need an absolute base; a base off a bank
// boundary is 'b' and, on the cores 1-3, rounded down to it, which becomes the bank base.
static void dmmrule(expval* e, int given)
{
    uint32_t bank = banksize[coretype];
    if (given) {
        if (coretype <= 2)
            needabs(e);
        if (isconst(e) && (e->e_addr & (bank - 1)) != 0) {
            errmsg('b', "Page Boundary Error.");
            if (coretype <= 3)
                e->e_addr &= ~(bank - 1);
        }
    }
    if (coretype <= 3) {
        dmmbase = e->e_addr;
        dmmrel = !isconst(e);
    }
}

static void dosetdmm()
{
    arearec* a;
    setdprd(&a, dmmrule);
    lstcycles = 0xF7;
}

// ---------------------------------------------------------------- 12-, 14- and 16-bit cores

// What distinguishes the three cores: field slots, bit positions and the rows they take.
struct coredef {
    const char* cd_undef;   // 'u' text of a mnemonic that the core lacks
    int cd_fslot;           // file register
    int cd_dbit;            // destination, bit number
    int cd_call, cd_goto;   // slots of call and goto
    uint64_t cd_types;      // bit t - 50: the row type t is taken
};
constexpr uint64_t TY(int t) { return 1ull << (t - T_NONE); }
constexpr uint64_t TYCOMMON = TY(T_NONE) | TY(T_FD) | TY(T_F) | TY(T_FB) | TY(T_LIT) |
                              TY(T_CLRF) | TY(T_CALL) | TY(T_GOTO);
static const coredef cores[NCORES] = {
    {nullptr, 0, 0, 0, 0, 0},
    {"Undefined Pic12Bit Instruction.", G_K5, 5, G_K8, G_K9,
     TYCOMMON | TY(T_CLRW) | TY(T_TRIS)},
    {"Undefined Pic14Bit Instruction.", G_K7, 7, G_K11, G_K11,
     TYCOMMON | TY(T_CLRW) | TY(T_TRIS) | TY(T_RET)},
    {"Undefined Pic16Bit Instruction.", G_K8, 8, G_K13, G_K13,
     TYCOMMON | TY(T_RET) | TY(T_DAW) | TY(T_SETF) | TY(T_MOVLB) | TY(T_MOVLR) | TY(T_MOVFP) |
     TY(T_MOVPF) | TY(T_TLRD) | TY(T_TABLRD) | TY(T_LCALL)},
    // The 20-bit core: file registers in bits 0-7 beside the access bit, byte addresses halved.
    {"Undefined Pic20Bit Instruction.", G_K8, 9, G_LONGB, G_LONGB,
     TY(T_NONE) | TY(T_DAW) | TY(T_RET) | TY(T_FD) | TY(T_F) | TY(T_CLRF) | TY(T_SETF) |
     TY(T_FB) | TY(T_LIT) | TY(T_MOVLB) | TY(T_CALL) | TY(T_GOTO) | TY(T_BCC) | TY(T_BRA) |
     TY(T_MOVFF) | TY(T_TBLRD) | TY(T_LFSR) | TY(T_ADDFSR) | TY(T_ADDULNK) | TY(T_MOVSF) |
     TY(T_MOVSS) | TY(T_SETDMM)},
};

static const char* const F1ADDR = "First argument must be an address.";
static const char* const F1RAM = "First argument Ram address is invalid.";
static const char* const F2ADDR = "Second argument must be an address.";
static const char* const NEEDK = "Argument must be a #__ or constant.";
static const char* const NEEDADDR = "Argument must be an address.";

// A file-register operand: '*' or plain address, not refused by .maxram/.badram, and when
// absolute inside the .setdmm bank (the 20-bit core has no bank check).
static void getf(expval* e, const char* addrtext, const char* ramtext)
{
    int m = parseop(e);
    if (m != M_DIR && m != M_ADDR)
        errmsg('a', addrtext);
    else if (picramchk(e))
        errmsg('a', ramtext);
    else if (coretype != 4 && isconst(e) && !dmmrel &&
             (e->e_addr & ~(banksize[coretype] - 1)) != dmmbase)
        errmsg('a', "FSR address mismatch.");
}

// The word with f merged into the core's file slot: plain when absolute, else paged, so that
// the linker makes it relative to the bank of .setdmm.
static void outf(expval* e, uint32_t base)
{
    int mode = gmode(cores[coretype].cd_fslot) | (isconst(e) ? 0 : RM_PAGED);
    outrelm2(e, mode, base);
}

// An absolute operand from 0 to hi, else 'a' with text; the value is cut to the field.
static uint32_t getabs(expval* e, uint32_t hi, const char* text)
{
    needabs(e);
    if (e->e_addr > hi)
        errmsg('a', text);
    return e->e_addr & hi;
}

// ,d: w 0, f 1, or an absolute 0 or 1.
static uint32_t getd()
{
    chkcomma(1);
    expval e;
    int m = parseop(&e);
    if (m == M_W)
        return 0;
    if (m == M_F)
        return 1;
    uint32_t d = getabs(&e, 1, "Second argument: W, F or a constant of value 0 or 1.");
    if (m == M_DIR)
        errmsg('a', "Second argument: A direct address is invalid.");
    return d;
}

// ,b: a bit number 0-7.
static uint32_t getb()
{
    chkcomma(1);
    expval e;
    int m = parseop(&e);
    if (m != M_IMM && m != M_ADDR)
        errmsg('a', "Second argument must be a #__ or constant.");
    return getabs(&e, 7, "Second argument: Value from 0 -> 7.");
}

// A peripheral register p of movfp/movpf: an address 0-31.
static uint32_t getp(const char* addrtext, const char* rangetext)
{
    expval e;
    int m = parseop(&e);
    if (m != M_DIR && m != M_ADDR)
        errmsg('a', addrtext);
    return getabs(&e, 31, rangetext);
}

// Any operand, absolute 0 or 1 (the t and i of the table reads and writes).
static uint32_t get01(const char* text)
{
    expval e;
    parseop(&e);
    return getabs(&e, 1, text);
}

// An operand of mode '#' or plain, else 'a' with text.
static void getk(expval* e, const char* text)
{
    int m = parseop(e);
    if (m != M_IMM && m != M_ADDR)
        errmsg('a', text);
}

// The row's opcode on the current core: a mnemonic that the core lacks is 'u' and takes the
// opcode 0. A row type that the core's encoder does not take is refused with 'o': 0.
static int opbegin(const opentry* op, uint32_t* opc)
{
    const coredef& cd = cores[coretype];
    *opc = op->op_value;
    if (*opc == NOOP) {
        errmsg('u', cd.cd_undef);
        *opc = 0;
    }
    int type = op->op_type;
    if (type < T_NONE || type - T_NONE >= 64 || !(cd.cd_types & TY(type))) {
        refuseop('o', "Internal Opcode Error.");
        return 0;
    }
    return 1;
}

static void enc(opentry* op)
{
    const coredef& cd = cores[coretype];
    uint32_t opc;
    if (!opbegin(op, &opc))
        return;
    int type = op->op_type;
    // The 14-bit core names its single file operand "Argument".
    int single = coretype == 2 && (type == T_F || type == T_CLRF);
    const char* faddr = single ? NEEDADDR : F1ADDR;
    const char* fram = single ? "Argument Ram address is invalid." : F1RAM;
    expval e;
    uint32_t d, b, p, t, i;
    switch (type) {
    case T_NONE:
    case T_RET:
    case T_CLRW:
        outabs2(opc);
        break;
    case T_CLRF:
    case T_F:
        getf(&e, faddr, fram);
        if (type == T_CLRF && coretype == 3)
            outf(&e, opc + (getd() << cd.cd_dbit));
        else
            outf(&e, opc);
        break;
    case T_FD:
    case T_DAW:
    case T_SETF:
        getf(&e, faddr, fram);
        d = getd();
        outf(&e, opc + (d << cd.cd_dbit));
        break;
    case T_FB:
        getf(&e, faddr, fram);
        b = getb();
        outf(&e, opc + (b << cd.cd_dbit));
        break;
    case T_LIT:
        getk(&e, NEEDK);
        outrelm2(&e, gmode(G_K8), opc);
        break;
    case T_CALL:
    case T_GOTO:
        if (parseop(&e) != M_ADDR)
            errmsg('a', NEEDADDR);
        outrelm2(&e, gmode(type == T_CALL ? cd.cd_call : cd.cd_goto), opc);
        break;
    case T_TRIS:
        getk(&e, NEEDK);
        needabs(&e);
        if (e.e_addr < 5 || e.e_addr > 7)
            errmsg('a', "A value of 5, 6, or 7 is valid.");
        outabs2(opc + (e.e_addr & 7));
        break;
    case T_MOVLB:
    case T_MOVLR:
        getk(&e, "Argument must be a #__ or address.");
        outrelm2(&e, gmode(type == T_MOVLB ? G_K4 : G_K4HI), opc);
        break;
    case T_MOVFP:
        getf(&e, F1ADDR, F1RAM);
        chkcomma(1);
        p = getp(F2ADDR, "Second argument: 0 -> 31.");
        outf(&e, opc + p * 256);
        break;
    case T_MOVPF:
        p = getp(F1ADDR, "First argument: 0 -> 31.");
        chkcomma(1);
        getf(&e, F2ADDR, "Second argument Ram address is invalid.");
        outf(&e, opc + p * 256);
        break;
    case T_TLRD:
        t = get01("First argument: 0 -> 1.");
        chkcomma(1);
        getf(&e, F2ADDR, "Second argument: 0 -> 31.");
        outf(&e, opc + t * 512);
        break;
    case T_TABLRD:
        t = get01("First argument: 0 -> 1.");
        chkcomma(1);
        i = get01("Second argument: 0 -> 1.");
        chkcomma(1);
        getf(&e, "Third argument must be an address.", "Third argument: 0 -> 31.");
        outf(&e, opc + t * 512 + i * 256);
        break;
    case T_LCALL:
        if (parseop(&e) != M_ADDR)
            errmsg('a', NEEDADDR);
        outrelm2(&e, gmode(G_K8) | RM_PAGED, opc);
        break;
    }
}

// ---------------------------------------------------------------- 20-bit core

// Instructions start at even bytes: in a code area an odd "." is reported and moved on by one,
// closing the object record first; the line lists the address the instruction is written at.
static void oddpc()
{
    if ((lcsym->sy_area->ar_attr & (A_SEGGIVEN | A_DATA)) == A_SEGGIVEN)
        oddalign("Odd PC Address Detected.");
}

// The access bank: 0x00-0x7F and 0xF80-0xFFF, tested on the whole value.
static int inaccess(const expval* e)
{
    uint32_t b = e->e_addr & ~0x7Fu;
    return b == 0 || b == 0xF80;
}

// A one-bit operand (the access bit a, the fast-return bit s): an absolute 0 or 1, else 'a'
// with text and bit 0 kept. The keywords w and f are no values.
static uint32_t getbit(const char* text)
{
    expval e;
    int m = parseop(&e);
    if (m == M_W || m == M_F) {
        errmsg('a', text);
        return 0;
    }
    return getabs(&e, 1, text);
}

// FSR number 0-2 (lfsr, addfsr, subfsr): a larger value is 'a' and becomes 0.
static uint32_t getfsr(expval* e)
{
    needabs(e);
    if (e->e_addr <= 2)
        return e->e_addr;
    errmsg('a', "First argument: 0 -> 2.");
    return 0;
}

// oooo ooda ffff ffff: the word opc with f in bits 0-7 and the access bit a in bit 8. a is
// read after a ',' (atext is its message), else it is 0 for an absolute f in the access bank
// and 1 for every other f. A banked f goes to the linker as a paged value, an absolute one as
// a reference to .__.ABS., so that it is made relative to the bank of .setdmm.
static void outfa(expval* f, uint32_t opc, const char* atext)
{
    uint32_t a;
    if (chkcomma(0)) {
        a = getbit(atext);
        if (a == 0 && isconst(f) && !inaccess(f))
            errmsg('a', "First argument: 0x00 -> 0x7F or 0xF80 -> 0xFFF.");
    } else {
        a = isconst(f) && inaccess(f) ? 0 : 1;
    }
    if (a == 0) {
        outrelm2(f, gmode(G_K8), opc);
        return;
    }
    absref(f);
    outrelm2(f, gmode(G_K8) | RM_PAGED, opc + 256);
}

static const char* const BRRANGE = "Branching Range Exceeded.";

// Branches: bcc  oooo oooo nnnn nnnn  and  bra/rcall  oooo onnn nnnn nnnn, n the word
// displacement from the next instruction, of bits bits.
static void outbr(uint32_t opc, int bits)
{
    expval e;
    expclear(&e);
    evalexp(&e);
    int32_t lim = 1 << (bits - 1);
    uint32_t mask = (1u << bits) - 1;
    int slot8 = bits == 8;
    if (picgoto) {
        // The operand is the word displacement itself.
        if (isconst(&e)) {
            rngchk((int32_t)e.e_addr, -lim, lim - 1, 'a', BRRANGE);
            outabs2(opc + (e.e_addr & mask));
        } else {
            outrelm2(&e, gmode(slot8 ? G_K8 : G_K11) | RM_SIGNED, opc);
        }
    } else {
        // A byte displacement, halved; an odd one cannot be encoded.
        int32_t d;
        if (pcdispl(&e, &d, 2)) {
            if (rngchk(d, -2 * lim, 2 * lim - 1, 'a', BRRANGE) && (d & 1))
                errlet('a');
            outabs2(opc + (((uint32_t)d >> 1) & mask));
        } else {
            outrelm2(&e, gmode(slot8 ? G_REL8 : G_REL11) | RM_PCREL, opc);
        }
    }
    if (e.e_mode != 1)
        errlet('r');
}

// call and goto: 1110 110s kkkk kkkk / 1111 kkkk kkkk kkkk (call), 1110 1111 ... (goto), k the
// word address of 20 bits. With .picgoto the operand is that word address, else a byte address
// that is halved (an odd one is 'a').
static void outcall(uint32_t opc, int call)
{
    expval e;
    int m = parseop(&e);
    int mode;
    if (picgoto) {
        if (m != M_IMM && m != M_ADDR)
            errmsg('a', NEEDK);
        mode = gmode(G_LONG) | RM_UNSIGNED;
    } else {
        if (m != M_ADDR)
            errmsg('a', call ? F1ADDR : NEEDADDR);
        else if (!e.e_flag && (e.e_addr & 1))
            errlet('a');
        mode = gmode(G_LONGB) | RM_UNSIGNED;
    }
    uint32_t s = 0;
    if (call && chkcomma(0))
        s = getbit("Second argument: 0 -> 1.");
    outrelm4(&e, mode, 0xF0000000 | (opc + s * 256));
}

// tblrd, tblwt: "*" 0, "*+" 1, "*-" 2, "+*" 3 in bits 0-1; nothing also means "*". Other text
// is left for the next statement and the opcode is written unchanged.
static uint32_t tblmode()
{
    char* p = lineptr;
    int c = nextnb();
    if (c == '*') {
        int c2 = nextch();
        if (c2 == '+')
            return 1;
        if (c2 == '-')
            return 2;
        if (c2 == ' ' || c2 == '\t' || c2 == ';' || c2 == 0) {
            backch(c2);
            return 0;
        }
    } else if (c == '+' && nextch() == '*') {
        return 3;
    } else if (c == 0) {
        backch(c);
        return 0;
    }
    lineptr = p;
    return 0;
}

static void enc20body(opentry* op)
{
    uint32_t opc;
    if (!opbegin(op, &opc))
        return;
    int type = op->op_type;
    expval e, e2;
    uint32_t d, f;
    switch (type) {
    case T_SETDMM:
        dosetdmm();
        break;
    case T_NONE:
    case T_DAW:
        outabs2(opc);
        break;
    case T_RET:
        // 0000 0000 0001 00rs: s the fast-return bit
        outabs2(opc + (hasmore() ? getbit("First argument: 0 -> 1.") : 0));
        break;
    case T_FD:
        getf(&e, F1ADDR, F1RAM);
        d = getd();
        outfa(&e, opc + d * 512, "Third argument: 0 -> 1.");
        break;
    case T_FB:
        // oooo bbba ffff ffff
        getf(&e, F1ADDR, F1RAM);
        d = getb();
        outfa(&e, opc + d * 512, "Third argument: 0 -> 1.");
        break;
    case T_F:
    case T_CLRF:
    case T_SETF:
        getf(&e, F1ADDR, F1RAM);
        outfa(&e, opc, "Second argument: 0 -> 1.");
        break;
    case T_LIT:
    case T_MOVLB:
        // oooo oooo kkkk kkkk
        getk(&e, NEEDK);
        outrelm2(&e, gmode(G_K8), opc);
        break;
    case T_CALL:
    case T_GOTO:
        outcall(opc, type == T_CALL);
        break;
    case T_BCC:
        outbr(opc, 8);
        break;
    case T_BRA:
        outbr(opc, 11);
        break;
    case T_MOVFF:
    case T_MOVSF:
    case T_MOVSS:
        // movff 1100 ffff ffff ffff, movsf 1110 1011 0zzz zzzz, movss 1110 1011 1zzz zzzz;
        // then 1111 ffff ffff ffff (movff, movsf) or 1111 xxxx xzzz zzzz (movss)
        getf(&e, F1ADDR, F1RAM);
        chkcomma(1);
        getf(&e2, F2ADDR, "Second argument Ram address is invalid.");
        outrelm2(&e, gmode(type == T_MOVFF ? G_K12 : G_K7) | RM_UNSIGNED, opc);
        outrelm2(&e2, gmode(type == T_MOVSS ? G_K7 : G_K12) | RM_UNSIGNED, 0xF000);
        break;
    case T_TBLRD:
        outabs2(opc + tblmode());
        break;
    case T_LFSR:
        // 1110 1110 00ff kkkk, 1111 0000 kkkk kkkk: k of 12 bits, its high 4 in the first word
        getf(&e, F1ADDR, F1RAM);
        f = getfsr(&e);
        chkcomma(1);
        if (parseop(&e2) != M_IMM)
            errmsg('a', "Second Argument must be a #__ .");
        outrelm4(&e2, gmode(G_LFSR) | (isconst(&e2) ? RM_UNSIGNED : RM_PAGE0),
                 0xF0000000 | (opc + f * 16));
        break;
    case T_ADDFSR:
        // 1110 100o ffkk kkkk
        parseop(&e);
        f = getfsr(&e);
        chkcomma(1);
        getk(&e2, "Second argument must be a #__ or constant.");
        outrelm2(&e2, gmode(G_K6) | RM_UNSIGNED, opc + f * 64);
        break;
    case T_ADDULNK:
        // 1110 100o 11kk kkkk: addfsr and subfsr of FSR2 that also return
        parseop(&e);
        if (e.e_mode != M_IMM && e.e_mode != M_ADDR)
            errmsg('a', NEEDK);
        else if (picramchk(&e))
            errmsg('a', "Argument Ram address is invalid.");
        outrelm2(&e, gmode(G_K6) | RM_UNSIGNED, opc);
        lstcycles = 2;
        break;
    }
}

static void enc20(opentry* op)
{
    oddpc();
    enc20body(op);
    oddpc();
}

// ---------------------------------------------------------------- machine

// The encoders by core.
static void (*const encoders[NCORES])(opentry*) = {nullptr, enc, enc, enc, enc20};

static void picstmt(opentry* op)
{
    switch (op->op_type) {
    case OP_WIDTH:
        dowidth((int)op->op_value);
        return;
    case T_PIC:
        dopic();
        return;
    case T_CORE:
        docore((int)(op->op_value % NCORES));
        return;
    case T_PICFIX:
        dopicfix();
        return;
    case T_MAXRAM:
        domaxram();
        return;
    case T_BADRAM:
        dobadram();
        return;
    case T_PICGOTO:
        dopicgoto();
        return;
    }
    // Without a core nothing is assembled and nothing reported; the operands are passed over.
    if (coretype == 0) {
        lineptr = opend(lineptr);
        return;
    }
    // The 20-bit encoder takes .setdmm itself, so that it is aligned like every statement.
    if (op->op_type == T_SETDMM && coretype != 4) {
        dosetdmm();
        return;
    }
    encoders[coretype](op);
}

void machine(opentry* op) { cycframe(picstmt, op, piccyc[coretype]); }
