// 68HC16 back end: row types, operand codes, keyword and cycle tables, state.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types of the operation table (op_type).
enum {
    T_AIX = 40,     // add immediate to index: ais aix aiy aiz
    T_ANDP = 41,    // andp orp
    T_BCLR = 42,    // bit clear/set byte
    T_BCLRW = 43,   // bit clear/set word
    T_BRCLR = 44,   // bit test and branch
    T_LDED = 45,    // lded sted
    T_MAC = 46,     // mac rmac
    T_PSHM = 47,
    T_PULM = 48,
    T_JMP = 49,     // jmp jsr
    T_MOVB = 50,    // movb movw
    T_XMOVB = 51,   // xmovb xmovw
    T_CPX = 52,     // compare index
    T_STX = 53,     // store index
    T_LDX = 54,     // load index
    T_RMWW = 55,    // word read-modify-write
    T_RMW = 56,     // byte read-modify-write
    T_ACCE = 57,    // E accumulator
    T_ACCD = 58,    // D accumulator
    T_ACCAB = 59,   // A and B accumulators
    T_INH27 = 60,   // inherent, prefix 0x27
    T_INH37 = 61,   // inherent, prefix 0x37
    T_LBRA = 62,    // long branch, prefix 0x37
    T_LBSR = 63,    // lbsr, prefix 0x27
    T_BRA = 64,     // short branch
    T_BSR = 65,
    T_AIXB = 66,    // 8-bit add to index
    T_ADDDB = 67,   // addd.b
    T_ADDEB = 68,   // adde.b
    T_SETDP = 80,
};

// Operand codes of parseop, a bit set (also left in e_mode); 0: no valid operand.
constexpr int O_IMM = 0x01;     // #expr
constexpr int O_EXT = 0x02;     // expr
constexpr int O_IDX = 0x04;     // expr,r  ,r
constexpr int O_EIDX = 0x08;    // e,r
constexpr int O_REG = 0x30;     // the index register: 0x00 X, 0x10 Y, 0x20 Z
constexpr int O_X8 = 0x40;      // offset forced to 8 bits
constexpr int O_X16 = 0x80;     // offset forced to 16 bits

extern formbits m16form;    // long forms across the scans

extern const mchreg4 idxreg[], ereg[], pshmreg[], pulmreg[];

// Cycle tables: the main page and the pages of the prefixes 0x17, 0x27 and 0x37.
extern const uint8_t* const cyc16;
extern const uint8_t* const cyc16pages[3];

int parseop(expval* e);
