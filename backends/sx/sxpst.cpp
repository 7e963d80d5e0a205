// Tables of the SX assembler: register symbols, operation rows, merge modes.
#include "qvasm.h"
#include "sx.h"

const char* mchtitle = "Ubicom SX Family";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
// Program memory counts 12-bit words: "." is a word address in _CODE.
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC081, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

const regsym sxregs[] = {
    {"indf", 0}, {"rtcc", 1}, {"pc", 2}, {"status", 3}, {"fsr", 4},
    {"ra", 5},   {"rb", 6},   {"rc", 7}, {"rd", 8},     {"re", 9},
    {"INDF", 0}, {"RTCC", 1}, {"PC", 2}, {"STATUS", 3}, {"FSR", 4},
    {"RA", 5},   {"RB", 6},   {"RC", 7}, {"RD", 8},     {"RE", 9},
    {nullptr, 0},
};

static constexpr fieldmap bankmap(8, 3, 0), pagemap(9, 3, 0), skipmap(0, 1, 8);

// Each slot's range is its field: file registers take the 8-bit address space of the banks.
static moderec low3 = {bkwordmap, 0, 0x007, 0x007};
static moderec low4 = {bkwordmap, 0, 0x00F, 0x00F};
static moderec frmode = {bkwordmap, 0, 0x01F, 0x0FF};
static moderec low8 = {bkwordmap, 0, 0x0FF, 0x0FF};
static moderec jmp9 = {bkwordmap, 0, 0x1FF, 0x1FF};
static moderec bankmode = {bankmap.m, 1, 0x007, 0x700};
static moderec pagemode = {pagemap.m, 1, 0x007, 0xE00};
static moderec skipmode = {skipmap.m, 1, 0x100, 0x001};
moderec* mchmodes[16] = {&bkwordmode, &low3, &low4, &frmode, &low8, &jmp9, &bankmode, &pagemode,
                         &skipmode};
static_assert(M_LIT4 >> 8 == 2 && M_FR >> 8 == 3 && M_LIT8 >> 8 == 4 && M_JMP >> 8 == 5 &&
              M_BANK >> 8 == 6 && M_PAGE >> 8 == 7 && M_SKIP >> 8 == 8);

opentry mne[] = {
    #include "corebase.inc"

    // |ooo oodfffff|: w,fr and fr,w (d); w,#lit for and, or, xor.
    {nullptr, "and",    T_ALU,   0, 0x140},
    {nullptr, "or",     T_ALU,   0, 0x100},
    {nullptr, "xor",    T_ALU,   0, 0x180},
    {nullptr, "add",    T_ALU,   0, 0x1C0},
    {nullptr, "sub",    T_ALU,   0, 0x0A0},
    // |ooo oooffff f|: one file register.
    {nullptr, "not",    T_FR,    0, 0x260},
    {nullptr, "dec",    T_FR,    0, 0x0E0},
    {nullptr, "decsz",  T_FR,    0, 0x2E0},
    {nullptr, "inc",    T_FR,    0, 0x2A0},
    {nullptr, "incsz",  T_FR,    0, 0x3E0},
    {nullptr, "rl",     T_FR,    0, 0x360},
    {nullptr, "rr",     T_FR,    0, 0x320},
    {nullptr, "swap",   T_FR,    0, 0x3A0},
    {nullptr, "test",   T_FR,    0, 0x220},
    // |ooo bbbfffff|: bit b of fr.
    {nullptr, "clrb",   T_BIT,   0, 0x400},
    {nullptr, "sb",     T_BIT,   0, 0x700},
    {nullptr, "setb",   T_BIT,   0, 0x500},
    {nullptr, "snb",    T_BIT,   0, 0x600},
    {nullptr, "clr",    T_CLR,   0, 0x040},
    {nullptr, "mov",    T_MOV,   0, 0x000},
    {nullptr, "movsz",  T_MOVSZ, 0, 0x2C0},
    // |1001 aaaaaaaa| call, |101a aaaaaaaa| jmp, |1000 llllllll| retw.
    {nullptr, "call",   T_CALL,  0, 0x900},
    {nullptr, "jmp",    T_JMP,   0, 0xA00},
    {nullptr, "retw",   T_RETW,  0, 0x800},
    {nullptr, "bank",   T_BANK,  0, 0x018},
    {nullptr, "page",   T_PAGE,  0, 0x010},
    {nullptr, "nop",    T_INH,   0, 0x000},
    {nullptr, "ret",    T_INH,   0, 0x00C},
    {nullptr, "retp",   T_INH,   0, 0x00D},
    {nullptr, "reti",   T_INH,   0, 0x00E},
    {nullptr, "retiw",  T_INH,   0, 0x00F},
    {nullptr, "iread",  T_INH,   0, 0x041},
    {nullptr, "sleep",  T_INH,   0, 0x003},
    {nullptr, "clc",    T_INH,   0, 0x403},
    {nullptr, "clz",    T_INH,   0, 0x443},
    {nullptr, "mode",   T_MODE,  0, 0x050},
    {nullptr, "sc",     T_SC,    0, 0x700},
    {nullptr, "sz",     T_SZ,    0, 0x700},
    {nullptr, "skip",   T_SKIP,  OPF_LAST, 0x600},
};
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 39);
