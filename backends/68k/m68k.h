// 68000 back end: row types, processor state and the encoder's entry points.
#pragma once
#include "qvdefs.h"
#include "m68kea.h"
#include "m68flt.h"

// Row types (op_type) of the back end; op_value is the base instruction word.
enum {
    T_CPU = 35, T_FCOID = 37,
    T_FMON = 40, T_FDYAD = 41, T_FTST = 42, T_FSINCOS = 43, T_FMOVE = 44, T_FMOVEM = 45,
    T_FMOVECR = 46, T_FSAVE = 47, T_FNOP = 48, T_FBCC = 50, T_FDBCC = 51, T_FSCC = 52,
    T_FTRAPCC = 53,
    T_BCD = 60, T_ADD = 61, T_ADDA = 62, T_ADDI = 63, T_ADDQ = 64, T_DIV = 65, T_CLR = 66,
    T_JMP = 67, T_NBCD = 68, T_SHIFT = 70, T_BCC = 71, T_DBCC = 72, T_SCC = 73, T_BIT = 74,
    T_CHK = 75, T_INH = 76, T_CMP = 80, T_CMPM = 81, T_EOR = 82, T_EXG = 83, T_EXT = 84,
    T_LINK = 85, T_RTD = 86, T_SWAP = 87, T_TRAP = 88, T_UNLK = 89, T_MOVE = 90, T_MOVEA = 91,
    T_MOVEC = 92, T_MOVEM = 93, T_MOVEP = 94, T_MOVEQ = 95, T_MOVES = 96,
    T_FLT16 = 100, T_FLT32 = 101, T_FLT64 = 102, T_FLT96 = 103, T_FLTPK = 104, T_QWORD = 105,
    T_M68K = 106, T_SETDP = 107, T_DPGBL = 108,
    T_BFLD = 110, T_BKPT = 111, T_CALLM = 112, T_CAS = 113, T_CAS2 = 114, T_CHK2 = 115,
    T_CMP2 = 116, T_EXTB = 117, T_PACK = 118, T_RTM = 119, T_TRAPCC = 120,
};

// Source formats of the floating-point rows (op_flags bits 2-0).
enum { FF_L = 0, FF_S = 1, FF_X = 2, FF_P = 3, FF_W = 4, FF_D = 5, FF_B = 6, FF_NONE = 7 };

// op_flags bits of the integer rows.
constexpr uint8_t F_SIZE = 0x03, F_OPSIZE = 0x04, F_NOSIZE = 0x08, F_WORD = 0x10,
                  F_USP = 0x20;

// Processor state, reset by mchinit before every pass.
extern uint16_t cpuvar;     // 0, 8, 10 or 20
extern int fpuvar;          // 0 none, 1 68881, 2 68882
extern int fpuid;           // coprocessor ID shifted left by 9
extern int alt;             // alternate forms (ADD to ADDA/ADDQ/ADDI, MOVE to MOVEQ, ...)
extern int opsize;          // operand size of the current instruction: 0 byte, 1 word, 2 long
extern int fpfmt;           // source format of a floating-point instruction
extern int regcount;        // shift count or register count for the cycle count

extern const eafeat feat000, feat008, feat010, feat020;   // operand rules per processor

int mchopt(const char* word, int value);

// The cycle count of the assembled instruction word w (w2 the word after it, 0 when none);
// 0x4000 when the tables hold no count.
int mchcycles(const opentry* op, unsigned w, unsigned w2);
