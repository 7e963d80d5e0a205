// TLCS90 back end: row types, addressing-mode codes, the operand record, tables and state.
#pragma once
#include "bkcom.h"

// Row types of the operation table (op_value as each type describes).
enum {
    T_SETDP = 59, T_LD, T_LDW, T_PUSH, T_LDA, T_EX, T_BLK, T_INH, T_ALU, T_INC, T_DEC,
    T_INCW, T_DECW, T_INCX, T_LDAR, T_MUL, T_ROT, T_RLD, T_RRD, T_BIT, T_SET, T_RES,
    T_TSET, T_JP, T_CALL, T_CALR, T_JR, T_JRL, T_DJNZ, T_RET,
};
static_assert(T_LD == 60 && T_INH == 66 && T_LDAR == 73 && T_BIT == 78 && T_JP == 82 &&
              T_RET == 88);

// Addressing-mode codes of an operand.
enum {
    AM_XJP = 43,    // ix+d, iy+d, sp+d without brackets (jump target)
    AM_HLAJP = 44,  // hl+a without brackets
    AM_IMM = 45,    // "#" expression, or a plain expression
    AM_R = 41,      // 8-bit register
    AM_RR = 42,     // 16-bit register
    AM_AF = 46,     // af or af'
    AM_PR = 50,     // "(" and an 8-bit register (no form takes it)
    AM_IND = 51,    // (rr)
    AM_IDX = 52,    // (ix+d), (iy+d), (sp+d), d(ix), ...
    AM_HLA = 53,    // (hl+a)
    AM_EXT = 54,    // (nn)
    AM_DIR = 55,    // (n), *n: absolute direct-page address
    AM_DIRR = 56,   // direct-page address for the linker
};
// The memory operands are the codes AM_IND to AM_DIRR.
static_assert(AM_IND + 1 == AM_IDX && AM_IDX + 1 == AM_HLA && AM_HLA + 1 == AM_EXT &&
              AM_EXT + 1 == AM_DIR && AM_DIR + 1 == AM_DIRR);

// One operand: the expression (the displacement of an indexed operand) and the register code.
struct t90op {
    expval o_e;
    int o_mode;
    int o_reg;      // register code (8-bit, 16-bit, af 6 / af' 7); 0 when none
};

int parseop(t90op* o);

// Register and keyword tables (kwfindb4: the code goes to lastreg).
extern const mchreg4 t9r8[], t9rr[], t9push[], t9xchg[], t9pc[], t9cond[];
extern const cycdef t9cycles;
