// Dallas 8051-derivative back end: its directive row types, processor masks and cycle table
// (the operand reader and encoder are the 8051 family's, in i8051com.h).
#pragma once
#include "i8051com.h"

// Row types of the Dallas directives (.16bit and .24bit are the core's OP_WIDTH rows).
enum {
    T_AMODE = 90,   // .amode n[,x]
    T_CPU = 91,     // .cpu and the processor rows; op_value the mask, op_flags .__.CPU.
};

// The processor mask of the DS80C390, the one processor with the 24-bit address mode.
constexpr uint32_t MASK390 = 0x0010;

// Oscillator clocks by the line's first code byte (4 per machine cycle); 128 = no count.
extern const uint8_t opcycles[256];
