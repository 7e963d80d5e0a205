// Unit test of macro arguments, argument values, dummy substitution and macro storage.
#include "qvasm.h"
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

// Exercises macro handling piece by piece: getmarg cuts arguments out of a line, argvalstr turns
// an argument with a leading backslash into a number, mcrstr and mcralloc store text and records
// in blocks, and mcrsubst replaces dummies in a line. The line routines work on the globals
// linebuf and lineptr, so setline loads a line first and at tells how far the cursor went. Calls
// that should fail run inside aborts, which catches the qabort exception.
static int fails;

static void check(bool ok, const char* what)
{
    if (!ok) {
        printf("macro.cpp: failed: %s\n", what);
        ++fails;
    }
}

// Puts a text into linebuf with the cursor at its start.
static void setline(const char* s)
{
    snprintf(linebuf, LINESIZE, "%s", s);
    lineptr = linebuf;
    errclear();
}

static int at() { return (int)(lineptr - linebuf); }

// Runs f and tells whether it ended with a 'q' error.
template <class F> static bool aborts(F f)
{
    try {
        f();
    } catch (qabort&) {
        return true;
    }
    return false;
}

static void arguments()
{
    char buf[NAMESIZE];

    setline("abc,def");
    getmarg(buf);
    check(strcmp(buf, "abc") == 0 && at() == 3, "an argument ends before a comma");
    setline("  x+1 y");
    getmarg(buf);
    check(strcmp(buf, "x+1") == 0 && at() == 5, "blanks before, a blank after");
    setline("a\tb");
    getmarg(buf);
    check(strcmp(buf, "a") == 0 && at() == 1, "a TAB ends an argument");
    setline("ab;c");
    getmarg(buf);
    check(strcmp(buf, "ab") == 0 && at() == 2, "a ';' ends an argument and stays");
    setline(",x");
    getmarg(buf);
    check(buf[0] == 0 && at() == 0, "a comma first gives an empty argument");
    setline("");
    getmarg(buf);
    check(buf[0] == 0, "the end of the line gives an empty argument");
    setline("^/a, b;c/ d");
    getmarg(buf);
    // The closing '/' stands at index 8 and is consumed with the argument, so the cursor ends at
    // 9.
    check(strcmp(buf, "a, b;c") == 0 && at() == 9, "^/delimited/ keeps blanks, commas, ';'");
    setline("^;x y;");
    getmarg(buf);
    check(strcmp(buf, "x y") == 0, "';' as the delimiter");
    setline("^//");
    getmarg(buf);
    check(buf[0] == 0 && at() == 3, "an empty delimited argument");
    setline("^/abc");
    check(aborts([&] { getmarg(buf); }), "an unterminated delimited argument is 'q'");
    setline("^");
    check(aborts([&] { getmarg(buf); }), "'^' at the end of the line is 'q'");

    std::string s255(255, 'k'), s300(300, 'k');
    setline(s255.c_str());
    getmarg(buf);
    check(strlen(buf) == 255 && at() == 255, "255 characters are kept");
    setline((s300 + ",z").c_str());
    getmarg(buf);
    // The copy stops at 255, but the cursor still passes all 300 characters, so the next argument
    // starts at the comma.
    check(strlen(buf) == 255 && at() == 300, "a longer argument is cut to 255 and read to its end");
    setline(("^/" + s300 + "/,z").c_str());
    getmarg(buf);
    // Two opening characters, 300 of text and the closing one put the cursor at 303.
    check(strlen(buf) == 255 && at() == 303, "a longer delimited argument is cut to 255");
}

static void values()
{
    char buf[NAMESIZE];
    setline("keep this line");
    // A cursor in the middle of the line shows that it is restored, not just set back to the
    // start.
    lineptr = linebuf + 5;
    int radix[3] = {16, 10, 8};
    // The sum is ten each time, written A in radix 16, 10 in radix 10 and 12 in radix 8.
    const char* want[3] = {"A", "10", "12"};
    for (int i = 0; i < 3; ++i) {
        curradix = radix[i];
        strcpy(buf, "\\5+5");
        argvalstr(buf);
        check(strcmp(buf, want[i]) == 0, "\\5+5 is printed in the current radix");
    }
    check(strcmp(linebuf, "keep this line") == 0 && at() == 5, "the line and the cursor are kept");
    curradix = 10;
    strcpy(buf, "5+5");
    argvalstr(buf);
    check(strcmp(buf, "5+5") == 0, "an argument without '\\' stays as it is");
    strcpy(buf, "\\(1+");
    check(aborts([&] { argvalstr(buf); }), "a bad expression is 'q'");
    check(strcmp(linebuf, "keep this line") == 0 && at() == 5, "the line is kept after a 'q'");
}

static void storage()
{
    mcrreset();
    int before = mcrblk;
    // With its end the string takes 4 bytes, so where pointers have 8 the record after it is
    // aligned only if padding goes in between.
    mcrstr("abc");
    void* p = mcralloc(24);
    check(((uintptr_t)p % alignof(void*)) == 0, "records are aligned for pointers");
    for (int i = 0; i < 100; ++i)
        mcralloc(100);
    int used = mcrblk - before;
    // Eleven blocks hold 99 records, and the hundredth opens the twelfth.
    check(used == 12, "100 records of 100 bytes take 12 blocks, 9 in each");
    mcrreset();
    for (int i = 0; i < 100; ++i)
        mcralloc(100);
    check(mcrblk - before == used, "the blocks are reused after a reset");
    const char* s = mcrstr(std::string(2000, 'x').c_str());
    check(strlen(s) < 1024, "a string longer than a block is cut");
}

// A definition "m a, ?lab" run with the arguments "XYZ" and "10000$".
static void substitution()
{
    mcrreset();
    macdef* d = mcrnew(0, "m");
    setline("a, ?lab");
    mcradddum(d);
    // mcradddum takes one name and leaves the comma, which has to be passed before the next call.
    chkcomma(0);
    mcradddum(d);
    check(d->md_ndum == 2 && strcmp(d->md_dumlast->mn_text, "?lab") == 0, "two dummies, '?' kept");

    // The nodes form a list in the order of the dummies: a gets XYZ and lab gets 10000$.
    mcrnode args[2] = {{&args[1], "XYZ"}, {nullptr, "10000$"}};
    mcrrun run;
    memset(&run, 0, sizeof run);
    run.mr_def = d;
    run.mr_args = args;

    struct row { const char* in; const char* out; };
    // An apostrophe touching a dummy joins it to its neighbour and disappears, one on each side,
    // so x''a keeps its first one. Letters or digits touching the name prevent the match, as in a1
    // and 10a. Text after ';' is left alone, and '?' is not part of the name, so ?lab becomes
    // ?10000$.
    static const row rows[] = {
        {" .byte a", " .byte XYZ"},
        {"lab: .word a+lab", "10000$: .word XYZ+10000$"},
        {"x'a'y", "xXYZy"},
        {"'a", "XYZ"},
        {"x''a", "x'XYZ"},
        {"aa a1 1a 10a", "aa a1 1a 10a"},
        {" .ascii \"a\"", " .ascii \"XYZ\""},
        {"a ; a", "XYZ ; a"},
        {"A", "A"},
        {"?lab", "?10000$"},
    };
    for (const row& r : rows) {
        setline(r.in);
        mcrsubst(&run);
        if (strcmp(linebuf, r.out) != 0) {
            printf("macro.cpp: \"%s\" became \"%s\", wanted \"%s\"\n", r.in, linebuf, r.out);
            ++fails;
        }
    }

    opts['z' - 'a'] = 1;
    setline("A");
    mcrsubst(&run);
    check(strcmp(linebuf, "XYZ") == 0, "with -z dummies match in any case");
    opts['z' - 'a'] = 0;

    // Each substitution adds 2 characters; the one that would reach 760 is not made.
    std::string line;
    for (int i = 0; i < 380; ++i)
        line += "a ";
    // Ten characters short of the longest line, LINESIZE - 1. Replacing a by XYZ adds 2, so five
    // replacements fit and a sixth would go past the end.
    line.resize(LINESIZE - 1 - 10);
    setline(line.c_str());
    mcrsubst(&run);
    size_t n = strlen(linebuf);
    check(n < LINESIZE && n >= LINESIZE - 2, "substitution stops before 760 characters");
    check(strncmp(linebuf, "XYZ XYZ XYZ XYZ XYZ a", 21) == 0, "five substitutions fit");
}

int main()
{
    symboot();
    arguments();
    values();
    storage();
    substitution();
    if (fails)
        printf("%d failures\n", fails);
    return fails ? 1 : 0;
}
