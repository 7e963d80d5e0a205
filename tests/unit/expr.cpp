// Unit test of the expression evaluator: a table of expression texts with their values, bases and errors.
#include "qvasm.h"
#include <cstdio>
#include <cstring>
#include <string>

// Evaluates a table of expression texts under chosen widths, radixes and modes, and compares
// value, place, error letters, leftover text and generated symbols. main defines the symbols and
// the local label that the rows name, and runrow sets the evaluator's globals from one row, calls
// evalexp and compares. After the table, separate tests cover very long input, generated symbols,
// the small helpers, the back-end term hook and the mark for values of an earlier scan. They share
// one symbol table, so names made by one test are still there for the next. fails counts the
// mismatches for the exit status.
static int fails;

// One case. flags: v (-v), c (csn), n (no conversion), L (low byte first), 1/2 (pass 1/2,
// else pass 0), m<digit> (msbsel). where: "" absolute, an area name, or "@symbol" (external).
struct row {
    const char* text;
    // Not compared when errs holds q, since the evaluation is then cut short.
    uint32_t value;
    const char* where = "";
    // Compared as a whole string, so rz and zr would differ.
    const char* errs = "";     // letters recorded, in order
    // For a row that expects q this is compared just when it is not empty.
    const char* rest = "";     // text left at lineptr
    int width = 2;
    int radix = 10;
    const char* flags = "";
    const char* msg = nullptr; // text of the first letter, when checked
    uint8_t rlcf = 0;
    const char* symtext = nullptr; // sy_text of the external symbol, when checked
    // Generated symbols are named after this base and stay in the symbol table, where a text once
    // given is kept. The rows that convert therefore use a base of their own, c1 to cc.
    const char* base = "t";    // curbase
    // Can exceed the number of letters, because a repeated error adds to the count but not to the
    // letters: undf + undf shows one u and counts 2.
    int count = -1;            // errcount, when checked
};

// Values are held sign-extended from the address width: 0x8000 is 0xFFFF8000 in width 2 but stays
// 0x8000 in width 3. A right shift first cuts to the width, so -1 >> 8 is 0xFF in width 2 and
// 0xFFFF in width 3. Precedence is not that of C, since ^ binds tighter than &: 2 + 3 * 4 ^ 1 & 7
// is (14 ^ 1) & 7 = 7. In radix 16 a word of hex letters is a number unless a symbol has that
// exact name, so abc gives 0x1234 and ABC gives 0xABC.
static const row rows[] = {
    // Numbers in the default radix and with every prefix.
    {"0", 0},
    {"123", 123},
    {"10.", 10, "", "", "", 2, 16},
    {"10", 16, "", "", "", 2, 16},
    {"10", 8, "", "", "", 2, 8},
    {"101", 5, "", "", "", 2, 2},
    {"1F", 0x1F, "", "", "", 2, 16},
    {"19", 1, "", "k", "9", 2, 8},
    {"12AB", 12, "", "k", "AB"},
    {"12G", 12, "", "", "G"},
    {"0b101", 5}, {"0B101", 5}, {"0o17", 15}, {"0O17", 15}, {"0q17", 15}, {"0Q17", 15},
    {"0d99", 99}, {"0D99", 99}, {"0h1F", 0x1F}, {"0H1f", 0x1F}, {"0x1f", 0x1F}, {"0X1F", 0x1F},
    {"^b101", 5}, {"^B101", 5}, {"^o17", 15}, {"^q17", 15}, {"^d99", 99}, {"^h1F", 0x1F},
    {"^x1F", 0x1F}, {"^X1f", 0x1F},
    {"$%101", 5}, {"$&17", 15}, {"$#99", 99}, {"$@1F", 0x1F},
    {"0b101", 5, "", "", "", 2, 16},
    {"0d10", 10, "", "", "", 2, 16},
    {"0x 1F", 0x1F},
    {"0x(10+10)", 0x20},
    {"^d(10+10)", 20, "", "", "", 2, 16},
    {"0x(A+1)", 11},
    {"$%(11)", 3},
    {"0b102", 2, "", "k", "2"},
    {"0o8", 0, "", "k", "8"},
    {"^z1", 0, "", "q", "z1"},
    {"^", 0, "", "q"},
    // csn: only x is a prefix letter.
    {"0x10", 16, "", "", "", 2, 10, "c"},
    {"^x10", 16, "", "", "", 2, 10, "c"},
    {"0b101", 0xFFFFB101, "", "", "", 2, 16, "c"},
    {"0b101", 0, "", "k", "b101", 2, 10, "c"},
    {"^b101", 0, "", "q", "b101", 2, 10, "c"},
    // One number or one name alone before ',', ';' or the line's end (blanks around it), and
    // the texts that only look like one: they read as the general reader reads them.
    {"123 , 4", 123, "", "", ", 4"},
    {"0x1F\t;c", 0x1F, "", "", ";c"},
    {"0h1F,", 0x1F, "", "", ","},
    {"17,", 15, "", "", ",", 2, 8},
    {"12AB,", 12, "", "k", "AB,"},
    {"0x ,", 0, "", "q"},
    {"ABC ,", 0xABC, "", "", ",", 2, 16},
    {"abc\t,", 0x1234, "", "", ","},
    {"lab1 ;", 0x10, "_CODE", "", ";"},
    {"ext,", 0, "@ext", "", ","},
    {"5\xAC", 5, "", "", "\xAC"},
    {"\xB5,", 5, "", "", ","},
    {"ab\xE3,", 0x1234, "", "", ","},
    // ... or before a blank and anything but an operator, where the general reader stops too.
    {"0xD6 .byte 32", 0xD6, "", "", ".byte 32"},
    {"lab1\tnext", 0x10, "_CODE", "", "next"},
    {"7 (1)", 7, "", "", "(1)"},
    {"12 $", 12, "", "", "$"},
    {"12 +3", 15},
    {"12 \xAB" "3", 15},
    {"12 \xA0+3", 15},
    {"lab1 \x89-1", 0xF, "_CODE"},
    // Hexadecimal words in radix 16: numbers unless a symbol has that name.
    {"ABC", 0xABC, "", "", "", 2, 16},
    {"abc", 0x1234, "", "", "", 2, 16},
    {"DEAD", 0xFFFFDEAD, "", "", "", 2, 16},
    {"DEAD", 0xDEAD, "", "", "", 3, 16},
    {"BEEF1", 0xFFFFEEF1, "", "", "", 2, 16},
    {"BEEF1", 0xFFFFEEF1, "", "v", "", 2, 16, "v"},
    {"ABCG", 0, "", "u", "", 2, 16},
    {"abc", 0x1234},
    {"ABC", 0, "", "u"},
    // Character constants in both byte orders.
    {"'A", 0x41},
    {"'A'", 0x41, "", "", "'"},
    {"'\\n", 10},
    {"'\\101", 0x41},
    {"'\\777", 0xFF},
    {"\"AB", 0x4142},
    {"\"AB", 0x4241, "", "", "", 2, 10, "L"},
    {"\"AB\"", 0x4142, "", "", "\""},
    {"\"\\377A", 0xFFFFFF41},
    {"\"\\377A", 0xFFFFFF41, "", "", "", 3},
    {"\"A\\377", 0xFFFFFF41, "", "", "", 4, 10, "L"},
    {"\"A", 0, "", "q"},
    {"'", 0, "", "q"},
    // Local labels of the current label scope.
    {"5$", 0x44, "_CODE"},
    {"5$+1", 0x45, "_CODE"},
    {"6$", 0, "", "u"},
    // Precedence and association.
    {"2 + 3 * 4 ^ 1 & 7", 7},
    {"1 | 2 ^ 3 & 4", 1},
    {"1 << 2 + 1", 8},
    {"10 - 2 - 3", 5},
    {"100 / 10 / 2", 5},
    {"2 * (3 + 4)", 14},
    {"7 % 4 * 3", 9},
    {"6 & 3 | 8", 10},
    {"1 + 2 ;comment", 3, "", "", ";comment"},
    {"1 +  2  , x", 3, "", "", ", x"},
    // Shifts use the low 8 bits of the count.
    {"1 << 32", 0, "", "", "", 4},
    {"1 << 31", 0x80000000, "", "", "", 4},
    {"1 << 256", 1, "", "", "", 4},
    {"1 << 257", 2, "", "", "", 4},
    {"0x80000000 >> 31", 1, "", "", "", 4},
    {"-1 >> 8", 0xFF},
    {"-1 >> 8", 0xFFFF, "", "", "", 3},
    {"-1 >> 8", 0xFFFFFF, "", "", "", 4},
    {"1 >> 32", 0, "", "", "", 4},
    {"4 >>> 1", 4},
    {"1 < 2", 0, "", "q", "", 2, 10, "", "Binary operator >> or << expected"},
    {"1 > 2", 0, "", "q", "", 2, 10, "", "Binary operator >> or << expected"},
    // Unary minus and complement in every width, not fitted.
    {"-1", 0xFFFFFFFF}, {"-1", 0xFFFFFFFF, "", "", "", 3}, {"-1", 0xFFFFFFFF, "", "", "", 4},
    {"~0", 0xFFFFFFFF}, {"~0", 0xFFFFFFFF, "", "", "", 3}, {"~0", 0xFFFFFFFF, "", "", "", 4},
    {"-0x8000", 0x8000},
    {"-0x8000", 0xFFFF8000, "", "", "", 3},
    {"~0x8000", 0x7FFF},
    {"~0x8000", 0xFFFF7FFF, "", "", "", 3},
    {"- - 5", 5},
    {"-(2+3)", 0xFFFFFFFB},
    {"-lab1", 0xFFFFFFF0, "", "r", "", 2, 10, "n"},
    {"~lab1", 0xFFFFFFEF, "", "r", "", 2, 10, "n"},
    {"-ext", 0, "", "r", "", 2, 10, "n"},
    // Sign extension from widths 2, 3 and 4.
    {"0x8000", 0xFFFF8000},
    {"0x8000", 0x8000, "", "", "", 3},
    {"0x800000", 0xFF800000, "", "", "", 3},
    {"0x800000", 0x800000, "", "", "", 4},
    {"0x80000000", 0x80000000, "", "", "", 4},
    {"0xFFFF", 0xFFFFFFFF},
    {"0x7FFF + 1", 0xFFFF8000},
    {"0x10000", 0},
    {"0x10000", 0, "", "v", "", 2, 10, "v"},
    {"0x1000000", 0, "", "v", "", 3, 10, "v"},
    {"0xFFFFFFFF", 0xFFFFFFFF, "", "", "", 2, 10, "v"},
    {"0x100000000", 0, "", "", "", 4, 10, "v"},
    {"0x8000 * 2", 0},
    {"0x8000 * 2", 0, "", "v", "", 2, 10, "v"},
    // Low and high byte.
    {"<0x1234", 0x34},
    {">0x1234", 0x12},
    {">0x123456", 0x34, "", "", "", 3},
    {">0x123456", 0x12, "", "", "", 3, 10, "m2"},
    {">0x12345678", 0, "", "", "", 4, 10, "m4"},
    {">-1", 0xFF},
    {"<lab1", 0x10, "_CODE"},
    {">lab1", 0x10, "_CODE", "", "", 2, 10, "", nullptr, RM_BYTESEL},
    {">lab1 + 1", 0x11, "_CODE", "", "", 2, 10, "", nullptr, RM_BYTESEL},
    {"2 + >ext", 2, "@ext", "", "", 2, 10, "", nullptr, RM_BYTESEL},
    // Symbols, externals and undefined names.
    {"lab1", 0x10, "_CODE"},
    {"dlab", 0x20, "_DATA"},
    {"ext", 0, "@ext"},
    {"ext + 3", 3, "@ext"},
    {"3 + ext", 3, "@ext"},
    {"ext - 3", 0xFFFFFFFD, "@ext"},
    {"undf", 0, "", "u"},
    {"undf + undf", 0, "", "u", "", 2, 10, "", nullptr, 0, nullptr, "t", 2},
    {".", 0x100, "_CODE"},
    {". + 2", 0x102, "_CODE"},
    {"#5", 5}, {"# + 5", 5}, {"+ + 5", 5}, {"#(2)", 2},
    {".setdp + 3", 0x7A},
    // Relocation rules of + and -.
    {"lab1 + 5", 0x15, "_CODE"},
    {"5 + lab1", 0x15, "_CODE"},
    {"lab2 - lab1", 0x20},
    {"lab1 - 1", 0xF, "_CODE"},
    {"lab2 - lab1 + dlab", 0x40, "_DATA"},
    {"lab1 + lab2", 0x40, "_CODE", "r", "", 2, 10, "n", "Arg1 + Arg2, Arg2 must be a constant."},
    {"lab1 + ext", 0x10, "_CODE", "r", "", 2, 10, "n", "Arg1 + Arg2, Arg2 must be a constant."},
    {"ext + ext", 0, "@ext", "r", "", 2, 10, "n", "Arg1 + Arg2, Arg2 must be a constant.", 0, nullptr, "t", 2},
    {"lab1 - dlab", 0xFFFFFFF0, "_CODE", "r", "", 2, 10, "n", "Arg1 - Arg2, Arg2 must be in same area."},
    {"5 - lab1", 0xFFFFFFF5, "", "r", "", 2, 10, "n", "Arg1 - Arg2, Arg2 must be in same area."},
    {"5 - ext", 5, "", "r", "", 2, 10, "n", "Arg1 - Arg2, Arg2 must be in same area.", 0, nullptr, "t", 2},
    {"ext - ext", 0, "", "r", "", 2, 10, "n", "Arg1 - Arg2, Arg2 cannot be external.", 0, nullptr, "t", 1},
    {"lab1 * 2", 0x20, "", "r", "", 2, 10, "n", "", 0, nullptr, "t", 1},
    {"2 * lab1", 0x20, "", "r", "", 2, 10, "n", "", 0, nullptr, "t", 1},
    {"lab1 * lab2", 0x300, "", "r", "", 2, 10, "n", "", 0, nullptr, "t", 2},
    {"lab1 | 1", 0x11, "", "r", "", 2, 10, "n"},
    // Conversion allowed: in pass 0 the 'r' is dropped and nothing converted.
    {"lab1 + lab2", 0x40, "_CODE", "", "", 2, 10, "", nullptr, 0, nullptr, "t", 0},
    {"lab1 * 2", 0x20, "", "", "", 2, 10, "", nullptr, 0, nullptr, "t", 0},
    // Division and modulo.
    {"7 / 2", 3}, {"7 % 2", 1}, {"-1 / 2", 0x7FFF}, {"-1 / 2", 0x7FFFFFFF, "", "", "", 4},
    {"1 / 0", 0, "", "z", "", 2, 10, "", nullptr, 0, nullptr, "t", 1},
    {"5 % 0", 0, "", "z"},
    {"5 % (lab1 - lab1)", 0, "", "z"},
    {"lab1 / 0", 0, "", "rz", "", 2, 10, "n"},
    {"lab1 / 0", 0, "", "z", "", 2, 10, "", nullptr, 0, nullptr, "t", 1},
    {"lab1 / lab0", 0, "", "", "", 2, 10, "", nullptr, 0, nullptr, "t", 0},
    {"lab1 / lab0", 0, "", "rz", "", 2, 10, "n", nullptr, 0, nullptr, "t", 3},
    // Expression symbols in passes 1 and 2.
    {"lab1 - dlab", 0, "@c1_1", "", "", 2, 10, "1", nullptr, 0, "^D(c1.lab1 - c1.dlab)", "c1", 0},
    {"lab1 - dlab", 0, "@c1_1", "", "", 2, 10, "2", nullptr, 0, "^D(c1.lab1 - c1.dlab)", "c1", 0},
    {"lab1-dlab  , 5", 0, "@c2_1", "", ", 5", 2, 16, "1", nullptr, 0, "^X(c2.lab1-c2.dlab)", "c2"},
    {"lab1 * 2", 0, "@c3_1", "", "", 2, 8, "1", nullptr, 0, "^O(c3.lab1 * 2)", "c3"},
    {"lab1 * 10", 0, "@c4_1", "", "", 2, 2, "1", nullptr, 0, "^B(c4.lab1 * 10)", "c4"},
    {". - dlab", 0, "@c5_2", "", "", 2, 10, "1", nullptr, 0, "^D(c5_1 - c5.dlab)", "c5"},
    {"5$ - dlab", 0, "@c6_1", "", "", 2, 10, "1", nullptr, 0, "^D(c6...5$ - c6.dlab)", "c6"},
    {"gsym - lab1", 0, "@c7_1", "", "", 2, 10, "1", nullptr, 0, "^D(gsym - c7.lab1)", "c7"},
    {">(lab1 - dlab)", 0, "@c8_1", "", "", 2, 10, "1", nullptr, 0, "^D(>(c8.lab1 - c8.dlab))", "c8"},
    {"lab1 / 0", 0, "@c9_1", "z", "", 2, 10, "1", nullptr, 0, "^D(c9.lab1 / 0)", "c9", 1},
    {"lab1 / lab0", 0, "@ca_1", "", "", 2, 10, "1", nullptr, 0, "^D(ca.lab1 / ca.lab0)", "ca", 0},
    {"ext + ext", 0, "@cb_1", "", "", 2, 10, "1", nullptr, 0, "^D(ext + ext)", "cb", 0},
    {"0x10 * lab1 + 'a", 0, "@cc_1", "", "", 2, 10, "1", nullptr, 0, "^D(0x10 * cc.lab1 + 'a)", "cc", 0},
    {"lab1 - dlab", 0xFFFFFFF0, "_CODE", "r", "", 2, 10, "1n", "Arg1 - Arg2, Arg2 must be in same area."},
    {"lab2 - lab1", 0x20, "", "", "", 2, 10, "1"},
    // Lines of operators, missing terms and parentheses.
    {"", 0, "", "q"},
    {"+", 0, "", "q"},
    {"1 +", 0, "", "q"},
    {"(1", 0, "", "q"},
    {"(1 + 2", 0, "", "q"},
    {"1 )", 1, "", "", ")"},
    {")", 0, "", "q"},
    {"*", 0, "", "q"},
    {"<<<<<<", 0, "", "q"},
    {"------", 0, "", "q"},
    {"~~~~~~", 0, "", "q"},
    {"((((", 0, "", "q"},
    {"1 ! 2", 1, "", "", "! 2"},
    {"@", 0, "", "q"},
    {",", 0, "", "q"},
    {"1 + * 2", 0, "", "q"},
};

static std::string repeat(const char* s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

// Puts a text into linebuf with the cursor at its start.
static void setline(const char* s)
{
    // The cut at LINESIZE keeps a long test text inside the buffer, and linecopy gets the same
    // text as linebuf.
    std::snprintf(linebuf, LINESIZE, "%s", s);
    std::snprintf(linecopy, LINESIZE, "%s", s);
    lineptr = linebuf;
    errclear();
    // errcount is a running total, so it starts again at 0 for a row or test to compare the count
    // of its own text.
    errcount = 0;
}

static int has(const char* flags, char c) { return std::strchr(flags, c) != nullptr; }

// Turns the base of a value into text: "@" and the symbol for an external, the area name for a
// relocatable value, empty for an absolute one. e_flag is tested first because it takes priority
// over the area. The string is static, so the returned pointer holds until the next call.
static const char* wherename(const expval& e)
{
    static std::string s;
    if (e.e_flag)
        s = std::string("@") + (e.e_sym ? e.e_sym->sy_name : "(null)");
    else if (e.e_area)
        s = e.e_area->ar_name;
    else
        s = "";
    return s.c_str();
}

// Sets every mode from the row, also those the row does not mention, so that a row does not
// inherit them from the one before. The values of the last row stay in the globals, and main puts
// them back after the loop.
static void runrow(int i, const row& r)
{
    setaddrw(r.width);
    curradix = r.radix;
    csnflag = has(r.flags, 'c');
    // Options are indexed by their letter, so 'v' - 'a' is the slot of -v.
    opts['v' - 'a'] = has(r.flags, 'v');
    hlsym->sy_value = has(r.flags, 'L') ? 0 : 1;
    passno = has(r.flags, '1') ? 1 : has(r.flags, '2') ? 2 : 0;
    const char* m = std::strchr(r.flags, 'm');
    // The digit behind m picks the byte that > selects, and 1 is the default: in width 3,
    // >0x123456 gives 0x34, and with m2 it gives 0x12.
    msbsel = m ? m[1] - '0' : 1;
    curbase = r.base;
    // The counter numbers the generated symbols. Starting at 0 makes the first one end in _1, as
    // in c1_1, whatever ran before.
    if (passno == 1)
        exprcnt = 0;
    if (passno == 2)
        exprcnt = 0;
    setline(r.text);
    expval e;
    expclear(&e);
    // Set last, right before the call, because the request holds for one expression; the end of
    // this function checks that evalexp has used it up.
    noconv = has(r.flags, 'n');
    bool aborted = false;
    try {
        // Some texts end in a qabort. The exception is noted, not reported, because for a row that
        // expects q it is the right outcome.
        evalexp(&e);
    } catch (qabort&) {
        aborted = true;
    }
    std::string errs;
    for (int k = 0; k < errnlet; ++k)
        errs += (char)errlets[k];
    // q and the exception belong together: a q without an abort, or an abort without a q, fails
    // the row.
    bool wantq = std::strchr(r.errs, 'q') != nullptr;
    bool ok = errs == r.errs && aborted == wantq;
    if (!wantq) {
        ok = ok && e.e_addr == r.value && std::strcmp(wherename(e), r.where) == 0;
        ok = ok && std::strcmp(lineptr, r.rest) == 0 && e.e_rlcf == r.rlcf;
        // A converted expression must refer to a symbol that is still undefined (kind 0), has
        // exactly these attribute bits and carries the expression as text for the linker.
        if (r.symtext)
            ok = ok && e.e_flag && e.e_sym->sy_text && std::strcmp(e.e_sym->sy_text, r.symtext) == 0 &&
                 e.e_sym->sy_kind == 0 && e.e_sym->sy_attr == (S_EXPR | S_GEN | S_GLOBAL);
    } else if (r.rest[0]) {
        ok = ok && std::strcmp(lineptr, r.rest) == 0;
    }
    // errnlet is tested first, because without a recorded letter errtexts[0] says nothing about
    // this row.
    if (r.msg)
        ok = ok && errnlet > 0 && std::strcmp(errtexts[0], r.msg) == 0;
    if (r.count >= 0)
        ok = ok && errcount == r.count;
    // Both conversion flags must be back at 0 after any row, an aborted one too, or they would
    // change how the next expression is handled.
    ok = ok && noconv == 0 && convok == 0;
    if (!ok) {
        std::printf("expr row %d \"%s\" (width %d, radix %d, flags \"%s\"): got value 0x%X at \"%s\", errors \"%s\"",
                    i, r.text, r.width, r.radix, r.flags, e.e_addr, wherename(e), errs.c_str());
        std::printf(" (count %d, text \"%s\"), rest \"%s\", rlcf 0x%X%s", errcount, errnlet ? errtexts[0] : "",
                    lineptr, e.e_rlcf, aborted ? ", aborted" : "");
        if (e.e_flag && e.e_sym && e.e_sym->sy_text)
            std::printf(", text \"%s\"", e.e_sym->sy_text);
        std::printf("\n");
        ++fails;
    }
}

static void check(bool ok, const char* what)
{
    if (!ok) {
        std::printf("expr: failed: %s\n", what);
        ++fails;
    }
}

// Defines a symbol directly, without assembling a line. Kind 1 marks it as defined, and a null
// area makes it absolute. attr is added to the bits the record already has, since entersym may
// return an existing symbol.
static symrec* defsym(const char* name, arearec* a, uint32_t v, uint8_t attr)
{
    symrec* s = entersym(name);
    s->sy_kind = 1;
    s->sy_area = a;
    s->sy_value = v;
    s->sy_attr |= attr;
    return s;
}

// Expressions that reach the bounds of a line: deep nesting, long names and numbers.
static void bounds()
{
    // The globals are set again because the table loop leaves them as its last row had them, and
    // this test sets no mode through runrow.
    setaddrw(2);
    curradix = 10;
    passno = 0;
    std::string deep = repeat("(", 370) + "1" + repeat(")", 370);
    setline(deep.c_str());
    expval e;
    expclear(&e);
    evalexp(&e);
    // The test of *lineptr shows that every closing parenthesis was read, not just that the value
    // came out right.
    check(e.e_addr == 1 && errnlet == 0 && *lineptr == 0, "370 nested parentheses");

    // The number of minus signs is even, so they cancel and leave 1.
    std::string minus = repeat("-", 758) + "1";
    setline(minus.c_str());
    expclear(&e);
    evalexp(&e);
    check(e.e_addr == 1 && errnlet == 0, "758 unary minus signs");

    // Each ^x opens a term inside the one before, so this tests nesting through prefixes instead
    // of parentheses.
    std::string prefixes = repeat("^x", 379) + "1";
    setline(prefixes.c_str());
    expclear(&e);
    bool q = false;
    try {
        evalexp(&e);
    } catch (qabort&) {
        q = true;
    }
    check(!q && e.e_addr == 0x01 && errnlet == 0, "379 radix prefixes");

    // With no operand at the end the whole chain fails, and exactly one q must be recorded, not
    // one for each operator on the way out.
    std::string ops = repeat("~", 759);
    setline(ops.c_str());
    q = false;
    try {
        evalexp(&e);
    } catch (qabort&) {
        q = true;
    }
    check(q && errnlet == 1 && errlets[0] == 'q', "a line of 759 operators");

    std::string longid = repeat("x", 300);
    setline(longid.c_str());
    expclear(&e);
    evalexp(&e);
    // The name is undefined, hence the u, but the whole run of 300 characters is consumed;
    // otherwise the tail would be read as a second name.
    check(errnlet == 1 && errlets[0] == 'u' && *lineptr == 0, "an identifier of 300 characters");
    // The undefined name has been entered in the symbol table under its first 255 characters, so
    // two names that differ after that point are the same symbol.
    check(findsym(repeat("x", 255).c_str()) != nullptr, "the identifier keeps 255 characters");

    // The number is far beyond 32 bits. With -v off this is no error, and the check is just that
    // all digits are read; the value left over is not compared.
    std::string longnum = repeat("9", 700);
    setline(longnum.c_str());
    expclear(&e);
    evalexp(&e);
    check(errnlet == 0 && *lineptr == 0, "a number of 700 digits");

    // A deep expression in pass 1 is converted without overrunning the text.
    passno = 1;
    // The source is 50 times 14 characters plus one, 701 in all, and each local name grows by the
    // base in the converted text. The limit of 254 is made up of the prefix ^D( with 3, up to 250
    // characters, and the closing parenthesis.
    curbase = "deep";
    exprcnt = 0;
    std::string conv = repeat("lab1 - dlab + ", 50) + "1";
    setline(conv.c_str());
    expclear(&e);
    evalexp(&e);
    check(e.e_flag && e.e_sym && e.e_sym->sy_text && std::strlen(e.e_sym->sy_text) <= 254,
          "a converted text is at most 250 characters within its prefix and ')'");
    // Here one 200-character name makes up most of the text, instead of many short ones.
    std::string longrel = "lab1 * " + repeat("y", 200);
    setline(longrel.c_str());
    expclear(&e);
    evalexp(&e);
    check(e.e_flag && e.e_sym && e.e_sym->sy_text != nullptr, "a long identifier in a converted text");
    passno = 0;

    // The depth bound stops an expression read from a buffer that is longer than a line.
    static char huge[6000];
    for (int i = 0; i < 5000; ++i)
        huge[i] = '(';
    huge[5000] = '1';
    huge[5001] = 0;
    // The evaluator reads through lineptr, which leaves linebuf for this one check. It is put back
    // afterwards because other code takes it to point into the line.
    char* keep = lineptr;
    lineptr = huge;
    errclear();
    q = false;
    try {
        expclear(&e);
        evalexp(&e);
    } catch (qabort&) {
        q = true;
    }
    // One q must come out, so the depth limit has to end the evaluation at once; running on could
    // use up the stack.
    check(q && errnlet == 1 && errlets[0] == 'q', "5000 nested parentheses stop with 'q'");
    lineptr = keep;
}

// The generated symbols that a conversion defines.
static void generated()
{
    // Pass 1 with no request against conversion is what makes lab1 - dlab, a difference of two
    // areas, into an expression symbol.
    passno = 1;
    curbase = "g";
    exprcnt = 0;
    curradix = 10;
    setaddrw(2);
    setline("lab1 - dlab");
    expval e;
    expclear(&e);
    evalexp(&e);
    // The name is the base, a dot and the local name. Its sy_text holds the name it stands for,
    // and the global bit lets the linker find it from the expression text.
    symrec* g = findsym("g.lab1");
    check(g && g->sy_kind == 1 && g->sy_attr == (S_GEN | S_GLOBAL) && g->sy_area == &_CODE &&
              g->sy_value == 0x10 && g->sy_text && std::strcmp(g->sy_text, "lab1") == 0,
          "a local symbol is replaced by a generated symbol with its area and value");
    // g_1 has no value of its own to define; the linker works it out from the text, so its kind
    // must stay 0.
    symrec* x = findsym("g_1");
    check(x && e.e_sym == x && x->sy_kind == 0, "the expression symbol stays undefined");
    check(x && x->sy_prev == 0 && x->sy_value == 0, "a new expression symbol starts with value 0");

    // When the symbol has become global its generated twin loses the global bit.
    symrec* lab1 = findsym("lab1");
    lab1->sy_attr |= S_GLOBAL;
    // Going back to 0 makes the conversion use the name g_1 again. It finds the record of the
    // first run, which is why e.e_sym must be x and the text unchanged.
    exprcnt = 0;
    setline("lab1 - dlab");
    expclear(&e);
    evalexp(&e);
    check(g && !(g->sy_attr & S_GLOBAL), "a generated symbol of a global name is no longer global");
    check(e.e_sym == x && std::strcmp(x->sy_text, "^D(g.lab1 - g.dlab)") == 0, "the first text stays");
    // lab1 becomes local again, because later tests use it as a local symbol. The cast brings the
    // complement, an int, back to the width of the attribute byte.
    lab1->sy_attr &= (uint8_t)~S_GLOBAL;

    exprcnt = 0;
    curbase = "h";
    // "." has no name to put in a text, so its present value is frozen in a symbol, here h_1 with
    // 0x104. The expression itself takes the next number, as c5_2 does in the table.
    lcsym->sy_value = 0x104;
    setline(". - dlab");
    expclear(&e);
    evalexp(&e);
    symrec* d = findsym("h_1");
    check(d && d->sy_value == 0x104 && d->sy_area == &_CODE, "'.' gets a generated symbol of its value");
    // Back to the location that the other tests expect for ".".
    lcsym->sy_value = 0x100;

    curbase = "g";
    symrec* l5 = findsym("g...5$");
    // The table has used 5$ just under other bases, so this name must not exist yet; finding it
    // after the next evaluation shows that the conversion made it.
    check(!l5, "no local-label symbol before it is used");
    exprcnt = 0;
    setline("5$ - dlab");
    expclear(&e);
    evalexp(&e);
    // The symbol is named by the base, three dots and the label, and it gets the label's area and
    // value, 0x44.
    l5 = findsym("g...5$");
    check(l5 && l5->sy_value == 0x44 && l5->sy_area == &_CODE && std::strcmp(l5->sy_text, "5$") == 0,
          "a local label gets a generated symbol");
    passno = 0;
}

// A back-end term: "@@" is the value 0x99; anything else is left to the core.
static int hookcalls;
// Returns 1 after it has taken a term, with lineptr moved past it and the value filled in. When it
// returns 0 it must leave lineptr and e alone, because the core then reads the same text itself.
static int atterm(expval* e)
{
    ++hookcalls;
    // The second character is looked at only when the first is '@', so at the end of a line
    // nothing behind the terminating zero is read.
    if (lineptr[0] == '@' && lineptr[1] == '@') {
        lineptr += 2;
        e->e_mode = 1;
        e->e_addr = 0x99;
        return 1;
    }
    return 0;
}

static void hooked()
{
    setaddrw(2);
    curradix = 10;
    passno = 0;
    // From here on evalexp offers terms to atterm before it reads them itself.
    termhook = atterm;
    const struct {
        const char* text;
        uint32_t value;
        // How often the hook is asked. A minus sign or a radix prefix costs a second call, because
        // the hook sees the text once before it and once behind it; # and a parenthesis do not.
        int calls;
    } cases[] = {
        {"@@", 0x99, 1}, {"1 + @@", 0x9A, 2}, {"#@@", 0x99, 1}, {"(@@)", 0x99, 1},
        {"-@@", 0xFFFFFF67, 2}, {"0x(@@)", 0x99, 2}, {"7", 7, 1},
    };
    for (const auto& c : cases) {
        hookcalls = 0;
        setline(c.text);
        expval e;
        expclear(&e);
        evalexp(&e);
        if (e.e_addr != c.value || hookcalls != c.calls || errnlet != 0 || *lineptr) {
            std::printf("expr: termhook \"%s\": value 0x%X, %d calls\n", c.text, e.e_addr, hookcalls);
            ++fails;
        }
    }
    // The pointer is global and must be cleared, or oldvalues would also run with this hook.
    termhook = nullptr;
}

// Conversion of a 'z' and 'r' held while conversion is allowed, and no conversion in pass 0.
static void misc()
{
    setaddrw(2);
    curradix = 10;
    passno = 0;
    // evalconst returns 0 for the division and records z without an abort, so the caller can go
    // on.
    setline("1 / 0");
    check(evalconst() == 0 && errnlet == 1 && errlets[0] == 'z', "evalconst of a division by zero");
    // The value is 0x10 + 2. The area is dropped with an r, but the number is still returned.
    setline("lab1 + 2");
    check(evalconst() == 0x12 && errnlet == 1 && errlets[0] == 'r', "evalconst of a relocatable value");
    setline("6 * 7");
    check(evalconst() == 42 && errnlet == 0, "evalconst");

    check(digval('7', 8) == 7 && digval('f', 16) == 15 && digval('F', 16) == 15, "digval of digits");
    errclear();
    // digval tells two cases of -1 apart: g cannot be a digit at all and is silent, since it may
    // just end the number, while 8 in radix 8 is a digit out of place and records k.
    check(digval('g', 16) == -1 && errnlet == 0, "digval of a letter that is no hex digit");
    check(digval('8', 8) == -1 && errnlet == 1 && errlets[0] == 'k', "digval of a digit outside the radix");
    errclear();
    check(digval('A', 10) == -1 && errnlet == 1 && errlets[0] == 'k', "digval of a hex letter in radix 10");
    errclear();
    // isdigr asks the same question without recording anything, so it can be used to look ahead.
    check(isdigr('1', 2) && !isdigr('2', 2) && isdigr('a', 16) && !isdigr('a', 10) && errnlet == 0, "isdigr");
    check(opprec('*') == 10 && opprec('/') == 10 && opprec('%') == 10 && opprec('+') == 7 &&
              opprec('-') == 7 && opprec('<') == 5 && opprec('>') == 5 && opprec('^') == 4 &&
              opprec('&') == 3 && opprec('|') == 1,
          "opprec");

    // The widths 3 and 4 have masks of their own, as the next checks show; the unsupported 7 falls
    // back to 2.
    setaddrw(7);
    check(addrwidth == 2 && addrmask == 0xFFFF && addrsign == 0x8000 && addrpos == 0x7FFF, "width 7 is 2");
    setaddrw(3);
    check(addrmask == 0xFFFFFF && addrsign == 0x800000 && addrpos == 0x7FFFFF, "width 3");
    setaddrw(4);
    check(addrmask == 0xFFFFFFFF && addrsign == 0x80000000 && addrpos == 0x7FFFFFFF, "width 4");
    opts['v' - 'a'] = 1;
    errclear();
    // In width 4 the mask covers all 32 bits, so no bits can be lost and v cannot occur even with
    // the option on.
    check(fitaddr(0x12345678) == 0x12345678 && errnlet == 0, "width 4 never reports 'v'");
    setaddrw(2);
    // Both forms of the same 16-bit value pass: 0xFFFF8000 is the sign extension of 0x8000, and no
    // information is lost in either.
    check(fitaddr(0xFFFF8000) == 0xFFFF8000 && fitaddr(0x8000) == 0xFFFF8000 && errnlet == 0, "fitaddr");
    // Bit 16 is lost here, so v is recorded, and the remaining 0x8000 is sign-extended.
    check(fitaddr(0x18000) == 0xFFFF8000 && errnlet == 1 && errlets[0] == 'v', "fitaddr with -v");
    opts['v' - 'a'] = 0;

    expval e;
    expclear(&e);
    e.e_flag = 1;
    e.e_sym = findsym("ext");
    e.e_addr = 5;
    errclear();
    needabs(&e);
    // The symbol reference is removed with an r, while the offset 5 stays as the constant.
    check(isconst(&e) && e.e_addr == 5 && errnlet == 1 && errlets[0] == 'r', "needabs");

    // A radix prefix changes the radix only for its own term.
    curradix = 10;
    // The prefix covers the parenthesis alone: 0x10 is 16, and the second 10 is read in radix 10,
    // which gives 26.
    setline("^x(10) + 10");
    expclear(&e);
    evalexp(&e);
    check(e.e_addr == 26, "a prefix radix ends with its term");

    // A 'q' inside an assignment's expression does not leave the request behind.
    passno = 1;
    curbase = "m";
    exprcnt = 0;
    // The missing parenthesis leaves evalexp through an exception, past its normal end, so the
    // flags have to be cleared on that way out as well.
    setline("(1");
    noconv = 1;
    try {
        evalexp(&e);
    } catch (qabort&) {
    }
    check(noconv == 0 && convok == 0, "no conversion request survives a 'q'");
    // Proves it by effect: if the request had survived, this expression would report r instead of
    // becoming a symbol.
    setline("lab1 - dlab");
    expclear(&e);
    evalexp(&e);
    check(e.e_flag && errnlet == 0, "the next expression converts again");
    passno = 0;
}

// e_old: a term whose value a definition of an earlier pass or scan set (a label further on).
static void oldvalues()
{
    setaddrw(2);
    curradix = 10;
    // passcount numbers the scans, and a definition remembers the one it was made in. In pass 1 a
    // value from a lower count is old, as its label may still move.
    passno = 1;
    lcsym->sy_area = &_CODE;
    lblscope = lcsym;
    struct def { const char* line; int count; uint32_t at; };
    // Count 4 stands for the scan before, 5 for the present one. The second 9$ comes after now1:,
    // next to 8$, so that both can be looked up in the scope in force at the end. The assignments
    // are all made in scan 5: asg1 is old just because old1 in its expression is, while asg2 and
    // asg3 are not.
    static const def defs[] = {
        {"old1:", 4, 0x40}, {"9$:", 4, 0x42}, {"now1:", 5, 0x50}, {"8$:", 5, 0x52},
        {"9$:", 4, 0x54}, {"asg1 = old1 + 2", 5, 0}, {"asg2 = now1", 5, 0}, {"asg3 = 7", 5, 0},
    };
    for (const def& d : defs) {
        // Set before the line is assembled, because procline records the count together with the
        // definition.
        passcount = d.count;
        lcsym->sy_value = d.at;
        setline(d.line);
        try {
            procline();
        } catch (qabort&) {
        }
    }
    // The lookups run in scan 5, so definitions with count 4 are now one scan behind.
    passcount = 5;
    struct use { const char* text; int old; };
    // One old operand marks the whole result, in a difference as well as inside a product: 2 *
    // (now1 - old1) is old though now1 is not. Constants have no scan to lag behind.
    static const use uses[] = {
        {"now1", 0}, {"old1", 1}, {"8$", 0}, {"9$", 1}, {"old1 - now1", 1}, {"2 * (now1 - old1)", 1},
        {"now1 + 2", 0}, {"now1 - 4 + .", 0}, {"abc", 0}, {"asg1", 1}, {"asg2", 0}, {"asg3", 0},
        {"3", 0},
    };
    for (const use& u : uses) {
        setline(u.text);
        expval e;
        expclear(&e);
        evalexp(&e);
        char what[80];
        std::snprintf(what, sizeof what, "e_old of %s", u.text);
        check(e.e_old == u.old, what);
    }
    // Set back so that nothing run later takes its values for old ones.
    passcount = 0;
    passno = 0;
}

int main()
{
    // The width, the symbols and the conditional and macro state must be set up before procline
    // handles the first line.
    setaddrw(2);
    symboot();
    passno = 0;
    condreset();
    mcrreset();
    mchinit();
    lcsym->sy_area = &_CODE;
    // The label 5$ takes its value from ".", so "." is put at the 0x44 that the rows expect.
    lcsym->sy_value = 0x44;
    // Local labels belong to a scope. Making lcsym the scope lets the definition and the later
    // lookups of 5$ meet, as no ordinary label is assembled before the table runs.
    lblscope = lcsym;
    std::snprintf(linebuf, LINESIZE, "5$:");
    lineptr = linebuf;
    errclear();
    try {
        procline();
    } catch (qabort&) {
    }
    check(lclfind(lcsym, 5) != nullptr, "the local label 5$ is defined");
    // "." moves on after the label is defined; the rows with "." expect 0x100.
    lcsym->sy_value = 0x100;

    // An absolute symbol whose name is also a hex number, for the rows in radix 16.
    defsym("abc", nullptr, 0x1234, 0);
    // lab0 is relocatable with offset 0, which makes a divisor of zero that is not a constant.
    defsym("lab0", &_CODE, 0, 0);
    defsym("lab1", &_CODE, 0x10, 0);
    defsym("lab2", &_CODE, 0x30, 0);
    defsym("dlab", &_DATA, 0x20, 0);
    defsym("gsym", &_DATA, 0x8, S_GLOBAL);
    // Entered but not defined, so it is evaluated as an external.
    entersym("ext")->sy_attr |= S_GLOBAL;

    // The row is changed for a while into a constant of 0x77, so that the core's handling of such
    // names can be tested: .setdp + 3 gives 0x7A. The type and value are kept to be put back after
    // the loop.
    opentry* op = findop(".setdp");
    uint8_t keeptype = op->op_type;
    uint32_t keepval = op->op_value;
    op->op_type = OP_CONST;
    op->op_value = 0x77;

    int n = (int)(sizeof rows / sizeof rows[0]);
    for (int i = 0; i < n; ++i)
        runrow(i, rows[i]);
    op->op_type = keeptype;
    op->op_value = keepval;
    // Undoes the modes that the last row may have left behind, since the tests below do not set
    // them all.
    csnflag = 0;
    msbsel = 1;
    opts['v' - 'a'] = 0;
    hlsym->sy_value = 1;

    bounds();
    generated();
    misc();
    hooked();
    // Comes last because it assembles ordinary labels and moves ".", after which 5$ and the
    // location 0x100 could no longer be relied on.
    oldvalues();
    if (fails)
        std::printf("expr: %d failed\n", fails);
    return fails != 0;
}
