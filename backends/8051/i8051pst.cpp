// Tables of the Intel 8051 assembler: operation rows, areas, merge modes and cycle counts.
#include "i8051.h"

const char* mchtitle = "Intel 8051";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 0, the plain whole word: value bit i goes to instruction bit i.
static const uint8_t wordmap[32] = {
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F,
    0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F,
};
static moderec wordmode = {wordmap, 0, 0xFFFF, 0xFFFF};

// Slot 1, the ajmp/acall address |a10 a9 a8 op4..op0|a7..a0|: bits 0-7 stay, 8-10 go to 13-15.
static const uint8_t abs11map[32] = {
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x8D, 0x8E, 0x8F,
};
static moderec abs11mode = {abs11map, 1, 0xE0FF, 0x7FF};

moderec* mchmodes[16] = {&wordmode, &abs11mode};

// Intel's MCS-51 instruction times, 12 oscillator clocks per machine cycle; A5 is no instruction.
const uint8_t opcycles[256] = {
     12,  24,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 00-0F
     24,  24,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 10-1F
     24,  24,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 20-2F
     24,  24,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 30-3F
     24,  24,  12,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 40-4F
     24,  24,  12,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 50-5F
     24,  24,  12,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 60-6F
     24,  24,  24,  24,  12,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 70-7F
     24,  24,  24,  24,  48,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  // 80-8F
     24,  24,  24,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 90-9F
     24,  24,  12,  24,  48, 128,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  // A0-AF
     24,  24,  12,  12,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  // B0-BF
     24,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // C0-CF
     24,  24,  12,  12,  12,  24,  12,  12,  24,  24,  24,  24,  24,  24,  24,  24,  // D0-DF
     24,  24,  24,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // E0-EF
     24,  24,  24,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // F0-FF
};

// The core's directive rows without the 3- and 4-byte data and width rows, then the register
// rows read by mnereg, then the instructions (op_value: the base opcode).
opentry mne[] = {
    {nullptr, ".enabl", OP_ENABL, 0, 1},
    {nullptr, ".dsabl", OP_ENABL, 0, 0},
    {nullptr, ".page", OP_PAGE, 0, 0},
    {nullptr, ".title", OP_TITLE, 0, 0},
    {nullptr, ".sbttl", OP_TITLE, 0, 1},
    {nullptr, ".module", OP_MODULE, 0, 0},
    {nullptr, ".include", OP_INCLUDE, 0, 0},
    {nullptr, ".incbin", OP_INCLUDE, 0, 1},
    {nullptr, ".area", OP_AREA, 0, 0},
    {nullptr, ".psharea", OP_AREA, 0, 1},
    {nullptr, ".poparea", OP_AREA, 0, 2},
    {nullptr, ".bank", OP_BANK, 0, 0},
    {nullptr, ".org", OP_ORG, 0, 0},
    {nullptr, ".radix", OP_RADIX, 0, 0},
    {nullptr, ".globl", OP_GLOBL, 0, 0},
    {nullptr, ".local", OP_LOCAL, 0, 0},
    {nullptr, ".if", OP_IF, 0, 0},
    {nullptr, ".iff", OP_IF, 0, 1},
    {nullptr, ".ift", OP_IF, 0, 2},
    {nullptr, ".iftf", OP_IF, 0, 3},
    {nullptr, ".ifdef", OP_IF, 0, 4},
    {nullptr, ".ifndef", OP_IF, 0, 5},
    {nullptr, ".ifgt", OP_IF, 0, 6},
    {nullptr, ".iflt", OP_IF, 0, 7},
    {nullptr, ".ifge", OP_IF, 0, 8},
    {nullptr, ".ifle", OP_IF, 0, 9},
    {nullptr, ".ifeq", OP_IF, 0, 10},
    {nullptr, ".ifne", OP_IF, 0, 11},
    {nullptr, ".ifb", OP_IF, 0, 12},
    {nullptr, ".ifnb", OP_IF, 0, 13},
    {nullptr, ".ifidn", OP_IF, 0, 14},
    {nullptr, ".ifdif", OP_IF, 0, 15},
    {nullptr, ".iif", OP_IF, 0, 20},
    {nullptr, ".iiff", OP_IF, 0, 21},
    {nullptr, ".iift", OP_IF, 0, 22},
    {nullptr, ".iiftf", OP_IF, 0, 23},
    {nullptr, ".iifdef", OP_IF, 0, 24},
    {nullptr, ".iifndef", OP_IF, 0, 25},
    {nullptr, ".iifgt", OP_IF, 0, 26},
    {nullptr, ".iiflt", OP_IF, 0, 27},
    {nullptr, ".iifge", OP_IF, 0, 28},
    {nullptr, ".iifle", OP_IF, 0, 29},
    {nullptr, ".iifeq", OP_IF, 0, 30},
    {nullptr, ".iifne", OP_IF, 0, 31},
    {nullptr, ".iifb", OP_IF, 0, 32},
    {nullptr, ".iifnb", OP_IF, 0, 33},
    {nullptr, ".iifidn", OP_IF, 0, 34},
    {nullptr, ".iifdif", OP_IF, 0, 35},
    {nullptr, ".else", OP_IF, 0, 40},
    {nullptr, ".endif", OP_IF, 0, 41},
    {nullptr, ".list", OP_LIST, 0, 0},
    {nullptr, ".nlist", OP_LIST, 0, 1},
    {nullptr, ".equ", OP_EQU, 0, 0},
    {nullptr, ".gblequ", OP_EQU, 0, 1},
    {nullptr, ".lclequ", OP_EQU, 0, 2},
    {nullptr, ".byte", OP_DATA, 0, 1},
    {nullptr, ".db", OP_DATA, 0, 1},
    {nullptr, ".fcb", OP_DATA, 0, 1},
    {nullptr, ".word", OP_DATA, 0, 2},
    {nullptr, ".dw", OP_DATA, 0, 2},
    {nullptr, ".fdb", OP_DATA, 0, 2},
    {nullptr, ".blkb", OP_BLK, 0, 1},
    {nullptr, ".ds", OP_BLK, 0, 1},
    {nullptr, ".rmb", OP_BLK, 0, 1},
    {nullptr, ".rs", OP_BLK, 0, 1},
    {nullptr, ".blkw", OP_BLK, 0, 2},
    {nullptr, ".ascii", OP_ASCII, 0, 0},
    {nullptr, ".str", OP_ASCII, 0, 0},
    {nullptr, ".fcc", OP_ASCII, 0, 0},
    {nullptr, ".ascis", OP_ASCII, 0, 1},
    {nullptr, ".strs", OP_ASCII, 0, 1},
    {nullptr, ".asciz", OP_ASCII, 0, 2},
    {nullptr, ".strz", OP_ASCII, 0, 2},
    {nullptr, ".define", OP_DEFINE, 0, 0},
    {nullptr, ".undefine", OP_DEFINE, 0, 1},
    {nullptr, ".even", OP_BNDRY, 0, 0},
    {nullptr, ".odd", OP_BNDRY, 0, 1},
    {nullptr, ".bndry", OP_BNDRY, 0, 2},
    {nullptr, ".msg", OP_MSG, 0, 0},
    {nullptr, ".assume", OP_ERROR, 0, 0},
    {nullptr, ".error", OP_ERROR, 0, 1},
    {nullptr, ".end", OP_END, 0, 0},
    {nullptr, ".macro", OP_MACRO, 0, 0},
    {nullptr, ".endm", OP_MACRO, 0, 1},
    {nullptr, ".mexit", OP_MACRO, 0, 2},
    {nullptr, ".nchr", OP_MACRO, 0, 3},
    {nullptr, ".narg", OP_MACRO, 0, 4},
    {nullptr, ".ntyp", OP_MACRO, 0, 5},
    {nullptr, ".irp", OP_MACRO, 0, 6},
    {nullptr, ".irpc", OP_MACRO, 0, 7},
    {nullptr, ".rept", OP_MACRO, 0, 8},
    {nullptr, ".nval", OP_MACRO, 0, 9},
    {nullptr, ".mdelete", OP_MACRO, 0, 10},
    {nullptr, ".trace", OP_TRACE, 0, 0},
    {nullptr, ".ntrace", OP_TRACE, 0, 1},
    {nullptr, "a",     T_A,        0, 0xE0},
    {nullptr, "dptr",  T_DPTR,     0, 0x82},
    {nullptr, "pc",    T_PC,       0, 0xFF},
    {nullptr, "r0",    T_RN,       0, 0x00},
    {nullptr, "r1",    T_RN,       0, 0x01},
    {nullptr, "r2",    T_RN,       0, 0x02},
    {nullptr, "r3",    T_RN,       0, 0x03},
    {nullptr, "r4",    T_RN,       0, 0x04},
    {nullptr, "r5",    T_RN,       0, 0x05},
    {nullptr, "r6",    T_RN,       0, 0x06},
    {nullptr, "r7",    T_RN,       0, 0x07},
    {nullptr, "nop",   T_NONE,     0, 0x00},
    {nullptr, "ret",   T_NONE,     0, 0x22},
    {nullptr, "reti",  T_NONE,     0, 0x32},
    {nullptr, "ajmp",  T_ABS11,    0, 0x01},
    {nullptr, "acall", T_ABS11,    0, 0x11},
    {nullptr, "ljmp",  T_ABS16,    0, 0x02},
    {nullptr, "lcall", T_ABS16,    0, 0x12},
    {nullptr, "rr",    T_ACC,      0, 0x03},
    {nullptr, "rrc",   T_ACC,      0, 0x13},
    {nullptr, "rl",    T_ACC,      0, 0x23},
    {nullptr, "rlc",   T_ACC,      0, 0x33},
    {nullptr, "swap",  T_ACC,      0, 0xC4},
    {nullptr, "da",    T_ACC,      0, 0xD4},
    {nullptr, "inc",   T_INCDEC,   0, 0x00},
    {nullptr, "dec",   T_INCDEC,   0, 0x10},
    {nullptr, "add",   T_ARITH,    0, 0x20},
    {nullptr, "addc",  T_ARITH,    0, 0x30},
    {nullptr, "subb",  T_ARITH,    0, 0x90},
    {nullptr, "orl",   T_LOGIC,    0, 0x40},
    {nullptr, "anl",   T_LOGIC,    0, 0x50},
    {nullptr, "xrl",   T_LOGIC,    0, 0x60},
    {nullptr, "xch",   T_XCH,      0, 0xC0},
    {nullptr, "mov",   T_MOV,      0, 0x00},
    {nullptr, "jbc",   T_BITREL,   0, 0x10},
    {nullptr, "jb",    T_BITREL,   0, 0x20},
    {nullptr, "jnb",   T_BITREL,   0, 0x30},
    {nullptr, "jc",    T_REL,      0, 0x40},
    {nullptr, "jnc",   T_REL,      0, 0x50},
    {nullptr, "jz",    T_REL,      0, 0x60},
    {nullptr, "jnz",   T_REL,      0, 0x70},
    {nullptr, "sjmp",  T_REL,      0, 0x80},
    {nullptr, "clr",   T_CLRCPL,   0, 0xC2},
    {nullptr, "cpl",   T_CLRCPL,   0, 0xB2},
    {nullptr, "cjne",  T_CJNE,     0, 0xB0},
    {nullptr, "djnz",  T_DJNZ,     0, 0xD0},
    {nullptr, "jmp",   T_JMP,      0, 0x73},
    {nullptr, "movc",  T_MOVC,     0, 0x83},
    {nullptr, "movx",  T_MOVX,     0, 0x00},
    {nullptr, "div",   T_MULDIV,   0, 0x84},
    {nullptr, "mul",   T_MULDIV,   0, 0xA4},
    {nullptr, "ab",    T_MULDIV,   0, 0x00},
    {nullptr, "setb",  T_SETB,     0, 0xD2},
    {nullptr, "push",  T_PUSH,     0, 0xC0},
    {nullptr, "pop",   T_PUSH,     0, 0xD0},
    {nullptr, "xchd",  T_XCHD,     OPF_LAST, 0xD6},
};

static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 11 + 45);
