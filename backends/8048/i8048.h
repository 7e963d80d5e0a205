// Intel MCS-48 back end (8048, 8041, 8022, 8021): row types, operand modes, processor masks.
#pragma once
#include "qvasm.h"
#include "bkcom.h"

// Row types of the operation table (op_type); op_value is the published opcode, or the base
// to which register, port or bit numbers are added.
enum {
    T_ARITH = 50,   // add addc xrl
    T_LOGIC,        // anl orl (also BUS,# and Pp,#)
    T_EXPD,         // anld orld
    T_XCH,          // xch
    T_XCHD,         // xchd
    T_INC,          // inc
    T_DEC,          // dec
    T_CLRCPL,       // clr cpl
    T_ACC,          // da rad rr rrc rl rlc swap
    T_MOV,          // mov
    T_MOVD,         // movd
    T_MOVP,         // movp
    T_MOVP3,        // movp3
    T_MOVX,         // movx
    T_JMP,          // call jmp: 11-bit address
    T_JMPP,         // jmpp @a
    T_JB,           // jb0 .. jb7: in-page target
    T_JCC,          // the other conditional jumps: in-page target
    T_DJNZ,         // djnz Rn,target
    T_INH,          // nop ret retr
    T_DISEN,        // dis en
    T_IN,           // in
    T_INS,          // ins
    T_OUT,          // out
    T_OUTL,         // outl
    T_ENT0,         // ent0 clk
    T_STRT,         // strt
    T_STOP,         // stop
    T_SEL,          // sel
    T_CPU = 80,     // .8048 .8041 .8022 .8021
};
static_assert(T_SEL == 78, "row types 50-78 in the order of the table");

// Operand modes returned by parseop and left in e_mode; a keyword's code is in e_addr.
enum {
    M_A = 30,       // A
    M_RN = 31,      // R0-R7
    M_ATA = 32,     // @A
    M_ATR = 33,     // @R0, @R1
    M_PORT = 34,    // BUS (0), P1, P2, P4-P7
    M_SEL = 35,     // AN0 AN1 RB0 RB1 MB0 MB1, the code being the SEL opcode
    M_IMM = 36,     // #expr
    M_ADDR = 38,    // any other expression
    // the specials: the mode is the keyword's code
    M_C = 0x27, M_CLK, M_CNT, M_DBB, M_F0, M_F1, M_I, M_PSW, M_T, M_TCNT, M_TCNTI,
};
static_assert(M_C == 39 && M_TCNTI == 49);

// Processor masks: the selected processor is one bit; a row's op_flags hold the processors
// that have it (the last row also carries OPF_LAST, above these bits).
enum : uint8_t {
    P48 = 0x01, P41 = 0x02, P22 = 0x04, P21 = 0x08,
    PALL = P48 | P41 | P22 | P21,
    P4841 = P48 | P41,          // refused on the 8022 and 8021
    PNO22 = P48 | P41 | P21,    // refused on the 8022
};
static_assert((PALL & OPF_LAST) == 0);

extern int cpu48;               // the selected processor (one bit)

// Keyword tables, in the order parseop tries them.
extern const mchreg6 kwacc48[], kwata48[], kwreg48[], kwatr48[], kwport48[], kwsel48[],
    kwspec48[];

int parseop(expval* e);         // one operand at lineptr: its mode, also left in e_mode

// Machine cycles by the first code byte; 128 = no count.
extern const uint8_t opcycles[256];
