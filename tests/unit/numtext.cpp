// Unit test of the number text of the listing and object file: putnum, putint and putbyte
// against the printf formats they stand for.
#include "qvasm.h"
#include <cstdio>
#include <cstring>
#include <string>

// Compares putnum, putint and putbyte with snprintf over chosen values and widths. The routines
// return the length they wrote, and the strings are built from that length, so a wrong count shows
// as a difference just like a wrong digit.
static int fails;

static void check(const std::string& got, const char* want, const char* what)
{
    if (got != want) {
        std::printf("FAIL: %s: got \"%s\", expected \"%s\"\n", what, got.c_str(), want);
        fails++;
    }
}

static std::string num(uint32_t v, int radix, int width, char fill)
{
    char buf[64];
    return std::string(buf, putnum(buf, v, radix, width, fill));
}

int main()
{
    static const uint32_t values[] = {0, 1, 7, 8, 9, 10, 15, 16, 99, 100, 255, 256, 380, 0x7FFF,
                                      0xFFFF, 65535, 99999, 100000, 0xFFFFFF, 0x7FFFFFFF,
                                      0x80000000, 0xFFFFFFFF};
    char want[64];
    for (uint32_t v : values) {
        // Widths are minimums: 0xFFFFFFFF with width 2 must still give all its digits. 11 is the
        // number of octal digits of the largest 32-bit value.
        for (int w : {0, 2, 3, 4, 5, 6, 8, 10, 11}) {
            // The cast matches the l in the format, since unsigned long may be wider than
            // uint32_t.
            std::snprintf(want, sizeof want, "%0*lX", w, (unsigned long)v);
            check(num(v, 16, w, '0'), want, "putnum hexadecimal, zero-filled");
            std::snprintf(want, sizeof want, "%0*lo", w, (unsigned long)v);
            check(num(v, 8, w, '0'), want, "putnum octal, zero-filled");
            std::snprintf(want, sizeof want, "%0*lu", w, (unsigned long)v);
            check(num(v, 10, w, '0'), want, "putnum decimal, zero-filled");
            std::snprintf(want, sizeof want, "%*u", w, (unsigned)v);
            check(num(v, 10, w, ' '), want, "putnum decimal, blank-filled");
            std::snprintf(want, sizeof want, "%*X", w, (unsigned)v);
            check(num(v, 16, w, ' '), want, "putnum hexadecimal, blank-filled");
        }
    }
    // The smallest int is written as a difference because 0x80000000 would be an unsigned
    // constant.
    static const int ints[] = {0, 5, -5, 99, -99, 1000, -1000, 16383, 0x7FFFFFFF, -0x7FFFFFFF - 1};
    for (int v : ints) {
        for (int w : {0, 2, 3, 4, 12}) {
            char buf[64];
            std::snprintf(want, sizeof want, "%*d", w, v);
            check(std::string(buf, putint(buf, v, w)), want, "putint");
        }
    }
    // Indexed by radix number: 0 hexadecimal, 1 octal, 2 decimal; the last two need 3 digits for
    // 255.
    static const char* const bytefmt[3] = {"%02X", "%03o", "%03u"};
    for (int r = 0; r < 3; ++r) {
        for (unsigned b = 0; b < 256; ++b) {
            char buf[8];
            std::snprintf(want, sizeof want, bytefmt[r], b);
            check(std::string(buf, putbyte(buf, b, r)), want, "putbyte");
        }
    }
    if (fails)
        std::printf("numtext: %d failed\n", fails);
    return fails ? 1 : 0;
}
