// Tables of the ST7 assembler: operation rows, registers, merge modes and cycle counts.
#include "st7.h"

// These are the constant tables that turn an ST7 statement into code and a cycle count. A
// mnemonic's row in mne gives a row type, which names the operand pattern, and a base value: a
// whole opcode for nop (9D), only the low nibble for add (0B, as in AB for an immediate byte). The
// finished code bytes then index the cycle tables, where 90, 91 and 92 in the main table lead to a
// page that is indexed by the next byte. Two banks and two areas form linked lists for the linker
// side, and compile-time checks hold the table sizes to fixed counts.
const char* mchtitle = "STMicroelectronics ST7";
const char* mchsrcext = "asm";

// End of the bank list: the null first member closes the chain. It has to be defined ahead of
// _DSEG and _CODE, since both take its address in their initializers.
bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
// Head of the bank list, linking back to _CSEG. Its number is one above that of _CSEG, so a
// further bank would link to this one and take 2.
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
// End of the area list, placed in bank _CSEG through the second member. The area and its bank both
// carry number 0.
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
// Head of the area list: following the first member gives _DATA, then _CODE, then null. The flag
// word differs from that of _CODE in the single bit 0x40 (C0C0 against C080).
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1: a bit number, value bits 0-2 to instruction bits 1-3.
static constexpr fieldmap bitmap(0, 3, 1);
// The two masks restate the field map and must change together with it: 0x0007 covers the three
// value bits, 0x000E the same bits moved up by one. Bit number 5 (101 binary) becomes 0x0A, so
// bset with base 0x10 gives 1A and bres with base 0x11 gives 1B. Instruction bit 0 stays outside
// the mask because it tells bset from bres, and btjt from btjf.
static moderec bitmode = {bitmap.m, 1, 0x000E, 0x0007};
// The index is the slot number, so the order matters: the core's word mode is slot 0 and the
// bit-number mode slot 1. The other fourteen entries are null, and a new mode needs its record
// entered here before any operand refers to its slot.
moderec* mchmodes[16] = {&bkwordmode, &bitmode};

// Bit 0x100 is set in the value of every named register, so that register 0 differs from the
// closing row's value 0: "a" is 0x100, not 0. The register number is the low byte, for example
// 0x102 & 0xFF = 2 for "y". A new register goes above the closing row and needs the same bit.
const mchreg4 st7reg[] = {
    {"a", 0x100}, {"x", 0x101}, {"y", 0x102}, {"s", 0x103}, {"cc", 0x104}, {"", 0},
};

// Cycle counts of the ST7 instruction timing (the smaller figure where a count depends on the
// outcome: a branch not taken); N where the opcode map has no instruction.
constexpr uint8_t N = 0x80, P1 = 0x81, P2 = 0x82, P3 = 0x83;
// No prefix: the first code byte; P1-P3 select the page of the prefixes 90, 91, 92.
constexpr uint8_t st7cyc[256] = {
     5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 00-0F
     5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 10-1F
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 20-2F
     5,  N,  N,  5,  5,  N,  5,  5,  5,  5,  5,  N,  5,  5,  5,  5,  // 30-3F
     3,  N, 11,  3,  3,  N,  3,  3,  3,  3,  3,  N,  3,  3,  3,  3,  // 40-4F
     3,  N,  N,  3,  3,  N,  3,  3,  3,  3,  3,  N,  3,  3,  3,  3,  // 50-5F
     6,  N,  N,  6,  6,  N,  6,  6,  6,  6,  6,  N,  6,  6,  6,  6,  // 60-6F
     5,  N,  N,  5,  5,  N,  5,  5,  5,  5,  5,  N,  5,  5,  5,  5,  // 70-7F
     9,  9,  N, 10,  4,  4,  4,  N,  3,  3,  3,  N,  N,  N,  2,  2,  // 80-8F
    P1, P2, P3,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 90-9F
     2,  2,  2,  2,  2,  2,  2,  N,  2,  2,  2,  2,  N,  6,  2,  2,  // A0-AF
     3,  3,  3,  3,  3,  3,  3,  4,  3,  3,  3,  3,  2,  5,  3,  4,  // B0-BF
     4,  4,  4,  4,  4,  4,  4,  5,  4,  4,  4,  4,  3,  6,  4,  5,  // C0-CF
     5,  5,  5,  5,  5,  5,  5,  6,  5,  5,  5,  5,  4,  7,  5,  6,  // D0-DF
     4,  4,  4,  4,  4,  4,  4,  5,  4,  4,  4,  4,  3,  6,  4,  5,  // E0-EF
     3,  3,  3,  3,  3,  3,  3,  4,  3,  3,  3,  3,  2,  5,  3,  4,  // F0-FF
};
// Prefix 90: the Y forms.
constexpr uint8_t st7cyc90[256] = {
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 00-0F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 10-1F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 20-2F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 30-3F
     N,  N, 12,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 40-4F
     4,  N,  N,  4,  4,  N,  4,  4,  4,  4,  4,  N,  4,  4,  4,  4,  // 50-5F
     7,  N,  N,  7,  7,  N,  7,  7,  7,  7,  7,  N,  7,  7,  7,  7,  // 60-6F
     6,  N,  N,  6,  6,  N,  6,  6,  6,  6,  6,  N,  6,  6,  6,  6,  // 70-7F
     N,  N,  N,  N,  N,  5,  N,  N,  N,  4,  N,  N,  N,  N,  N,  N,  // 80-8F
     N,  N,  N,  3,  3,  N,  3,  3,  N,  N,  N,  N,  N,  N,  N,  3,  // 90-9F
     N,  N,  N,  3,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  3,  N,  // A0-AF
     N,  N,  N,  4,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  4,  5,  // B0-BF
     N,  N,  N,  5,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  5,  6,  // C0-CF
     6,  6,  6,  6,  6,  6,  6,  7,  6,  6,  6,  6,  5,  8,  6,  7,  // D0-DF
     5,  5,  5,  5,  5,  5,  5,  6,  5,  5,  5,  5,  4,  7,  5,  6,  // E0-EF
     4,  4,  4,  4,  4,  4,  4,  5,  4,  4,  4,  4,  3,  6,  4,  5,  // F0-FF
};
// Prefix 91: the Y forms through a pointer.
constexpr uint8_t st7cyc91[256] = {
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 00-0F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 10-1F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 20-2F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 30-3F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 40-4F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 50-5F
     8,  N,  N,  8,  8,  N,  8,  8,  8,  8,  8,  N,  8,  8,  8,  8,  // 60-6F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 70-7F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 80-8F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 90-9F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // A0-AF
     N,  N,  N,  5,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  5,  6,  // B0-BF
     N,  N,  N,  6,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  6,  7,  // C0-CF
     7,  7,  7,  7,  7,  7,  7,  8,  7,  7,  7,  7,  6,  9,  7,  8,  // D0-DF
     6,  6,  6,  6,  6,  6,  6,  7,  6,  6,  6,  6,  5,  8,  6,  7,  // E0-EF
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // F0-FF
};
// Prefix 92: the forms through a pointer.
constexpr uint8_t st7cyc92[256] = {
     7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  // 00-0F
     7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  // 10-1F
     5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 20-2F
     7,  N,  N,  7,  7,  N,  7,  7,  7,  7,  7,  N,  7,  7,  7,  7,  // 30-3F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 40-4F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 50-5F
     8,  N,  N,  8,  8,  N,  8,  8,  8,  8,  8,  N,  8,  8,  8,  8,  // 60-6F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 70-7F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 80-8F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 90-9F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  8,  N,  N,  // A0-AF
     5,  5,  5,  5,  5,  5,  5,  6,  5,  5,  5,  5,  4,  7,  5,  6,  // B0-BF
     6,  6,  6,  6,  6,  6,  6,  7,  6,  6,  6,  6,  5,  8,  6,  7,  // C0-CF
     7,  7,  7,  7,  7,  7,  7,  8,  7,  7,  7,  7,  6,  9,  7,  8,  // D0-DF
     6,  6,  6,  6,  6,  6,  6,  7,  6,  6,  6,  6,  5,  8,  6,  7,  // E0-EF
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // F0-FF
};

// The counted entries (the main table's three page entries included).
static_assert(cycentries(st7cyc, 0, 0x7F) + cycentries(st7cyc, 0x81, 0x83) == 230);
// Page 90 adds up as 1 (42) + 36 (50-7F) + 9 (80-AF) + 6 (B0-CF) + 48 (D0-FF) = 100, page 91 as 12
// (60-6F) + 6 (B0-CF) + 32 (D0-EF) = 50. The upper bound 0x7F keeps N (0x80) out of the count. A
// lost or extra entry stops the build, but a wrong figure does not. As a cross-check by eye, an
// entry on page 90 is one cycle above the same opcode in the main table, and on page 91 two cycles
// above: D6 is 5, 6 and 7.
static_assert(cycentries(st7cyc90, 0, 0x7F) == 100 && cycentries(st7cyc91, 0, 0x7F) == 50);
// Page 92 adds up as 48 (00-2F) + 12 (30-3F) + 12 (60-6F) + 1 (AD) + 64 (B0-EF) = 137. Its entries
// too are two cycles above the main table, as with callr at AD: 6 there, 8 here. Adding or
// removing an instruction means changing the figure here as well.
static_assert(cycentries(st7cyc92, 0, 0x7F) == 137);

// The core's base set of directive rows with .3byte .triple .blk3 .msb, then the instructions.
opentry mne[] = {
    #include "corebase.inc"
    {nullptr, ".3byte",  OP_DATA,  0, 3},
    {nullptr, ".triple", OP_DATA,  0, 3},
    {nullptr, ".blk3",   OP_BLK,   0, 3},
    {nullptr, ".msb",    OP_ORDER, 0, 0},
    {nullptr, "jra",    T_JR,     0,        0x20},
    {nullptr, "jrt",    T_JR,     0,        0x20},
    {nullptr, "jrf",    T_JR,     0,        0x21},
    {nullptr, "jrugt",  T_JR,     0,        0x22},
    {nullptr, "jrule",  T_JR,     0,        0x23},
    {nullptr, "jrnc",   T_JR,     0,        0x24},
    {nullptr, "jruge",  T_JR,     0,        0x24},
    {nullptr, "jrc",    T_JR,     0,        0x25},
    {nullptr, "jrult",  T_JR,     0,        0x25},
    {nullptr, "jrne",   T_JR,     0,        0x26},
    {nullptr, "jreq",   T_JR,     0,        0x27},
    {nullptr, "jrnh",   T_JR,     0,        0x28},
    {nullptr, "jrh",    T_JR,     0,        0x29},
    {nullptr, "jrpl",   T_JR,     0,        0x2A},
    {nullptr, "jrmi",   T_JR,     0,        0x2B},
    {nullptr, "jrnm",   T_JR,     0,        0x2C},
    {nullptr, "jrm",    T_JR,     0,        0x2D},
    {nullptr, "jril",   T_JR,     0,        0x2E},
    {nullptr, "jrih",   T_JR,     0,        0x2F},
    {nullptr, "btjt",   T_BTJ,    0,        0x00},
    {nullptr, "btjf",   T_BTJ,    0,        0x01},
    {nullptr, "bset",   T_BSET,   0,        0x10},
    {nullptr, "bres",   T_BSET,   0,        0x11},
    {nullptr, "ld",     T_LD,     0,        0x06},
    {nullptr, "sub",    T_ALU,    0,        0x00},
    {nullptr, "sbc",    T_ALU,    0,        0x02},
    {nullptr, "and",    T_ALU,    0,        0x04},
    {nullptr, "bcp",    T_ALU,    0,        0x05},
    {nullptr, "xor",    T_ALU,    0,        0x08},
    {nullptr, "adc",    T_ALU,    0,        0x09},
    {nullptr, "or",     T_ALU,    0,        0x0A},
    {nullptr, "add",    T_ALU,    0,        0x0B},
    {nullptr, "cp",     T_CP,     0,        0x01},
    {nullptr, "neg",    T_RMW,    0,        0x00},
    {nullptr, "cpl",    T_RMW,    0,        0x03},
    {nullptr, "srl",    T_RMW,    0,        0x04},
    {nullptr, "rrc",    T_RMW,    0,        0x06},
    {nullptr, "sra",    T_RMW,    0,        0x07},
    {nullptr, "sla",    T_RMW,    0,        0x08},
    {nullptr, "sll",    T_RMW,    0,        0x08},
    {nullptr, "rlc",    T_RMW,    0,        0x09},
    {nullptr, "dec",    T_RMW,    0,        0x0A},
    {nullptr, "inc",    T_RMW,    0,        0x0C},
    {nullptr, "tnz",    T_RMW,    0,        0x0D},
    {nullptr, "swap",   T_RMW,    0,        0x0E},
    {nullptr, "clr",    T_RMW,    0,        0x0F},
    {nullptr, "mul",    T_MUL,    0,        0x42},
    {nullptr, "pop",    T_POP,    0,        0x80},
    {nullptr, "push",   T_PUSH,   0,        0x88},
    {nullptr, "jp",     T_JP,     0,        0x0C},
    {nullptr, "call",   T_JP,     0,        0x0D},
    {nullptr, "callr",  T_CALLR,  0,        0xAD},
    {nullptr, "iret",   T_INH,    0,        0x80},
    {nullptr, "ret",    T_INH,    0,        0x81},
    {nullptr, "trap",   T_INH,    0,        0x83},
    {nullptr, "halt",   T_INH,    0,        0x8E},
    {nullptr, "rcf",    T_INH,    0,        0x98},
    {nullptr, "scf",    T_INH,    0,        0x99},
    {nullptr, "rim",    T_INH,    0,        0x9A},
    {nullptr, "sim",    T_INH,    0,        0x9B},
    {nullptr, "rsp",    T_INH,    0,        0x9C},
    {nullptr, "nop",    T_INH,    0,        0x9D},
    {nullptr, "wfi",    T_INH,    OPF_LAST, 0x8F},
};

// The 63 are the instruction rows from jra to wfi, with aliases counted separately: jrnc and jruge
// are two rows for 24, sla and sll two for 08. The 99 are the four directive rows written out
// above plus 95 from corebase.inc, so a change to that shared include stops the build here until
// the sum is adjusted. Among the rows written out here only wfi carries OPF_LAST, and a new
// instruction therefore belongs above it, with 63 raised to match.
static_assert(sizeof(mne) / sizeof(mne[0]) == 99 + 63);
