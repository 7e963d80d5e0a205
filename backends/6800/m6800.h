// 6800 back end: row types, addressing-mode codes, the register and cycle tables.
#pragma once
#include "qvdefs.h"
#include "m6800com.h"

// Row types of the operation table (op_type).
enum {
    T_INH = 60,     // inherent: the opcode alone
    T_PSHPUL = 61,  // psh/pul with the accumulator as operand
    T_BRA = 62,     // relative branch
    T_RMW = 63,     // read-modify-write: accumulator, indexed or extended
    T_ACCOP = 64,   // accumulator written as the first operand
    T_ACCNM = 65,   // accumulator in the mnemonic
    T_X16 = 66,     // 16-bit register loads, stores and compare
    T_JMP = 67,     // jmp/jsr
    T_SETDP = 80,
    T_DPGBL = 81,
};

// Addressing-mode codes returned by parseop (also left in e_mode).
enum {
    M_A = 30, M_B = 31, M_X = 32,   // a bare register name
    M_IMM = 33,                     // #expr
    M_DIR = 34,                     // one-byte address
    M_EXT = 35,                     // two-byte address
    M_IDX = 36,                     // expr,x  *expr,x  ,x
};
static_assert(M_IMM == M_X + XO_IMM && M_DIR == M_X + XO_DIR && M_EXT == M_X + XO_EXT &&
              M_IDX == M_X + XO_IDX);

extern const mchreg2 m6800reg[];        // a, b, x
extern const uint8_t opcycles[256];     // MC6800 cycles by opcode; 0x80 = no such opcode
extern const m68xset m6800set;          // the registers and mode codes for the shared parser

int parseop(expval* e);
