// Floating-point and 64-bit literals of the 68000 family: the 96-bit engine and its directives.
#include "m68flt.h"

// Turns literals at the line cursor into machine words by integer arithmetic alone. A decimal
// literal is gathered as an integer of up to 28 digits with a power of ten, normalised to a 96-bit
// fraction with a binary exponent, then scaled, rounded and packed into fltw, which its users must
// read before the next conversion overwrites it. Packed-decimal reals bypass that engine and keep
// their decimal digits, while 64-bit integers borrow only its multiply-and-add step. The readers
// take characters straight from lineptr and skip no leading blanks, so the list directives call
// item first.
int fpt;
uint16_t fltw[5];

// A 96-bit unsigned integer, limb 0 least significant; byte k of the accumulator is bits
// 8k..8k+7.
struct u96 { uint32_t l[3]; };

static int iszero(const u96& a) { return (a.l[0] | a.l[1] | a.l[2]) == 0; }
static int topbit(const u96& a) { return (int)(a.l[2] >> 31); }

static void shl(u96& a, int n)     // n 1..31
{
    // Top limb first: each limb takes bits from the one below before that one changes. With n = 0
    // the shift by 32 - n would be undefined.
    a.l[2] = a.l[2] << n | a.l[1] >> (32 - n);
    a.l[1] = a.l[1] << n | a.l[0] >> (32 - n);
    a.l[0] <<= n;
}

// Right by n (1..31); in enters the top bit when n is 1.
static void shr(u96& a, int n, uint32_t in = 0)
{
    a.l[0] = a.l[0] >> n | a.l[1] << (32 - n);
    a.l[1] = a.l[1] >> n | a.l[2] << (32 - n);
    a.l[2] = a.l[2] >> n | in << 31;
}

// a := a * m + d (the top bits above 96 are dropped).
static void muladd(u96& a, uint32_t m, uint32_t d)
{
    uint64_t c = d;
    for (uint32_t& x : a.l) {
        c += (uint64_t)x * m;
        x = (uint32_t)c;
        c >>= 32;
    }
}

// The high 96 bits of x * y, truncated.
static u96 mulhi(const u96& x, const u96& y)
{
    uint32_t r[6] = {};
    for (int i = 0; i < 3; ++i) {
        uint64_t c = 0;
        for (int j = 0; j < 3; ++j) {
            // Cannot overflow: the largest product plus two full 32-bit addends is exactly 2^64 -
            // 1.
            c += (uint64_t)x.l[i] * y.l[j] + r[i + j];
            r[i + j] = (uint32_t)c;
            c >>= 32;
        }
        r[i + 3] = (uint32_t)c;
    }
    return u96{{r[3], r[4], r[5]}};
}

// a := a + v << (8 * byte); 1 on a carry out of the top.
static int addat(u96& a, uint32_t v, int byte)
{
    uint64_t add[3] = {};
    add[byte / 4] = (uint64_t)v << (8 * (byte % 4));
    uint64_t c = 0;
    for (int i = 0; i < 3; ++i) {
        // The low half of each addend goes to its own limb and the high half, spilled by the byte
        // shift, to the next.
        c += (uint64_t)a.l[i] + (add[i] & 0xFFFFFFFFu) + (i > 0 ? add[i - 1] >> 32 : 0);
        a.l[i] = (uint32_t)c;
        c >>= 32;
    }
    return (int)c;
}

// Decimal exponents are held within this bound, so that no count overflows.
constexpr int EXPBOUND = 9999;
static int bounded(int v) { return v > EXPBOUND ? EXPBOUND : v < -EXPBOUND ? -EXPBOUND : v; }

// count is the sign and exponent bits above the mantissa; half, at byte hbyte, is the bit just
// below the last mantissa bit kept. Format 1 keeps 23 bits, 95 to 73, so its half is bit 72: bit 0
// of byte 9.
struct fltfmt { int count, bias, min, max, half, hbyte; };
static const fltfmt fmts[4] = {
    {9,  127,   -126,   127,   1, 11},
    {9,  127,   -126,   127,   1, 9},
    {12, 1023,  -1022,  1023,  8, 5},
    {16, 16383, -16382, 16383, 1, 4},
};

int fltconv(int k)
{
    const fltfmt& f = fmts[k];
    u96 a = {};
    int sign = 0, dexp = 0, ndig = 0, point = 0;
    int c = *lineptr & 0x7F;
    if (c == '-' || c == '+') {
        sign = c == '-';
        ++lineptr;
    }
    for (;;) {
        c = *lineptr & 0x7F;
        if (c >= '0' && c <= '9') {
            ++lineptr;
            // Leading zeros are not stored; past 28 digits a digit before the point raises
            // the exponent, one after it is dropped.
            if (ndig < 28) {
                if (ndig > 0 || c != '0') {
                    muladd(a, 10, (uint32_t)(c - '0'));
                    ++ndig;
                }
                // Leading zeros after the point count here too: 0.05 gives a = 5 and dexp = -2.
                dexp -= point;
            } else if (!point) {
                ++dexp;
            }
        } else if (c == '.') {
            ++lineptr;
            if (point)
                errmsg('q', "Second '.' Is Not Allowed");
            point = 1;
        } else {
            break;
        }
    }
    if (c == 'e' || c == 'E') {
        ++lineptr;
        int es = 0, ev = 0;
        c = *lineptr & 0x7F;
        if (c == '-' || c == '+') {
            es = c == '-';
            ++lineptr;
        }
        while ((c = *lineptr & 0x7F) >= '0' && c <= '9') {
            // Clamping at each digit keeps the product small: 9999 can grow to 99999 at most
            // before it is cut back.
            ev = bounded(ev * 10 + (c - '0'));
            ++lineptr;
        }
        dexp = bounded(dexp + (es ? -ev : ev));
    }
    int res = 0;
    for (uint16_t& w : fltw)
        w = 0;
    // Zero must leave here, as the normalising loops below would never end on it. Its sign is
    // kept, and a literal without digits also gives zero.
    if (iszero(a)) {
        fltw[4] = (uint16_t)(sign << 15);
        return 0;
    }
    // From here on the value is a / 2^96 times 2^e. Shifting until the top bit is set puts the
    // fraction between 0.5 and 1: the literal 1 ends as 0.5 with e = 1.
    int e = 96;
    while ((a.l[2] >> 24) == 0) {
        shl(a, 8);
        e -= 8;
    }
    while (!topbit(a)) {
        shl(a, 1);
        e -= 1;
    }
    u96 pw;
    int pe;
    // The factor has the same form: 0.1 is 0.8 * 2^-3 and 10 is 0.625 * 2^4. It is squared once
    // per bit of the exponent's magnitude, so a dexp of 5 multiplies by 10 and by 10^4.
    if (dexp < 0) {
        pw = u96{{0xCCCCCCCCu, 0xCCCCCCCCu, 0xCCCCCCCCu}};
        pe = -3;
    } else {
        pw = u96{{0, 0, 0xA0000000u}};
        pe = 4;
    }
    for (unsigned d = (unsigned)(dexp < 0 ? -dexp : dexp); d != 0;) {
        if (d & 1) {
            a = mulhi(a, pw);
            e += pe;
            // Two fractions of at least 0.5 give a product of at least 0.25, so one shift
            // normalises it again.
            if (!topbit(a)) {
                shl(a, 1);
                e -= 1;
            }
        }
        d >>= 1;
        if (d == 0)
            break;
        pw = mulhi(pw, pw);
        pe *= 2;
        if (!topbit(pw)) {
            shl(pw, 1);
            pe -= 1;
        }
    }
    int m = f.min;
    // Below the format's range the fraction is shifted right until the exponent reaches the
    // minimum, which gives a denormal. Underflow is flagged only when no bit of the 96 is left.
    while (e < m - 7 && !iszero(a)) {
        shr(a, 8);
        e += 8;
    }
    while (e < m && !iszero(a)) {
        shr(a, 1);
        e += 1;
    }
    if (iszero(a)) {
        e = m;
        res |= 1;
    }
    // A normal number drops its leading one, which the exponent field implies. For 1 in format 1,
    // e becomes 0 and the field 127.
    int normal = e > m;
    if (normal) {
        shl(a, 1);
        e -= 1;
    }
    // Adding half rounds ties away from zero.
    if (!fpt && addat(a, (uint32_t)f.half, f.hbyte)) {
        // The carry means that the fraction rounded up to the next power of two. A normal number
        // moves up one exponent; a denormal becomes the smallest normal, with e still at the
        // minimum and a field of 1.
        if (normal) {
            shr(a, 1);
            e += 1;
        } else {
            normal = 1;
        }
    }
    // The extended format stores its leading one, so it is put back after rounding; a denormal
    // gets 0 there.
    if (k == 3)
        shr(a, 1, (uint32_t)normal);
    int field = 0;
    if (normal) {
        field = f.bias + e;
        if (e > f.max)
            res |= 2;
    }
    for (int n = f.count; n > 0; n -= 24)
        shr(a, n > 24 ? 24 : n);
    for (int i = 0; i < 5; ++i) {
        // Bytes 0 and 1 are dropped; fltw[0] starts at byte 2 and fltw[4] ends at byte 11.
        int b = 2 + 2 * i;
        fltw[i] = (uint16_t)((a.l[b / 4] >> (8 * (b % 4))) & 0xFFFF);
    }
    // The field sits just below the sign: 1 in format 1 gives 127 << 7, the word 0x3F80.
    fltw[4] = (uint16_t)(fltw[4] | ((uint32_t)field << (16 - f.count) & 0x7FFF) | sign << 15);
    if (res & 1)
        errmsg('w', "Floating Point Underflow");
    if (res & 2)
        errmsg('w', "Floating Point Overflow");
    return res;
}

uint32_t fltimm(int k)
{
    fltconv(k);
    return k == 0 ? fltw[4] : (uint32_t)fltw[4] << 16 | fltw[3];
}

// The next item of a list: blanks skipped; 1 when one stands there.
static int item()
{
    // The character is put back because the converters start reading at lineptr.
    int c = nextnb();
    backch(c);
    return c != 0 && c != ';';
}

void fltdata(int k)
{
    lstcycles = 0x7FFE - k;
    do {
        if (!item())
            errsyntax();
        fltconv(k);
        outabs2(fltw[4]);
        if (k == 3)
            outabs2(0);
        // Format 0 has no further word, format 1 has one, format 2 three and format 3 four, after
        // its zero padding word.
        for (int i = 3; i >= (k == 1 ? 3 : k == 2 ? 1 : k == 3 ? 0 : 4); --i)
            outabs2(fltw[i]);
    } while (chkcomma(0));
}

// One packed-decimal real at the cursor into its 12 bytes.
static void fltpk(uint8_t* out)
{
    int msign = 0, esign = 0, dots = 0, es = 0, ev = 0, adj = 0, nd = 0, sig = 0, pos = 0;
    uint8_t dig[17] = {};
    for (;;) {
        int c = *lineptr & 0x7F;
        if (c == 0 || c == ',' || c == ';')
            break;
        if (c == ' ' || c == '\t') {
            // Blanks before the end of the item are no part of it.
            const char* p = lineptr;
            while (*p == ' ' || *p == '\t')
                ++p;
            // A blank followed by more text falls through and is reported as a non-decimal
            // character.
            if (*p == 0 || *p == ',' || *p == ';')
                break;
        }
        ++lineptr;
        if (c == '+')
            continue;
        if (c == '-') {
            // Each minus flips its sign, so two cancel out.
            if (es)
                esign ^= 1;
            else
                msign ^= 1;
        } else if (c == '.') {
            if (++dots == 2)
                errmsg('w', "More Than One '.' Found");
        } else if (c == 'e' || c == 'E') {
            if (++es == 2)
                errmsg('w', "More Than One 'E' Found");
        } else if (c < '0' || c > '9') {
            errmsg('w', "A Non Decimal Character Found");
        } else if (es) {
            ev = bounded(ev * 10 + (c - '0'));
        } else {
            if (dots)
                ++pos;
            if (!sig && c == '0')
                continue;
            if (!sig) {
                sig = 1;
                // adj is the exponent that puts the first significant digit before the point: 12.5
                // gives 1, and 0.05 gives -2.
                adj = dots ? -pos : 0;
            } else if (!dots) {
                ++adj;
            }
            // Digits past the 17th are dropped, yet those before the point have already raised
            // adj.
            if (nd < 17)
                dig[nd++] = (uint8_t)(c - '0');
        }
    }
    int x = bounded((esign ? -ev : ev) + adj);
    for (int i = 0; i < 12; ++i)
        out[i] = 0;
    if (x > 999) {
        errmsg('w', "Exponent Larger Than +999, Value Set To +/- Infinity");
        out[0] = (uint8_t)(msign << 7 | 0x7F);
        out[1] = 0xFF;
        return;
    }
    if (x < -1015) {
        errmsg('w', "Exponent Less Than -1015, Value Set To +/- Zero");
        out[0] = (uint8_t)(msign << 7 | 0x40);
        return;
    }
    if (x < -999) {
        // Exponents from -1000 to -1015 are brought to -999 by moving the digits right: -1001
        // moves them two places. Going from the last digit down reads each one before it is
        // overwritten; digits pushed off the end are lost without rounding.
        int n = -999 - x;
        for (int i = 16; i >= 0; --i)
            dig[i] = i >= n ? dig[i - n] : 0;
        x = -999;
    }
    int ax = x < 0 ? -x : x;
    // The exponent is stored as three decimal digits, its sign in bit 6: -12 gives 0x40, 0x12 for
    // a positive number.
    out[0] = (uint8_t)(msign << 7 | (x < 0) << 6 | ax / 100);
    out[1] = (uint8_t)((ax / 10 % 10) << 4 | ax % 10);
    out[3] = dig[0];
    for (int i = 0; i < 8; ++i)
        out[4 + i] = (uint8_t)(dig[1 + 2 * i] << 4 | dig[2 + 2 * i]);
}

void fltpkdata()
{
    lstcycles = 0x7FFA;
    do {
        if (!item())
            errsyntax();
        uint8_t b[12];
        fltpk(b);
        for (uint8_t v : b)
            outabs1(v);
    } while (chkcomma(0));
}

// One 64-bit integer at the cursor.
static uint64_t qword()
{
    int neg = 0;
    int c = *lineptr & 0x7F;
    if (c == '+' || c == '-') {
        neg = c == '-';
        ++lineptr;
        c = *lineptr & 0x7F;
    }
    int radix = curradix, dot = 0;
    if (c == '$') {
        int r = lineptr[1] & 0x7F;
        radix = r == '#' ? 10 : r == '%' ? 2 : r == '&' ? 8 : r == '@' ? 16 : 0;
        if (radix == 0)
            errsyntax();
        lineptr += 2;
    } else if (c >= '0' && c <= '9') {
        int p = chrfold[lineptr[1] & 0x7F];
        int r = p == 'b' ? 2 : p == 'd' ? 10 : p == 'h' || p == 'x' ? 16
              : p == 'o' || p == 'q' ? 8 : 0;
        // The letter after a leading 0 wins over the current radix, so 0b1 is binary even when
        // that is 16.
        if (c == '0' && r != 0) {
            radix = r;
            lineptr += 2;
        } else {
            // The radix must be known before the first digit is converted, so the closing point is
            // looked for ahead: 10. is ten in whatever radix is current.
            const char* q = lineptr;
            while (*q >= '0' && *q <= '9')
                ++q;
            if (*q == '.') {
                radix = 10;
                dot = 1;
            }
        }
    } else {
        errsyntax();
    }
    u96 a = {};
    int d;
    while ((d = digval(*lineptr, radix)) >= 0) {
        muladd(a, (uint32_t)radix, (uint32_t)d);
        ++lineptr;
    }
    if (dot && *lineptr == '.')
        ++lineptr;
    // Only the low 64 bits are kept, so a larger number wraps without a report; a minus gives the
    // two's complement.
    uint64_t v = (uint64_t)a.l[1] << 32 | a.l[0];
    return neg ? ~v + 1 : v;
}

void qworddata()
{
    lstcycles = 0x7FF9;
    do {
        if (!item())
            errsyntax();
        uint64_t v = qword();
        for (int s = 48; s >= 0; s -= 16)
            outabs2((uint32_t)(v >> s) & 0xFFFF);
    } while (chkcomma(0));
}
