// Fujitsu F2MC-8L/8FX back end: row types, operand modes and the operand parser.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types of mne (op_type); op_value is the opcode base.
enum {
    T_ACC = 60,     // mulu divu rolc rorc: A
    T_MOV = 62,     // mov
    T_MOVW = 63,    // movw
    T_ALU = 64,     // cmp addc subc xor and or (flag 1: the word forms)
    T_JMP = 66,     // jmp
    T_CALL = 67,    // call
    T_CALLV = 68,   // callv #vct
    T_PUSHW = 69,   // pushw popw
    T_XCH = 70,     // xch
    T_XCHW = 71,    // xchw
    T_BIT = 72,     // clrb setb dir:b
    T_BBC = 73,     // bbc bbs dir:b,rel
    T_INCR = 74,    // dec inc Ri
    T_INCW = 75,    // decw incw
    T_BR = 76,      // relative branches
    T_INH = 77,     // no operand
    T_SETDP = 80, T_DPGBL = 81, T_CPU = 82,
};

// Operand modes of parseop.
enum {
    O_A = 30, O_T = 31, O_PC = 32, O_SP = 33, O_IX = 34, O_EP = 35, O_PS = 36,
    O_IMM = 37,     // #e
    O_DIR = 38,     // a page-0 address
    O_EXT = 39,     // a 16-bit address
    O_IND = 40,     // @register: o_reg the register's code, o_d the @IX displacement
    O_R = 48,       // R0-R7: o_reg the number
};
constexpr int R_A = 0x1E, R_IX = 0x22, R_EP = 0x23;

struct f2op {
    int o_mode;
    int o_reg;
    expval o_e;     // the value; for @IX+d the displacement
};

constexpr int M_BIT = 0x0108;   // slot 1: bits 0-2, unsigned

extern arearec* f2dparea;
extern const cycdef* const f2cycdefs[2];

void parseop(f2op* o);
