// Tables of the 68HC08/68HCS08 assembler: operation rows, registers, cycle counts, banks, areas
// and merge modes.
#include "qvasm.h"
#include "m6808.h"

const char* mchtitle = "Motorola 68HC(S)08 / 68(HC)05";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1: the bit number of the bit instructions.
moderec* mchmodes[16] = {&bkwordmode, &m68bitmode};

// Registers, tried in this order ("x+" before "x"); the codes are the addressing modes of a
// bare register.
const mchreg4 m6808reg[] = {
    {"x+", M_XP},
    {"a", M_A},
    {"x", M_X},
    {"s", M_S},
    {"", 0},
};

// Execution cycles by opcode. xx: the variant lacks the opcode (no count); pg: page 1 of the
// variant's page list, the 0x9E page, indexed by the second code byte.
constexpr uint8_t xx = 0x80, pg = 0x81;

// 68HC08 (CPU08): the reference manual's opcode map; pg: 0x9E selects the page.
constexpr uint8_t cyc68hc08[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
      5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 0x
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  // 1x
      3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 2x
      4,  5, xx,  4,  4,  4,  4,  4,  4,  4,  4,  5,  4,  3, xx,  3,  // 3x
      1,  4,  5,  1,  1,  3,  1,  1,  1,  1,  1,  3,  1,  1,  5,  1,  // 4x
      1,  4,  7,  1,  1,  4,  1,  1,  1,  1,  1,  3,  1,  1,  4,  1,  // 5x
      4,  5,  3,  4,  4,  3,  4,  4,  4,  4,  4,  5,  4,  3,  4,  3,  // 6x
      3,  4,  2,  3,  3,  4,  3,  3,  3,  3,  3,  4,  3,  2,  4,  2,  // 7x
      7,  4, xx,  9,  2,  1,  2,  2,  2,  2,  2,  2,  1, xx,  1,  1,  // 8x
      3,  3,  3,  3,  2,  2, xx,  1,  1,  1,  2,  2,  1,  1, pg,  1,  // 9x
      2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2, xx,  4,  2,  2,  // Ax
      3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  2,  4,  3,  3,  // Bx
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  3,  5,  4,  4,  // Cx
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  6,  4,  4,  // Dx
      3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  5,  3,  3,  // Ex
      2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  4,  2,  2,  // Fx
};

// 68HC08, the 0x9E page: the stack-pointer forms.
constexpr uint8_t cyc68hc08sp[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 0x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 1x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 2x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 3x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 4x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 5x
      5,  6, xx,  5,  5, xx,  5,  5,  5,  5,  5,  6,  5,  4, xx,  4,  // 6x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 7x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 8x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 9x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Ax
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Bx
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Cx
      5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5, xx, xx,  5,  5,  // Dx
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4, xx, xx,  4,  4,  // Ex
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Fx
};

// 68HCS08: the reference manual's opcode map.
constexpr uint8_t cyc68hcs08[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
      5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 0x
      5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 1x
      3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 2x
      5,  5,  5,  5,  5,  4,  5,  5,  5,  5,  5,  7,  5,  4,  6,  5,  // 3x
      1,  4,  5,  1,  1,  3,  1,  1,  1,  1,  1,  4,  1,  1,  5,  1,  // 4x
      1,  4,  6,  1,  1,  4,  1,  1,  1,  1,  1,  4,  1,  1,  5,  1,  // 5x
      5,  5,  1,  5,  5,  3,  5,  5,  5,  5,  5,  7,  5,  4,  4,  5,  // 6x
      4,  5,  1,  4,  4,  5,  4,  4,  4,  4,  4,  6,  4,  3,  5,  4,  // 7x
      9,  5,  5, 11,  1,  1,  3,  2,  3,  2,  3,  2,  1, xx,  2,  2,  // 8x
      3,  3,  3,  3,  2,  2,  5,  1,  1,  1,  1,  1,  1,  1, pg,  1,  // 9x
      2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2, xx,  5,  2,  2,  // Ax
      3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  5,  3,  3,  // Bx
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  6,  4,  4,  // Cx
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  6,  4,  4,  // Dx
      3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  5,  3,  3,  // Ex
      3,  3,  3,  3,  3,  3,  3,  2,  3,  3,  3,  3,  3,  5,  3,  2,  // Fx
};

// 68HCS08, the 0x9E page: the stack-pointer forms and ldhx with X.
constexpr uint8_t cyc68hcs08sp[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 0x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 1x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 2x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 3x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 4x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 5x
      6,  6, xx,  6,  6, xx,  6,  6,  6,  6,  6,  8,  6,  5, xx,  6,  // 6x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 7x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 8x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 9x
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  5, xx,  // Ax
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  6, xx,  // Bx
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  5, xx,  // Cx
      5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5, xx, xx,  5,  5,  // Dx
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4, xx, xx,  4,  4,  // Ex
     xx, xx, xx,  6, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  5,  5,  // Fx
};

// Opcodes defined (the page entry among them): the 68HC08 lacks 0x32 0x3E 0x82 0x8D 0x96 0xAC,
// the 68HCS08 0x8D and 0xAC; the pages hold 41 and 47 forms.
static_assert(cycentries(cyc68hc08) == 250 && cycentries(cyc68hc08sp) == 41);
static_assert(cycentries(cyc68hcs08) == 254 && cycentries(cyc68hcs08sp) == 47);
static_assert(cyc68hc08[0x9E] == pg && cyc68hcs08[0x9E] == pg);

opentry mne[] = {
    #include "corebase.inc"
    #include "m05rows.inc"

    // In every variant, though the 6805 lacks it.
    {nullptr, "mul",       T_INH,      0, 0x42},

    // 68HC08 rows.
    {nullptr, "ais",       T_AIX,      0, 0xA7},
    {nullptr, "aix",       T_AIX,      0, 0xAF},
    {nullptr, "sthx",      T_HX,       0, 0x25},
    {nullptr, "ldhx",      T_HX,       0, 0x45},
    {nullptr, "cphx",      T_HX,       0, 0x65},
    {nullptr, "cbeq",      T_CBEQ,     0, 0x31},
    {nullptr, "cbeqa",     T_CBEQR,    0, 0x41},
    {nullptr, "cbeqx",     T_CBEQR,    0, 0x51},
    {nullptr, "dbnz",      T_DBNZ,     0, 0x3B},
    {nullptr, "dbnza",     T_DBNZR,    0, 0x4B},
    {nullptr, "dbnzx",     T_DBNZR,    0, 0x5B},
    {nullptr, "mov",       T_MOV,      0, 0x4E},
    {nullptr, "div",       T_INH08,    0, 0x52},
    {nullptr, "nsa",       T_INH08,    0, 0x62},
    {nullptr, "daa",       T_INH08,    0, 0x72},
    {nullptr, "tap",       T_INH08,    0, 0x84},
    {nullptr, "tpa",       T_INH08,    0, 0x85},
    {nullptr, "pula",      T_INH08,    0, 0x86},
    {nullptr, "psha",      T_INH08,    0, 0x87},
    {nullptr, "pulx",      T_INH08,    0, 0x88},
    {nullptr, "pshx",      T_INH08,    0, 0x89},
    {nullptr, "pulh",      T_INH08,    0, 0x8A},
    {nullptr, "pshh",      T_INH08,    0, 0x8B},
    {nullptr, "clrh",      T_INH08,    0, 0x8C},
    {nullptr, "txs",       T_INH08,    0, 0x94},
    {nullptr, "tsx",       T_INH08,    0, 0x95},
    {nullptr, "bgnd",      T_INHS08,   0, 0x82},
    {nullptr, "bge",       T_SBRA,     0, 0x90},
    {nullptr, "blt",       T_SBRA,     0, 0x91},
    {nullptr, "bgt",       T_SBRA,     0, 0x92},
    {nullptr, "ble",       T_SBRA,     0, 0x93},

    // Directives of the 6805 lineage and the variants.
    {nullptr, ".setdp",    T_SETDP,    0,        0x00},
    {nullptr, ".dpgbl",    T_DPGBL,    0,        0x00},
    {nullptr, ".hc08",     T_VAR,      0,        V_HC08},
    {nullptr, ".hcs08",    T_VAR,      0,        V_HCS08},
    {nullptr, ".6805",     T_VAR,      0,        V_6805},
    {nullptr, ".hc05",     T_VAR,      OPF_LAST, V_HC05},
};

// The 95 rows of the core's base set, the 88 rows of the 6805, mul, 31 rows of the 68HC08 and
// six directives.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 88 + 1 + 31 + 6);
