// Tables of the 8X300/8X305 assembler: registers, register symbols, operation rows, merge modes.
#include "qvasm.h"
#include "s8x300.h"

// Gives the assembler core its static description of the 8X300 target: the list title, source
// extension, two linked banks and areas, register names, merge modes and mnemonic rows. Nothing
// runs here. A row's type selects the encoder and its value supplies the fixed opcode bits, while
// the merge modes say which bits of a value land in which bits of the instruction word.
const char* mchtitle = "Signetics 8x300";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
// Links back to _CSEG, as _DATA does to _CODE, so the chain is walked from the newest entry.
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
// One 16-bit instruction word per address.
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC081, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Register numbers as the S and D fields hold them (octal names: r10 is 8).
const mchreg6 s8regtab[] = {
    {"aux", 0}, {"r0", 0},   {"r1", 1},   {"r2", 2},   {"r3", 3},   {"r4", 4},   {"r5", 5},
    {"r6", 6},  {"ivl", 7},  {"r7", 7},   {"ovf", 8},  {"r10", 8},  {"r11", 9},  {"r12", 10},
    {"r13", 11}, {"r14", 12}, {"r15", 13}, {"r16", 14}, {"ivr", 15}, {"r17", 15}, {"", 0},
};

// Same numbers as s8regtab, but each name is listed in both cases and a null name, not an empty
// one, ends the table.
const regsym s8regs[] = {
    {"aux", 0}, {"r0", 0},   {"r1", 1},   {"r2", 2},   {"r3", 3},   {"r4", 4},   {"r5", 5},
    {"r6", 6},  {"ivl", 7},  {"r7", 7},   {"ovf", 8},  {"r10", 8},  {"r11", 9},  {"r12", 10},
    {"r13", 11}, {"r14", 12}, {"r15", 13}, {"r16", 14}, {"ivr", 15}, {"r17", 15},
    {"AUX", 0}, {"R0", 0},   {"R1", 1},   {"R2", 2},   {"R3", 3},   {"R4", 4},   {"R5", 5},
    {"R6", 6},  {"IVL", 7},  {"R7", 7},   {"OVF", 8},  {"R10", 8},  {"R11", 9},  {"R12", 10},
    {"R13", 11}, {"R14", 12}, {"R15", 13}, {"R16", 14}, {"IVR", 15}, {"R17", 15},
    {nullptr, 0},
};

// Arguments are the lowest value bit, the width and the lowest instruction bit: maplen moves value
// bits 0-2 to bits 5-7, so length 5 becomes 0xA0.
static constexpr fieldmap mapiv8(6, 8, 0), mapiv5(6, 5, 0), maplen(0, 3, 5);

static moderec j13mode = {bkwordmap, 0, 0x1FFF, 0x1FFF};
static moderec i8mode = {bkwordmap, 0, 0x00FF, 0x00FF};
// The third column masks the instruction field, the fourth the value bits feeding it: 0x2A40 puts
// 0xA9 in the low byte.
static moderec iv8mode = {mapiv8.m, 1, 0x00FF, 0x3FC0};
static moderec i5mode = {bkwordmap, 0, 0x001F, 0x001F};
static moderec iv5mode = {mapiv5.m, 1, 0x001F, 0x07C0};
static moderec lenmode = {maplen.m, 1, 0x00E0, 0x0007};
// Indexed by the M_ code shifted right by 8, so the order must match the assertion below; the
// unlisted slots stay null.
moderec* mchmodes[16] = {&bkwordmode, &j13mode, &i8mode, &iv8mode, &i5mode, &iv5mode, &lenmode};
static_assert(M_J13 >> 8 == 1 && M_I8 >> 8 == 2 && M_IV8 >> 8 == 3 && M_I5 >> 8 == 4 &&
              M_IV5 >> 8 == 5 && M_LEN >> 8 == 6);

// The top three bits hold the operation: xml and xmr are xmit (0xC000) with 12 (r14) and 13 (r15)
// already in the S field. OPF_LAST must stay on the final row.
opentry mne[] = {
    #include "corebase.inc"

    // |ooo sssss lll ddddd|: source, rotate or length, destination.
    {nullptr, "move",   T_ALU,      0, 0x0000},
    {nullptr, "add",    T_ALU + 1,  0, 0x2000},
    {nullptr, "and",    T_ALU + 2,  0, 0x4000},
    {nullptr, "xor",    T_ALU + 3,  0, 0x6000},
    // |ooo sssss iiiiiiii| or |ooo sssss lll iiiii|: register or IV source and a literal.
    {nullptr, "xec",    T_XEC,      0, 0x8000},
    {nullptr, "nzt",    T_NZT,      0, 0xA000},
    {nullptr, "xmit",   T_XMIT,     0, 0xC000},
    // |111 aaaaaaaaaaaaa|: jump address.
    {nullptr, "jmp",    T_JMP,      0, 0xE000},
    {nullptr, "xml",    T_XML,      0, 0xCC00},
    {nullptr, "xmr",    T_XML + 1,  0, 0xCD00},
    {nullptr, "sel",    T_SEL,      0, 0xC000},
    {nullptr, "nop",    T_NOP,      0, 0x0000},
    {nullptr, "halt",   T_HALT,     0, 0xE000},
    {nullptr, ".8x300", T_CPU,      0, 0},
    {nullptr, ".8x305", T_CPU,      0, 1},
    {nullptr, ".xtnd",  T_XTND,     0, 0},
    {nullptr, ".liv",   T_LIV,      0, K_LIV},
    {nullptr, ".riv",   T_LIV + 1,  0, K_RIV},
    {nullptr, ".fdef",  T_FDEF,     OPF_LAST, 0},
};
// 95 rows from corebase.inc plus the 19 here; adding a row means updating the count.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 19);
// Twenty names in two cases, plus the terminator.
static_assert(sizeof(s8regs) / sizeof(s8regs[0]) == 41);
