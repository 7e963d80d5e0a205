// eZ80 back end: row types, suffix codes, tables and state.
#pragma once
#include "z80adr.h"

using namespace z80f;

// Row types of the operation table (op_value as each type describes).
enum {
    T_LD = 60, T_CALL, T_JP, T_JR, T_RET, T_BIT, T_INC, T_DEC, T_ADD, T_ADC, T_ALU, T_EX,
    T_PUSH, T_IN, T_OUT, T_IN0, T_OUT0, T_ROT, T_RST, T_IM, T_INH, T_ED, T_DJNZ, T_SUB, T_SBC,
    T_MODE = 90, T_LEA, T_EDX, T_MLT, T_PEA, T_TST, T_TSTIO,
};
static_assert(T_ALU == 70 && T_OUT0 == 76 && T_INH == 80 && T_SBC == 84 && T_TSTIO == 96);

// Suffix codes: op_flags of a suffixed row.
enum : uint8_t { SX_NONE = 0, SX_L = 1, SX_S = 2, SX_IL = 4, SX_LIL = 5, SX_IS = 8, SX_SIS = 10 };
static_assert(((SX_L | SX_S | SX_IL | SX_LIL | SX_IS | SX_SIS) & OPF_LAST) == 0);

// Prefix bytes: short or long data (S/L), short or long immediate (IS/IL).
enum { PX_SIS = 0x40, PX_LIS = 0x49, PX_SIL = 0x52, PX_LIL = 0x5B };

extern int z80mode;         // 1 Z80 mode (16-bit addresses), 0 ADL mode (24-bit)

// Register and keyword tables.
extern const mchreg4 ezr8[], ezrspec[], ezrpair[], ezraf[], ezrcond[], ezridx[];
extern const z80col ez80column;

// Cycle tables: by the first code byte, and by the byte after a prefix byte.
extern const cycdef cycez80, cycez80p;
