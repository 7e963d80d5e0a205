// Unit test of the lexer, the line-end stripping and the .define substitution over linebuf.
#include "qvasm.h"
#include <cstdio>
#include <cstring>
#include <string>

// Runs the assembler's line scanner and its .define substitution on hand-written source lines and
// counts mismatches. Each case loads a text into the shared linebuf, calls one or more scanners,
// then checks the return value, the cursor in lineptr and, for substitution, the rewritten buffer.
// A failed check prints and the run goes on, so one run reports them all; the exit status is 1 if
// the count is not zero. The .define cases share one table of definitions and must run in the
// order written.
static int fails;

#define CHECK(cond) check((cond), #cond, __LINE__)
static void check(bool ok, const char* what, int line)
{
    if (!ok) {
        printf("lexer.cpp:%d: failed: %s\n", line, what);
        ++fails;
    }
}

// Puts a text into linebuf with the cursor at its start.
static void setline(const char* s)
{
    // The "%s" format keeps a percent sign in the text literal, and a text of LINESIZE characters
    // or more is cut to fit.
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

// Rebuilds the class bits and case folding of all 128 codes from plain rules and compares them
// with the lexer's tables.
static void classes()
{
    for (int c = 0; c < 128; ++c) {
        int want = 0;
        if (c == '$' || c == '.' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            want |= C_LTR;
        if (c >= '0' && c <= '9')
            want |= C_DIG | C_DEC | C_HEX;
        // strchr also finds the terminating null, so without the second test code 0 would be
        // expected to be an operator.
        if (strchr("%&*+-/<>^|", c) && c != 0)
            want |= C_OPR;
        if (c == '0' || c == '1')
            want |= C_BIN;
        if (c >= '0' && c <= '7')
            want |= C_OCT;
        if ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))
            want |= C_HEX;
        // Tab (0x09) and form feed (0x0C) are the control codes left out here; 0x7F is not illegal
        // either.
        if (c <= 0x08 || c == 0x0A || c == 0x0B || (c >= 0x0D && c <= 0x1F))
            want |= C_ILL;
        if (chrclass[c] != want) {
            printf("chrclass[0x%02X] is 0x%02X, wanted 0x%02X\n", c, chrclass[c], want);
            ++fails;
        }
        int fold = (c >= 'A' && c <= 'Z') ? c + 32 : c;
        if (chrfold[c] != fold) {
            printf("chrfold[0x%02X] is 0x%02X, wanted 0x%02X\n", c, chrfold[c], fold);
            ++fails;
        }
    }
    // Pins the bit values themselves, which the loop above takes from the macros: '9' is 0x62, '5'
    // adds the octal bit 0x10 and '0' also the binary bit 0x08.
    CHECK(ctype('0') == 0x7A && ctype('5') == 0x72 && ctype('9') == 0x62);
    CHECK(ctype('c') == 0x41 && ctype('G') == 0x01 && ctype('|') == 0x04);
    CHECK(ctype('\t') == 0 && ctype('\f') == 0 && ctype(0x7F) == 0 && ctype(';') == 0);
    // Bit 7 is masked off: 0xC1 & 0x7F is 0x41, 'A'.
    CHECK(ctype(0xC1) == ctype('A'));
}

static void cursor()
{
    setline("a");
    CHECK(nextch() == 'a' && at() == 1);
    // At the end of the line nextch returns 0 without moving, so backch(0) must not step back
    // either; otherwise a read and its undo would not cancel out.
    CHECK(nextch() == 0 && at() == 1);
    CHECK(nextch() == 0 && at() == 1);
    backch(0);
    CHECK(at() == 1);
    backch('a');
    CHECK(at() == 0);
    backch('a');
    CHECK(at() == 0);   // never before the start of linebuf

    setline("\x80x\xC1");
    CHECK(nextch() == 0 && at() == 1);   // 0x80 reads as 0 and is consumed
    CHECK(nextch() == 'x');
    CHECK(nextch() == 'A');              // low 7 bits only

    setline(" \t \tb ");
    CHECK(nextnb() == 'b' && at() == 5);
    CHECK(nextnb() == 0 && at() == 6);

    // The second call must give 0 again: had the first one consumed the ';', this one would return
    // the 'c' of the comment.
    setline("   ; comment");
    CHECK(nextop() == 0);
    CHECK(nextop() == 0);
    setline("  x;");
    CHECK(nextop() == 'x');
    CHECK(nextop() == 0);

    setline("    ; comment");
    CHECK(hasmore() == 0);
    // hasmore skips the blanks and leaves the cursor on the first character that counts.
    setline("   abc");
    CHECK(hasmore() == 1 && at() == 3 && *lineptr == 'a');
    setline("");
    CHECK(hasmore() == 0 && at() == 0);
    setline("\t\t");
    CHECK(hasmore() == 0);
}

static void identifiers()
{
    char buf[NAMESIZE];
    std::string id300(300, 'k');
    setline((id300 + "+1").c_str());
    // With -1 the scanner skips blanks and reads the first character itself; any other value is
    // taken as a first character already read.
    scanid(buf, -1);
    CHECK(strlen(buf) == 255 && std::string(buf) == std::string(255, 'k'));
    CHECK(at() == 300 && *lineptr == '+');   // the rest is read and dropped

    setline("  $lab.1_x:");
    scanid(buf, -1);
    CHECK(strcmp(buf, "$lab.1_x") == 0 && *lineptr == ':');

    setline("1abc");
    CHECK(aborts([&] { scanid(buf, -1); }));
    setline("   ");
    CHECK(aborts([&] { scanid(buf, -1); }));
    setline("+x");
    CHECK(aborts([&] { scanid(buf, -1); }));

    setline("bc d");
    scanid(buf, '9');                   // the given first character is not checked
    CHECK(strcmp(buf, "9bc") == 0 && at() == 2);

    // scanname lets operator characters follow the first one, where scanid stops at them; both
    // refuse an operator as the first.
    setline("a-b+1 next");
    scanname(buf, -1);
    CHECK(strcmp(buf, "a-b+1") == 0 && *lineptr == ' ');
    setline("a-b+1 next");
    scanid(buf, -1);
    CHECK(strcmp(buf, "a") == 0 && *lineptr == '-');
    setline("-a");
    CHECK(aborts([&] { scanname(buf, -1); }));
    std::string long300(300, '+');
    long300[0] = 'n';
    setline(long300.c_str());
    scanname(buf, -1);
    CHECK(strlen(buf) == 255 && at() == 300);
}

static void strings()
{
    char buf[600];
    setline("  /abc/ rest");
    CHECK(scandelim() == '/' && at() == 3);
    // A caret makes the next character the delimiter, even ';', which otherwise starts a comment
    // and aborts.
    setline(" ^;a;");
    CHECK(scandelim() == ';' && at() == 3);
    setline("  ; x");
    CHECK(aborts([] { scandelim(); }));
    setline("");
    CHECK(aborts([] { scandelim(); }));
    setline("  ^");
    CHECK(aborts([] { scandelim(); }));
    setline("^^x^");
    CHECK(scandelim() == '^');

    setline(" \"file.inc\" x");
    scanstr(buf, sizeof buf);
    CHECK(strcmp(buf, "file.inc") == 0 && *lineptr == ' ');
    setline("/a\\nb;c/");
    scanstr(buf, sizeof buf);
    CHECK(strcmp(buf, "a\\nb;c") == 0 && *lineptr == 0);   // no escapes, ';' is text
    setline("/open");
    CHECK(aborts([&] { scanstr(buf, sizeof buf); }));
    setline("/abcdef/");
    // Size 4 holds three characters and the null, so the cursor stops on 'd' and the closing '/'
    // is not consumed.
    scanstr(buf, 4);                    // full buffer: the rest stays unread
    CHECK(strcmp(buf, "abc") == 0 && strcmp(lineptr, "def/") == 0);
    setline("//");
    scanstr(buf, sizeof buf);
    CHECK(buf[0] == 0 && *lineptr == 0);

    setline("\\101\"");
    // strch returns one character per call and -1 at the delimiter; octal 101 is 65.
    CHECK(strch('"') == 65 && strch('"') == -1);
    setline("\\0101");
    CHECK(strch('"') == 8 && strch('"') == '1');   // three digits at most
    setline("\\1011");
    CHECK(strch('"') == 65 && strch('"') == '1');
    setline("\\q");
    CHECK(strch('"') == '\\' && strch('"') == 'q');
    // A backslash that ends the line stands for itself; only the read after it aborts.
    setline("x\\");
    CHECK(strch('"') == 'x' && strch('"') == '\\');
    CHECK(aborts([] { strch('"'); }));
    setline("\\b\\f\\n\\r\\t\\\\");
    CHECK(strch('"') == 8 && strch('"') == 12 && strch('"') == 10);
    CHECK(strch('"') == 13 && strch('"') == 9 && strch('"') == '\\');
    setline("\\777\\7x\\08");
    // Octal 777 comes back as 511, not cut to 8 bits, and '8' ends the octal digits of \0.
    CHECK(strch('"') == 511 && strch('"') == 7 && strch('"') == 'x');
    CHECK(strch('"') == 0 && strch('"') == '8');
    setline("\\N");
    CHECK(strch('"') == '\\' && strch('"') == 'N');   // escapes are lower case only
    setline("\\n");
    CHECK(strch('\\') == -1 && strch('\\') == 'n');   // the delimiter comes first
    setline("");
    CHECK(aborts([] { strch('\''); }));
}

static void commas()
{
    setline("  , x");
    CHECK(chkcomma(1) == 1 && at() == 3);
    // The argument says whether the comma is required: with 0 a missing one gives 0, with the
    // blanks already skipped, and with 1 it aborts.
    setline("  x");
    CHECK(chkcomma(0) == 0 && *lineptr == 'x');
    setline("");
    CHECK(chkcomma(0) == 0 && at() == 0);
    setline("  x");
    CHECK(aborts([] { chkcomma(1); }));
    CHECK(errnlet == 1 && errlets[0] == 'q');
    setline(",a");
    CHECK(optcomma() == 1 && at() == 1);
    // optcomma looks only at the character under the cursor and does not skip blanks.
    setline(" ,a");
    CHECK(optcomma() == 0 && at() == 0);
    setline("");
    CHECK(optcomma() == 0 && at() == 0);
}

static void lineends()
{
    char b[32];
    // Every CR and LF goes, also those in the middle of the text.
    strcpy(b, "a\rb\n\r\nc\r\n");
    stripeol(b);
    CHECK(strcmp(b, "abc") == 0);
    strcpy(b, "\n");
    stripeol(b);
    CHECK(b[0] == 0);
}

// .define directive at lineptr, as the directive handler calls it.
static void define(const char* args)
{
    setline(args);
    // 0 defines the name; 1, used further down, makes it inactive.
    dodefine(0);
}

// Substitutes a line; returns the errors counted meanwhile.
static int subst(const char* line)
{
    // errcount runs on across the errclear in setline, so the difference belongs to this line
    // alone.
    int before = errcount;
    setline(line);
    defsubst();
    return errcount - before;
}

// Definitions stay in force from one check to the next, so moving a line changes what later ones
// expect: "one" goes from 1 to 2, is removed, then becomes 3.
static void defines()
{
    // The comma after the name is optional, and a name without text is replaced by nothing.
    define(" one, /1/");
    define(" x /abc/");
    define(" two,/one+one/");
    define(" sel,/eq/");
    define(" empty");
    // The "one" after the ';' stays, as comments are not substituted.
    CHECK(subst("\t.byte one, x ;one") == 0);
    CHECK(strcmp(linebuf, "\t.byte 1, abc ;one") == 0);
    CHECK(subst("two") == 0 && strcmp(linebuf, "1+1") == 0);         // rescanned
    CHECK(subst("10$ 0x1F 0one one1 xone") == 0);
    CHECK(strcmp(linebuf, "10$ 0x1F 0one one1 xone") == 0);          // numbers untouched
    CHECK(subst("a empty b") == 0 && strcmp(linebuf, "a  b") == 0);
    // Names after .ifdef must survive, or the test would look up the replacement instead of the
    // name.
    CHECK(subst(".ifdef one x") == 0 && strcmp(linebuf, ".ifdef one x") == 0);
    CHECK(subst("one .IIFNDEF one") == 0 && strcmp(linebuf, "1 .IIFNDEF one") == 0);
    CHECK(subst(".if def one") == 0 && strcmp(linebuf, ".if def one") == 0);
    CHECK(subst(".if ,ndef,one") == 0 && strcmp(linebuf, ".if ,ndef,one") == 0);
    // Only def and ndef protect their operands; with other conditions they are replaced, and the
    // condition may itself come from a definition, as sel does next.
    CHECK(subst(".if eq,one") == 0 && strcmp(linebuf, ".if eq,1") == 0);
    CHECK(subst(".if sel one") == 0 && strcmp(linebuf, ".if eq 1") == 0);
    CHECK(subst(".define one /2/") == 0 && strcmp(linebuf, ".define one /2/") == 0);

    // Redefinition: 'm' only when the text changes while active.
    int before = errcount;
    define(" one /1/");
    CHECK(errcount == before);
    define(" one /2/");
    CHECK(errcount == before + 1 && errlets[0] == 'm');
    CHECK(subst("one") == 0 && strcmp(linebuf, "2") == 0);
    setline(" one");
    dodefine(1);
    CHECK(subst("one") == 0 && strcmp(linebuf, "one") == 0);
    define(" one /3/");                 // inactive: no 'm'
    CHECK(errcount == before + 1);
    CHECK(subst("one") == 0 && strcmp(linebuf, "3") == 0);
    setline(" nosuch");
    dodefine(1);                        // ignored

    // The line may not reach 760 characters.
    define(" ten /0123456789/");
    std::string l(740, ' ');
    l += "ten ten";                     // 747 + 7 = 754 fits; the second would make 761
    CHECK(subst(l.c_str()) == 1);
    CHECK(strlen(linebuf) == 754 && std::string(linebuf).substr(740) == "0123456789 ten");
    std::string l2(741, ' ');
    l2 += "ten";                        // 744 + 7 = 751: fits
    CHECK(subst(l2.c_str()) == 0 && strlen(linebuf) == 751);
    std::string l3(749, ' ');
    l3 += "ten";                        // 752 + 7 = 759: fits
    CHECK(subst(l3.c_str()) == 0 && strlen(linebuf) == 759);
    std::string l4(750, ' ');
    l4 += "ten";                        // 753 + 7 = 760: too long
    CHECK(subst(l4.c_str()) == 1 && strlen(linebuf) == 753);

    // Endless rescans end with 's' and leave a usable line.
    define(" aa /bb/");
    define(" bb /aa/");
    define(" self /self/");
    define(" grow /grow grow/");
    // aa and bb have equal length, so the line keeps its 6 characters wherever the rescanning
    // stops.
    CHECK(subst("z aa y") == 1 && strlen(linebuf) == 6 && linebuf[0] == 'z');
    CHECK(subst("self") == 1 && strcmp(linebuf, "self") == 0);
    CHECK(subst("grow") == 1 && strlen(linebuf) < LINESIZE);
    // Ordinary substitution still works after the runaway cases.
    CHECK(subst("one") == 0 && strcmp(linebuf, "3") == 0);
}

int main()
{
    classes();
    cursor();
    identifiers();
    strings();
    commas();
    lineends();
    defines();
    freemem();
    if (fails) {
        printf("%d checks failed\n", fails);
        return 1;
    }
    return 0;
}
