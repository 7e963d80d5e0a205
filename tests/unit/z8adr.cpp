// Unit tests of the Z8 family operand reader in both settings (Z8, and the eZ8 extensions),
// the condition codes and the relative operand, through the real line buffer and evaluator.
#include "z8adr.h"
#include "unitcheck.h"

using namespace z8f;

// Runs tables of operand texts through parseop, z8cc and the z8target and z8rel pair, using the
// real line buffer. A case starts with newline, which clears the errors and listing bytes and puts
// the location counter at 0x100 in _CODE, so that counts and addresses belong to that case alone.
// setline then loads the text, the reader moves lineptr, and the result is compared along with the
// text left over. The z8ext setting is global and outlives a case.
static void newline()
{
    errclear();
    lstclear();
    passno = 2;
    lcsym->sy_area = &_CODE;
    lcsym->sy_value = 0x100;
}

static void testparseop()
{
    // ext, operand text, mode, e_addr, message (or null), the text left after the operand
    struct row { int ext; const char* in; int mode; uint32_t addr; const char* msg; const char* rest; };
    // The same text can give another mode under the extensions: 0x20 is ZM_R without them and
    // ZM_ER with them, and 8(r4) goes from ZM_X + 4 to ZM_XW + 4. An indexed mode carries its
    // register number added to the base mode, while e_addr holds the offset. Rows with a message
    // still expect a mode, so rr3 reports the odd number yet returns ZM_WW with 3.
    static const row rows[] = {
        {0, "r5", ZM_W, 5, nullptr, ""},
        {0, "R15,r2", ZM_W, 15, nullptr, ",r2"},
        {0, "r1 ,x", ZM_W, 1, nullptr, " ,x"},
        {0, "r10+", ZM_W, 10, nullptr, "+"},
        {0, "\tr9", ZM_W, 9, nullptr, ""},
        {0, "rr4", ZM_WW, 4, nullptr, ""},
        {0, "rr10", ZM_WW, 10, nullptr, ""},
        {0, "RR14", ZM_WW, 14, nullptr, ""},
        {0, "rr3", ZM_WW, 3, "Requires even numbered registers.", ""},
        {0, "@r5", ZM_IW, 5, nullptr, ""},
        {0, "(r5)", ZM_IW, 5, nullptr, ""},
        {0, "( r5 ),x", ZM_IW, 5, nullptr, ",x"},
        {0, "(r4", ZM_IW, 4, "Missing ')'.", ""},
        {0, "(r4,r5", ZM_IW, 4, "Missing ')'.", ",r5"},
        {0, "@rr6", ZM_IWW, 6, nullptr, ""},
        {0, "(rr6)", ZM_IWW, 6, nullptr, ""},
        {0, "@rr7", ZM_IWW, 7, "Requires even numbered registers.", ""},
        {0, "@0x20", ZM_IR, 0x20, nullptr, ""},
        {0, "(0x20)", ZM_IR, 0x20, nullptr, ""},
        {0, "@(0x20)", ZM_IR, 0x20, nullptr, ""},
        {0, "(2)*3", ZM_IR, 2, nullptr, "*3"},
        {0, "#5", ZM_IM, 5, nullptr, ""},
        {0, "<#0x1234", ZM_IM, 0x34, nullptr, ""},
        {0, "> #0x1234", ZM_IM, 0x12, nullptr, ""},
        {0, "0x20", ZM_R, 0x20, nullptr, ""},
        {0, "0x120", ZM_R, 0x120, nullptr, ""},
        {0, "8(r4)", ZM_X + 4, 8, nullptr, ""},
        {0, "8 ( r15 ),r1", ZM_X + 15, 8, nullptr, ",r1"},
        {0, "2*3(r0)", ZM_X + 0, 6, nullptr, ""},
        {0, "8(r4", ZM_X + 4, 8, "Missing ')'.", ""},
        {0, "8(rr4),r1", ZM_BAD, 8, "Register required.", ""},
        {0, "8(0x20) ; c", ZM_BAD, 8, "Register required.", "; c"},
        {1, "r5", ZM_W, 5, nullptr, ""},
        {1, "rr2", ZM_WW, 2, nullptr, ""},
        {1, "@r3", ZM_IW, 3, nullptr, ""},
        {1, "@rr4", ZM_IWW, 4, nullptr, ""},
        {1, "0x20", ZM_ER, 0x20, nullptr, ""},
        {1, "0x456", ZM_ER, 0x456, nullptr, ""},
        {1, "@0x20", ZM_EIR, 0x20, nullptr, ""},
        {1, "(0x20)", ZM_EIR, 0x20, nullptr, ""},
        {1, "@.rr(rr4)", ZM_DRR, 4, nullptr, ""},
        {1, "@.RR ( rr4 ),r1", ZM_DRR, 4, nullptr, ",r1"},
        {1, "@.rr(rr5)", ZM_DRR, 5, "Requires even numbered registers.", ""},
        {1, "@.rr(rr4", ZM_DRR, 4, "Missing ')'.", ""},
        {1, "@.rr 0x20", ZM_DRR, 0x20, nullptr, ""},
        {1, "@.rr(0x20)", ZM_DRR, 0x20, nullptr, ""},
        {1, "(.rr(rr4))", ZM_DRR, 4, nullptr, ""},
        {1, "(.rr 0x22)", ZM_DRR, 0x22, nullptr, ""},
        {1, "#7", ZM_IM, 7, nullptr, ""},
        {1, "8(r4)", ZM_XW + 4, 8, nullptr, ""},
        {1, "8(r15)", ZM_XW + 15, 8, nullptr, ""},
        {1, "8(rr4)", ZM_X + 4, 8, nullptr, ""},
        {1, "8(rr14),r1", ZM_X + 14, 8, nullptr, ",r1"},
        {1, "8(rr3)", ZM_X + 3, 8, "Requires even numbered registers.", ""},
        {1, "8(rr4", ZM_X + 4, 8, "Missing ')'.", ""},
        {1, "8(0x20)", ZM_BAD, 8, "Register or register pair required.", ""},
    };
    for (const row& r : rows) {
        newline();
        z8ext = r.ext;
        setline(r.in);
        expval e;
        int m = parseop(&e);
        char what[128];
        std::snprintf(what, sizeof what, "parseop (ext %d) on \"%s\": mode %d addr 0x%X rest \"%s\"",
                      r.ext, r.in, m, e.e_addr, lineptr);
        // The mode must come back both as the return value and in e_mode. The rest is compared
        // exactly, so blanks count: "r1 ,x" has to leave the blank before the comma.
        bool ok = m == r.mode && e.e_mode == r.mode && std::strcmp(lineptr, r.rest) == 0;
        // After a bad operand the address is not compared, so the 8 in those rows has no effect.
        if (m != ZM_BAD)
            ok = ok && e.e_addr == r.addr;
        // This range test depends on the numeric order of the mode constants. Operands in it must
        // come out as plain numbers, with no flag and no base.
        if (m >= ZM_IM && m <= ZM_IWW)
            ok = ok && e.e_flag == 0 && e.e_baseptr == nullptr;
        // A row without a message allows no error. One with a message needs exactly one 'a', and
        // the report is rendered only once that letter matches.
        ok = ok && (r.msg == nullptr ? errnlet == 0 : errnlet == 1 && errlets[0] == 'a' &&
                                                          reported(r.msg));
        check(ok, what);
    }
    // Later tests run with the extensions off again.
    z8ext = 0;
}

static void testcc()
{
    struct row { const char* in; int cc; const char* rest; };
    // A match takes the comma as well, and eq, ult, ne and uge share the codes of z, c, nz and nc.
    // Text that only begins like a condition, such as cnt or c1, gives -1 and leaves the cursor
    // where it was, even before a leading blank.
    static const row rows[] = {
        {"f,x", 0, "x"}, {"lt,x", 1, "x"}, {"le,x", 2, "x"}, {"ule,x", 3, "x"},
        {"ov,x", 4, "x"}, {"mi,x", 5, "x"}, {"z,x", 6, "x"}, {"c,x", 7, "x"},
        {"t,x", 8, "x"}, {"ge,x", 9, "x"}, {"gt,x", 10, "x"}, {"ugt,x", 11, "x"},
        {"nov,x", 12, "x"}, {"pl,x", 13, "x"}, {"nz,x", 14, "x"}, {"nc,x", 15, "x"},
        {"eq,x", 6, "x"}, {"ult,x", 7, "x"}, {"ne,x", 14, "x"}, {"uge,x", 15, "x"},
        {" NZ ,x", 14, "x"},
        {"cnt", -1, "cnt"}, {" c1,x", -1, " c1,x"}, {"@rr4", -1, "@rr4"}, {"", -1, ""},
    };
    for (const row& r : rows) {
        newline();
        setline(r.in);
        int cc = z8cc();
        char what[96];
        std::snprintf(what, sizeof what, "z8cc on \"%s\": %d, rest \"%s\"", r.in, cc, lineptr);
        // No error is allowed for the -1 rows either: finding no condition is a normal result.
        check(cc == r.cc && std::strcmp(lineptr, r.rest) == 0 && errnlet == 0, what);
    }
    // A condition without its comma: the comma error abandons the line.
    newline();
    setline("c");
    bool thrown = false;
    try {
        z8cc();
    } catch (qabort&) {
        thrown = true;
    }
    // The letter must be recorded as well as the exception thrown.
    check(thrown && errnlet == 1 && errlets[0] == 'q', "z8cc: 'c' without a comma is 'q'");
}

static void testrel()
{
    // "." in the target is the instruction's address: read before the opcode is written.
    struct row { const char* in; uint8_t disp; int err; };
    // The displacement counts from the end of the two-byte instruction, 0x102. So "." gives 0x100
    // - 0x102 = -2, or 0xFE, and .+129 gives 0x181 - 0x102 = 0x7F, the largest forward reach. One
    // step further, .+130 gives 128, which is reported, and its low byte 0x80 is still written.
    // The absolute 0x110 keeps its own low byte, 0x10, with nothing subtracted.
    static const row rows[] = {
        {".", 0xFE, 0}, {".+129", 0x7F, 0}, {".-126", 0x80, 0},
        {".+130", 0x80, 1}, {".-127", 0x7F, 1},
        {"0x110", 0x10, 0},     // an absolute target goes to the linker through .__.ABS.
    };
    for (const row& r : rows) {
        newline();
        setline(r.in);
        expval t;
        z8target(&t);
        outabs1(0x8B);
        z8rel(&t);
        char what[96];
        std::snprintf(what, sizeof what, "z8rel \"%s\": %02X", r.in, lstbyt[1]);
        // Two bytes must be listed even when the branch is out of range: the opcode from outabs1,
        // then the displacement from z8rel.
        check(lstcnt == 2 && lstbyt[0] == 0x8B && lstbyt[1] == r.disp &&
                  (r.err ? errnlet == 1 && reported("Branching Range Exceeded.") : errnlet == 0),
              what);
    }
}

int main()
{
    // The predefined symbols must exist before hlsym is set here and before newline writes through
    // lcsym.
    symboot();
    setaddrw(2);
    hlsym->sy_value = 1;
    testparseop();
    testcc();
    testrel();
    return checked();
}
