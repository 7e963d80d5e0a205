// Tables of the 68HC11 assembler: operation rows, registers, cycle counts, banks, areas, modes.
#include "qvasm.h"
#include "m6811.h"

const char* mchtitle = "Motorola 6811";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

moderec* mchmodes[16] = {&bkwordmode};

// Registers, tried in this order; the codes are the addressing modes of a bare register.
const mchreg2 m6811reg[] = {
    {"a", M_A},
    {"b", M_B},
    {"d", M_D},
    {"x", M_X},
    {"y", M_Y},
    {"", 0},
};

constexpr uint8_t xx = 0x80;    // the opcode does not exist (no count)
constexpr uint8_t p1 = 0x81, p2 = 0x82, p3 = 0x83;

// M68HC11 execution cycles by opcode, as the M68HC11 reference manual's instruction tables
// give them; p1, p2 and p3 select the page of the prefixes 0x18, 0x1A and 0xCD.
constexpr uint8_t m6811cyc[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     0,  2, 41, 41,  3,  3,  2,  2,  3,  3,  2,  2,  2,  2,  2,  2,  // 0x  test nop idiv fdiv lsrd asld tap tpa inx dex clv sev clc sec cli sei
     2,  2,  6,  6,  6,  6,  2,  2, p1,  2, p2,  2,  7,  7,  7,  7,  // 1x  sba cba brset brclr bset bclr tab tba, 0x18, daa, 0x1A, aba, bits ,x
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 2x  branches, brn
     3,  3,  4,  4,  3,  3,  3,  3,  5,  5,  3, 12,  4, 10, 14, 14,  // 3x  tsx ins pul des txs psh pulx rts abx rti pshx mul wai swi
     2, xx, xx,  2,  2, xx,  2,  2,  2,  2,  2, xx,  2,  2, xx,  2,  // 4x  accumulator A
     2, xx, xx,  2,  2, xx,  2,  2,  2,  2,  2, xx,  2,  2, xx,  2,  // 5x  accumulator B
     6, xx, xx,  6,  6, xx,  6,  6,  6,  6,  6, xx,  6,  6,  3,  6,  // 6x  indexed, jmp
     6, xx, xx,  6,  6, xx,  6,  6,  6,  6,  6, xx,  6,  6,  3,  6,  // 7x  extended, jmp
     2,  2,  2,  4,  2,  2,  2, xx,  2,  2,  2,  2,  4,  6,  3,  3,  // 8x  A immediate, subd cpx bsr lds xgdx
     3,  3,  3,  5,  3,  3,  3,  3,  3,  3,  3,  3,  5,  5,  4,  4,  // 9x  A direct, subd cpx jsr lds sts
     4,  4,  4,  6,  4,  4,  4,  4,  4,  4,  4,  4,  6,  6,  5,  5,  // Ax  A indexed
     4,  4,  4,  6,  4,  4,  4,  4,  4,  4,  4,  4,  6,  6,  5,  5,  // Bx  A extended
     2,  2,  2,  4,  2,  2,  2, xx,  2,  2,  2,  2,  3, p3,  3,  2,  // Cx  B immediate, addd ldd, page 0xCD, ldx stop
     3,  3,  3,  5,  3,  3,  3,  3,  3,  3,  3,  3,  4,  4,  4,  4,  // Dx  B direct, addd ldd std ldx stx
     4,  4,  4,  6,  4,  4,  4,  4,  4,  4,  4,  4,  5,  5,  5,  5,  // Ex  B indexed
     4,  4,  4,  6,  4,  4,  4,  4,  4,  4,  4,  4,  5,  5,  5,  5,  // Fx  B extended
};

// Cycles of the opcodes after the prefix 0x18: the Y forms.
constexpr uint8_t m6811cyc18[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
    xx, xx, xx, xx, xx, xx, xx, xx,  4,  4, xx, xx, xx, xx, xx, xx,  // 0x  iny dey
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  8,  8,  8,  8,  // 1x  indexed-by-Y bit rows
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 2x
     4, xx, xx, xx, xx,  4, xx, xx,  6, xx,  4, xx,  5, xx, xx, xx,  // 3x  tsy tys puly aby pshy
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 4x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 5x
     7, xx, xx,  7,  7, xx,  7,  7,  7,  7,  7, xx,  7,  7,  4,  7,  // 6x  indexed by Y, jmp
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 7x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  5, xx, xx,  4,  // 8x  cpy xgdy
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  6, xx, xx, xx,  // 9x  cpy
     5,  5,  5,  7,  5,  5,  5,  5,  5,  5,  5,  5,  7,  7,  6,  6,  // Ax  A indexed by Y, subd cpy jsr lds sts
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  7, xx, xx, xx,  // Bx  cpy
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  4, xx,  // Cx  ldy
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  5,  5,  // Dx  ldy sty
     5,  5,  5,  7,  5,  5,  5,  5,  5,  5,  5,  5,  6,  6,  6,  6,  // Ex  B indexed by Y, addd ldd std ldy sty
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  6,  6,  // Fx  ldy sty
};

// Cycles of the opcodes after the prefix 0x1A: cpd, and the Y rows indexed by X.
constexpr uint8_t m6811cyc1a[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 0x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 1x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 2x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 3x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 4x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 5x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 6x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 7x
    xx, xx, xx,  5, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 8x  cpd
    xx, xx, xx,  6, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 9x  cpd
    xx, xx, xx,  7, xx, xx, xx, xx, xx, xx, xx, xx,  7, xx, xx, xx,  // Ax  cpd cpy (indexed by X)
    xx, xx, xx,  7, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Bx  cpd
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Cx
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Dx
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  6,  6,  // Ex  ldy sty (indexed by X)
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Fx
};

// Cycles of the opcodes after the prefix 0xCD: cpd, and the X rows indexed by Y.
constexpr uint8_t m6811cyccd[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 0x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 1x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 2x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 3x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 4x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 5x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 6x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 7x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 8x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 9x
    xx, xx, xx,  7, xx, xx, xx, xx, xx, xx, xx, xx,  7, xx, xx, xx,  // Ax  cpd cpx (indexed by Y)
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Bx
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Cx
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Dx
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  6,  6,  // Ex  ldx stx (indexed by Y)
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Fx
};

// The M68HC11 defines 307 opcodes (and the factory test opcode 0x00): 232 on the first page,
// 64 after 0x18, 7 after 0x1A and 4 after 0xCD.
static_assert(cycentries(m6811cyc, 0, 0x7F) == 233 && cycentries(m6811cyc18, 0, 0x7F) == 64 &&
              cycentries(m6811cyc1a, 0, 0x7F) == 7 && cycentries(m6811cyccd, 0, 0x7F) == 4);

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
    {nullptr, "fdiv",      T_INH,      0, 0x03},
    {nullptr, "idiv",      T_INH,      0, 0x02},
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
    {nullptr, "stop",      T_INH,      0, 0xCF},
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
    {nullptr, "xgdx",      T_INH,      0, 0x8F},

    // Y inherent: 0x18 and the X form's opcode.
    {nullptr, "aby",       T_YINH,     0, 0x3A},
    {nullptr, "dey",       T_YINH,     0, 0x09},
    {nullptr, "iny",       T_YINH,     0, 0x08},
    {nullptr, "pshy",      T_YINH,     0, 0x3C},
    {nullptr, "puly",      T_YINH,     0, 0x38},
    {nullptr, "tsy",       T_YINH,     0, 0x30},
    {nullptr, "tys",       T_YINH,     0, 0x35},
    {nullptr, "xgdy",      T_YINH,     0, 0x8F},

    // psh/pul a|b|x|y: the A opcode, B one above, X six above, Y 0x18 and X's opcode.
    {nullptr, "pul",       T_PSHPUL,   0, 0x32},
    {nullptr, "psh",       T_PSHPUL,   0, 0x36},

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
    {nullptr, "jsr",       T_W16,      0, 0x8D},
    {nullptr, "lds",       T_W16,      0, 0x8E},
    {nullptr, "sts",       T_W16,      0, 0x8F},
    {nullptr, "ldd",       T_W16,      0, 0xCC},
    {nullptr, "std",       T_W16,      0, 0xCD},

    // jmp, by the indexed opcode: extended +0x10.
    {nullptr, "jmp",       T_JMP,      0, 0x6E},

    // Index-register words, by the immediate opcode; the Y rows take 0x18, cpd 0x1A.
    {nullptr, "cpx",       T_XW,       0, 0x8C},
    {nullptr, "cmpx",      T_XW,       0, 0x8C},
    {nullptr, "ldx",       T_XW,       0, 0xCE},
    {nullptr, "stx",       T_XW,       0, 0xCF},
    {nullptr, "cpy",       T_YW,       0, 0x8C},
    {nullptr, "cmpy",      T_YW,       0, 0x8C},
    {nullptr, "ldy",       T_YW,       0, 0xCE},
    {nullptr, "sty",       T_YW,       0, 0xCF},
    {nullptr, "cpd",       T_DW,       0, 0x83},
    {nullptr, "cmpd",      T_DW,       0, 0x83},

    // Bit instructions, by the direct opcode: indexed +0x08 (bset, bclr), +0x0C (brset, brclr).
    {nullptr, "bset",      T_BSET,     0, 0x14},
    {nullptr, "bclr",      T_BSET,     0, 0x15},
    {nullptr, "brset",     T_BRSET,    0, 0x12},
    {nullptr, "brclr",     T_BRSET,    0, 0x13},

    // Directives of the 6800 lineage.
    {nullptr, ".setdp",    T_SETDP,    0, 0x00},
    {nullptr, ".dpgbl",    T_DPGBL,    OPF_LAST, 0x00},
};

// The 95 rows of the core's base set, then 160 instruction rows and the two directives.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 160 + 2);
