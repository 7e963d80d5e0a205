// qelscn: checks the code bytes of a listing against the expected bytes in its comments.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "lstcom.h"

// Layout by radix (hexadecimal, octal, decimal), then address width 2 / 3 / 4.
struct scnfmt {
    int n;  // address column
    int e;  // address digits
    int d;  // code bytes per line
};
static const scnfmt scnfmts[3][3] = {
    {{3, 4, 6}, {6, 6, 7}, {4, 8, 7}},
    {{3, 6, 4}, {5, 8, 5}, {2, 11, 5}},
    {{4, 5, 4}, {5, 8, 5}, {3, 10, 5}},
};

static int ignrel;          // option i: relocation marks are not compared
static int lastsemi;        // option c: the comment starts at the last ';'


static int isdig(int c) { return (chrclass[c & 0x7F] & digclass[radix]) != 0; }

static void usage(int code)
{
    std::printf("Usage: [-dqx234i] file\n");
    std::exit(code);
}

// One side blank for n positions from p: blanks are passed over, and a tab or the end counts
// as blank for every position left (a reading cursor would stay there). Nothing is consumed.
static int sideblank(size_t p, int n)
{
    for (int i = 0; i < n; ++i, ++p) {
        if (p >= line.size() || line[p] == '\t')
            return 1;
        if (line[p] != ' ')
            return 0;
    }
    return 1;
}

// Both sides blank for n positions; the cursors do not move.
static int bothblank(size_t lp, size_t cp, int n) { return sideblank(lp, n) && sideblank(cp, n); }

// Compares n characters of both sides; 1 when the line differs.
static int compare(size_t& lp, size_t& cp, int n)
{
    for (int i = 0; i < n; ++i) {
        int a = chrfold[at(lp) & 0x7F], b = chrfold[at(cp) & 0x7F];
        if (a != b && ((isdig(a) && isdig(b)) || !ignrel))
            return 1;
        if (lp < line.size())
            ++lp;
        if (cp < line.size())
            ++cp;
    }
    return 0;
}

// The code-line test and the comparison of one line: -1 no code line, 0 same, 1 differs.
static int scanline()
{
    const scnfmt& f = scnfmts[radix][width - 2];
    size_t n = f.n, e = f.e;
    for (size_t i = 2; i < n; ++i)
        if (at(i) != ' ')
            return -1;
    for (size_t i = n; i < n + e; ++i)
        if (!isdig(at(i)))
            return -1;
    if (!isdig(at(n + e + 1)))
        return -1;
    size_t semi = lastsemi ? line.rfind(';') : line.find(';', n + e);
    if (semi == std::string::npos || semi < n + e || semi + 1 >= line.size())
        return -1;

    int d = f.d;
    if (at(width == 2 ? 22 : 30) == '[')
        --d;
    const int w = radix == 0 ? 3 : 4;
    size_t lp = n + e, cp = semi + 1;
    int first = w;
    if (isdig(at(cp))) {
        ++lp;
        first = w - 1;
    }
    if (bothblank(lp, cp, 2))
        return 0;
    if (compare(lp, cp, first))
        return 1;
    for (int k = 1; k < d; ++k) {
        if (bothblank(lp, cp, 3))
            return 0;
        if (compare(lp, cp, w))
            return 1;
    }
    return 0;
}

static int run(int argc, char** argv)
{
    std::printf("\n");
    const char* name = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char* p = argv[i];
        if (*p == '-') {
            for (++p; *p; ++p) {
                if (layoutopt(*p))
                    continue;
                switch (*p) {
                case 'i': case 'I': ignrel = 1; break;
                case 'c': case 'C': lastsemi = 1; break;
                default: usage(3);
                }
            }
        } else if (name) {
            std::printf("?QELSCN-E-Too many input files\n\n");
            return 3;
        } else {
            name = p;
        }
    }
    if (!name)
        usage(1);
    FILE* fp = std::fopen(name, "r");
    if (!fp) {
        std::printf("?QELSCN-E-File %s not found\n\n", name);
        return 3;
    }
    int codelines = 0, diffs = 0;
    while (readln(fp)) {
        int r = scanline();
        if (r < 0)
            continue;
        ++codelines;
        if (r > 0) {
            ++diffs;
            std::fputs("''", stdout);
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputs("''\r\n", stdout);
        }
    }
    std::fclose(fp);
    if (codelines) {
        std::printf("%d code difference(s) found in file %s\n\n", diffs, name);
    } else {
        std::printf("?QELSCN-E-Invalid File Format\n\n");
        ++diffs;
    }
    return diffs ? 2 : 0;
}

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (std::bad_alloc&) {
        std::printf("?QELSCN-E-Out of memory\n\n");
        return 3;
    }
}
