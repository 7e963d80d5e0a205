// Unit test of the code output routines, the object file header and the debug line symbols.
#include "qvasm.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Runs the routines that put code into the object file and compares the exact text of the records.
// objstart opens a temporary file and a pending pair at a chosen area and address, the test calls
// output routines, and objend ends the pair and returns what was written. Captured bytes, the
// value of lcsym and the error letters are judged as well, and errbegin and errend catch standard
// error. Byte order, address width, radix, pass and msbsel are shared globals, so a test has to
// set those it depends on or find them restored.
static int fails;

static void check(bool ok, const char* what)
{
    if (!ok) {
        std::printf("FAIL: %s\n", what);
        fails++;
    }
}

static void checkstr(const std::string& got, const char* want, const char* what)
{
    if (got != want) {
        std::printf("FAIL: %s\n--- expected:\n%s--- got:\n%s---\n", what, want, got.c_str());
        fails++;
    }
}

static std::string readall(FILE* fp)
{
    std::fflush(fp);
    std::rewind(fp);
    std::string s;
    int c;
    while ((c = std::fgetc(fp)) != EOF)
        s += (char)c;
    return s;
}

// A fresh object file and an empty pending pair opened at "." (area, value).
static void objstart(arearec* a, uint32_t dot)
{
    int keep = passno;
    // The pair left from the previous test is emptied under pass 0, not in pass 2 where records
    // are written. The caller's pass then comes back, since testranges and testdp also call this
    // with pass 1.
    passno = 0;
    outflush('I');
    passno = keep;
    if (objfp)
        std::fclose(objfp);
    objfp = std::tmpfile();
    // Area and address must be set before outroom, which opens the new pair at them.
    lcsym->sy_area = a;
    lcsym->sy_value = dot;
    outroom(0, 0);
    lstclear();
    errclear();
    errcount = 0;
}

// Ends the pending pair and returns everything written to the object file.
static std::string objend()
{
    outflush('R');
    return readall(objfp);
}

// Standard error of a piece of the test, caught in a temporary file.
static int savedfd = -1;
static FILE* errfile;

static void errbegin()
{
    std::fflush(stderr);
    errfile = std::tmpfile();
    // The redirection works on the descriptor, so messages are caught whichever stdio call writes
    // them; the flush above keeps earlier text out of the file.
    savedfd = dup(2);
    dup2(fileno(errfile), 2);
}

static std::string errend()
{
    // Buffered messages must go out while descriptor 2 still leads to the temporary file.
    std::fflush(stderr);
    dup2(savedfd, 2);
    close(savedfd);
    std::string s = readall(errfile);
    std::fclose(errfile);
    return s;
}

// The report errshow writes for the current line.
static std::string report()
{
    errbegin();
    errshow();
    return errend();
}

static expval absval(uint32_t v)
{
    expval e;
    // expclear leaves no area, which makes the value absolute; relval adds one.
    expclear(&e);
    e.e_addr = v;
    return e;
}

static expval relval(arearec* a, uint32_t v)
{
    expval e = absval(v);
    e.e_area = a;
    return e;
}

static bool onlyerr(int c)
{
    return errnlet == 1 && errlets[0] == c;
}

static bool caught(int n, const uint8_t* b, const uint16_t* f)
{
    if (lstcnt != n)
        return false;
    for (int i = 0; i < n; ++i)
        if (lstbyt[i] != b[i] || lstflg[i] != f[i])
            return false;
    return true;
}

static void testbyteorder()
{
    hlsym->sy_value = 1;
    objstart(&_CODE, 0x0100);
    outabs2(0x1234);
    check(lcsym->sy_value == 0x0102, "outabs2 advances . by 2");
    // T holds the address and the bytes; R starts with two zero bytes and the index of the area,
    // here 0 for _CODE.
    checkstr(objend(), "T 01 00 12 34\nR 00 00 00 00\n", "outabs2, high byte first");
    const uint8_t b1[] = {0x12, 0x34};
    const uint16_t f0[] = {0, 0};
    check(caught(2, b1, f0), "outabs2 captures 12 34 with flag 0");

    hlsym->sy_value = 0;
    objstart(&_DATA, 0x0100);
    outabs2(0x1234);
    checkstr(objend(), "T 00 01 34 12\nR 00 00 01 00\n", "outabs2, low byte first; area index low first");
    const uint8_t b2[] = {0x34, 0x12};
    check(caught(2, b2, f0), "outabs2 captures 34 12 low byte first");

    hlsym->sy_value = 1;
    objstart(&_CODE, 0);
    outabs3(0x123456);
    outabs4(0x89ABCDEF);
    checkstr(objend(), "T 00 00 12 34 56 89 AB CD EF\nR 00 00 00 00\n", "outabs3 and outabs4");

    // Without an object file the bytes are still captured and "." still moves.
    std::fclose(objfp);
    // objstart closes objfp unless it is null, so the closed file must not stay in it.
    objfp = nullptr;
    lcsym->sy_value = 0;
    lstclear();
    outabs1(0x77);
    check(lstcnt == 1 && lstbyt[0] == 0x77 && lcsym->sy_value == 1, "outabs1 without an object file");
}

// A text record holds at most 15 bytes: the address and 13 bytes with width 2, 11 with width 4.
static void testrecordsize()
{
    hlsym->sy_value = 1;
    objstart(&_CODE, 0);
    // The fourteenth byte finds 2 + 13 = 15 bytes in the record and starts a new one at address
    // 0x0D.
    for (int i = 1; i <= 14; ++i)
        outabs1((uint32_t)i);
    checkstr(objend(),
             "T 00 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D\nR 00 00 00 00\n"
             "T 00 0D 0E\nR 00 00 00 00\n",
             "fourteen bytes with width 2: 13 in the first record");

    setaddrw(4);
    objstart(&_CODE, 0);
    // A 4-byte address leaves room for 11 bytes, so the twelfth goes to a record at 0x0B. The area
    // index in R stays 2 bytes wide.
    for (int i = 1; i <= 12; ++i)
        outabs1((uint32_t)i);
    checkstr(objend(),
             "T 00 00 00 00 01 02 03 04 05 06 07 08 09 0A 0B\nR 00 00 00 00\n"
             "T 00 00 00 0B 0C\nR 00 00 00 00\n",
             "twelve bytes with width 4: 11 in the first record");
    setaddrw(2);
}

// Three relocatable words: a third entry would make the relocation record 16 bytes.
static void testflush()
{
    hlsym->sy_value = 1;
    objstart(&_CODE, 0);
    expval e = relval(&_DATA, 0x10);
    // Each relocation entry has four bytes: the mode, the offset in the T record and a 2-byte
    // index. This word gives 01 02 00 01: mode 1 for a 2-byte field, offset 2 behind the address,
    // area index 1.
    outrel2(&e, 0);
    e.e_addr = 0x20;
    outrel2(&e, 0);
    std::fflush(objfp);
    check(std::ftell(objfp) == 0, "two relocatable words stay pending");
    e.e_addr = 0x30;
    // The pair goes out before this word is added, because 4 leading bytes and 3 entries of 4
    // would pass the limit of 15; the word then begins a pair of its own at address 4.
    int adv = outrel2(&e, 0);
    std::fflush(objfp);
    check(std::ftell(objfp) > 0, "the third relocatable word writes the pair");
    check(adv == 2 && lcsym->sy_value == 6, "outrel2 advances . by 2");
    checkstr(objend(),
             "T 00 00 00 10 00 20\nR 00 00 00 00 01 02 00 01 01 04 00 01\n"
             "T 00 04 00 30\nR 00 00 00 00 01 02 00 01\n",
             "three relocatable words");
    // 0x8000 marks a relocatable byte, 0x1000 the second lowest byte of the value, and the low
    // bits repeat the entry's mode 01.
    check(lstcnt == 6 && lstbyt[4] == 0x00 && lstbyt[5] == 0x30 && lstflg[4] == 0x9001 &&
              lstflg[5] == 0x8001,
          "relocatable word captured with flags 0x9001 0x8001");

    // A relocatable byte: the text record holds the whole value, "." moves by one.
    objstart(&_CODE, 0x40);
    e.e_addr = 0x1234;
    adv = outrel1(&e, 0);
    check(adv == 1 && lcsym->sy_value == 0x41, "outrel1 of a relocatable value advances . by 1");
    checkstr(objend(), "T 00 40 12 34\nR 00 00 00 00 00 02 00 01\n", "outrel1 writes address-width bytes");
    check(lstcnt == 1 && lstbyt[0] == 0x34 && lstflg[0] == 0x8000, "outrel1 captures the low byte");

    // Width 3, low byte first, a 3-byte and a 4-byte field.
    setaddrw(3);
    hlsym->sy_value = 0;
    objstart(&_DATA, 0x123456);
    e.e_addr = 0x0ABCDE;
    outrel3(&e, RM_PCREL);
    outrel4(&e, 0);
    // Both fields take 3 bytes of text, even the 4-byte one, because relocatable values are
    // written in the address width. The low bits of the modes give the field size less one, 0x40 |
    // 2 and 3, and the offsets are 3 and 6.
    checkstr(objend(), "T 56 34 12 DE BC 0A DE BC 0A\nR 00 00 01 00 42 03 01 00 03 06 01 00\n",
             "width 3, low byte first");
    setaddrw(2);
    hlsym->sy_value = 1;
}

static void testranges()
{
    hlsym->sy_value = 1;
    opts['v' - 'a'] = 0;
    struct rangecase {
        int n;
        uint32_t v;
        int mode;
        int err;            // expected letter, 0 for none
        const char* text;   // its message
    };
    // The limits follow from n: a signed byte takes -128 (0xFFFFFF80) to 127, an unsigned one 0 to
    // 255. The 4-byte rows expect no error, since a 32-bit number fits its field. Page 0 mode
    // accepts up to 0xFF and reports 'd' instead of 'v'. Mode 0 and the combined modes of the last
    // rows switch the check off.
    static const rangecase cases[] = {
        {1, 300, RM_UNSIGNED, 'v', "Unsigned Number Exceeded Range."},
        {1, 255, RM_UNSIGNED, 0, nullptr},
        {1, 0xFFFFFFFF, RM_SIGNED, 0, nullptr},
        {1, 255, RM_SIGNED, 'v', "Signed Number Exceeded Range."},
        {1, 127, RM_SIGNED, 0, nullptr},
        {1, 128, RM_SIGNED, 'v', "Signed Number Exceeded Range."},
        {1, 0xFFFFFF80, RM_SIGNED, 0, nullptr},
        {1, 0xFFFFFF7F, RM_SIGNED, 'v', "Signed Number Exceeded Range."},
        {2, 0x7FFF, RM_SIGNED, 0, nullptr},
        {2, 0xFFFF8000, RM_SIGNED, 0, nullptr},
        {2, 0x00010000, RM_UNSIGNED, 'v', "Unsigned Number Exceeded Range."},
        {3, 0x00FFFFFF, RM_UNSIGNED, 0, nullptr},
        {3, 0x01000000, RM_UNSIGNED, 'v', "Unsigned Number Exceeded Range."},
        {4, 0x7FFFFFFF, RM_SIGNED, 0, nullptr},
        {4, 0x80000000, RM_SIGNED, 0, nullptr},
        {4, 0xFFFFFFFF, RM_UNSIGNED, 0, nullptr},
        {1, 0x100, RM_PAGE0, 'd', "Page 0 Address Error."},
        {1, 0xFF, RM_PAGE0, 0, nullptr},
        {1, 300, 0, 0, nullptr},
        {1, 300, RM_PCREL | RM_SIGNED, 0, nullptr},  // check field 0x44: no check
        {1, 300, 0x30, 0, nullptr},                  // paging field 0x30: absolute, no check
        {1, 300, RM_SIGNED | RM_UNSIGNED | RM_PAGE0, 0, nullptr},
    };
    for (const rangecase& c : cases) {
        objstart(&_CODE, 0);
        expval e = absval(c.v);
        outrxb(c.n, &e, c.mode);
        char what[120];
        std::snprintf(what, sizeof what, "range check n=%d value 0x%X mode 0x%X", c.n, (unsigned)c.v,
                      (unsigned)c.mode);
        if (c.err) {
            check(onlyerr(c.err), what);
            std::string want = std::string("              <") + (char)c.err + "> " + c.text + "\n";
            std::string got = report();
            check(got.find(want) != std::string::npos, what);
        } else {
            check(errnlet == 0, what);
        }
        check(lstcnt == c.n, "an absolute value captures n bytes");
        bool zero = true;
        for (int i = 0; i < lstcnt && i < LSTBYTES; ++i)
            zero = zero && lstflg[i] == 0;
        check(zero, "absolute bytes are captured with flag 0");
    }

    // The value is written anyway, truncated to n bytes.
    objstart(&_CODE, 0);
    expval e = absval(300);
    outrel1(&e, RM_UNSIGNED);
    // 300 is 0x12C, of which the low byte 2C remains.
    checkstr(objend(), "T 00 00 2C\nR 00 00 00 00\n", "an out-of-range value is written truncated");

    // Checks are made only in pass 2.
    passno = 1;
    // objstart puts back the pass it finds, so pass 1 stays in force for the call below.
    objstart(&_CODE, 0);
    outrel1(&e, RM_UNSIGNED);
    check(errnlet == 0 && lstcnt == 0 && lcsym->sy_value == 1, "pass 1: no check, no capture, . moves");
    checkstr(objend(), "", "pass 1: nothing written");
    passno = 2;
}

static void testbytesel()
{
    // Absolute byte select picks byte msbsel.
    hlsym->sy_value = 1;
    msbsel = 1;
    objstart(&_CODE, 0);
    expval a = absval(0x123456);
    outrel1(&a, RM_BYTESEL);
    msbsel = 2;
    outrel1(&a, RM_BYTESEL);
    // Bytes count from the low end: in 0x123456 byte 1 is 34 and byte 2 is 12.
    checkstr(objend(), "T 00 00 34 12\nR 00 00 00 00\n", "absolute byte select, msbsel 1 and 2");

    // Relocatable, msbsel 1, the byte select coming from '>' (e_rlcf 0x0C).
    msbsel = 1;
    objstart(&_CODE, 0);
    expval e = relval(&_DATA, 0x1234);
    e.e_rlcf = RM_BYTESEL;
    check(outrel1(&e, 0) == 1, "relocatable byte select advances . by 1");
    // The whole address is written and the choice of the byte is left to the linker: mode 0D is
    // 0x0C for byte select plus msbsel 1 in the low bits, where the field size stands otherwise.
    checkstr(objend(), "T 00 00 12 34\nR 00 00 00 00 0D 02 00 01\n", "byte select msbsel 1: size code 1");
    check(lstcnt == 1 && lstbyt[0] == 0x12 && lstflg[0] == 0x900D, "msbsel 1 captures bits 8-15, flag 0x900D");

    hlsym->sy_value = 0;
    objstart(&_CODE, 0);
    outrel1(&e, 0);
    checkstr(objend(), "T 00 00 34 12\nR 00 00 00 00 0D 02 01 00\n", "byte select msbsel 1, low byte first");
    hlsym->sy_value = 1;

    // msbsel 2, width 3, the byte select in the mode word.
    setaddrw(3);
    msbsel = 2;
    objstart(&_CODE, 0);
    e = relval(&_DATA, 0x123456);
    outrel1(&e, RM_BYTESEL);
    checkstr(objend(), "T 00 00 00 12 34 56\nR 00 00 00 00 0E 03 00 01\n", "byte select msbsel 2: size code 2");
    check(lstcnt == 1 && lstbyt[0] == 0x12 && lstflg[0] == 0xA00E, "msbsel 2 captures bits 16-23, flag 0xA00E");
    setaddrw(2);
    msbsel = 1;
}

// Merge slot 1 places value bits 0-3 at instruction bits 4-7; slot 2 masks 12 bits.
static const uint8_t nibmap[32] = {0x84, 0x85, 0x86, 0x87};
// Entry i of nibmap tells where value bit i goes: 0x80 means the bit is used and the low bits give
// its target, so 0x84 sends bit 0 to bit 4. The 28 entries not listed are zero, and their bits are
// dropped. 0x00F0 covers the instruction bits of the field and 0x000F its value bits; without a
// map, as in maskmode, bits stay in place.
static moderec mapmode = {nibmap, 1, 0x00F0, 0x000F};
static moderec maskmode = {nullptr, 0, 0x0FFF, 0x0FFF};

static void testmerge()
{
    // The slots belong to the whole program, and testhead later expects a header with a single
    // mode, so both are put back at the end.
    moderec* keep1 = mchmodes[1];
    moderec* keep2 = mchmodes[2];
    mchmodes[1] = &mapmode;
    mchmodes[2] = &maskmode;
    hlsym->sy_value = 1;

    check(outmerge(0x5, 0x100, 0xAB0F) == 0xAB5F, "map merge: bits 0, 2 to bits 4, 6");
    check(outmerge(0xFFFFFFF0, 0x100, 0xAB0F) == 0xAB0F, "map merge drops bits without 0x80");
    check(outmerge(0x1234, 0x200, 0xF000) == 0xF234, "mask merge");
    check(outmerge(0x1234, 0, 0xFFFF) == 0x1234, "slot 0: the plain word");

    struct mergecase {
        int n;
        uint32_t v;
        int mode;
        uint32_t base;
        int err;
        const char* want;   // object text
    };
    // The range now comes from the slot's field, not from n: slot 2 holds 12 bits, so signed
    // values end at 0x07FF and 0x0800 is 'v', while slot 1 takes page 0 values up to 0x0F. A value
    // out of range is still merged, cut to the field. In the last row msbsel 1 picks 03 from
    // 0x0300 before the map moves it to 0x30.
    static const mergecase cases[] = {
        {2, 0x0234, 0x200 | RM_UNSIGNED, 0xF000, 0, "T 00 00 F2 34\nR 00 00 00 00\n"},
        {2, 0x1234, 0x200 | RM_UNSIGNED, 0xF000, 'v', "T 00 00 F2 34\nR 00 00 00 00\n"},
        {2, 0xFFFFFFFF, 0x200 | RM_SIGNED, 0xF000, 0, "T 00 00 FF FF\nR 00 00 00 00\n"},
        {2, 0x07FF, 0x200 | RM_SIGNED, 0xF000, 0, "T 00 00 F7 FF\nR 00 00 00 00\n"},
        {2, 0x0800, 0x200 | RM_SIGNED, 0xF000, 'v', "T 00 00 F8 00\nR 00 00 00 00\n"},
        {1, 0x0F, 0x100 | RM_PAGE0, 0x0A, 0, "T 00 00 FA\nR 00 00 00 00\n"},
        {1, 0x10, 0x100 | RM_PAGE0, 0x0A, 'd', "T 00 00 0A\nR 00 00 00 00\n"},
        {1, 0x0300, 0x100 | RM_BYTESEL, 0x00, 0, "T 00 00 30\nR 00 00 00 00\n"},
    };
    for (const mergecase& c : cases) {
        objstart(&_CODE, 0);
        expval e = absval(c.v);
        outrxbm(c.n, &e, c.mode, c.base);
        char what[120];
        std::snprintf(what, sizeof what, "merge n=%d value 0x%X mode 0x%X", c.n, (unsigned)c.v, (unsigned)c.mode);
        check(c.err ? onlyerr(c.err) : errnlet == 0, what);
        checkstr(objend(), c.want, what);
    }
    objstart(&_CODE, 0);
    expval e = absval(0x10);
    outrelm1(&e, 0x100 | RM_PAGE0, 0);
    check(report().find("              <d> Page 0 Address Error.\n") != std::string::npos,
          "merge page 0 message");

    // Relocatable: the unmerged value, the entry naming the slot, then the base word.
    objstart(&_CODE, 0);
    e = relval(&_DATA, 0x0003);
    check(outrelm2(&e, 0x100, 0xAB0F) == 2, "outrelm2 advances . by 2");
    // The second byte of the entry, 12, joins slot 1 in the high half and offset 2 in the low
    // half. With the base word in the record, the linker can do the merge again once the address
    // is final.
    checkstr(objend(), "T 00 00 00 03 AB 0F\nR 00 00 00 00 01 12 00 01\n", "relocatable merge");
    // 3 has bits 0 and 1, which map to 0x30, so 0F becomes 3F; the 1 in the second digit of the
    // flags is the slot.
    const uint8_t b[] = {0xAB, 0x3F};
    const uint16_t f[] = {0x9101, 0x8101};
    check(caught(2, b, f), "relocatable merge captures the merged word");

    // Relocatable byte select: the captured byte is byte msbsel of the unmerged value.
    objstart(&_CODE, 0);
    e = relval(&_DATA, 0x0503);
    outrelm1(&e, 0x100 | RM_BYTESEL, 0);
    check(lstcnt == 1 && lstbyt[0] == 0x05 && lstflg[0] == 0x910D, "relocatable merged byte select");
    checkstr(objend(), "T 00 00 05 03 00 00\nR 00 00 00 00 0D 12 00 01\n", "relocatable merged byte select");

    mchmodes[1] = keep1;
    mchmodes[2] = keep2;

    // An undefined slot ends the run with status 3.
    std::fflush(stdout);
    // The child gets a copy of stdout's buffer; emptied just before, it cannot print earlier
    // failures a second time.
    pid_t pid = fork();
    if (pid == 0) {
        // Keeps the expected message out of the test's own output.
        errbegin();
        outmerge(1, 0x500, 0);
        // Reached only if outmerge returns; 9 cannot be mistaken for the expected 3.
        std::_Exit(9);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    check(WIFEXITED(status) && WEXITSTATUS(status) == 3, "undefined merge slot: status 3");
}

// The message of a relocatable value without base, from a child process's standard error.
static void testnullptr()
{
    hlsym->sy_value = 1;
    expval e;
    expclear(&e);
    // The flag says external, but no symbol is set, so the output routines find neither a symbol
    // nor an area to refer to.
    e.e_flag = 1;

    objstart(&_CODE, 0);
    errbegin();
    outrel2(&e, 0);
    std::string msg = errend();
    checkstr(msg, "?Qelvar-OUTRXB-NULL-POINTER error.\n\n", "outrxb null-pointer message");
    check(errcount == 1 && errnlet == 0, "counted, no letter");
    checkstr(objend(), "T 00 00 00 00\nR 00 00 00 00 01 02 00 01\n", "the index of _DATA is written");

    objstart(&_CODE, 0);
    errbegin();
    outrelm2(&e, 0, 0x1234);
    msg = errend();
    checkstr(msg, "?Qelvar-OUTRXBM-NULL-POINTER error.\n\n", "outrxbm null-pointer message");
    check(errcount == 1, "outrxbm: counted");
    checkstr(objend(), "T 00 00 00 00 12 34\nR 00 00 00 00 01 02 00 01\n", "outrxbm: _DATA's index");

    objstart(&_CODE, 0);
    errbegin();
    outdp(&_DATA, &e, 0);
    msg = errend();
    checkstr(msg, "?Qelvar-OUTDP-NULL-POINTER error.\n\n", "outdp null-pointer message");
    check(errcount == 1, "outdp: counted");
    // The two bytes after the address are the index of the direct-page area, 00 01; the value
    // follows them, which puts the entry's offset at 4.
    checkstr(objend(), "T 00 00 00 01 00 00\nP 00 00 00 00 00 04 00 01\n", "outdp: _DATA's index");

    // A paged absolute value goes to the linker, silently with _DATA's index.
    objstart(&_CODE, 0);
    e = absval(0x42);
    errbegin();
    outrel1(&e, RM_PAGED);
    msg = errend();
    checkstr(msg, "", "a paged value without base: no message");
    check(errcount == 0 && lstcnt == 1 && lstflg[0] == 0x8020, "paged value: relocatable, not counted");
    checkstr(objend(), "T 00 00 00 42\nR 00 00 00 00 20 02 00 01\n", "paged value: _DATA's index");
}

static void testunits()
{
    // Attribute 0x0001 gives units of two bytes, and "." counts units, rounded up: 3 bytes take 2.
    static arearec wide = {nullptr, nullptr, "wide", 2, 0, 0, 0x0001, nullptr, 0};
    hlsym->sy_value = 1;
    objstart(&wide, 0x10);
    check(outabs2(0x1234) == 1 && lcsym->sy_value == 0x11, "two-byte units: outabs2 advances by 1");
    check(outabs1(0x56) == 1 && lcsym->sy_value == 0x12, "two-byte units: outabs1 advances by 1");
    check(outabs3(0x789ABC) == 2 && lcsym->sy_value == 0x14, "two-byte units: outabs3 advances by 2");
    check(outabs4(0) == 2 && lcsym->sy_value == 0x16, "two-byte units: outabs4 advances by 2");
    check((wide.ar_attr & A_CODE) != 0, "code produced marks the area");
    checkstr(objend(), "T 00 10 12 34 56 78 9A BC 00 00 00 00\nR 00 00 00 02\n", "two-byte units");

    // Static, because lcsym still points at this area when the function returns.
    static arearec quad = {nullptr, nullptr, "quad", 3, 0, 0, 0x0003, nullptr, 0};
    passno = 0;
    lcsym->sy_area = &quad;
    lcsym->sy_value = 0;
    check(outabs1(1) == 1 && outabs4(1) == 1 && lcsym->sy_value == 2, "four-byte units in pass 0");
    check((quad.ar_attr & A_CODE) != 0, "the area is marked in pass 0 too");
    passno = 2;
}

static void testdp()
{
    hlsym->sy_value = 1;
    objstart(&_CODE, 0x0100);
    outabs1(0xAA);
    expval e = absval(0x0200);
    // The byte AA already pending goes out as its own T and R pair before the T and P pair.
    outdp(&_DATA, &e, 0);
    check(lcsym->sy_value == 0x0101, "outdp does not move .");
    // A mask other than 0xFF adds two bytes to the text record, here FF 00; the value 0xFF, put
    // back below, adds none.
    dpmask = 0xFF00;
    outdp(&_DATA, &e, 0);
    dpmask = 0xFF;
    e = relval(&_DATA, 0x10);
    outdp(&_CODE, &e, 0);
    checkstr(objend(),
             "T 01 00 AA\nR 00 00 00 00\n"
             "T 01 01 00 01 02 00\nP 00 00 00 00\n"
             "T 01 01 00 01 02 00 FF 00\nP 00 00 00 00\n"
             "T 01 01 00 00 00 10\nP 00 00 00 00 00 04 00 01\n",
             "direct-page pairs");

    passno = 1;
    objstart(&_CODE, 0);
    outdp(&_DATA, &e, 0);
    checkstr(objend(), "", "outdp in pass 1 writes nothing");
    passno = 2;
}

static void testaddr()
{
    hlsym->sy_value = 1;
    objstart(&_CODE, 0x20);
    outbreak();
    outroom(0, 0);
    outaddr();
    outabs1(1);
    outbreak();
    outbreak();
    // A request for 1000 bytes exceeds what a record holds and forces an end; neither this nor the
    // doubled outbreak leaves an empty pair in the expected text.
    outroom(1000, 1000);
    outabs1(2);
    outroom(1000, 1000);
    checkstr(objend(),
             "T 00 20\nR 00 00 00 00\n"
             "T 00 20 01\nR 00 00 00 00\n"
             "T 00 21 02\nR 00 00 00 00\n",
             "address-only pair, breaks and forced ends");
}

static void testcapture()
{
    lstclear();
    // The last 20 captures find the buffer full and must neither overwrite a byte nor raise the
    // count.
    for (int i = 0; i < LSTBYTES + 20; ++i)
        lstcap(i & 0xFF, 0);
    check(lstbyt[LSTBYTES - 1] == ((LSTBYTES - 1) & 0xFF), "the 380th byte is kept");
    check(lstcnt == LSTBYTES, "the count stops at the bytes stored");
    hlsym->sy_value = 0;
    lstclear();
    lstcapn(4, 0x11223344, 0x8005);
    const uint8_t b[] = {0x44, 0x33, 0x22, 0x11};
    // A byte gets the mark of its position in the value: none for byte 0, then 0x1000, 0x2000 and
    // 0x4000, each added to 0x8005.
    const uint16_t f[] = {0x8005, 0x9005, 0xA005, 0xC005};
    check(caught(4, b, f), "lstcapn low byte first with byte marks");
    lstclear();
    lstcapn(2, 0x1122, 0x0005);
    const uint16_t f0[] = {0, 0};
    const uint8_t b2[] = {0x22, 0x11};
    check(caught(2, b2, f0), "lstcapn with a flag below 0x8000 gives flag 0");
    hlsym->sy_value = 1;
    check(getb0(0x11223344) == 0x44 && getb1(0x11223344) == 0x33 && getb2(0x11223344) == 0x22 &&
              getb3(0x11223344) == 0x11,
          "getb0 to getb3");
}

static symrec* defsym(const char* name, int kind, int attr, arearec* a, uint32_t v)
{
    symrec* s = entersym(name);
    // Kind 0 leaves a symbol undefined, written as Ref, and 1 defines it, written as Def; the two
    // symbols with S_GEN get a line with '=' instead.
    s->sy_kind = (uint8_t)kind;
    s->sy_attr = (uint8_t)(s->sy_attr | attr);
    s->sy_area = a;
    s->sy_value = v;
    return s;
}

// Header block in the three radixes. Buckets (byte sums AND 0x3F): t_1 4, ext 17, .__.ABS. 30,
// abs1 39; t.x 26, lbl 58; ba 3, ab 3 (ba entered later, so first), dat 57; nw 37.
static void testhead()
{
    bankrec* keepbanks = banklist;
    static arearec area2 = {nullptr, &_DSEG, "new", 2, 0x1ABCDE, 0, 0x8484, nullptr, 4};
    // The new area goes to the head of the list, yet the header writes it last, after _CODE and
    // _DATA.
    area2.ar_next = arealist;
    arealist = &area2;
    _CODE.ar_attr = 0xC080;
    _DATA.ar_attr = 0xC0C0;
    _CODE.ar_loc = 0x20;
    _DATA.ar_loc = 0;
    symrec* t1 = defsym("t_1", 0, S_EXPR | S_GEN | S_GLOBAL, nullptr, 0);
    t1->sy_text = "^D(a-b)";
    symrec* ext = defsym("ext", 0, S_GLOBAL, nullptr, 0);
    defsym("abs1", 1, S_GLOBAL | S_ASSIGN, nullptr, 0x12345);
    // Without S_GLOBAL the symbol gets no line in the header and is not counted.
    defsym("local", 1, 0, &_CODE, 3);
    symrec* tx = defsym("t.x", 1, S_GEN | S_GLOBAL, &_CODE, 7);
    tx->sy_text = "x";
    symrec* lbl = defsym("lbl", 1, S_GLOBAL, &_CODE, 0x1234);
    defsym("ab", 1, S_GLOBAL, &_DATA, 2);
    defsym("ba", 1, S_GLOBAL, &_DATA, 1);
    defsym("dat", 1, S_GLOBAL, &_DATA, 5);
    symrec* nw = defsym("nw", 1, S_GLOBAL, &area2, 0x10);
    std::strcpy(modname, "mymod");
    msbsel = 1;

    hlsym->sy_value = 1;
    lstradix = 0;
    setaddrw(2);
    _CODE.ar_attr = 0xC080;
    objstart(&_CODE, 0);
    outhead();
    // The first line gives radix, byte order and address width: X for hexadecimal, H for high byte
    // first, then 2. Values are cut to that width, so 0x12345 appears as 2345 and the size
    // 0x1ABCDE as BCDE. Counts follow the radix as well: ten symbols are A.
    checkstr(readall(objfp),
             "XH2\n"
             "H 3 areas A global symbols 2 banks 1 modes\n"
             "M mymod\n"
             "G 00 00 80 81 82 83 84 85 86 87 88 89 8A 8B 8C 8D 8E 8F\n"
             "B _CSEG base 0 size 0 map 0 flags 0\n"
             "B _DSEG base 0 size 0 map 0 flags 4 fsfx _DS\n"
             "S t_1 =R1^D(a-b)\n"
             "S ext Ref0000\n"
             "S .__.ABS. Def0000\n"
             "S abs1 Def2345\n"
             "A _CODE size 20 flags CC80 bank 0\n"
             "S t.x =D 0007\n"
             "S lbl Def1234\n"
             "A _DATA size 0 flags CCC0 bank 1\n"
             "S ba Def0001\n"
             "S ab Def0002\n"
             "S dat Def0005\n"
             "A new size BCDE flags 8C8C bank 1 bndry 4\n"
             "S nw Def0010\n",
             "header, hexadecimal, width 2");
    check(t1->sy_index == 0 && ext->sy_index == 1 && tx->sy_index == 4 && lbl->sy_index == 5 &&
              nw->sy_index == 9,
          "symbols numbered in the order written");

    // An external reference of a 2-byte field: mode 0x81 and the symbol's number.
    objstart(&_CODE, 0);
    expval e;
    expclear(&e);
    e.e_flag = 1;
    e.e_sym = ext;
    outrel2(&e, 0);
    // Relies on the number outhead has just given ext: the last two bytes are symbol 1, not an
    // area, as the 0x80 in the mode tells.
    checkstr(objend(), "T 00 00 00 00\nR 00 00 00 00 81 02 00 01\n", "external reference entry");

    hlsym->sy_value = 0;
    lstradix = 1;
    setaddrw(4);
    // Producing code marks the area, as testunits shows, so the attributes are put back after the
    // outrel2 above.
    _CODE.ar_attr = 0xC080;
    objstart(&_CODE, 0);
    outhead();
    // 32 bits need 11 octal digits, hence the long values. The plain mode now lists 32 bits in two
    // G lines, the second starting at 020, which is 16.
    checkstr(readall(objfp),
             "QL4\n"
             "H 3 areas 12 global symbols 2 banks 1 modes\n"
             "M mymod\n"
             "G 000 000 200 201 202 203 204 205 206 207 210 211 212 213 214 215 216 217\n"
             "G 000 020 220 221 222 223 224 225 226 227 230 231 232 233 234 235 236 237\n"
             "B _CSEG base 0 size 0 map 0 flags 0\n"
             "B _DSEG base 0 size 0 map 0 flags 4 fsfx _DS\n"
             "S t_1 =R1^D(a-b)\n"
             "S ext Ref00000000000\n"
             "S .__.ABS. Def00000000000\n"
             "S abs1 Def00000221505\n"
             "A _CODE size 40 flags 146200 bank 0\n"
             "S t.x =D 00000000007\n"
             "S lbl Def00000011064\n"
             "A _DATA size 0 flags 146300 bank 1\n"
             "S ba Def00000000001\n"
             "S ab Def00000000002\n"
             "S dat Def00000000005\n"
             "A new size 6536336 flags 106214 bank 1 bndry 4\n"
             "S nw Def00000000020\n",
             "header, octal, width 4, low byte first");

    hlsym->sy_value = 1;
    lstradix = 2;
    setaddrw(3);
    // The number shows in the line of t_1, where =R1 becomes =R2.
    msbsel = 2;
    // With the module name emptied, the M line drops out of the header.
    modname[0] = 0;
    _CODE.ar_attr = 0xC080;
    objstart(&_CODE, 0);
    outhead();
    checkstr(readall(objfp),
             "DH3\n"
             "H 3 areas 10 global symbols 2 banks 1 modes\n"
             "G 000 000 128 129 130 131 132 133 134 135 136 137 138 139 140 141 142 143\n"
             "G 000 016 144 145 146 147 148 149 150 151 152 153 154 155 156 157 158 159\n"
             "B _CSEG base 0 size 0 map 0 flags 0\n"
             "B _DSEG base 0 size 0 map 0 flags 4 fsfx _DS\n"
             "S t_1 =R2^D(a-b)\n"
             "S ext Ref00000000\n"
             "S .__.ABS. Def00000000\n"
             "S abs1 Def00074565\n"
             "A _CODE size 32 flags 52352 bank 0\n"
             "S t.x =D 00000007\n"
             "S lbl Def00004660\n"
             "A _DATA size 0 flags 52416 bank 1\n"
             "S ba Def00000001\n"
             "S ab Def00000002\n"
             "S dat Def00000005\n"
             "A new size 1752286 flags 35980 bank 1 bndry 4\n"
             "S nw Def00000016\n",
             "header, decimal, width 3");
    msbsel = 1;

    // Single records: the flags rule, banks with values, an empty suffix.
    lstradix = 0;
    setaddrw(2);
    objstart(&_CODE, 0);
    arearec a1 = {nullptr, nullptr, "abs", 3, 0x10, 0, 0x0808, nullptr, 0};
    outarec(&a1);
    a1.ar_attr = 0x0C0C;
    outarec(&a1);
    a1.ar_attr = 0x0C04 | 0x0080;   // bank bit without the "given" mark: no bank written
    a1.ar_bank = &_DSEG;
    outarec(&a1);
    a1.ar_attr = 0x8180 | 0x0001;
    outarec(&a1);
    // The base is cut to the address width, 0x12345 to 2345, while the map keeps all its digits.
    bankrec b1 = {nullptr, "bk", "", 5, 0x12345, 0x800, 0xF0F0F, BK_BASE | BK_SIZE | BK_MAP};
    outbrec(&b1);
    b1.bk_fsfx = "sx";
    lstradix = 2;
    outbrec(&b1);
    lstradix = 0;
    checkstr(readall(objfp),
             "A abs size 10 flags C0C\n"
             "A abs size 10 flags C0C\n"
             "A abs size 10 flags C84\n"
             "A abs size 10 flags 8D81 bank 1\n"
             "B bk base 2345 size 800 map F0F0F flags B\n"
             "B bk base 9029 size 2048 map 986895 flags 11 fsfx sx\n",
             "area and bank records");

    arealist = area2.ar_next;
    banklist = keepbanks;
}

static void testdbg()
{
    // The second name is the one expected in the ;!FILE records; the line symbols use just "a".
    static srcrec r1 = {nullptr, OBJ_ASM, 0, 0, 0, 0x3FF, nullptr, 0, "x:y\\d/a.b.asm", "x:y\\d/a.b", "a.b"};
    static srcrec r2 = {nullptr, OBJ_ASM, 0, 0, 0, 0x3FF, nullptr, 0, "prog.asm", "prog", "prog"};
    objstart(&_CODE, 0);
    passno = 1;
    checkstr(dbgfile(&r1), "a", "short name: directory, drive and the last extension cut");
    checkstr(dbgfile(&r1), "a", "the same record again");
    checkstr(dbgfile(&r2), "prog", "another record");

    cursrc = &r2;
    lineno = 12;
    // The symbols must take this value; "." is 0 here, so the two cannot be confused.
    lstvalue = 0x0100;
    lcsym->sy_area = &_CODE;
    dbgnoice();
    dbgsdcc();
    symrec* n = findsym("prog.12");
    symrec* s = findsym("A$prog$12");
    check(n && n->sy_kind == 1 && (n->sy_attr & S_GLOBAL) && n->sy_area == &_CODE && n->sy_value == 0x100,
          "NoICE line symbol prog.12");
    check(s && s->sy_kind == 1 && (s->sy_attr & S_GLOBAL) && s->sy_area == &_CODE && s->sy_value == 0x100,
          "SDCC line symbol A$prog$12");
    cursrc = &r1;
    lineno = 3;
    dbgnoice();
    check(findsym("a.3") != nullptr, "line symbol of a.b");
    // The calls above change the file three times, to r1, to r2 and back to r1; a repeated call
    // for the same record writes nothing.
    checkstr(readall(objfp), ";!FILE x:y\\d/a.b\n;!FILE prog\n;!FILE x:y\\d/a.b\n",
             "file records at every change");

    std::fclose(objfp);
    objfp = nullptr;
    cursrc = &r2;
    lineno = 5;
    dbgsdcc();
    check(findsym("A$prog$5") != nullptr, "line symbols without an object file");
    cursrc = nullptr;
    passno = 2;
}

int main()
{
    setaddrw(2);
    symboot();
    passno = 2;
    lstradix = 0;
    msbsel = 1;
    dpmask = 0xFF;
    curbase = "t";
    lineno = 1;
    std::strcpy(linecopy, "line");
    lstsrc = linecopy;
    lcsym->sy_area = &_CODE;

    testcapture();
    testbyteorder();
    testrecordsize();
    testflush();
    testranges();
    testbytesel();
    testmerge();
    testnullptr();
    testunits();
    testdp();
    testaddr();
    // Has to run before testdbg, whose global line symbols would add lines to the expected
    // headers.
    testhead();
    testdbg();

    if (objfp)
        std::fclose(objfp);
    objfp = nullptr;
    if (fails)
        std::printf("%d failures\n", fails);
    return fails ? 1 : 0;
}
