// 6809 back end: row types, addressing-mode codes, keyword and cycle tables, back-end state.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"
#include "m68idx.h"

// Row types of the operation table (op_type).
enum {
    T_BRA = 40,     // short branch
    T_LBCC = 41,    // long conditional branch, prefix 0x10
    T_LBRA = 42,    // lbra lbsr
    T_RMW = 43,     // read-modify-write and jmp, by the indexed-column low nibble
    T_R8 = 44,      // 8-bit register, 8-bit immediate
    T_ST10 = 45,    // store with prefix 0x10
    T_ST = 46,      // store (and jsr): no immediate
    T_R16P11 = 47,  // 16-bit with prefix 0x11
    T_R16P10 = 48,  // 16-bit with prefix 0x10
    T_R16 = 49,     // 16-bit
    T_LEA = 50,     // load effective address: indexed only
    T_PSHS = 51,    // pshs puls
    T_PSHU = 52,    // pshu pulu
    T_TFR = 53,     // exg tfr
    T_CC = 54,      // cwai orcc andcc: 8-bit immediate only
    T_SWI3 = 55,    // prefix 0x11
    T_SWI2 = 56,    // prefix 0x10
    T_INH = 57,     // inherent
    T_SEQ = 70,     // 6800 inherent names: a row of the sequence table
    T_SETDP = 80,
    T_DPGBL = 81,
};

// Addressing-mode codes of parseop (also left in e_mode).
enum {
    M_EXT = 30,     // extended address; '[address]' (post byte 0x9F)
    M_IMM = 31,     // '#expr', turned by the encoders into one of the next three
    M_IMM8 = 32,
    M_IMM16 = 33,
    M_NOIMM = 34,   // an immediate where the row has none
    M_DIR = 35,     // direct address
    M_IDX = 36,     // ,R ,R+ ,R++ ,-R ,--R A,R B,R D,R: the post byte is complete
    M_OFF = 37,     // expr,R: the offset's size decides the post byte
    M_PC = 38,      // expr,pc: a constant offset
    M_PCR = 39,     // expr,pcr: the offset from the target
};

extern uint32_t dpbase;     // base of the last .setdp, 0 at the pass start
extern int inbrk;           // the operand parseop read last was in brackets
extern formbits m09form;    // offset sizes across the scans

extern const mchreg4 accoff[], idxreg[], incdec1[], incdec2[], pcreg[], pcrreg[];
extern const mchreg4 tfrreg[], pshsreg[], pshureg[];

// The 6800 inherent names as 6809 sequences.
struct seqrow { uint8_t sq_bytes[4]; uint8_t sq_cycles; };
extern const seqrow seqtab[24];

extern const uint8_t cyc09[256], cyc10[256], cyc11[256];   // main page, 0x10 and 0x11 pages
extern const uint8_t cycidx[32];                            // indexed extras by post byte & 0x1F

int parseop(expval* e);
