// Renesas/NEC 78K/0 back end: row types, mode numbers, tables (the operand reader is k78adr.h).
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
    M_INDR = 35,    // [pair+register]: the code is the register's, e_addr the pair's
    M_IMM = 36,     // #e
    M_SADDR = 37,   // 0xFE20-0xFEFF
    M_BOTH = 38,    // 0xFF00-0xFF1F
    M_SFR = 39,     // sfr
    M_EXCL = 40,    // !e
    M_A16 = 41,     // 16-bit address
};

// Row types of the operation table; op_value is the base opcode (two bytes low first when 16-bit).
enum {
    T_MOV = 50, T_XCH = 51, T_MOVW = 52, T_XCHW = 53, T_ALU = 54, T_ALUW = 55, T_INC = 56,
    T_DEC = 57, T_INCW = 58, T_DECW = 59, T_ROT = 60, T_ROT4 = 61, T_MOV1 = 62, T_BIT1 = 63,
    T_SET1 = 64, T_CLR1 = 65, T_NOT1 = 66, T_CALL = 67, T_CALLF = 68, T_CALLT = 69,
    T_PUSH = 70, T_POP = 71, T_BR = 72, T_BCC = 73, T_BT = 74, T_BF = 75, T_BTCLR = 76,
    T_DBNZ = 77, T_SEL = 78, T_INH = 79, T_INH2 = 80, T_MULU = 81, T_DIVUW = 82,
    T_SETDP = 90, T_DPGBL = 91, T_SADSFR = 92,
};

// Merge slots: 1 bit number into bits 4-6, 2 callt offset, 3 callf address.
constexpr int G_BIT = 1 << 8, G_CALLT = 2 << 8, G_CALLF = 3 << 8;

extern const mchreg4 k0regs[], k0pairs[], k0specs[], k0banks[];

// Execution clocks by the first code byte; 0x81-0x83 select the pages of the prefixes 0x31,
// 0x61 and 0x71 (by the second byte); 0x80 no count.
extern const uint8_t k0cyc[256];
extern const uint8_t* const k0pages[3];
