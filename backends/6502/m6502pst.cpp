// Tables of the 6502 assembler: operation rows, encoding columns, cycle counts, banks, areas.
#include "qvasm.h"
#include "bkcom.h"
#include "m6502.h"

const char* mchtitle = "Rockwell 6502/6510/65C02";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

moderec* mchmodes[16] = {&bkwordmode};

// Encoding columns of the group rows: |aaa mmm cc| with the mode's offset added to the row's
// "aaa" base, or (X_OP) the whole opcode where the column scheme has a hole.
const m65col m6502col[] = {
//   type     mode    op    operand flags            needs
    {T_GRP1,  M_IMM,  0x09, K_IMM,  X_NOST,          0},
    {T_GRP1,  M_INDX, 0x01, K_ZP,   0,               0},
    {T_GRP1,  M_INDY, 0x11, K_ZP,   0,               0},
    {T_GRP1,  M_IND,  0x12, K_ZP,   0,               F65C02},   // (zp): x2 of the 65C02
    {T_GRP1,  M_ABS,  0x0D, K_ABS,  0,               0},
    {T_GRP1,  M_ZP,   0x05, K_ZP,   0,               0},
    {T_GRP1,  M_ABSX, 0x1D, K_ABS,  0,               0},
    {T_GRP1,  M_ZPX,  0x15, K_ZP,   0,               0},
    {T_GRP1,  M_ABSY, 0x19, K_ABS,  0,               0},
    {T_GRP1,  M_ZPY,  0x19, K_ABS,  0,               0},        // no zp,y form: absolute,y
    {T_SHF,   M_ACC,  0x0A, K_NONE, 0,               0},
    {T_SHF,   M_ABS,  0x0E, K_ABS,  0,               0},
    {T_SHF,   M_ZP,   0x06, K_ZP,   0,               0},
    {T_SHF,   M_ABSX, 0x1E, K_ABS,  0,               0},
    {T_SHF,   M_ZPX,  0x16, K_ZP,   0,               0},
    {T_BIT,   M_ABS,  0x2C, K_ABS,  X_OP,            0},
    {T_BIT,   M_ZP,   0x24, K_ZP,   X_OP,            0},
    {T_BIT,   M_IMM,  0x89, K_IMMU, X_OP,            F65C02},
    {T_BIT,   M_ABSX, 0x3C, K_ABS,  X_OP,            F65C02},
    {T_BIT,   M_ZPX,  0x34, K_ZP,   X_OP,            F65C02},
    {T_CPXY,  M_IMM,  0x00, K_IMM,  0,               0},
    {T_CPXY,  M_ABS,  0x0C, K_ABS,  0,               0},
    {T_CPXY,  M_ZP,   0x04, K_ZP,   0,               0},
    {T_LDSTX, M_IMM,  0x02, K_IMM,  X_NOST,          0},
    {T_LDSTX, M_ABS,  0x0E, K_ABS,  0,               0},
    {T_LDSTX, M_ZP,   0x06, K_ZP,   0,               0},
    {T_LDSTX, M_ABSY, 0xBE, K_ABS,  X_OP | X_LOAD,   0},
    {T_LDSTX, M_ABSY, 0x96, K_ZP,   X_OP | X_STORE,  0},        // stx has only zp,y
    {T_LDSTX, M_ZPY,  0x16, K_ZP,   0,               0},
    {T_LDSTY, M_IMM,  0x00, K_IMM,  X_NOST,          0},
    {T_LDSTY, M_ABS,  0x0C, K_ABS,  0,               0},
    {T_LDSTY, M_ZP,   0x04, K_ZP,   0,               0},
    {T_LDSTY, M_ABSX, 0xBC, K_ABS,  X_OP | X_LOAD,   0},
    {T_LDSTY, M_ABSX, 0x94, K_ZP,   X_OP | X_STORE,  0},        // sty has only zp,x
    {T_LDSTY, M_ZPX,  0x14, K_ZP,   0,               0},
    {T_STZ,   M_ABS,  0x9C, K_ABS,  X_OP,            0},
    {T_STZ,   M_ABSX, 0x9E, K_ABS,  X_OP,            0},
    {T_STZ,   M_ZP,   0x64, K_ZP,   X_OP,            0},
    {T_STZ,   M_ZPX,  0x74, K_ZP,   X_OP,            0},
    {T_TSB,   M_ABS,  0x0C, K_ABS,  0,               0},
    {T_TSB,   M_ZP,   0x04, K_ZP,   0,               0},
    {0,       0,      0,    0,      0,               0},
};

// Execution cycles by opcode, as the data sheets give them; xx: the set lacks the opcode.
constexpr uint8_t xx = 0x80;
constexpr int entries(const uint8_t* t)
{
    int n = 0;
    for (int i = 0; i < 256; ++i)
        n += t[i] != xx;
    return n;
}

// NMOS 6502: the published counts without page-crossing and taken-branch cycles.
constexpr uint8_t cyc6500[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     7,  6, xx, xx, xx,  3,  5, xx,  3,  2,  2, xx, xx,  4,  6, xx,  // 0x
     2,  5, xx, xx, xx,  4,  6, xx,  2,  4, xx, xx, xx,  4,  7, xx,  // 1x
     6,  6, xx, xx,  3,  3,  5, xx,  4,  2,  2, xx,  4,  4,  6, xx,  // 2x
     2,  5, xx, xx, xx,  4,  6, xx,  2,  4, xx, xx, xx,  4,  7, xx,  // 3x
     6,  6, xx, xx, xx,  3,  5, xx,  3,  2,  2, xx,  3,  4,  6, xx,  // 4x
     2,  5, xx, xx, xx,  4,  6, xx,  2,  4, xx, xx, xx,  4,  7, xx,  // 5x
     6,  6, xx, xx, xx,  3,  5, xx,  4,  2,  2, xx,  5,  4,  6, xx,  // 6x
     2,  5, xx, xx, xx,  4,  6, xx,  2,  4, xx, xx, xx,  4,  7, xx,  // 7x
    xx,  6, xx, xx,  3,  3,  3, xx,  2, xx,  2, xx,  4,  4,  4, xx,  // 8x
     2,  6, xx, xx,  4,  4,  4, xx,  2,  5,  2, xx, xx,  5, xx, xx,  // 9x
     2,  6,  2, xx,  3,  3,  3, xx,  2,  2,  2, xx,  4,  4,  4, xx,  // Ax
     2,  5, xx, xx,  4,  4,  4, xx,  2,  4,  2, xx,  4,  4,  4, xx,  // Bx
     2,  6, xx, xx,  3,  3,  5, xx,  2,  2,  2, xx,  4,  4,  6, xx,  // Cx
     2,  5, xx, xx, xx,  4,  6, xx,  2,  4, xx, xx, xx,  4,  7, xx,  // Dx
     2,  6, xx, xx,  3,  3,  5, xx,  2,  2,  2, xx,  4,  4,  6, xx,  // Ex
     2,  5, xx, xx, xx,  4,  6, xx,  2,  4, xx, xx, xx,  4,  7, xx,  // Fx
};
static_assert(entries(cyc6500) == 151);

// R65F11: the 6500 set with bbr/bbs and rmb/smb.
constexpr uint8_t cyc65f11[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     7,  6, xx, xx, xx,  3,  5,  5,  3,  2,  2, xx, xx,  4,  6,  7,  // 0x
     2,  5, xx, xx, xx,  4,  6,  5,  2,  4, xx, xx, xx,  4,  7,  7,  // 1x
     6,  6, xx, xx,  3,  3,  5,  5,  4,  2,  2, xx,  4,  4,  6,  7,  // 2x
     2,  5, xx, xx, xx,  4,  6,  5,  2,  4, xx, xx, xx,  4,  7,  7,  // 3x
     6,  6, xx, xx, xx,  3,  5,  5,  3,  2,  2, xx,  3,  4,  6,  7,  // 4x
     2,  5, xx, xx, xx,  4,  6,  5,  2,  4, xx, xx, xx,  4,  7,  7,  // 5x
     6,  6, xx, xx, xx,  3,  5,  5,  4,  2,  2, xx,  5,  4,  6,  7,  // 6x
     2,  5, xx, xx, xx,  4,  6,  5,  2,  4, xx, xx, xx,  4,  7,  7,  // 7x
    xx,  6, xx, xx,  3,  3,  3,  5,  2, xx,  2, xx,  4,  4,  4,  7,  // 8x
     2,  6, xx, xx,  4,  4,  4,  5,  2,  5,  2, xx, xx,  5, xx,  7,  // 9x
     2,  6,  2, xx,  3,  3,  3,  5,  2,  2,  2, xx,  4,  4,  4,  7,  // Ax
     2,  5, xx, xx,  4,  4,  4,  5,  2,  4,  2, xx,  4,  4,  4,  7,  // Bx
     2,  6, xx, xx,  3,  3,  5,  5,  2,  2,  2, xx,  4,  4,  6,  7,  // Cx
     2,  5, xx, xx, xx,  4,  6,  5,  2,  4, xx, xx, xx,  4,  7,  7,  // Dx
     2,  6, xx, xx,  3,  3,  5,  5,  2,  2,  2, xx,  4,  4,  6,  7,  // Ex
     2,  5, xx, xx, xx,  4,  6,  5,  2,  4, xx, xx, xx,  4,  7,  7,  // Fx
};
static_assert(entries(cyc65f11) == 183);

// R65C00: adds bra, phx phy plx ply and mul.
constexpr uint8_t cyc65c00[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     7,  6, 10, xx, xx,  3,  5,  5,  3,  2,  2, xx, xx,  4,  6,  7,  // 0x
     2,  5, xx, xx, xx,  4,  6,  5,  2,  4, xx, xx, xx,  4,  7,  7,  // 1x
     6,  6, xx, xx,  3,  3,  5,  5,  4,  2,  2, xx,  4,  4,  6,  7,  // 2x
     2,  5, xx, xx, xx,  4,  6,  5,  2,  4, xx, xx, xx,  4,  7,  7,  // 3x
     6,  6, xx, xx, xx,  3,  5,  5,  3,  2,  2, xx,  3,  4,  6,  7,  // 4x
     2,  5, xx, xx, xx,  4,  6,  5,  2,  4,  3, xx, xx,  4,  7,  7,  // 5x
     6,  6, xx, xx, xx,  3,  5,  5,  4,  2,  2, xx,  5,  4,  6,  7,  // 6x
     2,  5, xx, xx, xx,  4,  6,  5,  2,  4,  4, xx, xx,  4,  7,  7,  // 7x
     4,  6, xx, xx,  3,  3,  3,  5,  2, xx,  2, xx,  4,  4,  4,  7,  // 8x
     2,  6, xx, xx,  4,  4,  4,  5,  2,  5,  2, xx, xx,  5, xx,  7,  // 9x
     2,  6,  2, xx,  3,  3,  3,  5,  2,  2,  2, xx,  4,  4,  4,  7,  // Ax
     2,  5, xx, xx,  4,  4,  4,  5,  2,  4,  2, xx,  4,  4,  4,  7,  // Bx
     2,  6, xx, xx,  3,  3,  5,  5,  2,  2,  2, xx,  4,  4,  6,  7,  // Cx
     2,  5, xx, xx, xx,  4,  6,  5,  2,  4,  3, xx, xx,  4,  7,  7,  // Dx
     2,  6, xx, xx,  3,  3,  5,  5,  2,  2,  2, xx,  4,  4,  6,  7,  // Ex
     2,  5, xx, xx, xx,  4,  6,  5,  2,  4,  4, xx, xx,  4,  7,  7,  // Fx
};
static_assert(entries(cyc65c00) == 189);

// 65C02: the R65C00 set without mul, with the CMOS modes, stz, trb and tsb.
constexpr uint8_t cyc65c02[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     7,  6, xx, xx,  5,  3,  5,  5,  3,  2,  2, xx,  6,  4,  6,  7,  // 0x
     2,  5,  5, xx,  5,  4,  6,  5,  2,  4,  2, xx,  6,  4,  6,  7,  // 1x
     6,  6, xx, xx,  3,  3,  5,  5,  4,  2,  2, xx,  4,  4,  6,  7,  // 2x
     2,  5,  5, xx,  4,  4,  6,  5,  2,  4,  2, xx,  4,  4,  6,  7,  // 3x
     6,  6, xx, xx, xx,  3,  5,  5,  3,  2,  2, xx,  3,  4,  6,  7,  // 4x
     2,  5,  5, xx, xx,  4,  6,  5,  2,  4,  3, xx, xx,  4,  6,  7,  // 5x
     6,  6, xx, xx,  3,  3,  5,  5,  4,  2,  2, xx,  6,  4,  6,  7,  // 6x
     2,  5,  5, xx,  4,  4,  6,  5,  2,  4,  4, xx,  6,  4,  6,  7,  // 7x
     4,  6, xx, xx,  3,  3,  3,  5,  2,  2,  2, xx,  4,  4,  4,  7,  // 8x
     2,  6,  5, xx,  4,  4,  4,  5,  2,  5,  2, xx,  4,  5,  5,  7,  // 9x
     2,  6,  2, xx,  3,  3,  3,  5,  2,  2,  2, xx,  4,  4,  4,  7,  // Ax
     2,  5,  5, xx,  4,  4,  4,  5,  2,  4,  2, xx,  4,  4,  4,  7,  // Bx
     2,  6, xx, xx,  3,  3,  5,  5,  2,  2,  2, xx,  4,  4,  6,  7,  // Cx
     2,  5,  5, xx, xx,  4,  6,  5,  2,  4,  3, xx, xx,  4,  7,  7,  // Dx
     2,  6, xx, xx,  3,  3,  5,  5,  2,  2,  2, xx,  4,  4,  6,  7,  // Ex
     2,  5,  5, xx, xx,  4,  6,  5,  2,  4,  4, xx, xx,  4,  7,  7,  // Fx
};
static_assert(entries(cyc65c02) == 210);

opentry mne[] = {
    #include "corebase.inc"

    {nullptr, ".setdp",    T_SETDP,    0,  0},
    {nullptr, ".dpgbl",    T_DPGBL,    0,  0},
    {nullptr, ".r6500",    T_R6500,    0,  0},
    {nullptr, ".r65f11",   T_R65F11,   0,  0},
    {nullptr, ".r65c00",   T_R65C00,   0,  0},
    {nullptr, ".r65c02",   T_R65C02,   0,  0},

    // Inherent: the opcode alone.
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

    // Relative branches: |opcode|displacement|.
    {nullptr, "bpl",      T_BRA,      0, 0x10},
    {nullptr, "bmi",      T_BRA,      0, 0x30},
    {nullptr, "bvc",      T_BRA,      0, 0x50},
    {nullptr, "bvs",      T_BRA,      0, 0x70},
    {nullptr, "bcc",      T_BRA,      0, 0x90},
    {nullptr, "bhs",      T_BRA,      0, 0x90},
    {nullptr, "bcs",      T_BRA,      0, 0xB0},
    {nullptr, "blo",      T_BRA,      0, 0xB0},
    {nullptr, "bne",      T_BRA,      0, 0xD0},
    {nullptr, "beq",      T_BRA,      0, 0xF0},

    {nullptr, "jsr",       T_JSR,      0, 0x20},
    {nullptr, "jmp",       T_JMP,      0, 0x4C},

    // Group one, by the "aaa" base of the column scheme.
    {nullptr, "adc",       T_GRP1,     0, 0x60},
    {nullptr, "and",       T_GRP1,     0, 0x20},
    {nullptr, "cmp",       T_GRP1,     0, 0xC0},
    {nullptr, "eor",       T_GRP1,     0, 0x40},
    {nullptr, "lda",       T_GRP1,     0, 0xA0},
    {nullptr, "ora",       T_GRP1,     0, 0x00},
    {nullptr, "sbc",       T_GRP1,     0, 0xE0},
    {nullptr, "sta",       T_GRP1,     OPF_STORE, 0x80},

    // Shifts, rotates, increment and decrement.
    {nullptr, "asl",       T_SHF,      0, 0x00},
    {nullptr, "lsr",       T_SHF,      0, 0x40},
    {nullptr, "rol",       T_SHF,      0, 0x20},
    {nullptr, "ror",       T_SHF,      0, 0x60},
    {nullptr, "dec",       T_SHF,      0, 0xC0},
    {nullptr, "inc",       T_SHF,      0, 0xE0},

    {nullptr, "bit",       T_BIT,      0, 0x20},
    {nullptr, "cpx",       T_CPXY,     0, 0xE0},
    {nullptr, "cpy",       T_CPXY,     0, 0xC0},
    {nullptr, "ldx",       T_LDSTX,    0, 0xA0},
    {nullptr, "stx",       T_LDSTX,    OPF_STORE, 0x80},
    {nullptr, "ldy",       T_LDSTY,    0, 0xA0},
    {nullptr, "sty",       T_LDSTY,    OPF_STORE, 0x80},

    // R65F11: bit test and branch |bbbb 1111|, bit reset and set |bbbb 0111|.
    {nullptr, "bbr0",      T_BBR,      0, 0x0F},
    {nullptr, "bbr1",      T_BBR,      0, 0x1F},
    {nullptr, "bbr2",      T_BBR,      0, 0x2F},
    {nullptr, "bbr3",      T_BBR,      0, 0x3F},
    {nullptr, "bbr4",      T_BBR,      0, 0x4F},
    {nullptr, "bbr5",      T_BBR,      0, 0x5F},
    {nullptr, "bbr6",      T_BBR,      0, 0x6F},
    {nullptr, "bbr7",      T_BBR,      0, 0x7F},
    {nullptr, "bbs0",      T_BBR,      0, 0x8F},
    {nullptr, "bbs1",      T_BBR,      0, 0x9F},
    {nullptr, "bbs2",      T_BBR,      0, 0xAF},
    {nullptr, "bbs3",      T_BBR,      0, 0xBF},
    {nullptr, "bbs4",      T_BBR,      0, 0xCF},
    {nullptr, "bbs5",      T_BBR,      0, 0xDF},
    {nullptr, "bbs6",      T_BBR,      0, 0xEF},
    {nullptr, "bbs7",      T_BBR,      0, 0xFF},
    {nullptr, "rmb0",      T_RMB,      0, 0x07},
    {nullptr, "rmb1",      T_RMB,      0, 0x17},
    {nullptr, "rmb2",      T_RMB,      0, 0x27},
    {nullptr, "rmb3",      T_RMB,      0, 0x37},
    {nullptr, "rmb4",      T_RMB,      0, 0x47},
    {nullptr, "rmb5",      T_RMB,      0, 0x57},
    {nullptr, "rmb6",      T_RMB,      0, 0x67},
    {nullptr, "rmb7",      T_RMB,      0, 0x77},
    {nullptr, "smb0",      T_RMB,      0, 0x87},
    {nullptr, "smb1",      T_RMB,      0, 0x97},
    {nullptr, "smb2",      T_RMB,      0, 0xA7},
    {nullptr, "smb3",      T_RMB,      0, 0xB7},
    {nullptr, "smb4",      T_RMB,      0, 0xC7},
    {nullptr, "smb5",      T_RMB,      0, 0xD7},
    {nullptr, "smb6",      T_RMB,      0, 0xE7},
    {nullptr, "smb7",      T_RMB,      0, 0xF7},

    // R65C00.
    {nullptr, "bra",       T_BRAL,     0, 0x80},
    {nullptr, "phx",       T_PHPL,     0, 0xDA},
    {nullptr, "phy",       T_PHPL,     0, 0x5A},
    {nullptr, "plx",       T_PHPL,     0, 0xFA},
    {nullptr, "ply",       T_PHPL,     0, 0x7A},
    {nullptr, "mul",       T_MUL,      0, 0x02},

    // 65C02.
    {nullptr, "stz",       T_STZ,      0, 0x60},
    {nullptr, "trb",       T_TSB,      0, 0x10},
    {nullptr, "tsb",       T_TSB,      OPF_LAST, 0x00},
};
