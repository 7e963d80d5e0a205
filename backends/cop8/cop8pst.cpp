// Tables of the COP800 assembler: keywords, operation rows, merge modes, cycle counts.
#include "qvasm.h"
#include "cop8.h"

const char* mchtitle = "National Semiconductor COP800 Family";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

const mchreg6 cop8acc[] = {{"a", 0}, {"", 0}};
const mchreg6 cop8regs[] = {
    {"r0", 0},   {"r1", 1},   {"r2", 2},   {"r3", 3},   {"r4", 4},   {"r5", 5},
    {"r6", 6},   {"r7", 7},   {"r8", 8},   {"r9", 9},   {"r10", 10}, {"r11", 11},
    {"r12", 12}, {"r13", 13}, {"r14", 14}, {"r15", 15}, {"x", 12},   {"sp", 13},
    {"b", 14},   {"s", 15},   {"", 0},
};
// Inside [ ]; b+ and b- before b.
const mchreg6 cop8ind[] = {
    {"b+", 0x0A}, {"b-", 0x0B}, {"b", 0x0E}, {"x+", 0x1A}, {"x-", 0x1B}, {"x", 0x1E}, {"", 0},
};

// Slots: 1 a 3-bit field, 2 a 4-bit field, 3 a 12-bit address; each the value AND its mask.
static moderec bit3 = {bkwordmap, 0, 0x007, 0x007};
static moderec nib4 = {bkwordmap, 0, 0x00F, 0x00F};
static moderec addr12 = {bkwordmap, 0, 0xFFF, 0xFFF};
moderec* mchmodes[16] = {&bkwordmode, &bit3, &nib4, &addr12};
static_assert(M_BIT >> 8 == 1 && M_NIB >> 8 == 2 && M_ADDR >> 8 == 3);

// Instruction cycles by the first code byte (the COP800 family user's manual's instruction
// table); the BD prefix counts as the memory forms it starts. xx: no such opcode.
constexpr uint8_t xx = 0x80;
constexpr uint8_t cop8cyc[256] = {
//  x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     7,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 0x
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 1x
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 2x
     5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 3x
     1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 4x
     1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 5x
     2, xx, xx, xx,  1,  1,  1,  3,  1,  1,  1,  1,  1,  1,  1,  1,  // 6x
     1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 7x
     1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  3,  5,  5,  5,  // 8x
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  3,  3,  3,  3,  2,  2,  // 9x
     1,  1,  2,  2,  3,  3,  1, xx,  1,  3,  2,  2,  4,  5,  1, xx,  // Ax
     1, xx,  3,  3,  5,  1,  3, xx,  1,  1,  3,  3,  3,  4,  3, xx,  // Bx
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // Cx
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // Dx
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // Ex
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // Fx
};
static_assert(cycentries(cop8cyc, xx, xx) == 8);
const cycdef cop8cycdef = {cop8cyc, 0, nullptr, nullptr, 0};

opentry mne[] = {
    #include "corebase.inc"

    // A with a source: A,#i op+0x10, A,MD BD md op, A,[B] op.
    {nullptr, "adc",    T_ALU,    0, 0x80},
    {nullptr, "add",    T_ALU,    0, 0x84},
    {nullptr, "and",    T_ALU,    0, 0x85},
    {nullptr, "ifeq",   T_ALU,    0, 0x82},
    {nullptr, "ifgt",   T_ALU,    0, 0x83},
    {nullptr, "or",     T_ALU,    0, 0x87},
    {nullptr, "subc",   T_ALU,    0, 0x81},
    {nullptr, "xor",    T_ALU,    0, 0x86},
    {nullptr, "andsz",  T_ALU,    0, 0x50},
    {nullptr, "ifne",   T_ALU,    0, 0xB9},
    // A only.
    {nullptr, "clr",    T_AONLY,  0, 0x64},
    {nullptr, "dcor",   T_AONLY,  0, 0x66},
    {nullptr, "dec",    T_AONLY,  0, 0x8B},
    {nullptr, "inc",    T_AONLY,  0, 0x8A},
    {nullptr, "pop",    T_AONLY,  0, 0x8C},
    {nullptr, "push",   T_AONLY,  0, 0x67},
    {nullptr, "rlc",    T_AONLY,  0, 0xA8},
    {nullptr, "rrc",    T_AONLY,  0, 0xB0},
    {nullptr, "swap",   T_AONLY,  0, 0x65},
    // |oooo obbb|: bit b of [B] or of MD (BD md first).
    {nullptr, "ifbit",  T_BIT,    0, 0x70},
    {nullptr, "rbit",   T_BIT,    0, 0x68},
    {nullptr, "sbit",   T_BIT,    0, 0x78},
    // |oooo nnnn|: the register or the number in the opcode.
    {nullptr, "drsz",   T_DRSZ,   0, 0xC0},
    {nullptr, "ifbne",  T_IFBNE,  0, 0x40},
    // |001j aaaa|aaaa aaaa|: a 12-bit address in the 4K page.
    {nullptr, "jmp",    T_JMP,    0, 0x2000},
    {nullptr, "jsr",    T_JMP,    0, 0x3000},
    // opcode, 16-bit address.
    {nullptr, "jsrl",   T_JMPL,   0, 0xAD},
    {nullptr, "jmpl",   T_JMPL,   0, 0xAC},
    // One byte: the displacement from the next address.
    {nullptr, "jp",     T_JP,     0, 0x00},
    // ld and x: by their operands.
    {nullptr, "ld",     T_LD,     0, 0xA0},
    {nullptr, "x",      T_X,      0, 0xA0},
    // The opcode alone.
    {nullptr, "clra",   T_INH,    0, 0x64},
    {nullptr, "dcora",  T_INH,    0, 0x66},
    {nullptr, "deca",   T_INH,    0, 0x8B},
    {nullptr, "inca",   T_INH,    0, 0x8A},
    {nullptr, "popa",   T_INH,    0, 0x8C},
    {nullptr, "pusha",  T_INH,    0, 0x67},
    {nullptr, "rlca",   T_INH,    0, 0xA8},
    {nullptr, "rrca",   T_INH,    0, 0xB0},
    {nullptr, "swapa",  T_INH,    0, 0x65},
    {nullptr, "ifc",    T_INH,    0, 0x88},
    {nullptr, "ifnc",   T_INH,    0, 0x89},
    {nullptr, "intr",   T_INH,    0, 0x00},
    {nullptr, "jid",    T_INH,    0, 0xA5},
    {nullptr, "laid",   T_INH,    0, 0xA4},
    {nullptr, "nop",    T_INH,    0, 0xB8},
    {nullptr, "rc",     T_INH,    0, 0xA0},
    {nullptr, "ret",    T_INH,    0, 0x8E},
    {nullptr, "reti",   T_INH,    0, 0x8F},
    {nullptr, "retsk",  T_INH,    0, 0x8D},
    {nullptr, "rpnd",   T_INH,    0, 0xB5},
    {nullptr, "sc",     T_INH,    0, 0xA1},
    {nullptr, "vis",    T_INH,    0, 0xB4},
    // Directives.
    {nullptr, ".setdp", T_SETDP,  0, 0x00},
    {nullptr, ".dpgbl", T_DPGBL,  0, 0x00},
    {nullptr, ".xtnd",  T_XTND,   OPF_LAST, 0x00},
};
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 56);
