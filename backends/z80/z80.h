// Z80 / HD64180 / 8080 / 8085 / ZX Next back end: row types, variant masks, tables and state.
#pragma once
#include "z80adr.h"
#include "i8080com.h"

using namespace z80f;

// Row types of the operation table (op_value as each type describes).
enum {
    T_SLL = 59, T_LD, T_CALL, T_JP, T_JR, T_RET, T_BIT, T_INC, T_DEC, T_ADD, T_ADC, T_ALU,
    T_EX, T_PUSH, T_IN, T_OUT, T_ROT, T_RST, T_IM, T_INH, T_ED, T_DJNZ, T_SUB, T_SBC,
    T_CPU = 84, T_I85, T_I85B, T_I85W,
    T_EDH = 90, T_IN0, T_OUT0, T_MLT, T_TST, T_TSTIO,
    T_EDN = 100, T_MUL, T_MIRROR, T_NEXTREG, T_CUWAIT, T_CUMOVE, T_CUSTOP, T_CUNOP,
};
static_assert(T_DJNZ == 80 && T_SUB == 81 && T_SBC == 82 && T_TSTIO == 95 && T_CUNOP == 107);

// Processor variants: op_flags holds the mask of the variants that have the row (V80, V85
// and V85X of the 8080 family's module, then the Z80 variants).
enum : uint8_t {
    VZ80 = 0x08, V180 = 0x10, VZXN = 0x20,
    VALL = 0x3F, VZ = VZ80 | V180 | VZXN,
};
static_assert((VALL & OPF_LAST) == 0);

// cpumode values.
enum { CPU_Z80 = 0, CPU_180 = 1, CPU_8080 = 2, CPU_8085 = 3, CPU_8085X = 4, CPU_ZXN = 12 };

extern int cpumode;         // processor variant of the current line

// Register and keyword tables.
extern const mchreg4 zr8[], zrspec[], zrixh[], zriyh[], zrpair[], zridx[], zraf[], zrcond[],
    zrpush[], zrx[];
extern const z80col z80column;

// Cycle tables per variant.
extern const cycdef cycz80, cyc180, cyczxn;
