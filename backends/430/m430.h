// MSP430 back end: row types, operand modes and the operand parser.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types of mne (op_type); op_value is the instruction word without operands.
enum {
    T_DOUBLE = 50,  // format I: src,dst
    T_BR = 51,      // br src: mov src,pc
    T_SINGLE = 52,  // format II: rra rrc swpb sxt call
    T_PUSH = 53,    // push src, with the constant generator
    T_EMUDST = 54,  // emulated with a built-in source: the destination only
    T_EMURL = 55,   // rla, rlc: the operand is source and destination
    T_JUMP = 56,    // relative jumps
    T_INH = 57,     // no operands
};

// Operand modes of parseop.
enum {
    M_REG = 30,     // Rn
    M_IDX = 31,     // x(Rn)
    M_SYM = 32,     // an address reached PC-relative
    M_ABS = 33,     // &address
    M_IND = 34,     // @Rn or (Rn)
    M_INC = 35,     // @Rn+ or (Rn)+
    M_IMM = 36,     // #expression
};

// One operand: its mode, register and value.
struct m430op {
    int o_mode;
    int o_reg;
    expval o_e;
};

// Slot 1: a jump offset, value bits 1-10 to bits 0-9.
constexpr int M_JMP = 0x100;

void parseop(m430op* o);
