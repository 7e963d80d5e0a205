// Tables of the M8C assembler: keywords, operation rows, merge modes, cycle counts.
#include "qvasm.h"
#include "m8c.h"

const char* mchtitle = "Cypress M8C";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// The keyword codes give the modes 30-33 (a f x sp) from 0x1E on.
const mchreg4 m8ckw[] = {{"a", 0x1E}, {"f", 0x1F}, {"x", 0x20}, {"sp", 0x21}, {"reg", 0x22}, {"", 0}};
static_assert(O_A == 30 && O_F == 31 && O_X == 32 && O_SP == 33);

// Slot 1: the 12-bit relative offset, in place.
static moderec relmode = {bkwordmap, 0, 0x0FFF, 0x0FFF};
moderec* mchmodes[16] = {&bkwordmode, &relmode};
static_assert(M_REL >> 8 == 1);

// Cycles by the first code byte, as the M8C instruction set table gives them.
constexpr uint8_t m8ccyc[256] = {
//  x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
    15,  4,  6,  7,  7,  8,  9, 10,  4,  4,  6,  7,  7,  8,  9, 10,  // 0x
     4,  4,  6,  7,  7,  8,  9, 10,  5,  4,  6,  7,  7,  8,  9, 10,  // 1x
     5,  4,  6,  7,  7,  8,  9, 10, 11,  4,  6,  7,  7,  8,  9, 10,  // 2x
     9,  4,  6,  7,  7,  8,  9, 10,  5,  5,  7,  8,  8,  9, 10, 10,  // 3x
     4,  9, 10,  9, 10,  9, 10,  8,  9,  9, 10,  5,  7,  7,  5,  4,  // 4x
     4,  5,  6,  5,  6,  8,  9,  4,  6,  7,  5,  4,  4,  6,  7, 10,  // 5x
     5,  6,  8,  9,  4,  7,  8,  4,  7,  8,  4,  7,  8,  4,  7,  8,  // 6x
     4,  4,  4,  4,  4,  4,  7,  8,  4,  4,  7,  8, 13,  7, 10,  8,  // 7x
     5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 8x
    11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11,  // 9x
     5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // Ax
     5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // Bx
     5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // Cx
     5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // Dx
     7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  // Ex
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  // Fx
};
const cycdef m8ccycdef = {m8ccyc, 0, nullptr, nullptr, 0};

opentry mne[] = {
    #include "corebase.inc"

    // Arithmetic: k+1 .. k+7 by the operand forms.
    {nullptr, "add",   T_ADD,   0, 0x00},
    {nullptr, "adc",   T_ADD,   0, 0x08},
    {nullptr, "sub",   T_ADD,   0, 0x10},
    {nullptr, "sbb",   T_ADD,   0, 0x18},
    {nullptr, "cmp",   T_CMP,   0, 0x38},
    // Logic: as add, plus F and register space.
    {nullptr, "and",   T_LOG,   0, 0x20},
    {nullptr, "or",    T_LOG,   0, 0x28},
    {nullptr, "xor",   T_LOG,   0, 0x30},
    // Shifts and rotates: A, [e], [X+e].
    {nullptr, "asl",   T_SHIFT, 0, 0x64},
    {nullptr, "asr",   T_SHIFT, 0, 0x67},
    {nullptr, "rlc",   T_SHIFT, 0, 0x6A},
    {nullptr, "rrc",   T_SHIFT, 0, 0x6D},
    {nullptr, "cpl",   T_CPL,   0, 0x73},
    {nullptr, "inc",   T_INC,   0, 0x74},
    {nullptr, "dec",   T_INC,   0, 0x78},
    {nullptr, "tst",   T_TST,   0, 0x47},
    {nullptr, "swap",  T_SWAP,  0, 0x4B},
    {nullptr, "mvi",   T_MVI,   0, 0x3E},
    // Moves and exchanges.
    {nullptr, "mov",   T_MOV,   0, 0x50},
    {nullptr, "push",  T_PUSH,  0, 0x08},
    {nullptr, "pop",   T_PUSH,  0, 0x18},
    // No operand.
    {nullptr, "ssc",   T_INH,   0, 0x00},
    {nullptr, "romx",  T_INH,   0, 0x28},
    {nullptr, "halt",  T_INH,   0, 0x30},
    {nullptr, "nop",   T_INH,   0, 0x40},
    {nullptr, "reti",  T_INH,   0, 0x7E},
    {nullptr, "ret",   T_INH,   0, 0x7F},
    // opcode, 16-bit address.
    {nullptr, "lcall", T_LONG,  0, 0x7C},
    {nullptr, "ljmp",  T_LONG,  0, 0x7D},
    // |kkkk oooo|oooo oooo|: 12-bit relative.
    {nullptr, "jmp",   T_REL,   0, 0x80},
    {nullptr, "call",  T_REL,   0, 0x90},
    {nullptr, "jz",    T_REL,   0, 0xA0},
    {nullptr, "jnz",   T_REL,   0, 0xB0},
    {nullptr, "jc",    T_REL,   0, 0xC0},
    {nullptr, "jnc",   T_REL,   0, 0xD0},
    {nullptr, "jacc",  T_REL,   0, 0xE0},
    {nullptr, "index", T_REL,   OPF_LAST, 0xF0},
};
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 37);
