// Tables of the 68HC12 assembler: operation rows, keywords, sequences, cycle counts, banks,
// areas, merge modes.
#include "qvasm.h"
#include "m6812.h"

const char* mchtitle = "Motorola 68HC12";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1: a loop primitive's displacement, its low byte in the offset byte and its sign
// (bit 12 of the sign-extended value) in bit 4 of the post byte.
static moderec loopmode = {nullptr, 0, 0x10FF, 0x01FF};
moderec* mchmodes[16] = {&bkwordmode, &loopmode};

// Keywords of the post byte: a found code is ORed into the flag word, whose low byte becomes
// the post byte (rr: x 00, y 01, s 10, pc 11).
const mchreg4 accreg[] = {{"a", 0x00}, {"b", 0x01}, {"d", 0x02}, {"", 0}};
const mchreg4 idxreg[] = {{"x", 0x00}, {"y", 0x08}, {"sp", 0x10}, {"s", 0x10}, {"pc", 0x18},
    {"", 0}};
const mchreg4 incdec[] = {{"+x", 0x20}, {"-x", 0x28}, {"x+", 0x30}, {"x-", 0x38},
    {"+y", 0x60}, {"-y", 0x68}, {"y+", 0x70}, {"y-", 0x78},
    {"+sp", 0xA0}, {"-sp", 0xA8}, {"sp+", 0xB0}, {"sp-", 0xB8},
    {"+s", 0xA0}, {"-s", 0xA8}, {"s+", 0xB0}, {"s-", 0xB8},
    {"+pc", 0xE0}, {"-pc", 0xE8}, {"pc+", 0xF0}, {"pc-", 0xF8}, {"", 0}};
// Register fields of the loop primitives, the transfers and psh/pul.
const mchreg4 loopreg[] = {{"a", 0}, {"b", 1}, {"d", 4}, {"x", 5}, {"y", 6}, {"sp", 7},
    {"s", 7}, {"", 0}};
const mchreg4 tfrsrc[] = {{"a", 0x00}, {"b", 0x10}, {"ccr", 0x20}, {"cc", 0x20}, {"t3", 0x30},
    {"d", 0x40}, {"x", 0x50}, {"y", 0x60}, {"sp", 0x70}, {"s", 0x70}, {"", 0}};
const mchreg4 tfrdst[] = {{"a", 0}, {"b", 1}, {"ccr", 2}, {"cc", 2}, {"t2", 3}, {"d", 4},
    {"x", 5}, {"y", 6}, {"sp", 7}, {"s", 7}, {"", 0}};
const mchreg4 pshreg[] = {{"x", 4}, {"y", 5}, {"a", 6}, {"b", 7}, {"ccr", 9}, {"cc", 9},
    {"d", 0x0B}, {"", 0}};
const mchreg4 pulreg[] = {{"x", 0}, {"y", 1}, {"a", 2}, {"b", 3}, {"ccr", 8}, {"cc", 8},
    {"d", 0x0A}, {"", 0}};

// The 6800 names, in row order, as the two bytes of their 68HC12 equivalents.
const uint8_t seqtab[18][2] = {
    {0x1A, 0xE5},   // abx: leax b,x
    {0x19, 0xED},   // aby: leay b,y
    {0x10, 0xFE},   // clc: andcc #$FE
    {0x10, 0xEF},   // cli
    {0x10, 0xFD},   // clv
    {0x1B, 0x9F},   // des: leas -1,sp
    {0x1B, 0x81},   // ins: leas 1,sp
    {0x14, 0x01},   // sec: orcc #$01
    {0x14, 0x10},   // sei
    {0x14, 0x02},   // sev
    {0xB7, 0x02},   // tap: tfr a,ccr
    {0xB7, 0x20},   // tpa: tfr ccr,a
    {0xB7, 0x75},   // tsx: tfr sp,x
    {0xB7, 0x76},   // tsy: tfr sp,y
    {0xB7, 0x57},   // txs: tfr x,sp
    {0xB7, 0x67},   // tys: tfr y,sp
    {0xB7, 0xC5},   // xgdx: exg d,x
    {0xB7, 0xC6},   // xgdy: exg d,y
};

// Cycles by opcode, as the CPU12 reference manual's instruction glossary gives them (both
// variants alike; they differ in the indexed rows). An entry below 0x40 is the count; I + n:
// row n of the indexed table, its column by the post byte; xx: no such opcode; p18 selects
// the 0x18 page. Branches count taken.
constexpr uint8_t xx = 0x80, I = 0x40, p18 = 0x81;
constexpr uint8_t cyc12[256] = {
//   x0   x1   x2   x3   x4   x5   x6   x7   x8   x9   xA   xB   xC   xD   xE   xF
       5,   5,   1,   1,   3, I+1,   3,   4,   1,   1,   6,   8, I+3, I+3, I+4, I+4,  // 0x
       1,  11,   3,   3,   1, I+7,   4,   4, p18,   2,   2,   2,   4,   4,   5,   5,  // 1x
       3,   1,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,  // 2x
       3,   3,   3,   3,   2,   2,   2,   2,   3,   2,   3,   2,   9,   5,   8,   9,  // 3x
       1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   8, I+5,   4,   4,   4,   4,  // 4x
       1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   2,   2,   2,   2,   2,   2,  // 5x
     I+2, I+2, I+2, I+2, I+2, I+2, I+2, I+2, I+2, I+6, I+6, I+6, I+6, I+6, I+6, I+6,  // 6x
       4,   4,   4,   4,   4,   4,   4,   4,   4,   3,   3,   3,   3,   3,   3,   3,  // 7x
       1,   1,   1,   2,   1,   1,   1,   1,   1,   1,   1,   1,   2,   2,   2,   2,  // 8x
       3,   3,   3,   3,   3,   3,   3,   1,   3,   3,   3,   3,   3,   3,   3,   3,  // 9x
     I+1, I+1, I+1, I+1, I+1, I+1, I+1,   1, I+1, I+1, I+1, I+1, I+1, I+1, I+1, I+1,  // Ax
       3,   3,   3,   3,   3,   3,   3,   1,   3,   3,   3,   3,   3,   3,   3,   3,  // Bx
       1,   1,   1,   2,   1,   1,   1,   1,   1,   1,   1,   1,   2,   2,   2,   2,  // Cx
       3,   3,   3,   3,   3,   3,   3,   1,   3,   3,   3,   3,   3,   3,   3,   3,  // Dx
     I+1, I+1, I+1, I+1, I+1, I+1, I+1, I+1, I+1, I+1, I+1, I+1, I+1, I+1, I+1, I+1,  // Ex
       3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,  // Fx
};

// The 0x18 page: moves, 8-bit arithmetic of the 6800, divisions, min/max, long branches,
// table lookup, trap.
constexpr uint8_t cyc12p18[256] = {
//   x0   x1   x2   x3   x4   x5   x6   x7   x8   x9   xA   xB   xC   xD   xE   xF
       4,   5,   5,   5,   6,   5,   2,   3,   4,   5,   5,   4,   6,   5,   2,   2,  // 0x
      12,  12,  13,   3,  12,  12,   2,   2, I+7, I+7, I+7, I+7, I+7, I+7, I+7, I+7,  // 1x
       4,   3,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,  // 2x
      11,  11,  11,  11,  11,  11,  11,  11,  11,  11,   8,   8,   8,   8,  14,  10,  // 3x
      11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  // 4x
      11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  // 5x
      11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  // 6x
      11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  // 7x
      11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  // 8x
      11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  // 9x
      11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  // Ax
      11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  // Bx
      11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  // Cx
      11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  // Dx
      11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  // Ex
      11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  // Fx
};

// Indexed rows, by the post byte's column: 5-bit/accumulator/increment, 9-bit, 16-bit,
// [D,r], [n16,r]; xx: the form does not exist for the row.
constexpr uint8_t cycidx12[2][8][5] = {
    {
        {xx, xx, xx, xx, xx},   // 0 none
        {3, 3, 4, 6, 6},        // 1 loads, arithmetic, jmp
        {3, 4, 5, 6, 6},        // 2 read-modify-write
        {4, 4, 6, xx, xx},      // 3 bset bclr
        {4, 6, 8, xx, xx},      // 4 brset brclr
        {8, 8, 9, 10, 10},      // 5 call
        {2, 3, 3, 5, 5},        // 6 stores, clr
        {4, 4, 5, 7, 7},        // 7 jsr, minimum/maximum
    },
    {
        {xx, xx, xx, xx, xx},
        {3, 3, 4, 6, 6},
        {3, 4, 5, 6, 6},
        {4, 4, 6, xx, xx},
        {4, 5, 6, xx, xx},
        {7, 7, 8, 10, 10},
        {2, 3, 3, 4, 4},
        {4, 4, 5, 7, 7},
    },
};

opentry mne[] = {
    #include "corebase.inc"

    // The 6800 names: the row of the sequence table.
    {nullptr, "abx",       T_SEQ,     0, 0x00},
    {nullptr, "aby",       T_SEQ,     0, 0x01},
    {nullptr, "clc",       T_SEQ,     0, 0x02},
    {nullptr, "cli",       T_SEQ,     0, 0x03},
    {nullptr, "clv",       T_SEQ,     0, 0x04},
    {nullptr, "des",       T_SEQ,     0, 0x05},
    {nullptr, "ins",       T_SEQ,     0, 0x06},
    {nullptr, "sec",       T_SEQ,     0, 0x07},
    {nullptr, "sei",       T_SEQ,     0, 0x08},
    {nullptr, "sev",       T_SEQ,     0, 0x09},
    {nullptr, "tap",       T_SEQ,     0, 0x0A},
    {nullptr, "tpa",       T_SEQ,     0, 0x0B},
    {nullptr, "tsx",       T_SEQ,     0, 0x0C},
    {nullptr, "tsy",       T_SEQ,     0, 0x0D},
    {nullptr, "txs",       T_SEQ,     0, 0x0E},
    {nullptr, "tys",       T_SEQ,     0, 0x0F},
    {nullptr, "xgdx",      T_SEQ,     0, 0x10},
    {nullptr, "xgdy",      T_SEQ,     0, 0x11},

    // Short branches: |op|disp|, the displacement from the byte after it.
    {nullptr, "bra",       T_BRA,     0, 0x20},
    {nullptr, "brn",       T_BRA,     0, 0x21},
    {nullptr, "bhi",       T_BRA,     0, 0x22},
    {nullptr, "bls",       T_BRA,     0, 0x23},
    {nullptr, "blos",      T_BRA,     0, 0x23},
    {nullptr, "bcc",       T_BRA,     0, 0x24},
    {nullptr, "bhs",       T_BRA,     0, 0x24},
    {nullptr, "bhis",      T_BRA,     0, 0x24},
    {nullptr, "bcs",       T_BRA,     0, 0x25},
    {nullptr, "blo",       T_BRA,     0, 0x25},
    {nullptr, "bne",       T_BRA,     0, 0x26},
    {nullptr, "beq",       T_BRA,     0, 0x27},
    {nullptr, "bvc",       T_BRA,     0, 0x28},
    {nullptr, "bvs",       T_BRA,     0, 0x29},
    {nullptr, "bpl",       T_BRA,     0, 0x2A},
    {nullptr, "bmi",       T_BRA,     0, 0x2B},
    {nullptr, "bge",       T_BRA,     0, 0x2C},
    {nullptr, "blt",       T_BRA,     0, 0x2D},
    {nullptr, "bgt",       T_BRA,     0, 0x2E},
    {nullptr, "ble",       T_BRA,     0, 0x2F},
    {nullptr, "bsr",       T_BRA,     0, 0x07},

    // Long branches: |0x18|op|disp hi|disp lo|.
    {nullptr, "lbra",      T_LBRA,    0, 0x20},
    {nullptr, "lbrn",      T_LBRA,    0, 0x21},
    {nullptr, "lbhi",      T_LBRA,    0, 0x22},
    {nullptr, "lbls",      T_LBRA,    0, 0x23},
    {nullptr, "lblos",     T_LBRA,    0, 0x23},
    {nullptr, "lbcc",      T_LBRA,    0, 0x24},
    {nullptr, "lbhs",      T_LBRA,    0, 0x24},
    {nullptr, "lbhis",     T_LBRA,    0, 0x24},
    {nullptr, "lbcs",      T_LBRA,    0, 0x25},
    {nullptr, "lblo",      T_LBRA,    0, 0x25},
    {nullptr, "lbne",      T_LBRA,    0, 0x26},
    {nullptr, "lbeq",      T_LBRA,    0, 0x27},
    {nullptr, "lbvc",      T_LBRA,    0, 0x28},
    {nullptr, "lbvs",      T_LBRA,    0, 0x29},
    {nullptr, "lbpl",      T_LBRA,    0, 0x2A},
    {nullptr, "lbmi",      T_LBRA,    0, 0x2B},
    {nullptr, "lbge",      T_LBRA,    0, 0x2C},
    {nullptr, "lblt",      T_LBRA,    0, 0x2D},
    {nullptr, "lbgt",      T_LBRA,    0, 0x2E},
    {nullptr, "lble",      T_LBRA,    0, 0x2F},

    // Loop primitives: |0x04|post|disp|, by the post byte's operation bits.
    {nullptr, "dbeq",      T_LOOP,    0, 0x00},
    {nullptr, "dbne",      T_LOOP,    0, 0x20},
    {nullptr, "ibeq",      T_LOOP,    0, 0x80},
    {nullptr, "ibne",      T_LOOP,    0, 0xA0},
    {nullptr, "tbeq",      T_LOOP,    0, 0x40},
    {nullptr, "tbne",      T_LOOP,    0, 0x60},

    // Read-modify-write by the indexed opcode; extended + 0x10.
    {nullptr, "neg",       T_RMW,     0, 0x60},
    {nullptr, "com",       T_RMW,     0, 0x61},
    {nullptr, "inc",       T_RMW,     0, 0x62},
    {nullptr, "dec",       T_RMW,     0, 0x63},
    {nullptr, "lsr",       T_RMW,     0, 0x64},
    {nullptr, "rol",       T_RMW,     0, 0x65},
    {nullptr, "ror",       T_RMW,     0, 0x66},
    {nullptr, "asr",       T_RMW,     0, 0x67},
    {nullptr, "asl",       T_RMW,     0, 0x68},
    {nullptr, "lsl",       T_RMW,     0, 0x68},
    {nullptr, "clr",       T_RMW,     0, 0x69},
    {nullptr, "tst",       T_RMW,     0, 0xE7},

    // 8-bit registers by the immediate opcode: direct + 0x10, indexed + 0x20, extended + 0x30.
    {nullptr, "suba",      T_R8,      0, 0x80},
    {nullptr, "subb",      T_R8,      0, 0xC0},
    {nullptr, "cmpa",      T_R8,      0, 0x81},
    {nullptr, "cmpb",      T_R8,      0, 0xC1},
    {nullptr, "sbca",      T_R8,      0, 0x82},
    {nullptr, "sbcb",      T_R8,      0, 0xC2},
    {nullptr, "anda",      T_R8,      0, 0x84},
    {nullptr, "andb",      T_R8,      0, 0xC4},
    {nullptr, "bita",      T_R8,      0, 0x85},
    {nullptr, "bitb",      T_R8,      0, 0xC5},
    {nullptr, "lda",       T_R8,      0, 0x86},
    {nullptr, "ldaa",      T_R8,      0, 0x86},
    {nullptr, "ldb",       T_R8,      0, 0xC6},
    {nullptr, "ldab",      T_R8,      0, 0xC6},
    {nullptr, "eora",      T_R8,      0, 0x88},
    {nullptr, "eorb",      T_R8,      0, 0xC8},
    {nullptr, "adca",      T_R8,      0, 0x89},
    {nullptr, "adcb",      T_R8,      0, 0xC9},
    {nullptr, "ora",       T_R8,      0, 0x8A},
    {nullptr, "oraa",      T_R8,      0, 0x8A},
    {nullptr, "orb",       T_R8,      0, 0xCA},
    {nullptr, "orab",      T_R8,      0, 0xCA},
    {nullptr, "adda",      T_R8,      0, 0x8B},
    {nullptr, "addb",      T_R8,      0, 0xCB},

    // Stores: the columns of the 8-bit registers, no immediate.
    {nullptr, "staa",      T_ST,      0, 0x4A},
    {nullptr, "sta",       T_ST,      0, 0x4A},
    {nullptr, "stab",      T_ST,      0, 0x4B},
    {nullptr, "stb",       T_ST,      0, 0x4B},
    {nullptr, "std",       T_ST,      0, 0x4C},
    {nullptr, "sty",       T_ST,      0, 0x4D},
    {nullptr, "stx",       T_ST,      0, 0x4E},
    {nullptr, "sts",       T_ST,      0, 0x4F},

    // 16-bit registers by the immediate opcode.
    {nullptr, "addd",      T_R16,     0, 0xC3},
    {nullptr, "subd",      T_R16,     0, 0x83},
    {nullptr, "cpd",       T_R16,     0, 0x8C},
    {nullptr, "cmpd",      T_R16,     0, 0x8C},
    {nullptr, "cpy",       T_R16,     0, 0x8D},
    {nullptr, "cmpy",      T_R16,     0, 0x8D},
    {nullptr, "cpx",       T_R16,     0, 0x8E},
    {nullptr, "cmpx",      T_R16,     0, 0x8E},
    {nullptr, "cps",       T_R16,     0, 0x8F},
    {nullptr, "cmps",      T_R16,     0, 0x8F},
    {nullptr, "ldd",       T_R16,     0, 0xCC},
    {nullptr, "ldy",       T_R16,     0, 0xCD},
    {nullptr, "ldx",       T_R16,     0, 0xCE},
    {nullptr, "lds",       T_R16,     0, 0xCF},

    // Jumps by the indexed opcode: extended + 1, direct (jsr) + 2; call indexed + 1.
    {nullptr, "jmp",       T_JMP,     0, 0x05},
    {nullptr, "jsr",       T_JSR,     0, 0x15},
    {nullptr, "call",      T_CALL,    0, 0x4A},

    // Load effective address: indexed only.
    {nullptr, "leay",      T_LEA,     0, 0x19},
    {nullptr, "leax",      T_LEA,     0, 0x1A},
    {nullptr, "leas",      T_LEA,     0, 0x1B},

    // Prefix 0x18: emacs, minimum/maximum, table lookup.
    {nullptr, "emacs",     T_EMACS,   0, 0x12},
    {nullptr, "maxa",      T_MINMAX,  0, 0x18},
    {nullptr, "mina",      T_MINMAX,  0, 0x19},
    {nullptr, "maxm",      T_MINMAX,  0, 0x1C},
    {nullptr, "minm",      T_MINMAX,  0, 0x1D},
    {nullptr, "emaxd",     T_MINMAX,  0, 0x1A},
    {nullptr, "emind",     T_MINMAX,  0, 0x1B},
    {nullptr, "emaxm",     T_MINMAX,  0, 0x1E},
    {nullptr, "eminm",     T_MINMAX,  0, 0x1F},
    {nullptr, "tbl",       T_TBL,     0, 0x3D},
    {nullptr, "etbl",      T_TBL,     0, 0x3F},

    // Moves: |0x18|op|...|, op + 1 extended source, + 2 indexed source, + 3 extended destination.
    {nullptr, "movb",      T_MOVB,    0, 0x08},
    {nullptr, "movw",      T_MOVW,    0, 0x00},

    // Transfers: |0xB7|source:4|destination:4|.
    {nullptr, "sex",       T_SEX,     0, 0xB7},
    {nullptr, "tfr",       T_TFR,     0, 0xB7},
    {nullptr, "exg",       T_EXG,     0, 0xB7},

    // trap: |0x18|n|.
    {nullptr, "trap",      T_TRAP,    0, 0x18},

    // Bit instructions by the indexed opcode: direct + 0x40, extended + 0x10.
    {nullptr, "bset",      T_BSET,    0, 0x0C},
    {nullptr, "bclr",      T_BSET,    0, 0x0D},
    {nullptr, "brset",     T_BRSET,   0, 0x0E},
    {nullptr, "brclr",     T_BRSET,   0, 0x0F},

    // Condition codes: |op|imm|.
    {nullptr, "andcc",     T_CC,      0, 0x10},
    {nullptr, "orcc",      T_CC,      0, 0x14},

    // Inherent.
    {nullptr, "asla",      T_INH,     0, 0x48},
    {nullptr, "aslb",      T_INH,     0, 0x58},
    {nullptr, "asld",      T_INH,     0, 0x59},
    {nullptr, "asra",      T_INH,     0, 0x47},
    {nullptr, "asrb",      T_INH,     0, 0x57},
    {nullptr, "bgnd",      T_INH,     0, 0x00},
    {nullptr, "clra",      T_INH,     0, 0x87},
    {nullptr, "clrb",      T_INH,     0, 0xC7},
    {nullptr, "coma",      T_INH,     0, 0x41},
    {nullptr, "comb",      T_INH,     0, 0x51},
    {nullptr, "deca",      T_INH,     0, 0x43},
    {nullptr, "decb",      T_INH,     0, 0x53},
    {nullptr, "dex",       T_INH,     0, 0x09},
    {nullptr, "dey",       T_INH,     0, 0x03},
    {nullptr, "ediv",      T_INH,     0, 0x11},
    {nullptr, "emul",      T_INH,     0, 0x13},
    {nullptr, "inca",      T_INH,     0, 0x42},
    {nullptr, "incb",      T_INH,     0, 0x52},
    {nullptr, "inx",       T_INH,     0, 0x08},
    {nullptr, "iny",       T_INH,     0, 0x02},
    {nullptr, "lsla",      T_INH,     0, 0x48},
    {nullptr, "lslb",      T_INH,     0, 0x58},
    {nullptr, "lsld",      T_INH,     0, 0x59},
    {nullptr, "lsra",      T_INH,     0, 0x44},
    {nullptr, "lsrb",      T_INH,     0, 0x54},
    {nullptr, "lsrd",      T_INH,     0, 0x49},
    {nullptr, "mem",       T_INH,     0, 0x01},
    {nullptr, "mul",       T_INH,     0, 0x12},
    {nullptr, "nega",      T_INH,     0, 0x40},
    {nullptr, "negb",      T_INH,     0, 0x50},
    {nullptr, "nop",       T_INH,     0, 0xA7},
    {nullptr, "psha",      T_INH,     0, 0x36},
    {nullptr, "pshb",      T_INH,     0, 0x37},
    {nullptr, "pshc",      T_INH,     0, 0x39},
    {nullptr, "pshd",      T_INH,     0, 0x3B},
    {nullptr, "pshx",      T_INH,     0, 0x34},
    {nullptr, "pshy",      T_INH,     0, 0x35},
    {nullptr, "pula",      T_INH,     0, 0x32},
    {nullptr, "pulb",      T_INH,     0, 0x33},
    {nullptr, "pulc",      T_INH,     0, 0x38},
    {nullptr, "puld",      T_INH,     0, 0x3A},
    {nullptr, "pulx",      T_INH,     0, 0x30},
    {nullptr, "puly",      T_INH,     0, 0x31},
    {nullptr, "rola",      T_INH,     0, 0x45},
    {nullptr, "rolb",      T_INH,     0, 0x55},
    {nullptr, "rora",      T_INH,     0, 0x46},
    {nullptr, "rorb",      T_INH,     0, 0x56},
    {nullptr, "rtc",       T_INH,     0, 0x0A},
    {nullptr, "rti",       T_INH,     0, 0x0B},
    {nullptr, "rts",       T_INH,     0, 0x3D},
    {nullptr, "swi",       T_INH,     0, 0x3F},
    {nullptr, "tsta",      T_INH,     0, 0x97},
    {nullptr, "tstb",      T_INH,     0, 0xD7},
    {nullptr, "wai",       T_INH,     0, 0x3E},
    {nullptr, "wavr",      T_INH,     0, 0x3C},

    // Inherent after the prefix 0x18.
    {nullptr, "aba",       T_INH18,   0, 0x06},
    {nullptr, "cba",       T_INH18,   0, 0x17},
    {nullptr, "daa",       T_INH18,   0, 0x07},
    {nullptr, "edivs",     T_INH18,   0, 0x14},
    {nullptr, "emuls",     T_INH18,   0, 0x13},
    {nullptr, "fdiv",      T_INH18,   0, 0x11},
    {nullptr, "idiv",      T_INH18,   0, 0x10},
    {nullptr, "idivs",     T_INH18,   0, 0x15},
    {nullptr, "rev",       T_INH18,   0, 0x3A},
    {nullptr, "revw",      T_INH18,   0, 0x3B},
    {nullptr, "sba",       T_INH18,   0, 0x16},
    {nullptr, "stop",      T_INH18,   0, 0x3E},
    {nullptr, "tab",       T_INH18,   0, 0x0E},
    {nullptr, "tba",       T_INH18,   0, 0x0F},
    {nullptr, "wav",       T_INH18,   0, 0x3C},

    // pul/psh register: |0x30 | code|.
    {nullptr, "pul",       T_PUL,     0, 0x30},
    {nullptr, "psh",       T_PSH,     0, 0x30},

    // Directives of the 6800 lineage and the variants.
    {nullptr, ".setdp",    T_SETDP,   0, 0x00},
    {nullptr, ".dpgbl",    T_DPGBL,   0, 0x00},
    {nullptr, ".hc12",     T_CPU,     0, 0x00},
    {nullptr, ".hcs12",    T_CPU,     OPF_LAST, 0x01},
};

// The 95 rows of the core's base set, then 223 instruction rows and the five directives.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 223 + 5);
