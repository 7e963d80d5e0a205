// Unit test of the H8/300 cycle table: every entry against the execution states of the
// programming manual, written out here as a grid by the first code byte ('-': no count).
#include "h8.h"
#include "unitcheck.h"
#include <cstdio>

int main()
{
    static const char* const grid[16] = {
        // x0 x1 x2 x3 x4 x5 x6 x7 x8 x9 xA xB xC xD xE xF
        " 2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2",     // 0x
        " 2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2",     // 1x
        " 4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4",     // 2x mov.b @aa:8,Rd
        " 4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4",     // 3x mov.b Rs,@aa:8
        " 4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4",     // 4x bcc
        "14 14  -  -  8  6 10  -  -  4  6  8  -  6  8  8",     // 5x
        " 2  2  2  2  -  -  -  2  4  4  6  6  6  6  6  6",     // 6x
        " 2  2  2  2  2  2  2  2  -  4  -  8  6  8  6  8",     // 7x
        " 2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2",     // 8x
        " 2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2",     // 9x
        " 2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2",     // Ax
        " 2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2",     // Bx
        " 2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2",     // Cx
        " 2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2",     // Dx
        " 2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2",     // Ex
        " 2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2",     // Fx
    };
    for (int b = 0; b < 256; ++b) {
        const char* p = grid[b >> 4] + 3 * (b & 15);
        int want = p[1] == '-' ? 0x80 : (p[0] == ' ' ? 0 : p[0] - '0') * 10 + p[1] - '0';
        char what[32];
        std::snprintf(what, sizeof what, "cycles of 0x%02X", b);
        check(h8cycles[b] == want, what);
    }
    return checked();
}
