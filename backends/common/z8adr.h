// The Z8 family's operand reader, its register, pair and condition tables and the rel operand.
#pragma once
#include "bkcom.h"

// In their own namespace: other readers in this library have a parseop too.
namespace z8f {

// Addressing-mode codes left in e_mode by parseop. Register forms hold the register number in
// e_addr, the others the expression. The Z8 and the eZ8 number some forms differently.
enum {
    ZM_BAD = 0,     // refused operand (reported, the statement's operands skipped)
    ZM_R = 1,       // Z8: R, an expression (register address or code address)
    ZM_XW = 16,     // eZ8: 16 + n, X(rn)
    ZM_X = 32,      // Z8: 32 + n, X(rn); eZ8: 32 + n, X(rrn)
    ZM_IM = 50,     // #IM
    ZM_W = 51,      // rn
    ZM_WW = 52,     // rrn
    ZM_IW = 53,     // @rn, (rn)
    ZM_IWW = 54,    // @rrn, (rrn)
    ZM_IR = 55,     // Z8: @R, (R)
    ZM_DRR = 55,    // eZ8: @.rr(rrn), @.rr(expr), @.rr expr
    ZM_EIR = 56,    // eZ8: @R, (R)
    ZM_ER = 57,     // eZ8: R or ER, an expression
};

// The eZ8 extensions of the reader: the .rr form, X(rn) as 16 + n beside X(rrn) as 32 + n,
// indirect expressions as 56 and plain expressions as 57. 0 for the Z8; set by mchinit.
extern int z8ext;

// Keyword tables (kwfind A8, codes 0x100 + number): r0-r15, rr0-rr15, the condition codes,
// and the eZ8's ".rr".
extern const mchreg8 z8wregs[], z8wpairs[], z8conds[], z8dotrr[];

// Reads one operand at lineptr into e; the mode, also left in e_mode.
int parseop(expval* e);

// An optional condition code and the comma that must follow it: the code 0-15, or -1 when the
// operand does not begin with a condition-code keyword.
int z8cc();

// Row types the Z8 and the eZ8 share; op_value is the opcode, or the base of its row in the map.
enum {
    T_SINGLE = 60,  // dec rlc da pop com push rl clr rrc sra rr swap (eZ8: srl)
    T_ALU = 61,     // add adc sub sbc or and tcm tm cp xor (eZ8: cpc)
    T_INC = 62,     // inc
    T_INCW = 63,    // incw
    T_DECW = 64,    // decw
    T_LD = 65,      // ld
    T_LDC = 66,     // ldc lde
    T_LDCI = 67,    // ldci ldei
    T_DJNZ = 68,    // djnz
    T_JR = 69,      // jr
    T_JP = 70,      // jp
    T_CALL = 71,    // call
    T_SRP = 72,     // srp
    T_INH = 73,     // no operand
};

// Two operands separated by a comma; 0 when one was refused by the reader.
int z8ops2(expval* d, expval* s);

// ldc, lde (reg ZM_W) and ldci, ldei (reg ZM_IW) read as d, s: | op | r rr | for reg,@rr and
// | op+10 | r rr | for @rr,reg; 0 when the operands are neither, nothing written.
int z8ldc(int op, int reg, const expval* d, const expval* s);

// djnz r,target: | r op | RA |; without a working register 'a' and | op | RA | all the same.
void z8djnz(int op);

// jr [cc,]target: | cc op | RA |, cc 8 (always) when none is written.
void z8jr(int op);

// The relative operand of djnz, jr (and the eZ8's btj): z8target reads the target before any
// byte of the instruction is written, so that "." in it is the instruction's address; z8rel
// writes the displacement from the byte after it, once the bytes before it are written.
void z8target(expval* e);
inline int z8rel(expval* e) { return mchbr8(e); }

}  // namespace z8f
