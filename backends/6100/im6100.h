// IM6100 back end: row types, merge slots and the operand parser.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types of mne (op_type).
enum {
    T_MEMPN = 50,   // .mempn page number
    T_MEMPA = 51,   // .mempa page address
    T_SETPG = 52,   // .setpg [page number]
    T_TEXT = 53,    // .text (0), .textz (2): sixbit pairs
    T_DATA = 54,    // 12-bit data words: 1 byte, 2 word, 4 double
    T_RSV = 55,     // reservations: count times the row value in bytes
    T_ASCII = 56,   // one word per character: .ascii (0), .ascis (1), .asciz (2)
    T_MRI = 60,     // memory reference
    T_IOT = 61,     // iot device[,function]
    T_OPR = 62,     // combinable operates
    T_FIXED = 63,   // fixed words
};

// Relocation modes of the merge slots.
constexpr int M_DEV = 0x100;    // device code, value bits 0-5 to bits 3-8
constexpr int M_OFF = 0x200;    // 7-bit page offset
constexpr int M_B8 = 0x300;     // 8-bit data value
constexpr int M_B9 = 0x400;     // 9-bit iot operand
constexpr int M_W12 = 0x500;    // 12-bit word
constexpr int M_HI = 0x600;     // bits 12-23 of a double to bits 0-11

// Flags of a memory operand.
constexpr int F_ZERO = 1, F_IND = 2;

int parseop(expval* e);
int sixbit(int c);
