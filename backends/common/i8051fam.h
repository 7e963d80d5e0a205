// Pieces that the 8051 family's operand readers and encoders share: the ajmp/acall address
// (merge slot 1 and the block check), the '*' operand, the direct-address test and the
// register keywords' first letters.
#pragma once
#include "bkcom.h"

// Merge slot 1 of the family: the 11-bit ajmp/acall address |a10 a9 a8 op4..op0|a7..a0|.
extern moderec abs11mode;

// An absolute target e that does not lie in the block (span: the low address bits the field
// holds) of the next instruction at next is reported with 'a' and text.
void blockchk(const expval* e, uint32_t next, uint32_t span, const char* text);

// ajmp/acall in two bytes: the block check against the instruction's end, then the target
// through merge slot 1 with the opcode op in the high byte (masked when out of the block).
void outabs11(expval* e, uint32_t op, const char* text);

// The operand after '*', evaluated into e: 1 for '*/bit', 0 for '*dir'. A value with a bit
// above bit 7 is reported with 'd' and text (null: the letter alone).
int starop(expval* e, const char* text);

// 1 when e is a direct address by its value: absolute, 0 to 255.
int isdir8(const expval* e);

// First letters of a register keyword table, folded, so that other operands skip the lookup.
struct kwfirst {
    const mchreg5* kf_table;
    int kf_set;             // kf_first filled
    uint8_t kf_first[128];
};
// 1 when c may begin a keyword of the table.
int kwmaybe(kwfirst* f, int c);
