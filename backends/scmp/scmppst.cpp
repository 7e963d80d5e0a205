// Tables of the SC/MP assembler: operation rows, pointer names, cycle counts.
#include "qvasm.h"
#include "scmp.h"

const char* mchtitle = "National Semiconductor SC/MP";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

moderec* mchmodes[16] = {&bkwordmode};

// Pointer registers: 0x100 | the pointer number; the PC is pointer 0.
const mchreg6 scptrs[] = {
    {"p0", 0x100}, {"p1", 0x101}, {"p2", 0x102}, {"p3", 0x103}, {"pc", 0x100}, {"", 0},
};

// Microcycles by opcode, as National Semiconductor publishes them; xx: no count.
constexpr uint8_t xx = 0x80;
constexpr uint8_t sccycles[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
      8,  7,  5,  5,  6,  6,  5,  6,  5, xx, xx, xx, xx, xx, xx, xx,  // 0x  halt xae ccl scl dint ien csa cas nop
     xx, xx, xx, xx, xx, xx, xx, xx, xx,  5, xx, xx,  5,  5,  5,  5,  // 1x  sio sr srl rr rrl
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 2x
      8,  8,  8,  8,  8,  8,  8,  8, xx, xx, xx, xx,  7,  7,  7,  7,  // 3x  xpal xpah xppc
      6, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 4x  lde
      6, xx, xx, xx, xx, xx, xx, xx,  6, xx, xx, xx, xx, xx, xx, xx,  // 5x  ane ore
      6, xx, xx, xx, xx, xx, xx, xx, 11, xx, xx, xx, xx, xx, xx, xx,  // 6x  xre dae
      7, xx, xx, xx, xx, xx, xx, xx,  8, xx, xx, xx, xx, xx, xx, xx,  // 7x  ade cae
     xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, 13,  // 8x  dly
     11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11,  // 9x  jmp jp jz jnz
     xx, xx, xx, xx, xx, xx, xx, xx, 22, 22, 22, 22, xx, xx, xx, xx,  // Ax  ild
     xx, xx, xx, xx, xx, xx, xx, xx, 22, 22, 22, 22, xx, xx, xx, xx,  // Bx  dld
     18, 18, 18, 18, 10, 10, 10, 10, 18, 18, 18, 18, 18, 18, 18, 18,  // Cx  ld ldi st
     18, 18, 18, 18, 10, 10, 10, 10, 18, 18, 18, 18, 10, 10, 10, 10,  // Dx  and ani or ori
     18, 18, 18, 18, 10, 10, 10, 10, 23, 23, 23, 23, 23, 23, 23, 23,  // Ex  xor xri dad dai
     19, 19, 19, 19, 10, 10, 10, 10, 20, 20, 20, 20, 12, 12, 12, 12,  // Fx  add adi cad cai
};
const cycdef sccycdef = {sccycles, 0, nullptr, nullptr, 0};

static_assert(256 - cycentries(sccycles, xx, xx) == 122);

opentry mne[] = {
    #include "corebase.inc"

    // |nnnn nmpp| disp: memory reference; m auto-indexed, pp the pointer. n | 4: immediate.
    {nullptr, "ld",    T_MEM, 0, 0xC0},
    {nullptr, "st",    T_MEM, 0, 0xC8},
    {nullptr, "and",   T_MEM, 0, 0xD0},
    {nullptr, "or",    T_MEM, 0, 0xD8},
    {nullptr, "xor",   T_MEM, 0, 0xE0},
    {nullptr, "dad",   T_MEM, 0, 0xE8},
    {nullptr, "add",   T_MEM, 0, 0xF0},
    {nullptr, "cad",   T_MEM, 0, 0xF8},
    // opcode, byte.
    {nullptr, "dly",   T_DLY, 0, 0x8F},
    {nullptr, "ldi",   T_IMM, 0, 0xC4},
    {nullptr, "ani",   T_IMM, 0, 0xD4},
    {nullptr, "ori",   T_IMM, 0, 0xDC},
    {nullptr, "xri",   T_IMM, 0, 0xE4},
    {nullptr, "dai",   T_IMM, 0, 0xEC},
    {nullptr, "adi",   T_IMM, 0, 0xF4},
    {nullptr, "cai",   T_IMM, 0, 0xFC},
    // |nnnn n0pp| disp: increment or decrement and load.
    {nullptr, "ild",   T_IDL, 0, 0xA8},
    {nullptr, "dld",   T_IDL, 0, 0xB8},
    // |1001 ccpp| disp: jumps.
    {nullptr, "jmp",   T_JMP, 0, 0x90},
    {nullptr, "jp",    T_JMP, 0, 0x94},
    {nullptr, "jz",    T_JMP, 0, 0x98},
    {nullptr, "jnz",   T_JMP, 0, 0x9C},
    // |0011 nnpp|: exchange a pointer with the accumulator or the PC.
    {nullptr, "xpal",  T_XP,  0, 0x30},
    {nullptr, "xpah",  T_XP,  0, 0x34},
    {nullptr, "xppc",  T_XP,  0, 0x3C},
    // The opcode alone.
    {nullptr, "halt",  T_INH, 0, 0x00},
    {nullptr, "xae",   T_INH, 0, 0x01},
    {nullptr, "ccl",   T_INH, 0, 0x02},
    {nullptr, "scl",   T_INH, 0, 0x03},
    {nullptr, "dint",  T_INH, 0, 0x04},
    {nullptr, "ien",   T_INH, 0, 0x05},
    {nullptr, "csa",   T_INH, 0, 0x06},
    {nullptr, "cas",   T_INH, 0, 0x07},
    {nullptr, "nop",   T_INH, 0, 0x08},
    {nullptr, "sio",   T_INH, 0, 0x19},
    {nullptr, "sr",    T_INH, 0, 0x1C},
    {nullptr, "srl",   T_INH, 0, 0x1D},
    {nullptr, "rr",    T_INH, 0, 0x1E},
    {nullptr, "rrl",   T_INH, 0, 0x1F},
    {nullptr, "lde",   T_INH, 0, 0x40},
    {nullptr, "ane",   T_INH, 0, 0x50},
    {nullptr, "ore",   T_INH, 0, 0x58},
    {nullptr, "xre",   T_INH, 0, 0x60},
    {nullptr, "dae",   T_INH, 0, 0x68},
    {nullptr, "ade",   T_INH, 0, 0x70},
    {nullptr, "cae",   T_INH, OPF_LAST, 0x78},
};
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 46);
