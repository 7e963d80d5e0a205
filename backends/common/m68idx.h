// Indexed offsets of the 6809 and 68HC12 post bytes, sized across the scans: each offset takes
// the narrowest of up to three signed widths that holds it, settled through formsize.
#pragma once
#include "bkcom.h"

// The offset forms of one kind of operand, narrowest first.
struct idxforms {
    int if_n;               // forms: 1 to 3 (if_n - 1 bits per operand in formbits)
    uint8_t if_bits[3];     // signed width of each form's offset, in bits
    uint8_t if_len[3];      // offset bytes that each form adds after the post byte
};

// 1 when v fits form k.
int idxfits(const idxforms* z, int k, int32_t v);

// The form of the constant offset v, form lo at least: in pass 0 the widest, in pass 1 the
// narrowest that fits (forms only grow from scan to scan), in pass 2 the one recorded; past
// the end of the table the widest. In pass 2 a v that does not fit the form is reported 'a'
// (the caller writes the masked value all the same).
int idxform(formbits* f, const idxforms* z, int lo, int32_t v);

// The form of a PC-relative offset to e, a target in the current area; end0 is the address
// after the narrowest form's offset bytes, from which the processor measures. *d gets the
// displacement of the form returned (measured from the end of that form), checked in pass 2
// as idxform checks.
int idxpcrel(formbits* f, const idxforms* z, int lo, const expval* e, uint32_t end0, int32_t* d);
