// Renesas/NEC 78K/0S back end: row types, mode numbers, tables (the operand reader is k78adr.h).
#pragma once
#include "k78adr.h"

using namespace k78;

// Operand modes of parseop.
enum {
    M_R8 = 30,      // 8-bit register
    M_RP = 31,      // register pair
    M_SPEC = 32,    // special register: cy 0, sp 1, psw 2
    M_IND = 33,     // [pair]
    M_INDB = 34,    // [pair+byte]
    M_IMM = 35,     // #e
    M_SADDR = 36,   // 0xFE20-0xFEFF
    M_BOTH = 37,    // 0xFF00-0xFF1F
    M_SFR = 38,     // sfr
    M_EXCL = 39,    // !e
    M_A16 = 40,     // 16-bit address
};

// Row types of the operation table; op_value is the base opcode (two bytes low first when 16-bit).
enum {
    T_ALU = 50, T_ALUW = 51, T_ROT = 52, T_DEC = 53, T_DECW = 54, T_INC = 55, T_INCW = 56,
    T_XCH = 57, T_XCHW = 58, T_MOV = 59, T_MOVW = 60, T_CLR1 = 61, T_SET1 = 62, T_NOT1 = 63,
    T_BTF = 65, T_BR = 66, T_BCC = 67, T_DBNZ = 68, T_CALL = 69, T_CALLT = 70, T_PUSH = 71,
    T_INH = 72, T_INH2 = 73,
    T_SETDP = 90, T_DPGBL = 91, T_SADSFR = 92,
};

// Merge slots: 1 callt offset, 2 register number into bits 1-3, 3 bit number into bits 4-6.
constexpr int G_CALLT = 1 << 8, G_REG = 2 << 8, G_BIT = 3 << 8;

extern const mchreg4 k0sregs[], k0spairs[], k0sspecs[];

// Execution clocks by the first code byte; 0x81 selects the page of the prefix 0x0A (by the
// second byte); 0x80 no count.
extern const uint8_t* const k0scyc;
extern const uint8_t* const k0spages[1];
