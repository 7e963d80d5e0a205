// Tables of the AT89LP assembler: operation rows, processor rows, gated forms, areas, merge
// modes and cycle counts.
#include "at89.h"

const char* mchtitle = "Microchip[Atmel] AT89 Series Micropocessors";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1: the ajmp/acall address.
moderec* mchmodes[16] = {&bkwordmode, &abs11mode};

// The gated forms: the feature bit that allows each, and the letter when it is absent.
constexpr xform xforms[X_COUNT] = {
    {X_INCDP1,  F_DPTR1,  'o'},
    {X_MOVDP1,  F_DPTR1,  'o'},
    {X_MOVAAT1, F_DPTR1,  'o'},
    {X_MOVC1,   F_DPTR1,  'a'},
    {X_MOVXRD1, F_DPTR1,  'o'},
    {X_MOVXWR1, F_DPTR1,  'a'},
    {X_CLRM,    F_DPTR1,  'o'},
    {X_JMPPC,   F_JMPPC,  'o'},
    {X_CJNERI,  F_CJNERI, 'o'},
    {X_BREAK,   F_BRKM,   'a'},
    {X_SHIFTM,  F_BRKM,   'a'},
    {X_MAC,     F_MAC,    'o'},
};

// Every row stands at the index of its form.
constexpr bool xformsinorder()
{
    for (int i = 0; i < X_COUNT; ++i)
        if (xforms[i].x_form != i || xforms[i].x_bit == 0)
            return false;
    return true;
}
static_assert(xformsinorder());

// Clocks of the AT89LP single-cycle core by the first code byte, a conditional branch counted
// as taken (NOP 1, LJMP 4, LCALL 6, MUL AB 2, DIV AB 4); A5 is the prefix that selects page 1.
constexpr uint8_t opcycles[256] = {
      1,   3,   4,   1,   1,   2,   2,   2,   1,   1,   1,   1,   1,   1,   1,   1,  // 00-0F
      4,   5,   6,   1,   1,   2,   2,   2,   1,   1,   1,   1,   1,   1,   1,   1,  // 10-1F
      4,   3,   4,   1,   2,   2,   2,   2,   1,   1,   1,   1,   1,   1,   1,   1,  // 20-2F
      4,   5,   4,   1,   2,   2,   2,   2,   1,   1,   1,   1,   1,   1,   1,   1,  // 30-3F
      3,   3,   2,   3,   2,   2,   2,   2,   1,   1,   1,   1,   1,   1,   1,   1,  // 40-4F
      3,   5,   2,   3,   2,   2,   2,   2,   1,   1,   1,   1,   1,   1,   1,   1,  // 50-5F
      3,   3,   2,   3,   2,   2,   2,   2,   1,   1,   1,   1,   1,   1,   1,   1,  // 60-6F
      3,   5,   2,   2,   2,   3,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,  // 70-7F
      3,   3,   2,   3,   4,   3,   3,   3,   2,   2,   2,   2,   2,   2,   2,   2,  // 80-8F
      3,   5,   2,   3,   2,   2,   2,   2,   1,   1,   1,   1,   1,   1,   1,   1,  // 90-9F
      2,   3,   2,   2,   2, 0x81,  2,   2,   2,   2,   2,   2,   2,   2,   2,   2,  // A0-AF
      2,   5,   2,   1,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,  // B0-BF
      2,   3,   2,   1,   1,   3,   3,   3,   2,   2,   2,   2,   2,   2,   2,   2,  // C0-CF
      2,   5,   2,   1,   1,   4,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,  // D0-DF
      4,   3,   4,   4,   1,   2,   2,   2,   1,   1,   1,   1,   1,   1,   1,   1,  // E0-EF
      4,   5,   4,   4,   1,   2,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,  // F0-FF
};

// The A5-prefixed instructions by their second byte; 128 = no such instruction.
constexpr uint8_t a5cycles[256] = {
    // BREAK 2
      2, 128, 128,   2, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  // 00-0F
    128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  // 10-1F
    // LSL M 2 (ASR M 2 above)
    128, 128, 128,   2, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  // 20-2F
    128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  // 30-3F
    128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  // 40-4F
    128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  // 50-5F
    128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  // 60-6F
    // JMP @A+PC 3
    128, 128, 128,   3, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  // 70-7F
    128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  // 80-8F
    // MOV /DPTR,#data 4, MOVC A,@A+/DPTR 4
      4, 128, 128,   4, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  // 90-9F
    // INC /DPTR 3, MAC AB 9
    128, 128, 128,   3,   9, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  // A0-AF
    // CJNE A,@Ri,rel 4
    128, 128, 128, 128, 128, 128,   4,   4, 128, 128, 128, 128, 128, 128, 128, 128,  // B0-BF
    128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  // C0-CF
    128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  // D0-DF
    // MOVX A,@/DPTR 5, CLR M 2
      5, 128, 128, 128,   2, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  // E0-EF
    // MOVX @/DPTR,A 5
      5, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  // F0-FF
};

// Twelve A5-prefixed instructions, in thirteen entries (two for CJNE A,@Ri).
static_assert(cycentries(a5cycles, 0, 127) == 13 && cycentries(a5cycles, 128, 128) == 243);
static_assert(cycentries(opcycles, 0x81, 0x81) == 1 && cycentries(opcycles, 10, 255) == 1);

// The core's base set of directive rows, then the instructions (op_value: the base opcode, for
// the A5-prefixed ones the byte after the prefix), then the directives (processor rows:
// op_value .__.CPU., op_flags the feature mask).
opentry mne[] = {
    #include "corebase.inc"
    {nullptr, "nop",      T_NONE,     0, 0x00},
    {nullptr, "ret",      T_NONE,     0, 0x22},
    {nullptr, "reti",     T_NONE,     0, 0x32},
    {nullptr, "ajmp",     T_ABS11,    0, 0x01},
    {nullptr, "acall",    T_ABS11,    0, 0x11},
    {nullptr, "ljmp",     T_ABS16,    0, 0x02},
    {nullptr, "lcall",    T_ABS16,    0, 0x12},
    {nullptr, "rr",       T_ACC,      0, 0x03},
    {nullptr, "rrc",      T_ACC,      0, 0x13},
    {nullptr, "rl",       T_ACC,      0, 0x23},
    {nullptr, "rlc",      T_ACC,      0, 0x33},
    {nullptr, "swap",     T_ACC,      0, 0xC4},
    {nullptr, "da",       T_ACC,      0, 0xD4},
    {nullptr, "inc",      T_INCDEC,   0, 0x00},
    {nullptr, "dec",      T_INCDEC,   0, 0x10},
    {nullptr, "add",      T_ARITH,    0, 0x20},
    {nullptr, "addc",     T_ARITH,    0, 0x30},
    {nullptr, "subb",     T_ARITH,    0, 0x90},
    {nullptr, "orl",      T_LOGIC,    0, 0x40},
    {nullptr, "anl",      T_LOGIC,    0, 0x50},
    {nullptr, "xrl",      T_LOGIC,    0, 0x60},
    {nullptr, "xch",      T_XCH,      0, 0xC0},
    {nullptr, "mov",      T_MOV,      0, 0x00},
    {nullptr, "jbc",      T_BITREL,   0, 0x10},
    {nullptr, "jb",       T_BITREL,   0, 0x20},
    {nullptr, "jnb",      T_BITREL,   0, 0x30},
    {nullptr, "jc",       T_REL,      0, 0x40},
    {nullptr, "jnc",      T_REL,      0, 0x50},
    {nullptr, "jz",       T_REL,      0, 0x60},
    {nullptr, "jnz",      T_REL,      0, 0x70},
    {nullptr, "sjmp",     T_REL,      0, 0x80},
    {nullptr, "clr",      T_CLRCPL,   0, 0xC2},
    {nullptr, "cpl",      T_CLRCPL,   0, 0xB2},
    {nullptr, "cjne",     T_CJNE,     0, 0xB0},
    {nullptr, "djnz",     T_DJNZ,     0, 0xD0},
    {nullptr, "jmp",      T_JMP,      0, 0x73},
    {nullptr, "movc",     T_MOVC,     0, 0x83},
    {nullptr, "movx",     T_MOVX,     0, 0x00},
    {nullptr, "div",      T_MULDIV,   0, 0x84},
    {nullptr, "mul",      T_MULDIV,   0, 0xA4},
    {nullptr, "setb",     T_SETB,     0, 0xD2},
    {nullptr, "push",     T_PUSH,     0, 0xC0},
    {nullptr, "pop",      T_PUSH,     0, 0xD0},
    {nullptr, "xchd",     T_XCHD,     0, 0xD6},
    {nullptr, "break",    T_BREAK,    0, 0x00},
    {nullptr, "asr",      T_SHIFTM,   0, 0x03},
    {nullptr, "lsl",      T_SHIFTM,   0, 0x23},
    {nullptr, "mac",      T_MAC,      0, 0xA4},
    {nullptr, ".lp2052",  T_CPU,   0x00,  0},
    {nullptr, ".lp213",   T_CPU,   0x14,  1},
    {nullptr, ".lp214",   T_CPU,   0x14,  2},
    {nullptr, ".lp216",   T_CPU,   0x14,  3},
    {nullptr, ".lp3240",  T_CPU,   0x1F,  4},
    {nullptr, ".lp4052",  T_CPU,   0x00,  5},
    {nullptr, ".lp428",   T_CPU,   0x1E,  6},
    {nullptr, ".lp51",    T_CPU,   0x0E,  7},
    {nullptr, ".lp51ed2", T_CPU,   0x0F,  8},
    {nullptr, ".lp51ic2", T_CPU,   0x0F,  9},
    {nullptr, ".lp51id2", T_CPU,   0x0F, 10},
    {nullptr, ".lp51rb2", T_CPU,   0x0F, 11},
    {nullptr, ".lp51rc2", T_CPU,   0x0F, 12},
    {nullptr, ".lp51rd2", T_CPU,   0x0F, 13},
    {nullptr, ".lp52",    T_CPU,   0x0E, 14},
    {nullptr, ".lp6440",  T_CPU,   0x1F, 15},
    {nullptr, ".lp828",   T_CPU,   0x1E, 16},
    {nullptr, ".regbnk",  T_REGBNK, OPF_LAST, 0},
};

static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 48 + 17 + 1);
