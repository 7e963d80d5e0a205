// Floating-point and 64-bit literals of the 68000-family assemblers: a decimal literal converted
// with a 96-bit integer engine (no host floating point) into the 16-, 32-, 64- and 96-bit
// formats, packed-decimal reals and 64-bit integers, and the data directives that write them.
#pragma once
#include "bkcom.h"

extern int fpt;             // .enabl fpt: conversions truncate (else they round)
extern uint16_t fltw[5];    // result words R0..R4 of the last fltconv (R4 most significant)

// Reads one decimal literal at the cursor and converts it to format k (0 16-bit, 1 single,
// 2 double, 3 96-bit extended) into fltw; reports 'w' on underflow or overflow. Returns the
// engine's result bits (1 underflow, 2 overflow).
int fltconv(int k);

// The value of a literal converted to format 0 (one word) or 1 (two words, first word high).
uint32_t fltimm(int k);

void fltdata(int k);        // .flt16 .flt32 .flt64 .flt96: format k, a list of literals
void fltpkdata();           // .fltpk: a list of 12-byte packed-decimal reals
void qworddata();           // .qword: a list of 64-bit integers, most significant word first
