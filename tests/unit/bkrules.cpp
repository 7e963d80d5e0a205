// The back-end rules, each shown by a minimal back end on the shared helpers over the real core.
#include "bkcom.h"
#include "unitcheck.h"
#include <string>
#include <vector>

// ---------------------------------------------------------------- the minimal back end

static uint8_t base[256], page1[256], page2[256];
static const uint8_t* const pages[] = {page1, page2};
static const uint8_t ppos[] = {1, 1};   // both pages by byte 1, as prefix pages are
static const cycdef cyc = {base, 0, pages, ppos, 2};
static formbits fb;

static void tables()
{
    for (int i = 0; i < 256; ++i) {
        base[i] = 0x80;
        page1[i] = 0x80;
        page2[i] = 0x82;    // a table fault: page 2 selects itself
    }
    base[0x22] = 2;
    base[0x10] = 0x81;
    base[0x11] = 0x82;
    page1[0x33] = 7;
}

static expval operand()
{
    expval e;
    expclear(&e);
    evalexp(&e);
    return e;
}

// bop e[,e...]: one byte per value, counted by the table.
static void bop()
{
    do
        outabs1(operand().e_addr);
    while (chkcomma(0));
}

// bnone: no code; its count is looked up all the same.
static void bnone() {}

// bvar ...: an instruction that the selected variant lacks.
static void bvar() { refuseop('o', "Invalid 6500/65F11 Instruction"); }

// bscan ...: looks ahead over the operand text for '[' and writes 1 when it finds one.
static void bscan()
{
    char* end = opend(lineptr);
    int found = 0;
    for (char* p = lineptr; p < end; ++p)
        found |= *p == '[';
    outabs1((uint32_t)found);
    lineptr = end;
}

// bwide e: e evaluated at address width 4, its high byte written.
static void bwide()
{
    int m = rstmark();
    rstaddrw();
    setaddrw(4);
    expval e = operand();
    rstback(m);
    outabs1(e.e_addr >> 24);
}

// bcut a,b: the line is cut at its last comma while a is read.
static void bcut()
{
    char* comma = lastcomma(lineptr, opend(lineptr));
    int m = rstmark();
    if (comma != nullptr)
        rstcut(comma, 0);
    expval a = operand();
    rstback(m);
    outabs1(a.e_addr);
    if (comma != nullptr) {
        lineptr = comma + 1;
        outabs1(operand().e_addr);
    }
}

// bsym name,e: name stands for "." while e is evaluated.
static void bsym()
{
    char name[NAMESIZE];
    scanid(name, -1);
    chkcomma(1);
    symrec* s = entersym(name);
    int m = rstmark();
    rstsym(s);
    s->sy_kind = 1;
    s->sy_area = lcsym->sy_area;
    s->sy_value = lcsym->sy_value;
    expval e = operand();
    rstback(m);
    outabs1(e.e_addr);
}

// bbr t: 0x70 and a 7-bit displacement from the next instruction.
static void bbr()
{
    expval e = operand();
    outabs1(0x70);
    int32_t d = 0;
    if (pcdispl(&e, &d, 1)) {
        rngchk(d, -64, 63, 'a', "Branching Range Exceeded.");
        outabs1((uint32_t)d & 0x7F);
    } else {
        outrel1(&e, RM_PCREL);
    }
}

// bjmp t: 0x20 and an 8-bit displacement, or 0x4C and the 16-bit address. The sizing passes
// record the choice; pass 2 writes what they counted. bjmpx decides again in pass 2 (the fault
// that rule 6 forbids), so the test can show that its check sees the difference.
static void jump(int fresh)
{
    expval e = operand();
    int32_t d = 0;
    int near = pcdispl(&e, &d, 2) && d >= -128 && d <= 127;
    int islong;
    if (passno == 0)
        islong = 1;
    else if (passno == 1)
        islong = formbitput(&fb, !near);
    else if (fresh)
        islong = !near;
    else
        islong = formbitget(&fb) != 0;
    if (islong) {
        outabs1(0x4C);
        outrel2(&e, 0);
    } else {
        outabs1(0x20);
        rngchk(d, -128, 127, 'a', "Branching Range Exceeded.");
        outabs1((uint32_t)d & 0xFF);
    }
}
static void bjmp() { jump(0); }
static void bjmpx() { jump(1); }

struct minirow { const char* name; void (*fn)(); };
static const minirow rows[] = {
    {"bop", bop},   {"bnone", bnone}, {"bvar", bvar}, {"bscan", bscan}, {"bwide", bwide},
    {"bcut", bcut}, {"bsym", bsym},   {"bbr", bbr},   {"bjmp", bjmp},   {"bjmpx", bjmpx},
};

// The statements of one line: the minimal back end's rows, and procline for anything else.
static void ministmt()
{
    lstvalue = lcsym->sy_value;
    lsttype = 1;
    for (;;) {
        char* save = lineptr;
        int c = nextop();
        if (c == 0)
            return;
        backch(c);
        const minirow* r = nullptr;
        for (const minirow& m : rows)
            if (kwmatch(m.name)) {
                r = &m;
                break;
            }
        if (r == nullptr) {
            lineptr = save;
            procline();
            return;
        }
        // machine's frame: the count is looked up after the statement.
        lsttype = 4;
        cycbegin();
        r->fn();
        cycend(&cyc);
    }
}

// What pass 2 made of a line.
struct result {
    std::string errs;       // the letters
    std::string texts;      // errshow's text lines
    std::vector<int> bytes;
    int cycles;
    uint32_t dot;           // "." after the line
    uint32_t dot1;          // the same in pass 1
    int width;              // address width after the line
    std::string line;       // linebuf after the line
};

static std::vector<result> res;

static void minipass(int p)
{
    passno = p;
    errcount = 0;
    exprcnt = 0;
    condreset();
    for (arearec* a = arealist; a; a = a->ar_next)
        a->ar_loc = a->ar_fuzz = 0;
    curfuzz = 0;
    msbsel = 1;
    lcsym->sy_area = &_CODE;
    lcsym->sy_value = 0;
    outflush('I');
    outroom(0, 0);
    lblscope = lcsym;
    mcrreset();
    impwidth = 0;
    // The back end's mchinit.
    bkinit();
    hlsym->sy_value = 1;
    formbitrewind(&fb, FORMSMALL, p < 2);
}

// Assembles the lines in three passes; the main loop's steps, with the restore list run at the
// line's recovery point.
static void assemble(std::initializer_list<const char*> lines)
{
    res.assign(lines.size(), result{});
    setaddrw(2);
    for (int p = 0; p <= 2; ++p) {
        minipass(p);
        size_t i = 0;
        for (const char* text : lines) {
            std::snprintf(linebuf, sizeof linebuf, "%s", text);
            std::snprintf(linecopy, sizeof linecopy, "%s", text);
            lstclear();
            errclear();
            lineptr = linebuf;
            lstcycles = 0x4000;
            try {
                ministmt();
            } catch (qabort&) {
            }
            rstrun();
            result& r = res[i++];
            if (p == 1)
                r.dot1 = lcsym->sy_value;
            if (p != 2)
                continue;
            for (int k = 0; k < errnlet; ++k)
                r.errs += (char)errlets[k];
            for (int k = 0; k < errnlet; ++k)
                if (errtexts[k][0])
                    r.texts += std::string(errtexts[k]) + "\n";
            r.bytes.assign(lstbyt, lstbyt + lstcnt);
            r.cycles = lstcycles;
            r.dot = lcsym->sy_value;
            r.width = addrwidth;
            r.line = linebuf;
        }
    }
}

static bool bytesare(const result& r, std::initializer_list<int> want)
{
    return r.bytes == std::vector<int>(want);
}

// ---------------------------------------------------------------- the rules

// 1. No count without code; page lookups stay within the captured bytes; chains end.
static void rule1()
{
    assemble({
        "\tbop 0x22",
        "\tbnone",                  // lstbyt[0] still holds 0x22 from the line before
        "\tbop 0x10, 0x33",
        "\tbop 0x10",               // lstbyt[1] still holds 0x33
        "\tbop 0x11, 0x44, 0x55",   // page 2 selects itself for ever
        "\tbop 1 \tbnone",          // the statement after code on the line
    });
    check(res[0].cycles == 2, "rule 1: a counted opcode");
    check(res[1].cycles == 0x4000 && res[1].bytes.empty(), "rule 1: no count for a statement without code");
    check(res[2].cycles == 7, "rule 1: a page entry");
    check(res[3].cycles == 0x4000, "rule 1: a page lookup never reads past the captured bytes");
    check(res[4].cycles == 0x4000 && bytesare(res[4], {0x11, 0x44, 0x55}), "rule 1: a looping page chain ends");
    check(res[5].cycles == 0x4000 && bytesare(res[5], {1}), "rule 1: a statement without code after code");
}

// 2. A refused statement consumes its operands.
static void rule2()
{
    assemble({
        "\tbvar .opcode 0x22",
        "\tbvar 1 \tbop 0x22 ; comment",
        "\tbop 0x22",
    });
    check(res[0].errs == "o" && res[0].bytes.empty(), "rule 2: the operands are not a further statement");
    check(res[1].errs == "o" && res[1].bytes.empty() && res[1].texts == "Invalid 6500/65F11 Instruction\n",
          "rule 2: the rest of the line, reported once");
    check(res[0].cycles == 0x7FFE && res[2].dot == 1, "rule 2: a refused row has code 0xFE and no size");
}

// 3. A look-ahead stops at the comment.
static void rule3()
{
    assemble({
        "\tbscan (x),y ; [see the manual]",
        "\tbscan [x],y",
        "\tbscan ';' ; [",
        "\tbscan '[ ;",
        "\tbscan x ;[ \tbop 5",
    });
    check(bytesare(res[0], {0}), "rule 3: a '[' in the comment is not seen");
    check(bytesare(res[1], {1}), "rule 3: a '[' in the operands is");
    check(bytesare(res[2], {0}) && res[2].errs.empty(), "rule 3: a ';' character constant is no comment");
    check(bytesare(res[3], {1}), "rule 3: a '[' character constant is operand text");
    check(bytesare(res[4], {0}), "rule 3: nothing after the comment is assembled");
}

// 4. Temporary state is restored at the recovery point.
static void rule4()
{
    assemble({
        "\tbwide 0x12345678",
        "\tbwide 1+",               // 'q' with the width at 4
        "\tbop 0x12345 >> 16",      // evaluated at width 2 again
        "\tbcut 7,8",
        "\tbcut 1+,2",              // 'q' with the line cut at the comma
        "\tbsym tmp,tmp+1",
        "\tbsym tmp,1+",            // 'q' while tmp stands for "."
        "\tbop tmp",
    });
    check(bytesare(res[0], {0x12}) && res[0].width == 2, "rule 4: the width around one expression");
    check(res[1].errs == "q" && res[1].width == 2, "rule 4: the width put back after a 'q'");
    check(bytesare(res[2], {0}), "rule 4: the next line sees the width of before");
    check(bytesare(res[3], {7, 8}) && res[3].line == "\tbcut 7,8", "rule 4: a cut for one operand");
    check(res[4].errs == "q" && res[4].line == "\tbcut 1+,2", "rule 4: the cut put back after a 'q'");
    check(bytesare(res[5], {(int)(res[4].dot + 1) & 0xFF}), "rule 4: a symbol standing for \".\"");
    check(res[6].errs == "q" && res[7].errs == "u", "rule 4: the symbol is undefined again after a 'q'");
}

// 5. A value that does not fit its field is reported, and the masked value still written.
static void rule5()
{
    assemble({
        "\tbbr fwd",
        "\tbbr near",
        "near:",
        "\t.blkb 98",
        "fwd:",
        "\tbbr fwd",
    });
    // fwd: 2 + 2 + 98 = 102; the first displacement is 102 - 2 = 100.
    check(res[0].errs == "a" && res[0].texts == "Branching Range Exceeded.\n" && bytesare(res[0], {0x70, 100 & 0x7F}),
          "rule 5: out of range: reported, masked and written");
    check(res[1].errs.empty() && bytesare(res[1], {0x70, 0}), "rule 5: in range");
    check(res[4].errs.empty() && res[4].dot == 102 && res[4].dot1 == 102, "rule 5: no address moves");
    check(res[5].errs.empty() && bytesare(res[5], {0x70, 0x7E}), "rule 5: backward in range");
}

// 6. Every pass writes what the sizing passes counted.
static void rule6()
{
    // Pass 1 sizes the first jump long from the pass-0 distance (128); the second shrinks, so
    // by the pass-1 values the first would fit the short form.
    assemble({
        "\tbjmp t",
        "\tbjmp u",
        "u:",
        "\t.blkb 124",
        "t:",
    });
    bool same = true, clean = true;
    for (const result& r : res) {
        same = same && r.dot == r.dot1;
        clean = clean && r.errs.empty();
    }
    check(same && clean, "rule 6: the output pass writes the sizes of the last sizing pass");
    check(bytesare(res[0], {0x4C, 0x00, 0x81}) && bytesare(res[1], {0x20, 0x00}), "rule 6: the bytes");

    // The check catches a back end that decides again in the output pass.
    assemble({
        "\tbjmpx t2",
        "\tbjmpx u2",
        "u2:",
        "\t.blkb 124",
        "t2:",
    });
    check(res[2].errs == "p" && res[4].errs == "p" && res[4].dot != res[4].dot1,
          "rule 6: deciding again in pass 2 moves the labels");
}

// 7. Texts pass through the helpers exactly as the back end gives them.
static void rule7()
{
    static const char* const texts[] = {"Invalid For The 6500", "Valid Only For The 65C02",
                                        "Invalid 65C02 Instruction"};
    for (const char* t : texts) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s", t);  // a text in a temporary buffer
        errclear();
        setline("x ; y");
        refuseop('o', buf);
        std::memset(buf, 'z', sizeof buf - 1);
        char want[80];
        std::snprintf(want, sizeof want, "<o> %s\n", t);
        check(reported(want), "rule 7: the refusal text exactly");
    }
    arearec* dp = nullptr;
    errclear();
    setline(",nosuch");
    setdprd(&dp, page0rule, "Undefined Area");
    check(reported("<u> Undefined Area\n"), "rule 7: the back end's own 'u' text");
}

int main()
{
    symboot();
    setaddrw(2);
    tables();
    rule1();
    rule2();
    rule3();
    rule4();
    rule5();
    rule6();
    rule7();
    return checked();
}
