// Tables of the Dallas 8051-derivative assembler: operation rows, areas, merge modes, cycles.
#include "ds8.h"

const char* mchtitle = "Dallas Semiconductor [User Defined]";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 2, the ajmp/acall address of the 24-bit mode |a18 a17 a16 op4..op0|a15..a8|a7..a0|:
// value bits 0-15 stay, bits 16-18 go to word bits 21-23.
static const uint8_t abs19map[32] = {
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
    0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F,
    0x95, 0x96, 0x97,
};
static moderec abs19mode = {abs19map, 1, 0xE0FFFF, 0x7FFFF};

// Slot 1: the 11-bit ajmp/acall address of the 8051.
moderec* mchmodes[16] = {&bkwordmode, &abs11mode, &abs19mode};

// The Dallas high-speed core's instruction times, 4 oscillator clocks per machine cycle; A5 is
// no instruction.
constexpr uint8_t opcycles[256] = {
      4,  12,  16,   4,   4,   8,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,  // 00-0F
     16,  12,  16,   4,   4,   8,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,  // 10-1F
     16,  12,  16,   4,   8,   8,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,  // 20-2F
     16,  12,  16,   4,   8,   8,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,  // 30-3F
     12,  12,   8,  12,   8,   8,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,  // 40-4F
     12,  12,   8,  12,   8,   8,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,  // 50-5F
     12,  12,   8,  12,   8,   8,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,  // 60-6F
     12,  12,   8,  12,   8,  12,   8,   8,   8,   8,   8,   8,   8,   8,   8,   8,  // 70-7F
     12,  12,   8,  12,  20,  12,   8,   8,   8,   8,   8,   8,   8,   8,   8,   8,  // 80-8F
     12,  12,   8,  12,   8,   8,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,  // 90-9F
      8,  12,   8,  12,  20, 128,   8,   8,   8,   8,   8,   8,   8,   8,   8,   8,  // A0-AF
      8,  12,   8,   4,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  // B0-BF
      8,  12,   8,   4,   4,   8,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,  // C0-CF
      8,  12,   8,   4,   4,  16,   4,   4,  12,  12,  12,  12,  12,  12,  12,  12,  // D0-DF
      8,  12,   8,   8,   4,   8,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,  // E0-EF
      8,  12,   8,   8,   4,   8,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,  // F0-FF
};

// Opcodes by time: 4 clocks (one cycle) 126, 8 clocks 68, 12 clocks 39 (ajmp, acall, short
// branches, djnz Rn, movc, the 3-byte moves and logic), 16 clocks 20 (ljmp, lcall, ret, reti,
// jbc/jb/jnb, cjne, djnz direct), 20 clocks 2 (mul, div).
static_assert(cycentries(opcycles, 4, 4) == 126 && cycentries(opcycles, 8, 8) == 68);
static_assert(cycentries(opcycles, 12, 12) == 39 && cycentries(opcycles, 16, 16) == 20);
static_assert(cycentries(opcycles, 20, 20) == 2 && cycentries(opcycles, 128, 128) == 1);

// The core's base set with the 24-bit data rows and the width rows, the 8051 register and
// instruction rows, then the Dallas directives (op_flags of a processor row: its .__.CPU.).
opentry mne[] = {
    #include "corebase.inc"
    {nullptr, ".3byte",    OP_DATA,    0, 3},
    {nullptr, ".triple",   OP_DATA,    0, 3},
    {nullptr, ".blk3",     OP_BLK,     0, 3},
    {nullptr, ".msb",      OP_ORDER,   0, 0},
    {nullptr, ".16bit",    OP_WIDTH,   0, 2},
    {nullptr, ".24bit",    OP_WIDTH,   0, 3},
    #include "i8051rows.inc"
    {nullptr, "xchd",      T_XCHD,     0, 0xD6},
    {nullptr, ".amode",    T_AMODE,    0, 0},
    {nullptr, ".cpu",      T_CPU,      0, 0},
    {nullptr, ".DS8XCXXX", T_CPU,      1, 0x0001},
    {nullptr, ".DS80C310", T_CPU,      2, 0x0002},
    {nullptr, ".DS80C320", T_CPU,      3, 0x0004},
    {nullptr, ".DS80C323", T_CPU,      4, 0x0008},
    {nullptr, ".DS80C390", T_CPU,      5, MASK390},
    {nullptr, ".DS83C520", T_CPU,      6, 0x0100},
    {nullptr, ".DS83C530", T_CPU,      7, 0x0200},
    {nullptr, ".DS83C550", T_CPU,      8, 0x0400},
    {nullptr, ".DS87C520", T_CPU,      9, 0x1000},
    {nullptr, ".DS87C530", T_CPU,     10, 0x2000},
    {nullptr, ".DS87C550", T_CPU, 11 | OPF_LAST, 0x4000},
};

static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 6 + 56 + 2 + 11);
