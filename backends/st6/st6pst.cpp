// Tables of the ST6 assembler: operation rows, registers, merge modes and cycle counts.
#include "st6.h"

const char* mchtitle = "STMicroelectronics ST6";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1: a bit number, value bits 0-2 to bits 5-7. Slot 2: a 5-bit displacement, bits 0-4 to
// bits 3-7. Slot 3: a 12-bit address in a word, bits 0-3 to bits 12-15 and 4-11 to 0-7.
static constexpr fieldmap bitmap(0, 3, 5), dispmap(0, 5, 3), jumpmap(0, 4, 12, 4, 8, 0);
static moderec bitmode = {bitmap.m, 1, 0x00E0, 0x0007};
static moderec dispmode = {dispmap.m, 1, 0x00F8, 0x001F};
static moderec jumpmode = {jumpmap.m, 1, 0xF0FF, 0x0FFF};
moderec* mchmodes[16] = {&bkwordmode, &bitmode, &dispmode, &jumpmode};

const mchreg4 st6regs[] = {
    {"a", 0x1FF}, {"x", 0x180}, {"y", 0x181}, {"v", 0x182}, {"w", 0x183}, {"", 0},
};

// Cycle counts of the ST6 instruction timing, by the opcode's low nibble: even (the relative
// jumps) 2; 3 (jrr jrs) 5; 5 (register forms) 4 with bit 4 set, else no instruction; 7 4 but
// 77 97 F7; D 4, but reti stop ret wait 2 and 8D none; 1 9 B F (call jp res set, direct) 4.
constexpr uint8_t N = 0x80;
constexpr uint8_t st6cyc[256] = {
     2,  4,  2,  5,  2,  N,  2,  4,  2,  4,  2,  4,  2,  4,  2,  4,  // 00-0F
     2,  4,  2,  5,  2,  4,  2,  4,  2,  4,  2,  4,  2,  4,  2,  4,  // 10-1F
     2,  4,  2,  5,  2,  N,  2,  4,  2,  4,  2,  4,  2,  4,  2,  4,  // 20-2F
     2,  4,  2,  5,  2,  4,  2,  4,  2,  4,  2,  4,  2,  4,  2,  4,  // 30-3F
     2,  4,  2,  5,  2,  N,  2,  4,  2,  4,  2,  4,  2,  2,  2,  4,  // 40-4F
     2,  4,  2,  5,  2,  4,  2,  4,  2,  4,  2,  4,  2,  4,  2,  4,  // 50-5F
     2,  4,  2,  5,  2,  N,  2,  4,  2,  4,  2,  4,  2,  2,  2,  4,  // 60-6F
     2,  4,  2,  5,  2,  4,  2,  N,  2,  4,  2,  4,  2,  4,  2,  4,  // 70-7F
     2,  4,  2,  5,  2,  N,  2,  4,  2,  4,  2,  4,  2,  N,  2,  4,  // 80-8F
     2,  4,  2,  5,  2,  4,  2,  N,  2,  4,  2,  4,  2,  4,  2,  4,  // 90-9F
     2,  4,  2,  5,  2,  N,  2,  4,  2,  4,  2,  4,  2,  4,  2,  4,  // A0-AF
     2,  4,  2,  5,  2,  4,  2,  4,  2,  4,  2,  4,  2,  4,  2,  4,  // B0-BF
     2,  4,  2,  5,  2,  N,  2,  4,  2,  4,  2,  4,  2,  2,  2,  4,  // C0-CF
     2,  4,  2,  5,  2,  4,  2,  4,  2,  4,  2,  4,  2,  4,  2,  4,  // D0-DF
     2,  4,  2,  5,  2,  N,  2,  4,  2,  4,  2,  4,  2,  2,  2,  4,  // E0-EF
     2,  4,  2,  5,  2,  4,  2,  N,  2,  4,  2,  4,  2,  4,  2,  4,  // F0-FF
};
static_assert(cycentries(st6cyc, 2, 2) == 132 && cycentries(st6cyc, 4, 4) == 96 &&
              cycentries(st6cyc, 5, 5) == 16 && cycentries(st6cyc, N, N) == 12);

// The core's base set of directive rows, then the instructions.
opentry mne[] = {
    #include "corebase.inc"
    {nullptr, "call",   T_JP,     0,        0x0100},
    {nullptr, "jp",     T_JP,     0,        0x0900},
    {nullptr, "jrnz",   T_JR,     0,        0x00},
    {nullptr, "jrnc",   T_JR,     0,        0x02},
    {nullptr, "jrz",    T_JR,     0,        0x04},
    {nullptr, "jrc",    T_JR,     0,        0x06},
    {nullptr, "jrr",    T_JRB,    0,        0x03},
    {nullptr, "jrs",    T_JRB,    0,        0x13},
    {nullptr, "res",    T_BIT,    0,        0x0B},
    {nullptr, "set",    T_BIT,    0,        0x1B},
    {nullptr, "ld",     T_LD,     0,        0x07},
    {nullptr, "ldi",    T_LDI,    0,        0x07},
    {nullptr, "add",    T_ALU,    0,        0x47},
    {nullptr, "and",    T_ALU,    0,        0xA7},
    {nullptr, "cp",     T_ALU,    0,        0x27},
    {nullptr, "sub",    T_ALU,    0,        0xC7},
    {nullptr, "addi",   T_ALUI,   0,        0x57},
    {nullptr, "andi",   T_ALUI,   0,        0xB7},
    {nullptr, "cpi",    T_ALUI,   0,        0x37},
    {nullptr, "subi",   T_ALUI,   0,        0xD7},
    {nullptr, "inc",    T_INC,    0,        0x67},
    {nullptr, "dec",    T_INC,    0,        0xE7},
    {nullptr, "com",    T_ACC,    0,        0x2D},
    {nullptr, "rcl",    T_ACC,    0,        0xAD},
    {nullptr, "rlc",    T_ACC,    0,        0xAD},
    {nullptr, "reti",   T_INH,    0,        0x4D},
    {nullptr, "stop",   T_INH,    0,        0x6D},
    {nullptr, "ret",    T_INH,    0,        0xCD},
    {nullptr, "wait",   T_INH,    OPF_LAST, 0xED},
};

// 28 rows and rlc, the maker's name of rcl.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 29);
