// RCA 1802 back end: row types and relocation modes.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types of mne (op_type); op_value is the published opcode, register or port field 0.
enum {
    T_INH = 50,     // no operand
    T_SBR = 51,     // short branch within the page
    T_IMM = 52,     // immediate byte
    T_REG = 53,     // register in the low nibble
    T_LBR = 54,     // long branch, 16-bit address
    T_INP = 55,     // inp port
    T_OUT = 56,     // out port
    T_RNAME = 57,   // register names: no instruction
};

// Merge modes: slot 1 the low byte of the opcode word with the paging bits the linker checks
// for a same-page target; slot 2 the low 3 bits with the page-0 check.
constexpr int M_SBR = 0x134, M_PORT = 0x210;
