// SX back end: row types, operand modes, merge slots and the operand parser.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types of mne (op_type); op_value is the base opcode.
enum {
    T_ALU = 60,     // and or xor add sub
    T_FR = 61,      // not dec decsz inc incsz rl rr swap test: fr
    T_BIT = 62,     // clrb sb setb snb: fr.b
    T_CLR = 63,     // clr fr / w / !wdt
    T_MOV = 64,     // mov in all its forms
    T_MOVSZ = 65,   // movsz w,--fr / w,++fr
    T_CALL = 66,    // call addr
    T_JMP = 67,     // jmp addr / w / pc+w
    T_RETW = 68,    // retw lit
    T_BANK = 69,    // bank n
    T_PAGE = 70,    // page n
    T_INH = 71,     // no operand
    T_MODE = 72,    // mode lit
    T_SC = 73,      // sc
    T_SZ = 74,      // sz
    T_SKIP = 75,    // skip
};

// Operand modes of parseop.
enum {
    O_BIT = 32,     // fr.b: 32 + b
    O_W = 40,       // w
    O_M = 41,       // m
    O_PRE = 42,     // an operation prefix before a file register (o_sub)
    O_FR = 43,      // a file register or address
    O_FRW = 44,     // fr-w
    O_PCW = 45,     // pc+w or w+pc
    O_PORT = 47,    // !ra..!re, !option, !wdt (o_sub the code)
    O_IMM = 48,     // #expression
};
// Prefix sub-codes.
enum { P_NOT, P_DEC, P_INC, P_RR, P_RL, P_SWAP };

struct sxop {
    int o_mode;
    int o_sub;
    expval o_e;
};

// Relocation modes of the merge slots.
constexpr int M_LIT4 = 0x200, M_FR = 0x300, M_LIT8 = 0x400, M_JMP = 0x500, M_BANK = 0x600,
              M_PAGE = 0x700, M_SKIP = 0x800;

extern const regsym sxregs[];

void parseop(sxop* o);
