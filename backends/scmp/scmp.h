// SC/MP back end: row types, operand codes, tables and the operand parser.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types of mne (op_type); op_value is the published opcode with pointer and mode bits 0.
enum {
    T_MEM = 60,     // ld st and or xor dad add cad: memory reference or #byte
    T_DLY = 61,     // dly value
    T_IMM = 62,     // ldi ani ori xri dai adi cai: #byte or value
    T_IDL = 63,     // ild, dld: memory reference
    T_JMP = 64,     // jmp jp jz jnz: jump target
    T_XP = 65,      // xpal xpah xppc: pointer register
    T_INH = 66,     // no operand
};

// Operand codes of parseop.
enum {
    O_PTR = 30,     // a pointer register
    O_IMM = 31,     // #expression
    O_EXPR = 32,    // an expression alone: a target relative to the program counter
    O_INDEX = 33,   // disp(Pn), disp[Pn], (Pn), [Pn], @disp(Pn), or @disp (on the PC)
};

// Operand descriptor: bits 0-1 the pointer number (the PC is pointer 0), bit 2 for '@'.
constexpr int D_PTR = 0x03, D_AUTO = 0x04;
extern int scdesc;          // descriptor of the operand parseop read last
extern int scterm;          // 1 when that operand had an expression (an 'r' check applies)

extern const mchreg6 scptrs[];
extern const cycdef sccycdef;

int parseop(expval* e);
