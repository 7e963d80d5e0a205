// 68HC12/HCS12 back end: row types, addressing-mode codes, keyword and cycle tables, state.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"
#include "m68idx.h"

// Row types of the operation table (op_type).
enum {
    T_SEQ = 50,     // 6800 names: a row of the sequence table
    T_BRA = 51,     // short branch
    T_LBRA = 52,    // long branch, prefix 0x18
    T_LOOP = 53,    // dbeq dbne ibeq ibne tbeq tbne
    T_RMW = 54,     // read-modify-write
    T_R8 = 55,      // 8-bit register
    T_ST = 56,      // store
    T_R16 = 57,     // 16-bit register
    T_JMP = 58,
    T_JSR = 59,
    T_CALL = 60,
    T_LEA = 61,     // load effective address
    T_EMACS = 62,   // prefix 0x18
    T_MINMAX = 63,  // prefix 0x18
    T_MOVB = 64,
    T_MOVW = 65,
    T_SEX = 66,
    T_TFR = 67,
    T_EXG = 68,
    T_TBL = 69,     // prefix 0x18
    T_TRAP = 70,
    T_BSET = 71,    // bset bclr
    T_BRSET = 72,   // brset brclr
    T_CC = 73,      // andcc orcc
    T_INH = 74,
    T_INH18 = 75,   // prefix 0x18
    T_PUL = 76,
    T_PSH = 77,
    T_SETDP = 80,
    T_DPGBL = 81,
    T_CPU = 82,     // .hc12 .hcs12
};

// Addressing-mode codes of parseop (also left in e_mode).
enum {
    M_IMM = 30,     // '#expr', turned by the encoders into one of the next two
    M_IMM8 = 31,
    M_IMM16 = 32,
    M_DIR = 33,     // direct address
    M_EXT = 34,     // extended address
    M_OFF = 35,     // expr,r  ,r: the offset's size decides the post byte
    M_ACC = 36,     // a,r b,r d,r
    M_IND = 37,     // [expr,r]
    M_INDD = 38,    // [d,r]
    M_INC = 39,     // n,+r n,-r n,r+ n,r-
};

extern formbits m12form;    // offset sizes across the scans

extern const mchreg4 accreg[], idxreg[], incdec[], loopreg[], tfrsrc[], tfrdst[], pshreg[],
    pulreg[];
extern const uint8_t seqtab[18][2];

// Cycle tables: the main page and the 0x18 page (both variants), the indexed rows of the
// 68HC12 (set 0) and the HCS12 (set 1), five counts a row by the post byte's column.
extern const uint8_t cyc12[256], cyc12p18[256], cycidx12[2][8][5];

int parseop(expval* e);
