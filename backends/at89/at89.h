// AT89LP back end: addressing modes, register codes, row types, feature bits and tables.
#pragma once
#include "i8051fam.h"

// Addressing modes returned by parseop and left in the operand's e_mode.
enum {
    M_A = 30,           // A
    M_C = 31,           // C, the carry bit
    M_AB = 32,          // AB
    M_DPTR = 33,        // DPTR
    M_DPTR1 = 34,       // /DPTR, the second data pointer
    M_RN = 35,          // Rn, e_addr n
    M_IMM = 36,         // #expr
    M_DIR = 37,         // direct: absolute 0-255, or written with '*'
    M_ADDR = 38,        // any other address (above 255, relocatable, external)
    M_PC = 39,          // PC
    M_M = 40,           // M, the extended accumulator of the MAC unit
    M_ATRI = 50,        // @R0, @R1: e_addr 0 or 1
    M_ATDPTR = 51,      // @DPTR
    M_ATDPTR1 = 52,     // @/DPTR
    M_ATAPC = 53,       // @A+PC
    M_ATADPTR = 54,     // @A+DPTR
    M_ATADPTR1 = 55,    // @A+/DPTR
    M_NBIT = 56,        // /bit, the complemented bit
};

// Codes of the register keyword table (0-7 are R0-R7).
enum { R_M = 0xFA, R_C = 0xFB, R_AB = 0xFC, R_PC = 0xFD, R_DPTR = 0xFE, R_A = 0xFF };

// Row types; op_value is the base opcode, for the A5-prefixed rows the byte after the prefix.
enum {
    T_NONE = 60,    // nop ret reti
    T_ABS11 = 61,   // ajmp acall
    T_ABS16 = 62,   // ljmp lcall
    T_ACC = 63,     // rr rrc rl rlc swap da
    T_INCDEC = 64,  // inc dec
    T_ARITH = 65,   // add addc subb
    T_LOGIC = 66,   // orl anl xrl
    T_XCH = 67,     // xch
    T_MOV = 68,     // mov
    T_BITREL = 69,  // jbc jb jnb
    T_REL = 70,     // jc jnc jz jnz sjmp
    T_CLRCPL = 71,  // clr cpl
    T_CJNE = 72,    // cjne
    T_DJNZ = 73,    // djnz
    T_JMP = 74,     // jmp
    T_MOVC = 75,    // movc
    T_MOVX = 76,    // movx
    T_MULDIV = 77,  // div mul
    T_SETB = 78,    // setb
    T_PUSH = 79,    // push pop
    T_XCHD = 80,    // xchd
    T_BREAK = 81,   // break
    T_SHIFTM = 82,  // asr lsl
    T_MAC = 83,     // mac
    T_CPU = 84,     // processor rows: op_value .__.CPU., op_flags the feature mask
    T_REGBNK = 85,  // .regbnk
};

// Feature-mask bits of the processor rows.
enum {
    F_MAC = 0x01,   // MAC AB
    F_DPTR1 = 0x02, // the /DPTR forms and CLR M
    F_JMPPC = 0x04, // JMP @A+PC
    F_CJNERI = 0x08,// CJNE A,@Ri,rel
    F_BRKM = 0x10,  // BREAK, ASR M, LSL M
};

// The forms that the feature mask gates, each with its bit and refusal letter (xforms).
enum {
    X_INCDP1,       // inc /dptr (and dec /dptr)
    X_MOVDP1,       // mov /dptr,#data
    X_MOVAAT1,      // mov a,@/dptr and mov a,@a+/dptr, refused with a hint
    X_MOVC1,        // movc a,@a+/dptr
    X_MOVXRD1,      // movx a,@/dptr
    X_MOVXWR1,      // movx @/dptr,a
    X_CLRM,         // clr m
    X_JMPPC,        // jmp @a+pc
    X_CJNERI,       // cjne a,@ri,rel
    X_BREAK,        // break
    X_SHIFTM,       // asr m, lsl m
    X_MAC,          // mac ab
    X_COUNT,
};
struct xform { int x_form; uint8_t x_bit; char x_letter; };
extern const xform xforms[X_COUNT];

// Register keywords of operands, in lookup order (kwfind E5).
extern const mchreg5 regs89[];

int parseop(expval* e);     // reads one operand at lineptr; the mode, or 0

// Clocks of the single-cycle core by the line's first code byte; entry A5 (0x81) sends the
// lookup to page 1, the clocks of the A5-prefixed instructions by their second byte.
// 128 = no count.
extern const uint8_t opcycles[256];
extern const uint8_t a5cycles[256];
