// ST7 back end: row types, addressing-mode codes, the register and cycle tables.
#pragma once
#include "qvasm.h"
#include "stform.h"

// Row types of the operation table (op_type).
enum {
    T_JR = 60,      // relative branch, or [pointer]
    T_BTJ = 61,     // btjt btjf address,#bit,target
    T_BSET = 62,    // bset bres address,#bit
    T_LD = 63,      // ld
    T_ALU = 64,     // A with a source
    T_CP = 65,      // cp A, X or Y with a source
    T_RMW = 66,     // one operand
    T_MUL = 67,     // mul X,A / Y,A
    T_POP = 68,     // pop
    T_PUSH = 69,    // push
    T_JP = 70,      // jp call
    T_CALLR = 71,   // callr
    T_INH = 72,     // no operand
};

// Addressing-mode codes of parseop: the low two bits are the size (1 short, 2 word, 0 left to
// formlong), the others the shape. 7, 11 and 15 (both sizes) match no encoding.
enum {
    M_REG = 0,      // a register: its number in streg
    M_SHORT = 1,    // *address
    M_ADDR = 2,     // address
    M_OFF = 4,      // (offset,R)
    M_PTR = 8,      // [pointer]
    M_PIDX = 12,    // ([pointer],R)
    M_IMM = 16,     // #expression
    M_RIND = 17,    // (R)
};

// Register numbers.
enum { R_A = 0, R_X = 1, R_Y = 2, R_S = 3, R_CC = 4 };

extern const mchreg4 st7reg[];
extern int streg;                       // register number of the operand parseop read last

extern const uint8_t st7cyc[256];       // by the first code byte; 0x81-0x83 select a page
extern const uint8_t st7cyc90[256];     // page 1: after the prefix 90
extern const uint8_t st7cyc91[256];     // page 2: 91
extern const uint8_t st7cyc92[256];     // page 3: 92

int parseop(expval* e);
