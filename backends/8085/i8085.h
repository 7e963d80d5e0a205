// Intel 8085 back end: row types; the variant bits and cycle tables are the 8080 family's.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"
#include "i8080com.h"

// Row types of mne (op_type); op_value is the published opcode or the base of its field forms.
enum {
    T_INH = 50,     // one byte
    T_RST = 51,     // rst n
    T_IMM = 52,     // opcode and byte
    T_ALU = 53,     // register in bits 0-2
    T_WORD = 54,    // opcode and word
    T_INR = 55,     // register in bits 3-5
    T_LXI = 56,     // pair (sp allowed), word
    T_LDAX = 57,    // b or d
    T_PAIR = 58,    // pair, sp allowed
    T_PUSH = 59,    // pair, psw allowed
    T_MOV = 60,     // register, register
    T_MVI = 61,     // register, byte
    T_RNAME = 62,   // register names: no instruction
    T_CPU = 70,     // .8085 .8085x .8080: the variant
};

// Variant masks of the rows (op_flags): every variant, the 8085 only (rim, sim), the 8085 with
// the undocumented instructions only.
constexpr uint8_t VALL = V80 | V85 | V85X, VI85 = V85 | V85X;
static_assert((VALL & OPF_LAST) == 0);

// Register codes of the special pairs.
constexpr int R_SP = 8, R_PSW = 9;
