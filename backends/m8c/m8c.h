// Cypress M8C back end: row types, operand modes and the operand parser.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types of mne (op_type); op_value is the opcode base.
enum {
    T_ADD = 60,     // add adc sub sbb
    T_CMP = 61,     // cmp
    T_LOG = 62,     // and or xor
    T_SHIFT = 63,   // asl asr rlc rrc
    T_CPL = 64,     // cpl
    T_INC = 65,     // inc dec
    T_TST = 66,     // tst
    T_SWAP = 67,    // swap
    T_MVI = 68,     // mvi
    T_MOV = 69,     // mov
    T_PUSH = 70,    // push pop
    T_INH = 71,     // no operand
    T_LONG = 72,    // lcall ljmp
    T_REL = 73,     // 12-bit relative jumps and calls
};

// Operand modes of parseop.
enum {
    O_A = 30, O_F = 31, O_X = 32, O_SP = 33,
    O_IMM = 40,     // #e or a plain expression
    O_RAM = 41,     // [e]
    O_RAMX = 42,    // [X+e]
    O_REG = 43,     // reg[e]
    O_REGX = 44,    // reg[X+e]
    O_MVI = 45,     // [[e]++]
};

// Slot 1: the 12-bit relative offset.
constexpr int M_REL = 0x160;

extern const mchreg4 m8ckw[];
extern const cycdef m8ccycdef;

int parseop(expval* e);
