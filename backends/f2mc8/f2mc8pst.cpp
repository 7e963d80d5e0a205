// Tables of the F2MC-8 assembler: operation rows, merge modes, the two cycle tables.
#include "qvasm.h"
#include "f2mc8.h"

const char* mchtitle = "Fujitsu F2MC8 Series";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1: bits 0-2 (a bit number, a vector number).
static moderec bitmode = {bkwordmap, 0, 0x07, 0x07};
moderec* mchmodes[16] = {&bkwordmode, &bitmode};
static_assert(M_BIT >> 8 == 1);

// Cycles of the F2MC-8L and of the F2MC-8FX by the first code byte: the counts known
// from the manuals (nop, mulu, divu, ret, reti, call, jmp, callv, the branches); the other
// opcodes list none until checked against the manuals. xx: no count.
constexpr uint8_t xx = 0x80;
constexpr uint8_t cyc8l[256] = {
//  x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     1, 19, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 0x
    xx, 21, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 1x
     4,  3, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 2x
     6,  6, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 3x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 4x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 5x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 6x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 7x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 8x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 9x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Ax
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Bx
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Cx
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Dx
    xx, xx, xx, xx, xx, xx, xx, xx,  6,  6,  6,  6,  6,  6,  6,  6,  // Ex
    xx, xx, xx, xx, xx, xx, xx, xx,  3,  3,  3,  3,  3,  3,  3,  3,  // Fx
};
constexpr uint8_t cyc8fx[256] = {
//  x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     1,  8, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 0x
    xx, 17, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 1x
     6,  4, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 2x
     8,  6, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 3x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 4x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 5x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 6x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 7x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 8x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 9x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Ax
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Bx
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Cx
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Dx
    xx, xx, xx, xx, xx, xx, xx, xx,  7,  7,  7,  7,  7,  7,  7,  7,  // Ex
    xx, xx, xx, xx, xx, xx, xx, xx,  4,  4,  4,  4,  4,  4,  4,  4,  // Fx
};
static const cycdef def8l = {cyc8l, 0, nullptr, nullptr, 0};
static const cycdef def8fx = {cyc8fx, 0, nullptr, nullptr, 0};
const cycdef* const f2cycdefs[2] = {&def8l, &def8fx};

opentry mne[] = {
    #include "corebase.inc"

    // A only.
    {nullptr, "mulu",     T_ACC,    0, 0x01},
    {nullptr, "divu",     T_ACC,    0, 0x11},
    {nullptr, "rolc",     T_ACC,    0, 0x02},
    {nullptr, "rorc",     T_ACC,    0, 0x03},
    // Moves; the ALU rows (flag 1: the word forms).
    {nullptr, "mov",      T_MOV,    0, 0x00},
    {nullptr, "movw",     T_MOVW,   0, 0x00},
    {nullptr, "cmp",      T_ALU,    0, 0x12},
    {nullptr, "addc",     T_ALU,    0, 0x22},
    {nullptr, "subc",     T_ALU,    0, 0x32},
    {nullptr, "xor",      T_ALU,    0, 0x52},
    {nullptr, "and",      T_ALU,    0, 0x62},
    {nullptr, "or",       T_ALU,    0, 0x72},
    {nullptr, "cmpw",     T_ALU,    1, 0x12},
    {nullptr, "addcw",    T_ALU,    1, 0x22},
    {nullptr, "subcw",    T_ALU,    1, 0x32},
    {nullptr, "xorw",     T_ALU,    1, 0x52},
    {nullptr, "andw",     T_ALU,    1, 0x62},
    {nullptr, "orw",      T_ALU,    1, 0x72},
    // Jumps and calls.
    {nullptr, "jmp",      T_JMP,    0, 0x21},
    {nullptr, "call",     T_CALL,   0, 0x31},
    {nullptr, "callv",    T_CALLV,  0, 0xE8},
    {nullptr, "pushw",    T_PUSHW,  0, 0x40},
    {nullptr, "popw",     T_PUSHW,  0, 0x50},
    {nullptr, "xch",      T_XCH,    0, 0x42},
    {nullptr, "xchw",     T_XCHW,   0, 0x43},
    // |oooo obbb| dir: bit operations (bbc/bbs then rel).
    {nullptr, "clrb",     T_BIT,    0, 0xA0},
    {nullptr, "setb",     T_BIT,    0, 0xA8},
    {nullptr, "bbc",      T_BBC,    0, 0xB0},
    {nullptr, "bbs",      T_BBC,    0, 0xB8},
    // Increments and decrements.
    {nullptr, "dec",      T_INCR,   0, 0xD8},
    {nullptr, "inc",      T_INCR,   0, 0xC8},
    {nullptr, "decw",     T_INCW,   0, 0xD0},
    {nullptr, "incw",     T_INCW,   0, 0xC0},
    // opcode, rel: branches.
    {nullptr, "bnc",      T_BR,     0, 0xF8},
    {nullptr, "bc",       T_BR,     0, 0xF9},
    {nullptr, "bp",       T_BR,     0, 0xFA},
    {nullptr, "bn",       T_BR,     0, 0xFB},
    {nullptr, "bnz",      T_BR,     0, 0xFC},
    {nullptr, "bz",       T_BR,     0, 0xFD},
    {nullptr, "bge",      T_BR,     0, 0xFE},
    {nullptr, "blt",      T_BR,     0, 0xFF},
    {nullptr, "bhs",      T_BR,     0, 0xF8},
    {nullptr, "blo",      T_BR,     0, 0xF9},
    {nullptr, "bne",      T_BR,     0, 0xFC},
    {nullptr, "beq",      T_BR,     0, 0xFD},
    // No operand.
    {nullptr, "nop",      T_INH,    0, 0x00},
    {nullptr, "swap",     T_INH,    0, 0x10},
    {nullptr, "ret",      T_INH,    0, 0x20},
    {nullptr, "reti",     T_INH,    0, 0x30},
    {nullptr, "clri",     T_INH,    0, 0x80},
    {nullptr, "clrc",     T_INH,    0, 0x81},
    {nullptr, "daa",      T_INH,    0, 0x84},
    {nullptr, "seti",     T_INH,    0, 0x90},
    {nullptr, "setc",     T_INH,    0, 0x91},
    {nullptr, "das",      T_INH,    0, 0x94},
    // Directives.
    {nullptr, ".setdp",   T_SETDP,  0, 0x00},
    {nullptr, ".dpgbl",   T_DPGBL,  0, 0x00},
    {nullptr, ".f2mc8l",  T_CPU,    0, 0x00},
    {nullptr, ".f2mc8fx", T_CPU,    OPF_LAST, 0x01},
};
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 59);
