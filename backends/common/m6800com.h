// Shared ground of the 6800, 6801 and 6811 back ends: the operand parser and the encoders of
// the memory columns, with each back end's registers and mode codes as a parameter.
#pragma once
#include "m68lin.h"

// A back end's operand set. A bare register gives its table code; the index register (Y when
// there is one, else X) has the highest code, and the operand forms take the codes after it:
// immediate, direct, extended, indexed by X, indexed by Y.
struct m68xset {
    const mchreg2* x_reg;   // registers, tried in order; rows 0 and 1 are the accumulators A, B
    int x_x;                // code of X
    const char* x_noidx;    // text when the register after an indexed operand's comma is not an
                            // index register
    const char* x_nodir;    // text when a direct operand of a read-modify-write row or a jump
                            // is written in the extended form; null: no report
    int x_y;                // code of Y, 0: none. With Y, 'expr,' followed by no register leaves
                            // the cursor on the comma for the caller (mode direct, or the
                            // evaluator's mode, which every encoder refuses), and another
                            // register keeps that mode; a Y-indexed code byte is prefixed 0x18.
};
constexpr int XO_IMM = 1, XO_DIR = 2, XO_EXT = 3, XO_IDX = 4, XO_IDY = 5;  // mode = base + offset

// The code the operand forms count from: Y when the set has it, else X.
inline int m68xbase(const m68xset* s) { return s->x_y != 0 ? s->x_y : s->x_x; }

// parseop: '#expr', ',x', '*expr[,x]', a register, 'expr[,x]' (direct or extended by the
// direct-page test), and the same with y where the set has Y. The mode is also left in e_mode.
int m68xop(expval* e, const m68xset* s);

// A read-modify-write row by its A opcode, for the mode m68xop returned:
//   |0100 oooo| A   |0101 oooo| B   |0110 oooo|offset| indexed   |0111 oooo|addr hi|addr lo|
// There is no direct form: a direct operand takes the extended form. Y-indexed: 0x18, indexed.
void m68xrmw(expval* e, const m68xset* s, uint32_t op, int mode);

// A memory row by its immediate opcode, operand read here:
//   |1r00 oooo|data (n bytes)|  |1r01 oooo|dir|  |1r10 oooo|offset|  |1r11 oooo|addr hi|addr lo|
// noimm (may be null) is reported for an immediate, whose bytes are written all the same.
// Y-indexed: 0x18, then the indexed form.
void m68xmem(expval* e, const m68xset* s, uint32_t op, int n, const char* noimm);
// The same for an operand already read, of the mode m68xop returned.
void m68xcol(expval* e, const m68xset* s, uint32_t op, int n, const char* noimm, int mode);

// A jump by its indexed opcode: |op|offset| or |op | 0x10|addr hi|addr lo|; there is no direct
// jump, so a direct operand takes the extended form. Y-indexed: 0x18, indexed.
void m68xjmp(expval* e, const m68xset* s, uint32_t op);

// The double accumulator D of the 6801 and 6811: its code and the texts of the bad registers.
struct m68dacc {
    const m68xset* a_set;
    int a_d;                // code of D
    const char* a_none;     // no register where the row needs one (A is used)
    const char* a_other;    // a register other than A, B and D before the operand
    const char* a_notd;     // D before a row other than sub, add, subd and addd
    const char* a_rmwd;     // D as the operand of a read-modify-write row other than the shifts
};

// The accumulator written before the operand, by the row's immediate opcode op; need: the row
// has no accumulator of its own, so one must be written. A and B select the accumulator
// (bit 6); D turns sub into subd and add into addd. An optional register stands before the
// operand with blanks between; followed by a comma or by nothing it is the operand itself.
uint32_t m68dreg(const m68dacc* s, uint32_t op, int need);

// A read-modify-write row by its A opcode, operand read here; D has only the shifts:
// |0000 0100| lsrd, |0000 0101| asld.
void m68drmw(expval* e, const m68dacc* s, uint32_t op);
