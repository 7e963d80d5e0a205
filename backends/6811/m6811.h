// 68HC11 back end: row types, addressing-mode codes, the register and cycle tables.
#pragma once
#include "qvdefs.h"
#include "m6800com.h"

// Row types of the operation table (op_type).
enum {
    T_INH = 60,     // inherent: the opcode alone
    T_YINH = 61,    // Y inherent: 0x18 and the X form's opcode
    T_PSHPUL = 62,  // psh/pul with the register as operand
    T_BRA = 63,     // relative branch
    T_RMW = 64,     // read-modify-write: accumulator, D (shifts), indexed or extended
    T_ACCOP = 65,   // accumulator written as the first operand
    T_ACCNM = 66,   // accumulator in the mnemonic, optional register before the operand
    T_W16 = 67,     // 16-bit operand: jsr lds sts ldd std
    T_JMP = 68,     // jmp
    T_XW = 69,      // X word: cpx ldx stx
    T_YW = 70,      // Y word: cpy ldy sty
    T_DW = 71,      // D compare: cpd
    T_BSET = 72,    // bset bclr address,#mask
    T_BRSET = 73,   // brset brclr address,#mask,target
    T_SETDP = 80,
    T_DPGBL = 81,
};

// Addressing-mode codes returned by parseop (also left in e_mode).
enum {
    M_A = 30, M_B = 31, M_D = 32, M_X = 33, M_Y = 34,  // a bare register name
    M_IMM = 35,                                         // #expr
    M_DIR = 36,                                         // one-byte address
    M_EXT = 37,                                         // two-byte address
    M_IDX = 38,                                         // expr,x  *expr,x  ,x
    M_IDY = 39,                                         // expr,y  *expr,y  ,y
};
static_assert(M_IMM == M_Y + XO_IMM && M_DIR == M_Y + XO_DIR && M_EXT == M_Y + XO_EXT &&
              M_IDX == M_Y + XO_IDX && M_IDY == M_Y + XO_IDY);

extern const mchreg2 m6811reg[];        // a, b, d, x, y
extern const uint8_t m6811cyc[256];     // cycles by opcode; 0x80 no such opcode, 0x81-0x83 pages
extern const uint8_t m6811cyc18[256];   // after the prefix 0x18
extern const uint8_t m6811cyc1a[256];   // after the prefix 0x1A
extern const uint8_t m6811cyccd[256];   // after the prefix 0xCD
extern const m68xset m6811set;          // the registers and mode codes for the shared parser

int parseop(expval* e);
