// Tables of the 740 assembler: operation rows, encoding columns, cycle counts, banks, areas, modes.
#include "qvasm.h"
#include "bkcom.h"
#include "m740.h"

// Supplies the constant data that drives the 740 back end: its title, banks and areas, merge
// modes, encoding columns, cycle counts and operation rows. A row of mne gives the encoder a type
// and a base value; the type selects the handler, and for most operand forms the type and the
// parsed mode together select a column of m740col. That column either adds its offset to the base
// or supplies the whole opcode. Cycle counts are indexed by opcode, so a new instruction must
// agree across the rows, the columns and the counts.
const char* mchtitle = "Mitsubishi 740 family";
const char* mchsrcext = "asm";

// Banks are chained backwards through their first member: this one ends the chain with null, and
// _DSEG points to it. The numbers 0 and 1 follow the same order.
bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
// Areas are chained in the same way as the banks, and each also points to the bank that holds it:
// _CODE to _CSEG, _DATA to _DSEG.
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Bit number of bbs, bbc, clb, seb: value bits 0-2 go to opcode bits 5-7.
static const uint8_t bitmap[32] = {0x85, 0x86, 0x87};
// The mask 0xE0 covers opcode bits 5-7 and 0x07 the three value bits. Bit number 5 (101) becomes
// 0xA0, so "bbs 5,a,label" with base 0x03 gives 0xA3. The zero-page form adds 4 to the base first
// and gives 0xA7.
static moderec bitmode = {bitmap, 1, 0xE0, 0x07};
// The position in this array is the slot number that an encoder puts in bits 8 and up of a
// relocation mode. Slot 0 is the shared word mode, slot 1 the bit number, and the remaining slots
// are null.
moderec* mchmodes[16] = {&bkwordmode, &bitmode};
// bitop in the encoder uses BITSLOT while bitmode is placed by hand, so moving one without the
// other must stop the build.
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
// The row is the high digit of the opcode and the column the low one: mul is 0x62, row 6x and
// column x2, 15 cycles. The table is constexpr so that the check below can read it while
// compiling. The extern declaration in m740.h gives it external linkage, which a constexpr object
// would otherwise lack, and the encoder's cycle definition needs that.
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
    // The parameter is a plain pointer that carries no length, so the array passed must have all
    // 256 cells. Each comparison adds 1 for a real opcode and 0 for xx.
    for (int i = 0; i < 256; ++i)
        n += t[i] != xx;
    return n;
}
// 151 + 16 + 64 = 231. An opcode added to or removed from the table changes this sum. Only the
// number of used cells is tested, not the cycle values in them.
static_assert(entries(opcycles) == 231);

// The last member is read according to the row type. For T_INH and T_BRA it is the opcode itself.
// For T_GRP1, T_SHF and T_CPXY it is a base: lda #1 takes 0xA0 + 0x09 = 0xA9. Columns marked X_OP
// carry the whole opcode instead, so bit on zero page is 0x24. The accumulator forms of dec and
// inc are chosen in the encoder, because 0xC0 + 0x0A and 0xE0 + 0x0A are dex and nop. OPF_STORE
// goes with the X_NOST column, sta with an immediate. OPF_LAST belongs on the final row and must
// move if rows are appended.
opentry mne[] = {
    #include "corebase.inc"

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
