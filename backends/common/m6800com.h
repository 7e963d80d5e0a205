// Shared ground of the 6800 and 6801 back ends: the operand parser and the encoders of the
// memory columns, with each back end's registers and mode codes as a parameter.
#pragma once
#include "m68lin.h"

// A back end's operand set. A bare register gives its table code; X has the highest code, and
// the operand forms take the codes after it: immediate, direct, extended, indexed.
struct m68xset {
    const mchreg2* x_reg;   // registers, tried in order; rows 0 and 1 are the accumulators A, B
    int x_x;                // code of X
    const char* x_noidx;    // text when the register after an indexed operand's comma is not X
    const char* x_nodir;    // text when a direct operand of a read-modify-write row or a jump
                            // is written in the extended form; null: no report
};
constexpr int XO_IMM = 1, XO_DIR = 2, XO_EXT = 3, XO_IDX = 4;  // mode = x_x + offset

// parseop: '#expr', ',x', '*expr[,x]', a register, 'expr[,x]' (direct or extended by the
// direct-page test). The mode is also left in e_mode.
int m68xop(expval* e, const m68xset* s);

// A read-modify-write row by its A opcode, for the mode m68xop returned:
//   |0100 oooo| A   |0101 oooo| B   |0110 oooo|offset| indexed   |0111 oooo|addr hi|addr lo|
// There is no direct form: a direct operand takes the extended form.
void m68xrmw(expval* e, const m68xset* s, uint32_t op, int mode);

// A memory row by its immediate opcode, operand read here:
//   |1r00 oooo|data (n bytes)|  |1r01 oooo|dir|  |1r10 oooo|offset|  |1r11 oooo|addr hi|addr lo|
// noimm (may be null) is reported for an immediate, whose bytes are written all the same.
void m68xmem(expval* e, const m68xset* s, uint32_t op, int n, const char* noimm);

// A jump by its indexed opcode: |op|offset| or |op | 0x10|addr hi|addr lo|; there is no direct
// jump, so a direct operand takes the extended form.
void m68xjmp(expval* e, const m68xset* s, uint32_t op);
