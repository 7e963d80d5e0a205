// Tables of the Intel 8051 assembler: operation rows, areas, merge modes and cycle counts.
#include "i8051.h"

const char* mchtitle = "Intel 8051";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1, the ajmp/acall address |a10 a9 a8 op4..op0|a7..a0|: bits 0-7 stay, 8-10 go to 13-15.
static const uint8_t abs11map[32] = {
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x8D, 0x8E, 0x8F,
};
static moderec abs11mode = {abs11map, 1, 0xE0FF, 0x7FF};

moderec* mchmodes[16] = {&bkwordmode, &abs11mode};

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

// The core's base set of directive rows, then the register rows read by mnereg, then the
// instructions (op_value: the base opcode).
opentry mne[] = {
    #include "corebase.inc"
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
