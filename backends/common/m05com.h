// Shared ground of the 6805 and 68HC08 back ends: row types, addressing modes, the operand
// reader, the encoders of the 6805 rows and the 6805/68HC05 cycle tables.
#pragma once
#include "m68lin.h"

// Row types of the 6805 rows (op_type); the 68HC08 adds its own from 66 on.
enum {
    T_INH = 60,     // inherent: the opcode alone
    T_BRA = 61,     // relative branch
    T_RMW = 62,     // read-modify-write, by the direct opcode
    T_RMEM = 63,    // register-memory, by the immediate opcode
    T_BSET = 64,    // bset/bclr #bit,dir
    T_BRSET = 65,   // brset/brclr #bit,dir,target
    T_SETDP = 80,
    T_DPGBL = 81,
    T_VAR = 82,     // variant directives
};

// Addressing-mode codes returned by the operand reader (also left in e_mode). The 6805 reader
// returns only M_IMM to M_IX, M_IX1, M_IX2, M_A and M_X.
enum {
    M_IMM = 30,     // #expr
    M_DIR = 31,     // one-byte address (page 0, the .setdp area, or *expr)
    M_EXT = 32,     // two-byte address
    M_IX = 33,      // ,x
    M_IXP = 34,     // ,x+
    M_IX1 = 35,     // expr,x with an 8-bit offset
    M_IX1P = 36,    // expr,x+ with an 8-bit offset
    M_IX2 = 37,     // expr,x with a 16-bit offset
    M_IX2P = 38,    // expr,x+ with a 16-bit offset
    M_SP = 39,      // ,s
    M_SP1 = 40,     // expr,s with an 8-bit offset
    M_SP2 = 41,     // expr,s with a 16-bit offset
    M_A = 42, M_X = 43, M_S = 44, M_XP = 45,    // a bare register name
};

// What the operand reader of one program knows: its register lookup (the mode code of a bare
// register name at lineptr, or 0 with lineptr unchanged), the message for a missing or wrong
// index register, and whether an absolute 16-bit-indexed offset below 0x100 takes the 8-bit form.
struct m05syn {
    int (*s_reg)();
    const char* s_noreg;
    int s_short;
};
int m05parse(expval* e, const m05syn* s);

// The operand reader of the program that links this module.
int parseop(expval* e);

// The read-modify-write and register-memory columns of the 6805; 0 when the mode is none of
// them (nothing reported, nothing written).
int m05rmw(uint32_t op, expval* e, int mode);
int m05rmem(uint32_t op, expval* e, int mode);

// A relative branch: |opcode|displacement|, the displacement from the byte after it.
void m05branch(uint32_t op);

// The rows both programs share (types 60 to 65, 80 to 82): 1 when op's type is one of them.
// Read-modify-write and register-memory report 'a' for a mode m05rmw and m05rmem lack.
int m05case(opentry* op);

// Cycles by opcode, as the data sheets give them; 0x80 = the processor lacks the opcode.
extern const uint8_t cyc6805[256], cyc68hc05[256];

// The entries of a cycle table that are not 0x80, for the tables' checks at compile time.
constexpr int cycentries(const uint8_t* t)
{
    int n = 0;
    for (int i = 0; i < 256; ++i)
        n += t[i] != 0x80;
    return n;
}
