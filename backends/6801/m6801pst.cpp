// Tables of the 6801/HD6303 assembler: operation rows, registers, cycle counts, banks, areas, modes.
#include "qvasm.h"
#include "m6801.h"

const char* mchtitle = "Motorola 6801/6803 [Hitachi HD6303]";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

moderec* mchmodes[16] = {&bkwordmode};

// Registers, tried in this order; the codes are the addressing modes of a bare register.
const mchreg2 m6801reg[] = {
    {"a", M_A},
    {"b", M_B},
    {"d", M_D},
    {"x", M_X},
    {"", 0},
};

constexpr uint8_t xx = 0x80;    // the opcode does not exist (no count)

// MC6801 execution cycles by opcode, as the MC6801 data sheet's instruction tables give them.
constexpr uint8_t m6801cyc[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     xx,  2, xx, xx,  3,  3,  2,  2,  3,  3,  2,  2,  2,  2,  2,  2,  // 0x  nop lsrd asld tap tpa inx dex clv sev clc sec cli sei
      2,  2, xx, xx, xx, xx,  2,  2, xx,  2, xx,  2, xx, xx, xx, xx,  // 1x  sba cba tab tba daa aba
      3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 2x  branches, brn
      3,  3,  4,  4,  3,  3,  3,  3,  5,  5,  3, 10,  4, 10,  9, 12,  // 3x  tsx ins pul des txs psh pulx rts abx rti pshx mul wai swi
      2, xx, xx,  2,  2, xx,  2,  2,  2,  2,  2, xx,  2,  2, xx,  2,  // 4x  accumulator A
      2, xx, xx,  2,  2, xx,  2,  2,  2,  2,  2, xx,  2,  2, xx,  2,  // 5x  accumulator B
      6, xx, xx,  6,  6, xx,  6,  6,  6,  6,  6, xx,  6,  6,  3,  6,  // 6x  indexed, jmp
      6, xx, xx,  6,  6, xx,  6,  6,  6,  6,  6, xx,  6,  6,  3,  6,  // 7x  extended, jmp
      2,  2,  2,  4,  2,  2,  2, xx,  2,  2,  2,  2,  4,  6,  3, xx,  // 8x  A immediate, subd cpx bsr lds
      3,  3,  3,  5,  3,  3,  3,  3,  3,  3,  3,  3,  5,  5,  4,  4,  // 9x  A direct, jsr
      4,  4,  4,  6,  4,  4,  4,  4,  4,  4,  4,  4,  6,  6,  5,  5,  // Ax  A indexed
      4,  4,  4,  6,  4,  4,  4,  4,  4,  4,  4,  4,  6,  6,  5,  5,  // Bx  A extended
      2,  2,  2,  4,  2,  2,  2, xx,  2,  2,  2,  2,  3, xx,  3, xx,  // Cx  B immediate, addd ldd ldx
      3,  3,  3,  5,  3,  3,  3,  3,  3,  3,  3,  3,  4,  4,  4,  4,  // Dx  B direct, addd ldd std ldx stx
      4,  4,  4,  6,  4,  4,  4,  4,  4,  4,  4,  4,  5,  5,  5,  5,  // Ex  B indexed
      4,  4,  4,  6,  4,  4,  4,  4,  4,  4,  4,  4,  5,  5,  5,  5,  // Fx  B extended
};

// HD6303 execution cycles by opcode, as the HD6301/HD6303 data sheet's instruction tables give
// them: the 6801's opcodes with other counts, and xgdx, slp, aim, oim, eim and tim.
constexpr uint8_t hd6303cyc[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     xx,  1, xx, xx,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 0x  nop lsrd asld tap tpa inx dex clv sev clc sec cli sei
      1,  1, xx, xx, xx, xx,  1,  1,  2,  2,  4,  1, xx, xx, xx, xx,  // 1x  sba cba tab tba xgdx daa slp aba
      3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 2x  branches, brn
      1,  1,  3,  3,  1,  1,  4,  4,  4,  5,  1, 10,  5,  7,  9, 12,  // 3x  tsx ins pul des txs psh pulx rts abx rti pshx mul wai swi
      1, xx, xx,  1,  1, xx,  1,  1,  1,  1,  1, xx,  1,  1, xx,  1,  // 4x  accumulator A
      1, xx, xx,  1,  1, xx,  1,  1,  1,  1,  1, xx,  1,  1, xx,  1,  // 5x  accumulator B
      6,  7,  7,  6,  6,  7,  6,  6,  6,  6,  6,  5,  6,  4,  3,  5,  // 6x  indexed, aim oim eim tim, jmp
      6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  4,  6,  4,  3,  5,  // 7x  extended; aim oim eim tim direct
      2,  2,  2,  3,  2,  2,  2, xx,  2,  2,  2,  2,  3,  5,  3, xx,  // 8x  A immediate, subd cpx bsr lds
      3,  3,  3,  4,  3,  3,  3,  3,  3,  3,  3,  3,  4,  5,  4,  4,  // 9x  A direct, jsr
      4,  4,  4,  5,  4,  4,  4,  4,  4,  4,  4,  4,  5,  5,  5,  5,  // Ax  A indexed
      4,  4,  4,  5,  4,  4,  4,  4,  4,  4,  4,  4,  5,  6,  5,  5,  // Bx  A extended
      2,  2,  2,  3,  2,  2,  2, xx,  2,  2,  2,  2,  3, xx,  3, xx,  // Cx  B immediate, addd ldd ldx
      3,  3,  3,  4,  3,  3,  3,  3,  3,  3,  3,  3,  4,  4,  4,  4,  // Dx  B direct, addd ldd std ldx stx
      4,  4,  4,  5,  4,  4,  4,  4,  4,  4,  4,  4,  5,  5,  5,  5,  // Ex  B indexed
      4,  4,  4,  5,  4,  4,  4,  4,  4,  4,  4,  4,  5,  5,  5,  5,  // Fx  B extended
};

// The MC6801 defines 220 opcodes of 2 to 12 cycles; the HD6303 adds 10 (xgdx, slp and the eight
// bit-manipulation opcodes), of 1 to 12 cycles, on the same places otherwise.
static_assert(cycentries(m6801cyc, 2, 12) == 220 && cycentries(m6801cyc, xx, xx) == 36);
static_assert(cycentries(hd6303cyc, 1, 12) == 230 && cycentries(hd6303cyc, xx, xx) == 26);
constexpr bool sameplaces()
{
    for (int i = 0; i < 256; ++i)
        if ((m6801cyc[i] == xx) != (hd6303cyc[i] == xx) && i != 0x18 && i != 0x1A &&
            (i & 0xEF) != 0x61 && (i & 0xEF) != 0x62 && (i & 0xEF) != 0x65 && (i & 0xEF) != 0x6B)
            return false;
    return true;
}
static_assert(sameplaces());

opentry mne[] = {
    #include "corebase.inc"

    // Inherent: the opcode alone (asld = lsld, asla = lsla, aslb = lslb).
    {nullptr, "aba",       T_INH,      0, 0x1B},
    {nullptr, "abx",       T_INH,      0, 0x3A},
    {nullptr, "asla",      T_INH,      0, 0x48},
    {nullptr, "aslb",      T_INH,      0, 0x58},
    {nullptr, "asld",      T_INH,      0, 0x05},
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
    {nullptr, "lsla",      T_INH,      0, 0x48},
    {nullptr, "lslb",      T_INH,      0, 0x58},
    {nullptr, "lsld",      T_INH,      0, 0x05},
    {nullptr, "lsra",      T_INH,      0, 0x44},
    {nullptr, "lsrb",      T_INH,      0, 0x54},
    {nullptr, "lsrd",      T_INH,      0, 0x04},
    {nullptr, "mul",       T_INH,      0, 0x3D},
    {nullptr, "nega",      T_INH,      0, 0x40},
    {nullptr, "negb",      T_INH,      0, 0x50},
    {nullptr, "nop",       T_INH,      0, 0x01},
    {nullptr, "psha",      T_INH,      0, 0x36},
    {nullptr, "pshb",      T_INH,      0, 0x37},
    {nullptr, "pshx",      T_INH,      0, 0x3C},
    {nullptr, "pula",      T_INH,      0, 0x32},
    {nullptr, "pulb",      T_INH,      0, 0x33},
    {nullptr, "pulx",      T_INH,      0, 0x38},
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

    // psh/pul a|b|x: the A opcode, B one above, X six above.
    {nullptr, "psh",       T_PSHPUL,   0, 0x36},
    {nullptr, "pul",       T_PSHPUL,   0, 0x32},

    // Relative branches: opcode, 8-bit displacement.
    {nullptr, "bra",       T_BRA,      0, 0x20},
    {nullptr, "brn",       T_BRA,      0, 0x21},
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

    // Accumulator as first operand, by the A immediate opcode: B +0x40, D for sub and add.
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
    {nullptr, "subd",      T_ACCNM,    0, 0x83},
    {nullptr, "addd",      T_ACCNM,    0, 0xC3},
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

    // 16-bit operand, by the immediate-column opcode: as above, with a two-byte immediate.
    {nullptr, "cpx",       T_X16,      0, 0x8C},
    {nullptr, "jsr",       T_X16,      0, 0x8D},
    {nullptr, "lds",       T_X16,      0, 0x8E},
    {nullptr, "sts",       T_X16,      0, 0x8F},
    {nullptr, "ldd",       T_X16,      0, 0xCC},
    {nullptr, "std",       T_X16,      0, 0xCD},
    {nullptr, "ldx",       T_X16,      0, 0xCE},
    {nullptr, "stx",       T_X16,      0, 0xCF},

    // jmp, by the indexed opcode: extended +0x10.
    {nullptr, "jmp",       T_JMP,      0, 0x6E},

    // HD6303 only: inherent, and bit manipulation by the indexed opcode (direct +0x10).
    {nullptr, "xgdx",      T_HDINH,    0, 0x18},
    {nullptr, "slp",       T_HDINH,    0, 0x1A},
    {nullptr, "aim",       T_HDBIT,    0, 0x61},
    {nullptr, "oim",       T_HDBIT,    0, 0x62},
    {nullptr, "eim",       T_HDBIT,    0, 0x65},
    {nullptr, "tim",       T_HDBIT,    0, 0x6B},

    // Directives of the 6800 lineage and the variants.
    {nullptr, ".setdp",    T_SETDP,    0, 0x00},
    {nullptr, ".dpgbl",    T_DPGBL,    0, 0x00},
    {nullptr, ".6801",     T_CPU,      0, 0x00},
    {nullptr, ".hd6303",   T_CPU,      OPF_LAST, 0x01},
};

// The 95 rows of the core's base set, then 143 instruction rows and the four directives.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 143 + 4);
