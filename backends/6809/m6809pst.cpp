// Tables of the 6809 assembler: operation rows, keywords, sequences, cycle counts, banks, areas.
#include "qvasm.h"
#include "m6809.h"

const char* mchtitle = "Motorola 6809";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

moderec* mchmodes[16] = {&bkwordmode};

// Keywords of the post byte: a found code is ORed, with 0x80, into the post byte. The 0x100
// bit only marks a code whose low byte is 0 as found.
const mchreg4 accoff[] = {{"a", 0x06}, {"b", 0x05}, {"d", 0x0B}, {"", 0}};
const mchreg4 idxreg[] = {{"x", 0x100}, {"y", 0x120}, {"u", 0x140}, {"s", 0x160}, {"", 0}};
const mchreg4 incdec1[] = {{"x+", 0x100}, {"-x", 0x102}, {"y+", 0x120}, {"-y", 0x122},
    {"u+", 0x140}, {"-u", 0x142}, {"s+", 0x160}, {"-s", 0x162}, {"", 0}};
const mchreg4 incdec2[] = {{"x++", 0x101}, {"--x", 0x103}, {"y++", 0x121}, {"--y", 0x123},
    {"u++", 0x141}, {"--u", 0x143}, {"s++", 0x161}, {"--s", 0x163}, {"", 0}};
const mchreg4 pcreg[] = {{"pc", 0x0C}, {"", 0}};
const mchreg4 pcrreg[] = {{"pcr", 0x0C}, {"", 0}};
// Transfer registers: the low nibble is the register field; bit 3 marks the 8-bit ones.
const mchreg4 tfrreg[] = {{"d", 0x100}, {"x", 0x101}, {"y", 0x102}, {"u", 0x103},
    {"s", 0x104}, {"pc", 0x105}, {"a", 0x108}, {"b", 0x109}, {"cc", 0x10A}, {"dp", 0x10B},
    {"", 0}};
// Push/pull masks: d is a and b; the other stack pointer has bit 6.
const mchreg4 pshsreg[] = {{"cc", 0x01}, {"a", 0x02}, {"b", 0x04}, {"d", 0x06}, {"dp", 0x08},
    {"x", 0x10}, {"y", 0x20}, {"u", 0x40}, {"pc", 0x80}, {"", 0}};
const mchreg4 pshureg[] = {{"cc", 0x01}, {"a", 0x02}, {"b", 0x04}, {"d", 0x06}, {"dp", 0x08},
    {"x", 0x10}, {"y", 0x20}, {"s", 0x40}, {"pc", 0x80}, {"", 0}};

// The 6800 inherent names, in row order: the 6809 bytes and the cycles listed for them.
const seqrow seqtab[24] = {
    {{0x34, 0x04, 0xAB, 0xE0}, 12},     // aba: pshs b; adda ,s+
    {{0x34, 0x04, 0xA1, 0xE0}, 12},     // cba: pshs b; cmpa ,s+
    {{0x1C, 0xFE}, 3},                  // clc: andcc #$FE
    {{0x1C, 0xEF}, 3},                  // cli
    {{0x1C, 0xFD}, 3},                  // clv
    {{0x32, 0x7F}, 5},                  // des: leas -1,s
    {{0x30, 0x1F}, 5},                  // dex: leax -1,x
    {{0x32, 0x61}, 5},                  // ins: leas 1,s
    {{0x30, 0x01}, 5},                  // inx: leax 1,x
    {{0x34, 0x02}, 6},                  // psha: pshs a
    {{0x34, 0x04}, 6},                  // pshb
    {{0x35, 0x02}, 6},                  // pula: puls a
    {{0x35, 0x04}, 6},                  // pulb
    {{0x34, 0x04, 0xA0, 0xE0}, 12},     // sba: pshs b; suba ,s+
    {{0x1A, 0x01}, 3},                  // sec: orcc #$01
    {{0x1A, 0x10}, 3},                  // sei
    {{0x1A, 0x02}, 3},                  // sev
    {{0x1F, 0x89, 0x4D}, 8},            // tab: tfr a,b; tsta
    {{0x1F, 0x8A}, 6},                  // tap: tfr a,cc
    {{0x1F, 0x98, 0x5D}, 8},            // tba: tfr b,a; tstb
    {{0x1F, 0xA8}, 6},                  // tpa: tfr cc,a
    {{0x1F, 0x41}, 6},                  // tsx: tfr s,x
    {{0x1F, 0x14}, 6},                  // txs: tfr x,s
    {{0x3C, 0xFF}, 20},                 // wai: cwai #$FF
};

// Cycles, as the MC6809 data sheet's instruction tables give them. An entry below 0x20 is the
// count; I + n: an indexed opcode, n plus the extra cycles of its post byte; P + n: push/pull,
// n plus one cycle a byte pushed or pulled; xx: no such opcode; 0x81 and 0x82 select the 0x10
// and 0x11 pages.
constexpr uint8_t xx = 0x80, I = 0x40, P = 0x20;
constexpr uint8_t cyc09[256] = {
//   x0    x1    x2    x3    x4    x5    x6    x7    x8    x9    xA    xB    xC    xD    xE    xF
      6,   xx,   xx,    6,    6,   xx,    6,    6,    6,    6,    6,   xx,    6,    6,    3,    6,  // 0x direct
   0x81, 0x82,    2,    4,   xx,   xx,    5,    9,   xx,    2,    3,   xx,    3,    2,    8,    6,  // 1x nop sync lbra lbsr daa orcc andcc sex exg tfr
      3,    3,    3,    3,    3,    3,    3,    3,    3,    3,    3,    3,    3,    3,    3,    3,  // 2x branches
    I+4,  I+4,  I+4,  I+4,  P+5,  P+5,  P+5,  P+5,   xx,    5,    3,   15,   20,   11,   xx,   19,  // 3x lea psh pul rts abx rti cwai mul swi
      2,   xx,   xx,    2,    2,   xx,    2,    2,    2,    2,    2,   xx,    2,    2,   xx,    2,  // 4x accumulator A
      2,   xx,   xx,    2,    2,   xx,    2,    2,    2,    2,    2,   xx,    2,    2,   xx,    2,  // 5x accumulator B
    I+6,   xx,   xx,  I+6,  I+6,   xx,  I+6,  I+6,  I+6,  I+6,  I+6,   xx,  I+6,  I+6,  I+3,  I+6,  // 6x indexed
      7,   xx,   xx,    7,    7,   xx,    7,    7,    7,    7,    7,   xx,    7,    7,    4,    7,  // 7x extended
      2,    2,    2,    4,    2,    2,    2,   xx,    2,    2,    2,    2,    4,    7,    3,   xx,  // 8x A immediate, subd cmpx bsr ldx
      4,    4,    4,    6,    4,    4,    4,    4,    4,    4,    4,    4,    6,    7,    5,    5,  // 9x A direct, jsr stx
    I+4,  I+4,  I+4,  I+6,  I+4,  I+4,  I+4,  I+4,  I+4,  I+4,  I+4,  I+4,  I+6,  I+7,  I+5,  I+5,  // Ax A indexed
      5,    5,    5,    7,    5,    5,    5,    5,    5,    5,    5,    5,    7,    8,    6,    6,  // Bx A extended
      2,    2,    2,    4,    2,    2,    2,   xx,    2,    2,    2,    2,    3,   xx,    3,   xx,  // Cx B immediate, addd ldd ldu
      4,    4,    4,    6,    4,    4,    4,    4,    4,    4,    4,    4,    5,    5,    5,    5,  // Dx B direct, std stu
    I+4,  I+4,  I+4,  I+6,  I+4,  I+4,  I+4,  I+4,  I+4,  I+4,  I+4,  I+4,  I+5,  I+5,  I+5,  I+5,  // Ex B indexed
      5,    5,    5,    7,    5,    5,    5,    5,    5,    5,    5,    5,    6,    6,    6,    6,  // Fx B extended
};

// The 0x10 page: long conditional branches, swi2, cmpd cmpy ldy sty lds sts.
constexpr uint8_t cyc10[256] = {
//   x0    x1    x2    x3    x4    x5    x6    x7    x8    x9    xA    xB    xC    xD    xE    xF
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // 0x
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // 1x
     xx,    6,    6,    6,    6,    6,    6,    6,    6,    6,    6,    6,    6,    6,    6,    6,  // 2x lbrn ... lble
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   20,  // 3x swi2
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // 4x
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // 5x
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // 6x
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // 7x
     xx,   xx,   xx,    5,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,    5,   xx,    4,   xx,  // 8x cmpd cmpy ldy
     xx,   xx,   xx,    7,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,    7,   xx,    6,    6,  // 9x
     xx,   xx,   xx,  I+7,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  I+7,   xx,  I+6,  I+6,  // Ax
     xx,   xx,   xx,    8,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,    8,   xx,    7,    7,  // Bx
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,    4,   xx,  // Cx lds
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,    6,    6,  // Dx lds sts
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  I+6,  I+6,  // Ex
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,    7,    7,  // Fx
};

// The 0x11 page: swi3, cmpu cmps.
constexpr uint8_t cyc11[256] = {
//   x0    x1    x2    x3    x4    x5    x6    x7    x8    x9    xA    xB    xC    xD    xE    xF
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // 0x
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // 1x
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // 2x
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   20,  // 3x swi3
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // 4x
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // 5x
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // 6x
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // 7x
     xx,   xx,   xx,    5,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,    5,   xx,   xx,   xx,  // 8x cmpu cmps
     xx,   xx,   xx,    7,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,    7,   xx,   xx,   xx,  // 9x
     xx,   xx,   xx,  I+7,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  I+7,   xx,   xx,   xx,  // Ax
     xx,   xx,   xx,    8,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,    8,   xx,   xx,   xx,  // Bx
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // Cx
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // Dx
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // Ex
     xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,   xx,  // Fx
};

// The main page defines 221 opcodes besides the two page selectors; the 0x10 page 38, the 0x11 page 9.
static_assert(cycentries(cyc09, 0, 0x7F) == 221 && cycentries(cyc10, 0, 0x7F) == 38 &&
              cycentries(cyc11, 0, 0x7F) == 9);

// Extra cycles of an indexed post byte with bit 7 set, by its low five bits (the data sheet's
// indexed-mode table); 0 for codes that are no valid form.
constexpr uint8_t cycidx[32] = {
//  ,R+  ,R++ ,-R  ,--R  ,R  B,R  A,R   -   8,R 16,R   -  D,R 8,PC 16,PC  -  -
     2,   3,   2,   3,   0,   1,   1,   0,   1,   4,   0,   4,   1,   5,   0,   0,
//  [,R+] [,R++] [,-R] [,--R] [,R] [B,R] [A,R] - [8,R] [16,R] - [D,R] [8,PC] [16,PC] - [n]
     0,   6,   0,   6,   3,   4,   4,   0,   4,   7,   0,   7,   4,   8,   0,   5,
};

opentry mne[] = {
    #include "corebase.inc"

    // Short branches: |op|disp|, the displacement from the byte after it.
    {nullptr, "bra",       T_BRA,      0, 0x20},
    {nullptr, "brn",       T_BRA,      0, 0x21},
    {nullptr, "bhi",       T_BRA,      0, 0x22},
    {nullptr, "bls",       T_BRA,      0, 0x23},
    {nullptr, "blos",      T_BRA,      0, 0x23},
    {nullptr, "bcc",       T_BRA,      0, 0x24},
    {nullptr, "bhs",       T_BRA,      0, 0x24},
    {nullptr, "bhis",      T_BRA,      0, 0x24},
    {nullptr, "bcs",       T_BRA,      0, 0x25},
    {nullptr, "blo",       T_BRA,      0, 0x25},
    {nullptr, "bne",       T_BRA,      0, 0x26},
    {nullptr, "beq",       T_BRA,      0, 0x27},
    {nullptr, "bvc",       T_BRA,      0, 0x28},
    {nullptr, "bvs",       T_BRA,      0, 0x29},
    {nullptr, "bpl",       T_BRA,      0, 0x2A},
    {nullptr, "bmi",       T_BRA,      0, 0x2B},
    {nullptr, "bge",       T_BRA,      0, 0x2C},
    {nullptr, "blt",       T_BRA,      0, 0x2D},
    {nullptr, "bgt",       T_BRA,      0, 0x2E},
    {nullptr, "ble",       T_BRA,      0, 0x2F},
    {nullptr, "bsr",       T_BRA,      0, 0x8D},

    // Long conditional branches: |0x10|op|disp hi|disp lo|.
    {nullptr, "lbrn",      T_LBCC,     0, 0x21},
    {nullptr, "lbhi",      T_LBCC,     0, 0x22},
    {nullptr, "lbls",      T_LBCC,     0, 0x23},
    {nullptr, "lblos",     T_LBCC,     0, 0x23},
    {nullptr, "lbcc",      T_LBCC,     0, 0x24},
    {nullptr, "lbhs",      T_LBCC,     0, 0x24},
    {nullptr, "lbhis",     T_LBCC,     0, 0x24},
    {nullptr, "lbcs",      T_LBCC,     0, 0x25},
    {nullptr, "lblo",      T_LBCC,     0, 0x25},
    {nullptr, "lbne",      T_LBCC,     0, 0x26},
    {nullptr, "lbeq",      T_LBCC,     0, 0x27},
    {nullptr, "lbvc",      T_LBCC,     0, 0x28},
    {nullptr, "lbvs",      T_LBCC,     0, 0x29},
    {nullptr, "lbpl",      T_LBCC,     0, 0x2A},
    {nullptr, "lbmi",      T_LBCC,     0, 0x2B},
    {nullptr, "lbge",      T_LBCC,     0, 0x2C},
    {nullptr, "lblt",      T_LBCC,     0, 0x2D},
    {nullptr, "lbgt",      T_LBCC,     0, 0x2E},
    {nullptr, "lble",      T_LBCC,     0, 0x2F},

    // lbra, lbsr: |op|disp hi|disp lo|.
    {nullptr, "lbra",      T_LBRA,     0, 0x16},
    {nullptr, "lbsr",      T_LBRA,     0, 0x17},

    // Read-modify-write and jmp, by the indexed column's low nibble: direct 0x0n, indexed
    // 0x6n, extended 0x7n.
    {nullptr, "neg",       T_RMW,      0, 0x40},
    {nullptr, "com",       T_RMW,      0, 0x43},
    {nullptr, "lsr",       T_RMW,      0, 0x44},
    {nullptr, "ror",       T_RMW,      0, 0x46},
    {nullptr, "asr",       T_RMW,      0, 0x47},
    {nullptr, "asl",       T_RMW,      0, 0x48},
    {nullptr, "lsl",       T_RMW,      0, 0x48},
    {nullptr, "rol",       T_RMW,      0, 0x49},
    {nullptr, "dec",       T_RMW,      0, 0x4A},
    {nullptr, "inc",       T_RMW,      0, 0x4C},
    {nullptr, "tst",       T_RMW,      0, 0x4D},
    {nullptr, "clr",       T_RMW,      0, 0x4F},
    {nullptr, "jmp",       T_RMW,      0, 0x4E},

    // 8-bit registers, by the immediate opcode: direct +0x10, indexed +0x20, extended +0x30.
    {nullptr, "ldaa",      T_R8,       0, 0x86},
    {nullptr, "ldab",      T_R8,       0, 0xC6},
    {nullptr, "oraa",      T_R8,       0, 0x8A},
    {nullptr, "orab",      T_R8,       0, 0xCA},
    {nullptr, "suba",      T_R8,       0, 0x80},
    {nullptr, "subb",      T_R8,       0, 0xC0},
    {nullptr, "cmpa",      T_R8,       0, 0x81},
    {nullptr, "cmpb",      T_R8,       0, 0xC1},
    {nullptr, "sbca",      T_R8,       0, 0x82},
    {nullptr, "sbcb",      T_R8,       0, 0xC2},
    {nullptr, "anda",      T_R8,       0, 0x84},
    {nullptr, "andb",      T_R8,       0, 0xC4},
    {nullptr, "bita",      T_R8,       0, 0x85},
    {nullptr, "bitb",      T_R8,       0, 0xC5},
    {nullptr, "lda",       T_R8,       0, 0x86},
    {nullptr, "ldb",       T_R8,       0, 0xC6},
    {nullptr, "eora",      T_R8,       0, 0x88},
    {nullptr, "eorb",      T_R8,       0, 0xC8},
    {nullptr, "adca",      T_R8,       0, 0x89},
    {nullptr, "adcb",      T_R8,       0, 0xC9},
    {nullptr, "ora",       T_R8,       0, 0x8A},
    {nullptr, "orb",       T_R8,       0, 0xCA},
    {nullptr, "adda",      T_R8,       0, 0x8B},
    {nullptr, "addb",      T_R8,       0, 0xCB},

    // Stores with the prefix 0x10, by the (missing) immediate column.
    {nullptr, "sty",       T_ST10,     0, 0x8F},
    {nullptr, "sts",       T_ST10,     0, 0xCF},

    // Stores and jsr: no immediate form.
    {nullptr, "staa",      T_ST,       0, 0x87},
    {nullptr, "stab",      T_ST,       0, 0xC7},
    {nullptr, "sta",       T_ST,       0, 0x87},
    {nullptr, "stb",       T_ST,       0, 0xC7},
    {nullptr, "std",       T_ST,       0, 0xCD},
    {nullptr, "stx",       T_ST,       0, 0x8F},
    {nullptr, "stu",       T_ST,       0, 0xCF},
    {nullptr, "jsr",       T_ST,       0, 0x8D},

    // 16-bit rows with the prefix 0x11, two-byte immediate.
    {nullptr, "cmpu",      T_R16P11,   0, 0x83},
    {nullptr, "cmps",      T_R16P11,   0, 0x8C},

    // 16-bit rows with the prefix 0x10, two-byte immediate.
    {nullptr, "cmpd",      T_R16P10,   0, 0x83},
    {nullptr, "cmpy",      T_R16P10,   0, 0x8C},
    {nullptr, "ldy",       T_R16P10,   0, 0x8E},
    {nullptr, "lds",       T_R16P10,   0, 0xCE},

    // 16-bit rows, two-byte immediate.
    {nullptr, "subd",      T_R16,      0, 0x83},
    {nullptr, "addd",      T_R16,      0, 0xC3},
    {nullptr, "cmpx",      T_R16,      0, 0x8C},
    {nullptr, "cpx",       T_R16,      0, 0x8C},
    {nullptr, "ldd",       T_R16,      0, 0xCC},
    {nullptr, "ldx",       T_R16,      0, 0x8E},
    {nullptr, "ldu",       T_R16,      0, 0xCE},

    // Load effective address: |op|post|...|, indexed forms only.
    {nullptr, "leax",      T_LEA,      0, 0x30},
    {nullptr, "leay",      T_LEA,      0, 0x31},
    {nullptr, "leas",      T_LEA,      0, 0x32},
    {nullptr, "leau",      T_LEA,      0, 0x33},

    // Push and pull: |op|register mask|.
    {nullptr, "pshs",      T_PSHS,     0, 0x34},
    {nullptr, "puls",      T_PSHS,     0, 0x35},
    {nullptr, "pshu",      T_PSHU,     0, 0x36},
    {nullptr, "pulu",      T_PSHU,     0, 0x37},

    // Register transfer: |op|first:4|second:4|.
    {nullptr, "exg",       T_TFR,      0, 0x1E},
    {nullptr, "tfr",       T_TFR,      0, 0x1F},

    // Immediate to CC: |op|imm|.
    {nullptr, "cwai",      T_CC,       0, 0x3C},
    {nullptr, "orcc",      T_CC,       0, 0x1A},
    {nullptr, "andcc",     T_CC,       0, 0x1C},

    // swi3 |0x11|0x3F|, swi2 |0x10|0x3F|.
    {nullptr, "swi3",      T_SWI3,     0, 0x3F},
    {nullptr, "swi2",      T_SWI2,     0, 0x3F},

    // Inherent: the opcode alone (swi1 = swi, lsla = asla, lslb = aslb).
    {nullptr, "swi1",      T_INH,      0, 0x3F},
    {nullptr, "abx",       T_INH,      0, 0x3A},
    {nullptr, "asla",      T_INH,      0, 0x48},
    {nullptr, "aslb",      T_INH,      0, 0x58},
    {nullptr, "asra",      T_INH,      0, 0x47},
    {nullptr, "asrb",      T_INH,      0, 0x57},
    {nullptr, "clra",      T_INH,      0, 0x4F},
    {nullptr, "clrb",      T_INH,      0, 0x5F},
    {nullptr, "coma",      T_INH,      0, 0x43},
    {nullptr, "comb",      T_INH,      0, 0x53},
    {nullptr, "daa",       T_INH,      0, 0x19},
    {nullptr, "deca",      T_INH,      0, 0x4A},
    {nullptr, "decb",      T_INH,      0, 0x5A},
    {nullptr, "inca",      T_INH,      0, 0x4C},
    {nullptr, "incb",      T_INH,      0, 0x5C},
    {nullptr, "lsla",      T_INH,      0, 0x48},
    {nullptr, "lslb",      T_INH,      0, 0x58},
    {nullptr, "lsra",      T_INH,      0, 0x44},
    {nullptr, "lsrb",      T_INH,      0, 0x54},
    {nullptr, "mul",       T_INH,      0, 0x3D},
    {nullptr, "nega",      T_INH,      0, 0x40},
    {nullptr, "negb",      T_INH,      0, 0x50},
    {nullptr, "nop",       T_INH,      0, 0x12},
    {nullptr, "rola",      T_INH,      0, 0x49},
    {nullptr, "rolb",      T_INH,      0, 0x59},
    {nullptr, "rora",      T_INH,      0, 0x46},
    {nullptr, "rorb",      T_INH,      0, 0x56},
    {nullptr, "rti",       T_INH,      0, 0x3B},
    {nullptr, "rts",       T_INH,      0, 0x39},
    {nullptr, "sex",       T_INH,      0, 0x1D},
    {nullptr, "swi",       T_INH,      0, 0x3F},
    {nullptr, "sync",      T_INH,      0, 0x13},
    {nullptr, "tsta",      T_INH,      0, 0x4D},
    {nullptr, "tstb",      T_INH,      0, 0x5D},

    // The 6800 inherent names: the row of the sequence table.
    {nullptr, "aba",       T_SEQ,      0, 0x00},
    {nullptr, "cba",       T_SEQ,      0, 0x01},
    {nullptr, "clc",       T_SEQ,      0, 0x02},
    {nullptr, "cli",       T_SEQ,      0, 0x03},
    {nullptr, "clv",       T_SEQ,      0, 0x04},
    {nullptr, "des",       T_SEQ,      0, 0x05},
    {nullptr, "dex",       T_SEQ,      0, 0x06},
    {nullptr, "ins",       T_SEQ,      0, 0x07},
    {nullptr, "inx",       T_SEQ,      0, 0x08},
    {nullptr, "psha",      T_SEQ,      0, 0x09},
    {nullptr, "pshb",      T_SEQ,      0, 0x0A},
    {nullptr, "pula",      T_SEQ,      0, 0x0B},
    {nullptr, "pulb",      T_SEQ,      0, 0x0C},
    {nullptr, "sba",       T_SEQ,      0, 0x0D},
    {nullptr, "sec",       T_SEQ,      0, 0x0E},
    {nullptr, "sei",       T_SEQ,      0, 0x0F},
    {nullptr, "sev",       T_SEQ,      0, 0x10},
    {nullptr, "tab",       T_SEQ,      0, 0x11},
    {nullptr, "tap",       T_SEQ,      0, 0x12},
    {nullptr, "tba",       T_SEQ,      0, 0x13},
    {nullptr, "tpa",       T_SEQ,      0, 0x14},
    {nullptr, "tsx",       T_SEQ,      0, 0x15},
    {nullptr, "txs",       T_SEQ,      0, 0x16},
    {nullptr, "wai",       T_SEQ,      0, 0x17},

    // Directives of the 6800 lineage.
    {nullptr, ".setdp",    T_SETDP,    0, 0x00},
    {nullptr, ".dpgbl",    T_DPGBL,    OPF_LAST, 0x00},
};

// The 95 rows of the core's base set, then 175 instruction rows and the two directives.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 175 + 2);
