// Intel 8051 back end: its cycle table (the operand reader and encoder are in i8051com.h).
#pragma once
#include "i8051com.h"

// Oscillator clocks by the line's first code byte (12 per machine cycle); 128 = no count.
extern const uint8_t opcycles[256];
