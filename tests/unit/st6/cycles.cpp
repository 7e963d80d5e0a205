// Unit test of the ST6 cycle table over all 256 opcode bytes, against the counts of the ST6 data
// book listed by instruction: the relative jumps (every even opcode) and reti stop ret wait 2,
// jrr/jrs 5, every other instruction 4; the opcodes that are no instruction have no count.
#include "st6.h"
#include "unitcheck.h"

#include <cstdio>

int main()
{
    int want[256];
    for (int i = 0; i < 256; ++i)
        want[i] = 0x80;
    for (int i = 0; i < 256; i += 2)
        want[i] = 2;                            // jrnz jrnc jrz jrc
    for (int i = 0; i < 16; ++i) {
        want[i << 4 | 0x1] = 4;                 // call
        want[i << 4 | 0x9] = 4;                 // jp
        want[i << 4 | 0x3] = 5;                 // jrr jrs
        want[i << 4 | 0xB] = 4;                 // res set
        want[i << 4 | 0xF] = 4;                 // the direct and (Y) forms
    }
    static const int four[] = {
        0x15, 0x55, 0x95, 0xD5,                 // inc X Y V W
        0x35, 0x75, 0xB5, 0xF5,                 // ld A,X ...
        0x1D, 0x5D, 0x9D, 0xDD,                 // dec X Y V W
        0x3D, 0x7D, 0xBD, 0xFD,                 // ld X,A ...
        0x0D, 0x2D, 0xAD,                       // ldi rr, com, rlc
        0x07, 0x17, 0x27, 0x37, 0x47, 0x57, 0x67, 0x87, 0xA7, 0xB7, 0xC7, 0xD7, 0xE7,
    };
    for (int op : four)
        want[op] = 4;
    static const int two[] = {0x4D, 0x6D, 0xCD, 0xED};
    for (int op : two)
        want[op] = 2;                           // reti stop ret wait
    for (int i = 0; i < 256; ++i) {
        char what[40];
        std::snprintf(what, sizeof what, "opcode %02X", i);
        check(st6cyc[i] == want[i], what);
    }
    return checked();
}
