// Zilog Z8 back end: row types and the cycle table (the operand reader is in z8adr.h).
#pragma once
#include "z8adr.h"

using namespace z8f;

// Row types of the operation table; op_value is the opcode, or the base of its row in the map.
enum {
    T_SINGLE = 60,  // dec rlc da pop com push rl clr rrc sra rr swap
    T_ALU = 61,     // add adc sub sbc or and tcm tm cp xor
    T_INC = 62,     // inc
    T_INCW = 63,    // incw
    T_DECW = 64,    // decw
    T_LD = 65,      // ld
    T_LDC = 66,     // ldc lde
    T_LDCI = 67,    // ldci ldei
    T_DJNZ = 68,    // djnz
    T_JR = 69,      // jr
    T_JP = 70,      // jp
    T_CALL = 71,    // call
    T_SRP = 72,     // srp
    T_INH = 73,     // no operand
};

// Execution cycles by the statement's first code byte; 128 = no instruction, no count.
extern const uint8_t opcycles[256];
