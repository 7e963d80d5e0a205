// Tables of the Zilog eZ8 assembler: operation rows, areas, merge slots and cycle counts.
#include "ez8.h"

const char* mchtitle = "Zilog eZ8";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slots 1, 3, 6 and 7 move the value into place through their mask's map; the others take a
// value already in place.
static constexpr maskmap map1(ez8slots[1].mask), map3(ez8slots[3].mask), map6(ez8slots[6].mask),
    map7(ez8slots[7].mask);
static constexpr moderec slot(int k, const uint8_t* map)
{
    return {map, ez8slots[k].usemap, ez8slots[k].mask, ez8slots[k].range};
}
static moderec mode2 = slot(2, bkwordmap), mode4 = slot(4, bkwordmap), mode5 = slot(5, bkwordmap);
static moderec mode1 = slot(1, map1.m), mode3 = slot(3, map3.m), mode6 = slot(6, map6.m),
               mode7 = slot(7, map7.m);
moderec* mchmodes[16] = {&bkwordmode, &mode1, &mode2, &mode3, &mode4, &mode5, &mode6, &mode7};
static_assert(G_BITV >> 8 == 1 && G_PAIR >> 8 == 2 && G_BITN >> 8 == 3 && G_EVEN >> 8 == 4 &&
              G_ER >> 8 == 5 && G_HI8 >> 8 == 6 && G_ERHI >> 8 == 7);

// Execution cycles of the eZ8 opcode map (first map); 0x81 at 0x1F: the second map, page 1;
// 128 where the map has no instruction.
constexpr uint8_t opcycles[256] = {
      1,   2,   3,   4,   3,   4,   3,   4,   3,   3,   3,   2,   2,   2,   2,   1,  // 00-0F
      2,   3,   3,   4,   3,   4,   3,   4,   3,   3,   3,   2,   2,   2,   2, 0x81,  // 10-1F
      2,   3,   3,   4,   3,   4,   3,   4,   3,   3,   3,   2,   2,   2,   2,   2,  // 20-2F
      2,   3,   3,   4,   3,   4,   3,   4,   3,   3,   3,   2,   2,   2,   2, 128,  // 30-3F
      2,   3,   3,   4,   3,   4,   3,   4,   3,   3,   3,   2,   2,   2,   2, 128,  // 40-4F
      2,   3,   3,   4,   3,   4,   3,   4,   3,   3,   3,   2,   2,   2,   2,   2,  // 50-5F
      2,   3,   3,   4,   3,   4,   3,   4,   3,   3,   3,   2,   2,   2,   2,   2,  // 60-6F
      2,   3,   3,   4,   3,   4,   3,   4,   3,   3,   3,   2,   2,   2,   2,   2,  // 70-7F
      5,   6,   5,   9,   2,   3,   4,   5,   4,   4,   3,   2,   2,   2,   2,   2,  // 80-8F
      2,   3,   5,   9,   2,   3,   4,   5,   3,   5,   3,   2,   2,   2,   2,   2,  // 90-9F
      5,   6,   3,   4,   3,   4,   3,   4,   3,   3,   3,   2,   2,   2,   2,   4,  // A0-AF
      2,   3,   3,   4,   3,   4,   3,   4,   3,   3,   3,   2,   2,   2,   2,   5,  // B0-BF
      2,   3,   5,   9,   3,   9, 128,   3,   2, 128,   3,   2,   2,   2,   2,   2,  // C0-CF
      2,   3,   5,   9,   6,   2,   3,   4,   2, 128,   3,   2,   2,   2,   2,   2,  // D0-DF
      2,   3,   2,   3,   2,   4,   2,   3,   2,   2,   3,   2,   2,   2,   2,   2,  // E0-EF
      2,   3,   6,   3,   8,   3,   3,   4, 128, 128,   3,   2,   2,   2,   2, 128,  // F0-FF
};

// The map's cells without an instruction: 0x3F, 0x4F, 0xC6, 0xC9, 0xD9, 0xF8, 0xF9, 0xFF.
static_assert(cycentries(opcycles, 128, 128) == 8 && opcycles[0x1F] == 0x81);

// The second map, after the prefix 0x1F: its published cells, 128 elsewhere.
static constexpr struct page1 {
    uint8_t m[256];
    constexpr page1() : m()
    {
        for (int i = 0; i < 256; ++i)
            m[i] = 128;
        m[0x64] = 12, m[0x65] = 15, m[0x70] = 3, m[0xA2] = 3;
        for (int i = 0xA3; i <= 0xA7; ++i)
            m[i] = 4;
        m[0xA8] = 5, m[0xA9] = 5, m[0xC0] = 3, m[0xC1] = 3, m[0xE8] = 5;
    }
} cyc1;
static const uint8_t* const pages[] = {cyc1.m};
// Page 1 is indexed by the byte after the one that selected it.
const cycdef ez8cycles = {opcycles, 0, pages, nullptr, 1};

// The core's base set of directive rows, then the instructions; op_flags PFX: the prefix 0x1F
// comes first; for the bit rows op_flags is the variant.
opentry mne[] = {
    #include "corebase.inc"
    {nullptr, "dec",   T_SINGLE, 0,   0x30},
    {nullptr, "rlc",   T_SINGLE, 0,   0x10},
    {nullptr, "da",    T_SINGLE, 0,   0x40},
    {nullptr, "pop",   T_SINGLE, 0,   0x50},
    {nullptr, "com",   T_SINGLE, 0,   0x60},
    {nullptr, "push",  T_SINGLE, 0,   0x70},
    {nullptr, "rl",    T_SINGLE, 0,   0x90},
    {nullptr, "clr",   T_SINGLE, 0,   0xB0},
    {nullptr, "rrc",   T_SINGLE, 0,   0xC0},
    {nullptr, "sra",   T_SINGLE, 0,   0xD0},
    {nullptr, "rr",    T_SINGLE, 0,   0xE0},
    {nullptr, "swap",  T_SINGLE, 0,   0xF0},
    {nullptr, "srl",   T_SINGLE, PFX, 0xC0},
    {nullptr, "add",   T_ALU,    0,   0x02},
    {nullptr, "adc",   T_ALU,    0,   0x12},
    {nullptr, "sub",   T_ALU,    0,   0x22},
    {nullptr, "sbc",   T_ALU,    0,   0x32},
    {nullptr, "or",    T_ALU,    0,   0x42},
    {nullptr, "and",   T_ALU,    0,   0x52},
    {nullptr, "tcm",   T_ALU,    0,   0x62},
    {nullptr, "tm",    T_ALU,    0,   0x72},
    {nullptr, "cp",    T_ALU,    0,   0xA2},
    {nullptr, "xor",   T_ALU,    0,   0xB2},
    {nullptr, "cpc",   T_ALU,    PFX, 0xA2},
    {nullptr, "inc",   T_INC,    0,   0x20},
    {nullptr, "incw",  T_INCW,   0,   0xA0},
    {nullptr, "decw",  T_DECW,   0,   0x80},
    {nullptr, "ld",    T_LD,     0,   0x0C},
    {nullptr, "ldc",   T_LDC,    0,   0xC2},
    {nullptr, "lde",   T_LDC,    0,   0x82},
    {nullptr, "ldci",  T_LDCI,   0,   0xC3},
    {nullptr, "ldei",  T_LDCI,   0,   0x83},
    {nullptr, "djnz",  T_DJNZ,   0,   0x0A},
    {nullptr, "jr",    T_JR,     0,   0x0B},
    {nullptr, "jp",    T_JP,     0,   0x0D},
    {nullptr, "call",  T_CALL,   0,   0xD4},
    {nullptr, "srp",   T_SRP,    0,   0x01},
    {nullptr, "wdt",   T_INH,    0,   0x5F},
    {nullptr, "stop",  T_INH,    0,   0x6F},
    {nullptr, "halt",  T_INH,    0,   0x7F},
    {nullptr, "di",    T_INH,    0,   0x8F},
    {nullptr, "ei",    T_INH,    0,   0x9F},
    {nullptr, "ret",   T_INH,    0,   0xAF},
    {nullptr, "iret",  T_INH,    0,   0xBF},
    {nullptr, "rcf",   T_INH,    0,   0xCF},
    {nullptr, "scf",   T_INH,    0,   0xDF},
    {nullptr, "ccf",   T_INH,    0,   0xEF},
    {nullptr, "nop",   T_INH,    0,   0x0F},
    {nullptr, "brk",   T_INH,    0,   0x00},
    {nullptr, "atm",   T_INH,    0,   0x2F},
    {nullptr, "pushx", T_PUSHX,  0,   0xC8},
    {nullptr, "popx",  T_PUSHX,  0,   0xD8},
    {nullptr, "addx",  T_ALUX,   0,   0x08},
    {nullptr, "adcx",  T_ALUX,   0,   0x18},
    {nullptr, "subx",  T_ALUX,   0,   0x28},
    {nullptr, "sbcx",  T_ALUX,   0,   0x38},
    {nullptr, "orx",   T_ALUX,   0,   0x48},
    {nullptr, "andx",  T_ALUX,   0,   0x58},
    {nullptr, "tcmx",  T_ALUX,   0,   0x68},
    {nullptr, "tmx",   T_ALUX,   0,   0x78},
    {nullptr, "cpx",   T_ALUX,   0,   0xA8},
    {nullptr, "xorx",  T_ALUX,   0,   0xB8},
    {nullptr, "cpcx",  T_ALUX,   PFX, 0xA8},
    {nullptr, "ldx",   T_LDX,    0,   0x84},
    {nullptr, "ldwx",  T_LDWX,   PFX, 0xE8},
    {nullptr, "lea",   T_LEA,    0,   0x98},
    {nullptr, "bit",   T_BIT,    0,   0xE2},
    {nullptr, "bclr",  T_BIT,    1,   0xE2},
    {nullptr, "bset",  T_BIT,    2,   0xE2},
    {nullptr, "bswap", T_BSWAP,  0,   0xD5},
    {nullptr, "trap",  T_TRAP,   0,   0xF2},
    {nullptr, "mult",  T_MULT,   0,   0xF4},
    {nullptr, "btj",   T_BTJ,    0,   0xF6},
    {nullptr, "btjnz", T_BTJ,    1,   0xF6},
    {nullptr, "btjz",  T_BTJ,    OPF_LAST | 2, 0xF6},
};

static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 75);
