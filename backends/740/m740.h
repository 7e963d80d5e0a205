// 740 back end: row types, addressing-mode codes and tables.
#pragma once
#include "qvdefs.h"
#include "m65com.h"

// Row types of the operation table (op_type).
enum {
    T_SETDP = 30,
    T_DPGBL = 31,
    T_INH = 60,     // inherent
    T_BRA = 61,     // relative branch
    T_JSR = 62,
    T_JMP = 63,
    T_GRP1 = 64,    // adc and cmp eor lda ora sbc sta, also with the "a" suffix
    T_SHF = 65,     // asl lsr rol ror dec inc
    T_BIT = 66,
    T_CPXY = 67,    // cpx cpy cmpx cmpy
    T_LDX = 68, T_STX = 69, T_LDY = 70, T_STY = 71,
    T_BBS = 72,     // bbs bbc: bit test and branch
    T_MEM = 73,     // com tst rrf: zero page only
    T_MULDIV = 74,  // mul div: zero page,x only
    T_LDM = 75,     // ldm #value,zp
    T_CLB = 76,     // clb seb: bit clear and set
};

// Addressing-mode codes returned by parseop (also left in e_mode); 0: reported by parseop.
enum {
    M_IMM = 40,     // #expr
    M_ACC = 41,     // a
    M_ZP = 42, M_ZPX = 43, M_ZPY = 44,
    M_ABS = 45, M_ABSX = 46, M_ABSY = 47,
    M_ZIND = 48,    // [zp]
    M_AIND = 49,    // [abs]
    M_INDX = 50,    // [expr,x]
    M_INDY = 51,    // [expr],y
    M_COMMA = 52,   // expr, and no register: the comma is left for the caller
    M_BITA = 53,    // expr,a
    M_SP = 54,      // \expr: special page
};

// Merge slot of a bit number in bits 5-7 of the opcode.
constexpr int BITSLOT = 1;

extern const m65col m740col[];      // encoding columns of the rows with operands
extern const uint8_t opcycles[256]; // 740 cycles by opcode; 0x80 = no such opcode

int parseop(expval* e);
