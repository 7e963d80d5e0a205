// Tables of the Zilog Z8 assembler: operation rows, areas, merge modes and cycle counts.
#include "z8.h"

const char* mchtitle = "Zilog Z8";
const char* mchsrcext = "asm";

// The links run backwards, from _DSEG to _CSEG and from _DATA to _CODE, and end in null. Since
// each area takes the address of its bank, the banks come first.
bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// The 15 slots after the first are null pointers by aggregate initialization.
moderec* mchmodes[16] = {&bkwordmode};

// Execution cycles of the Z8 opcode map (the larger figure where a cell has two: a jump taken,
// a push to an external stack); 128 where the map has no instruction.
const uint8_t opcycles[256] = {
      6,   6,   6,   6,  10,  10,  10,  10,   6,   6,  12,  12,   6,  12,   6, 128,  // 00-0F
      6,   6,   6,   6,  10,  10,  10,  10,   6,   6,  12,  12,   6,  12,   6, 128,  // 10-1F
      6,   6,   6,   6,  10,  10,  10,  10,   6,   6,  12,  12,   6,  12,   6, 128,  // 20-2F
      8,   6,   6,   6,  10,  10,  10,  10,   6,   6,  12,  12,   6,  12,   6, 128,  // 30-3F
      8,   8,   6,   6,  10,  10,  10,  10,   6,   6,  12,  12,   6,  12,   6,   6,  // 40-4F
     10,  10,   6,   6,  10,  10,  10,  10,   6,   6,  12,  12,   6,  12,   6,   6,  // 50-5F
      6,   6,   6,   6,  10,  10,  10,  10,   6,   6,  12,  12,   6,  12,   6,   6,  // 60-6F
     12,  14,   6,   6,  10,  10,  10,  10,   6,   6,  12,  12,   6,  12,   6,   7,  // 70-7F
     10,  10,  12,  18, 128, 128, 128, 128,   6,   6,  12,  12,   6,  12,   6,   6,  // 80-8F
      6,   6,  12,  18, 128, 128, 128, 128,   6,   6,  12,  12,   6,  12,   6,   6,  // 90-9F
     10,  10,   6,   6,  10,  10,  10,  10,   6,   6,  12,  12,   6,  12,   6,  14,  // A0-AF
      6,   6,   6,   6,  10,  10,  10,  10,   6,   6,  12,  12,   6,  12,   6,  16,  // B0-BF
      6,   6,  12,  18, 128, 128, 128,  10,   6,   6,  12,  12,   6,  12,   6,   6,  // C0-CF
      6,   6,  12,  18,  20, 128,  20,  10,   6,   6,  12,  12,   6,  12,   6,   6,  // D0-DF
      6,   6, 128,   6,  10,  10,  10,  10,   6,   6,  12,  12,   6,  12,   6,   6,  // E0-EF
      8,   8, 128,   6, 128,  10, 128, 128,   6,   6,  12,  12,   6,  12,   6,   6,  // F0-FF
};

// The core's base set of directive rows, then the instructions.
opentry mne[] = {
    #include "corebase.inc"
    {nullptr, "dec",   T_SINGLE, 0, 0x00},
    {nullptr, "rlc",   T_SINGLE, 0, 0x10},
    {nullptr, "da",    T_SINGLE, 0, 0x40},
    {nullptr, "pop",   T_SINGLE, 0, 0x50},
    {nullptr, "com",   T_SINGLE, 0, 0x60},
    {nullptr, "push",  T_SINGLE, 0, 0x70},
    {nullptr, "rl",    T_SINGLE, 0, 0x90},
    {nullptr, "clr",   T_SINGLE, 0, 0xB0},
    {nullptr, "rrc",   T_SINGLE, 0, 0xC0},
    {nullptr, "sra",   T_SINGLE, 0, 0xD0},
    {nullptr, "rr",    T_SINGLE, 0, 0xE0},
    {nullptr, "swap",  T_SINGLE, 0, 0xF0},
    {nullptr, "add",   T_ALU,    0, 0x02},
    {nullptr, "adc",   T_ALU,    0, 0x12},
    {nullptr, "sub",   T_ALU,    0, 0x22},
    {nullptr, "sbc",   T_ALU,    0, 0x32},
    {nullptr, "or",    T_ALU,    0, 0x42},
    {nullptr, "and",   T_ALU,    0, 0x52},
    {nullptr, "tcm",   T_ALU,    0, 0x62},
    {nullptr, "tm",    T_ALU,    0, 0x72},
    {nullptr, "cp",    T_ALU,    0, 0xA2},
    {nullptr, "xor",   T_ALU,    0, 0xB2},
    {nullptr, "inc",   T_INC,    0, 0x20},
    {nullptr, "incw",  T_INCW,   0, 0xA0},
    {nullptr, "decw",  T_DECW,   0, 0x80},
    {nullptr, "ld",    T_LD,     0, 0x08},
    {nullptr, "ldc",   T_LDC,    0, 0xC2},
    {nullptr, "lde",   T_LDC,    0, 0x82},
    {nullptr, "ldci",  T_LDCI,   0, 0xC3},
    {nullptr, "ldei",  T_LDCI,   0, 0x83},
    {nullptr, "djnz",  T_DJNZ,   0, 0x0A},
    {nullptr, "jr",    T_JR,     0, 0x0B},
    {nullptr, "jp",    T_JP,     0, 0x0D},
    {nullptr, "call",  T_CALL,   0, 0xD4},
    {nullptr, "srp",   T_SRP,    0, 0x31},
    {nullptr, "wdh",   T_INH,    0, 0x4F},
    {nullptr, "wdt",   T_INH,    0, 0x5F},
    {nullptr, "stop",  T_INH,    0, 0x6F},
    {nullptr, "halt",  T_INH,    0, 0x7F},
    {nullptr, "di",    T_INH,    0, 0x8F},
    {nullptr, "ei",    T_INH,    0, 0x9F},
    {nullptr, "ret",   T_INH,    0, 0xAF},
    {nullptr, "iret",  T_INH,    0, 0xBF},
    {nullptr, "rcf",   T_INH,    0, 0xCF},
    {nullptr, "scf",   T_INH,    0, 0xDF},
    {nullptr, "ccf",   T_INH,    0, 0xEF},
    {nullptr, "nop",   T_INH,    OPF_LAST, 0xFF},
};

// 95 rows come from corebase.inc and 47 are written out above, so a new row needs a new figure
// here; it also goes before nop, which carries OPF_LAST. Not every code lives in the rows: doload
// chooses its own and ignores the value of ld, and call's 0xD4 is the indirect form, with 0xD6 for
// a direct address fixed in machine.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 47);
