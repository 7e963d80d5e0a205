// Tables of the Renesas/NEC 78K/0 assembler: operation rows, registers, merge modes, clocks.
#include "k78k0.h"

const char* mchtitle = "Renesas/NEC 78K/0";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Bit number 0-7 into bits 4-6; callf: address bits 0-7 into bits 8-15, bits 8-10 into 4-6.
static constexpr fieldmap bitmap(0, 3, 4), callfmap(0, 8, 8, 8, 3, 4);

static moderec bitmode = {bitmap.m, 1, 0x0070, 0x0007};
// The callt offset, bits 1-5 in place; the range takes every table address up to 0x7E.
static moderec calltmode = {nullptr, 0, 0x003E, 0x007F};
// The range takes the whole callf area 0x0800-0x0FFF, whose bit 11 is implied by the opcode.
static moderec callfmode = {callfmap.m, 1, 0xFF70, 0x0FFF};
moderec* mchmodes[16] = {&bkwordmode, &bitmode, &calltmode, &callfmode};

const mchreg4 k0regs[] = {
    {"x", 0}, {"a", 1}, {"c", 2}, {"b", 3}, {"e", 4}, {"d", 5}, {"l", 6}, {"h", 7},
    {"r0", 0}, {"r1", 1}, {"r2", 2}, {"r3", 3}, {"r4", 4}, {"r5", 5}, {"r6", 6}, {"r7", 7},
    {"", 0},
};
const mchreg4 k0pairs[] = {
    {"ax", 0}, {"bc", 1}, {"de", 2}, {"hl", 3}, {"rp0", 0}, {"rp1", 1}, {"rp2", 2}, {"rp3", 3},
    {"", 0},
};
const mchreg4 k0banks[] = {{"rb0", 0}, {"rb1", 1}, {"rb2", 2}, {"rb3", 3}, {"", 0}};
const mchreg4 k0specs[] = {{"cy", 0}, {"sp", 1}, {"psw", 2}, {"", 0}};

// Clocks of the 78K/0 instruction set by the first code byte (the figure for internal ROM and
// RAM); 0x80 where no instruction begins; 0x81-0x83 the pages of the prefixes 0x31, 0x61, 0x71.
constexpr uint8_t k0cyc[256] = {
       2,    2,   12,   12,    8,    4, 0x80,    4,    8,    8,    4,    4,    5,    4,    4,    4,  // 00
       6,    6,    6,    6,    6, 0x80,    6, 0x80,    8,    8,    4,    4,    5,    4,    4,    4,  // 10
       2,    2,    2,    2,    2,    2,    2,    2,    8,    8,    4,    4,    5,    4,    4,    4,  // 20
       2, 0x81,    2,    2,    2,    2,    2,    2,    8,    8,    4,    4,    5,    4,    4,    4,  // 30
       2,    2,    2,    2,    2,    2,    2,    2,    8,    8,    4,    4,    5,    4,    4,    4,  // 40
       2,    2,    2,    2,    2,    2,    2,    2,    8,    8,    4,    4,    5,    4,    4,    4,  // 50
       2, 0x82,    2,    2,    2,    2,    2,    2,    8,    8,    4,    4,    5,    4,    4,    4,  // 60
       2, 0x83,    2,    2,    2,    2,    2,    2,    8,    8,    4,    4,    5,    4,    4,    4,  // 70
       4,    4,    4,    4,    4,    4,    4,    4,    6,    6,    6,    6,    8,    6,    8,    6,  // 80
       4,    4,    4,    4,    4,    4,    4,    4,    6,    8,    7,    6,    8,    6,    8,    6,  // 90
       4,    4,    4,    4,    4,    4,    4,    4,    6,    8,    6,    6,    8,    6,    8,    6,  // A0
       4,    4,    4,    4,    4,    4,    4,    4,    6,    8,    6,    6,    8,    6,    8,    6,  // B0
    0x80,    6,    4,    6,    4,    6,    4,    6,    6,    6,    6,    6,    8,    6,    8,    6,  // C0
    0x80,    6,    4,    6,    4,    6,    4,    6,    6,    6,    6,    6,    8,    6,    8,    6,  // D0
    0x80,    6,    4,    6,    4,    6,    4,    6,    6,    6,    6,    6,    8,    6,    8,    6,  // E0
       4,    6,    4,    6,    4,    6,    4,    6,    6,    6,    6,    6,    8,    6,   10,    6,  // F0
};

// 0x31: bit branches (btclr, bf, bt on saddr, sfr, A, [HL]), the ALU on [HL+B]/[HL+C],
// rol4, ror4, divuw, mulu, xch A,[HL+B]/[HL+C], br AX.
static constexpr cycrun p31[] = {
    {0x01, 16, 8, 10}, {0x03, 16, 8, 10}, {0x05, 16, 8, 10}, {0x06, 16, 8, 10},
    {0x07, 16, 8, 10}, {0x0D, 16, 8, 8},  {0x0E, 16, 8, 8},  {0x0F, 16, 8, 8},
    {0x85, 16, 8, 10}, {0x86, 16, 8, 10}, {0x87, 16, 8, 10},
    {0x0A, 16, 8, 8},  {0x0B, 16, 8, 8},
    {0x80, 1, 1, 12},  {0x90, 1, 1, 12},  {0x82, 1, 1, 25},  {0x88, 1, 1, 16},
    {0x8A, 1, 2, 8},   {0x98, 1, 1, 8},
};
// 0x61: the ALU on registers, adjba, adjbs, mov1/and1/or1/xor1/set1/clr1 on A.bit, sel.
static constexpr cycrun p61[] = {
    {0x00, 1, 128, 4}, {0x80, 1, 1, 4}, {0x90, 1, 1, 4},
    {0x89, 16, 8, 4},  {0x8A, 16, 8, 4}, {0x8B, 16, 8, 4}, {0x8C, 16, 8, 4},
    {0x8D, 16, 8, 4},  {0x8E, 16, 8, 4}, {0x8F, 16, 8, 4},
    {0xD0, 8, 2, 4},   {0xF0, 8, 2, 4},
};
// 0x71: stop, halt, the bit operations on saddr (and PSW), sfr and [HL].
static constexpr cycrun p71[] = {
    {0x00, 16, 2, 6},
    {0x01, 16, 8, 6}, {0x04, 16, 8, 6}, {0x05, 16, 8, 6}, {0x06, 16, 8, 6}, {0x07, 16, 8, 6},
    {0x09, 16, 8, 8}, {0x0A, 16, 8, 8}, {0x0B, 16, 8, 8},
    {0x0C, 16, 8, 6}, {0x0D, 16, 8, 6}, {0x0E, 16, 8, 6}, {0x0F, 16, 8, 6},
    {0x81, 16, 8, 8}, {0x82, 16, 8, 8}, {0x83, 16, 8, 8},
    {0x84, 16, 8, 6}, {0x85, 16, 8, 6}, {0x86, 16, 8, 6}, {0x87, 16, 8, 6},
};
static constexpr runpage pg31(p31), pg61(p61), pg71(p71);
const uint8_t* const k0pages[3] = {pg31.t, pg61.t, pg71.t};

// Counts of the published table: the prefix pages hold every 0x31, 0x61 and 0x71 row.
static_assert(cycentries(k0cyc, 0x80, 0x80) == 6 && cycentries(k0cyc, 0x81, 0x83) == 3);
static_assert(cycentries(pg31.t, 0, 0x7F) == 8 * 13 + 7 && cycentries(pg31.t, 25, 25) == 1);
static_assert(cycentries(pg61.t, 0, 0x7F) == 128 + 2 + 7 * 8 + 4);
static_assert(cycentries(pg71.t, 0, 0x7F) == 2 + 19 * 8);

// The core's base set of directive rows, then the back end's directives and the instructions.
opentry mne[] = {
    #include "corebase.inc"
    {nullptr, ".setdp", T_SETDP,  0, 0},
    {nullptr, ".dpgbl", T_DPGBL,  0, 0},
    {nullptr, ".saddr", T_SADSFR, 0, M_SADDR},
    {nullptr, ".sfr",   T_SADSFR, 0, M_SFR},
    {nullptr, "mov",    T_MOV,    0, 0xA0},
    {nullptr, "xch",    T_XCH,    0, 0x30},
    {nullptr, "movw",   T_MOVW,   0, 0x10},
    {nullptr, "xchw",   T_XCHW,   0, 0xE0},
    {nullptr, "add",    T_ALU,    0, 0x00},
    {nullptr, "addc",   T_ALU,    0, 0x20},
    {nullptr, "sub",    T_ALU,    0, 0x10},
    {nullptr, "subc",   T_ALU,    0, 0x30},
    {nullptr, "and",    T_ALU,    0, 0x50},
    {nullptr, "or",     T_ALU,    0, 0x60},
    {nullptr, "xor",    T_ALU,    0, 0x70},
    {nullptr, "cmp",    T_ALU,    0, 0x40},
    {nullptr, "addw",   T_ALUW,   0, 0xCA},
    {nullptr, "subw",   T_ALUW,   0, 0xDA},
    {nullptr, "cmpw",   T_ALUW,   0, 0xEA},
    {nullptr, "inc",    T_INC,    0, 0x40},
    {nullptr, "dec",    T_DEC,    0, 0x50},
    {nullptr, "incw",   T_INCW,   0, 0x80},
    {nullptr, "decw",   T_DECW,   0, 0x90},
    {nullptr, "ror",    T_ROT,    0, 0x24},
    {nullptr, "rorc",   T_ROT,    0, 0x25},
    {nullptr, "rol",    T_ROT,    0, 0x26},
    {nullptr, "rolc",   T_ROT,    0, 0x27},
    {nullptr, "ror4",   T_ROT4,   0, 0x9031},
    {nullptr, "rol4",   T_ROT4,   0, 0x8031},
    {nullptr, "mov1",   T_MOV1,   0, 0x04},
    {nullptr, "and1",   T_BIT1,   0, 0x05},
    {nullptr, "or1",    T_BIT1,   0, 0x06},
    {nullptr, "xor1",   T_BIT1,   0, 0x07},
    {nullptr, "set1",   T_SET1,   0, 0x0A},
    {nullptr, "clr1",   T_CLR1,   0, 0x0B},
    {nullptr, "not1",   T_NOT1,   0, 0x01},
    {nullptr, "call",   T_CALL,   0, 0x9A},
    {nullptr, "callf",  T_CALLF,  0, 0x0C},
    {nullptr, "callt",  T_CALLT,  0, 0xC1},
    {nullptr, "push",   T_PUSH,   0, 0xB1},
    {nullptr, "pop",    T_POP,    0, 0xB0},
    {nullptr, "br",     T_BR,     0, 0x9831},
    {nullptr, "bc",     T_BCC,    0, 0x8D},
    {nullptr, "bnc",    T_BCC,    0, 0x9D},
    {nullptr, "bz",     T_BCC,    0, 0xAD},
    {nullptr, "bnz",    T_BCC,    0, 0xBD},
    {nullptr, "bt",     T_BT,     0, 0},
    {nullptr, "bf",     T_BF,     0, 1},
    {nullptr, "btclr",  T_BTCLR,  0, 2},
    {nullptr, "dbnz",   T_DBNZ,   0, 4},
    {nullptr, "sel",    T_SEL,    0, 0xD0},
    {nullptr, "brk",    T_INH,    0, 0xBF},
    {nullptr, "ret",    T_INH,    0, 0xAF},
    {nullptr, "retb",   T_INH,    0, 0x9F},
    {nullptr, "reti",   T_INH,    0, 0x8F},
    {nullptr, "nop",    T_INH,    0, 0x00},
    {nullptr, "ei",     T_INH2,   0, 0x1E7A},
    {nullptr, "di",     T_INH2,   0, 0x1E7B},
    {nullptr, "halt",   T_INH2,   0, 0x1071},
    {nullptr, "stop",   T_INH2,   0, 0x0071},
    {nullptr, "adjba",  T_INH2,   0, 0x8061},
    {nullptr, "adjbs",  T_INH2,   0, 0x9061},
    {nullptr, "mulu",   T_MULU,   0, 0x8831},
    {nullptr, "divuw",  T_DIVUW,  OPF_LAST, 0x8231},
};

static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 4 + 60);
