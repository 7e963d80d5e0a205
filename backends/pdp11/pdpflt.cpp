// PDP-11 floating literals (FP11 format of 1, 2 or 4 words) on a 64-bit byte accumulator,
// and Radix-50 character packing.
#include "qvasm.h"
#include "pdp11.h"

uint16_t fltw[4];       // W0 .. W3 of the last literal, W3 first in memory

namespace {

// The converter's state: M and the addend A, least significant byte first.
struct fltacc {
    uint8_t m[8];
    uint8_t a[8];
    int carry;
    int bexp;       // binary exponent, signed 16-bit
};

void shr(fltacc* f)
{
    f->carry = f->m[0] & 1;
    for (int i = 0; i < 7; ++i)
        f->m[i] = (uint8_t)(f->m[i] >> 1 | f->m[i + 1] << 7);
    f->m[7] >>= 1;
}

void shl(fltacc* f)
{
    f->carry = f->m[7] >> 7;
    for (int i = 7; i > 0; --i)
        f->m[i] = (uint8_t)(f->m[i] << 1 | f->m[i - 1] >> 7);
    f->m[0] <<= 1;
}

void copy(fltacc* f)
{
    for (int i = 0; i < 8; ++i)
        f->a[i] = f->m[i];
}

// M += A; a carry out of the top byte sets the carry and counts in the exponent.
void add(fltacc* f)
{
    unsigned c = 0;
    for (int i = 0; i < 8; ++i) {
        c += (unsigned)f->m[i] + f->a[i];
        f->m[i] = (uint8_t)c;
        c >>= 8;
    }
    f->carry = (int)c;
    if (c)
        f->bexp = (int16_t)(f->bexp + 1);
}

void times5(fltacc* f)
{
    copy(f);
    shl(f);
    shl(f);
    add(f);
}

void times125(fltacc* f)
{
    if (f->m[7] > 201) {
        shr(f);
        f->bexp = (int16_t)(f->bexp + 1);
    }
    copy(f);
    shr(f);
    shr(f);
    add(f);
}

int iszero(const fltacc* f)
{
    for (int i = 0; i < 8; ++i)
        if (f->m[i])
            return 0;
    return 1;
}

// The decimal exponent is clamped here, far past any exponent a literal can have (about
// 10^-39 to 10^38, with up to a line of digits), so that the 16-bit binary exponent, which
// moves by up to 3.4 a step, cannot wrap: the result is the right value or the report.
constexpr int DEXPMAX = 999;

int clampexp(long v) { return v > DEXPMAX ? DEXPMAX : v < -DEXPMAX ? -DEXPMAX : (int)v; }

} // namespace

int pdpfloat(int format)
{
    fltacc f{};
    f.bexp = 65;
    long dexp = 0;
    int point = 0;
    uint16_t sign = 0;
    int c = nextnb();
    if (c == '-')
        sign = 0x8000;
    else if (c != '+')
        backch(c);
    for (;;) {
        c = nextch();
        if (c >= '0' && c <= '9') {
            if (f.m[7] & 0xFE) {
                ++dexp;
            } else {
                // M := M * 10 + digit
                times5(&f);
                shl(&f);
                for (int i = 0; i < 8; ++i)
                    f.a[i] = 0;
                f.a[0] = (uint8_t)(c - '0');
                add(&f);
            }
            if (point)
                --dexp;
            dexp = clampexp(dexp);
        } else if (c == '.') {
            if (point)
                errmsg('q', "Second '.' Is Not Allowed");
            point = 1;
        } else {
            break;
        }
    }
    if (c == 'E' || c == 'e') {
        int neg = 0;
        c = nextch();
        if (c == '-' || c == '+') {
            neg = c == '-';
            c = nextch();
        }
        long x = 0;
        while (c >= '0' && c <= '9') {
            if (x <= 2 * DEXPMAX)       // read with a bound: the clamp below holds the rest
                x = x * 10 + (c - '0');
            c = nextch();
        }
        backch(c);
        dexp = clampexp(neg ? dexp - x : dexp + x);
    } else {
        backch(c);
    }
    for (int i = 0; i < 4; ++i)
        fltw[i] = 0;
    if (iszero(&f))
        return 0;
    while (dexp != 0) {
        if (dexp > 0) {
            if (f.m[7] > 49) {
                times125(&f);
                f.bexp = (int16_t)(f.bexp + 3);
            } else {
                times5(&f);
                f.bexp = (int16_t)(f.bexp + 1);
            }
            --dexp;
        } else {
            while (!(f.m[7] & 0x80)) {
                shl(&f);
                f.bexp = (int16_t)(f.bexp - 1);
            }
            shr(&f);
            copy(&f);
            for (int k = 0; k < 32; ++k) {
                if (k % 2 == 0) {
                    shr(&f);
                    shr(&f);
                }
                shr(&f);
                add(&f);
            }
            f.bexp = (int16_t)(f.bexp - 3);
            ++dexp;
        }
    }
    do {
        f.bexp = (int16_t)(f.bexp - 1);
        shl(&f);
    } while (!f.carry);
    if (!fpt) {
        // Rounding: a 1 at the first bit below the kept fraction.
        static const int roundbit[3] = {56, 40, 8};
        for (int i = 0; i < 8; ++i)
            f.a[i] = 0;
        int b = roundbit[format];
        f.a[b / 8] = (uint8_t)(1 << (b % 8));
        add(&f);        // a carry out (the fraction was all ones) counts in the exponent
        if (f.carry)
            shr(&f);
    }
    int e = f.bexp + 128;
    int flags = e < 0 ? 1 : e >= 256 ? 2 : 0;
    for (int i = 0; i < 9; ++i)
        shr(&f);
    for (int j = 0; j < 4; ++j)
        fltw[j] = (uint16_t)(f.m[2 * j + 1] << 8 | f.m[2 * j]);
    fltw[3] = (uint16_t)(sign | ((unsigned)e * 128 & 0x7FFF) | (fltw[3] & 0x7F));
    return flags;
}

void fltconv(int format)
{
    int flags = pdpfloat(format);
    if (flags & 1)
        errmsg('w', "Floating Point Underflow");
    if (flags & 2)
        errmsg('w', "Floating Point Overflow");
}

int rad50char(int c)
{
    return c == ' ' || c == '$' || c == '(' || c == '.' || (c >= '0' && c <= '9') ||
           (c >= 'A' && c <= 'Z');
}

uint32_t rad50()
{
    uint32_t w = 0;
    int ended = 0;
    for (int k = 0; k < 3; ++k) {
        int code = 0;
        if (!ended) {
            int c = nextch();
            if (c == ' ') {
                code = 0;
            } else if (c >= 'A' && c <= 'Z') {
                code = c - 'A' + 1;
            } else if (c == '$') {
                code = 27;
            } else if (c == '.') {
                code = 28;
            } else if (c >= '0' && c <= '9') {
                code = c - '0' + 30;
            } else if (c == '(') {
                // A parenthesised expression: its absolute value is the code.
                backch(c);
                expval e;
                expclear(&e);
                evalterm(&e);
                needabs(&e);
                if (e.e_addr > 39) {
                    errmsg('w', "Invalid RAD50 Character Value");
                    e.e_addr = 0;
                }
                code = (int)e.e_addr;
            } else {
                backch(c);
                ended = 1;
            }
        }
        w = w * 40 + (uint32_t)code;
    }
    return w;
}
