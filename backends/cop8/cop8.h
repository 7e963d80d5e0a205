// National COP800 back end: row types, addressing modes, tables and the operand parser.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types of mne (op_type); op_value is the published opcode or base.
enum {
    T_ALU = 40,     // A with a source
    T_AONLY = 41,   // A only
    T_BIT = 42,     // bit, then [B] or MD
    T_DRSZ = 43,    // drsz Rn
    T_IFBNE = 44,   // ifbne #n
    T_JMP = 45,     // jmp, jsr: 12-bit address in the page
    T_JMPL = 46,    // jsrl, jmpl: 16-bit address
    T_JP = 47,      // jp: one-byte relative jump
    T_LD = 48,      // ld
    T_X = 49,       // x
    T_INH = 50,     // no operand
    T_SETDP = 90,   // .setdp
    T_DPGBL = 91,   // .dpgbl
    T_XTND = 92,    // .xtnd
};

// Addressing modes of parseop.
enum {
    O_IMM = 60,     // #expr, or # and a register name (its memory address 0xF0 + n)
    O_A = 61,       // A
    O_REG = 62,     // a register name: its number 0-15
    O_IND = 63,     // [B], [B+], [B-], [X], [X+], [X-]: the code of the table
    O_MD = 64,      // any other expression: a memory address or a jump target
};

// Indirect codes.
constexpr uint32_t I_B = 0x0E, I_BINC = 0x0A, I_BDEC = 0x0B;

// Merge modes: slot 1 a 3-bit field, 2 a 4-bit field, 3 a 12-bit address.
constexpr int M_BIT = 0x0108, M_NIB = 0x0208, M_ADDR = 0x0334;

extern const mchreg6 cop8acc[], cop8regs[], cop8ind[];
extern const cycdef cop8cycdef;

int parseop(expval* e);
