// 6801/HD6303 back end: row types, addressing-mode codes, the register and cycle tables.
#pragma once
#include "qvdefs.h"
#include "m6800com.h"

// Row types of the operation table (op_type).
enum {
    T_INH = 60,     // inherent: the opcode alone
    T_PSHPUL = 61,  // psh/pul with the register as operand
    T_BRA = 62,     // relative branch
    T_RMW = 63,     // read-modify-write: accumulator, D (shifts), indexed or extended
    T_ACCOP = 64,   // accumulator written as the first operand
    T_ACCNM = 65,   // accumulator in the mnemonic, optional register before the operand
    T_X16 = 66,     // 16-bit operand: loads, stores, compare, jsr
    T_JMP = 67,     // jmp
    T_HDINH = 68,   // HD6303 inherent
    T_HDBIT = 69,   // HD6303 bit manipulation: aim oim eim tim
    T_SETDP = 80,
    T_DPGBL = 81,
    T_CPU = 82,     // .6801 .hd6303
};

// Addressing-mode codes returned by parseop (also left in e_mode): those of the 6800 shifted
// by one for the register D.
enum {
    M_A = 30, M_B = 31, M_D = 32, M_X = 33,     // a bare register name
    M_IMM = 34,                                 // #expr
    M_DIR = 35,                                 // one-byte address
    M_EXT = 36,                                 // two-byte address
    M_IDX = 37,                                 // expr,x  *expr,x  ,x
};
static_assert(M_IMM == M_X + XO_IMM && M_DIR == M_X + XO_DIR && M_EXT == M_X + XO_EXT &&
              M_IDX == M_X + XO_IDX);

// Variants (cpuvar).
enum { V_6801 = 0, V_HD6303 = 1 };

extern const mchreg2 m6801reg[];        // a, b, d, x
extern const uint8_t m6801cyc[256];     // MC6801 cycles by opcode; 0x80 = no such opcode
extern const uint8_t hd6303cyc[256];    // HD6303 cycles by opcode
extern const m68xset m6801set;          // the registers and mode codes for the shared parser

int parseop(expval* e);
