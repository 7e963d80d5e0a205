// Unit tests of the 6800-lineage frame: direct-page test, bit numbers, variants and machine's frame.
#include "m68lin.h"
#include "unitcheck.h"

// Checks the shared 6800-family helpers by calling them on hand-made values and opcode rows and
// then looking at the globals they change. newline gives a case a clean pass-2 line, val builds
// the operand, and the results are read from the captured bytes, the error letters and lstcycles.
// testframe hands small emitter functions to m68frame together with an invented cycle table, so
// that each way of finding a count can be traced. dparea, mchmodes and the cpu variant are shared
// by the tests, and the first two are back at null when a test ends.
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
    _CODE.ar_loc = 0x100;
}

// A null area makes the value absolute; any other makes it relocatable in that area.
static expval val(arearec* a, uint32_t v)
{
    expval e;
    expclear(&e);
    e.e_mode = 1;
    e.e_area = a;
    e.e_addr = v;
    return e;
}

static void testisdp()
{
    symrec* ext = entersym("m68ext");
    struct row { const char* what; int kind; arearec* base; uint32_t v; arearec* dp; int dir; };
    // kind 0: absolute or relocatable in base; 1: external, its symbol in base
    const row rows[] = {
        {"absolute 0", 0, nullptr, 0, nullptr, 1},
        {"absolute 0xFF", 0, nullptr, 0xFF, nullptr, 1},
        {"absolute 0x100", 0, nullptr, 0x100, nullptr, 0},
        {"absolute -1", 0, nullptr, 0xFFFFFFFF, nullptr, 0},
        {"absolute 0x100 with a direct page", 0, nullptr, 0x100, &_CODE, 0},
        {"absolute 0xFF with a direct page", 0, nullptr, 0xFF, &_DATA, 1},
        {"label, no direct page", 0, &_CODE, 0x10, nullptr, 0},
        {"label of the direct page", 0, &_CODE, 0x1234, &_CODE, 1},
        {"label of another area", 0, &_DATA, 0x10, &_CODE, 0},
        {"external of the direct page", 1, &_DATA, 0, &_DATA, 1},
        {"external of no area", 1, nullptr, 0, &_DATA, 0},
        {"external of an area, no direct page", 1, &_DATA, 0, nullptr, 0},
    };
    for (const row& r : rows) {
        // An external has no area of its own in the expression: the base goes to the symbol, where
        // m68isdp has to look for it.
        expval e = val(r.kind ? nullptr : r.base, r.v);
        if (r.kind) {
            e.e_flag = 1;
            e.e_sym = ext;
            ext->sy_area = r.base;
        }
        dparea = r.dp;
        char what[96];
        std::snprintf(what, sizeof what, "m68isdp: %s", r.what);
        check(m68isdp(&e) == r.dir, what);
    }
    dparea = nullptr;
    ext->sy_area = nullptr;
}

static void testbitop()
{
    struct row { uint32_t v; int byte; int err; };
    // Bits above the low three are dropped after the error: 8 gives 0 and so 0x10, 0xFFFFFFFF
    // gives 7 and so 0x10 | 7 << 1 = 0x1E.
    const row rows[] = {{0, 0x10, 0}, {3, 0x16, 0}, {7, 0x1E, 0}, {8, 0x10, 1}, {0xFFFFFFFF, 0x1E, 1}};
    for (const row& r : rows) {
        newline();
        expval e = val(nullptr, r.v);
        int adv = m68bitop(&e, 0x10);
        char what[96];
        std::snprintf(what, sizeof what, "m68bitop: bit %d", (int)r.v);
        check(adv == 1 && lstcnt == 1 && lstbyt[0] == r.byte && lstflg[0] == 0, what);
        check(hasletter('a') == (r.err != 0), what);
        if (r.err)
            check(reported("<a> Valid Bit Values Are 0 -> 7.\n"), "m68bitop: the bit message");
    }
    // A relocatable bit number is merged by the linker through slot 1: bits 0-2 to 1-3.
    mchmodes[M68BITSLOT] = &m68bitmode;
    newline();
    expval e = val(&_DATA, 5);
    int adv = m68bitop(&e, 0x11);
    // 5 << 1 is 0x0A, so the captured byte is 0x1B; bits 8-11 of its flag name the merge slot.
    check(adv == 1 && lstcnt == 1 && lstbyt[0] == (0x11 | 5 << 1) && (lstflg[0] & LF_REL) != 0 &&
              ((lstflg[0] >> 8) & 15) == M68BITSLOT && errnlet == 0,
          "m68bitop: a relocatable bit number goes through merge slot 1");
    check(outmerge(6, M68BITSLOT << 8, 0xF1) == (0xF1 | 6 << 1), "m68bitop: the merge mode");
    mchmodes[M68BITSLOT] = nullptr;
}

static void testvariant()
{
    newline();
    // The last field is the variant number, which has to end up in cpuvar and in cpusym.
    opentry row = {nullptr, ".hd6303", 90, 0, 3};
    m68variant(&row);
    check(cpuvar == 3 && cpusym->sy_value == 3 && lstcycles == 0xFD && lsttype == 1,
          "m68variant: cpuvar, .__.CPU., the count code and the list type");
    // Both get values that m68init must replace, so the check sees that it resets them even when
    // the variant is kept.
    dparea = &_DATA;
    hlsym->sy_value = 0;
    m68init(0);
    check(cpuvar == 3 && cpusym->sy_value == 3 && dparea == nullptr && hlsym->sy_value == 1,
          "m68init without variants keeps them");
    m68init(1);
    check(cpuvar == 0 && cpusym->sy_value == 0, "m68init with variants clears them");
}

// machine's frame over a table where opcode k takes k & 0x0F cycles, 0x80 none, 0x81 page 1.
static uint8_t base[256], page1[256];
// Page numbers start at 1, so 0x81 in the base table leads to pages[0].
static const uint8_t* const pages[] = {page1};
static const cycdef cycles = {base, 0, pages, nullptr, 1};

static void emit01(opentry*) { outabs1(0x01); }
static void emit80(opentry*) { outabs1(0x80); }
static void emitpage(opentry*) { outabs1(0x81); outabs1(0x05); }
static void emitpre(opentry*) { outabs1(0x81); }
static void nothing(opentry*) {}
static void dir(opentry*) { lstcycles = 0xFF; }
static void quits(opentry*) { outabs1(0x01); errsyntax(); }

static void testframe()
{
    for (int i = 0; i < 256; ++i) {
        // Opcode 0x01 therefore costs 1, and 0x05 behind the page byte costs 0x20 | 5 = 0x25, a
        // value the base table does not hold.
        base[i] = (uint8_t)(i & 0x0F);
        page1[i] = (uint8_t)(0x20 | (i & 0x0F));
    }
    // Overwrites two entries that the loop has just filled with 0 and 1.
    base[0x80] = 0x80;
    base[0x81] = 0x81;
    opentry row = {nullptr, "x", 60, 0, 0};
    struct rowt { const char* what; void (*cases)(opentry*); int cycles; };
    const rowt rows[] = {
        {"a count from the table", emit01, 1},
        {"an opcode without a count", emit80, 0x4000},
        {"a page selects the next byte's entry", emitpage, 0x25},
        {"a page with no byte left", emitpre, 0x4000},
        {"no code, no count", nothing, 0x4000},
        {"a directive code", dir, 0x7FFF},
    };
    for (const rowt& r : rows) {
        newline();
        // The cases that find no count must end with this value unchanged.
        lstcycles = 0x4000;
        m68frame(&row, r.cases, &cycles);
        char what[96];
        std::snprintf(what, sizeof what, "m68frame: %s", r.what);
        check(lstcycles == r.cycles, what);
    }
    // A statement after data: its own first byte counts.
    newline();
    // If the frame began at the start of the line, this byte would give 3 instead of 1.
    outabs1(0x03);
    m68frame(&row, emit01, &cycles);
    check(lstcycles == 1, "m68frame: the statement's own first byte");
    // A 'q' leaves the count of the line's earlier statement.
    newline();
    m68frame(&row, emit01, &cycles);
    bool thrown = false;
    try {
        // m68frame must let the exception through to its caller as well as keep the count.
        m68frame(&row, quits, &cycles);
    } catch (qabort&) {
        thrown = true;
    }
    check(thrown && lstcycles == 1, "m68frame: a 'q' keeps the count before the statement");
    newline();
    m68badrow();
    check(lstcycles == 0xFE && hasletter('o') && reported("<o> Internal Opcode Error.\n"),
          "m68badrow: 'o' and the error code");
}

int main()
{
    symboot();
    setaddrw(2);
    testisdp();
    testbitop();
    testvariant();
    testframe();
    return checked();
}
