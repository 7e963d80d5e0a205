// Tables of the 6800 assembler: operation rows, registers, cycle counts, banks, areas and modes.
#include "qvasm.h"
#include "m6800.h"

const char* mchtitle = "Motorola 6800/6802/6808";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

moderec* mchmodes[16] = {&bkwordmode};

// Registers, tried in this order; the codes are the addressing modes of a bare register.
const mchreg2 m6800reg[] = {
    {"a", M_A},
    {"b", M_B},
    {"x", M_X},
    {"", 0},
};

// MC6800 execution cycles by opcode, as the data sheet's timing table gives them;
// xx: the opcode does not exist (no count).
constexpr uint8_t xx = 0x80;
constexpr uint8_t opcycles[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     xx,  2, xx, xx, xx, xx,  2,  2,  4,  4,  2,  2,  2,  2,  2,  2,  // 0x  nop tap tpa inx dex clv sev clc sec cli sei
      2,  2, xx, xx, xx, xx,  2,  2, xx,  2, xx,  2, xx, xx, xx, xx,  // 1x  sba cba tab tba daa aba
      4, xx,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  // 2x  branches
      4,  4,  4,  4,  4,  4,  4,  4, xx,  5, xx, 10, xx, xx,  9, 12,  // 3x  tsx ins pul des txs psh rts rti wai swi
      2, xx, xx,  2,  2, xx,  2,  2,  2,  2,  2, xx,  2,  2, xx,  2,  // 4x  accumulator A
      2, xx, xx,  2,  2, xx,  2,  2,  2,  2,  2, xx,  2,  2, xx,  2,  // 5x  accumulator B
      7, xx, xx,  7,  7, xx,  7,  7,  7,  7,  7, xx,  7,  7,  4,  7,  // 6x  indexed, jmp
      6, xx, xx,  6,  6, xx,  6,  6,  6,  6,  6, xx,  6,  6,  3,  6,  // 7x  extended, jmp
      2,  2,  2, xx,  2,  2,  2, xx,  2,  2,  2,  2,  3,  8,  3, xx,  // 8x  A immediate, cpx bsr lds
      3,  3,  3, xx,  3,  3,  3,  4,  3,  3,  3,  3,  4, xx,  4,  5,  // 9x  A direct
      5,  5,  5, xx,  5,  5,  5,  6,  5,  5,  5,  5,  6,  8,  6,  7,  // Ax  A indexed, jsr
      4,  4,  4, xx,  4,  4,  4,  5,  4,  4,  4,  4,  5,  9,  5,  6,  // Bx  A extended, jsr
      2,  2,  2, xx,  2,  2,  2, xx,  2,  2,  2,  2, xx, xx,  3, xx,  // Cx  B immediate, ldx
      3,  3,  3, xx,  3,  3,  3,  4,  3,  3,  3,  3, xx, xx,  4,  5,  // Dx  B direct
      5,  5,  5, xx,  5,  5,  5,  6,  5,  5,  5,  5, xx, xx,  6,  7,  // Ex  B indexed
      4,  4,  4, xx,  4,  4,  4,  5,  4,  4,  4,  4, xx, xx,  5,  6,  // Fx  B extended
};

// The data sheet defines 197 opcodes, each taking 2 to 12 cycles; the other 59 have no count.
static_assert(cycentries(opcycles, 2, 12) == 197 && cycentries(opcycles, xx, xx) == 59);

opentry mne[] = {
    #include "corebase.inc"

    // Inherent: the opcode alone.
    {nullptr, "aba",       T_INH,      0, 0x1B},
    {nullptr, "asla",      T_INH,      0, 0x48},
    {nullptr, "aslb",      T_INH,      0, 0x58},
    {nullptr, "lsla",      T_INH,      0, 0x48},
    {nullptr, "lslb",      T_INH,      0, 0x58},
    {nullptr, "asra",      T_INH,      0, 0x47},
    {nullptr, "asrb",      T_INH,      0, 0x57},
    {nullptr, "cba",       T_INH,      0, 0x11},
    {nullptr, "clc",       T_INH,      0, 0x0C},
    {nullptr, "cli",       T_INH,      0, 0x0E},
    {nullptr, "clra",      T_INH,      0, 0x4F},
    {nullptr, "clrb",      T_INH,      0, 0x5F},
    {nullptr, "clv",       T_INH,      0, 0x0A},
    {nullptr, "coma",      T_INH,      0, 0x43},
    {nullptr, "comb",      T_INH,      0, 0x53},
    {nullptr, "daa",       T_INH,      0, 0x19},
    {nullptr, "deca",      T_INH,      0, 0x4A},
    {nullptr, "decb",      T_INH,      0, 0x5A},
    {nullptr, "des",       T_INH,      0, 0x34},
    {nullptr, "dex",       T_INH,      0, 0x09},
    {nullptr, "inca",      T_INH,      0, 0x4C},
    {nullptr, "incb",      T_INH,      0, 0x5C},
    {nullptr, "ins",       T_INH,      0, 0x31},
    {nullptr, "inx",       T_INH,      0, 0x08},
    {nullptr, "lsra",      T_INH,      0, 0x44},
    {nullptr, "lsrb",      T_INH,      0, 0x54},
    {nullptr, "nega",      T_INH,      0, 0x40},
    {nullptr, "negb",      T_INH,      0, 0x50},
    {nullptr, "nop",       T_INH,      0, 0x01},
    {nullptr, "psha",      T_INH,      0, 0x36},
    {nullptr, "pshb",      T_INH,      0, 0x37},
    {nullptr, "pula",      T_INH,      0, 0x32},
    {nullptr, "pulb",      T_INH,      0, 0x33},
    {nullptr, "rola",      T_INH,      0, 0x49},
    {nullptr, "rolb",      T_INH,      0, 0x59},
    {nullptr, "rora",      T_INH,      0, 0x46},
    {nullptr, "rorb",      T_INH,      0, 0x56},
    {nullptr, "rti",       T_INH,      0, 0x3B},
    {nullptr, "rts",       T_INH,      0, 0x39},
    {nullptr, "sba",       T_INH,      0, 0x10},
    {nullptr, "sec",       T_INH,      0, 0x0D},
    {nullptr, "sei",       T_INH,      0, 0x0F},
    {nullptr, "sev",       T_INH,      0, 0x0B},
    {nullptr, "swi",       T_INH,      0, 0x3F},
    {nullptr, "tab",       T_INH,      0, 0x16},
    {nullptr, "tap",       T_INH,      0, 0x06},
    {nullptr, "tba",       T_INH,      0, 0x17},
    {nullptr, "tpa",       T_INH,      0, 0x07},
    {nullptr, "tsta",      T_INH,      0, 0x4D},
    {nullptr, "tstb",      T_INH,      0, 0x5D},
    {nullptr, "tsx",       T_INH,      0, 0x30},
    {nullptr, "txs",       T_INH,      0, 0x35},
    {nullptr, "wai",       T_INH,      0, 0x3E},

    // psh/pul a|b: the A opcode, B one above.
    {nullptr, "psh",       T_PSHPUL,   0, 0x36},
    {nullptr, "pul",       T_PSHPUL,   0, 0x32},

    // Relative branches: opcode, 8-bit displacement.
    {nullptr, "bra",       T_BRA,      0, 0x20},
    {nullptr, "bhi",       T_BRA,      0, 0x22},
    {nullptr, "bls",       T_BRA,      0, 0x23},
    {nullptr, "bcc",       T_BRA,      0, 0x24},
    {nullptr, "bhs",       T_BRA,      0, 0x24},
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

    // Read-modify-write, by the A opcode: B +0x10, indexed +0x20, extended +0x30.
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

    // Accumulator as first operand, by the A immediate opcode: B +0x40.
    {nullptr, "sub",       T_ACCOP,    0, 0x80},
    {nullptr, "cmp",       T_ACCOP,    0, 0x81},
    {nullptr, "sbc",       T_ACCOP,    0, 0x82},
    {nullptr, "and",       T_ACCOP,    0, 0x84},
    {nullptr, "bit",       T_ACCOP,    0, 0x85},
    {nullptr, "lda",       T_ACCOP,    0, 0x86},
    {nullptr, "sta",       T_ACCOP,    0, 0x87},
    {nullptr, "eor",       T_ACCOP,    0, 0x88},
    {nullptr, "adc",       T_ACCOP,    0, 0x89},
    {nullptr, "ora",       T_ACCOP,    0, 0x8A},
    {nullptr, "add",       T_ACCOP,    0, 0x8B},

    // Accumulator in the name, by the immediate opcode: direct +0x10, indexed +0x20, extended +0x30.
    {nullptr, "suba",      T_ACCNM,    0, 0x80},
    {nullptr, "subb",      T_ACCNM,    0, 0xC0},
    {nullptr, "cmpa",      T_ACCNM,    0, 0x81},
    {nullptr, "cmpb",      T_ACCNM,    0, 0xC1},
    {nullptr, "sbca",      T_ACCNM,    0, 0x82},
    {nullptr, "sbcb",      T_ACCNM,    0, 0xC2},
    {nullptr, "anda",      T_ACCNM,    0, 0x84},
    {nullptr, "andb",      T_ACCNM,    0, 0xC4},
    {nullptr, "bita",      T_ACCNM,    0, 0x85},
    {nullptr, "bitb",      T_ACCNM,    0, 0xC5},
    {nullptr, "ldaa",      T_ACCNM,    0, 0x86},
    {nullptr, "ldab",      T_ACCNM,    0, 0xC6},
    {nullptr, "staa",      T_ACCNM,    0, 0x87},
    {nullptr, "stab",      T_ACCNM,    0, 0xC7},
    {nullptr, "eora",      T_ACCNM,    0, 0x88},
    {nullptr, "eorb",      T_ACCNM,    0, 0xC8},
    {nullptr, "adca",      T_ACCNM,    0, 0x89},
    {nullptr, "adcb",      T_ACCNM,    0, 0xC9},
    {nullptr, "oraa",      T_ACCNM,    0, 0x8A},
    {nullptr, "orab",      T_ACCNM,    0, 0xCA},
    {nullptr, "adda",      T_ACCNM,    0, 0x8B},
    {nullptr, "addb",      T_ACCNM,    0, 0xCB},

    // 16-bit register, by the immediate opcode: as above, with a two-byte immediate.
    {nullptr, "cpx",       T_X16,      0, 0x8C},
    {nullptr, "cmpx",      T_X16,      0, 0x8C},
    {nullptr, "lds",       T_X16,      0, 0x8E},
    {nullptr, "ldx",       T_X16,      0, 0xCE},
    {nullptr, "sts",       T_X16,      0, 0x8F},
    {nullptr, "stx",       T_X16,      0, 0xCF},

    // Jumps, by the indexed opcode: extended +0x10.
    {nullptr, "jmp",       T_JMP,      0, 0x6E},
    {nullptr, "jsr",       T_JMP,      0, 0xAD},

    // Directives of the 6800 lineage.
    {nullptr, ".setdp",    T_SETDP,    0,        0x00},
    {nullptr, ".dpgbl",    T_DPGBL,    OPF_LAST, 0x00},
};

// The 95 rows of the core's base set, then 126 instruction rows and the two directives.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 126 + 2);
