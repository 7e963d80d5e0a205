// qelscn: checks the code bytes of a listing against the expected bytes in its comments.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

// Character classes of the assemblers, indexed by the low 7 bits.
static const uint8_t chrclass[128] = {
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00, 0x80, 0x80, 0x00, 0x80, 0x80, 0x80,
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
    //  sp     !     "     #     $     %     &     '     (     )     *     +     ,     -     .     /
    0x00, 0x00, 0x00, 0x00, 0x01, 0x04, 0x04, 0x00, 0x00, 0x00, 0x04, 0x04, 0x00, 0x04, 0x01, 0x04,
    //   0     1     2     3     4     5     6     7     8     9     :     ;     <     =     >     ?
    0x7A, 0x7A, 0x72, 0x72, 0x72, 0x72, 0x72, 0x72, 0x62, 0x62, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00,
    //   @     A     B     C     D     E     F     G     H     I     J     K     L     M     N     O
    0x00, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    //   P     Q     R     S     T     U     V     W     X     Y     Z     [     \     ]     ^     _
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x04, 0x01,
    //   `     a     b     c     d     e     f     g     h     i     j     k     l     m     n     o
    0x00, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    //   p     q     r     s     t     u     v     w     x     y     z     {     |     }     ~   DEL
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x04, 0x00, 0x00, 0x00,
};

// Lower-case fold: the identity except A-Z.
static const uint8_t chrfold[128] = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40,  'a',  'b',  'c',  'd',  'e',  'f',  'g',  'h',  'i',  'j',  'k',  'l',  'm',  'n',  'o',
     'p',  'q',  'r',  's',  't',  'u',  'v',  'w',  'x',  'y',  'z', 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,
};

constexpr uint8_t C_OCT = 0x10, C_DEC = 0x20, C_HEX = 0x40;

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
static const uint8_t digclass[3] = {C_HEX, C_OCT, C_DEC};

static int radix;           // 0 hexadecimal, 1 octal, 2 decimal
static int width = 2;       // address width in bytes
static int ignrel;          // option i: relocation marks are not compared
static int lastsemi;        // option c: the comment starts at the last ';'

static std::string line;    // the current listing line

// The character at a column; past the end of the line a blank.
static int at(size_t i) { return i < line.size() ? (uint8_t)line[i] : ' '; }
static int isdig(int c) { return (chrclass[c & 0x7F] & digclass[radix]) != 0; }

// Reads one whole line, line ends and carriage returns removed, trailing blanks and tabs
// stripped; 0 at the end of the file.
static int readln(FILE* fp)
{
    line.clear();
    int c = std::getc(fp);
    if (c == EOF)
        return 0;
    for (; c != EOF && c != '\n'; c = std::getc(fp))
        if (c != '\r')
            line.push_back((char)c);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    return 1;
}

static void usage(int code)
{
    std::printf("Usage: [-dqx234i] file\n");
    std::exit(code);
}

// Both sides blank (blank, tab or end) for n positions; the cursors do not move.
static int bothblank(size_t lp, size_t cp, int n)
{
    for (int i = 0; i < n; ++i) {
        int a = lp + i < line.size() ? line[lp + i] : ' ';
        int b = cp + i < line.size() ? line[cp + i] : ' ';
        if ((a != ' ' && a != '\t') || (b != ' ' && b != '\t'))
            return 0;
    }
    return 1;
}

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
                switch (*p) {
                case 'd': case 'D': radix = 2; break;
                case 'q': case 'Q': radix = 1; break;
                case 'x': case 'X': radix = 0; break;
                case '2': width = 2; break;
                case '3': width = 3; break;
                case '4': width = 4; break;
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
