// Tables of the STM8 assembler: operation rows, registers, merge modes and cycle counts.
#include "stm8.h"

// Supplies the data that turns a shared assembler core into an STM8 assembler: tables and
// compile-time checks, with no functions. An instruction row in mne pairs a mnemonic with a row
// type, which selects the family of operand forms, and a base opcode value for the encoder to
// build on. Cycle counts are found by code byte: the first byte indexes stm8cyc, and an entry P1
// to P4 there sends the lookup to the map of that prefix, indexed by the next byte. So wfe, coded
// 72 8F, meets P1 at 0x72 and then the count 1 at stm8cyc72[0x8F]. The bank and area records are
// writable and linked by pointer.
const char* mchtitle = "STMicroelectronics STM8";
// Held without the leading dot. Like the title, this is a plain pointer to constant text, so the
// name has external linkage and other source files can refer to it.
const char* mchsrcext = "asm";

// The oldest link of the bank chain: its first member is null, which ends a walk that starts at
// _DSEG. It has to be defined ahead of _DSEG and _CODE, since both take its address. The record is
// not const, so these values are only its state at program start.
bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
// Links back to _CSEG, so both banks can be reached from this record but not from _CSEG. The
// number 1 follows the 0 of _CSEG; a further bank would point here and carry on with 2. Unlike the
// code bank, which has null and 0 in those places, this one carries the text "_DS" and the flag
// BK_FSFX.
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
// Areas form a chain of their own beside the banks: the first member is the link to the previous
// area, null here, and the second ties the area to its bank. _CODE therefore belongs to _CSEG and
// ends the area chain.
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
// Points back to _CODE and belongs to _DSEG, so the area numbers 0 and 1 run in step with the bank
// numbers. Its flag word is that of _CODE with one more bit set: 0xC080 | 0x40 = 0xC0C0. An area
// added after this one has to link to _DATA, or a walk from the newest record would miss it.
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1: a bit number, value bits 0-2 to instruction bits 1-3.
static constexpr fieldmap bitmap(0, 3, 1);
// The two masks restate what bitmap does and must change together with it: 0x0007 covers the three
// value bits, 0x000E the same bits once moved up by one. Bit number 5 (binary 101) becomes 0x0A,
// so bset with base 0x10 gives 0x1A and bres with base 0x11 gives 0x1B. Instruction bit 0 stays
// outside the field because it tells the paired operations apart: bset from bres, btjt from btjf,
// bcpl from bccm.
static moderec bitmode = {bitmap.m, 1, 0x000E, 0x0007};
// The position in this array is the slot number, so the order of the entries matters: bkwordmode
// is slot 0 and bitmode slot 1. The other 14 pointers are null by aggregate initialization. A new
// merge mode has to be entered here, at the index its users name, before anything is emitted
// through that slot.
moderec* mchmodes[16] = {&bkwordmode, &bitmode};

// The row with the empty name ends the table and has to stay last, as the array carries no length
// with it. The register codes run without a gap from 0x100 to 0x108, all above the byte range and
// all different from the 0 of the end row. The halves xl, xh, yl and yh have codes of their own,
// so an encoder can tell them from the full registers x and y.
const mchreg4 stm8reg[] = {
    {"a", 0x100}, {"x", 0x101}, {"xl", 0x102}, {"xh", 0x103}, {"y", 0x104},
    {"yl", 0x105}, {"yh", 0x106}, {"sp", 0x107}, {"cc", 0x108}, {"", 0},
};

// Cycle counts of the STM8 instruction timing (the smaller figure where a count depends on
// the outcome: a branch not taken, the shortest division); N where the map has no count.
constexpr uint8_t N = 0x80, P1 = 0x81, P2 = 0x82, P3 = 0x83, P4 = 0x84;
// No prefix: the first code byte; P1-P4 select the page of the prefixes 72, 90, 91, 92.
constexpr uint8_t stm8cyc[256] = {
     1,  1,  1,  1,  1,  N,  1,  1,  1,  1,  1,  N,  1,  1,  1,  1,  // 00-0F
     1,  1,  1,  2,  1,  1,  2,  2,  1,  1,  1,  1,  2,  2,  2,  2,  // 10-1F
     1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 20-2F
     1,  3,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 30-3F
     1,  1,  4,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 40-4F
     2,  1,  1,  2,  2,  1,  2,  2,  2,  2,  1,  2,  1,  2,  1,  1,  // 50-5F
     1,  1,  2,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 60-6F
     1,  N, P1,  1,  1,  N,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 70-7F
    11,  4,  N,  9,  1,  2,  1,  5,  1,  2,  1,  N,  1,  5, 10, 10,  // 80-8F
    P2, P3, P4,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 90-9F
     1,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  2,  4,  2,  1,  // A0-AF
     1,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  2,  2,  // B0-BF
     1,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  4,  2,  2,  // C0-CF
     1,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  4,  2,  2,  // D0-DF
     1,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  4,  2,  2,  // E0-EF
     1,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  4,  2,  2,  // F0-FF
};
// Prefix 72.
constexpr uint8_t stm8cyc72[256] = {
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 00-0F
     1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 10-1F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 20-2F
     4,  N,  N,  4,  4,  N,  4,  4,  4,  4,  4,  N,  4,  4,  4,  4,  // 30-3F
     1,  N,  N,  1,  1,  N,  1,  1,  1,  1,  1,  N,  1,  1,  1,  1,  // 40-4F
     1,  N,  N,  1,  1,  N,  1,  1,  1,  1,  1,  N,  1,  1,  1,  1,  // 50-5F
     4,  N,  N,  4,  4,  N,  4,  4,  4,  4,  4,  N,  4,  4,  4,  4,  // 60-6F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 70-7F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  1,  // 80-8F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 90-9F
     N,  N,  2,  N,  N,  N,  N,  N,  N,  2,  N,  N,  N,  N,  N,  N,  // A0-AF
     2,  N,  2,  N,  N,  N,  N,  N,  N,  2,  N,  2,  N,  N,  N,  N,  // B0-BF
     4,  4,  4,  5,  4,  4,  4,  4,  4,  4,  4,  4,  5,  6,  5,  5,  // C0-CF
     4,  4,  4,  5,  4,  4,  4,  4,  4,  4,  4,  4,  5,  6,  5,  5,  // D0-DF
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // E0-EF
     2,  N,  2,  N,  N,  N,  N,  N,  N,  2,  N,  2,  N,  N,  N,  N,  // F0-FF
};
// Prefix 90.
constexpr uint8_t stm8cyc90[256] = {
     N,  1,  1,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 00-0F
     1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 10-1F
     N,  N,  N,  N,  N,  N,  N,  N,  1,  1,  N,  N,  1,  1,  1,  1,  // 20-2F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 30-3F
     1,  N,  4,  1,  1,  N,  1,  1,  1,  1,  1,  N,  1,  1,  1,  1,  // 40-4F
     2,  N,  N,  2,  2,  N,  2,  2,  2,  2,  1,  N,  1,  2,  1,  1,  // 50-5F
     1,  N,  2,  1,  1,  N,  1,  1,  1,  1,  1,  N,  1,  1,  1,  1,  // 60-6F
     1,  N,  N,  1,  1,  N,  1,  1,  1,  1,  1,  N,  1,  1,  1,  1,  // 70-7F
     N,  N,  N,  N,  N,  2,  N,  N,  N,  2,  N,  N,  N,  N,  N,  N,  // 80-8F
     N,  N,  N,  1,  1,  1,  1,  1,  N,  N,  N,  N,  N,  N,  1,  1,  // 90-9F
     N,  N,  N,  2,  N,  N,  N,  1,  N,  N,  N,  N,  N,  N,  2,  1,  // A0-AF
     N,  N,  N,  2,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  2,  2,  // B0-BF
     N,  N,  N,  2,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  2,  2,  // C0-CF
     1,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  4,  2,  2,  // D0-DF
     1,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  4,  2,  2,  // E0-EF
     1,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  4,  2,  2,  // F0-FF
};
// Prefix 91.
constexpr uint8_t stm8cyc91[256] = {
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 00-0F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 10-1F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 20-2F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 30-3F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 40-4F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 50-5F
     4,  N,  N,  4,  4,  N,  4,  4,  4,  4,  4,  N,  4,  4,  4,  4,  // 60-6F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 70-7F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 80-8F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 90-9F
     N,  N,  N,  N,  N,  N,  N,  5,  N,  N,  N,  N,  N,  N,  N,  5,  // A0-AF
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // B0-BF
     N,  N,  N,  5,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  5,  5,  // C0-CF
     4,  4,  4,  5,  4,  4,  4,  4,  4,  4,  4,  4,  5,  6,  5,  5,  // D0-DF
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // E0-EF
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // F0-FF
};
// Prefix 92.
constexpr uint8_t stm8cyc92[256] = {
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 00-0F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 10-1F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 20-2F
     4,  N,  N,  4,  4,  N,  4,  4,  4,  4,  4,  N,  4,  4,  4,  4,  // 30-3F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 40-4F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 50-5F
     4,  N,  N,  4,  4,  N,  4,  4,  4,  4,  4,  N,  4,  4,  4,  4,  // 60-6F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 70-7F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  8,  N,  N,  // 80-8F
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // 90-9F
     N,  N,  N,  N,  N,  N,  N,  5,  N,  N,  N,  N,  6,  N,  N,  5,  // A0-AF
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  5,  5,  N,  N,  // B0-BF
     4,  4,  4,  5,  4,  4,  4,  4,  4,  4,  4,  4,  5,  6,  5,  5,  // C0-CF
     4,  4,  4,  5,  4,  4,  4,  4,  4,  4,  4,  4,  5,  6,  5,  5,  // D0-DF
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // E0-EF
     N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  N,  // F0-FF
};

// The counted entries (the main table's four page entries included), as the timing tables give.
static_assert(cycentries(stm8cyc, 0, 0x7F) + cycentries(stm8cyc, 0x81, 0x84) == 250);
// The range 0 to 0x7F takes in real counts and leaves out N, which is 0x80; these maps hold no
// page entries, so no second range is added as for the main map. Giving a count to an entry that
// was N, or the reverse, means changing the total here. In the map of prefix 90, row 20-2F
// contributes 6 of the 141: 28, 29 and 2C to 2F, the codes of the six T_JR90 jumps.
static_assert(cycentries(stm8cyc72, 0, 0x7F) == 123 && cycentries(stm8cyc90, 0, 0x7F) == 141);
// The totals can be checked by rows. Prefix 91 has 12 counts in 60-6F, 2 in A0-AF, 3 in C0-CF and
// 16 in D0-DF, which makes 33. Prefix 92 has 12 each in 30-3F and 60-6F, 1 in 80-8F, 3 in A0-AF, 2
// in B0-BF and 16 each in C0-CF and D0-DF, which makes 62. Only the number of counted entries is
// compared, not their values.
static_assert(cycentries(stm8cyc91, 0, 0x7F) == 33 && cycentries(stm8cyc92, 0, 0x7F) == 62);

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
    {nullptr, "jrnv",   T_JR,     0,        0x28},
    {nullptr, "jrv",    T_JR,     0,        0x29},
    {nullptr, "jrpl",   T_JR,     0,        0x2A},
    {nullptr, "jrmi",   T_JR,     0,        0x2B},
    {nullptr, "jrsgt",  T_JR,     0,        0x2C},
    {nullptr, "jrsle",  T_JR,     0,        0x2D},
    {nullptr, "jrsge",  T_JR,     0,        0x2E},
    {nullptr, "jrslt",  T_JR,     0,        0x2F},
    {nullptr, "jrnh",   T_JR90,   0,        0x28},
    {nullptr, "jrh",    T_JR90,   0,        0x29},
    {nullptr, "jrnm",   T_JR90,   0,        0x2C},
    {nullptr, "jrm",    T_JR90,   0,        0x2D},
    {nullptr, "jril",   T_JR90,   0,        0x2E},
    {nullptr, "jrih",   T_JR90,   0,        0x2F},
    {nullptr, "btjt",   T_BTJ,    0,        0x00},
    {nullptr, "btjf",   T_BTJ,    0,        0x01},
    {nullptr, "bset",   T_BSET,   0,        0x10},
    {nullptr, "bres",   T_BSET,   0,        0x11},
    {nullptr, "bcpl",   T_BCPL,   0,        0x10},
    {nullptr, "bccm",   T_BCPL,   0,        0x11},
    {nullptr, "ld",     T_LD,     0,        0x06},
    {nullptr, "ldf",    T_LDF,    0,        0x0C},
    {nullptr, "ldw",    T_LDW,    0,        0x0E},
    {nullptr, "mov",    T_MOV,    0,        0x05},
    {nullptr, "sub",    T_ALU,    0,        0x00},
    {nullptr, "cp",     T_ALU,    0,        0x01},
    {nullptr, "sbc",    T_ALU,    0,        0x02},
    {nullptr, "and",    T_ALU,    0,        0x04},
    {nullptr, "bcp",    T_ALU,    0,        0x05},
    {nullptr, "xor",    T_ALU,    0,        0x08},
    {nullptr, "adc",    T_ALU,    0,        0x09},
    {nullptr, "or",     T_ALU,    0,        0x0A},
    {nullptr, "add",    T_ALU,    0,        0x0B},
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
    {nullptr, "negw",   T_RMWW,   0,        0x50},
    {nullptr, "cplw",   T_RMWW,   0,        0x53},
    {nullptr, "srlw",   T_RMWW,   0,        0x54},
    {nullptr, "rrcw",   T_RMWW,   0,        0x56},
    {nullptr, "sraw",   T_RMWW,   0,        0x57},
    {nullptr, "slaw",   T_RMWW,   0,        0x58},
    {nullptr, "sllw",   T_RMWW,   0,        0x58},
    {nullptr, "rlcw",   T_RMWW,   0,        0x59},
    {nullptr, "decw",   T_RMWW,   0,        0x5A},
    {nullptr, "incw",   T_RMWW,   0,        0x5C},
    {nullptr, "tnzw",   T_RMWW,   0,        0x5D},
    {nullptr, "swapw",  T_RMWW,   0,        0x5E},
    {nullptr, "clrw",   T_RMWW,   0,        0x5F},
    {nullptr, "addw",   T_ADDW,   0,        0x0C},
    {nullptr, "cpw",    T_CPW,    0,        0x03},
    {nullptr, "subw",   T_SUBW,   0,        0x0D},
    {nullptr, "rrwa",   T_RWA,    0,        0x01},
    {nullptr, "rlwa",   T_RWA,    0,        0x02},
    {nullptr, "exg",    T_EXG,    0,        0x01},
    {nullptr, "exgw",   T_EXGW,   0,        0x51},
    {nullptr, "pop",    T_POP,    0,        0x32},
    {nullptr, "push",   T_PUSH,   0,        0x3B},
    {nullptr, "popw",   T_PUSHW,  0,        0x85},
    {nullptr, "pushw",  T_PUSHW,  0,        0x89},
    {nullptr, "jp",     T_JP,     0,        0xCC},
    {nullptr, "call",   T_JP,     0,        0xCD},
    {nullptr, "jpf",    T_JPF,    0,        0xAC},
    {nullptr, "callf",  T_JPF,    0,        0x8D},
    {nullptr, "callr",  T_CALLR,  0,        0xAD},
    {nullptr, "iret",   T_INH,    0,        0x80},
    {nullptr, "ret",    T_INH,    0,        0x81},
    {nullptr, "trap",   T_INH,    0,        0x83},
    {nullptr, "retf",   T_INH,    0,        0x87},
    {nullptr, "ccf",    T_INH,    0,        0x8C},
    {nullptr, "halt",   T_INH,    0,        0x8E},
    {nullptr, "wfi",    T_INH,    0,        0x8F},
    {nullptr, "rcf",    T_INH,    0,        0x98},
    {nullptr, "scf",    T_INH,    0,        0x99},
    {nullptr, "rim",    T_INH,    0,        0x9A},
    {nullptr, "sim",    T_INH,    0,        0x9B},
    {nullptr, "rvf",    T_INH,    0,        0x9C},
    {nullptr, "nop",    T_INH,    0,        0x9D},
    {nullptr, "wfe",    T_INH72,  0,        0x8F},
    {nullptr, "mul",    T_MUL,    0,        0x42},
    {nullptr, "div",    T_MUL,    0,        0x62},
    {nullptr, "divw",   T_DIVW,   0,        0x65},
    {nullptr, "int",    T_INT,    OPF_LAST, 0x82},
};

// The 104 are the instruction rows from jra to int, where a second name for the same opcode, such
// as sll beside sla, counts as a row too. The 99 are the directive rows: 95 from corebase.inc and
// the 4 written out above, .3byte to .msb. A row added to the include file therefore stops the
// build here until the sum is raised. Put new instructions above int, which is the last row and
// carries OPF_LAST; the check on the size does not notice a flag left in the middle.
static_assert(sizeof(mne) / sizeof(mne[0]) == 99 + 104);
