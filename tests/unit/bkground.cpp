// Unit tests of the statement helpers of back ends, through the real line buffer, lexer and output.
#include "bkcom.h"
#include "unitcheck.h"
#include <string>

static int at() { return (int)(lineptr - linebuf); }

static bool hasletter(int c)
{
    for (int i = 0; i < errnlet; ++i)
        if (errlets[i] == c)
            return true;
    return false;
}

// A fresh pass-2 line: no errors, no captured bytes, "." at 0x100 in _CODE.
static void newline()
{
    errclear();
    lstclear();
    passno = 2;
    lcsym->sy_area = &_CODE;
    lcsym->sy_value = 0x100;
}

// The text written to a temporary object file since it was opened, and the file closed.
static std::string drainobj()
{
    std::string s;
    if (objfp == nullptr)
        return s;
    std::rewind(objfp);
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, objfp)) > 0)
        s.append(buf, n);
    std::fclose(objfp);
    objfp = nullptr;
    return s;
}

static void openobj()
{
    objfp = std::tmpfile();
    outflush('I');
}

static void testbselswap()
{
    struct row { const char* in; int blanks; const char* out; int swapped; };
    static const row rows[] = {
        {"<#x", 0, "#<x", 1},
        {">#x", 0, "#>x", 1},
        {"  <#x", 0, "  #<x", 1},       // blanks before the operand
        {"\t>#5,x", 1, "\t#>5,x", 1},
        {"< #x", 0, "< #x", 0},         // blanks between: only with the flag
        {"< #x", 1, "# <x", 1},
        {">\t\t#x", 1, "#\t\t>x", 1},
        {"<x", 1, "<x", 0},             // the byte-select operator stays
        {"#<x", 1, "#<x", 0},
        {"<", 1, "<", 0},               // the line ends
        {"<;#", 1, "<;#", 0},
        {"", 1, "", 0},
        {"x <#", 1, "x <#", 0},         // only at the operand's start
    };
    for (const row& r : rows) {
        setline(r.in);
        lineptr = linebuf;
        int got = bselswap(r.blanks);
        char what[96];
        std::snprintf(what, sizeof what, "bselswap(%d) on \"%s\"", r.blanks, r.in);
        check(got == r.swapped && std::strcmp(linebuf, r.out) == 0 && at() == 0, what);
    }
    // Through the evaluator: '<#0x1234' reads as the immediate low byte.
    setline(">#0x1234");
    bselswap(0);
    check(nextnb() == '#', "bselswap: '#' first");
    expval e;
    expclear(&e);
    evalexp(&e);
    check(e.e_addr == 0x12, "bselswap: '>' then applies to the immediate value");
}

// Cycle tables: base entries by the first byte, pages selected by entries 0x81-0x84.
static uint8_t base[256], page1[256], page2[256], page3[256], loop4[256];
static const uint8_t* const pages[] = {page1, page2, page3, loop4};

static void cyctables()
{
    for (int i = 0; i < 256; ++i) {
        base[i] = 0x80;
        page1[i] = 0x80;
        page2[i] = 0x80;
        page3[i] = 0x80;
        loop4[i] = 0x84;    // a table fault: every entry selects its own page again
    }
    base[0x22] = 2;
    base[0x10] = 0x81;      // page 1 by the next byte
    base[0x11] = 0x82;
    base[0x12] = 0x84;
    base[0x13] = 0x85;      // beyond the pages
    base[0x14] = 0xFE;
    page1[0x33] = 7;
    page2[0x44] = 0x83;     // page 3 by the next byte
    page3[0x55] = 9;
    page3[0x56] = 0x81;     // a third step
    page1[0x34] = 0x81;     // a fourth one
    page3[0x66] = 11;
}

// The cycle code left by one statement of the given bytes, after a line that left other bytes.
static int cycles(const cycdef* t, std::initializer_list<int> bytes, int before = 0)
{
    newline();
    for (int i = 0; i < 8; ++i)
        lstbyt[i] = 0x22;   // what an earlier line left behind
    for (int i = 0; i < before; ++i)
        outabs1(0x22);
    cycbegin();
    for (int b : bytes)
        outabs1((uint32_t)b);
    cycend(t);
    return lstcycles;
}

static void testcycles()
{
    cyctables();
    static const cycdef t = {base, 0, pages, nullptr, 4};
    check(cycles(&t, {0x22}) == 2, "cycend: the entry of the first byte");
    check(cycles(&t, {}) == 0x4000, "cycend: no bytes, no count (not the earlier line's byte)");
    check(cycles(&t, {0x01}) == 0x4000, "cycend: an entry 0x80 is no count");
    check(cycles(&t, {0x10, 0x33}) == 7, "cycend: a page by the second byte");
    check(cycles(&t, {0x10}) == 0x4000, "cycend: a page with no byte left to index it");
    check(cycles(&t, {0x11, 0x44, 0x55}) == 9, "cycend: a chain of two pages");
    check(cycles(&t, {0x11, 0x44, 0x56, 0x33}) == 7, "cycend: a chain of three pages");
    check(cycles(&t, {0x11, 0x44, 0x56, 0x34, 0x33}) == 0x4000, "cycend: a fourth step is refused");
    check(cycles(&t, {0x12, 0x12, 0x12, 0x12, 0x12, 0x12}) == 0x4000, "cycend: a looping page ends");
    check(cycles(&t, {0x13, 0x33}) == 0x4000, "cycend: an entry beyond the pages");
    check(cycles(&t, {0x14}) == 0x4000, "cycend: with pages, 0xFE selects a page beyond them");
    check(cycles(&t, {0x22}, 3) == 2, "cycend: positions count from the statement's first byte");
    check(cycles(&t, {}, 3) == 0x4000, "cycend: earlier code on the line is not the statement's");

    // Without pages every entry is final.
    static const cycdef flat = {base, 0, nullptr, nullptr, 0};
    check(cycles(&flat, {0x10, 0x33}) == (0x81 | 0x7F00), "cycend: no pages, 0x81 is a code");

    // Z80 style: pages 1-2 by byte 1, page 3 by byte 3 (the opcode behind a displacement).
    static const uint8_t ppos[] = {1, 1, 3, 1};
    static const cycdef z = {base, 0, pages, ppos, 4};
    check(cycles(&z, {0x11, 0x44, 0x99, 0x66}) == 11, "cycend: a page indexed by byte 3");
    check(cycles(&z, {0x11, 0x44, 0x99}) == 0x4000, "cycend: byte 3 not captured");

    // Words written low byte first: the table is indexed by the high byte, byte 1.
    static const cycdef w = {base, 1, nullptr, nullptr, 0};
    hlsym->sy_value = 0;
    newline();
    cycbegin();
    outabs2(0x2201);
    cycend(&w);
    check(lstcycles == 2, "cycend: the high byte of a low-first word");
    newline();
    cycbegin();
    outabs1(0x22);
    cycend(&w);
    check(lstcycles == 0x4000, "cycend: the high byte not captured");
    hlsym->sy_value = 1;

    // Codes set by the statement itself.
    newline();
    cycbegin();
    outabs1(0x22);
    lstcycles = 0xFF;
    cycend(&t);
    check(lstcycles == 0x7FFF, "cycend: a directive code is ORed with 0x7F00");
    lstcycles = 5;
    cycfinal();
    check(lstcycles == 5, "cycfinal: a count stays");

    newline();
    cycbegin();
    outabs1(0x10);
    outabs1(0x20);
    check(cycbyte(0) == 0x10 && cycbyte(1) == 0x20 && cycbyte(2) == -1 && cycbyte(-1) == -1,
          "cycbyte: the statement's bytes only");
}

static void testrefuse()
{
    struct row { const char* in; int end; };
    static const row rows[] = {
        {"bbr3 $12,label ; comment", 15},
        {"bbr3 $12,label", 14},
        {"cp #';',x ; c", 10},          // a ';' as a character constant
        {"nop nop", 7},                 // the whole rest of the line
    };
    for (const row& r : rows) {
        newline();
        setline(r.in);
        lineptr = linebuf + 4;
        lstcycles = 0x80;
        refuseop('o', "Invalid For The 6500");
        char what[96];
        std::snprintf(what, sizeof what, "refuseop on \"%s\"", r.in);
        check(at() == r.end && lstcycles == 0xFE && errnlet == 1 && errlets[0] == 'o', what);
        check(reported("<o> Invalid For The 6500\n") && errcount > 0, "refuseop: the text as given");
        check(nextop() == 0 && lstcnt == 0, "refuseop: nothing left to assemble");
    }
}

static void testopend()
{
    struct row { const char* in; int delim; int end; int comma; };
    static const row rows[] = {
        {"a,b;c", 0, 3, 1},
        {"a,b", 0, 3, 1},
        {"", 0, 0, -1},
        {";x,y", 0, 0, -1},
        {"#';,x", 0, 5, 3},             // ';' is a character constant
        {"#',;x", 0, 3, -1},            // ',' is one too
        {"\"a;\";x,y", 0, 4, -1},      // two characters after a double quote; the second quote is plain
        {"\"ab,c;", 0, 5, 3},
        {"af',b;c", 0, 5, 3},           // a quote after a letter is no constant
        {"ex af,af';c", 0, 9, 5},
        {"'x';y", 0, 3, -1},            // the closing quote is left alone
        {"'-';y", 0, 3, -1},            // also after an operator constant
        {"'\\;;", 0, 2, -1},           // a lone backslash, then the comment
        {"'\\n;;", 0, 3, -1},          // \n is one character
        {"'\\101;", 0, 5, -1},         // up to three octal digits
        {"'\\1010;", 0, 6, -1},
        {"'", 0, 1, -1},
        {"'\\", 0, 2, -1},
        {"a\xbb" "b", 0, 1, -1},        // read as the lexer reads it: a ';' with bit 7
        {" /a;b/ , c ; d", 1, 11, -1},  // a delimited string first
        {" ^;a;b;", 1, 6, -1},         // '^' makes ';' the delimiter
        {" /a;b", 1, 5, -1},           // unclosed: to the end
        {" ; x", 1, 1, -1},            // no string: the comment
    };
    for (const row& r : rows) {
        setline(r.in);
        char* e = opend(linebuf, r.delim);
        char* c = r.delim ? nullptr : lastcomma(linebuf, e);
        char what[96];
        std::snprintf(what, sizeof what, "opend/lastcomma on \"%s\"", r.in);
        check(e - linebuf == r.end && (c ? c - linebuf : -1) == r.comma, what);
    }
    setline("a,b,c");
    check(lastcomma(linebuf, linebuf + 3) - linebuf == 1, "lastcomma: only before end");
    check(lastcomma(linebuf + 2, opend(linebuf + 2)) - linebuf == 3, "lastcomma: from p");
}

static void testlcmove()
{
    hlsym->sy_value = 1;
    newline();
    openobj();
    outabs1(0x11);
    lcmove(0x105);
    check(lcsym->sy_value == 0x105, "lcmove: \".\" moved");
    outabs1(0x22);
    lcadd(2);
    check(lcsym->sy_value == 0x108, "lcadd: by address units");
    outabs1(0x33);
    outflush('R');
    check(drainobj() == "T 01 00 11\nR 00 00 00 00\nT 01 05 22\nR 00 00 00 00\n"
                        "T 01 08 33\nR 00 00 00 00\n",
          "lcmove: each move closes the pending pair, the next opens at the new address");
    newline();
    outabs1(0x11);
    lcmove(0x200);
    check(lcsym->sy_value == 0x200 && errnlet == 0, "lcmove without an object file");
}

static int rulecalls, rulegiven;
static uint32_t rulebase;
static void recordrule(expval* e, int given)
{
    ++rulecalls;
    rulegiven = given;
    rulebase = e->e_addr;
}

static void testsetdp()
{
    arearec* dp = nullptr;
    struct row { const char* in; arearec* area; const char* obj; int letter; const char* text; };
    static const row rows[] = {
        {"", &_CODE, "T 01 00 00 00 00 00\nP 00 00 00 00\n", 0, nullptr},
        {"0,_DATA", &_DATA, "T 01 00 00 01 00 00\nP 00 00 00 00\n", 0, nullptr},
        {"0x100,_DATA", &_DATA, "T 01 00 00 01 00 00\nP 00 00 00 00\n", 'b',
         "<b> Only Page 0 Allowed.\n"},
        {"0 , nosuch", &_CODE, "T 01 00 00 00 00 00\nP 00 00 00 00\n", 'u', "<u> Undefined Area.\n"},
        {",_data", &_DATA, "T 01 00 00 01 00 00\nP 00 00 00 00\n", 0, nullptr},
        {"0 ; ,_DATA", &_CODE, "T 01 00 00 00 00 00\nP 00 00 00 00\n", 0, nullptr},
    };
    for (const row& r : rows) {
        newline();
        lcsym->sy_value = 0x100;
        openobj();
        setline(r.in);
        dp = nullptr;
        lstcycles = 0x80;
        setdprd(&dp, page0rule);
        char what[96];
        std::snprintf(what, sizeof what, ".setdp %s", r.in);
        std::string obj = drainobj();
        check(dp == r.area && obj == r.obj &&
                  lstcycles == 0xFF && lsttype == 1,
              what);
        check(r.letter ? errnlet == 1 && errlets[0] == r.letter && reported(r.text) : errnlet == 0, what);
    }

    // The base rule sees whether a base was written.
    newline();
    setline("");
    rulecalls = 0;
    setdprd(&dp, recordrule);
    check(rulecalls == 1 && rulegiven == 0 && rulebase == 0, "setdprd: no base, given 0");
    newline();
    setline("0x1234");
    setdprd(&dp, recordrule);
    check(rulecalls == 2 && rulegiven == 1 && rulebase == 0x1234, "setdprd: a base, given 1");
    newline();
    setline("0x1200");
    setdprd(&dp, nullptr);
    check(errnlet == 0 && dp == &_CODE, "setdprd: no base rule");

    // Another back end's text for an unknown area.
    newline();
    setline("0,zz");
    setdprd(&dp, page0rule, "Undefined Area");
    check(reported("<u> Undefined Area\n"), "setdprd: the back end's text for 'u'");

    // A 'q' in the base leaves the current area as the direct-page area.
    newline();
    setline("1+,_DATA");
    dp = &_DATA;
    bool q = false;
    try {
        setdprd(&dp, page0rule);
    } catch (qabort&) {
        q = true;
    }
    check(q && dp == &_CODE, "setdprd: the current area is set before the base is read");
}

static void testdpgbl()
{
    newline();
    setline("d1, d2 ,d3 ; d4");
    symrec* s1 = entersym("d1");
    s1->sy_attr = S_LOCAL;
    dpgblrd(&_DATA);
    symrec* s2 = findsym("d2");
    symrec* s3 = findsym("d3");
    check(s1->sy_attr == S_GLOBAL && s1->sy_area == &_DATA, ".dpgbl: the local bit becomes global");
    check(s2 && s3 && (s2->sy_attr & S_GLOBAL) && s3->sy_area == &_DATA && s3->sy_kind == 0,
          ".dpgbl: every name, kind untouched");
    check(findsym("d4") == nullptr && lsttype == 1, ".dpgbl: the comment is not read");

    newline();
    setline("d5");
    dpgblrd(nullptr);
    check(findsym("d5")->sy_area == &_CODE, ".dpgbl without a .setdp area: the current area");

    struct row { const char* in; };
    static const row bad[] = {{""}, {"d6,"}, {"."}, {"1"}};
    for (const row& r : bad) {
        newline();
        setline(r.in);
        bool q = false;
        try {
            dpgblrd(&_DATA);
        } catch (qabort&) {
            q = true;
        }
        char what[64];
        std::snprintf(what, sizeof what, ".dpgbl %s: 'q'", r.in);
        check(q && hasletter('q') && lcsym->sy_area == &_CODE, what);
    }
}

static void testrestore()
{
    static int v = 1;
    static uint32_t w = 7;
    newline();
    setline("abc,def");
    symrec* s = entersym("tmpsym");
    s->sy_kind = 0;
    s->sy_value = 0;
    setaddrw(2);

    int m0 = rstmark();
    rstsave(&v, sizeof v);
    v = 2;
    rstsave(&v, sizeof v);  // saved twice: the older value wins at the end
    v = 3;
    int m1 = rstmark();
    rstcut(linebuf + 3, 0);
    check(std::strcmp(linebuf, "abc") == 0, "rstcut writes the character");
    rstaddrw();
    setaddrw(4);
    rstsym(s);
    s->sy_kind = 1;
    s->sy_value = 0x55;
    s->sy_area = &_DATA;
    rstsave(&w, sizeof w);
    w = 9;
    rstback(m1);
    check(v == 3 && w == 7 && s->sy_kind == 0 && s->sy_value == 0 && s->sy_area == nullptr &&
              addrwidth == 2 && addrmask == 0xFFFF && std::strcmp(linebuf, "abc,def") == 0,
          "rstback: the entries above the mark, newest first");
    check(rstmark() == m1, "rstback: the entries dropped");
    rstrun();
    check(v == 1 && rstmark() == m0, "rstrun: everything, the oldest value last");
    rstrun();
    check(v == 1, "rstrun: an empty list does nothing");

    // Larger blocks are saved in pieces.
    static char big[20] = "0123456789abcdefghi";
    rstsave(big, sizeof big);
    std::memset(big, 'x', sizeof big);
    rstrun();
    check(std::strcmp(big, "0123456789abcdefghi") == 0, "rstsave: a block of 20 bytes");

    // A full list abandons the line, and what is saved is put back.
    bool q = false;
    int n = 0;
    try {
        for (n = 0; n < 1000; ++n) {
            rstsave(&v, sizeof v);
            v = n + 100;
        }
    } catch (qabort&) {
        q = true;
    }
    check(q && n > 16 && n < 1000, "rstsave: a full list is a 'q'");
    rstrun();
    check(v == 1 && rstmark() == 0, "rstrun after a full list");

    v = 5;
    rstsave(&v, sizeof v);
    v = 6;
    bkinit();
    check(rstmark() == 0 && v == 6, "bkinit: empties the list");
}

static void testranges()
{
    newline();
    check(rngchk(-64, -64, 63, 'a', "x") == 1 && rngchk(63, -64, 63, 'a', "x") == 1 && errnlet == 0,
          "rngchk: the ends are in range");
    check(rngchk(64, -64, 63, 'a', "Branching Range Exceeded.") == 0 &&
              reported("<a> Branching Range Exceeded.\n"),
          "rngchk: above the range");
    newline();
    check(rngchk(-65, -64, 63, 'w', nullptr) == 0 && errnlet == 1 && errlets[0] == 'w',
          "rngchk: below the range, the letter given");

    // pcdispl keeps the whole difference at the address width.
    setaddrw(3);
    newline();
    expval e;
    expclear(&e);
    e.e_mode = 1;
    e.e_area = &_CODE;
    e.e_addr = 0x10102;
    int32_t d = 0;
    check(pcdispl(&e, &d, 1) == 1 && d == 0x10001, "pcdispl: 17 bits at width 3");
    e.e_addr = fitaddr(0x0FF);
    check(pcdispl(&e, &d, 1) == 1 && d == -2, "pcdispl: backward");
    setaddrw(2);
    e.e_addr = fitaddr(0x80FF);
    check(pcdispl(&e, &d, 0) == 1 && d == 0x7FFF, "pcdispl: the largest forward distance at width 2");
    e.e_addr = fitaddr(0x8101);
    check(pcdispl(&e, &d, 0) == 1 && d == -0x7FFF, "pcdispl: wraps at width 2");
    expval a;
    expclear(&a);
    a.e_mode = 1;
    a.e_addr = 0x100;
    check(pcdispl(&a, &d, 1) == 0 && a.e_flag == 1 && a.e_sym == abssym,
          "pcdispl: an absolute target goes to the linker");
}

// Register symbols: entered every pass; a source change is reported in pass 2 on standard output.
static bool testregenter(std::string& out)
{
    static const regsym regs[] = {{"ra", 5}, {"RA", 5}, {"rb", 6}, {nullptr, 0}};
    for (int p = 0; p <= 1; ++p) {
        passno = p;
        regenter(regs, "?QVSX-Error: Register symbol %s value changed to %u\n");
        symrec* ra = findsym("ra");
        if (!(ra && ra->sy_kind == 1 && ra->sy_value == 5 && ra->sy_area == nullptr))
            return false;
        ra->sy_value = 7;           // the source redefines ra
        ra->sy_area = &_CODE;
    }
    std::fflush(stdout);
    if (std::freopen("bkground.out", "w", stdout) == nullptr)
        return false;
    passno = 2;
    regenter(regs, "?QVSX-Error: Register symbol %s value changed to %u\n");
    findsym("rb")->sy_value = 8;
    regenter(regs, nullptr);
    std::fflush(stdout);
    FILE* f = std::fopen("bkground.out", "r");
    if (f != nullptr) {
        char buf[256];
        size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        out.assign(buf, n);
        std::fclose(f);
    }
    std::remove("bkground.out");
    symrec* ra = findsym("ra");
    return ra->sy_value == 5 && ra->sy_area == nullptr && findsym("rb")->sy_value == 6;
}

int main()
{
    symboot();
    setaddrw(2);
    hlsym->sy_value = 1;
    testbselswap();
    testcycles();
    testrefuse();
    testopend();
    testlcmove();
    testsetdp();
    testdpgbl();
    testrestore();
    testranges();
    int bad = checked();
    std::string out;
    bool ok = testregenter(out);
    // Standard output is the scratch file's now: the last verdict goes to standard error.
    if (!ok || out != "?QVSX-Error: Register symbol ra value changed to 7\n") {
        std::fprintf(stderr, "FAIL: regenter (printed \"%s\")\n", out.c_str());
        return 1;
    }
    return bad;
}
