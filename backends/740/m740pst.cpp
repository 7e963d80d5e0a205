// Tables of the 740 assembler: operation rows, encoding columns, cycle counts, banks, areas, modes.
#include "qvasm.h"
#include "m740.h"

const char* mchtitle = "Mitsubishi 740 family";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Plain whole-word mode: value bit i goes to instruction bit i.
static const uint8_t wordmap[32] = {
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F,
    0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F,
};
static moderec wordmode = {wordmap, 0, 0xFFFF, 0xFFFF};
// Bit number of bbs, bbc, clb, seb: value bits 0-2 go to opcode bits 5-7.
static const uint8_t bitmap[32] = {0x85, 0x86, 0x87};
static moderec bitmode = {bitmap, 1, 0xE0, 0x07};
moderec* mchmodes[16] = {&wordmode, &bitmode};
static_assert(BITSLOT == 1);

// Encoding columns: |aaa mmm cc| with the mode's offset added to the row's base, or (X_OP)
// the whole opcode.
const m65col m740col[] = {
//   type      mode     op    operand flags   needs
    {T_JSR,    M_ZP,    0x20, K_ABS,  X_OP,   0},
    {T_JSR,    M_ABS,   0x20, K_ABS,  X_OP,   0},
    {T_JSR,    M_ZIND,  0x02, K_ZP,   X_OP,   0},   // call through a page-0 pointer
    {T_JSR,    M_AIND,  0x02, K_ZP,   X_OP,   0},
    {T_JSR,    M_SP,    0x22, K_IMM,  X_OP,   0},   // special page FFxx: the low byte
    {T_JMP,    M_ZP,    0x4C, K_ABS,  X_OP,   0},
    {T_JMP,    M_ABS,   0x4C, K_ABS,  X_OP,   0},
    {T_JMP,    M_ZIND,  0xB2, K_ZP,   X_OP,   0},
    {T_JMP,    M_AIND,  0x6C, K_ABS,  X_OP,   0},
    {T_GRP1,   M_IMM,   0x09, K_IMM,  X_NOST, 0},
    {T_GRP1,   M_ZP,    0x05, K_ZP,   0,      0},
    {T_GRP1,   M_ZPX,   0x15, K_ZP,   0,      0},
    {T_GRP1,   M_ZPY,   0x19, K_ABS,  0,      0},   // no zp,y form: absolute,y
    {T_GRP1,   M_ABS,   0x0D, K_ABS,  0,      0},
    {T_GRP1,   M_ABSX,  0x1D, K_ABS,  0,      0},
    {T_GRP1,   M_ABSY,  0x19, K_ABS,  0,      0},
    {T_GRP1,   M_INDX,  0x01, K_ZP,   0,      0},
    {T_GRP1,   M_INDY,  0x11, K_ZP,   0,      0},
    {T_SHF,    M_ACC,   0x0A, K_NONE, 0,      0},
    {T_SHF,    M_ZP,    0x06, K_ZP,   0,      0},
    {T_SHF,    M_ZPX,   0x16, K_ZP,   0,      0},
    {T_SHF,    M_ABS,   0x0E, K_ABS,  0,      0},
    {T_SHF,    M_ABSX,  0x1E, K_ABS,  0,      0},
    {T_BIT,    M_ZP,    0x24, K_ZP,   X_OP,   0},
    {T_BIT,    M_ABS,   0x2C, K_ABS,  X_OP,   0},
    {T_CPXY,   M_IMM,   0x00, K_IMM,  0,      0},
    {T_CPXY,   M_ZP,    0x04, K_ZP,   0,      0},
    {T_CPXY,   M_ABS,   0x0C, K_ABS,  0,      0},
    {T_LDX,    M_IMM,   0xA2, K_IMM,  X_OP,   0},
    {T_LDX,    M_ZP,    0xA6, K_ZP,   X_OP,   0},
    {T_LDX,    M_ZPY,   0xB6, K_ZP,   X_OP,   0},
    {T_LDX,    M_ABS,   0xAE, K_ABS,  X_OP,   0},
    {T_LDX,    M_ABSY,  0xBE, K_ABS,  X_OP,   0},
    {T_STX,    M_ZP,    0x86, K_ZP,   X_OP,   0},
    {T_STX,    M_ZPY,   0x96, K_ZP,   X_OP,   0},
    {T_STX,    M_ABSY,  0x96, K_ZP,   X_OP,   0},   // stx has only zp,y
    {T_STX,    M_ABS,   0x8E, K_ABS,  X_OP,   0},
    {T_LDY,    M_IMM,   0xA0, K_IMM,  X_OP,   0},
    {T_LDY,    M_ZP,    0xA4, K_ZP,   X_OP,   0},
    {T_LDY,    M_ZPX,   0xB4, K_ZP,   X_OP,   0},
    {T_LDY,    M_ABS,   0xAC, K_ABS,  X_OP,   0},
    {T_LDY,    M_ABSX,  0xBC, K_ABS,  X_OP,   0},
    {T_STY,    M_ZP,    0x84, K_ZP,   X_OP,   0},
    {T_STY,    M_ZPX,   0x94, K_ZP,   X_OP,   0},
    {T_STY,    M_ABSX,  0x94, K_ZP,   X_OP,   0},   // sty has only zp,x
    {T_STY,    M_ABS,   0x8C, K_ABS,  X_OP,   0},
    {T_MEM,    M_ZP,    0x00, K_ZP,   0,      0},
    {T_MEM,    M_ABS,   0x00, K_ZP,   0,      0},
    {T_MULDIV, M_ZPX,   0x00, K_ZP,   0,      0},
    {T_MULDIV, M_ABSX,  0x00, K_ZP,   0,      0},
    {0,        0,       0,    0,      0,      0},
};

// Execution cycles by opcode, as the 740 family manual gives them; xx: no such opcode.
constexpr uint8_t xx = 0x80;
constexpr uint8_t opcycles[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     7,  6,  7,  6, xx,  3,  5,  7,  3,  2,  2,  2, xx,  4,  6,  5,  // 0x
     2,  6,  2,  6, xx,  4,  6,  7,  2,  5,  2,  2, xx,  5,  7,  5,  // 1x
     6,  6,  5,  6,  3,  3,  5,  7,  4,  2,  2,  2,  4,  4,  6,  5,  // 2x
     2,  6,  2,  6, xx,  4,  6,  7,  2,  5,  2,  2,  4,  5,  7,  5,  // 3x
     6,  6,  2,  6,  5,  3,  5,  7,  3,  2,  2,  2,  3,  4,  6,  5,  // 4x
     2,  6, xx,  6, xx,  4,  6,  7,  2,  5, xx,  2, xx,  5,  7,  5,  // 5x
     6,  6, 15,  6,  3,  3,  5,  7,  4,  2,  2,  2,  5,  4,  6,  5,  // 6x
     2,  6, xx,  6, xx,  4,  6,  7,  2,  5, xx,  2, xx,  5,  7,  5,  // 7x
     4,  7,  8,  6,  4,  4,  4,  7,  2, xx,  2,  2,  5,  5,  5,  5,  // 8x
     2,  7, xx,  6,  5,  5,  5,  7,  2,  6,  2,  2, xx,  6, xx,  5,  // 9x
     2,  6,  2,  6,  3,  3,  3,  7,  2,  2,  2,  2,  4,  4,  4,  5,  // Ax
     2,  6,  4,  6,  4,  4,  4,  7,  2,  5,  2,  2,  5,  5,  5,  5,  // Bx
     2,  6,  2,  6,  3,  3,  5,  7,  2,  2,  2,  2,  4,  4,  6,  5,  // Cx
     2,  6, xx,  6, xx,  4,  6,  7,  2,  5, xx,  2, xx,  5,  7,  5,  // Dx
     2,  6, 16,  6,  3,  3,  5,  7,  2,  2,  2,  2,  4,  4,  6,  5,  // Ex
     2,  6, xx,  6, xx,  4,  6,  7,  2,  5, xx,  2, xx,  5,  7,  5,  // Fx
};

// 151 opcodes of the 6502, the 16 of the 740's own instructions and 64 bit instructions.
constexpr int entries(const uint8_t* t)
{
    int n = 0;
    for (int i = 0; i < 256; ++i)
        n += t[i] != xx;
    return n;
}
static_assert(entries(opcycles) == 231);

opentry mne[] = {
    {nullptr, ".enabl",    OP_ENABL,   0,  1},
    {nullptr, ".dsabl",    OP_ENABL,   0,  0},
    {nullptr, ".page",     OP_PAGE,    0,  0},
    {nullptr, ".title",    OP_TITLE,   0,  0},
    {nullptr, ".sbttl",    OP_TITLE,   0,  1},
    {nullptr, ".module",   OP_MODULE,  0,  0},
    {nullptr, ".include",  OP_INCLUDE, 0,  0},
    {nullptr, ".incbin",   OP_INCLUDE, 0,  1},
    {nullptr, ".area",     OP_AREA,    0,  0},
    {nullptr, ".psharea",  OP_AREA,    0,  1},
    {nullptr, ".poparea",  OP_AREA,    0,  2},
    {nullptr, ".bank",     OP_BANK,    0,  0},
    {nullptr, ".org",      OP_ORG,     0,  0},
    {nullptr, ".radix",    OP_RADIX,   0,  0},
    {nullptr, ".globl",    OP_GLOBL,   0,  0},
    {nullptr, ".local",    OP_LOCAL,   0,  0},
    {nullptr, ".if",       OP_IF,      0,  0},
    {nullptr, ".iff",      OP_IF,      0,  1},
    {nullptr, ".ift",      OP_IF,      0,  2},
    {nullptr, ".iftf",     OP_IF,      0,  3},
    {nullptr, ".ifdef",    OP_IF,      0,  4},
    {nullptr, ".ifndef",   OP_IF,      0,  5},
    {nullptr, ".ifgt",     OP_IF,      0,  6},
    {nullptr, ".iflt",     OP_IF,      0,  7},
    {nullptr, ".ifge",     OP_IF,      0,  8},
    {nullptr, ".ifle",     OP_IF,      0,  9},
    {nullptr, ".ifeq",     OP_IF,      0, 10},
    {nullptr, ".ifne",     OP_IF,      0, 11},
    {nullptr, ".ifb",      OP_IF,      0, 12},
    {nullptr, ".ifnb",     OP_IF,      0, 13},
    {nullptr, ".ifidn",    OP_IF,      0, 14},
    {nullptr, ".ifdif",    OP_IF,      0, 15},
    {nullptr, ".iif",      OP_IF,      0, 20},
    {nullptr, ".iiff",     OP_IF,      0, 21},
    {nullptr, ".iift",     OP_IF,      0, 22},
    {nullptr, ".iiftf",    OP_IF,      0, 23},
    {nullptr, ".iifdef",   OP_IF,      0, 24},
    {nullptr, ".iifndef",  OP_IF,      0, 25},
    {nullptr, ".iifgt",    OP_IF,      0, 26},
    {nullptr, ".iiflt",    OP_IF,      0, 27},
    {nullptr, ".iifge",    OP_IF,      0, 28},
    {nullptr, ".iifle",    OP_IF,      0, 29},
    {nullptr, ".iifeq",    OP_IF,      0, 30},
    {nullptr, ".iifne",    OP_IF,      0, 31},
    {nullptr, ".iifb",     OP_IF,      0, 32},
    {nullptr, ".iifnb",    OP_IF,      0, 33},
    {nullptr, ".iifidn",   OP_IF,      0, 34},
    {nullptr, ".iifdif",   OP_IF,      0, 35},
    {nullptr, ".else",     OP_IF,      0, 40},
    {nullptr, ".endif",    OP_IF,      0, 41},
    {nullptr, ".list",     OP_LIST,    0,  0},
    {nullptr, ".nlist",    OP_LIST,    0,  1},
    {nullptr, ".equ",      OP_EQU,     0,  0},
    {nullptr, ".gblequ",   OP_EQU,     0,  1},
    {nullptr, ".lclequ",   OP_EQU,     0,  2},
    {nullptr, ".byte",     OP_DATA,    0,  1},
    {nullptr, ".db",       OP_DATA,    0,  1},
    {nullptr, ".fcb",      OP_DATA,    0,  1},
    {nullptr, ".word",     OP_DATA,    0,  2},
    {nullptr, ".dw",       OP_DATA,    0,  2},
    {nullptr, ".fdb",      OP_DATA,    0,  2},
    {nullptr, ".blkb",     OP_BLK,     0,  1},
    {nullptr, ".ds",       OP_BLK,     0,  1},
    {nullptr, ".rmb",      OP_BLK,     0,  1},
    {nullptr, ".rs",       OP_BLK,     0,  1},
    {nullptr, ".blkw",     OP_BLK,     0,  2},
    {nullptr, ".ascii",    OP_ASCII,   0,  0},
    {nullptr, ".str",      OP_ASCII,   0,  0},
    {nullptr, ".fcc",      OP_ASCII,   0,  0},
    {nullptr, ".ascis",    OP_ASCII,   0,  1},
    {nullptr, ".strs",     OP_ASCII,   0,  1},
    {nullptr, ".asciz",    OP_ASCII,   0,  2},
    {nullptr, ".strz",     OP_ASCII,   0,  2},
    {nullptr, ".define",   OP_DEFINE,  0,  0},
    {nullptr, ".undefine", OP_DEFINE,  0,  1},
    {nullptr, ".even",     OP_BNDRY,   0,  0},
    {nullptr, ".odd",      OP_BNDRY,   0,  1},
    {nullptr, ".bndry",    OP_BNDRY,   0,  2},
    {nullptr, ".msg",      OP_MSG,     0,  0},
    {nullptr, ".assume",   OP_ERROR,   0,  0},
    {nullptr, ".error",    OP_ERROR,   0,  1},
    {nullptr, ".end",      OP_END,     0,  0},
    {nullptr, ".macro",    OP_MACRO,   0,  0},
    {nullptr, ".endm",     OP_MACRO,   0,  1},
    {nullptr, ".mexit",    OP_MACRO,   0,  2},
    {nullptr, ".nchr",     OP_MACRO,   0,  3},
    {nullptr, ".narg",     OP_MACRO,   0,  4},
    {nullptr, ".ntyp",     OP_MACRO,   0,  5},
    {nullptr, ".irp",      OP_MACRO,   0,  6},
    {nullptr, ".irpc",     OP_MACRO,   0,  7},
    {nullptr, ".rept",     OP_MACRO,   0,  8},
    {nullptr, ".nval",     OP_MACRO,   0,  9},
    {nullptr, ".mdelete",  OP_MACRO,   0, 10},
    {nullptr, ".trace",    OP_TRACE,   0,  0},
    {nullptr, ".ntrace",   OP_TRACE,   0,  1},

    {nullptr, ".setdp",   T_SETDP,    0, 0x00},
    {nullptr, ".dpgbl",   T_DPGBL,    0, 0x00},

    // Inherent: the opcode alone.
    {nullptr, "asla",     T_INH,      0, 0x0A},
    {nullptr, "lsra",     T_INH,      0, 0x4A},
    {nullptr, "rola",     T_INH,      0, 0x2A},
    {nullptr, "rora",     T_INH,      0, 0x6A},
    {nullptr, "deca",     T_INH,      0, 0x1A},
    {nullptr, "inca",     T_INH,      0, 0x3A},
    {nullptr, "brk",      T_INH,      0, 0x00},
    {nullptr, "clc",      T_INH,      0, 0x18},
    {nullptr, "cld",      T_INH,      0, 0xD8},
    {nullptr, "cli",      T_INH,      0, 0x58},
    {nullptr, "clv",      T_INH,      0, 0xB8},
    {nullptr, "dex",      T_INH,      0, 0xCA},
    {nullptr, "dey",      T_INH,      0, 0x88},
    {nullptr, "inx",      T_INH,      0, 0xE8},
    {nullptr, "iny",      T_INH,      0, 0xC8},
    {nullptr, "nop",      T_INH,      0, 0xEA},
    {nullptr, "pha",      T_INH,      0, 0x48},
    {nullptr, "php",      T_INH,      0, 0x08},
    {nullptr, "pla",      T_INH,      0, 0x68},
    {nullptr, "plp",      T_INH,      0, 0x28},
    {nullptr, "rti",      T_INH,      0, 0x40},
    {nullptr, "rts",      T_INH,      0, 0x60},
    {nullptr, "sec",      T_INH,      0, 0x38},
    {nullptr, "sed",      T_INH,      0, 0xF8},
    {nullptr, "sei",      T_INH,      0, 0x78},
    {nullptr, "tax",      T_INH,      0, 0xAA},
    {nullptr, "tay",      T_INH,      0, 0xA8},
    {nullptr, "tsx",      T_INH,      0, 0xBA},
    {nullptr, "txa",      T_INH,      0, 0x8A},
    {nullptr, "txs",      T_INH,      0, 0x9A},
    {nullptr, "tya",      T_INH,      0, 0x98},
    {nullptr, "clt",      T_INH,      0, 0x12},
    {nullptr, "set",      T_INH,      0, 0x32},
    {nullptr, "stp",      T_INH,      0, 0x42},
    {nullptr, "wit",      T_INH,      0, 0xC2},
    {nullptr, "slw",      T_INH,      0, 0xC2},
    {nullptr, "fst",      T_INH,      0, 0xE2},

    // Relative branches: |opcode|displacement|.
    {nullptr, "bpl",      T_BRA,      0, 0x10},
    {nullptr, "bmi",      T_BRA,      0, 0x30},
    {nullptr, "bvc",      T_BRA,      0, 0x50},
    {nullptr, "bvs",      T_BRA,      0, 0x70},
    {nullptr, "bra",      T_BRA,      0, 0x80},
    {nullptr, "bcc",      T_BRA,      0, 0x90},
    {nullptr, "bhs",      T_BRA,      0, 0x90},
    {nullptr, "bcs",      T_BRA,      0, 0xB0},
    {nullptr, "blo",      T_BRA,      0, 0xB0},
    {nullptr, "bne",      T_BRA,      0, 0xD0},
    {nullptr, "beq",      T_BRA,      0, 0xF0},

    {nullptr, "jsr",      T_JSR,      0, 0x20},
    {nullptr, "jmp",      T_JMP,      0, 0x4C},

    // Group one, by the "aaa" base of the column scheme; the "a" names are the same.
    {nullptr, "adc",      T_GRP1,     0, 0x60},
    {nullptr, "and",      T_GRP1,     0, 0x20},
    {nullptr, "cmp",      T_GRP1,     0, 0xC0},
    {nullptr, "eor",      T_GRP1,     0, 0x40},
    {nullptr, "lda",      T_GRP1,     0, 0xA0},
    {nullptr, "ora",      T_GRP1,     0, 0x00},
    {nullptr, "sbc",      T_GRP1,     0, 0xE0},
    {nullptr, "sta",      T_GRP1,     OPF_STORE, 0x80},
    {nullptr, "adca",     T_GRP1,     0, 0x60},
    {nullptr, "anda",     T_GRP1,     0, 0x20},
    {nullptr, "cmpa",     T_GRP1,     0, 0xC0},
    {nullptr, "eora",     T_GRP1,     0, 0x40},
    {nullptr, "ldaa",     T_GRP1,     0, 0xA0},
    {nullptr, "oraa",     T_GRP1,     0, 0x00},
    {nullptr, "sbca",     T_GRP1,     0, 0xE0},
    {nullptr, "staa",     T_GRP1,     OPF_STORE, 0x80},

    // Shifts, rotates, increment and decrement.
    {nullptr, "asl",      T_SHF,      0, 0x00},
    {nullptr, "lsr",      T_SHF,      0, 0x40},
    {nullptr, "rol",      T_SHF,      0, 0x20},
    {nullptr, "ror",      T_SHF,      0, 0x60},
    {nullptr, "dec",      T_SHF,      0, 0xC0},
    {nullptr, "inc",      T_SHF,      0, 0xE0},

    {nullptr, "bit",      T_BIT,      0, 0x20},
    {nullptr, "cpx",      T_CPXY,     0, 0xE0},
    {nullptr, "cpy",      T_CPXY,     0, 0xC0},
    {nullptr, "cmpx",     T_CPXY,     0, 0xE0},
    {nullptr, "cmpy",     T_CPXY,     0, 0xC0},
    {nullptr, "ldx",      T_LDX,      0, 0xA0},
    {nullptr, "stx",      T_STX,      0, 0x80},
    {nullptr, "ldy",      T_LDY,      0, 0xA0},
    {nullptr, "sty",      T_STY,      0, 0x80},

    // The 740's own: bit test and branch, memory-only, multiply and divide, load memory, bits.
    {nullptr, "bbs",      T_BBS,      0, 0x03},
    {nullptr, "bbc",      T_BBS,      0, 0x13},
    {nullptr, "com",      T_MEM,      0, 0x44},
    {nullptr, "tst",      T_MEM,      0, 0x64},
    {nullptr, "rrf",      T_MEM,      0, 0x82},
    {nullptr, "mul",      T_MULDIV,   0, 0x62},
    {nullptr, "div",      T_MULDIV,   0, 0xE2},
    {nullptr, "ldm",      T_LDM,      0, 0x3C},
    {nullptr, "clb",      T_CLB,      0, 0x1B},
    {nullptr, "seb",      T_CLB,      OPF_LAST, 0x0B},
};
