// Tables of the Renesas/NEC 78K/0S assembler: operation rows, registers, merge modes, clocks.
#include "k78k0s.h"

const char* mchtitle = "Renesas/NEC 78K/OS";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// A register number 0-7 into bits 1-3; a bit number 0-7 into bits 4-6.
static constexpr fieldmap regmap(0, 3, 1), bitmap(0, 3, 4);

// The callt offset, bits 1-5 in place; the range takes every table address up to 0x7E.
static moderec calltmode = {nullptr, 0, 0x003E, 0x007F};
static moderec regmode = {regmap.m, 1, 0x000E, 0x0007};
static moderec bitmode = {bitmap.m, 1, 0x0070, 0x0007};
moderec* mchmodes[16] = {&bkwordmode, &calltmode, &regmode, &bitmode};

const mchreg4 k0sregs[] = {
    {"x", 0}, {"a", 1}, {"c", 2}, {"b", 3}, {"e", 4}, {"d", 5}, {"l", 6}, {"h", 7},
    {"r0", 0}, {"r1", 1}, {"r2", 2}, {"r3", 3}, {"r4", 4}, {"r5", 5}, {"r6", 6}, {"r7", 7},
    {"", 0},
};
const mchreg4 k0spairs[] = {
    {"ax", 0}, {"bc", 1}, {"de", 2}, {"hl", 3}, {"rp0", 0}, {"rp1", 1}, {"rp2", 2}, {"rp3", 3},
    {"", 0},
};
const mchreg4 k0sspecs[] = {{"cy", 0}, {"sp", 1}, {"psw", 2}, {"", 0}};

// Clocks of the 78K/0S instruction set by the first code byte: (first byte, step, count, clocks).
static constexpr cycrun main0s[] = {
    // ALU k (cmp 11, xor 41, and 61 .. subc B1): saddr,#byte k; A,#byte k+2; A,saddr k+4;
    // A,!addr16 k+8; A,[HL+byte] k+12; A,[HL] k+14
    {0x11, 1, 1, 6}, {0x41, 1, 1, 6}, {0x61, 16, 6, 6},
    {0x13, 1, 1, 4}, {0x43, 1, 1, 4}, {0x63, 16, 6, 4},
    {0x15, 1, 1, 4}, {0x45, 1, 1, 4}, {0x65, 16, 6, 4},
    {0x19, 1, 1, 8}, {0x49, 1, 1, 8}, {0x69, 16, 6, 8},
    {0x1D, 1, 1, 6}, {0x4D, 1, 1, 6}, {0x6D, 16, 6, 6},
    {0x1F, 1, 1, 6}, {0x4F, 1, 1, 6}, {0x6F, 16, 6, 6},
    {0xC2, 16, 3, 6},                                   // subw addw cmpw AX,#word
    {0x00, 1, 1, 6}, {0x02, 1, 1, 2}, {0x10, 2, 2, 2},  // ror rorc rol rolc
    {0x04, 1, 1, 2}, {0x14, 1, 1, 2}, {0x06, 1, 1, 2},  // clr1 CY, set1 CY, not1 CY
    {0x05, 2, 2, 6}, {0x0B, 2, 3, 8}, {0xC0, 1, 1, 4},  // xch A,saddr/sfr, [DE] [HL+byte] [HL], X
    {0xC4, 4, 3, 8},                                    // xchw AX,rp
    {0x08, 1, 1, 2}, {0x0C, 2, 2, 6},                   // nop, halt, stop
    {0x0A, 1, 1, 0x81},                                 // prefix: the page by the second byte
    {0x20, 1, 1, 6}, {0x22, 1, 1, 6}, {0x24, 1, 1, 8},  // ret, call, reti
    {0x25, 2, 2, 4}, {0x29, 1, 1, 8}, {0x2D, 2, 2, 6}, {0x4B, 1, 1, 6},    // mov A,...
    {0xE5, 2, 2, 4}, {0xE9, 1, 1, 8}, {0xEB, 2, 3, 6},                     // mov ...,A
    {0xF5, 2, 2, 6}, {0xF0, 4, 4, 6},                   // mov saddr/sfr,#byte, movw rp,#word
    {0x2C, 1, 1, 4}, {0x2E, 1, 1, 2}, {0xA0, 4, 4, 6}, {0xA2, 4, 4, 4},    // pop, push
    {0x30, 1, 1, 6}, {0x32, 1, 1, 8}, {0x34, 2, 2, 6}, {0x38, 2, 4, 6},    // br, dbnz, bcc
    {0xB0, 2, 2, 6},                                    // br AX, br !addr16
    {0x40, 2, 32, 8},                                   // callt
    {0x80, 4, 4, 4}, {0x90, 4, 4, 4}, {0xC5, 16, 2, 4}, // incw decw, inc dec saddr
    {0xD4, 4, 3, 4}, {0xE4, 4, 3, 4}, {0xD6, 1, 1, 6}, {0xE6, 1, 1, 8},    // movw
};
// The prefix 0x0A: the ALU, xch, mov, inc and dec on registers; the bit operations.
static constexpr cycrun page0a[] = {
    {0x11, 2, 8, 4}, {0x41, 2, 8, 4}, {0x61, 2, 48, 4}, // ALU A,r
    {0x01, 2, 8, 6},                                    // xch A,r
    {0x21, 2, 8, 4}, {0xE1, 2, 8, 4}, {0xF1, 2, 8, 6},  // mov A,r / r,A / r,#byte
    {0xC1, 2, 8, 4}, {0xD1, 2, 8, 4},                   // inc r, dec r
    // set1 (k 00) and clr1 (k 80): A.b k+2, PSW.b and saddr.b k+0A, [HL].b k+0E, sfr.b k+6
    {0x02, 16, 8, 4}, {0x0A, 16, 8, 6}, {0x0E, 16, 8, 10}, {0x06, 16, 8, 6},
    {0x82, 16, 8, 4}, {0x8A, 16, 8, 6}, {0x8E, 16, 8, 10}, {0x86, 16, 8, 6},
    // bf (k 00) and bt (k 80): A.b k, PSW.b and saddr.b k+8, sfr.b k+4
    {0x00, 16, 8, 8}, {0x08, 16, 8, 10}, {0x04, 16, 8, 10},
    {0x80, 16, 8, 8}, {0x88, 16, 8, 10}, {0x84, 16, 8, 10},
};
static constexpr runpage pgmain(main0s), pg0a(page0a);
const uint8_t* const k0scyc = pgmain.t;
const uint8_t* const k0spages[1] = {pg0a.t};

// Entries of the instruction list, so that no run overwrote another: 161 first bytes, the
// prefix, and 224 prefixed second bytes (the ALU 64, xch, mov, inc and dec 48, the bits 112).
static_assert(cycentries(pgmain.t, 0, 0x7F) == 161);
static_assert(cycentries(pgmain.t, 0x81, 0x81) == 1);
static_assert(cycentries(pg0a.t, 0, 0x7F) == 224);

// The core's base set of directive rows, then the back end's directives and the instructions.
opentry mne[] = {
    #include "corebase.inc"
    {nullptr, ".setdp", T_SETDP,  0, 0},
    {nullptr, ".dpgbl", T_DPGBL,  0, 0},
    {nullptr, ".saddr", T_SADSFR, 0, M_SADDR},
    {nullptr, ".sfr",   T_SADSFR, 0, M_SFR},
    {nullptr, "cmp",    T_ALU,    0, 0x11},
    {nullptr, "xor",    T_ALU,    0, 0x41},
    {nullptr, "and",    T_ALU,    0, 0x61},
    {nullptr, "or",     T_ALU,    0, 0x71},
    {nullptr, "add",    T_ALU,    0, 0x81},
    {nullptr, "sub",    T_ALU,    0, 0x91},
    {nullptr, "addc",   T_ALU,    0, 0xA1},
    {nullptr, "subc",   T_ALU,    0, 0xB1},
    {nullptr, "subw",   T_ALUW,   0, 0xC2},
    {nullptr, "addw",   T_ALUW,   0, 0xD2},
    {nullptr, "cmpw",   T_ALUW,   0, 0xE2},
    {nullptr, "ror",    T_ROT,    0, 0x00},
    {nullptr, "rorc",   T_ROT,    0, 0x02},
    {nullptr, "rol",    T_ROT,    0, 0x10},
    {nullptr, "rolc",   T_ROT,    0, 0x12},
    {nullptr, "dec",    T_DEC,    0, 0xD5},
    {nullptr, "decw",   T_DECW,   0, 0x90},
    {nullptr, "inc",    T_INC,    0, 0xC5},
    {nullptr, "incw",   T_INCW,   0, 0x80},
    {nullptr, "xch",    T_XCH,    0, 0x00},
    {nullptr, "xchw",   T_XCHW,   0, 0xC0},
    {nullptr, "mov",    T_MOV,    0, 0x00},
    {nullptr, "movw",   T_MOVW,   0, 0x00},
    {nullptr, "clr1",   T_CLR1,   0, 0x80},
    {nullptr, "set1",   T_SET1,   0, 0x00},
    {nullptr, "not1",   T_NOT1,   0, 0x06},
    {nullptr, "bf",     T_BTF,    0, 0x00},
    {nullptr, "bt",     T_BTF,    0, 0x80},
    {nullptr, "br",     T_BR,     0, 0x30},
    {nullptr, "bc",     T_BCC,    0, 0x38},
    {nullptr, "bnc",    T_BCC,    0, 0x3A},
    {nullptr, "bz",     T_BCC,    0, 0x3C},
    {nullptr, "bnz",    T_BCC,    0, 0x3E},
    {nullptr, "dbnz",   T_DBNZ,   0, 0x30},
    {nullptr, "call",   T_CALL,   0, 0x22},
    {nullptr, "callt",  T_CALLT,  0, 0x40},
    {nullptr, "pop",    T_PUSH,   0, 0xA0},
    {nullptr, "push",   T_PUSH,   0, 0xA2},
    {nullptr, "nop",    T_INH,    0, 0x08},
    {nullptr, "halt",   T_INH,    0, 0x0C},
    {nullptr, "stop",   T_INH,    0, 0x0E},
    {nullptr, "ret",    T_INH,    0, 0x20},
    {nullptr, "reti",   T_INH,    0, 0x24},
    {nullptr, "ei",     T_INH2,   0, 0x1E7A},
    {nullptr, "di",     T_INH2,   OPF_LAST, 0x1EFA},
};

static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 4 + 45);
