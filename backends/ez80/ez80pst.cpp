// Tables of the eZ80 assembler: operation rows, register keywords, merge modes, cycle counts.
#include "qvasm.h"
#include "ez80.h"

// These tables describe the eZ80 to the assembler, as constant data and a few compile-time
// helpers. A mnemonic's row in mne gives a type, a suffix code and an opcode base. The keyword
// tables, reached through ez80column or used by themselves, turn operand names into codes, and
// mchmodes says how a value is merged into the instruction bits. The cycle pages go the other way:
// starting from the assembled bytes, an entry is either a count or a marker that leads to a
// further page. Row order matters in the cycle sets, and page order matters in ezpages.
const char* mchtitle = "Zilog eZ80";
// Held without a leading dot.
const char* mchsrcext = "asm";

// First of the two predefined banks and the tail of their chain: its link is null and its number
// is 0. _DSEG below points back to it, so it has to be defined first.
bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
// Linked to _CSEG and numbered 1, so the numbers follow the chain. Unlike _CSEG it has a second
// string, "_DS", and the flag BK_FSFX that goes with it; the two belong together.
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
// The code area lies in bank _CSEG and ends the area chain, with number 0.
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
// Head of the predefined area chain: it links to _CODE, lies in bank _DSEG and has number 1. Its
// flag word differs from that of _CODE in a single bit, 0x40.
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 0 the plain 24-bit word, slot 1 a 16-bit address in the current 64K page, slot 2 the bit
// number of bit/res/set: value bits 0-2 into instruction bits 3-5.
static moderec wordmode = {bkwordmap, 0, 0xFFFFFF, 0xFFFFFF};
// Uses the same bit map as wordmode but with masks of 16 bits instead of 24, so the top byte of an
// address takes no part in the merge. For 0x123456 the merged part is 0x3456.
static moderec pagemode = {bkwordmap, 0, 0xFFFF, 0xFFFF};
// Entry n belongs to value bit n, and its low digit is the instruction bit it goes to: 0 to 3, 1
// to 4, 2 to 5. The remaining 29 entries are zero and stand for value bits outside the source mask
// of bitmode.
static const uint8_t bitmap[32] = {0x83, 0x84, 0x85};
// The masks have to agree with bitmap: 0x07 covers the three value bits taken, 0x38 the three
// instruction bits written. Bit number 5 (binary 101) sets instruction bits 3 and 5, which is
// 0x28; on the base 0x40 of the bit row that gives 0x68.
static moderec bitmode = {bitmap, 1, 0x38, 0x07};
// The index is the slot number, so the order here is fixed by the code that names a slot. The 13
// slots not listed are null.
moderec* mchmodes[16] = {&wordmode, &pagemode, &bitmode};

// Register keywords: codes 0x100 | value, so that value 0 is told from "not found".
const mchreg4 ezr8[] = {
    {"b", 0x100}, {"c", 0x101}, {"d", 0x102}, {"e", 0x103}, {"h", 0x104}, {"l", 0x105},
    {"a", 0x107}, {"", 0},
};
// i and r are the low bytes of ld i,a and ld r,a; the others number the index halves and mb.
const mchreg4 ezrspec[] = {
    {"i", 0x147}, {"r", 0x14F}, {"ixh", 0x107}, {"ixl", 0x108}, {"iyh", 0x109}, {"iyl", 0x10A},
    {"mb", 0x10B}, {"", 0},
};
// For bc, de, hl and sp the low digit is the register field of the opcode, bits 4-5: add hl,de is
// 0x09 + 1 * 0x10 = 0x19. The values 5 and 6 of ix and iy do not fit that two-bit field, so they
// need handling of their own. The value 4 is skipped here because ezraf uses it.
const mchreg4 ezrpair[] = {
    {"bc", 0x100}, {"de", 0x101}, {"hl", 0x102}, {"sp", 0x103}, {"ix", 0x105}, {"iy", 0x106},
    {"", 0},
};
// Both spellings give the same code, so the code alone does not tell af' from af. The value 4
// keeps af apart from sp, although push and pop encode af in the field value 3: push af is 0xC5 +
// 3 * 0x10 = 0xF5.
const mchreg4 ezraf[] = {{"af'", 0x104}, {"af", 0x104}, {"", 0}};
// The low digit is the condition field, bits 3-5 of the opcode: jp c is 0xC2 + 3 * 8 = 0xDA. The
// name c is also a register in ezr8, there with value 1, so a condition has to be looked up in
// this table and not in that one. The conditional jr opcodes 0x20-0x38 have room for the first
// four conditions, nz to c.
const mchreg4 ezrcond[] = {
    {"nz", 0x100}, {"z", 0x101}, {"nc", 0x102}, {"c", 0x103},
    {"po", 0x104}, {"pe", 0x105}, {"p", 0x106}, {"m", 0x107}, {"", 0},
};
// The index register of lea and pea, before its displacement.
const mchreg4 ezridx[] = {{"ix", 0x105}, {"iy", 0x106}, {"", 0}};

// Special registers and af are refused in parentheses, with the message.
static const z80regtab bareez80[] = {
    {ezr8, ZM_R8, 0, 0}, {ezrpair, ZM_RR, 0, 0}, {ezrspec, ZM_SPEC, 0, 0}, {ezraf, ZM_AF, 0, 0},
    {nullptr, 0, 0, 0},
};
// The same keyword tables in the same order as bareez80; the difference is the last field, 2
// instead of 0 for ezrspec and ezraf. The 8-bit registers and the pairs keep 0, as forms such as
// (c) and (hl) are needed. The null row ends the list.
static const z80regtab parenez80[] = {
    {ezr8, ZM_R8, 0, 0}, {ezrpair, ZM_RR, 0, 0}, {ezrspec, ZM_SPEC, 0, 2}, {ezraf, ZM_AF, 0, 2},
    {nullptr, 0, 0, 0},
};
// Ties the two register lists to the eZ80's messages and its index rules. The mask has one bit per
// pair code that may take a displacement: bit 5 for ix (0x105) and bit 6 for iy (0x106), so a
// changed code in ezrpair or ezridx means a changed mask. RM_SIGNED goes with the displacement,
// which is a signed byte on this processor.
const z80col ez80column = {
    bareez80, parenez80, 'a', "Indexed mode is invalid.", 'q',
    "Expected form is D(IX) or D(IY).", "Expected form is D(IX) or D(IY).", 1, nullptr,
    (1 << 5) | (1 << 6), RM_SIGNED,
    {nullptr, nullptr, nullptr, nullptr},
};

// Core rows, then the back end's rows; a suffixed row repeats the plain row's type and value
// and carries its suffix code in op_flags.
opentry mne[] = {
    #include "corebase.inc"
    {nullptr, ".3byte",  OP_DATA,  0,                   3},
    {nullptr, ".triple", OP_DATA,  0,                   3},
    {nullptr, ".blk3",   OP_BLK,   0,                   3},
    {nullptr, ".msb",    OP_ORDER, 0,                   0},
    {nullptr, ".adl",    T_MODE,  SX_NONE,             0x00},
    {nullptr, ".z80",    T_MODE,  SX_NONE,             0x01},
    {nullptr, "ld",      T_LD,    SX_NONE,             0x40},
    {nullptr, "ld.il",   T_LD,    SX_IL,               0x40},
    {nullptr, "ld.is",   T_LD,    SX_IS,               0x40},
    {nullptr, "ld.l",    T_LD,    SX_L,                0x40},
    {nullptr, "ld.lil",  T_LD,    SX_LIL,              0x40},
    {nullptr, "ld.s",    T_LD,    SX_S,                0x40},
    {nullptr, "ld.sis",  T_LD,    SX_SIS,              0x40},
    {nullptr, "call",    T_CALL,  SX_NONE,             0xC4},
    {nullptr, "call.il", T_CALL,  SX_IL,               0xC4},
    {nullptr, "call.is", T_CALL,  SX_IS,               0xC4},
    {nullptr, "jp",      T_JP,    SX_NONE,             0xC2},
    {nullptr, "jp.l",    T_JP,    SX_L,                0xC2},
    {nullptr, "jp.lil",  T_JP,    SX_LIL,              0xC2},
    {nullptr, "jp.s",    T_JP,    SX_S,                0xC2},
    {nullptr, "jp.sis",  T_JP,    SX_SIS,              0xC2},
    {nullptr, "jr",      T_JR,    SX_NONE,             0x18},
    {nullptr, "djnz",    T_DJNZ,  SX_NONE,             0x10},
    {nullptr, "ret",     T_RET,   SX_NONE,             0xC0},
    {nullptr, "ret.l",   T_RET,   SX_L,                0xC0},
    {nullptr, "bit",     T_BIT,   SX_NONE,             0x40},
    {nullptr, "bit.l",   T_BIT,   SX_L,                0x40},
    {nullptr, "bit.s",   T_BIT,   SX_S,                0x40},
    {nullptr, "res",     T_BIT,   SX_NONE,             0x80},
    {nullptr, "res.l",   T_BIT,   SX_L,                0x80},
    {nullptr, "res.s",   T_BIT,   SX_S,                0x80},
    {nullptr, "set",     T_BIT,   SX_NONE,             0xC0},
    {nullptr, "set.l",   T_BIT,   SX_L,                0xC0},
    {nullptr, "set.s",   T_BIT,   SX_S,                0xC0},
    {nullptr, "inc",     T_INC,   SX_NONE,             0x04},
    {nullptr, "inc.l",   T_INC,   SX_L,                0x04},
    {nullptr, "inc.s",   T_INC,   SX_S,                0x04},
    {nullptr, "dec",     T_DEC,   SX_NONE,             0x05},
    {nullptr, "dec.l",   T_DEC,   SX_L,                0x05},
    {nullptr, "dec.s",   T_DEC,   SX_S,                0x05},
    {nullptr, "add",     T_ADD,   SX_NONE,             0x80},
    {nullptr, "add.l",   T_ADD,   SX_L,                0x80},
    {nullptr, "add.s",   T_ADD,   SX_S,                0x80},
    {nullptr, "adc",     T_ADC,   SX_NONE,             0x88},
    {nullptr, "adc.l",   T_ADC,   SX_L,                0x88},
    {nullptr, "adc.s",   T_ADC,   SX_S,                0x88},
    {nullptr, "sbc",     T_SBC,   SX_NONE,             0x98},
    {nullptr, "sbc.l",   T_SBC,   SX_L,                0x98},
    {nullptr, "sbc.s",   T_SBC,   SX_S,                0x98},
    {nullptr, "sub",     T_SUB,   SX_NONE,             0x90},
    {nullptr, "sub.l",   T_SUB,   SX_L,                0x90},
    {nullptr, "sub.s",   T_SUB,   SX_S,                0x90},
    {nullptr, "and",     T_ALU,   SX_NONE,             0xA0},
    {nullptr, "and.l",   T_ALU,   SX_L,                0xA0},
    {nullptr, "and.s",   T_ALU,   SX_S,                0xA0},
    {nullptr, "cp",      T_ALU,   SX_NONE,             0xB8},
    {nullptr, "cp.l",    T_ALU,   SX_L,                0xB8},
    {nullptr, "cp.s",    T_ALU,   SX_S,                0xB8},
    {nullptr, "or",      T_ALU,   SX_NONE,             0xB0},
    {nullptr, "or.l",    T_ALU,   SX_L,                0xB0},
    {nullptr, "or.s",    T_ALU,   SX_S,                0xB0},
    {nullptr, "xor",     T_ALU,   SX_NONE,             0xA8},
    {nullptr, "xor.l",   T_ALU,   SX_L,                0xA8},
    {nullptr, "xor.s",   T_ALU,   SX_S,                0xA8},
    {nullptr, "ex",      T_EX,    SX_NONE,             0xE3},
    {nullptr, "ex.l",    T_EX,    SX_L,                0xE3},
    {nullptr, "ex.s",    T_EX,    SX_S,                0xE3},
    {nullptr, "push",    T_PUSH,  SX_NONE,             0xC5},
    {nullptr, "push.l",  T_PUSH,  SX_L,                0xC5},
    {nullptr, "push.s",  T_PUSH,  SX_S,                0xC5},
    {nullptr, "pop",     T_PUSH,  SX_NONE,             0xC1},
    {nullptr, "pop.l",   T_PUSH,  SX_L,                0xC1},
    {nullptr, "pop.s",   T_PUSH,  SX_S,                0xC1},
    {nullptr, "in",      T_IN,    SX_NONE,             0xDB},
    {nullptr, "out",     T_OUT,   SX_NONE,             0xD3},
    {nullptr, "in0",     T_IN0,   SX_NONE,             0x00},
    {nullptr, "out0",    T_OUT0,  SX_NONE,             0x01},
    {nullptr, "rl",      T_ROT,   SX_NONE,             0x10},
    {nullptr, "rl.l",    T_ROT,   SX_L,                0x10},
    {nullptr, "rl.s",    T_ROT,   SX_S,                0x10},
    {nullptr, "rlc",     T_ROT,   SX_NONE,             0x00},
    {nullptr, "rlc.l",   T_ROT,   SX_L,                0x00},
    {nullptr, "rlc.s",   T_ROT,   SX_S,                0x00},
    {nullptr, "rr",      T_ROT,   SX_NONE,             0x18},
    {nullptr, "rr.l",    T_ROT,   SX_L,                0x18},
    {nullptr, "rr.s",    T_ROT,   SX_S,                0x18},
    {nullptr, "rrc",     T_ROT,   SX_NONE,             0x08},
    {nullptr, "rrc.l",   T_ROT,   SX_L,                0x08},
    {nullptr, "rrc.s",   T_ROT,   SX_S,                0x08},
    {nullptr, "sla",     T_ROT,   SX_NONE,             0x20},
    {nullptr, "sla.l",   T_ROT,   SX_L,                0x20},
    {nullptr, "sla.s",   T_ROT,   SX_S,                0x20},
    {nullptr, "sra",     T_ROT,   SX_NONE,             0x28},
    {nullptr, "sra.l",   T_ROT,   SX_L,                0x28},
    {nullptr, "sra.s",   T_ROT,   SX_S,                0x28},
    {nullptr, "srl",     T_ROT,   SX_NONE,             0x38},
    {nullptr, "srl.l",   T_ROT,   SX_L,                0x38},
    {nullptr, "srl.s",   T_ROT,   SX_S,                0x38},
    {nullptr, "rst",     T_RST,   SX_NONE,             0xC7},
    {nullptr, "rst.l",   T_RST,   SX_L,                0xC7},
    {nullptr, "rst.s",   T_RST,   SX_S,                0xC7},
    {nullptr, "im",      T_IM,    SX_NONE,             0xED},
    {nullptr, "ccf",     T_INH,   SX_NONE,             0x3F},
    {nullptr, "cpl",     T_INH,   SX_NONE,             0x2F},
    {nullptr, "daa",     T_INH,   SX_NONE,             0x27},
    {nullptr, "di",      T_INH,   SX_NONE,             0xF3},
    {nullptr, "ei",      T_INH,   SX_NONE,             0xFB},
    {nullptr, "exx",     T_INH,   SX_NONE,             0xD9},
    {nullptr, "nop",     T_INH,   SX_NONE,             0x00},
    {nullptr, "halt",    T_INH,   SX_NONE,             0x76},
    {nullptr, "rla",     T_INH,   SX_NONE,             0x17},
    {nullptr, "rlca",    T_INH,   SX_NONE,             0x07},
    {nullptr, "rra",     T_INH,   SX_NONE,             0x1F},
    {nullptr, "rrca",    T_INH,   SX_NONE,             0x0F},
    {nullptr, "scf",     T_INH,   SX_NONE,             0x37},
    {nullptr, "cpd",     T_ED,    SX_NONE,             0xA9},
    {nullptr, "cpd.l",   T_ED,    SX_L,                0xA9},
    {nullptr, "cpd.s",   T_ED,    SX_S,                0xA9},
    {nullptr, "cpdr",    T_ED,    SX_NONE,             0xB9},
    {nullptr, "cpdr.l",  T_ED,    SX_L,                0xB9},
    {nullptr, "cpdr.s",  T_ED,    SX_S,                0xB9},
    {nullptr, "cpi",     T_ED,    SX_NONE,             0xA1},
    {nullptr, "cpi.l",   T_ED,    SX_L,                0xA1},
    {nullptr, "cpi.s",   T_ED,    SX_S,                0xA1},
    {nullptr, "cpir",    T_ED,    SX_NONE,             0xB1},
    {nullptr, "cpir.l",  T_ED,    SX_L,                0xB1},
    {nullptr, "cpir.s",  T_ED,    SX_S,                0xB1},
    {nullptr, "ind",     T_ED,    SX_NONE,             0xAA},
    {nullptr, "ind.l",   T_ED,    SX_L,                0xAA},
    {nullptr, "ind.s",   T_ED,    SX_S,                0xAA},
    {nullptr, "ind2",    T_ED,    SX_NONE,             0x8C},
    {nullptr, "ind2.l",  T_ED,    SX_L,                0x8C},
    {nullptr, "ind2.s",  T_ED,    SX_S,                0x8C},
    {nullptr, "indr",    T_ED,    SX_NONE,             0xBA},
    {nullptr, "indr.l",  T_ED,    SX_L,                0xBA},
    {nullptr, "indr.s",  T_ED,    SX_S,                0xBA},
    {nullptr, "ind2r",   T_ED,    SX_NONE,             0x9C},
    {nullptr, "ind2r.l", T_ED,    SX_L,                0x9C},
    {nullptr, "ind2r.s", T_ED,    SX_S,                0x9C},
    {nullptr, "indrx",   T_ED,    SX_NONE,             0xCA},
    {nullptr, "indrx.l", T_ED,    SX_L,                0xCA},
    {nullptr, "indrx.s", T_ED,    SX_S,                0xCA},
    {nullptr, "indm",    T_ED,    SX_NONE,             0x8A},
    {nullptr, "indm.l",  T_ED,    SX_L,                0x8A},
    {nullptr, "indm.s",  T_ED,    SX_S,                0x8A},
    {nullptr, "indmr",   T_ED,    SX_NONE,             0x9A},
    {nullptr, "indmr.l", T_ED,    SX_L,                0x9A},
    {nullptr, "indmr.s", T_ED,    SX_S,                0x9A},
    {nullptr, "ini",     T_ED,    SX_NONE,             0xA2},
    {nullptr, "ini.l",   T_ED,    SX_L,                0xA2},
    {nullptr, "ini.s",   T_ED,    SX_S,                0xA2},
    {nullptr, "ini2",    T_ED,    SX_NONE,             0x84},
    {nullptr, "ini2.l",  T_ED,    SX_L,                0x84},
    {nullptr, "ini2.s",  T_ED,    SX_S,                0x84},
    {nullptr, "inir",    T_ED,    SX_NONE,             0xB2},
    {nullptr, "inir.l",  T_ED,    SX_L,                0xB2},
    {nullptr, "inir.s",  T_ED,    SX_S,                0xB2},
    {nullptr, "inirx",   T_ED,    SX_NONE,             0xC2},
    {nullptr, "inirx.l", T_ED,    SX_L,                0xC2},
    {nullptr, "inirx.s", T_ED,    SX_S,                0xC2},
    {nullptr, "ini2r",   T_ED,    SX_NONE,             0x94},
    {nullptr, "ini2r.l", T_ED,    SX_L,                0x94},
    {nullptr, "ini2r.s", T_ED,    SX_S,                0x94},
    {nullptr, "inim",    T_ED,    SX_NONE,             0x82},
    {nullptr, "inim.l",  T_ED,    SX_L,                0x82},
    {nullptr, "inim.s",  T_ED,    SX_S,                0x82},
    {nullptr, "inimr",   T_ED,    SX_NONE,             0x92},
    {nullptr, "inimr.l", T_ED,    SX_L,                0x92},
    {nullptr, "inimr.s", T_ED,    SX_S,                0x92},
    {nullptr, "ldd",     T_ED,    SX_NONE,             0xA8},
    {nullptr, "ldd.l",   T_ED,    SX_L,                0xA8},
    {nullptr, "ldd.s",   T_ED,    SX_S,                0xA8},
    {nullptr, "lddr",    T_ED,    SX_NONE,             0xB8},
    {nullptr, "lddr.l",  T_ED,    SX_L,                0xB8},
    {nullptr, "lddr.s",  T_ED,    SX_S,                0xB8},
    {nullptr, "ldi",     T_ED,    SX_NONE,             0xA0},
    {nullptr, "ldi.l",   T_ED,    SX_L,                0xA0},
    {nullptr, "ldi.s",   T_ED,    SX_S,                0xA0},
    {nullptr, "ldir",    T_ED,    SX_NONE,             0xB0},
    {nullptr, "ldir.l",  T_ED,    SX_L,                0xB0},
    {nullptr, "ldir.s",  T_ED,    SX_S,                0xB0},
    {nullptr, "otdr",    T_ED,    SX_NONE,             0xBB},
    {nullptr, "otdr.l",  T_ED,    SX_L,                0xBB},
    {nullptr, "otdr.s",  T_ED,    SX_S,                0xBB},
    {nullptr, "otd2r",   T_ED,    SX_NONE,             0xBC},
    {nullptr, "otd2r.l", T_ED,    SX_L,                0xBC},
    {nullptr, "otd2r.s", T_ED,    SX_S,                0xBC},
    {nullptr, "otdrx",   T_ED,    SX_NONE,             0xCB},
    {nullptr, "otdrx.l", T_ED,    SX_L,                0xCB},
    {nullptr, "otdrx.s", T_ED,    SX_S,                0xCB},
    {nullptr, "otir",    T_ED,    SX_NONE,             0xB3},
    {nullptr, "otir.l",  T_ED,    SX_L,                0xB3},
    {nullptr, "otir.s",  T_ED,    SX_S,                0xB3},
    {nullptr, "oti2r",   T_ED,    SX_NONE,             0xB4},
    {nullptr, "oti2r.l", T_ED,    SX_L,                0xB4},
    {nullptr, "oti2r.s", T_ED,    SX_S,                0xB4},
    {nullptr, "otirx",   T_ED,    SX_NONE,             0xC3},
    {nullptr, "otirx.l", T_ED,    SX_L,                0xC3},
    {nullptr, "otirx.s", T_ED,    SX_S,                0xC3},
    {nullptr, "outd",    T_ED,    SX_NONE,             0xAB},
    {nullptr, "outd.l",  T_ED,    SX_L,                0xAB},
    {nullptr, "outd.s",  T_ED,    SX_S,                0xAB},
    {nullptr, "outd2",   T_ED,    SX_NONE,             0xAC},
    {nullptr, "outd2.l", T_ED,    SX_L,                0xAC},
    {nullptr, "outd2.s", T_ED,    SX_S,                0xAC},
    {nullptr, "outi",    T_ED,    SX_NONE,             0xA3},
    {nullptr, "outi.l",  T_ED,    SX_L,                0xA3},
    {nullptr, "outi.s",  T_ED,    SX_S,                0xA3},
    {nullptr, "outi2",   T_ED,    SX_NONE,             0xA4},
    {nullptr, "outi2.l", T_ED,    SX_L,                0xA4},
    {nullptr, "outi2.s", T_ED,    SX_S,                0xA4},
    {nullptr, "otdm",    T_ED,    SX_NONE,             0x8B},
    {nullptr, "otdm.l",  T_ED,    SX_L,                0x8B},
    {nullptr, "otdm.s",  T_ED,    SX_S,                0x8B},
    {nullptr, "otdmr",   T_ED,    SX_NONE,             0x9B},
    {nullptr, "otdmr.l", T_ED,    SX_L,                0x9B},
    {nullptr, "otdmr.s", T_ED,    SX_S,                0x9B},
    {nullptr, "otim",    T_ED,    SX_NONE,             0x83},
    {nullptr, "otim.l",  T_ED,    SX_L,                0x83},
    {nullptr, "otim.s",  T_ED,    SX_S,                0x83},
    {nullptr, "otimr",   T_ED,    SX_NONE,             0x93},
    {nullptr, "otimr.l", T_ED,    SX_L,                0x93},
    {nullptr, "otimr.s", T_ED,    SX_S,                0x93},
    {nullptr, "reti",    T_ED,    SX_NONE,             0x4D},
    {nullptr, "reti.l",  T_ED,    SX_L,                0x4D},
    {nullptr, "retn",    T_ED,    SX_NONE,             0x45},
    {nullptr, "retn.l",  T_ED,    SX_L,                0x45},
    {nullptr, "neg",     T_ED,    SX_NONE,             0x44},
    {nullptr, "rld",     T_ED,    SX_NONE,             0x6F},
    {nullptr, "rrd",     T_ED,    SX_NONE,             0x67},
    {nullptr, "slp",     T_ED,    SX_NONE,             0x76},
    {nullptr, "rsmix",   T_EDX,   SX_NONE,             0x7E},
    {nullptr, "stmix",   T_EDX,   SX_NONE,             0x7D},
    {nullptr, "mlt",     T_MLT,   SX_NONE,             0x4C},
    {nullptr, "mlt.l",   T_MLT,   SX_L,                0x4C},
    {nullptr, "mlt.s",   T_MLT,   SX_S,                0x4C},
    {nullptr, "tst",     T_TST,   SX_NONE,             0x04},
    {nullptr, "tst.l",   T_TST,   SX_L,                0x04},
    {nullptr, "tst.s",   T_TST,   SX_S,                0x04},
    {nullptr, "tstio",   T_TSTIO, SX_NONE,             0x74},
    {nullptr, "lea",     T_LEA,   SX_NONE,             0x00},
    {nullptr, "lea.l",   T_LEA,   SX_L,                0x00},
    {nullptr, "lea.s",   T_LEA,   SX_S,                0x00},
    {nullptr, "pea",     T_PEA,   SX_NONE,             0x65},
    {nullptr, "pea.l",   T_PEA,   SX_L,                0x65},
    {nullptr, "pea.s",   T_PEA,   SX_S | OPF_LAST,     0x65},
};

// Cycle tables: the eZ80's Z80-mode counts (bus cycles without wait states), conditional
// instructions with the taken count; machine adds the prefix and ADL-mode cycles. 0x80: no
// count; 0x81-0x84 select the CB, DD, ED, FD page by the next byte, 0x85 and 0x86 the DD CB and
// FD CB page by the byte behind the displacement; 0x90 marks a prefix byte (0x40 0x49 0x52 0x5B).
struct cycset { uint8_t op, n, step, cyc; };    // n opcodes op, op + step, ...: cyc cycles
// One entry per value of an opcode byte. The array is wrapped in a struct because a C++ function
// cannot return a bare array, and cycbuild and cycwith hand pages back by value.
struct cycpage { uint8_t v[256]; };
// Both markers have bit 7 set, as do the page selectors 0x81-0x86, so a real count has to stay
// below 0x80. The largest count in these tables is 8.
constexpr uint8_t NC = 0x80, PFX = 0x90;

// A page from its sets in order, later sets over earlier ones; no set: no count.
template <size_t N> constexpr cycpage cycbuild(const cycset (&sets)[N])
{
    // The braces matter: before C++20 a constexpr function may not declare a variable without
    // initializing it.
    cycpage t{};
    // Zero would read as a count of 0 cycles, so the page starts with the "no count" marker
    // everywhere and opcodes that no set names keep it.
    for (auto& b : t.v)
        b = NC;
    // The set {0x04, 8, 8, 1} writes 1 to 0x04, 0x0C, 0x14 and so on up to 0x3C. A set with n = 0
    // writes nothing, and as n is a byte, one set covers at most 255 opcodes. The mask keeps the
    // index inside the page if a set runs past 0xFF.
    for (const cycset& s : sets)
        for (int i = 0; i < s.n; ++i)
            t.v[(s.op + i * s.step) & 0xFF] = s.cyc;
    return t;
}

// Broad sets come first and their exceptions after them, so rows cannot be sorted freely. Opcode
// 0x76 shows it: it gets 1 from the 64-opcode ld block, 2 from the (hl) sources, 2 again from the
// (hl) targets, and finally 1 as halt. Likewise inc (hl) at 0x34 first gets 1 from the inc r set
// and then 4. The sets together reach each of the 256 opcodes, so no entry stays at NC; the last
// row holds the selectors of the four pages.
static constexpr cycset basesets[] = {
    {0x00, 1, 1, 1},                                    // nop
    {0x01, 4, 0x10, 3}, {0x03, 4, 0x10, 1}, {0x0B, 4, 0x10, 1}, {0x09, 4, 0x10, 1},  // ld/inc/dec/add rr
    {0x04, 8, 8, 1}, {0x05, 8, 8, 1}, {0x06, 8, 8, 2},  // inc r, dec r, ld r,n
    {0x34, 2, 1, 4}, {0x36, 1, 1, 3},                   // inc/dec (hl), ld (hl),n
    {0x07, 8, 8, 1}, {0x08, 1, 1, 1},                   // rlca ... ccf, ex af,af'
    {0x02, 2, 0x10, 2}, {0x0A, 2, 0x10, 2},             // ld (bc)/(de),a, ld a,(bc)/(de)
    {0x10, 1, 1, 4}, {0x18, 1, 1, 3}, {0x20, 4, 8, 3},  // djnz, jr, jr cc
    {0x22, 1, 1, 7}, {0x2A, 1, 1, 5}, {0x32, 1, 1, 4}, {0x3A, 1, 1, 4},   // ld (nn) forms
    {0x40, 64, 1, 1}, {0x46, 8, 8, 2}, {0x70, 8, 1, 2}, {0x76, 1, 1, 1},  // ld r,r', halt
    {0x40, 4, 9, PFX},                                  // 0x40 0x49 0x52 0x5B: prefixes
    {0x80, 64, 1, 1}, {0x86, 8, 8, 2},                  // alu r, alu (hl)
    {0xC0, 8, 8, 6}, {0xC9, 1, 1, 5},                   // ret cc, ret
    {0xC1, 4, 0x10, 3}, {0xC5, 4, 0x10, 3},             // pop, push
    {0xC2, 8, 8, 4}, {0xC3, 1, 1, 4}, {0xC4, 8, 8, 5}, {0xCD, 1, 1, 5},  // jp, call
    {0xC6, 8, 8, 2}, {0xC7, 8, 8, 5},                   // alu n, rst
    {0xD3, 1, 1, 3}, {0xDB, 1, 1, 3}, {0xD9, 1, 1, 1},  // out (n),a, in a,(n), exx
    {0xE3, 1, 1, 5}, {0xE9, 1, 1, 3}, {0xEB, 1, 1, 1},  // ex (sp),hl, jp (hl), ex de,hl
    {0xF3, 1, 1, 1}, {0xFB, 1, 1, 1}, {0xF9, 1, 1, 1},  // di, ei, ld sp,hl
    {0xCB, 1, 1, 0x81}, {0xDD, 1, 1, 0x82}, {0xED, 1, 1, 0x83}, {0xFD, 1, 1, 0x84},
};
// The page behind 0xCB. Opcodes 0x30-0x37 are left at NC, which is why the rotate sets are split:
// the (hl) set stops after six steps at 0x2E, and 0x3E is given separately. The (hl) forms, with
// low bits 110, follow the register blocks they overwrite, so bit 0,(hl) at 0x46 ends with 3
// instead of 2.
static constexpr cycset cbsets[] = {
    {0x00, 0x30, 1, 2}, {0x38, 8, 1, 2}, {0x06, 6, 8, 5}, {0x3E, 1, 1, 5},  // rotates (no sll)
    {0x40, 64, 1, 2}, {0x46, 8, 8, 3},                  // bit
    {0x80, 128, 1, 2}, {0x86, 16, 8, 5},                // res, set
};
// DD and FD pages: the same but for the page of their CB forms (set below).
static constexpr cycset idxsets[] = {
    {0x07, 3, 0x10, 5}, {0x0F, 3, 0x10, 5}, {0x31, 1, 1, 5}, {0x37, 1, 1, 5},  // ld rr,(ix+d) ...
    {0x3E, 2, 1, 5},                                    // ld (ix+d),iy / ix
    {0x09, 4, 0x10, 2}, {0x21, 1, 1, 4}, {0x22, 1, 1, 8}, {0x2A, 1, 1, 6},  // add, ld ix forms
    {0x23, 1, 1, 2}, {0x2B, 1, 1, 2},                   // inc ix, dec ix
    {0x24, 2, 1, 2}, {0x2C, 2, 1, 2}, {0x26, 1, 1, 3}, {0x2E, 1, 1, 3},  // ixh ixl: inc dec ld n
    {0x34, 2, 1, 6}, {0x36, 1, 1, 5},                   // inc/dec (ix+d), ld (ix+d),n
    {0x44, 4, 8, 2}, {0x45, 4, 8, 2}, {0x7C, 2, 1, 2}, {0x60, 16, 1, 2},  // ld with ixh ixl
    {0x46, 8, 8, 4}, {0x70, 8, 1, 4}, {0x76, 1, 1, NC}, // ld r,(ix+d), ld (ix+d),r
    {0x84, 8, 8, 2}, {0x85, 8, 8, 2}, {0x86, 8, 8, 4},  // alu ixh, ixl, (ix+d)
    {0xE1, 1, 1, 4}, {0xE3, 1, 1, 6}, {0xE5, 1, 1, 4}, {0xE9, 1, 1, 4}, {0xF9, 1, 1, 2},
};
// Returns a copy of a page with one entry replaced. The page comes in by value, so the source
// stays as it was, and the DD and FD pages can be built from the same sets and still differ in one
// entry.
constexpr cycpage cycwith(cycpage t, int op, int cyc)
{
    // The index is not masked here, unlike in cycbuild, so op has to be 0-255. In the constexpr
    // initializers below, a value outside that range stops the compilation.
    t.v[op] = (uint8_t)cyc;
    return t;
}
// The page for the opcode that comes after the displacement, as in DD CB d op. Just the opcodes
// with low bits 110 have a count, and 0x36 is left out as in cbsets. For example set 0,(ix+d) ends
// in 0xC6, the ninth opcode of the last set (0x86 + 8 * 8), and costs 7.
static constexpr cycset xcbsets[] = {
    {0x06, 6, 8, 7}, {0x3E, 1, 1, 7}, {0x46, 8, 8, 5}, {0x86, 16, 8, 7},  // rot, bit, res/set
};
// The page behind 0xED. Order matters here too, and NC is also used to take opcodes back: the out0
// set reaches 0x31, the {0x30, 2, 1, NC} set clears it, and a later ld set gives it 4, so moving
// the clearing set down would lose that count. In the same way 0x70 and 0x71 are removed from the
// in and out sets. The repeating block instructions carry the same number as their single forms:
// ldi at 0xA0 and ldir at 0xB0 both have 5.
static constexpr cycset edsets[] = {
    {0x00, 8, 8, 4}, {0x01, 8, 8, 4}, {0x30, 2, 1, NC}, // in0, out0
    {0x02, 4, 0x10, 3}, {0x03, 4, 0x10, 3}, {0x54, 2, 1, 3},  // lea
    {0x04, 8, 8, 2}, {0x34, 1, 1, 3}, {0x64, 1, 1, 3},  // tst
    {0x07, 3, 0x10, 4}, {0x0F, 3, 0x10, 4}, {0x31, 1, 1, 4}, {0x37, 1, 1, 4},  // ld rr,(hl) ...
    {0x3E, 2, 1, 4},                                    // ld (hl),iy / ix
    {0x40, 8, 8, 3}, {0x41, 8, 8, 3}, {0x70, 2, 1, NC}, // in r,(c), out (c),r
    {0x42, 4, 0x10, 2}, {0x4A, 4, 0x10, 2},             // sbc, adc hl,rr
    {0x43, 4, 0x10, 6}, {0x4B, 4, 0x10, 6},             // ld (nn),rr, ld rr,(nn)
    {0x44, 1, 1, 2}, {0x45, 1, 1, 6}, {0x4D, 1, 1, 6},  // neg, retn, reti
    {0x46, 1, 1, 2}, {0x56, 1, 1, 2}, {0x5E, 1, 1, 2},  // im
    {0x47, 2, 8, 2}, {0x57, 2, 8, 2}, {0x6D, 2, 1, 2},  // ld i/r/mb with a
    {0x4C, 4, 0x10, 6},                                 // mlt
    {0x65, 2, 1, 5}, {0x67, 1, 1, 5}, {0x6F, 1, 1, 5},  // pea, rrd, rld
    {0x74, 1, 1, 4}, {0x76, 1, 1, 2}, {0x7D, 2, 1, 2},  // tstio, slp, stmix, rsmix
    {0x82, 3, 1, 5}, {0x8A, 3, 1, 5}, {0x92, 3, 1, 5}, {0x9A, 3, 1, 5},  // block I/O
    {0xA0, 1, 1, 5}, {0xA1, 1, 1, 3}, {0xA2, 3, 1, 5},  // ldi cpi ini outi outi2
    {0xA8, 1, 1, 5}, {0xA9, 1, 1, 3}, {0xAA, 3, 1, 5},  // ldd cpd ind outd outd2
    {0xB0, 1, 1, 5}, {0xB1, 1, 1, 3}, {0xB2, 3, 1, 5},  // ldir cpir inir otir oti2r
    {0xB8, 1, 1, 5}, {0xB9, 1, 1, 3}, {0xBA, 3, 1, 5},  // lddr cpdr indr otdr otd2r
    {0xC2, 2, 1, 5}, {0xCA, 2, 1, 5},                   // inirx otirx indrx otdrx
    {0xC7, 1, 1, 2}, {0xD7, 1, 1, 2},                   // ld i,hl, ld hl,i
};

// The pages are computed at compile time and have static storage, so the pointers to their arrays
// kept in ezpages and in the cycdef records stay valid for the whole run.
static constexpr cycpage ezbase = cycbuild(basesets);
static constexpr cycpage ezcb = cycbuild(cbsets);
// idxsets has no set for 0xCB, so without this entry a DD CB instruction would end at NC. The
// selector 0x85 is the fifth page of ezpages.
static constexpr cycpage ezdd = cycwith(cycbuild(idxsets), 0xCB, 0x85);
// Same counts as ezdd, but 0xCB leads to the sixth page instead of the fifth.
static constexpr cycpage ezfd = cycwith(cycbuild(idxsets), 0xCB, 0x86);
static constexpr cycpage ezed = cycbuild(edsets);
// A single page is enough for the DD CB and FD CB forms, as ix and iy cost the same there.
static constexpr cycpage ezxcb = cycbuild(xcbsets);
// Guards the order of basesets at compile time. If the prefix set were moved above the ld r,r'
// block, the four prefix bytes would read 1 instead of PFX, and if the halt entry were moved above
// the (hl) sets, 0x76 would read 2. The check on 0x22 pins the count of one of the ld (nn) forms.
static_assert(ezbase.v[0x40] == PFX && ezbase.v[0x49] == PFX && ezbase.v[0x52] == PFX
              && ezbase.v[0x5B] == PFX && ezbase.v[0x76] == 1 && ezbase.v[0x22] == 7);
// The order is that of the selectors: selector 0x81 + n stands for entry n, from CB, DD, ED and FD
// to the two displacement pages. Reordering the list means changing the selectors in basesets and
// in ezdd and ezfd, and the position table ezppos, whose entries run in parallel.
static const uint8_t* const ezpages[ZPAGES] = {ezcb.v, ezdd.v, ezed.v, ezfd.v, ezxcb.v, ezxcb.v};
// Behind a prefix byte every position moves one byte on.
static const uint8_t ezppos[ZPAGES] = {2, 2, 2, 2, 4, 4};
// For instructions without a prefix byte, with the opcode at byte 0. Traced for DD CB d C6: ezbase
// gives 0x82 for 0xDD, which selects ezdd; byte 1 is 0xCB and gives 0x85, which selects ezxcb;
// byte 3, behind the displacement, is 0xC6 and gives 7 cycles.
const cycdef cycez80 = {ezbase.v, 0, ezpages, zpagepos, ZPAGES};
// For instructions that start with a prefix byte: the same pages, but the opcode is read at byte 1
// and the further pages at the positions in ezppos. With a prefix in front of DD CB d C6 the last
// opcode is at byte 4, and the count found is again 7. Read through cycez80, such an instruction
// would give just the PFX marker at byte 0.
const cycdef cycez80p = {ezbase.v, 1, ezpages, ezppos, ZPAGES};
