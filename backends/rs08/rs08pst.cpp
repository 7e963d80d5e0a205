// Tables of the RS08 assembler: operation rows, registers, cycle counts, banks, areas, modes.
#include "qvasm.h"
#include "rs08.h"

const char* mchtitle = "Freescale/NXP - RS08 Series";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1 the bit number in opcode bits 1-3, slot 2 a tiny address (4 bits), slot 3 a short
// address (5 bits), both in the low bits of the opcode.
static moderec tinymode = {bkwordmap, 0, 0x0F, 0x0F};
static moderec shortmode = {bkwordmap, 0, 0x1F, 0x1F};
moderec* mchmodes[16] = {&bkwordmode, &m68bitmode, &tinymode, &shortmode};
static_assert(M68BITSLOT == 1 && G_TINY == 2 && G_SHORT == 3);

// Registers: the codes are the addressing modes of a bare register.
const mchreg4 rs08reg[] = {
    {"a", M_A},
    {"x", M_X},
    {"", 0},
};

constexpr uint8_t xx = 0x80;    // the opcode does not exist (no count)

// RS08 execution cycles by opcode: the bus cycles of each instruction (0x7D, sub at tiny
// address 0x0D, is listed with 5).
constexpr uint8_t opcycles[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 0x  brset brclr
     5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 1x  bset bclr
     4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  // 2x  inc tiny
     3,  5, xx, xx,  3,  3,  3,  3,  1,  1,  5,  7,  5, xx,  4,  3,  // 3x  bra cbeq bcc bcs bne beq clc sec dec dbnz inc mov clr
    xx,  4,  1,  1,  1,  1,  1, xx,  1,  1,  1,  4,  1, xx,  5,  1,  // 4x  cbeqa sla coma lsra sha rora lsla rola deca dbnza inca mov clra
     4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  // 5x  dec tiny
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 6x  add tiny
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  5,  3,  3,  // 7x  sub tiny
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 8x  clr short
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 9x  clr short
     2,  2,  2, xx,  2, xx,  2, xx,  2,  2,  2,  2,  1,  3,  2,  2,  // Ax  immediate: sub cmp sbc and lda eor adc ora add; nop bsr stop wait
     3,  3,  3, xx,  3, xx,  3,  3,  3,  3,  3,  3,  4,  4,  3,  5,  // Bx  direct: sub cmp sbc and lda sta eor adc ora add; jmp jsr rts bgnd
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // Cx  lda short
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // Dx  lda short
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // Ex  sta short
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // Fx  sta short
};

// 245 opcodes, of 1 to 7 cycles.
static_assert(cycentries(opcycles, 1, 7) == 245 && cycentries(opcycles, xx, xx) == 11);

opentry mne[] = {
    #include "corebase.inc"

    // Tiny form in the opcode (inc dec add sub), by the tiny opcode.
    {nullptr, "inc",       T_TINY,     0, 0x20},
    {nullptr, "dec",       T_TINY,     0, 0x50},
    {nullptr, "add",       T_TINY,     0, 0x60},
    {nullptr, "sub",       T_TINY,     0, 0x70},

    // Short form in the opcode, by the short opcode.
    {nullptr, "clr",       T_CLR,      0, 0x80},
    {nullptr, "lda",       T_LDST,     0, 0xC0},
    {nullptr, "sta",       T_LDST,     0, 0xE0},

    // Direct only, by the direct opcode; the immediate opcode is that AND 0xAF.
    {nullptr, "cmp",       T_MEM,      0, 0xB1},
    {nullptr, "sbc",       T_MEM,      0, 0xB2},
    {nullptr, "and",       T_MEM,      0, 0xB4},
    {nullptr, "eor",       T_MEM,      0, 0xB8},
    {nullptr, "adc",       T_MEM,      0, 0xB9},
    {nullptr, "ora",       T_MEM,      0, 0xBA},

    // Relative branches: opcode, 8-bit displacement; brn always has displacement 0.
    {nullptr, "bra",       T_BRA,      0, 0x30},
    {nullptr, "bcc",       T_BRA,      0, 0x34},
    {nullptr, "bhs",       T_BRA,      0, 0x34},
    {nullptr, "bcs",       T_BRA,      0, 0x35},
    {nullptr, "blo",       T_BRA,      0, 0x35},
    {nullptr, "bne",       T_BRA,      0, 0x36},
    {nullptr, "beq",       T_BRA,      0, 0x37},
    {nullptr, "bsr",       T_BRA,      0, 0xAD},
    {nullptr, "brn",       T_BRN,      0, 0x30},

    // Jumps: opcode, two-byte address.
    {nullptr, "jmp",       T_JMP,      0, 0xBC},
    {nullptr, "jsr",       T_JMP,      0, 0xBD},

    // Bit instructions, bit number in opcode bits 1-3.
    {nullptr, "bset",      T_BSET,     0, 0x10},
    {nullptr, "bclr",      T_BSET,     0, 0x11},
    {nullptr, "brset",     T_BRSET,    0, 0x00},
    {nullptr, "brclr",     T_BRSET,    0, 0x01},

    // Compare and branch, decrement and branch.
    {nullptr, "cbeq",      T_CBEQ,     0, 0x31},
    {nullptr, "cbeqa",     T_CBEQA,    0, 0x41},
    {nullptr, "cbeqx",     T_CBEQX,    0, 0x31},
    {nullptr, "dbnz",      T_DBNZ,     0, 0x3B},
    {nullptr, "dbnza",     T_DBNZA,    0, 0x4B},
    {nullptr, "dbnzx",     T_DBNZX,    0, 0x3B},

    // Moves: mov, and ldx stx tst tstx through it.
    {nullptr, "mov",       T_MOV,      0, 0x4E},
    {nullptr, "ldx",       T_LDX,      0, 0x4E},
    {nullptr, "stx",       T_STX,      0, 0x4E},
    {nullptr, "tst",       T_TST,      0, 0x4E},
    {nullptr, "tstx",      T_TSTX,     0, 0x4E},

    // Inherent: the opcode alone (tax = stax, txa = ldax, asla = lsla).
    {nullptr, "clc",       T_INH,      0, 0x38},
    {nullptr, "sec",       T_INH,      0, 0x39},
    {nullptr, "sla",       T_INH,      0, 0x42},
    {nullptr, "coma",      T_INH,      0, 0x43},
    {nullptr, "lsra",      T_INH,      0, 0x44},
    {nullptr, "sha",       T_INH,      0, 0x45},
    {nullptr, "rora",      T_INH,      0, 0x46},
    {nullptr, "asla",      T_INH,      0, 0x48},
    {nullptr, "lsla",      T_INH,      0, 0x48},
    {nullptr, "rola",      T_INH,      0, 0x49},
    {nullptr, "deca",      T_INH,      0, 0x4A},
    {nullptr, "inca",      T_INH,      0, 0x4C},
    {nullptr, "clra",      T_INH,      0, 0x4F},
    {nullptr, "tax",       T_INH,      0, 0xEF},
    {nullptr, "txa",       T_INH,      0, 0xCF},
    {nullptr, "nop",       T_INH,      0, 0xAC},
    {nullptr, "stop",      T_INH,      0, 0xAE},
    {nullptr, "wait",      T_INH,      0, 0xAF},
    {nullptr, "rts",       T_INH,      0, 0xBE},
    {nullptr, "bgnd",      T_INH,      0, 0xBF},
    {nullptr, "addx",      T_INH,      0, 0x6F},
    {nullptr, "clrx",      T_INH,      0, 0x8F},
    {nullptr, "decx",      T_INH,      0, 0x5F},
    {nullptr, "incx",      T_INH,      0, 0x2F},
    {nullptr, "stax",      T_INH,      0, 0xEF},
    {nullptr, "ldax",      T_INH,      0, 0xCF},
    {nullptr, "subx",      T_INH,      0, 0x7F},

    // Two fixed bytes, high byte first: the direct rows on X (0x0F), and tsta = ora #0.
    {nullptr, "adcx",      T_INH2,     0, 0xB90F},
    {nullptr, "andx",      T_INH2,     0, 0xB40F},
    {nullptr, "cmpx",      T_INH2,     0, 0xB10F},
    {nullptr, "eorx",      T_INH2,     0, 0xB80F},
    {nullptr, "orax",      T_INH2,     0, 0xBA0F},
    {nullptr, "sbcx",      T_INH2,     0, 0xB20F},
    {nullptr, "tsta",      T_INH2,     0, 0xAA00},

    // Accumulator only: the operand must be A.
    {nullptr, "sl",        T_ACC,      0, 0x42},
    {nullptr, "com",       T_ACC,      0, 0x43},
    {nullptr, "lsr",       T_ACC,      0, 0x44},
    {nullptr, "sh",        T_ACC,      0, 0x45},
    {nullptr, "ror",       T_ACC,      0, 0x46},
    {nullptr, "asl",       T_ACC,      0, 0x48},
    {nullptr, "lsl",       T_ACC,      0, 0x48},
    {nullptr, "rol",       T_ACC,      OPF_LAST, 0x49},
};

// The 95 rows of the core's base set, then 81 instruction rows.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 81);
