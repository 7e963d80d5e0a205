// The 8051 family's operand reader, instruction encoder and special-function-register table.
#pragma once
#include "i8051fam.h"

// Addressing modes returned by parseop and left in the operand's e_mode. There is no 31.
enum {
    M_A = 30,       // A
    M_C = 32,       // C, the carry bit
    M_AB = 33,      // AB
    M_DPTR = 34,    // DPTR
    M_RN = 35,      // Rn, e_addr n
    M_IMM = 36,     // #expr
    M_DIR = 37,     // direct: absolute 0-255, or written with '*'
    M_ADDR = 38,    // any other address (above 255, relocatable, external)
    M_PC = 39,      // PC
    M_ATRI = 40,    // @R0, @R1: e_addr 0 or 1
    M_ATDPTR = 41,  // @DPTR
    M_ATAPC = 42,   // @A+PC
    M_ATADPTR = 43, // @A+DPTR
    M_NBIT = 44,    // /bit, the complemented bit
};

// Codes of the register keyword table.
enum { R_DPTR = 0x82, R_A = 0xE0, R_C = 0xFD, R_AB = 0xFE, R_PC = 0xFF };

// Row types of the 8051 register and instruction rows; op_value is the base opcode.
enum {
    T_A = 30, T_DPTR = 34, T_RN = 35, T_PC = 39,    // register rows read by mnereg
    T_NONE = 50,    // nop ret reti
    T_ABS11 = 51,   // ajmp acall
    T_ABS16 = 52,   // ljmp lcall
    T_ACC = 53,     // rr rrc rl rlc swap da
    T_INCDEC = 54,  // inc dec
    T_ARITH = 55,   // add addc subb
    T_LOGIC = 56,   // orl anl xrl
    T_XCH = 57,     // xch
    T_MOV = 58,     // mov
    T_BITREL = 59,  // jbc jb jnb
    T_REL = 60,     // jc jnc jz jnz sjmp
    T_CLRCPL = 61,  // clr cpl
    T_CJNE = 62,    // cjne
    T_DJNZ = 63,    // djnz
    T_JMP = 64,     // jmp
    T_MOVC = 65,    // movc
    T_MOVX = 66,    // movx
    T_MULDIV = 67,  // div mul, and the register name ab
    T_SETB = 69,    // setb
    T_PUSH = 70,    // push pop
    T_XCHD = 71,    // xchd
};

// Register keywords of operands, in lookup order (kwfind E5).
extern const mchreg5 regs51[];

int parseop(expval* e);     // reads one operand at lineptr; the mode, or 0
int mnereg();               // the register value of the name at lineptr, or -1

// Encoder state that the derivatives set; qv8051 leaves both at their start values.
extern int amode51;             // 2: 24-bit addresses (ajmp/acall 19 bits, 3-byte ljmp/lcall/mov dptr)
extern const char* msgarga;     // message for rr .. da with an operand other than A

// Assembles one statement of types 50-71 (any other type is refused with 'o'), between
// cycbegin and cycend of the caller.
void mch51(opentry* op);

// Special-function-register and bit names in capitals with their addresses; a null name ends it.
extern const regsym sfr51[];
constexpr int SFR51ROWS = 176;

// Enters every row, as written and lower-cased, as a local assigned absolute symbol, unless a
// symbol of that name is already defined (with -z the second spelling finds the first).
void sfrenter51(const regsym* t);
