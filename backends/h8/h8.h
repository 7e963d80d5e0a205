// H8/300 back end: row types, operand codes and the operand parser.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types of mne (op_type); op_flags carries the size suffix (F_B ".b", F_W ".w").
enum {
    T_SETDP = 48,
    T_DPGBL = 49,
    T_LOGIC = 50,   // or xor and (with CCR), addx.b subx.b
    T_ADDS = 51,    // adds subs #1/#2,Rd
    T_ADDX = 52,    // addx subx
    T_ADD = 53,
    T_CMP = 54,
    T_MOV = 55,
    T_SUB = 56,
    T_UNARY = 57,   // inc dec daa das not neg
    T_CCR = 58,     // orc xorc andc ldc stc
    T_INH = 59,     // nop sleep rts rte
    T_MULX = 60,    // mulxu divxu
    T_SHIFT = 61,
    T_PUSH = 62,    // pop push
    T_MOVFPE = 63,
    T_MOVTPE = 64,
    T_EEPMOV = 65,
    T_JMP = 66,     // jmp jsr
    T_BITW = 67,    // bset bnot bclr btst: bit by #imm or by a register
    T_BITI = 68,    // bst bist bor ... bild: bit by #imm only
    T_BRA = 69,
};
constexpr int F_B = 1, F_W = 2;

// Operand codes of parseop.
enum {
    M_BREG = 30,    // byte register
    M_WREG = 31,    // word register
    M_CCR = 32,
    M_IMMB = 33,    // #value that fits a byte
    M_IMM = 34,     // any other #value
    M_IND = 35,     // @Rn
    M_INC = 36,     // @Rn+
    M_DEC = 37,     // @-Rn
    M_DISP = 38,    // @[d,Rn]
    M_VEC = 39,     // @@aa
    M_ADDR = 40,    // address, short or long by formlong
    M_ABS8 = 41,    // *address: 8-bit absolute
};

extern int opreg;           // the register code of the last operand
extern arearec* dparea;     // the .setdp area

extern const uint8_t* const h8cycles;  // execution states by the first code byte

int parseop(expval* e);
