// Short or long address operands across the scans, shared by the STM8 and ST7 back ends.
#pragma once
#include "bkcom.h"

extern formbits stform;     // one bit per operand whose size formlong decides

// mchinit, every pass: the table of 512 words (8192 operands; every later one is long).
void stformstart();

// 1 when the address operand e takes the long (16-bit) form, 0 for the short (8-bit) form.
// Every call takes one bit, so the encoder calls it on the same operands in every pass.
int formlong(const expval* e);

// The closing ']' or ')' of an operand: when the next non-blank is not want, 'a' with text and
// the character is left for the caller.
void stclose(int want, const char* text);

// An opcode with its prefix in the high byte (0: none): the prefix, then the opcode.
void stcode(uint32_t c);
