// Rabbit 2000/3000 back end (also Z80 and HD64180 code): row types, row flags, tables and state.
#pragma once
#include "z80adr.h"

using namespace z80f;

// Row types of the operation table (op_value as each type describes).
enum {
    T_LD = 60, T_CALL, T_JP, T_JR, T_RET, T_BIT, T_INC, T_DEC, T_ADD, T_ADC, T_AND, T_EX, T_PUSH,
    T_IN, T_OUT, T_ROT, T_RST, T_IM, T_INH, T_MUL, T_INHZ, T_ED, T_EDR, T_EDZ, T_DJNZ, T_ALU,
    T_SBC, T_OR, T_CPU,
    T_EDH = 90, T_IN0, T_OUT0, T_MLT, T_TST, T_TSTIO,
    T_PFX = 100, T_BOOL, T_IPSET, T_LDP, T_LCALL,
};
static_assert(T_AND == 70 && T_INH == 78 && T_EDZ == 83 && T_DJNZ == 84 && T_CPU == 88
              && T_TSTIO == 95 && T_LCALL == 104);

// op_flags: the prefixes a row accepts, and the processor modes that have it.
enum : uint8_t {
    F_ALTD = 0x01,          // ALTD
    F_IO = 0x02,            // IOE and IOI
    V_RAB = 0x04, V_180 = 0x08, V_Z80 = 0x10,
    V_ZZ = V_180 | V_Z80, V_ALL = V_RAB | V_ZZ,
    F_AI = F_ALTD | F_IO,
};
static_assert(((F_AI | V_ALL) & OPF_LAST) == 0);

// cpumode values.
enum { CPU_RAB = 0, CPU_180 = 1, CPU_Z80 = 2 };

// Mode codes of the Rabbit column of parseop: af and the pairs trade places with the Z80 column.
enum { ZR_AF = ZM_RR, ZR_PAIR = ZM_AF };

extern int cpumode;         // processor of the current line; carried from one pass into the next
extern int altdpfx, ioepfx, ioipfx;    // pending prefixes: 0, or 0x76 ALTD, 0xDB IOE, 0xD3 IOI
void clrpfx();              // no prefix pending

// Register and keyword tables.
extern const mchreg4 rabip[], rabcond[];
// The operand reader's columns: Rabbit mode ((hl+d) and (sp+n) read), Z80 and HD64180 mode.
extern const z80col rabcolumn, rabzcolumn;

// Cycle tables of Rabbit mode, by the number of prefix bytes in front of the opcode (0-3).
extern const cycdef cycrab[4];
