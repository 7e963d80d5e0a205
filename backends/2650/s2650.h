// Signetics 2650 back end: row types, operand modes, merge slots and the operand parser.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types of mne (op_type); op_value is the opcode base.
enum {
    T_REG = 60,     // register
    T_REGP = 61,    // register, #port
    T_REL = 62,     // register, relative
    T_ABS = 63,     // register, absolute (indirect and indexed)
    T_IMM = 64,     // register, #byte
    T_Z = 65,       // register zero group
    T_PSW = 66,     // #mask
    T_RET = 67,     // condition
    T_INH = 68,     // no operand
    T_ZBR = 70,     // zero-page relative
    T_BX = 71,      // indexed branch
    T_BCR = 72,     // condition, relative
    T_BCA = 73,     // condition, branch address
    T_BRR = 74,     // register, relative
    T_BRA = 75,     // register, branch address
};

// Operand modes of parseop.
enum { O_REG = 30, O_IMM = 31, O_ADDR = 32, O_INDEX = 33, O_COND = 34 };

// Accumulator bits: 0x80 indirect, 0x60 the index mode, 0x03 the register or condition.
constexpr int A_IND = 0x80, A_INDEX = 0x60, A_NUM = 0x03;

struct s26op {
    int o_mode;
    int o_acc;
    expval o_e;
};

// Relocation modes of the merge slots.
constexpr int M_COND = 0x0108, M_RELPC = 0x0244, M_RELZ = 0x0204, M_ADDR13 = 0x0300,
              M_ADDR15 = 0x0408;

void parseop(s26op* o);
void reltarget(expval* e, int* ind, int type);
