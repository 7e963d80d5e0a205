// F8 / 3870 back end: row types, operand classes, tables and the operand parser.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types of mne (op_type); op_value is the published opcode.
enum {
    T_3BIT = 60,    // lisu, lisl: 3-bit value in the opcode
    T_4BIT = 61,    // lis: 4-bit value in the opcode
    T_IMM = 62,     // immediate byte
    T_ADDR = 63,    // 16-bit address
    T_SHIFT = 64,   // sr, sl: count 1 or 4
    T_LR = 65,      // lr dst,src
    T_SCR = 66,     // scratchpad register in the opcode
    T_PORT = 67,    // in, out: port byte
    T_PORT4 = 68,   // ins, outs: 4-bit port in the opcode
    T_INH = 69,     // no operand
    T_BT = 70,      // bt: 3-bit test mask, relative target
    T_BF = 71,      // bf: 4-bit test mask, relative target
    T_BR = 72,      // relative target
};

// Operand classes of parseop: the register tables, then the two value forms.
enum {
    R_ACC = 30,     // a, is, w
    R_SPAD = 31,    // s, i, d: the scratchpad through the ISAR
    R_KQ = 32,      // ku, kl, qu, ql
    R_SCR = 33,     // r0-r11, j, hu, hl
    R_PTR = 34,     // the 16-bit registers pc0, pc1, dc0, h, k, q and their synonyms
    R_IMM = 35,     // #expression
    R_VAL = 36,     // *expression or a plain expression
};

// Register rows carry class << 8 | number; the register number is the code's low four bits.
extern const mchreg6* const f8regs[5];  // searched in class order, R_ACC first
extern int f8regno;                     // number of the register parseop read last

// Relocation modes of the merged fields: slot 1 the low 3 bits, slot 2 the low 4 bits of the
// opcode, both unsigned.
constexpr int M_LOW3 = 0x108, M_LOW4 = 0x208;

extern const cycdef f8cycdef;

int parseop(expval* e);     // the operand class; e holds the value of classes 35 and 36
