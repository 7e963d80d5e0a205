// Tables of the F8 / 3870 assembler: operation rows, registers, merge modes, cycle counts.
#include "qvasm.h"
#include "f8.h"

const char* mchtitle = "Fairchild F8 / Mostek 3870";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1: the low 3 bits of the opcode; slot 2: the low 4 bits.
static moderec low3mode = {bkwordmap, 0, 0x07, 0x07};
static moderec low4mode = {bkwordmap, 0, 0x0F, 0x0F};
moderec* mchmodes[16] = {&bkwordmode, &low3mode, &low4mode};
static_assert((M_LOW3 >> 8) == 1 && (M_LOW4 >> 8) == 2);

// Register names by class; the code is class << 8 | register number.
static const mchreg6 accregs[] = {
    {"a", R_ACC << 8 | 0}, {"is", R_ACC << 8 | 1}, {"w", R_ACC << 8 | 2}, {"", 0},
};
static const mchreg6 spadregs[] = {
    {"s", R_SPAD << 8 | 12}, {"i", R_SPAD << 8 | 13}, {"d", R_SPAD << 8 | 14}, {"", 0},
};
static const mchreg6 kqregs[] = {
    {"ku", R_KQ << 8 | 12}, {"kl", R_KQ << 8 | 13}, {"qu", R_KQ << 8 | 14},
    {"ql", R_KQ << 8 | 15}, {"", 0},
};
static const mchreg6 scrregs[] = {
    {"r0", R_SCR << 8 | 0},  {"r1", R_SCR << 8 | 1},   {"r2", R_SCR << 8 | 2},
    {"r3", R_SCR << 8 | 3},  {"r4", R_SCR << 8 | 4},   {"r5", R_SCR << 8 | 5},
    {"r6", R_SCR << 8 | 6},  {"r7", R_SCR << 8 | 7},   {"r8", R_SCR << 8 | 8},
    {"r9", R_SCR << 8 | 9},  {"r10", R_SCR << 8 | 10}, {"r11", R_SCR << 8 | 11},
    {"j", R_SCR << 8 | 9},   {"hu", R_SCR << 8 | 10},  {"hl", R_SCR << 8 | 11},
    {"", 0},
};
static const mchreg6 ptrregs[] = {
    {"pc0", R_PTR << 8 | 0}, {"p0", R_PTR << 8 | 0}, {"pc1", R_PTR << 8 | 1},
    {"pc", R_PTR << 8 | 0},  {"p1", R_PTR << 8 | 1}, {"p", R_PTR << 8 | 1},
    {"dc0", R_PTR << 8 | 2}, {"dc", R_PTR << 8 | 2}, {"d0", R_PTR << 8 | 2},
    {"h", R_PTR << 8 | 4},   {"k", R_PTR << 8 | 5},  {"q", R_PTR << 8 | 6},
    {"", 0},
};
const mchreg6* const f8regs[5] = {accregs, spadregs, kqregs, scrregs, ptrregs};

// Execution cycles by opcode (in machine cycles of the published instruction set);
// xx: no such opcode, no count.
constexpr uint8_t xx = 0x80;
constexpr uint8_t f8cycles[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
      4,  4,  4,  4,  4,  4,  4,  4, 16, 16,  4,  4, 16, 16, 16, 16,  // 0x  lr
     16, 16,  4,  4,  4,  4, 10, 10,  4,  4,  8,  8,  8,  8,  4,  4,  // 1x  lr sr sl lm st com lnk di ei pop
     10, 10, 10, 10, 10, 10, 16, 16, 26, 22, 24,  4,  8, xx, xx, xx,  // 2x  li..ci in out pi jmp dci nop xdc
      6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6, xx,  // 3x  ds
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4, xx,  // 4x  lr a,r
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4, xx,  // 5x  lr r,a
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  // 6x  lisu lisl
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  // 7x  lis
     14, 14, 14, 14, 14, 14, 14, 14, 10, 10, 10, 10, 10, 10, 10, 14,  // 8x  bt am..adc br7
     14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14,  // 9x  bf
     16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16,  // Ax  ins
     16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16,  // Bx  outs
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4, xx,  // Cx  as
      8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8, xx,  // Dx  asd
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4, xx,  // Ex  xs
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4, xx,  // Fx  ns
};
const cycdef f8cycdef = {f8cycles, 0, nullptr, nullptr, 0};

// Ten opcodes have no count: 2D-2F, 3F, 4F, 5F, CF, DF, EF, FF.
static_assert(cycentries(f8cycles, xx, xx) == 10);

opentry mne[] = {
    #include "corebase.inc"

    // |0110 0vvv| |0110 1vvv|: the 3-bit ISAR half; |0111 vvvv|: a 4-bit immediate.
    {nullptr, "lisu",  T_3BIT,  0, 0x60},
    {nullptr, "lisl",  T_3BIT,  0, 0x68},
    {nullptr, "lis",   T_4BIT,  0, 0x70},
    // opcode, immediate byte.
    {nullptr, "li",    T_IMM,   0, 0x20},
    {nullptr, "ni",    T_IMM,   0, 0x21},
    {nullptr, "oi",    T_IMM,   0, 0x22},
    {nullptr, "xi",    T_IMM,   0, 0x23},
    {nullptr, "ai",    T_IMM,   0, 0x24},
    {nullptr, "ci",    T_IMM,   0, 0x25},
    // opcode, address high, address low.
    {nullptr, "pi",    T_ADDR,  0, 0x28},
    {nullptr, "jmp",   T_ADDR,  0, 0x29},
    {nullptr, "dci",   T_ADDR,  0, 0x2A},
    // sr/sl 1 and 4: 12/13, 14/15.
    {nullptr, "sr",    T_SHIFT, 0, 0x12},
    {nullptr, "sl",    T_SHIFT, 0, 0x13},
    {nullptr, "lr",    T_LR,    0, 0x00},
    // |oooo rrrr|: scratchpad register 0-11, or 12-14 for S, I, D through the ISAR.
    {nullptr, "ds",    T_SCR,   0, 0x30},
    {nullptr, "as",    T_SCR,   0, 0xC0},
    {nullptr, "asd",   T_SCR,   0, 0xD0},
    {nullptr, "xs",    T_SCR,   0, 0xE0},
    {nullptr, "ns",    T_SCR,   0, 0xF0},
    // opcode, port byte; |101o pppp|: ports 0-15.
    {nullptr, "in",    T_PORT,  0, 0x26},
    {nullptr, "out",   T_PORT,  0, 0x27},
    {nullptr, "ins",   T_PORT4, 0, 0xA0},
    {nullptr, "outs",  T_PORT4, 0, 0xB0},
    // The opcode alone.
    {nullptr, "pk",    T_INH,   0, 0x0C},
    {nullptr, "sr1",   T_INH,   0, 0x12},
    {nullptr, "sl1",   T_INH,   0, 0x13},
    {nullptr, "sr4",   T_INH,   0, 0x14},
    {nullptr, "sl4",   T_INH,   0, 0x15},
    {nullptr, "lm",    T_INH,   0, 0x16},
    {nullptr, "st",    T_INH,   0, 0x17},
    {nullptr, "com",   T_INH,   0, 0x18},
    {nullptr, "lnk",   T_INH,   0, 0x19},
    {nullptr, "di",    T_INH,   0, 0x1A},
    {nullptr, "ei",    T_INH,   0, 0x1B},
    {nullptr, "pop",   T_INH,   0, 0x1C},
    {nullptr, "inc",   T_INH,   0, 0x1F},
    {nullptr, "nop",   T_INH,   0, 0x2B},
    {nullptr, "xdc",   T_INH,   0, 0x2C},
    {nullptr, "clr",   T_INH,   0, 0x70},
    {nullptr, "am",    T_INH,   0, 0x88},
    {nullptr, "amd",   T_INH,   0, 0x89},
    {nullptr, "nm",    T_INH,   0, 0x8A},
    {nullptr, "om",    T_INH,   0, 0x8B},
    // |1000 0ttt| disp: bt with a 3-bit mask; |1001 tttt| disp: bf with a 4-bit mask.
    {nullptr, "bt",    T_BT,    0, 0x80},
    {nullptr, "bf",    T_BF,    0, 0x90},
    // Branches with their mask fixed in the opcode.
    {nullptr, "bp",    T_BR,    0, 0x81},
    {nullptr, "bc",    T_BR,    0, 0x82},
    {nullptr, "bz",    T_BR,    0, 0x84},
    {nullptr, "br7",   T_BR,    0, 0x8F},
    {nullptr, "br",    T_BR,    0, 0x90},
    {nullptr, "bm",    T_BR,    0, 0x91},
    {nullptr, "bnc",   T_BR,    0, 0x92},
    {nullptr, "bnz",   T_BR,    0, 0x94},
    {nullptr, "bno",   T_BR,    0, 0x98},
    {nullptr, "cm",    T_INH,   0, 0x8D},
    {nullptr, "adc",   T_INH,   0, 0x8E},
    {nullptr, "xm",    T_INH,   OPF_LAST, 0x8C},
};
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 58);
