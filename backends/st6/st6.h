// ST6 back end: row types, operand codes, the register and cycle tables.
#pragma once
#include "qvasm.h"
#include "bkcom.h"

// Row types of the operation table (op_type).
enum {
    T_JP = 60,      // call jp: a 12-bit address
    T_JR = 61,      // jrnz jrnc jrz jrc: a 5-bit relative target
    T_JRB = 62,     // jrr jrs bit,address,target
    T_BIT = 63,     // res set bit,address
    T_LD = 64,      // ld
    T_LDI = 65,     // ldi
    T_ALU = 66,     // add and cp sub A,source
    T_ALUI = 67,    // addi andi cpi subi A,#byte
    T_INC = 68,     // inc dec
    T_ACC = 69,     // com rcl rlc: A
    T_INH = 70,     // no operand
};

// Operand codes of parseop.
enum {
    M_REG = 0,      // a register: its data address in st6reg
    M_ADDR = 1,     // an address (also an expression in parentheses)
    M_IMM = 2,      // #expression
    M_IND = 3,      // (R)
};

// Data addresses of the registers.
enum { D_X = 0x80, D_Y = 0x81, D_V = 0x82, D_W = 0x83, D_A = 0xFF };

extern const mchreg4 st6regs[];
extern int st6reg;                      // data address of the register parseop read last

extern const uint8_t st6cyc[256];       // by the opcode byte

int parseop(expval* e);
