// 6804 back end: row types, addressing-mode codes, the register and cycle tables.
#pragma once
#include "qvdefs.h"
#include "m68lin.h"

// Row types of the operation table (op_type).
enum {
    T_INH = 60,     // inherent: the opcode alone
    T_SBRA = 61,    // short branch: 5-bit displacement in the opcode
    T_JMP = 62,     // jmp/jsr: 12-bit address in the opcode word
    T_MEM = 63,     // memory: sta inc dec
    T_MEMIMM = 64,  // memory or immediate: lda add sub cmp and
    T_CLRR = 65,    // clrx clry
    T_LDRI = 66,    // ldxi ldyi
    T_MVI = 67,     // mvi address,#value
    T_ACC = 68,     // accumulator (at 0xFF) through a memory opcode
    T_BRA_A = 69,   // sign branches on A, X and Y
    T_BRA_X = 70,
    T_BRA_Y = 71,
    T_BRBIT = 72,   // brclr brset bit,address,target
    T_BIT = 73,     // bclr bset bit,address
    T_SETDP = 80,
};

// Addressing-mode codes returned by parseop (also left in e_mode); 0: reported by parseop.
enum {
    M_IMM = 30,     // #expr
    M_ADR = 31,     // an address expression
    M_X = 32,       // ,x
    M_Y = 33,       // ,y
};

// Merge slots of mchmodes.
enum { G_BIT = 1, G_BR5 = 2, G_JMP12 = 3 };

extern const mchreg2 m6804reg[];        // x, y
extern const uint8_t opcycles[256];     // MC6804 cycles by opcode; 0x80 = no count

int parseop(expval* e);
