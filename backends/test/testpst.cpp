// Tables of the test assembler: the core's directive rows and two test directives.
#include "qvasm.h"
#include "testmch.h"

// Supplies the constant side of the test back end: the title and source extension, the first two
// banks and areas, one relocation mode, a cycle table and the directive table. There is no code
// here; control passes through machine() in testmch.cpp, which receives a row of mne and switches
// on its op_type. It has cases for only OP_WIDTH, T_SETDP and T_OPCODE, and a row of another type
// that reaches it ends in an "Internal Opcode Error.". For a line that put out bytes, machine()
// then uses the first of them as the index into opcycles, so that table needs all 256 entries.
const char* mchtitle = "Qelvar Test Assembler";
// Written without a dot, the same form as in the SX tables.
const char* mchsrcext = "asm";

// Head of the bank chain: its link is null, and later banks point back to it.
bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
// Links back to _CSEG and takes the next number, 1. The "_DS" string and the BK_FSFX flag go
// together; _CSEG has neither.
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
// Head of the area chain, placed in bank _CSEG. The link comes first and the owning bank second,
// so the two pointers must not be swapped.
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
// Last of the chain: _DATA links to _CODE and lies in _DSEG. A further area would link to &_DATA
// and take number 2, so that links and numbers stay in step.
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Plain whole-word mode: value bit i goes to instruction bit i.
static const uint8_t wordmap[32] = {
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F,
    0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F,
};
// Both masks stop at bit 15, so the upper 16 entries of wordmap lie outside this mode. Within the
// masks a value keeps its position: 0x1234 lands as 0x1234, its bit 2 going through entry 0x82 to
// bit 2.
static moderec wordmode = {wordmap, 0, 0xFFFF, 0xFFFF};
// Only slot 0 is filled; the language sets the other 15 pointers to null. A new mode must
// therefore get its slot here before anything selects it. The assertions in the SX tables show how
// slots are numbered there: a mode constant shifted right by 8 gives the index.
moderec* mchmodes[16] = {&wordmode};

// Cycle counts: 0x00-0x0F count 0-15, 0x11 * k counts k, everything else has no count.
const uint8_t opcycles[256] = {
       0,    1,    2,    3,    4,    5,    6,    7,    8,    9,   10,   11,   12,   13,   14,   15,  // 00-0F
    0x80,    1, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,  // 10-1F
    0x80, 0x80,    2, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,  // 20-2F
    0x80, 0x80, 0x80,    3, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,  // 30-3F
    0x80, 0x80, 0x80, 0x80,    4, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,  // 40-4F
    0x80, 0x80, 0x80, 0x80, 0x80,    5, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,  // 50-5F
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80,    6, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,  // 60-6F
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,    7, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,  // 70-7F
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,    8, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,  // 80-8F
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,    9, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,  // 90-9F
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,   10, 0x80, 0x80, 0x80, 0x80, 0x80,  // A0-AF
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,   11, 0x80, 0x80, 0x80, 0x80,  // B0-BF
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,   12, 0x80, 0x80, 0x80,  // C0-CF
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,   13, 0x80, 0x80,  // D0-DF
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,   14, 0x80,  // E0-EF
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,   15,  // F0-FF
};

// Rows are name, type, flags and value, where the value picks the variant within a type. The
// one-line conditionals use the value of their block form plus 20: .ifeq is 10 and .iifeq is 30.
// Aliases repeat type and value, as .byte, .db and .fcb do. For the width rows the value goes
// straight to setaddrw(), so .24bit passes 3; machine() does not read it for .setdp and .opcode.
// OPF_LAST belongs on the final row alone: put new rows above .opcode, or move the flag, and raise
// the count asserted below the table.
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
    {nullptr, ".3byte", OP_DATA, 0, 3},
    {nullptr, ".triple", OP_DATA, 0, 3},
    {nullptr, ".dl", OP_DATA, 0, 4},
    {nullptr, ".4byte", OP_DATA, 0, 4},
    {nullptr, ".quad", OP_DATA, 0, 4},
    {nullptr, ".long", OP_DATA, 0, 4},
    {nullptr, ".blkb", OP_BLK, 0, 1},
    {nullptr, ".ds", OP_BLK, 0, 1},
    {nullptr, ".rmb", OP_BLK, 0, 1},
    {nullptr, ".rs", OP_BLK, 0, 1},
    {nullptr, ".blkw", OP_BLK, 0, 2},
    {nullptr, ".blk3", OP_BLK, 0, 3},
    {nullptr, ".blk4", OP_BLK, 0, 4},
    {nullptr, ".blkl", OP_BLK, 0, 4},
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
    {nullptr, ".msb", OP_ORDER, 0, 0},
    {nullptr, ".lohi", OP_ORDER, 0, 1},
    {nullptr, ".hilo", OP_ORDER, 0, 2},
    {nullptr, ".8bit", OP_WIDTH, 0, 1},
    {nullptr, ".16bit", OP_WIDTH, 0, 2},
    {nullptr, ".24bit", OP_WIDTH, 0, 3},
    {nullptr, ".32bit", OP_WIDTH, 0, 4},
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
    {nullptr, ".setdp", T_SETDP, 0, 0},
    {nullptr, ".opcode", T_OPCODE, OPF_LAST, 0},
};

// The 111 core rows, then .setdp and .opcode, the last row.
static_assert(sizeof(mne) / sizeof(mne[0]) == 113);
