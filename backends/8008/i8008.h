// Intel 8008 back end, MCS-8 mnemonics: row types and the register table.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"
#include "cop4adr.h"
#include "i8008com.h"

// Row types of mne (op_type); op_value is the published opcode or the base of its field forms.
enum {
    T_INH = 40,     // one byte
    T_INR = 41,     // inr dcr: register b..l in bits 3-5
    T_IMM = 42,     // opcode and byte
    T_RST = 43,     // rst [n]
    T_MVI = 44,     // mvi r,byte
    T_WORD = 45,    // opcode and word
    T_IN = 46,      // in port 0-7
    T_OUT = 47,     // out port 8-31
    T_ALU = 48,     // register or '#' immediate
    T_MOV = 49,     // r,r or r,#
};

// Register codes: a b c d e h l, and m (memory at hl).
constexpr int R_A = 0, R_M = 7;
extern const mchreg6 regs8008[];
