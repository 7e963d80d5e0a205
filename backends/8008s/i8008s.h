// Intel 8008 back end, SIM8 mnemonics: row types.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"
#include "i8008com.h"

// Row types of mne (op_type); op_value is the complete opcode (the base for rst, inp, out).
enum {
    T_INH = 40,     // one byte
    T_IMM = 41,     // ALU immediate: opcode and byte
    T_RST = 42,     // rst [n]
    T_LDI = 43,     // load immediate: opcode and byte
    T_WORD = 44,    // jumps and calls: opcode and word
    T_INP = 45,     // inp port 0-7
    T_OUT = 46,     // out port 8-31
    T_SHL = 47,     // shl address: lih and lil
};
