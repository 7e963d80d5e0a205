// The Intel 8008 family: merge modes, the rst/in/out handlers and the cycle table shared by
// the two 8008 back ends (MCS-8 and SIM8 mnemonics).
#pragma once
#include "bkcom.h"

// Merge slots 1-3 (slot 0 is the plain word): the input port, value bits 0-2 into instruction
// bits 1-3; the output port, bits 0-4 into bits 1-5; the restart number, bits 0-2 into bits 3-5.
extern moderec i8inmode, i8outmode, i8rstmode;
constexpr int M8_IN = 0x0108, M8_OUT = 0x0208, M8_RST = 0x0308;

// rst [n]: |00nn n101|, op alone without an operand; an absolute n above 7 reports 'a' and its
// low three bits are used; a relocatable n goes through slot 3.
void i8rst(uint32_t op);
// in port: |0100 ppp1|; an absolute port above 7 reports 'a' and its low three bits are used; a
// relocatable one goes through slot 1.
void i8in(uint32_t op);
// out port: |01pp ppp1| with the port 8-31; another absolute port reports 'a' and writes 0x51
// (port 8), which stays an output instruction; a relocatable one goes through slot 2.
void i8out(uint32_t op);

// Machine cycles by the first code byte (no pages); 0x80 for the opcodes the 8008 lacks.
extern const cycdef i8cycdef;
