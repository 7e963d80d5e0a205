// Test back end: row types of its two directives, its cycle table and its state.
#pragma once
#include "qvdefs.h"

enum { T_OPCODE = 40, T_SETDP = 80 };

// Cycle count by the line's first code byte; 0x80 = no count.
extern const uint8_t opcycles[256];

extern arearec* dparea;     // area of the last .setdp, null at each pass start
