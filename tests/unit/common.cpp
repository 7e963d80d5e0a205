// Unit tests of the routines shared by back ends, through the real line buffer and output routines.
#include "bkcom.h"
#include "unitcheck.h"

// Drives the shared helpers for keyword lookup, PC-relative displacement, operand size and
// instruction-form bits on the real globals and judges the results through check. The keyword
// tests put a text in the line buffer with setline and compare both the result and the offset of
// lineptr from linebuf, because how far a lookup moves the cursor is part of its contract. The
// branch tests begin with newline, then read the captured bytes and the error letters. Many checks
// build on globals or form bits left by the check before them, so their order within a test
// matters.
static int at() { return (int)(lineptr - linebuf); }

// Looks no further than errnlet, since entries of errlets beyond that count do not belong to the
// current line.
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
    // The errors and captured bytes of the case before must go first, because the branch tests
    // compare exact counts (lstcnt == 1, errnlet == 0 or 1).
    errclear();
    lstclear();
    passno = 2;
    lcsym->sy_area = &_CODE;
    lcsym->sy_value = 0x100;
    // The location is set in the area record as well as in lcsym, so that both say 0x100 again
    // after mchbr8 has advanced "." to 0x101.
    _CODE.ar_loc = 0x100;
}

// Makes a relocatable address operand: an offset v inside area a. expclear has to run first
// because the local record starts uninitialized and the helpers also look at e_flag and e_sym.
static expval relv(arearec* a, uint32_t v)
{
    expval e;
    expclear(&e);
    e.e_mode = 1;
    e.e_area = a;
    e.e_addr = v;
    return e;
}

// Makes an absolute address operand. It differs from relv in leaving e_area as expclear set it,
// and that missing area is how samearea and pcdisp tell a plain number from an offset in an area.
static expval absv(uint32_t v)
{
    expval e;
    expclear(&e);
    e.e_mode = 1;
    e.e_addr = v;
    return e;
}

// Checks the whole-word rule of kwmatch. On a match the cursor stops right behind the keyword, so
// "r1 " ends at 2, on the blank; on a mismatch it stays at 0, so the caller can try another
// keyword on the same text.
static void testkwmatch()
{
    // found is the expected return value and after the expected offset of lineptr in linebuf.
    struct row { const char* kw; const char* input; int found; int after; };
    static const row rows[] = {
        {"a", "ab", 0, 0},          // a longer word
        {"a", "a,b", 1, 1},
        {"a", "a", 1, 1},           // end of line
        {"A", "a", 1, 1},           // case-insensitive both ways
        {"a", "A)", 1, 1},
        {"r1", "r10", 0, 0},        // a digit continues the word
        {"r1", "r1 ", 1, 2},
        {"x", "x$", 0, 0},          // $ . _ continue the word
        {"x", "x.", 0, 0},
        {"x", "x_", 0, 0},
        {"x", "xf", 0, 0},
        {"x", "x+", 1, 1},          // an operator ends it
        {"x", "x\t", 1, 1},
        {"ab", "a", 0, 0},          // the input ends inside the keyword
        {"ab", " ab", 0, 0},        // no blank skipping
        {"pcr", "PCR;", 1, 3},
    };
    for (const row& r : rows) {
        setline(r.input);
        int got = kwmatch(r.kw);
        char what[96];
        std::snprintf(what, sizeof what, "kwmatch(\"%s\") on \"%s\"", r.kw, r.input);
        check(got == r.found && at() == r.after, what);
    }
}

// A name as wide as its field, such as sp here, is written as single characters because a string
// literal would need room for a terminating zero. The row with the empty name ends the table.
static const mchreg2 regs2[] = {
    {"a", 30}, {"b", 31}, {{'s', 'p'}, 5}, {"x", 32}, {"", 0},
};
// Order matters: x+ must stand before x. The + ends a word, so with x first the input "x+" would
// match x and give 43 instead of 45.
static const mchreg4 regs4[] = {
    {"x+", 45}, {"a", 42}, {"x", 43}, {"s", 44}, {{'d', 'e', 'h', 'l'}, 46}, {"", 0},
};

// The A lookups return the code of the row, with 0 for no match, so a row with code 0 could not be
// told from a miss. A miss puts lineptr back before the blanks it had skipped.
static void testkwfinda()
{
    setline("  q");
    check(kwfinda2(regs2) == 0 && at() == 0, "A2: no match leaves lineptr before the blanks");
    setline(" \tx,y");
    check(kwfinda2(regs2) == 32 && at() == 3, "A2: blanks and tabs skipped, x found");
    setline("B");
    check(kwfinda2(regs2) == 31 && at() == 1, "A2: case-insensitive");
    setline("sp");
    check(kwfinda2(regs2) == 5 && at() == 2, "A2: a name filling the whole width");
    setline("spx");
    check(kwfinda2(regs2) == 0 && at() == 0, "A2: a full-width name is still a whole word");
    setline("ax");
    check(kwfinda2(regs2) == 0 && at() == 0, "A2: a prefix of the input is no match");
    setline("x+");
    check(kwfinda4(regs4) == 45 && at() == 2, "A4: the first matching row wins (x+)");
    setline("x,");
    check(kwfinda4(regs4) == 43 && at() == 1, "A4: x after x+ does not match x+");
    setline("DEHL");
    check(kwfinda4(regs4) == 46 && at() == 4, "A4: a 4-character name");

    // The codes 0x100 and 0x101 need more than a byte; if the lookup narrowed them, r0 would come
    // back as 1.
    static const mchreg8 regs8[] = {{"rr0", 0x100}, {"r0", 0x101}, {"!option", 2}, {"", 0}};
    setline("  !option");
    check(kwfinda8(regs8) == 2 && at() == 9, "A8: a 7-character name");
    setline("r0");
    check(kwfinda8(regs8) == 0x101, "A8: r0");
    setline("r");
    check(kwfinda8(regs8) == 0 && at() == 0, "A8: no match");
}

// The B lookups return 1 or 0 and put the code in lastreg; the C lookup does the same through a
// pointer. Because the code travels apart from the result, a code of 0 can be used here.
static void testkwfindbc()
{
    static const mchreg6 regs6[] = {{"d0", 0}, {"usp", 0x12}, {"", 0}};
    static const mchreg10 regs10[] = {{"accext01", 0x21}, {"acc", 4}, {"macsr", 9}, {"", 0}};
    // The filler value makes both outcomes visible: d0 has code 0, so lastreg must change to 0,
    // while the miss on d1 must leave 0x7777 as it was.
    lastreg = 0x7777;
    setline(" d0");
    check(kwfindb6(regs6) == 1 && lastreg == 0 && at() == 3, "B6: a code of 0 is found");
    lastreg = 0x7777;
    setline(" d1");
    check(kwfindb6(regs6) == 0 && lastreg == 0x7777 && at() == 0, "B6: no match");
    setline("x");
    check(kwfindb4(regs4) == 1 && lastreg == 43, "B4: code to lastreg");
    setline("ACCEXT01");
    check(kwfindb10(regs10) == 1 && lastreg == 0x21 && at() == 8, "B10: 8-character name");
    setline("accext");
    check(kwfindb10(regs10) == 0 && at() == 0, "B10: no match");

    uint16_t code = 0x5555;
    setline("s");
    check(kwfindc4(regs4, &code) == 1 && code == 44, "C4: code through the pointer");
    // The filler is set again because the match before left 44 in code; the miss must not write
    // through the pointer.
    code = 0x5555;
    setline("  t");
    check(kwfindc4(regs4, &code) == 0 && code == 0x5555 && at() == 0, "C4: no match");
}

// The D lookups OR the code into a global that collects parts of an instruction, so earlier bits
// stay and a miss must add nothing.
static void testkwfindd()
{
    static const mchreg6 regs6[] = {{"r1", 0x101}, {"*", 0x180}, {"", 0}};
    // The start value 0x20 shows that the code is merged, not stored: 0x20 | 0x101 = 0x121. The
    // miss on r2 runs without a reset, so an unchanged 0x121 shows that nothing was added.
    kwacc = 0x20;
    setline("r1");
    check(kwfindd6(regs6) == 0x121 && kwacc == 0x121, "D6: code ORed into the accumulator");
    setline("r2");
    check(kwfindd6(regs6) == 0 && kwacc == 0x121 && at() == 0, "D6: no match");

    static const mchreg4 acc12[] = {{"a", 0}, {"b", 1}, {"d", 2}, {"", 0}};
    // Bit 0x8000 marks a match, so register a with code 0 still gives a nonzero result. kwflags is
    // not cleared between the inputs: 0x8000 from a, then 0x8002 from d.
    kwflags = 0;
    setline("a");
    check(kwfindd4hc12(acc12) == 0x8000 && kwflags == 0x8000, "D4 (68HC12): code 0 found");
    setline("d");
    check(kwfindd4hc12(acc12) == 0x8002 && kwflags == 0x8002, "D4 (68HC12): code | 0x8000");
    setline("e");
    check(kwfindd4hc12(acc12) == 0 && kwflags == 0x8002 && at() == 0, "D4 (68HC12): no match");

    static const mchreg4 idx09[] = {{"b", 0x05}, {"x", 0x100}, {"", 0}};
    // The post byte gets the code with 0x80 set, 0x05 | 0x80 = 0x85, while the function returns
    // the bare code 5. For x, 0x100 | 0x80 leaves 0x80 in the low byte, so the caller needs the
    // returned 0x100 to see the high bit.
    postbyte = 0;
    setline("b");
    check(kwfindd4m09(idx09) == 5 && postbyte == 0x85, "D4 (6809): code | 0x80 into the post byte");
    postbyte = 0;
    setline("x");
    check(kwfindd4m09(idx09) == 0x100 && postbyte == 0x80, "D4 (6809): the code is returned whole");
    setline("y");
    check(kwfindd4m09(idx09) == 0 && at() == 0, "D4 (6809): no match");
}

// The E lookups report a miss as -1, which frees 0 as a code, and leave the cursor behind the
// blanks, unlike the A to D lookups. F splits a register number off the code, and G returns codes
// wider than 16 bits.
static void testkwfindefg()
{
    static const mchreg2 pic[] = {{"f", 0}, {"w", 31}, {"", 0}};
    setline("  q");
    check(kwfinde2(pic) == -1 && at() == 2, "E2: no match leaves lineptr after the blanks");
    setline(" f");
    check(kwfinde2(pic) == 0 && at() == 2, "E2: a code of 0 is a match");
    // A may stand before AB here: on "ab" the b continues the word, so A does not match and the
    // search goes on to 0xFC.
    static const mchreg5 r51[] = {{"R0", 0}, {"DPTR", 0xFE}, {"A", 0xFF}, {"AB", 0xFC}, {"", 0}};
    setline("\tdptr");
    check(kwfinde5(r51) == 0xFE && at() == 5, "E5: DPTR");
    setline("ab");
    check(kwfinde5(r51) == 0xFC, "E5: AB after A");
    setline(" r8");
    check(kwfinde5(r51) == -1 && at() == 1, "E5: no match");

    static const mchreg4 f2[] = {
        {"a", 0x1E}, {"sp", 0x21}, {"ix", 0x22}, {"ep", 0x23}, {"r0", 0x30}, {"r5", 0x35}, {"", 0},
    };
    struct row { const char* input; int code; int regno; };
    // The register number goes to kwregno: r5 has 0x35 in the table and gives code 0x30 with
    // number 5, while sp, ix and ep keep their whole code and also give 1, 2 and 3. For a the
    // number is 0, although the low three bits of 0x1E are 6.
    static const row rows[] = {
        {"sp", 0x21, 1}, {"ix", 0x22, 2}, {"ep", 0x23, 3},
        {"r0", 0x30, 0}, {"r5", 0x30, 5}, {"a", 0x1E, 0},
    };
    for (const row& r : rows) {
        // Several rows expect number 0, so kwregno starts at 99 to show that the lookup really
        // stored it.
        kwregno = 99;
        setline(r.input);
        char what[64];
        std::snprintf(what, sizeof what, "F4: %s", r.input);
        check(kwfindf4(f2) == r.code && kwregno == r.regno, what);
    }
    kwregno = 99;
    setline(" r8");
    check(kwfindf4(f2) == 0 && at() == 0 && kwregno == 99, "F4: no match");

    // af' stands before af so that the longer name is tried first; the codes 0x40010 and 0x50010
    // tell which row was taken.
    static const mchregg z[] = {{"hl", 0x30010}, {"af'", 0x40010}, {"af", 0x50010}, {"dehl", 0x7800020}, {"", 0}};
    setline("af'");
    check(kwfindg(z) == 0x40010 && at() == 3, "G: af' before af");
    setline("dehl,");
    check(kwfindg(z) == 0x7800020 && at() == 4, "G: 32-bit mask");
    setline("  de");
    check(kwfindg(z) == 0 && at() == 0, "G: no match");
}

// pcdisp returns 1 when it can work out the displacement itself, and 0 when the target is in
// another area, absolute or external and has to be left to the linker.
static void testpcdisp()
{
    newline();
    uint16_t d = 0;
    // The last argument is added to "." before the subtraction: 0x110 - (0x100 + 2) = 0x0E. The
    // backward target gives 0xF0 - 0x102 = -0x12, kept as 0xFFEE.
    expval e = relv(&_CODE, 0x110);
    check(pcdisp(&e, &d, 2) == 1 && d == 0x000E, "pcdisp: forward in the current area");
    e = relv(&_CODE, 0xF0);
    check(pcdisp(&e, &d, 2) == 1 && d == 0xFFEE, "pcdisp: backward, low 16 bits");
    check(pcdisp(&e, nullptr, 0) == 1, "pcdisp: no displacement pointer");
    // With 0 as the result the displacement must not be written, which the filler 0x1234 shows.
    d = 0x1234;
    e = relv(&_DATA, 0x110);
    check(pcdisp(&e, &d, 2) == 0 && e.e_area == &_DATA && e.e_flag == 0 && d == 0x1234,
          "pcdisp: another area is left alone");
    e = absv(0x2000);
    check(pcdisp(&e, &d, 2) == 0 && e.e_flag == 1 && e.e_sym == abssym && e.e_addr == 0x2000,
          "pcdisp: an absolute target refers to .__.ABS.");
    // This operand already names its symbol. Putting abssym in its place, as for a plain number,
    // would lose the target.
    symrec* ext = entersym("ext");
    e = absv(4);
    e.e_flag = 1;
    e.e_sym = ext;
    check(pcdisp(&e, &d, 2) == 0 && e.e_sym == ext, "pcdisp: an external target is left alone");

    // samearea makes the same choice without a displacement, and it too changes an absolute
    // operand into a reference to abssym, so the record may differ after the call.
    e = relv(&_CODE, 0);
    check(samearea(&e) == 1, "samearea: current area");
    e = relv(&_DATA, 0);
    check(samearea(&e) == 0 && e.e_area == &_DATA, "samearea: another area");
    e = absv(7);
    check(samearea(&e) == 0 && e.e_flag == 1 && e.e_sym == abssym, "samearea: absolute");

    e = absv(7);
    absref(&e);
    check(e.e_flag == 1 && e.e_sym == abssym && e.e_addr == 7, "absref: absolute");
    e = relv(&_CODE, 7);
    absref(&e);
    check(e.e_flag == 0 && e.e_area == &_CODE, "absref: relocatable left alone");
}

// Covers the one-byte branch. The displacement counts from the byte after itself, so it is the
// target minus ("." + 1), and the reach is -128 to 127 from there.
static void testmchbr8()
{
    // off is the distance of the target from ".", byte the low eight bits of off - 1, and range
    // tells whether the a error is due.
    struct row { int32_t off; uint8_t byte; bool range; };
    // The first two rows are the limits: 1 + 127 gives 0x7F and 1 - 128 gives 0x80. One step
    // further is an error, but the low byte is still written: 1 - 129 gives -129, stored as 0x7F.
    static const row rows[] = {
        {1 + 127, 0x7F, false}, {1 - 128, 0x80, false}, {1, 0x00, false},
        {1 + 128, 0x80, true}, {130, 0x81, true}, {1 - 129, 0x7F, true},
    };
    for (const row& r : rows) {
        newline();
        // A negative off wraps in unsigned arithmetic to the right address: off -127 gives 0x100 -
        // 127 = 0x81.
        expval e = relv(&_CODE, 0x100 + (uint32_t)r.off);
        int adv = mchbr8(&e);
        char what[80];
        std::snprintf(what, sizeof what, "mchbr8: target . + %d: the byte", (int)r.off);
        check(adv == 1 && lstcnt == 1 && lstbyt[0] == r.byte && lstflg[0] == 0, what);
        std::snprintf(what, sizeof what, "mchbr8: target . + %d: the range error", (int)r.off);
        check(hasletter('a') == r.range && errnlet == (r.range ? 1 : 0), what);
        if (r.range)
            check(reported("<a> Branching Range Exceeded.\n"), "mchbr8: the range message");
        check(lcsym->sy_value == 0x101, "mchbr8: . advances by one");
    }

    // No range error may appear here although 0x40 - 0x101 is below -128, because the distance
    // between two areas is not known before linking.
    newline();
    expval e = relv(&_DATA, 0x40);
    int adv = mchbr8(&e);
    check(adv == 1 && lstcnt == 1 && (lstflg[0] & LF_REL) && (lstflg[0] & RM_PCREL) && errnlet == 0,
          "mchbr8: another area goes to the linker PC-relative");

    newline();
    e = absv(0x40);
    mchbr8(&e);
    check(e.e_flag == 1 && e.e_sym == abssym && lstcnt == 1 && (lstflg[0] & RM_PCREL),
          "mchbr8: an absolute target goes to the linker through .__.ABS.");

    // Mode 31 is not the address mode 1. The error r is recorded, yet the byte is still worked
    // out, 0x110 - 0x101 = 0x0F, so the line keeps its length.
    newline();
    e = relv(&_CODE, 0x110);
    e.e_mode = 31;
    mchbr8(&e);
    check(hasletter('r') && lstbyt[0] == 0x0F, "mchbr8: an operand that is not an address gives r");
}

// The rows fit a rule on the bits above n bytes: all 0 or all 1 is accepted, a mix is too big. So
// 0xFFFFFF7F (-129) passes for one byte, while 0x100 and 0xFFFFFE00 do not. With n = 4 no bits are
// left to judge.
static void testovrsize()
{
    struct row { uint32_t v; int n; int big; };
    static const row rows[] = {
        {0xFFFFFFFF, 1, 0}, {0x100, 1, 1}, {0xFF, 1, 0}, {0xFFFFFF80, 1, 0}, {0xFFFFFF7F, 1, 0},
        {0xFFFFFE00, 1, 1}, {0x7FFFFF, 3, 0}, {0x1000000, 3, 1}, {0xFFFF, 2, 0}, {0x10000, 2, 1},
        {0x12345678, 4, 0}, {0, 1, 0},
    };
    for (const row& r : rows) {
        expval e = absv(r.v);
        char what[64];
        std::snprintf(what, sizeof what, "ovrsize(0x%X, %d)", (unsigned)r.v, r.n);
        check(ovrsize(&e, r.n) == r.big, what);
    }
    // The value 0x10000 would be too big for one byte as a constant; with an area or a symbol it
    // is just an offset to something placed later.
    expval e = relv(&_CODE, 0x10000);
    check(ovrsize(&e, 1) == 0, "ovrsize: relocatable values are not judged");
    e = absv(0x10000);
    e.e_flag = 1;
    e.e_sym = abssym;
    check(ovrsize(&e, 1) == 0, "ovrsize: external values are not judged");
}

// Shared by the three form tests. Its bits outlive a rewind unless the rewind clears them, so each
// test begins with a clearing rewind or with formstart in pass 0.
static formbits fb;

static void testformbits()
{
    // The last argument 1 clears the words, 0 just goes back to the first bit. A nonzero flag
    // counts as one set bit but is returned unchanged: 1, 0, 5 set bits 0 and 2, which is 0x0005.
    formbitrewind(&fb, FORMSMALL, 1);
    check(formbitput(&fb, 1) == 1 && formbitput(&fb, 0) == 0 && formbitput(&fb, 5) == 5,
          "formbitput returns the flag");
    check(fb.fb_words[0] == 0x0005, "formbitput: bits from bit 0 upward");
    formbitrewind(&fb, FORMSMALL, 0);
    check(formbitget(&fb) != 0 && formbitget(&fb) == 0 && formbitget(&fb) != 0,
          "formbitget reads the bits back in order");

    formbitrewind(&fb, FORMSMALL, 1);
    for (int i = 0; i < 16; ++i)
        formbitput(&fb, 0);
    formbitput(&fb, 1);
    check(fb.fb_words[0] == 0 && fb.fb_words[1] == 1, "formbitput: bit 16 is bit 0 of the next word");

    formbitrewind(&fb, FORMSMALL, 0);
    formbitput(&fb, 0);
    check(fb.fb_words[0] == 0 && fb.fb_ptr == fb.fb_words && fb.fb_mask == 2,
          "formbitput of 0 steps without storing");
    // A bit once set survives a later put of 0. formsize relies on this to let forms grow and
    // never shrink from scan to scan.
    formbitrewind(&fb, FORMSMALL, 1);
    formbitput(&fb, 1);
    formbitrewind(&fb, FORMSMALL, 0);
    formbitput(&fb, 0);
    check(fb.fb_words[0] == 1, "formbitput of 0 keeps a bit set before");

    const int caps[] = {FORMSMALL, FORMLARGE};
    // The capacity counts 16-bit words, so the table holds cap * 16 bits. The loops use up exactly
    // that many, and the next put or get is the first one past the end.
    for (int cap : caps) {
        formbitrewind(&fb, cap, 1);
        bool ok = true;
        for (int i = 0; i < cap * 16; ++i)
            ok = ok && formbitput(&fb, 0) == 0;
        check(ok, "formbitput within the table stores");
        check(formbitput(&fb, 0) == 1 && fb.fb_words[cap - 1] == 0, "formbitput past the end gives 1");
        formbitrewind(&fb, cap, 0);
        ok = true;
        for (int i = 0; i < cap * 16; ++i)
            ok = ok && formbitget(&fb) == 0;
        check(ok, "formbitget within the table reads");
        check(formbitget(&fb) == 1 && formbitget(&fb) == 1, "formbitget past the end gives 1 (long)");
    }
}

// Forms that settle: pass 0 the longest, then forms that only grow, read back in pass 2.
static void testformsize()
{
    // Pass 0 gives the longest form whatever is wanted and leaves the pointer and mask alone, as
    // no form has been chosen yet.
    lastscan = lastforced = 0;
    passno = 0;
    formstart(&fb, FORMSMALL);
    check(formsize(&fb, 2, 0) == 2 && formsize(&fb, 1, 0) == 1 && fb.fb_ptr == fb.fb_words &&
              fb.fb_mask == 1 && fb.fb_words[0] == 0,
          "formsize in pass 0: the longest forms, no bits");
    passno = 1;
    formstart(&fb, FORMSMALL);
    // An operand takes as many bits as its highest form: two, one and two here. Form 1 of 2 sets
    // bit 0, form 0 of 1 leaves bit 2 clear, and the wanted 5 is cut to 2 and sets bits 3 and 4
    // (0x18). Five bits are used, so the mask ends at 0x20.
    check(formsize(&fb, 2, 1) == 1 && formsize(&fb, 1, 0) == 0 && formsize(&fb, 2, 5) == 2,
          "formsize in the first scan: the forms wanted, at most top");
    check(fb.fb_words[0] == (0x01 | 0x18) && fb.fb_mask == 0x20,
          "formsize: form n sets the first n of the operand's top bits");
    formstart(&fb, FORMSMALL);
    // The first operand now wants 0 but keeps form 1 from the scan before; the second grows from 0
    // to 1 and sets bit 2.
    check(formsize(&fb, 2, 0) == 1 && formsize(&fb, 1, 1) == 1 && formsize(&fb, 2, 0) == 2,
          "formsize in a later scan: a form only grows");
    passno = 2;
    formstart(&fb, FORMSMALL);
    // The wanted form no longer counts in pass 2. The operands must come in the same order and
    // with the same top as in pass 1, or the bits would be read for the wrong operand.
    check(formsize(&fb, 2, 0) == 1 && formsize(&fb, 1, 0) == 1 && formsize(&fb, 2, 0) == 2 &&
              fb.fb_words[0] == (0x01 | 0x04 | 0x18),
          "formsize in pass 2: the forms of the last scan");

    passno = 1;
    formstart(&fb, FORMSMALL);
    // One bit is left but the operand needs two. Nothing is stored and the pointer moves to the
    // end, so the operands after it also take their longest form.
    fb.fb_ptr = fb.fb_words + FORMSMALL - 1;
    fb.fb_mask = 0x8000;
    check(formsize(&fb, 2, 0) == 2 && fb.fb_ptr == fb.fb_words + FORMSMALL && fb.fb_mask == 1 &&
              formsize(&fb, 1, 0) == 1 && fb.fb_words[FORMSMALL - 1] == 0,
          "formsize past the end of the table: the longest form, nothing stored");

    // Scans ended by the limit before the values settled: the final scan takes top.
    formstart(&fb, FORMSMALL);
    lastscan = lastforced = 1;
    formstart(&fb, FORMSMALL);
    check(formsize(&fb, 1, 0) == 1 && formsize(&fb, 1, 0) == 1 && formsize(&fb, 2, 0) == 2,
          "formsize in a final scan after the limit: the longest forms");
    // With the limit no longer forced, the form stays 1 because the forced scan stored its bits.
    lastforced = 0;
    formstart(&fb, FORMSMALL);
    check(formsize(&fb, 1, 0) == 1, "the forms of that scan stay");
    lastforced = 1;
    formstart(&fb, FORMSMALL);
    // formfixed does not raise the form in the forced scan, but still takes two and one bits,
    // which puts the mask at 8, so later operands find their own bits.
    check(formfixed(&fb, 2, 0) == 0 && formfixed(&fb, 1, 0) == 0 && fb.fb_mask == 8,
          "formfixed in a final scan after the limit: the form written, its bits taken");
    lastscan = lastforced = 0;
    passno = 0;
    formstart(&fb, FORMSMALL);
    check(formfixed(&fb, 2, 0) == 2, "formfixed in pass 0: the longest form");
}

// formdisp: a value of the previous scan is measured from where the operand stood then.
static void testformdisp()
{
    setaddrw(2);
    lastscan = lastforced = 0;
    passno = 0;
    formstart(&fb, FORMSMALL);
    passno = 1;
    formstart(&fb, FORMSMALL);
    // The two operands are equal except for e_old, so any difference in the results comes from
    // that mark.
    expval now = relv(&_CODE, 0x200), old = now;
    old.e_old = 1;
    int32_t d = 0x0FE;
    check(formdisp(&fb, &now, 0x102, &d) == 1 && d == 0x0FE, "formdisp: a value of this scan as it is");
    // No earlier scan of pass 1 has kept a point to measure from, so the displacement is unknown
    // and the result is 0.
    check(formdisp(&fb, &old, 0x102, &d) == 0, "formdisp: a value of pass 0 in the first scan is not known");
    // formsize closes the operand: it files the point given to formdisp under that operand and
    // moves on to the next one.
    formsize(&fb, 1, 0);
    formsize(&fb, 1, 0);    // no formdisp: nothing kept for this operand
    check(fb.fb_at[0] == 0x102, "formsize keeps formdisp's point");
    formstart(&fb, FORMSMALL);
    // At the point 0x106 a displacement of 0xFA means the target 0x200. That target dates from the
    // last scan, when the operand stood at 0x102, so the true distance is 0x200 - 0x102 = 0xFE.
    d = 0x0FA;
    check(formdisp(&fb, &old, 0x106, &d) == 1 && d == 0x0FE,
          "formdisp: a value of the last scan from the point of the last scan");
    formsize(&fb, 1, 0);
    check(fb.fb_at[0] == 0x106, "the point of this scan is kept for the next");
    // The target is 0x0010 + 0x7FF0 = 0x8000. Measured from 0xFFF0 in 16 bits this is 0x8010,
    // which sign-extends to -0x7FF0.
    fb.fb_at[1] = 0xFFF0;
    d = 0x7FF0;
    check(formdisp(&fb, &old, 0x0010, &d) == 1 && d == -0x7FF0,
          "formdisp: the difference at the address width, sign-extended");
    passno = 2;
    d = 5;
    check(formdisp(&fb, &old, 0, &d) == 1 && d == 5, "formdisp outside pass 1: d as it is");
}

int main()
{
    // The symbols and the 2-byte address width must exist before the first test, since the tests
    // use lcsym, abssym and the areas directly.
    symboot();
    setaddrw(2);
    testkwmatch();
    testkwfinda();
    testkwfindbc();
    testkwfindd();
    testkwfindefg();
    testpcdisp();
    testmchbr8();
    testovrsize();
    testformbits();
    testformsize();
    testformdisp();
    return checked();
}
