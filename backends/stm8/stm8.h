// STM8 back end: row types, addressing-mode codes, the register and cycle tables.
#pragma once
#include "qvasm.h"
#include "stform.h"

// Row types of the operation table (op_type).
enum {
    T_JR = 60,      // relative branch
    T_JR90 = 61,    // relative branch, prefix 90
    T_BTJ = 62,     // btjt btjf address,#bit,target
    T_BSET = 63,    // bset bres address,#bit (prefix 72)
    T_BCPL = 64,    // bcpl bccm address,#bit (prefix 90)
    T_LD = 65,      // ld
    T_LDF = 66,     // ldf
    T_LDW = 67,     // ldw
    T_MOV = 68,     // mov
    T_ALU = 69,     // A with a source; sub/add SP,#byte
    T_RMW = 70,     // one byte operand
    T_RMWW = 71,    // X or Y
    T_ADDW = 72,    // addw
    T_CPW = 73,     // cpw
    T_SUBW = 74,    // subw
    T_RWA = 75,     // rrwa rlwa
    T_EXG = 76,     // exg
    T_EXGW = 77,    // exgw
    T_POP = 78,     // pop
    T_PUSH = 79,    // push
    T_PUSHW = 80,   // popw pushw
    T_JP = 81,      // jp call
    T_JPF = 82,     // jpf callf
    T_CALLR = 83,   // callr
    T_INH = 84,     // no operand
    T_INH72 = 85,   // no operand, prefix 72
    T_MUL = 86,     // mul div
    T_DIVW = 87,    // divw
    T_INT = 88,     // int
};

// Addressing-mode codes of parseop: the low three bits are the size (1 short, 2 word,
// 4 extended), the others the shape.
enum {
    M_REG = 0,      // a register: its number in stmreg
    M_SHORT = 1,    // *address
    M_ADDR = 2,     // address, size by formlong
    M_OFF = 8,      // (offset,R)
    M_PTR = 16,     // [pointer]
    M_PIDX = 24,    // ([pointer],R)
    M_IMM = 32,     // #expression
    M_RIND = 34,    // (R)
};
constexpr int MSIZE = 7, MSHAPE = ~7;

// Register numbers.
enum { R_A = 0, R_X = 1, R_XL = 2, R_XH = 3, R_Y = 4, R_YL = 5, R_YH = 6, R_SP = 7, R_CC = 8 };

extern const mchreg4 stm8reg[];
extern int stmreg;                      // register number of the operand parseop read last

extern const uint8_t stm8cyc[256];      // by the first code byte; 0x81-0x84 select a page
extern const uint8_t stm8cyc72[256];    // page 1: after the prefix 72
extern const uint8_t stm8cyc90[256];    // page 2: 90
extern const uint8_t stm8cyc91[256];    // page 3: 91
extern const uint8_t stm8cyc92[256];    // page 4: 92

int parseop(expval* e);
