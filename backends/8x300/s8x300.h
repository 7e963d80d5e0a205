// 8X300/8X305 back end: row types, operand classes, merge slots and the operand parser.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types of mne (op_type); op_value is the base word.
enum {
    T_ALU = 40,     // move add and xor: 40-43
    T_XEC = 44,
    T_NZT = 45,
    T_XMIT = 46,
    T_JMP = 47,
    T_XML = 50,     // xml xmr: 8X305 only, 50-51
    T_SEL = 52,
    T_NOP = 55,
    T_HALT = 56,
    T_CPU = 60,     // .8x300 (0) .8x305 (1)
    T_XTND = 61,
    T_LIV = 62,     // .liv (62) .riv (63)
    T_FDEF = 64,
};

// Operand classes.
enum { K_NONE = 0, K_REG = 1, K_VAL = 2, K_LIV = 4, K_RIV = 8, K_EXT = 16 };

// Relocation modes of the merge slots.
constexpr int M_J13 = 0x100;    // jump address, bits 0-12
constexpr int M_I8 = 0x200;     // 8-bit literal
constexpr int M_IV8 = 0x300;    // byte address of an IV symbol (value bits 6-13) to bits 0-7
constexpr int M_I5 = 0x400;     // 5-bit literal
constexpr int M_IV5 = 0x500;    // byte address of an IV symbol (value bits 6-10) to bits 0-4
constexpr int M_LEN = 0x600;    // length, value bits 0-2 to bits 5-7

// One operand: its main part, the parenthesised part and the extended-data list.
struct xop {
    int o_cls;          // K_REG, K_VAL, K_LIV, K_RIV; K_NONE when missing
    expval o_e;         // K_REG: e_addr the register number; IV: address*64 + position*8 + len
    int o_pcls;         // class of the parenthesised part, K_NONE when there is none
    expval o_pe;
    int o_ext;          // an extended-data list followed
};

extern const regsym s8regs[];
extern const mchreg6 s8regtab[];

// Field definitions of .fdef and the extended-data state.
constexpr int NFIELDS = 16;
struct fielddef {
    int f_width;        // bits
    int f_signed;
};
extern fielddef fields[NFIELDS];
extern int nfields;
extern uint32_t xtdflt;     // the defaults packed from bit 15 down
extern uint32_t xtword;     // the word of the statement's last extended list
extern int xtgiven;         // the statement had a list

int ivbank(const symrec* s);            // K_LIV, K_RIV or 0
void ivmark(const symrec* s, int bank);
int ivsym(expval* e);
void parseop(xop* o);
void fieldlist();
