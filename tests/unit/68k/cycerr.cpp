// Unit test of the cycle lookup's internal errors: they come only from instruction words the
// encoder never writes, so the lookup is called here with such words directly.
#include "m68k.h"
#include "unitcheck.h"

// The count of w (w2 the next word) for row type t; *quit set when the lookup abandoned the line.
static int look(int t, unsigned w, unsigned w2, bool* quit)
{
    opentry op = {nullptr, "x", (uint8_t)t, 0, 0};
    errclear();
    *quit = false;
    try {
        return mchcycles(&op, w, w2);
    } catch (qabort&) {
        *quit = true;
        return -1;
    }
}

int main()
{
    symboot();
    bool quit;
    cpuvar = 0;
    check(look(T_MOVE, 0x3200, 0, &quit) == 4 && !quit, "move.w d0,d1 on the 68000");
    // move.w with source mode 7 register 5: no such EA
    look(T_MOVE, 0x323D, 0, &quit);
    check(quit && reported("Internal Cycles Error"), "68000: unknown source EA");
    cpuvar = 20;
    int n = look(T_MOVE, 0x323D, 0, &quit);
    check(!quit && n == 3 && reported("Internal 'xefaindx()' Error"), "68020: unknown EA class");
    // move.w d0 to mode 7 register 2 (a PC-relative destination)
    n = look(T_MOVE, 0x35C0, 0, &quit);
    check(!quit && n == 0x4000 && reported("Internal Cycles Error (TYP2)"), "68020: destination");
    // a floating-point row whose word is not a coprocessor word
    n = look(T_FDYAD, 0x4E71, 0, &quit);
    check(!quit && n == 0x7FF7 && reported("Internal Cycles Error"), "floating-point row");
    // fadd.s with source mode 7 register 5
    look(T_FDYAD, 0xF23D, 0x4422, &quit);
    check(quit && reported("Internal 'feacycles()' Error"), "FPU: unknown EA");
    return checked();
}
