// qelcnv: turns a listing into a self-checking source file (a.out).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "lstcom.h"

// Layout by radix (hexadecimal, octal, decimal), then address width 2 / 3 / 4.
struct cnvfmt {
    int n;  // address column
    int e;  // address digits
    int w;  // digits per code byte
    int d;  // code bytes per line
};
// In all nine rows n + e + d * (w + 1) gives 25 for width 2 and 33 for the wider ones, the same c
// that convline starts from, so a changed row must keep that sum.
static const cnvfmt cnvfmts[3][3] = {
    {{3, 4, 2, 6}, {6, 6, 2, 7}, {4, 8, 2, 7}},
    {{3, 6, 3, 4}, {5, 8, 3, 5}, {2, 11, 3, 5}},
    {{4, 5, 3, 4}, {5, 8, 3, 5}, {3, 10, 3, 5}},
};

static int cycdig = 2;      // digits of the listing's cycle column

static std::string outl;    // the line being written to a.out

static int cls(int c) { return chrclass[c & 0x7F]; }
static int isdig(int c) { return (cls(c) & digclass[radix]) != 0; }

static void usage(int code)
{
    std::printf("Usage: [-dqx234] file\n");
    std::exit(code);
}

// Converts one listing line, writing the source line it yields to out.
static void convline(FILE* out)
{
    const cnvfmt& f = cnvfmts[radix][width - 2];
    const int k = cycdig - 2;
    size_t c = width == 2 ? 25 : 33;
    const size_t l = (width == 2 ? 26 : 34) + k;
    const size_t s = (width == 2 ? 32 : 40) + k;
    int d = f.d;
    // A bracketed cycle count takes the place of the last code byte: in width 2 with two digits,
    // '[' is at 22 and ']' at 25. Pulling c back keeps the cycle digits out of the scan for end
    // below.
    if (at(c - 3) == '[' && at(c + k) == ']') {
        c -= radix == 0 ? 3 : 4;
        --d;
    }

    // Address and byte fields hold only digits and blanks.
    const size_t n = f.n, e = f.e, w = f.w;
    const size_t fields = n + e + (size_t)d * (w + 1);
    for (size_t i = n; i < fields; ++i)
        if (!isdig(at(i)) && cls(at(i)) != 0)
            return;

    int code = 1;
    for (size_t i = n + e + 1; i <= n + e + w; ++i)
        if (!isdig(at(i)))
            code = 0;
    // Without a full first byte the line is plain source. Its five-column number field must be
    // decimal digits or blanks, or the line is dropped; one too short to reach s gives an empty
    // line.
    if (!code) {
        for (size_t i = l; i < l + 5; ++i)
            if (!(cls(at(i)) & C_DEC) && cls(at(i)) != 0)
                return;
        if (line.size() > s)
            std::fwrite(line.data() + s, 1, line.size() - s, out);
        std::putc('\n', out);
        return;
    }

    size_t end = 0;
    for (size_t i = 0; i < c; ++i)
        if (isdig(at(i)))
            end = i + 1;
    if (line.size() <= s)
        return;
    // The old comment is cut together with the tabs before it; blanks there stay and count towards
    // col.
    size_t stop = line.find(';', s);
    if (stop == std::string::npos)
        stop = line.size();
    else
        while (stop > s && line[stop - 1] == '\t')
            --stop;
    outl.assign(line, s, stop - s);
    int col = 0;
    for (char ch : outl)
        col = ch == '\t' ? (col / 8 + 1) * 8 : col + 1;
    // Long text gets one tab, or two from a column such as 47, where one would advance a single
    // column. Shorter text is padded to 40: from 13 the stops are 16, 24, 32, 40.
    if (col > 39) {
        outl.push_back('\t');
        if (col % 8 == 7)
            outl.push_back('\t');
    } else {
        for (; col < 40; col = (col / 8 + 1) * 8)
            outl.push_back('\t');
    }
    outl.push_back(';');
    // The copy starts at the separator after the address, so hexadecimal bytes A9 00 come out as
    // "; A9 00".
    if (end > n + e)
        outl.append(line, n + e, end - (n + e));
    outl.push_back('\n');
    std::fwrite(outl.data(), 1, outl.size(), out);
}

static int run(int argc, char** argv)
{
    std::printf("\n");
    FILE* in = nullptr;
    FILE* out = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char* p = argv[i];
        if (*p == '-') {
            for (++p; *p; ++p) {
                if (layoutopt(*p))
                    continue;
                switch (*p) {
                case 'n': case 'N':
                    // The digit is consumed here, or the loop would offer it to layoutopt next.
                    if (p[1] >= '2' && p[1] <= '4')
                        cycdig = *++p - '0';
                    break;
                default: usage(3);
                }
            }
        } else if (in) {
            std::printf("\r\nToo many files.\r\n");
            return 3;
        } else {
            in = std::fopen(p, "r");
            if (!in) {
                std::printf("\r\nFile %s not found\r\n", p);
                return 3;
            }
            out = std::fopen("a.out", "w");
            if (!out) {
                std::printf("\r\nFile a.out not opened\r\n");
                return 3;
            }
        }
    }
    if (!in)
        usage(1);
    // Conversion starts after all arguments are read, so options behind the file name count too.
    while (readln(in))
        convline(out);
    std::fclose(in);
    std::fclose(out);
    return 0;
}

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (std::bad_alloc&) {
        std::printf("\r\nOut of memory\r\n");
        return 3;
    }
}
