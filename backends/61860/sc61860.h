// Sharp SC61860 back end: row types, operand modes and merge slots.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types of mne (op_type); op_value is the opcode.
enum {
    T_ONE = 50,     // one byte
    T_CAL = 51,     // cal: 13-bit address in the opcode word
    T_BYTE = 52,    // opcode, byte
    T_LP = 53,      // lp: 6-bit address in the opcode
    T_WORD = 54,    // opcode, word
    T_JRP = 55,     // forward relative
    T_JRM = 56,     // backward relative
    T_PTC = 57,     // opcode, byte, word
    T_CASE = 90,    // .case byte, word
    T_DEFAULT = 91, // .default word
    T_SBASIC = 92,  // .sbasic strings in the machine's character code
};

// Operand modes of parseop.
enum { O_IMM = 40, O_EXPR = 41 };

// Relocation modes of the merge slots: the lp address, the cal address.
constexpr int M_LP = 0x0110, M_CAL = 0x0210;

int parseop(expval* e);
int sbasiccode(int c);
