// Unit test of the listing: relocation marks of every mode, cycle column widths, long byte runs.
#include "qvasm.h"
#include <cstdio>
#include <cstring>
#include <string>

// Calls the listing routines directly and compares the text they leave in two temporary files,
// lstfp for the listing and hlrfp for its companion records. The tests set globals such as opts,
// lstctl, lineno and cycwidth, call an output routine and take the result with drain, which also
// empties the file for the next step. Options and controls changed on the way are put back,
// because the tests share them. Mismatches are counted in fails, which decides the exit status.
static int fails;

static void check(bool ok, const char* what)
{
    if (!ok) {
        std::printf("FAIL: %s\n", what);
        fails++;
    }
}

static void setopt(char c, int n) { opts[c - 'a'] = n; }

// Everything written to fp since it was opened, and a fresh empty file.
static std::string drain(FILE*& fp)
{
    std::string s;
    // Besides going back to the start, the rewind is the positioning call that stdio requires
    // between writing a stream and reading it.
    std::rewind(fp);
    int c;
    while ((c = std::getc(fp)) != EOF)
        s.push_back((char)c);
    std::fclose(fp);
    // The parameter is a reference, so lstfp or hlrfp itself moves to the new file and later
    // output starts from nothing.
    fp = std::tmpfile();
    return s;
}

// The mark lstflag writes for one flag word.
static char mark(int flag)
{
    lstflag(flag);
    std::string s = drain(lstfp);
    // Anything but exactly one character gives '?', which is none of the expected marks, so a
    // missing or doubled mark fails too.
    return s.size() == 1 ? s[0] : '?';
}

static void testmarks()
{
    setopt('f', 0);
    check(mark(LF_REL) == ' ', "no -f: a relocatable byte gets a blank");
    setopt('f', 1);
    check(mark(LF_REL) == '`' && mark(LF_REL | LF_B2 | RM_PCREL) == '`', "-f: backquote");
    check(mark(0) == ' ' && mark(RM_PCREL) == ' ', "-f: absolute byte gets a blank");
    setopt('f', 2);
    struct { int mode; const char* letters; } rows[] = {
        {RM_PCREL, "pqPQ"},
        {RM_PCREL | RM_PAGED, "pqPQ"},
        {RM_PAGED, "*nMN"},
        {RM_PAGE0, "*nMN"},
        {RM_UNSIGNED, "uvUV"},
        {RM_SIGNED, "rsRS"},
        {RM_BYTESEL | 1, "rsRS"},
        {0, "rsRS"},
        {0x0F00 | RM_SYMREF, "rsRS"},
    };
    // Same order as the four letters of a row: byte 0 has the letter at index 0, LF_B3 the one at
    // index 3.
    const int pos[4] = {0, LF_B1, LF_B2, LF_B3};
    for (auto& r : rows)
        for (int i = 0; i < 4; ++i) {
            char want = r.letters[i];
            char got = mark(LF_REL | pos[i] | r.mode);
            if (got != want) {
                std::printf("FAIL: -ff mode %04X byte %d: '%c', expected '%c'\n", r.mode, i, got, want);
                fails++;
            }
        }
    check(mark(RM_PCREL | LF_B1) == ' ', "-ff: absolute byte gets a blank");
    setopt('f', 3);
    check(mark(LF_REL | LF_B3 | RM_UNSIGNED) == 'V', "-f three times acts as -ff");
    setopt('f', 0);
}

static void setline(int type, uint32_t value, int n, int cycles, const char* src)
{
    lsttype = type;
    lstvalue = value;
    lstcycles = cycles;
    lstclear();
    // The bytes run from 0x10 to 0x4F and start over after 64, so byte 378 is 0x10 + 58 = 0x4A,
    // which testlong looks for.
    for (int i = 0; i < n; ++i)
        lstcap(0x10 + (i & 0x3F), 0);
    lstsrc = (char*)src;
}

static void testcycles()
{
    static char src[] = "\t.opcode\t1";
    lstctl = 0x3FF;
    lineno = 7;
    struct { int width; int clamped; const char* line; } rows[] = {
        {0, 2, "   0000 10 11 12 13 14[12]    7 \t.opcode\t1\n"},
        {2, 2, "   0000 10 11 12 13 14[12]    7 \t.opcode\t1\n"},
        {3, 3, "   0000 10 11 12 13 14[ 12]    7 \t.opcode\t1\n"},
        {4, 4, "   0000 10 11 12 13 14[  12]    7 \t.opcode\t1\n"},
        {9, 4, "   0000 10 11 12 13 14[  12]    7 \t.opcode\t1\n"},
    };
    for (auto& r : rows) {
        cycwidth = r.width;
        setline(4, 0, 5, 12, src);
        lstline();
        std::string s = drain(lstfp);
        // lstline also corrects the global: 0 becomes 2 and 9 becomes 4, so the stored width is
        // checked beside the text.
        if (s != r.line || cycwidth != r.clamped) {
            std::printf("FAIL: cycle width %d: cycwidth %d, line '%s'\n", r.width, cycwidth, s.c_str());
            fails++;
        }
    }
    cycwidth = 3;
    setline(1, 0, 0, 0x4000, src);
    lstline();
    // The blanks stand for 7 columns up to the end of the address, 5 bytes of 3 columns and a
    // 5-column count such as [ 12]: 7 + 15 + 5 = 27.
    check(drain(lstfp) == std::string(27, ' ') + "    7 \t.opcode\t1\n", "cycle width 3 moves a source line");
    cycwidth = 2;
}

static void testlong()
{
    static char src[] = "x";
    lineno = 1;
    // Records left by testcycles would otherwise come before the one expected first.
    drain(hlrfp);
    setline(4, 0x10, 400, 0x4000, src);
    lstline();
    std::string s = drain(lstfp);
    int lines = 0;
    size_t last = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '\n') {
            ++lines;
            if (i + 1 < s.size())
                last = i + 1;
        }
    // The first line and 62 full continuation lines of 6 bytes make 378, and the last line takes
    // the other 2.
    check(lines == 64, "380 captured bytes: one line of 6 and 63 continuation lines");
    check(s.compare(last, std::string::npos, "        4A 4B\n") == 0, "the last continuation line holds 2 bytes");
    std::string h = drain(hlrfp);
    check(h.compare(0, 10, " 67 04 06\n") == 0, "first companion record: 6 bytes");
    check(h.size() >= 10 && h.compare(h.size() - 10, 10, " 04 04 02\n") == 0, "last companion record: 2 bytes");
}

static void testnofield()
{
    static char src[] = "y";
    lineno = 3;
    lstctl = LC_CYC;
    setline(1, 0, 0, 0x4000, src);
    lstline();
    check(drain(lstfp).empty() && drain(hlrfp).empty(), "a line with no field written: no text, no record");
    setopt('r', 2);
    setline(1, 0, 0, 0x4000, src);
    lstline();
    check(drain(hlrfp) == "      3 80 01 00\n", "with -rr it gets the record of a line that is not listed");
    setopt('r', 0);
    lstctl = 0x3FF;
}

static void testradix()
{
    static const uint8_t b[3] = {0x00, 0x7F, 0xFF};
    static const uint16_t f[3] = {0, 0, 0};
    const char* want[3] = {" 00 7F FF", " 000 177 377", " 000 127 255"};
    for (int r = 0; r < 3; ++r) {
        // 0 selects hexadecimal, 1 octal and 2 decimal, so 200 comes out as C8, 310 and 200.
        lstradix = r;
        lstbytes(b, f, 3);
        check(drain(lstfp) == want[r], "lstbytes formats by radix");
        hlrrec(0x7F, 5, 200);
        check(drain(hlrfp) == std::string(r == 0 ? " 7F 05 C8\n" : r == 1 ? " 177 005 310\n" : " 127 005 200\n"),
              "hlrrec formats by radix");
    }
    lstradix = 0;
}

int main()
{
    setaddrw(2);
    symboot();
    passno = 2;
    lstfp = std::tmpfile();
    hlrfp = std::tmpfile();
    setopt('p', 1);
    testmarks();
    testcycles();
    testlong();
    testnofield();
    testradix();
    return fails ? 1 : 0;
}
