// 68000 encoder: mchinit, the .enabl options and machine with one handler per row type.
#include "qvasm.h"
#include "m68k.h"
#include "m68flt.h"

uint16_t cpuvar;
int fpuvar, fpuid, alt, opsize, fpfmt, regcount;

// Where pass 0 ended each automatic branch, by its number in the pass: the first sizing scan
// knows no forward target yet, but a label there is the next instruction.
constexpr int BRFIRST = 65536;
static uint32_t brfirst[BRFIRST];
static int brcount;

static void setfeat()
{
    eaf = cpuvar >= 20 ? &feat020 : cpuvar == 10 ? &feat010 : cpuvar == 8 ? &feat008 : &feat000;
}

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
    setaddrw(4);
    cpuvar = 0;
    cpusym->sy_value = 0;
    setfeat();
    fpuvar = 0;
    alt = 1;
    fpt = 0;
    eareset();
    brcount = 0;
    scanlimit = 100;
    fpuid = 0x0200;
    if (cycwidth != 4)
        cycwidth = 3;
    opthook = mchopt;
}

int mchopt(const char* word, int value)
{
    if (namecmp(word, "alt", 1))
        alt = value;
    else if (namecmp(word, "fpt", 1))
        fpt = value;
    else if (namecmp(word, "autodpcnst", 1))
        autodpcnst = value;
    else if (namecmp(word, "autodpsmbl", 1))
        autodpsmbl = value;
    else
        return 0;
    return 1;
}

// ---------------------------------------------------------------- operand helpers

static void getop(eaop* o) { parseop(o, opsize); }
static void getexp(expval* e)
{
    expclear(e);
    evalexp(e);
}
static void comma() { chkcomma(1); }
static int isdn(const eaop* o) { return o->ea == EA_DN; }
static int isan(const eaop* o) { return o->ea == EA_AN; }
static int isimm(const eaop* o) { return o->ea == EA_IMM; }
static int field(const eaop* o) { return eafield(o); }

// Reports 'q' when the operand is a register, PC-relative or immediate, by the flags given.
enum { K_DN = 1, K_AN = 2, K_INC = 4, K_DEC = 8, K_PC = 16, K_IMM = 32, K_IND = 64 };
static int kindof(const eaop* o)
{
    switch (o->ea) {
    case EA_DN: return K_DN;
    case EA_AN: return K_AN;
    case EA_IND: return K_IND;
    case EA_INC: return K_INC;
    case EA_DEC: return K_DEC;
    case EA_PCD: case EA_PCX: return K_PC;
    case EA_IMM: return K_IMM;
    default: return 0;
    }
}
static void refuse(const eaop* o, int kinds, int c, const char* text)
{
    if (kindof(o) & kinds)
        errmsg(c, text);
}

// A data register at the cursor, or 'q' with text.
static int needdn(const char* text)
{
    if (!regfind(regdn))
        errmsg('q', text);
    return lastreg;
}
static int needan(const char* text)
{
    if (!regfind(regan))
        errmsg('q', text);
    return lastreg;
}

// '#' at the cursor (blanks skipped): 1 and lineptr after it, else 0 with lineptr kept.
static int ishash()
{
    bselpeek();
    char* s = lineptr;
    if (nextnb() == '#')
        return 1;
    lineptr = s;
    return 0;
}

// The instruction word and the operand's extension words (single operand in bits 5-0).
static void out1(eaop* o, uint32_t word) { mchext(o, 2, word | (uint32_t)field(o), 1); }

// Immediate data of the current size: byte as a zero byte and the value.
static int immout(expval* e, int size)
{
    if (size == 0) {
        outabs1(0);
        outrel1(e, 0);
        return 2;
    }
    if (size == 1) {
        outrel2(e, 0);
        return 2;
    }
    outrel4(e, 0);
    return 4;
}
static int immsize(int size) { return size == 2 ? 4 : 2; }

// word, the immediate, then the destination's extension words (word carries no EA yet).
static void immdst(uint32_t word, expval* e, eaop* d)
{
    int n = immsize(opsize);
    eaform(d, 2 + n);
    outabs2(word | (uint32_t)field(d));
    immout(e, opsize);
    mchext(d, 2 + n, 0, 0);
}

// #data to CCR (byte) or SR (word); sl is the letter of the SR size message.
static void ccrsr(opentry* op, int reg, expval* e, uint32_t ccr, uint32_t sr, int cl, int sl)
{
    if (reg == 0x3D) {
        if (op->op_flags & F_OPSIZE)
            opsize = 0;
        else if (opsize != 0)
            errmsg(cl, "#,CCR Is Of Byte Size");
        outabs2(ccr);
        outabs1(0);
        outrel1(e, 0);
    } else {
        if (op->op_flags & F_OPSIZE)
            opsize = 1;
        else if (opsize != 1)
            errmsg(sl, "#,SR Is Of Word Size");
        outabs2(sr);
        outrel2(e, 0);
    }
}

// ccr, sr or usp at the cursor: its code (0x3D-0x3F), else 0 with lineptr kept.
static int specreg()
{
    const char* p = lineptr;
    while (*p == ' ' || *p == '\t')
        ++p;
    int c = chrfold[*p & 0x7F];
    if ((c == 'c' || c == 's' || c == 'u') && regfind(regspec))
        return lastreg;
    return 0;
}

// A displacement of a branch measured from start + 2; 1 in the current area.
static int brdisp(expval* e, int32_t* d) { return pcdispl(e, d, 2); }

// ---------------------------------------------------------------- row types

// |opcode:4|Rx:3|1|size:2|00|R/M|Ry:3|
static void dobcd(opentry* op)
{
    uint32_t w = op->op_value;
    uint32_t hi = w & 0xF000;
    if ((hi == 0xC000 || hi == 0x8000) && opsize != 0)
        errmsg('q', "Only Byte Operation Allowed");
    eaop s, d;
    getop(&s);
    comma();
    getop(&d);
    if (isdn(&s) && isdn(&d))
        outabs2(w | d.reg << 9 | s.reg);
    else if (s.ea == EA_DEC && d.ea == EA_DEC)
        outabs2(w | d.reg << 9 | 0x08 | s.reg);
    else
        errmsg('q', "Unsupported Addressing Mode");
}

// ADD, SUB, AND, OR and their alternate forms.
static void doadd(opentry* op)
{
    uint32_t w = op->op_value;
    uint32_t hi = w & 0xF000;
    int addsub = hi == 0xD000 || hi == 0x9000;
    eaop s, d;
    getop(&s);
    comma();
    int sp = specreg();
    if (sp) {
        if (!alt || !isimm(&s) || addsub || sp == 0x3F)
            errmsg('q', "Only AND/EOR/OR With #,CCR Or #,SR Allowed");
        if (hi == 0xC000)
            ccrsr(op, sp, &s.e1, 0x023C, 0x027C, 'q', 'a');
        else
            ccrsr(op, sp, &s.e1, 0x003C, 0x007C, 'q', 'a');
        return;
    }
    getop(&d);
    if (alt && isan(&d)) {
        if (!addsub)
            errmsg('q', "Only ADD/SUB Support 'An' As Destination");
        if (opsize == 0)
            errmsg('q', "Byte Mode With 'An' As Destination Is Not Allowed");
        out1(&s, (w & 0xFF00) | d.reg << 9 | (opsize == 2 ? 0x01C0 : 0x00C0));
        return;
    }
    if (alt && isimm(&s)) {
        refuse(&d, K_AN | K_PC | K_IMM, 'a', "Invalid Addressing Mode");
        if (addsub && isconst(&s.e1) && s.e1.e_addr >= 1 && s.e1.e_addr <= 8) {
            out1(&d, (hi == 0xD000 ? 0x5000 : 0x5100) | (s.e1.e_addr & 7) << 9 | opsize << 6);
            return;
        }
        static const uint16_t imm[4] = {0x0600, 0x0400, 0x0200, 0x0000};
        int k = hi == 0xD000 ? 0 : hi == 0x9000 ? 1 : hi == 0xC000 ? 2 : 3;
        immdst(imm[k] | opsize << 6, &s.e1, &d);
        return;
    }
    if (!isdn(&d)) {
        if (!isdn(&s))
            errmsg('q', "One Of The Arguments Must Be Dn");
        refuse(&d, K_DN | K_AN | K_PC | K_IMM, 'q', "Invalid Destination Mode");
        out1(&d, (w & 0xFF00) | s.reg << 9 | (opsize + 4) << 6);
        return;
    }
    if (isan(&s)) {
        if (!addsub)
            errmsg('q', "This Instruction Does Not Support 'An' As First Argument");
        if (opsize == 0)
            errmsg('q', "Byte Mode With 'An' As Source Is Not Allowed");
    }
    out1(&s, (w & 0xFF00) | d.reg << 9 | opsize << 6);
}

// |opcode:4|An:3|s11:3|EA:6|
static void doadda(opentry* op)
{
    eaop s, d;
    getop(&s);
    comma();
    getop(&d);
    if (!isan(&d))
        errmsg('a', "Second Argument Must Be An");
    if (opsize == 0)
        errmsg('q', "Byte Mode With 'An' As Destination Is Not Allowed");
    out1(&s, (op->op_value & 0xF000) | (d.reg & 7) << 9 | (opsize == 2 ? 0x01C0 : 0x00C0));
}

// |0000|opcode:4|size:2|EA:6| immediate
static void doaddi(opentry* op)
{
    uint32_t w = op->op_value;
    if (!ishash())
        errmsg('q', "First Armument Must Be A #");
    expval e;
    getexp(&e);
    comma();
    int sp = specreg();
    if (sp) {
        uint32_t k = w & 0x0F00;
        if (sp == 0x3F || (k != 0x0200 && k != 0x0A00 && k != 0x0000))
            errmsg('q', "Only ANDI/EORI/ORI With CCR Or SR Allowed");
        ccrsr(op, sp, &e, k | 0x3C, k | 0x7C, 'q', 'q');
        return;
    }
    eaop d;
    getop(&d);
    int pcok = (w & 0x0F00) == 0x0C00 && cpuvar >= 20;
    refuse(&d, K_AN | K_IMM | (pcok ? 0 : K_PC), 'q', "Invalid Addressing Mode");
    immdst((w & 0xFF00) | opsize << 6, &e, &d);
}

// |0101|data:3|op|size:2|EA:6|
static void doaddq(opentry* op)
{
    if (!ishash())
        errmsg('q', " First Argument Must Be A #");
    expval e;
    getexp(&e);
    comma();
    eaop d;
    getop(&d);
    if (isan(&d) && opsize == 0)
        errmsg('q', "Byte Mode With 'An' As Destination Is Not Allowed");
    refuse(&d, K_PC | K_IMM, 'q', "Invalid Addressing Mode");
    uint32_t w = (op->op_value & 0xFF00) | opsize << 6;
    if (isconst(&e)) {
        if (e.e_addr < 1 || e.e_addr > 8)
            errmsg('q', "Argument Has Range Of 1-8");
        out1(&d, w | (e.e_addr & 7) << 9);
        return;
    }
    eaform(&d, 2);
    outrelm2(&e, 3 << 8, w | (uint32_t)field(&d));
    mchext(&d, 2, 0, 0);
}

// DIVS, DIVU, MULS, MULU; long: |0100110001|EA:6| |0|Dq:3|sz|dl|00000000|Dr:3|
static void dodiv(opentry* op)
{
    uint32_t w = op->op_value;
    if (opsize == 0) {
        // Taken as word before the operand is read, so that an immediate source is a word.
        errmsg('a', ".B Is Invalid");
        opsize = 1;
    }
    eaop s;
    getop(&s);
    if (isan(&s))
        errmsg('q', "First Argument Must Not Be An");
    comma();
    if (!regfind(regdn))
        errmsg('q', "Second Argument Must Be Dn Or Dn:Dn");
    int dr = lastreg, dq = lastreg, two = 0;
    int c = nextnb();
    if (c == ':') {
        if (!regfind(regdn))
            errmsg('q', "Invalid Dn:Dn");
        dq = lastreg;
        two = 1;
    } else {
        backch(c);
    }
    if (opsize == 1 && w > 2) {
        if (two)
            errmsg('q', "Second Argument Must Be Dn Or Dn:Dn");
        out1(&s, w | dr << 9);
        return;
    }
    if (cpuvar < 20)
        errmsg('w', ".L Requires 68020");
    int divide = w <= 2 || (w & 0xF000) == 0x8000;
    int sgn = w == 1 || (w > 2 && (w & 0x0100));
    uint32_t x = dq << 12 | (sgn ? 0x0800 : 0) | (two && w > 2 ? 0x0400 : 0) | dr;
    eaform(&s, 4);
    outabs2((divide ? 0x4C40u : 0x4C00u) | (uint32_t)field(&s));
    outabs2(x);
    mchext(&s, 4, 0, 0);
}

// |0100|opcode:4|size:2|EA:6|
static void doclr(opentry* op)
{
    eaop o;
    getop(&o);
    int pcok = (op->op_value & 0xFF00) == 0x4A00 && cpuvar >= 20;
    refuse(&o, K_AN | K_IMM | (pcok ? 0 : K_PC), 'q', "Invalid Addressing Mode");
    out1(&o, (op->op_value & 0xFF00) | opsize << 6);
}

// |0100|opcode:6|EA:6|
static void dojmp(opentry* op)
{
    eaop o;
    getop(&o);
    if (kindof(&o) & (K_DN | K_AN | K_INC | K_DEC | K_IMM))
        errmsg('q', opsize == 2 ? "Invalid Addressing Mode" : "Invalid Instruction Size");
    uint32_t w = op->op_value;
    if ((w & 0xF1C0) == 0x41C0) {
        comma();
        w |= needan("Second Argument Must Be An") << 9;
    }
    if (opsize != 2)
        errmsg('q', "Invalid Instruction Size");
    out1(&o, w);
}

static void donbcd(opentry* op)
{
    eaop o;
    getop(&o);
    if (kindof(&o) & (K_AN | K_PC | K_IMM))
        errmsg('q', opsize == 0 ? "Invalid Addressing Mode" : "Invalid Instruction Size");
    if (opsize != 0)
        errmsg('q', "Invalid Instruction Size");
    out1(&o, op->op_value);
}

// |1110|count:3|dr|size:2|ir|op:2|Dy:3|, memory: |1110|0|op:2|dr|11|EA:6|
static void doshift(opentry* op)
{
    uint32_t w = (op->op_value & 0xFF38) | opsize << 6;
    eaop s;
    getop(&s);
    if (chkcomma(0)) {
        int dy = needdn("Invalid Addressing Mode");
        if (isdn(&s)) {
            outabs2(w | s.reg << 9 | 0x20 | dy);
        } else if (isimm(&s)) {
            if (isconst(&s.e1)) {
                if (s.e1.e_addr < 1 || s.e1.e_addr > 8)
                    errmsg('q', "1 <= Shift Count <= 8 Required");
                regcount = (int)s.e1.e_addr;
                outabs2(w | (s.e1.e_addr & 7) << 9 | dy);
            } else {
                outrelm2(&s.e1, 3 << 8, w | dy);
            }
        } else {
            errmsg('q', "First Argument Was Not A # Or Dn");
        }
        return;
    }
    refuse(&s, K_DN | K_AN | K_PC | K_IMM, 'q', "Invalid Addressing Mode");
    if (!(op->op_flags & F_WORD))
        errmsg('q', "Only A One Bit Shift On A Word");
    uint32_t v = op->op_value;
    out1(&s, 0xE0C0 | ((v >> 3) & 3) << 9 | (v & 0x0100));
}

// |0110|cond:4|disp8:8|, then a word (disp8 0) or a long (disp8 0xFF)
static void dobcc(opentry* op)
{
    uint32_t w = op->op_value;
    expval e;
    getexp(&e);
    int32_t d = 0;
    int same = brdisp(&e, &d);
    int form = opsize == 0 ? 1 : opsize == 1 ? 2 : opsize == 2 ? 3 : 0;
    int k = opsize == 3 && brcount < BRFIRST ? brcount++ : BRFIRST;
    if (form == 0) {
        if (!same) {
            form = cpuvar >= 20 ? 3 : 2;
        } else if (passno == 0) {
            form = 3;
        } else {
            // Byte, word, and on the 68020 long; a byte displacement of 0 is not allowed.
            int32_t t = d;
            int want = 0;
            if (formdisp(&m68form, &e, eastart + 2, &t)) {
                if (t < -128 || t > 127 || t == 0)
                    want = cpuvar >= 20 && (t < -32768 || t > 32767) ? 2 : 1;
            } else if (k < BRFIRST && e.e_addr == brfirst[k]) {
                // A label that pass 0 put just after this branch: the next instruction, 0 in
                // every layout.
                want = 1;
            }
            form = 1 + formsize(&m68form, cpuvar >= 20 ? 2 : 1, want);
        }
    } else if (form == 3 && cpuvar < 20) {
        errmsg('w', "32-Bit Branches Require 68020");
    }
    if (passno == 0 && opsize == 3) {
        outabs2(w);
        if (form >= 2)
            outabsn(form == 2 ? 2 : 4, 0);
    } else if (form == 1) {
        if (same) {
            rngchk(d, -128, 127, 'a', "8-Bit Branching Range Exceeded");
            if (d == 0)
                errmsg('a', "Bxx.B To .+2 Not Allowed - Use .W Form");
            outabs2(w | ((uint32_t)d & 0xFF));
        } else {
            outabs1(w >> 8);
            outrel1(&e, RM_PCREL);
        }
    } else if (form == 2) {
        outabs2(w);
        if (same) {
            rngchk(d, -32768, 32767, 'a', "16-Bit Branching Range Exceeded");
            outabs2((uint32_t)d & 0xFFFF);
        } else {
            e.e_addr += 2;
            outrel2(&e, RM_PCREL);
        }
    } else {
        outabs2(w | 0xFF);
        if (same) {
            outabs4((uint32_t)d);
        } else {
            e.e_addr += 4;
            outrel4(&e, RM_PCREL);
        }
    }
    if (passno == 0 && k < BRFIRST)
        brfirst[k] = lcsym->sy_value;
    if (e.e_mode != 1)
        errlet('r');
}

// |0101|cond:4|11001|Dn:3| disp16
static void dodbcc(opentry* op)
{
    int dn = needdn("First Argument Must Be Dn");
    comma();
    expval e;
    getexp(&e);
    int32_t d;
    int same = brdisp(&e, &d);
    outabs2(op->op_value | dn);
    if (same) {
        rngchk(d, -32768, 32767, 'a', "Branching Range Exceeded");
        outabs2((uint32_t)d & 0xFFFF);
    } else {
        e.e_addr += 2;
        outrel2(&e, RM_PCREL);
    }
    if (e.e_mode != 1)
        errlet('r');
}

static void doscc(opentry* op)
{
    eaop o;
    getop(&o);
    refuse(&o, K_AN | K_PC | K_IMM, 'q', "Invalid Addressing Mode");
    out1(&o, op->op_value);
}

// |0000|Dn:3|1|op:2|EA:6|, #n: |00001000|op:2|EA:6| |00000000|bit:8|
static void dobit(opentry* op)
{
    uint32_t w = op->op_value;
    int btst = (w & 0xC0) == 0;
    eaop s, d;
    getop(&s);
    comma();
    getop(&d);
    refuse(&d, K_AN | K_IMM | (btst ? 0 : K_PC), 'q', "Invalid Addressing Mode");
    if (!(op->op_flags & F_OPSIZE)) {
        if (opsize == 1)
            errmsg('q', "Invalid Instruction Size");
        if (opsize == 2 && !isdn(&d))
            errmsg('q', "Memory Operand Must Be Byte");
        if (opsize == 0 && isdn(&d))
            errmsg('q', "Register Operand Must Be Long");
    }
    opsize = isdn(&d) ? 2 : 0;
    if (isdn(&s)) {
        out1(&d, (w & 0xF1C0) | s.reg << 9);
    } else if (isimm(&s)) {
        eaform(&d, 4);
        outabs2(0x0800 | (w & 0xC0) | (uint32_t)field(&d));
        outabs1(0);
        if (isconst(&s.e1)) {
            rngchk((int32_t)s.e1.e_addr, 0, isdn(&d) ? 31 : 7, 'a', "Bit Number Out Of Range");
            outabs1(s.e1.e_addr & 0xFF);
        } else {
            outrel1(&s.e1, RM_UNSIGNED);
        }
        mchext(&d, 4, 0, 0);
    } else {
        errmsg('q', "Invalid Addressing Mode");
    }
}

// |0100|Dn:3|size:2|0|EA:6|
static void dochk(opentry* op)
{
    if (opsize == 2 && cpuvar < 20)
        errmsg('w', ".W If Not 68020");
    if (opsize == 0)
        errmsg('w', ".B Is Not Supported");
    eaop s;
    getop(&s);
    if (isan(&s))
        errmsg('q', "First Argument Must Not Be An");
    comma();
    int dn = needdn("Second Argument Must Be Dn");
    out1(&s, op->op_value | dn << 9);
}

// CMP and its alternate forms CMPA and CMPI.
static void docmp(opentry* op)
{
    eaop s, d;
    getop(&s);
    comma();
    getop(&d);
    if (alt && isan(&d)) {
        if (opsize == 0)
            errmsg('q', "Byte Mode With 'An' As Destination Is Not Allowed");
        out1(&s, 0xB000 | d.reg << 9 | (opsize == 2 ? 0x01C0 : 0x00C0));
        return;
    }
    if (alt && isimm(&s)) {
        refuse(&d, K_AN | K_PC | K_IMM, 'a', "Invalid Addressing Mode");
        immdst(0x0C00 | opsize << 6, &s.e1, &d);
        return;
    }
    if (!isdn(&d))
        errmsg('q', "Second Argument Must Be Dn");
    if (isan(&s) && opsize == 0)
        errmsg('q', "Byte Mode With 'An' As Source Is Not Allowed");
    out1(&s, (op->op_value & 0xF000) | d.reg << 9 | opsize << 6);
}

// |1011|Ax:3|1|size:2|001|Ay:3|
static void docmpm(opentry* op)
{
    eaop s, d;
    getop(&s);
    comma();
    getop(&d);
    if (s.ea != EA_INC || d.ea != EA_INC)
        errmsg('a', "Arguments Must Be (An)+,(An)+");
    outabs2((op->op_value & 0xF1F8) | opsize << 6 | (d.reg & 7) << 9 | (s.reg & 7));
}

// EOR and its alternate form EORI.
static void doeor(opentry* op)
{
    eaop s;
    getop(&s);
    comma();
    if (alt && isimm(&s)) {
        int sp = specreg();
        if (sp) {
            if (sp == 0x3F)
                errmsg('q', "Only AND/EOR/OR With #,CCR Or #,SR Allowed");
            ccrsr(op, sp, &s.e1, 0x0A3C, 0x0A7C, 'q', 'a');
            return;
        }
        eaop d;
        getop(&d);
        refuse(&d, K_AN | K_PC | K_IMM, 'a', "Invalid Addressing Mode");
        immdst(0x0A00 | opsize << 6, &s.e1, &d);
        return;
    }
    eaop d;
    getop(&d);
    if (!isdn(&s))
        errmsg('a', " First Argument Must Be Dn");
    refuse(&d, K_AN | K_PC | K_IMM, 'a', "Invalid Addressing Mode");
    out1(&d, (op->op_value & 0xFF00) | (s.reg & 7) << 9 | (opsize + 4) << 6);
}

// |1100|Rx:3|1|opmode:5|Ry:3|
static void doexg(opentry* op)
{
    eaop s, d;
    getop(&s);
    comma();
    getop(&d);
    uint32_t w = op->op_value;
    if (isdn(&s) && isdn(&d))
        outabs2(w | s.reg << 9 | 0x40 | d.reg);
    else if (isan(&s) && isan(&d))
        outabs2(w | s.reg << 9 | 0x48 | d.reg);
    else if (isdn(&s) && isan(&d))
        outabs2(w | s.reg << 9 | 0x88 | d.reg);
    else if (isan(&s) && isdn(&d))
        outabs2(w | d.reg << 9 | 0x88 | s.reg);
    else
        errmsg('a', "Only Address(An) And Data(Dn) Registers Are Allowed");
}

static void doext(opentry*)
{
    int dn = needdn("Argument Must Be Dn");
    if (opsize == 0)
        errmsg('q', "Use .w For Sign Extending Byte To Word");
    outabs2((opsize == 2 ? 0x48C0u : 0x4880u) | dn);
}

// A value sized like an unsized branch on the 68020: 1 for the long form.
static int autolong(const expval* e)
{
    if (!isconst(e))
        return 1;
    int32_t v = (int32_t)e->e_addr;
    return formsize(&m68form, 1, v < -32768 || v > 32767);
}

// |0100111001010|An:3| disp16, long: |0100100000001|An:3| disp32
static void dolink(opentry* op)
{
    if (!regfind(regan))
        errmsg('q', "An,# Is Required Argument");
    int an = lastreg;
    if (!chkcomma(0) || !ishash())
        errmsg('q', "An,# Is Required Argument");
    expval e;
    getexp(&e);
    int lng = 0;
    if (!(op->op_flags & F_OPSIZE) && opsize == 2) {
        if (cpuvar < 20)
            errmsg('w', ".L Form Requires 68020");
        lng = 1;
    } else if ((op->op_flags & F_OPSIZE) && cpuvar >= 20) {
        lng = autolong(&e);
    }
    if (lng) {
        outabs2(0x4808u | an);
        outrel4(&e, 0);
    } else {
        outabs2(0x4E50u | an);
        outrel2(&e, RM_SIGNED);
    }
}

static void dortd(opentry* op)
{
    if (!ishash())
        errmsg('q', "Argument Must Be A #");
    expval e;
    getexp(&e);
    outabs2(op->op_value);
    outrel2(&e, 0);
}

static void doswap(opentry* op) { outabs2(op->op_value | needdn("Argument Must Be Dn")); }
static void dounlk(opentry* op) { outabs2(op->op_value | needan("Argument Must Be An")); }

// |010011100100|vector:4|
static void dotrap(opentry* op)
{
    if (!ishash())
        errmsg('q', "Argument Must Be A #");
    expval e;
    getexp(&e);
    if (!isconst(&e)) {
        outrelm2(&e, 2 << 8, op->op_value);
        return;
    }
    if (e.e_addr > 15)
        errmsg('q', "Vector Must Be In The Range 0 - 15");
    outabs2(op->op_value | e.e_addr);
}

// |00|size:2|dreg:3|dmode:3|EA:6|
static void domove(opentry* op)
{
    uint32_t w = op->op_value;
    int sp = specreg();
    eaop s, d;
    if (sp) {
        comma();
        getop(&d);
        if (sp == 0x3F) {
            if (!(op->op_flags & F_USP))
                errmsg('q', "Only MOVE(.L) Allowed");
            if (!isan(&d))
                errmsg('q', "Only MOVE(.L) USP,An Allowed");
            outabs2(0x4E68u | d.reg);
            return;
        }
        if (!(op->op_flags & F_WORD))
            errmsg('q', "Only MOVE(.W) Allowed");
        refuse(&d, K_AN | K_PC | K_IMM, 'q', "Invalid Destination Addressing Mode");
        out1(&d, sp == 0x3D ? 0x42C0 : 0x40C0);
        return;
    }
    getop(&s);
    comma();
    sp = specreg();
    if (sp) {
        if (sp == 0x3F) {
            if (!(op->op_flags & F_USP))
                errmsg('q', "Only MOVE(.L) Allowed");
            if (!isan(&s))
                errmsg('q', "Only MOVE(.L) An,USP Allowed");
            outabs2(0x4E60u | s.reg);
            return;
        }
        if (isan(&s))
            errmsg('q', "Invalid Destination Addressing Mode");
        if (!(op->op_flags & F_WORD))
            errmsg('q', "Only MOVE(.W) Allowed");
        out1(&s, sp == 0x3D ? 0x44C0 : 0x46C0);
        return;
    }
    getop(&d);
    if (isan(&d)) {
        if (opsize == 0)
            errmsg('q', "MOVEA.B Is Not Supported");
        if (!alt)
            errmsg('q', "Invalid Destination Addressing Mode");
    }
    refuse(&d, K_PC | K_IMM, 'q', "Invalid Destination Addressing Mode");
    if (isan(&s) && opsize == 0)
        errmsg('q', "MOVE.B An,<ea> Is Not Supported");
    if (alt && opsize == 2 && isimm(&s) && isconst(&s.e1) && isdn(&d)) {
        int32_t v = (int32_t)s.e1.e_addr;
        if (v >= -128 && v <= 127) {
            outabs2(0x7000u | d.reg << 9 | ((uint32_t)v & 0xFF));
            return;
        }
    }
    int n = eaform(&s, 2);
    eaform(&d, 2 + n);
    int f = field(&d);
    outabs2(w | (f & 7) << 9 | (f >> 3) << 6 | (uint32_t)field(&s));
    mchext(&s, 2, 0, 0);
    mchext(&d, 2 + n, 0, 0);
}

static void domovea(opentry* op)
{
    eaop s;
    getop(&s);
    comma();
    int an = needan("Second Argument Must Be An");
    if (opsize == 0)
        errmsg('q', "MOVEA.B Is Not Supported");
    out1(&s, op->op_value | an << 9);
}

// Dn or An at the cursor as Rn<<12 with 0x8000 for An; -1 when neither.
static int rnext()
{
    if (regfind(regdn))
        return lastreg << 12;
    if (regfind(regan))
        return 0x8000 | lastreg << 12;
    return -1;
}

// |010011100111101|dr| |A/D|reg:3|control:12|
static void domovec(opentry*)
{
    if (cpuvar < 10)
        errmsg('q', "MOVEC Valid Only In 68010 And 68020");
    if (opsize != 2)
        errmsg('q', "MOVEC Has Only A Long Form");
    uint32_t w;
    int rc, rn;
    if (regfind(regctl)) {
        rc = lastreg;
        comma();
        rn = rnext();
        if (rn < 0)
            errmsg('q', "Second Argument Must Be An or Dn");
        w = 0x4E7A;
    } else {
        rn = rnext();
        if (rn < 0)
            errmsg('q', "First Argument Must Be An or Dn");
        comma();
        if (!regfind(regctl))
            errmsg('q', "Second Argument Must Be A Control Register");
        rc = lastreg;
        w = 0x4E7B;
    }
    if (cpuvar == 10 && (rc == 0x002 || rc >= 0x802))
        errmsg('w', "CACR, CAAR, MSP, And ISP Not Supported In 68010");
    outabs2(w);
    outabs2((uint32_t)(rn | rc));
}

// A register list: "Dx", "Dx-Dy", "Ax", "Ax-Ay" joined by '/', or '#mask'. 0 when none.
static int reglist(expval* m)
{
    expclear(m);
    if (ishash()) {
        evalexp(m);
        if (isconst(m))
            for (uint32_t v = m->e_addr & 0xFFFF; v != 0; v &= v - 1)
                ++regcount;
        return 1;
    }
    char* s = lineptr;
    uint32_t mask = 0;
    for (;;) {
        int base;
        const char* req;
        const char* ord;
        // One name scan tells Dn from An.
        const char* p = lineptr;
        while (*p == ' ' || *p == '\t')
            ++p;
        int n, len;
        const mchreg6* t = regname(p, &n, &len);
        if (t == regdn) {
            base = 0;
            req = "Dx-Dy Required";
            ord = "Dx-Dy, y Must Be Greater Than x";
        } else if (t == regan) {
            base = 8;
            req = "Ax-Ay Required";
            ord = "Ax-Ay, y Must Be Greater Than x";
        } else {
            if (mask == 0) {
                lineptr = s;
                return 0;
            }
            errsyntax();
        }
        lastreg = (uint16_t)n;
        lineptr = const_cast<char*>(p) + len;
        int lo = lastreg, hi = lastreg;
        int c = nextnb();
        if (c == '-') {
            if (!regfind(base ? regan : regdn))
                errmsg('q', req);
            hi = lastreg;
            if (hi < lo)
                errmsg('q', ord);
            c = nextnb();
        }
        for (int r = lo; r <= hi; ++r)
            if (!(mask & 1u << (base + r))) {
                mask |= 1u << (base + r);
                ++regcount;
            }
        if (c != '/') {
            backch(c);
            break;
        }
    }
    m->e_addr = mask;
    m->e_mode = 1;
    return 1;
}

// |01001|dr|001|sz|EA:6| mask
static void domovem(opentry* op)
{
    if (opsize == 0)
        errmsg('q', "MOVEM.B Is Not Supported");
    uint32_t w = op->op_value;
    expval m;
    eaop o;
    regcount = 0;
    if (reglist(&m)) {
        comma();
        getop(&o);
        refuse(&o, K_DN | K_AN | K_INC | K_PC | K_IMM, 'q', "Illegal Destination Addressing Mode");
        if (o.ea == EA_DEC && isconst(&m)) {
            // The predecrement mask runs the other way: bits 15-0 reversed.
            uint32_t r = m.e_addr & 0xFFFF;
            r = (r & 0x5555) << 1 | (r >> 1 & 0x5555);
            r = (r & 0x3333) << 2 | (r >> 2 & 0x3333);
            r = (r & 0x0F0F) << 4 | (r >> 4 & 0x0F0F);
            r = (r & 0x00FF) << 8 | r >> 8;
            m.e_addr = r;
        }
    } else {
        getop(&o);
        comma();
        if (!reglist(&m))
            errmsg('q', "MOVEM Addressing Mode Error");
        refuse(&o, K_DN | K_AN | K_DEC | K_IMM, 'q', "Illegal Source Addressing Mode");
        w |= 0x0400;
    }
    eaform(&o, 4);
    outabs2(w | (uint32_t)field(&o));
    outrel2(&m, 0);
    mchext(&o, 4, 0, 0);
}

// |0000|Dx:3|opmode:3|001|Ay:3| disp16
static void domovep(opentry* op)
{
    if (opsize == 0)
        errmsg('q', "MOVEP.B Is Not Supported");
    eaop s, d;
    getop(&s);
    comma();
    getop(&d);
    auto isd = [](const eaop* o) { return o->ea == EA_DSP || o->ea == EA_IND; };
    uint32_t w = op->op_value;
    eaop* m;
    if (isdn(&s) && isd(&d)) {
        outabs2(w | s.reg << 9 | 0x80 | d.reg);
        m = &d;
    } else if (isd(&s) && isdn(&d)) {
        outabs2(w | d.reg << 9 | s.reg);
        m = &s;
    } else {
        errmsg('q', "Arguments Must Be Dn,d(An) Or d(An),Dn");
        return;
    }
    // A displacement outside a signed word is reported by the output range check.
    outrel2(&m->e1, RM_SIGNED);
}

// |0111|Dn:3|0|data:8|
static void domoveq(opentry*)
{
    if (!ishash())
        errmsg('q', "Argument Must Be #,Dn");
    expval e;
    getexp(&e);
    if (!chkcomma(0) || !regfind(regdn))
        errmsg('q', "Argument Must Be #,Dn");
    int dn = lastreg;
    outabs1(0x70u | dn << 1);
    if (isconst(&e)) {
        int32_t v = (int32_t)e.e_addr;
        if (v < -128 || v > 127)
            errmsg('q', "-128 <= (# Is Not) <= 127");
        outabs1((uint32_t)v & 0xFF);
    } else {
        outrel1(&e, 0);
    }
}

// |00001110|size:2|EA:6| |A/D|Rn:3|dr|00000000000|
static void domoves(opentry* op)
{
    if (cpuvar < 10)
        errmsg('q', "MOVES Valid Only In 68010 And 68020");
    eaop s, d;
    getop(&s);
    comma();
    getop(&d);
    eaop* m;
    uint32_t x;
    if ((isdn(&s) || isan(&s)) && !isdn(&d) && !isan(&d)) {
        x = (isan(&s) ? 0x8000u : 0) | s.reg << 12 | 0x0800;
        m = &d;
    } else if (isdn(&d) || isan(&d)) {
        x = (isan(&d) ? 0x8000u : 0) | d.reg << 12;
        m = &s;
    } else {
        errmsg('q', "MOVES Rn,<ea>  Or  MOVES <ea>,Rn  Only");
        return;
    }
    refuse(m, K_DN | K_AN | K_PC | K_IMM, 'q', "Invalid Addressing Mode");
    eaform(m, 4);
    outabs2((op->op_value & 0xFF00) | opsize << 6 | (uint32_t)field(m));
    outabs2(x);
    mchext(m, 4, 0, 0);
}

// .m68k: the EA's mode and register as two bytes, then its extension words.
static void dom68k(opentry*)
{
    eaop o;
    getop(&o);
    eaform(&o, 2);
    int f = field(&o);
    outabs1((uint32_t)f >> 3);
    outabs1((uint32_t)f & 7);
    mchext(&o, 2, 0, 0);
}

static uint32_t dpbase;
static void dprule(expval* e, int given)
{
    if (given && isconst(e) && e->e_addr != 0 && e->e_addr != 0xFFFF8000u) {
        errmsg('b', "Only Pages 0 or 0xFFFF8000 Allowed");
        e->e_addr = 0;
    }
    dpbase = given ? e->e_addr : 0;
    dpmask = 0x7FFF;
}

static void dosetdp(opentry*)
{
    arearec* a = nullptr;
    setdprd(&a, dprule, "Undefined Area");
    if (dpbase == 0)
        dploarea = a;
    else
        dphiarea = a;
    dpcurarea = a;
    lstcycles = 0x7FFF;
}

static void dodpgbl(opentry* op)
{
    arearec* a = nullptr;
    if ((op->op_flags & 3) == 1)
        a = dploarea;
    else if ((op->op_flags & 3) == 2)
        a = dphiarea;
    dpgblrd(a);
}

static void docpu(opentry* op)
{
    static const char* const titles[4] = {"Motorola 68000", "Motorola 68008", "Motorola 68010",
                                          "Motorola 68020"};
    uint32_t v = op->op_value;
    lstcycles = 0xFD;
    lsttype = 1;
    if (v == 1 || v == 2) {
        fpuvar = (int)v;
        if (hasmore()) {
            expval e;
            getexp(&e);
            if ((e.e_addr & 0xFFFF) == 0)
                fpuvar = 0;
        }
        lineptr = opend(lineptr);
        if (fpuvar)
            cycwidth = 4;
        return;
    }
    cpuvar = (uint16_t)v;
    cpusym->sy_value = v;
    mchtitle = titles[v == 0 ? 0 : v == 8 ? 1 : v == 10 ? 2 : 3];
    setfeat();
}

static void dofcoid(opentry*)
{
    expval e;
    getexp(&e);
    if (!isconst(&e) || e.e_addr > 7) {
        errmsg('i', "Co-Processor ID Range Allowed Is 0-7, Default Of 1 Set");
        fpuid = 0x0200;
    } else {
        fpuid = (int)(e.e_addr << 9);
    }
    lsttype = 1;
    lstcycles = 0xFD;
}

// Offset or width of a bit field: Dn (flag | the register at shift) or a constant.
static uint32_t bfpart(int width)
{
    if (regfind(regdn))
        return width ? 0x0020u | lastreg : 0x0800u | lastreg << 6;
    expval e;
    getexp(&e);
    if (!isconst(&e)) {
        errmsg('a', width ? "Absolute Width Required" : "Absolute Offset Required");
        return 0;
    }
    int32_t v = (int32_t)e.e_addr;
    if (width) {
        rngchk(v, 1, 32, 'a', "Offset Not 0-31:1-32");
        return (uint32_t)v & 31;
    }
    rngchk(v, 0, 31, 'a', "Offset Not 0-31:1-32");
    return ((uint32_t)v & 31) << 6;
}

// |1110|op:4|11|EA:6| |0|Dn:3|Do|offset:5|Dw|width:5|
static void dobfld(opentry* op)
{
    uint32_t w = op->op_value;
    int ins = w == 0xEFC0;
    int dnafter = (w & 0x0100) && !ins;
    int pcok = dnafter || w == 0xE8C0;
    uint32_t x = 0;
    if (ins) {
        x = needdn("First Argument Must Be Dn") << 12;
        comma();
    }
    eaop o;
    getop(&o);
    refuse(&o, K_AN | K_INC | K_DEC | K_IMM | (pcok ? 0 : K_PC), 'a', "Invalid Addressing Mode");
    if (nextnb() != '{')
        errmsg('q', "Missing {offset:width}");
    x |= bfpart(0);
    if (nextnb() != ':')
        errmsg('q', "Missing ':' Separator");
    x |= bfpart(1);
    if (nextnb() != '}')
        errmsg('q', "Missing '}' Terminator");
    if (dnafter) {
        if (!chkcomma(0) || !regfind(regdn))
            errmsg('q', "The Last Argument Must Be Dn");
        x |= lastreg << 12;
    }
    eaform(&o, 4);
    outabs2(w | (uint32_t)field(&o));
    outabs2(x);
    mchext(&o, 4, 0, 0);
}

// |0100100001001|vector:3|
static void dobkpt(opentry* op)
{
    if (!ishash())
        errmsg('q', "Argument Must Be A # 0-7");
    expval e;
    getexp(&e);
    if (!isconst(&e)) {
        outrelm2(&e, 1 << 8, op->op_value);
        return;
    }
    if (e.e_addr > 7)
        errmsg('a', "Vector Value Must Be 0-7");
    outabs2(op->op_value | (e.e_addr & 7));
}

// |0000011011|EA:6| |00000000|count:8|
static void docallm(opentry* op)
{
    if (!ishash())
        errmsg('q', "Argument Must Be A #");
    expval e;
    getexp(&e);
    comma();
    eaop o;
    getop(&o);
    refuse(&o, K_DN | K_AN | K_INC | K_DEC | K_IMM, 'a', "Invalid Addressing Mode");
    eaform(&o, 4);
    outabs2(op->op_value | (uint32_t)field(&o));
    outabs1(0);
    outrel1(&e, RM_UNSIGNED);
    mchext(&o, 4, 0, 0);
}

// |00001|size:2|011|EA:6| |0000000|Du:3|000|Dc:3|
static void docas(opentry* op)
{
    int dc = needdn("First Argument Must Be Dc");
    comma();
    int du = needdn("Second Argument Must Be Du");
    comma();
    eaop o;
    getop(&o);
    refuse(&o, K_DN | K_AN | K_PC | K_IMM, 'a', "Invalid Addressing Mode");
    eaform(&o, 4);
    outabs2((op->op_value & 0xF9FF) | (opsize + 1) << 9 | (uint32_t)field(&o));
    outabs2((uint32_t)(du << 6 | dc));
    mchext(&o, 4, 0, 0);
}

// A pair "Dx:Dy" (or "(Rx):(Ry)" with paren); 0 when malformed.
static int regpair(int* a, int* b, int paren)
{
    int r[2];
    for (int i = 0; i < 2; ++i) {
        if (i == 1 && nextnb() != ':')
            return 0;
        if (paren && nextnb() != '(')
            return 0;
        if (paren) {
            r[i] = rnext();
            if (r[i] < 0)
                return 0;
        } else {
            if (!regfind(regdn))
                return 0;
            r[i] = lastreg;
        }
        if (paren && nextnb() != ')')
            return 0;
    }
    *a = r[0];
    *b = r[1];
    return 1;
}

// |00001|size:2|011111100| |D/A|Rn:3|000|Du:3|000|Dc:3| twice
static void docas2(opentry* op)
{
    int c1 = 0, c2 = 0, u1 = 0, u2 = 0, r1 = 0, r2 = 0;
    if (!regpair(&c1, &c2, 0) || !chkcomma(0))
        errmsg('q', "First Register Pair 'Dc1:Dc2,' Is Invalid");
    if (!regpair(&u1, &u2, 0) || !chkcomma(0))
        errmsg('q', "Second Register Pair 'Du1:Du2,' Is Invalid");
    if (!regpair(&r1, &r2, 1))
        errmsg('q', "Register Pair '(Rn1):(Rn2)' Is Invalid");
    if (opsize == 0) {
        errmsg('a', "Byte Mode Not Allowed");
        opsize = 1;
    }
    outabs2((op->op_value & 0xF9FF) | (opsize + 1) << 9);
    outabs2((uint32_t)(r1 | u1 << 6 | c1));
    outabs2((uint32_t)(r2 | u2 << 6 | c2));
}

// |00000|size:2|011|EA:6| |D/A|Rn:3|k|00000000000|
static void dochk2(opentry* op)
{
    eaop o;
    getop(&o);
    refuse(&o, K_DN | K_AN | K_INC | K_DEC | K_IMM, 'a', "Invalid Addressing Mode");
    comma();
    int rn = rnext();
    if (rn < 0)
        errmsg('q', "Second Argument MustBe Dn Or An");
    eaform(&o, 4);
    outabs2((op->op_value & 0xF9FF) | opsize << 9 | (uint32_t)field(&o));
    outabs2((uint32_t)rn | (op->op_type == T_CHK2 ? 0x0800u : 0));
    mchext(&o, 4, 0, 0);
}

static void doextb(opentry*)
{
    int dn = needdn("Argument Must Be Dn");
    if (opsize == 0) {
        errmsg('w', "Using EXT.W For Sign Extending Byte To Word");
        outabs2(0x4880u | dn);
    } else if (opsize == 1) {
        errmsg('w', "Using EXT.L For Sign Extending Word To Long");
        outabs2(0x48C0u | dn);
    } else {
        outabs2(0x49C0u | dn);
    }
}

// |1000|Ry:3|1|op:2|00|R/M|Rx:3| adjustment
static void dopack(opentry* op)
{
    eaop s, d;
    getop(&s);
    comma();
    getop(&d);
    comma();
    if (!ishash())
        errsyntax();
    expval e;
    getexp(&e);
    if (isdn(&s) && isdn(&d))
        outabs2(op->op_value | d.reg << 9 | s.reg);
    else if (s.ea == EA_DEC && d.ea == EA_DEC)
        outabs2(op->op_value | d.reg << 9 | 0x08 | s.reg);
    else
        errsyntax();
    outrel2(&e, 0);
}

static void dortm(opentry*)
{
    if (regfind(regan))
        outabs2(0x06C8u | lastreg);
    else if (regfind(regdn))
        outabs2(0x06C0u | lastreg);
    else
        errmsg('q', "Argument Must Be An Or Dn");
}

// |0101|cond:4|11111|opmode:3|
static void dotrapcc(opentry* op)
{
    uint32_t w = op->op_value;
    int unsized = op->op_flags & F_OPSIZE;
    if (unsized && !hasmore()) {
        outabs2(w | 4);
        return;
    }
    if (!ishash())
        errmsg('q', "Argument Must Be A #");
    expval e;
    getexp(&e);
    int lng = unsized ? autolong(&e) : opsize == 2;
    if (lng) {
        outabs2(w | 3);
        outrel4(&e, 0);
    } else {
        outabs2(w | 2);
        outrel2(&e, 0);
    }
}

// ---------------------------------------------------------------- floating-point rows


static uint32_t fpw() { return 0xF000u | (uint32_t)fpuid; }
static int fpreg() { return regfind(regfp); }
static int fpctl() { return kwfindb6(regfpc); }
static int extfmt() { return fpfmt == FF_X || fpfmt == FF_P || fpfmt == FF_D; }

// The value of a '#' source by fpfmt: an integer expression for .l .w .b, else a single
// literal (reported for .x .p .d unless quiet).
static void fpimmread(expval* e, int quiet)
{
    expclear(e);
    if (fpfmt == FF_L || fpfmt == FF_W || fpfmt == FF_B) {
        evalexp(e);
        return;
    }
    if (extfmt() && !quiet)
        errmsg('a', "Immediate .D/.X/.P Are Not Supported");
    e->e_mode = 1;
    e->e_addr = fltimm(1);
}

static void fpimmout(expval* e)
{
    if (fpfmt == FF_L)
        outrel4(e, 0);
    else if (fpfmt == FF_W)
        outrel2(e, 0);
    else if (fpfmt == FF_B)
        immout(e, 0);
    else
        outabs4(e->e_addr);
}

// A floating-point source: EA_FPN with the register in o->reg, EA_FIMM with the value in
// o->e1, else 0 with lineptr kept (the caller reads it with parseop).
static int fpsrc(eaop* o, int quiet = 0)
{
    bselpeek();
    if (fpreg()) {
        o->reg = lastreg;
        return o->ea = EA_FPN;
    }
    if (ishash()) {
        fpimmread(&o->e1, quiet);
        return o->ea = EA_FIMM;
    }
    return 0;
}

// An operand error that leaves text unread: the rest of the operands is skipped, so that it
// is not read as a further statement.
static void fpskip(const char* text)
{
    errmsg('a', text);
    lineptr = opend(lineptr);
}

// ",FPn" at the cursor: the register, or -1 with the rest of the operands skipped.
static int fpdst()
{
    if (!chkcomma(0) || !fpreg()) {
        lineptr = opend(lineptr);
        return -1;
    }
    return lastreg;
}

// A memory or Dn source with its destination word: F | EA, cmd, the extension words.
static void fpea(eaop* s, uint32_t cmd)
{
    eaform(s, 4);
    outabs2(fpw() | (uint32_t)field(s));
    outabs2(cmd);
    mchext(s, 4, 0, 0);
}

// ",FPc:FPs": FPc | FPs << 7.
static uint32_t fpcs()
{
    if (!chkcomma(0) || !fpreg()) {
        errmsg('a', " Missing FPc:FPs Of FPn,FPc:FPs");
        return 0;
    }
    uint32_t c = lastreg;
    if (nextnb() != ':' || !fpreg()) {
        errmsg('a', "Missing :FPs Of FPn,FPc:FPs");
        return c;
    }
    return c | (uint32_t)lastreg << 7;
}

// Monadic (40), dyadic (41), FTST (42) and FSINCOS (43).
static void fparith(opentry* op)
{
    int t = op->op_type;
    uint32_t opm = op->op_value;
    eaop s;
    int k = fpsrc(&s);
    if (k == EA_FPN) {
        if (t == T_FSINCOS) {
            if (fpfmt != FF_X)
                errmsg('a', "FSINCOS.X Required For FPn,FPc:FPs");
            opm |= fpcs();
            outabs2(fpw());
            outabs2((uint32_t)s.reg << 10 | opm);
            return;
        }
        if (fpfmt != FF_X)
            errmsg('w', t == T_FTST ? "Fpn Is Extended Precision"
                                    : "Fpn Or Fpm,Fpn Are By Default Extended Precision");
        int dst = s.reg;
        if (t == T_FTST) {
            dst = 0;
        } else if (!chkcomma(0)) {
            if (t == T_FDYAD)
                errmsg('a', "Syntax Requires FPm,Fpn");
        } else if (fpreg()) {
            dst = lastreg;
        } else {
            fpskip("Argument Following FPm Must Be FPn");
        }
        outabs2(fpw());
        outabs2((uint32_t)s.reg << 10 | (uint32_t)dst << 7 | opm);
        return;
    }
    uint32_t cmd = (uint32_t)fpfmt << 10 | 0x4000 | opm;
    if (k == EA_FIMM) {
        if (t == T_FSINCOS) {
            cmd |= fpcs();
        } else if (t != T_FTST) {
            int dst = fpdst();
            if (dst < 0)
                errmsg('a', "Second Argument Must Be FPn");
            cmd |= (uint32_t)(dst < 0 ? 0 : dst) << 7;
        }
        outabs2(fpw() | EA_IMM);
        outabs2(cmd);
        fpimmout(&s.e1);
        return;
    }
    getop(&s);
    if (t == T_FSINCOS) {
        cmd |= fpcs();
    } else if (t != T_FTST) {
        int dst = fpdst();
        if (dst < 0) {
            errmsg('a', "Second Argument Must Be FPn");
            return;
        }
        cmd |= (uint32_t)dst << 7;
    }
    if (isan(&s))
        errmsg('a', "An Is An Illegal First Argument");
    else if (isdn(&s) && extfmt())
        errmsg('a', t == T_FTST      ? "Only Byte, Word, Long, Or Single Allowed"
                    : t == T_FSINCOS ? "Only .B, .W, .L, Or .S Allowed With Dn,FPn"
                                     : "Dn Valid Only With .B, .W, .L, And .S");
    fpea(&s, cmd);
}

// 1 when a control register name stands at p (blanks skipped); lineptr kept.
static int fpctlat(char* p)
{
    char* s = lineptr;
    lineptr = p;
    int r = fpctl();
    lineptr = s;
    return r;
}

// The operand after the last comma of the statement, or null without a comma.
static char* lastop()
{
    char* c = lastcomma(lineptr, opend(lineptr));
    return c == nullptr ? nullptr : c + 1;
}

static void setfmt(int f)
{
    fpfmt = f;
    opsize = f == FF_B ? 0 : f == FF_W ? 1 : 2;
}

static void fmove(opentry*)
{
    if (fpfmt == FF_NONE) {
        char* l = lastop();
        setfmt(fpctlat(lineptr) || (l != nullptr && fpctlat(l)) ? FF_L : FF_X);
    }
    eaop s, d;
    if (fpctl()) {
        // FPcr,<ea>
        uint32_t code = lastreg;
        comma();
        getop(&d);
        if (fpfmt != FF_L)
            errmsg('a', "FMOVE.L Required With FPcr,<ea>");
        if (isan(&d) && code != 1)
            errmsg('a', "Only FMOVE.L FPIAR,An Allowed");
        refuse(&d, K_PC | K_IMM, 'a', "Unsupported Addressing Mode");
        fpea(&d, code << 10 | 0xA000);
        return;
    }
    int k = fpsrc(&s, 1);
    if (k == EA_FIMM) {
        comma();
        if (fpctl()) {
            if (fpfmt != FF_L)
                errmsg('a', "Only .L Allowed With #,FCR");
            outabs2(fpw() | EA_IMM);
            outabs2((uint32_t)lastreg << 10 | 0x8000);
        } else if (fpreg()) {
            if (extfmt())
                errmsg('a', "Only .B, .W, .L, Or .S Allowed With #,FPn");
            outabs2(fpw() | EA_IMM);
            outabs2((uint32_t)fpfmt << 10 | 0x4000 | (uint32_t)lastreg << 7);
        } else {
            errsyntax();
        }
        fpimmout(&s.e1);
        return;
    }
    if (k == 0) {
        // <ea>,FPcr or <ea>,FPn
        getop(&s);
        comma();
        if (fpctl()) {
            if (fpfmt != FF_L)
                errmsg('a', "FMOVE.L Required With <ea>,FPcr");
            if (isan(&s) && lastreg != 1)
                errmsg('a', "Only FMOVE.L An,FPIAR Allowed");
            fpea(&s, (uint32_t)lastreg << 10 | 0x8000);
            return;
        }
        int dst = 0;
        if (fpreg())
            dst = lastreg;
        else
            fpskip("Second Argument Must Be FPn Or FPcr");
        if (isdn(&s) && extfmt())
            errmsg('a', "Only .B, .W, .L, Or .S Allowed With Dn");
        if (isan(&s))
            errmsg('a', "An Is An Illegal First Argument");
        fpea(&s, (uint32_t)fpfmt << 10 | 0x4000 | (uint32_t)dst << 7);
        return;
    }
    // FPm,FPn: the register form; FPm,<ea> with an optional k-factor.
    uint32_t fm = (uint32_t)s.reg;
    comma();
    if (fpreg()) {
        outabs2(fpw());
        outabs2(fm << 10 | (uint32_t)lastreg << 7);
        return;
    }
    getop(&d);
    if (isdn(&d) && (fpfmt == FF_X || fpfmt == FF_P))
        errmsg('a', "Only .B, .W, .L, Or .S Allowed With FPn,Dn");
    refuse(&d, K_AN | K_PC | K_IMM, 'a', "Unsupported Addressing Mode");
    // The k-factor: 0 none, 1 dynamic (the register in kd), 2 static (the value in ke).
    int kf = 0, kd = 0;
    expval ke;
    int c = nextnb();
    if (c == '{') {
        if (fpfmt != FF_P)
            errmsg('a', "FMOVE.P Required For FPn,<ea>{Dn Or #k}");
        if (regfind(regdn)) {
            kf = 1;
            kd = lastreg;
        } else {
            kf = 2;
            ishash();
            getexp(&ke);
        }
        if (nextnb() != '}')
            errmsg('q', "Missing '}'");
    } else {
        backch(c);
    }
    eaform(&d, 4);
    outabs2(fpw() | (uint32_t)field(&d));
    if (kf == 1)
        outabs2(fm << 7 | 0x7C00 | (uint32_t)kd << 4);
    else if (kf == 2)
        outrelm2(&ke, 4 << 8 | RM_UNSIGNED, fm << 7 | 0x6C00);
    else
        outabs2((uint32_t)fpfmt << 10 | 0x6000 | fm << 7);
    mchext(&d, 4, 0, 0);
}

// A list of floating-point data registers (mask FP0 in bit 7) or a data register (0x100 |
// Dn << 4); -1 when none stands at the cursor.
static int fplist()
{
    if (regfind(regdn))
        return 0x100 | lastreg << 4;
    if (!fpreg())
        return -1;
    int mask = 0;
    for (;;) {
        int lo = lastreg, hi = lastreg;
        int c = nextnb();
        if (c == '-') {
            if (!fpreg())
                errmsg('q', "FPx-FPy Required");
            hi = lastreg;
            if (hi < lo)
                errmsg('q', "FPx-FPy, y Must Be Greater Than x");
            c = nextnb();
        }
        for (int r = lo; r <= hi; ++r)
            if (!(mask & 0x80 >> r)) {
                mask |= 0x80 >> r;
                ++regcount;
            }
        if (c != '/') {
            backch(c);
            return mask;
        }
        if (!fpreg())
            errmsg('q', "FPx-FPy Required");
    }
}

// A list of control registers: the OR of their codes, the count in regcount; 0 when none.
static int fpclist()
{
    int codes = 0;
    while (fpctl()) {
        if (!(codes & lastreg))
            ++regcount;
        codes |= lastreg;
        int c = nextnb();
        if (c != '/') {
            backch(c);
            break;
        }
    }
    return codes;
}

// 1 when a floating-point data register (or the list it begins) stands at p; lineptr kept.
static int fpregat(char* p)
{
    char* s = lineptr;
    lineptr = p;
    int r = fpreg();
    lineptr = s;
    return r;
}

static void fmovem(opentry*)
{
    regcount = 0;
    if (fpfmt == FF_NONE) {
        char* l = lastop();
        if (fpctlat(lineptr))
            setfmt(FF_L);
        else if (fpregat(lineptr))
            setfmt(FF_X);
        else if (l != nullptr && fpctlat(l))
            setfmt(FF_L);
        else if (l != nullptr && fpregat(l))
            setfmt(FF_X);
    }
    eaop o;
    if (fpfmt == FF_X) {
        int list = fplist();
        if (list >= 0) {
            comma();
            getop(&o);
            refuse(&o, K_DN | K_AN | K_INC | K_PC | K_IMM, 'a', "Unsupported Addressing Mode");
            int dyn = list & 0x100;
            uint32_t mode = 0x1000;
            if (o.ea == EA_DEC) {
                mode = 0;
                if (!dyn) {
                    int r = 0;
                    for (int i = 0; i < 8; ++i)
                        if (list & 1 << i)
                            r |= 0x80 >> i;
                    list = r;
                }
            }
            fpea(&o, (dyn ? 0xE800u : 0xE000u) | mode | (uint32_t)(list & 0xFF));
            return;
        }
        getop(&o);
        comma();
        list = fplist();
        if (list < 0)
            errsyntax();
        refuse(&o, K_DN | K_AN | K_DEC | K_IMM, 'a', "Unsupported Addressing Mode");
        fpea(&o, ((list & 0x100) ? 0xC800u : 0xC000u) | 0x1000 | (uint32_t)(list & 0xFF));
        return;
    }
    if (fpfmt != FF_L)
        errmsg('q', "FMOVEM Internal Error");
    uint32_t codes = (uint32_t)fpclist();
    if (codes != 0) {
        comma();
        getop(&o);
        if (isdn(&o) && regcount > 1)
            errmsg('a', "Only One FPcr May Be Selected");
        if (isan(&o) && codes != 1)
            errmsg('a', "Only FPIAR Allowed With An");
        refuse(&o, K_PC | K_IMM, 'a', "An Illegal Destination Mode");
        fpea(&o, codes << 10 | 0xA000);
        return;
    }
    getop(&o);
    comma();
    codes = (uint32_t)fpclist();
    if (codes == 0)
        errsyntax();
    if ((isdn(&o) || isimm(&o)) && regcount > 1)
        errmsg('a', "Only One FPcr May Be Selected");
    if (isan(&o) && codes != 1)
        errmsg('a', "Only FPIAR Allowed With An");
    fpea(&o, codes << 10 | 0x8000);
}

static void fmovecr(opentry*)
{
    expval e;
    expclear(&e);
    e.e_mode = 1;
    int ok = ishash();
    if (ok)
        getexp(&e);
    else
        lineptr = opend(lineptr);
    int dst = ok ? fpdst() : -1;
    if (!ok || dst < 0)
        errmsg('a', "#,Fpn Is Correct Form");
    outabs2(fpw());
    outrelm2(&e, 4 << 8 | RM_UNSIGNED, 0x5C00u | (uint32_t)(dst < 0 ? 0 : dst) << 7);
}

static void fsave(opentry* op)
{
    eaop o;
    getop(&o);
    int save = op->op_value == 0xF100;
    refuse(&o, K_DN | K_AN | (save ? K_INC | K_PC : K_DEC), 'a', "Invalid Addressing Mode");
    out1(&o, op->op_value | (uint32_t)fpuid);
}

// FBcc: the word form F | 0x80 | cond, or the long form F | 0xC0 | cond.
static void fbcc(opentry* op)
{
    expval e;
    getexp(&e);
    int32_t d = 0;
    int same = brdisp(&e, &d);
    int lng;
    if (fpfmt == FF_W) {
        lng = 0;
    } else if (fpfmt == FF_L || !same || passno == 0) {
        lng = 1;
    } else {
        int32_t t = d;
        int want = 0;
        if (formdisp(&m68form, &e, eastart + 2, &t))
            want = t < -32768 || t > 32767;
        lng = formsize(&m68form, 1, want);
    }
    outabs2(fpw() | (lng ? 0xC0u : 0x80u) | op->op_value);
    if (!lng) {
        if (same) {
            rngchk(d, -32768, 32767, 'a', "Branching Range Exceeded");
            outabs2((uint32_t)d & 0xFFFF);
        } else {
            e.e_addr += 2;
            outrel2(&e, RM_PCREL);
        }
    } else if (same) {
        outabs4((uint32_t)d);
    } else {
        e.e_addr += 4;
        outrel4(&e, RM_PCREL);
    }
    if (e.e_mode != 1)
        errlet('r');
}

static void fdbcc(opentry* op)
{
    // Another first operand is reported after the words, which are written with D0.
    int dn = 0, bad = !regfind(regdn);
    if (bad) {
        while (*lineptr != 0 && *lineptr != ',' && *lineptr != ';')
            ++lineptr;
    } else {
        dn = lastreg;
    }
    comma();
    expval e;
    getexp(&e);
    int32_t d;
    int same = pcdispl(&e, &d, 4);
    outabs2(fpw() | 0x48 | (uint32_t)dn);
    outabs2(op->op_value);
    if (same) {
        rngchk(d, -32768, 32767, 'a', "Branching Range Exceeded");
        outabs2((uint32_t)d & 0xFFFF);
    } else {
        e.e_addr += 2;
        outrel2(&e, RM_PCREL);
    }
    if (e.e_mode != 1)
        errlet('r');
    if (bad)
        errmsg('q', "First Argument Must Be Dn");
}

static void fscc(opentry* op)
{
    eaop o;
    getop(&o);
    refuse(&o, K_AN | K_PC | K_IMM, 'q', "Invalid Addressing Mode");
    eaform(&o, 4);
    outabs2(fpw() | 0x40 | (uint32_t)field(&o));
    outabs2(op->op_value);
    mchext(&o, 4, 0, 0);
}

static void ftrapcc(opentry* op)
{
    uint32_t cond = op->op_value;
    if (fpfmt == FF_NONE && !hasmore()) {
        outabs2(fpw() | 0x7C);
        outabs2(cond);
        return;
    }
    if (!ishash())
        errmsg('q', "Argument Must Be A #");
    expval e;
    getexp(&e);
    int lng = fpfmt == FF_NONE ? autolong(&e) : fpfmt == FF_L;
    outabs2(fpw() | (lng ? 0x7Bu : 0x7Au));
    outabs2(cond);
    if (lng)
        outrel4(&e, 0);
    else
        outrel2(&e, 0);
}

// The floating-point rows; 0 for another type.
static int fprow(opentry* op)
{
    switch (op->op_type) {
    case T_FMON: case T_FDYAD: case T_FTST: case T_FSINCOS: fparith(op); break;
    case T_FMOVE: fmove(op); break;
    case T_FMOVEM: fmovem(op); break;
    case T_FMOVECR: fmovecr(op); break;
    case T_FSAVE: fsave(op); break;
    case T_FNOP:
        outabs2(fpw() | 0x80);
        outabs2(0);
        break;
    case T_FBCC: fbcc(op); break;
    case T_FDBCC: fdbcc(op); break;
    case T_FSCC: fscc(op); break;
    case T_FTRAPCC: ftrapcc(op); break;
    default: return 0;
    }
    return 1;
}

void machine(opentry* op)
{
    opsize = op->op_flags & F_SIZE;
    fpfmt = op->op_flags & 7;
    eastart = lcsym->sy_value;
    regcount = 0;
    if (op->op_type >= T_FMON && op->op_type <= T_FTRAPCC)
        setfmt(fpfmt);
    cycbegin();
    if (op->op_type >= T_BFLD && op->op_type <= T_TRAPCC && cpuvar < 20)
        errmsg('w', "Instruction Requires 68020");
    try {
        switch (op->op_type) {
        case T_CPU: docpu(op); break;
        case T_FCOID: dofcoid(op); break;
        case T_BCD: dobcd(op); break;
        case T_ADD: doadd(op); break;
        case T_ADDA: doadda(op); break;
        case T_ADDI: doaddi(op); break;
        case T_ADDQ: doaddq(op); break;
        case T_DIV: dodiv(op); break;
        case T_CLR: doclr(op); break;
        case T_JMP: dojmp(op); break;
        case T_NBCD: donbcd(op); break;
        case T_SHIFT: doshift(op); break;
        case T_BCC: dobcc(op); break;
        case T_DBCC: dodbcc(op); break;
        case T_SCC: doscc(op); break;
        case T_BIT: dobit(op); break;
        case T_CHK: dochk(op); break;
        case T_INH: outabs2(op->op_value); break;
        case T_CMP: docmp(op); break;
        case T_CMPM: docmpm(op); break;
        case T_EOR: doeor(op); break;
        case T_EXG: doexg(op); break;
        case T_EXT: doext(op); break;
        case T_LINK: dolink(op); break;
        case T_RTD: dortd(op); break;
        case T_SWAP: doswap(op); break;
        case T_TRAP: dotrap(op); break;
        case T_UNLK: dounlk(op); break;
        case T_MOVE: domove(op); break;
        case T_MOVEA: domovea(op); break;
        case T_MOVEC: domovec(op); break;
        case T_MOVEM: domovem(op); break;
        case T_MOVEP: domovep(op); break;
        case T_MOVEQ: domoveq(op); break;
        case T_MOVES: domoves(op); break;
        case T_M68K: dom68k(op); break;
        case T_SETDP: dosetdp(op); break;
        case T_DPGBL: dodpgbl(op); break;
        case T_BFLD: dobfld(op); break;
        case T_BKPT: dobkpt(op); break;
        case T_CALLM: docallm(op); break;
        case T_CAS: docas(op); break;
        case T_CAS2: docas2(op); break;
        case T_CHK2:
        case T_CMP2: dochk2(op); break;
        case T_EXTB: doextb(op); break;
        case T_PACK: dopack(op); break;
        case T_RTM: dortm(op); break;
        case T_TRAPCC: dotrapcc(op); break;
        case T_FLT16: case T_FLT32: case T_FLT64: case T_FLT96:
            fltdata(op->op_type - T_FLT16);
            break;
        case T_FLTPK: fltpkdata(); break;
        case T_QWORD: qworddata(); break;
        default:
            if (fprow(op))
                break;
            lstcycles = 0x7FF7;
            errmsg('o', "Internal Opcode Error");
            return;
        }
        if (lstcycles == 0x80 && cycbyte(1) >= 0) {
            unsigned w = (unsigned)(cycbyte(0) << 8 | cycbyte(1));
            unsigned w2 = cycbyte(3) >= 0 ? (unsigned)(cycbyte(2) << 8 | cycbyte(3)) : 0;
            lstcycles = 0x4000;     // a 'q' of the lookup lists no count
            lstcycles = mchcycles(op, w, w2);
            return;                 // a count, not a mark for cycfinal
        }
    } catch (qabort&) {
        lstcycles = 0x4000;
        throw;
    }
    cycfinal();
}
