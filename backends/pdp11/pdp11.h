// PDP-11 back end: row types, register codes, operand state and the encoder's entry points.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types (op_type) of the back end's own rows; op_value is the opcode.
enum {
    T_DBL = 50,     // src, dst
    T_SGL = 51,     // dst
    T_BR = 52,      // branch target
    T_NONE = 53,    // no operand
    T_JSR = 54,     // reg, dst
    T_MUL = 55,     // src, reg
    T_MARK = 56,    // n (0-63)
    T_SOB = 57,     // reg, target
    T_SPL = 58,     // n (0-7)
    T_EMT = 59,     // n (0-255)
    T_CIS = 60,     // commercial instructions: no operand
    T_RTS = 61,     // reg
    T_LDN = 62,     // l2dn, l3dn: reg
    T_RAD50 = 65,   // .rad50
    T_FSGLF = 70,   // fdst (single precision)
    T_ACDST = 71,   // ac, dst
    T_SRCAC = 72,   // src, ac
    T_ACFDST = 73,  // ac, fdst
    T_FSRCAC = 74,  // fsrc, ac
    T_FSGLD = 75,   // fdst (double precision)
    T_ACDSTL = 76,  // ac, dst (long integer)
    T_SRCACL = 77,  // src, ac (long integer)
    T_ACFDSTD = 78, // ac, fdst (double precision)
    T_FSRCACD = 79, // fsrc, ac (double precision)
    T_FIS = 80,     // FIS: reg
    T_INT32 = 81,   // .int32
    T_FLT16 = 82,   // .flt16 .flt1
    T_FLT32 = 83,   // .flt32 .flt2
    T_FLT64 = 84,   // .flt64 .flt4
    T_JBR = 90,     // jbr
    T_JCC = 91,     // jne ... jes
    T_MOVF = 92,    // movf: ldf or stf by its operands
};

// Register keywords: codes 0-7 general, 8-13 floating (bit 3 set; the number is the code AND 7).
constexpr int R_FLT = 8, R_PC = 7;
extern const mchreg4 pdpregs[];

// Addressing modes as the 3-bit mode times 8.
enum { M_REG = 000, M_DEF = 010, M_INC = 020, M_INCDEF = 030, M_DEC = 040, M_DECDEF = 050,
       M_IDX = 060, M_IDXDEF = 070 };

// Extension word of the operand last parsed.
enum { X_NONE = 0, X_VALUE = 1, X_REL = 2 };

// State of the operand last parsed by pdpaddr.
extern int pdpreg;      // register code (0-13) of the operand
extern int pdprel;      // 1: relative operand (an expression without register, mode 6/7 on pc)
extern int pdpext;      // X_NONE, X_VALUE (immediate, absolute, index) or X_REL

// Options of .enabl/.dsabl, 0 at every pass start.
extern uint16_t fpt;    // floating literals truncate instead of rounding
extern uint16_t ama;    // relative operands become absolute (@#)
extern uint16_t smi;    // no self-modifying-instruction warning
extern uint16_t rtyp;   // register type checks between general and floating registers

extern formbits pdpform;    // forms of jbr and jXX across the scans

int pdpaddr(expval* e);

// Floating literals and RAD50 (pdpflt.cpp).
extern uint16_t fltw[4];    // the words of the last literal: fltw[3] first, fltw[0] last
int pdpfloat(int format);   // 0, 1, 2: 1, 2, 4 words; flags: 1 underflow, 2 overflow
void fltconv(int format);   // pdpfloat with its 'w' reports
int rad50char(int c);

// Cycle counts (pdpcyc.cpp).
extern int pdpjword;        // the jump word of a long jbr/jXX in pass 2, else 0
int cycbase(const char* name);                          // the base count of a name, or -1
int cyclook(const opentry* op);                         // the base count of the row's name
int pdpcycles(const opentry* op, uint32_t w, int base); // the count listed for word w
uint32_t rad50();           // the next three characters as one word
int mchterm(expval* e);
int mchopt(const char* word, int value);
int pdpdisp(expval* e, int32_t* disp, int size);
char* opndend(char* p);
void reghash();       // builds the hashed index of pdpregs that the operand parser uses
