// Unit test of statement processing: implicit data, predefined constants, skipping, '.' and local labels.
#include "qvasm.h"
#include <cstdio>
#include <cstring>

// Feeds single source lines through procline and checks what each leaves behind: the location
// counter, the error letters, the list type and the symbols. main first sets up the symbol table,
// pass 0, the conditional and macro state and the code area by hand, since no main loop runs here.
// State carries over from one line to the next, so an inserted or moved line shifts the addresses
// expected after it.
static int fails;

static void check(bool ok, const char* what) {
    if (!ok) {
        std::printf("FAIL: %s\n", what);
        fails++;
    }
}

// Assembles one line the way the main loop does.
static void line(const char* text) {
    std::snprintf(linebuf, LINESIZE, "%s", text);
    // procline gets a second copy of the text here, as the main loop would give it; both are cut
    // to LINESIZE.
    std::snprintf(linecopy, LINESIZE, "%s", text);
    lstclear();
    errclear();
    lineptr = linebuf;
    lstcycles = 0x4000;
    // An error may abandon the line by throwing qabort. Swallowing it lets the checks still read
    // the error letters and the counter.
    try {
        procline();
    } catch (qabort&) {
    }
}

// Exactly one letter must be recorded, so a second error on the line fails the check too.
static bool onlyerr(int c) { return errnlet == 1 && errlets[0] == c; }
static bool noerr() { return errnlet == 0; }
static uint32_t dot() { return lcsym->sy_value; }

int main() {
    setaddrw(2);
    symboot();
    passno = 0;
    condreset();
    mcrreset();
    lcsym->sy_area = &_CODE;
    lcsym->sy_value = 0;
    lblscope = lcsym;
    mchinit();

    impwidth = 2;
    line("1, 2, 3");
    // Three values of two bytes move the counter from 0 to 6.
    check(dot() == 6 && noerr() && lsttype == 4, "three comma-separated numbers are three 2-byte values");
    line("lab: 5");
    symrec* lab = findsym("lab");
    // The label takes the address before its data, 6, and the value then moves the counter to 8.
    check(lab && lab->sy_value == 6 && dot() == 8 && lsttype == 4, "a label followed by a number");
    line("7,");
    check(dot() == 10 && lsttype == 1, "a trailing comma ends the line after one value");
    line("1 2");
    check(dot() == 12 && noerr() && lsttype == 4, "data without a comma ignores the rest of the line");
    line("undefd");
    // The undefined name still takes its two bytes, 12 to 14, besides reporting the error.
    check(dot() == 14 && onlyerr('u'), "an unknown name is an expression assembled as data");
    impwidth = 3;
    line("9");
    check(dot() == 17, "implicit data of three bytes");
    // Zero turns implicit data off, so from here a bare number or unknown name is an error and the
    // counter stays at 17.
    impwidth = 0;
    line("5");
    check(dot() == 17 && onlyerr('q'), "a number is 'q' without implicit data");
    line("undefd");
    check(dot() == 17 && onlyerr('o'), "an unknown name is 'o' without implicit data");

    line(".opcode 1 .opcode 2");
    check(dot() == 19 && noerr() && lsttype == 4, "two statements separated by a blank");
    line("l2:   ; comment");
    check(lsttype == 2, "a label and a comment is list type 2");
    line("g2:: .opcode 3");
    symrec* g2 = findsym("g2");
    check(g2 && (g2->sy_attr & S_GLOBAL) && g2->sy_value == 19 && dot() == 20, "a global label and an instruction");

    opentry* op = findop(".setdp");
    check(op != nullptr, "the test back end has .setdp");
    if (op) {
        // The row belongs to the shared operation table, so its type is saved here and put back
        // after the three lines.
        uint8_t keep = op->op_type;
        op->op_type = OP_CONST;
        line(".setdp");
        check(onlyerr('q'), "a predefined constant as an operation is 'q'");
        line(".setdp:");
        check(onlyerr('q') && !findsym(".setdp"), "a predefined constant as a label is 'q'");
        line(".setdp = 1");
        check(onlyerr('q') && !findsym(".setdp"), "a predefined constant as an assigned name is 'q'");
        op->op_type = (uint8_t)keep;
    }

    // While this is nonzero, lines that would otherwise define a symbol or report an error must do
    // neither.
    condskip = 1;
    line("s1 = 5");
    check(!findsym("s1") && noerr(), "no assignment while skipping");
    line("undefd");
    check(noerr() && lsttype == 1, "no 'o' while skipping");
    line("sl:");
    check(!findsym("sl"), "no label while skipping");
    line(", junk");
    check(noerr(), "no 'q' while skipping");
    condskip = 0;

    line(". = . + 4");
    check(dot() == 24 && noerr() && lsttype == 5 && lstvalue == 24, "'.' moved within its area");
    line(". = 4");
    // The error does not stop the move: the counter still goes to 4, and later addresses count
    // from there.
    check(dot() == 4 && onlyerr('.'), "'.' given an absolute value");
    line("n1 .EQU 3");
    symrec* n1 = findsym("n1");
    check(n1 && n1->sy_value == 3 && (n1->sy_attr & S_ASSIGN) && lsttype == 5, "name .equ expression");
    line("n2 .gblequ 4");
    symrec* n2 = findsym("n2");
    check(n2 && (n2->sy_attr & S_GLOBAL), "name .gblequ expression is global");
    line("n2 =: 4");
    // The pointer from the .gblequ line is still good, because the reassignment changes the same
    // record.
    check(n2 && (n2->sy_attr & S_LOCAL) && !(n2->sy_attr & S_GLOBAL), "=: makes a symbol local");

    line("sc:");
    line("10$:");
    check(noerr() && lsttype == 2, "a local label");
    line("10$: .opcode 1");
    check(onlyerr('m'), "a local label defined twice in pass 0");
    symrec* sc = findsym("sc");
    lclrec* r = sc ? lclfind(sc, 10) : nullptr;
    check(r && r->lc_value == 4 && dot() == 5, "the second definition moves the local label");
    // The repeated definition must reuse the record, leaving a single entry in the chain of sc.
    check(sc && sc->sy_lcl == r && !r->lc_next, "one record per number");

    if (fails) return 1;
    std::printf("stmt: all passed\n");
    return 0;
}
