// Tables of the TLCS90 assembler: operation rows, register keywords and cycle counts.
#include "qvasm.h"
#include "tlcs90.h"

// Holds the data the TLCS90 assembler works from: its title, default banks and areas, keyword
// lists, operation rows and cycle counts. A row of mne ties a mnemonic to a row type and a code,
// and the keyword lists turn operand names into numbers for that code. Mnemonics that differ only
// in their code share a type, as push and pop do with 0x50 and 0x58. The finished bytes then find
// their count through t9cycles, either directly by the first byte or on the page of a prefix. An
// empty name ends each keyword list.
const char* mchtitle = "Toshiba TLCS90 Series";
const char* mchsrcext = "asm";

// Banks and areas are linked backwards: _DSEG points to _CSEG and _DATA to _CODE, and a null link
// ends each chain. An area also holds the address of its bank, so the banks have to be defined
// first.
bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Only slot 0 is given; aggregate initialization leaves the other 15 as null pointers.
moderec* mchmodes[16] = {&bkwordmode};

// Register keywords: the code is the register's number in the instruction set.
const mchreg4 t9r8[] = {
    {"b", 0}, {"c", 1}, {"d", 2}, {"e", 3}, {"h", 4}, {"l", 5}, {"a", 6}, {"", 0},
};
const mchreg4 t9rr[] = {
    {"bc", 0}, {"de", 1}, {"hl", 2}, {"ix", 4}, {"iy", 5}, {"sp", 6}, {"", 0},
};
// Same as t9rr except for code 6, which is af here and sp there, so the table used has to match
// the instruction being encoded.
const mchreg4 t9push[] = {
    {"bc", 0}, {"de", 1}, {"hl", 2}, {"ix", 4}, {"iy", 5}, {"af", 6}, {"", 0},
};
// af' stands before af, of which it is an extension.
const mchreg4 t9xchg[] = {{"af'", 7}, {"af", 6}, {"de", 1}, {"hl", 2}, {"", 0}};
const mchreg4 t9pc[] = {{"pc", 0}, {"", 0}};
// A condition and its opposite differ by 8, as EQ 6 and NE 14 or C 7 and NC 15 do. Several names
// share one code (Z and EQ, ULT and C, PE and OV), so a code does not lead back to a single
// spelling.
const mchreg4 t9cond[] = {
    {"F", 0},   {"LT", 1},  {"LE", 2},  {"ULE", 3}, {"OV", 4},  {"MI", 5},  {"EQ", 6},
    {"C", 7},   {"T", 8},   {"GE", 9},  {"GT", 10}, {"UGT", 11}, {"NOV", 12}, {"PL", 13},
    {"NE", 14}, {"NC", 15}, {"PE", 4},  {"PO", 12}, {"M", 5},   {"P", 13},  {"Z", 6},
    {"NZ", 14}, {"ULT", 7}, {"UGE", 15}, {"", 0},
};

// Of the rows written out here only ret carries OPF_LAST, so a new row goes before it. The codes
// of bit, res and set lie eight apart (0xA8, 0xB0, 0xB8), which leaves the low three bits free for
// a bit number.
opentry mne[] = {
    #include "corebase.inc"
    {nullptr, ".setdp", T_SETDP, 0, 0},
    {nullptr, "ld",     T_LD,    0, 0x20},
    {nullptr, "ldw",    T_LDW,   0, 0x3F},
    {nullptr, "push",   T_PUSH,  0, 0x50},
    {nullptr, "pop",    T_PUSH,  0, 0x58},
    {nullptr, "lda",    T_LDA,   0, 0x38},
    {nullptr, "ex",     T_EX,    0, 0x50},
    {nullptr, "ldi",    T_BLK,   0, 0x58},
    {nullptr, "ldir",   T_BLK,   0, 0x59},
    {nullptr, "ldd",    T_BLK,   0, 0x5A},
    {nullptr, "lddr",   T_BLK,   0, 0x5B},
    {nullptr, "cpi",    T_BLK,   0, 0x5C},
    {nullptr, "cpir",   T_BLK,   0, 0x5D},
    {nullptr, "cpd",    T_BLK,   0, 0x5E},
    {nullptr, "cpdr",   T_BLK,   0, 0x5F},
    {nullptr, "exx",    T_INH,   0, 0x0A},
    {nullptr, "daa",    T_INH,   0, 0x0B},
    {nullptr, "cpl",    T_INH,   0, 0x10},
    {nullptr, "neg",    T_INH,   0, 0x11},
    {nullptr, "rcf",    T_INH,   0, 0x0C},
    {nullptr, "scf",    T_INH,   0, 0x0D},
    {nullptr, "ccf",    T_INH,   0, 0x0E},
    {nullptr, "nop",    T_INH,   0, 0x00},
    {nullptr, "halt",   T_INH,   0, 0x01},
    {nullptr, "di",     T_INH,   0, 0x02},
    {nullptr, "ei",     T_INH,   0, 0x03},
    {nullptr, "swi",    T_INH,   0, 0xFF},
    {nullptr, "rlca",   T_INH,   0, 0xA0},
    {nullptr, "rrca",   T_INH,   0, 0xA1},
    {nullptr, "rla",    T_INH,   0, 0xA2},
    {nullptr, "rra",    T_INH,   0, 0xA3},
    {nullptr, "slaa",   T_INH,   0, 0xA4},
    {nullptr, "sraa",   T_INH,   0, 0xA5},
    {nullptr, "slla",   T_INH,   0, 0xA6},
    {nullptr, "srla",   T_INH,   0, 0xA7},
    {nullptr, "reti",   T_INH,   0, 0x1F},
    {nullptr, "add",    T_ALU,   0, 0x60},
    {nullptr, "adc",    T_ALU,   0, 0x61},
    {nullptr, "sub",    T_ALU,   0, 0x62},
    {nullptr, "sbc",    T_ALU,   0, 0x63},
    {nullptr, "and",    T_ALU,   0, 0x64},
    {nullptr, "xor",    T_ALU,   0, 0x65},
    {nullptr, "or",     T_ALU,   0, 0x66},
    {nullptr, "cp",     T_ALU,   0, 0x67},
    {nullptr, "inc",    T_INC,   0, 0x87},
    {nullptr, "dec",    T_DEC,   0, 0x8F},
    {nullptr, "incw",   T_INCW,  0, 0x97},
    {nullptr, "decw",   T_DECW,  0, 0x9F},
    {nullptr, "incx",   T_INCX,  0, 0x07},
    {nullptr, "decx",   T_INCX,  0, 0x0F},
    {nullptr, "ldar",   T_LDAR,  0, 0x17},
    {nullptr, "mul",    T_MUL,   0, 0x12},
    {nullptr, "div",    T_MUL,   0, 0x13},
    {nullptr, "rlc",    T_ROT,   0, 0xA0},
    {nullptr, "rrc",    T_ROT,   0, 0xA1},
    {nullptr, "rl",     T_ROT,   0, 0xA2},
    {nullptr, "rr",     T_ROT,   0, 0xA3},
    {nullptr, "sla",    T_ROT,   0, 0xA4},
    {nullptr, "sra",    T_ROT,   0, 0xA5},
    {nullptr, "sll",    T_ROT,   0, 0xA6},
    {nullptr, "srl",    T_ROT,   0, 0xA7},
    {nullptr, "rld",    T_RLD,   0, 0x10},
    {nullptr, "rrd",    T_RRD,   0, 0x11},
    {nullptr, "bit",    T_BIT,   0, 0xA8},
    {nullptr, "set",    T_SET,   0, 0xB8},
    {nullptr, "res",    T_RES,   0, 0xB0},
    {nullptr, "tset",   T_TSET,  0, 0x18},
    {nullptr, "jp",     T_JP,    0, 0x1A},
    {nullptr, "call",   T_CALL,  0, 0x1C},
    {nullptr, "calr",   T_CALR,  0, 0x1D},
    {nullptr, "jr",     T_JR,    0, 0xC0},
    {nullptr, "jrl",    T_JRL,   0, 0x1B},
    {nullptr, "djnz",   T_DJNZ,  0, 0x18},
    {nullptr, "ret",    T_RET,   OPF_LAST, 0x1E},
};
// corebase.inc brings 95 rows and 74 are written out above; adding or removing a row stops the
// build until the figure is changed too.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 74);

// Cycle counts (states), indexed by the first code byte; 0x81-0x86 select the page of a prefix,
// indexed by the operation byte, whose place follows from the prefix: byte 1 after a register,
// (rr), (hl+a) or 0xFE prefix, byte 2 after a direct-page or indexed prefix (its address byte or
// displacement comes first), byte 3 after an (nn) prefix.
static const uint8_t cycbase[256] = {
#include "t9cyc0.inc"
};
static const uint8_t cycreg[256] = {
#include "t9cyc1.inc"
};
static const uint8_t cycind[256] = {
#include "t9cyc2.inc"
};
static const uint8_t cycext[256] = {
#include "t9cyc3.inc"
};
static const uint8_t cycdir[256] = {
#include "t9cyc4.inc"
};
static const uint8_t cycidx[256] = {
#include "t9cyc5.inc"
};
static const uint8_t cychla[256] = {
#include "t9cyc6.inc"
};
// The index is the base table's value less 0x81: 0x83 gives entry 2, cycext. cycppos must keep the
// same order; its entry 2 is 3 because the prefix and two address bytes fill places 0 to 2.
static const uint8_t* const cycpages[6] = {cycreg, cycind, cycext, cycdir, cycidx, cychla};
static const uint8_t cycppos[6] = {1, 1, 3, 2, 2, 1};
// The 6 counts the entries of cycpages and of cycppos and has to change with them.
const cycdef t9cycles = {cycbase, 0, cycpages, cycppos, 6};
