// Unit test of the data, string and block directives in areas of 2-, 3- and 4-byte units.
#include "qvasm.h"
#include <cstdio>
#include <cstring>

// Runs data, string and block directives through procline in areas of 2-, 3- and 4-byte units and
// compares the advance of ".", the captured bytes and the error letters with a table. line clears
// the traces of the line before and assembles one text; unitarea switches areas through such a
// line and then sets the unit size. main defines a label in pass 0, works through the table and
// the relocatable values in pass 2, and then tests packbyte, the boundary directives and coredir.
// Failures add up in fails, which sets the exit status.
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
    std::snprintf(linecopy, LINESIZE, "%s", text);
    lstclear();
    errclear();
    lineptr = linebuf;
    lstcycles = 0x4000;
    // A qabort ends the line early. It is swallowed here so that the caller can still look at the
    // letters and bytes recorded up to that point.
    try {
        procline();
    } catch (qabort&) {
    }
}

static bool haserr(int c) {
    for (int i = 0; i < errnlet; i++)
        if (errlets[i] == c) return true;
    return false;
}

// One directive in an area of u-byte units: the bytes written, the advance of "." and the
// error letters expected ("" for none).
struct datacase {
    int u;              // bytes per address unit
    int hl;             // .__.H$L.: 1 high byte first
    int width;          // address width
    const char* src;
    uint32_t adv;       // advance of "." in address units
    // Counts the padding too, and is 0 for the block directives, which advance "." without
    // writing.
    int n;              // bytes written
    uint8_t b[12];
    // Compared by number and membership, so the order of the letters does not matter.
    const char* errs;
};

static const datacase cases[] = {
    // 2-byte units, high byte first
    {2, 1, 2, ".byte 1,2,3", 2, 4, {0x01, 0x02, 0x03, 0x00}, ""},
    {2, 1, 2, ".byte 1,2", 1, 2, {0x01, 0x02}, ""},
    {2, 1, 2, ".db 0x1FF", 1, 2, {0xFF, 0x00}, ""},
    {2, 1, 2, ".byte", 1, 1, {0x00}, ""},
    {2, 1, 2, ".byte >0x1234", 1, 2, {0x12, 0x00}, ""},
    {2, 1, 2, ".word 0x1234, 5", 2, 4, {0x12, 0x34, 0x00, 0x05}, ""},
    {2, 1, 2, ".word", 1, 2, {0x00, 0x00}, ""},
    {2, 1, 4, ".3byte 0x123456", 1, 2, {0x34, 0x56}, ""},
    {2, 1, 4, ".4byte 0x12345678, 1", 2, 4, {0x56, 0x78, 0x00, 0x01}, ""},
    {2, 1, 2, ".4byte 1", 1, 2, {0x00, 0x01}, "o"},
    {2, 1, 2, ".ascii \"ABC\"", 2, 4, {0x41, 0x42, 0x43, 0x00}, ""},
    {2, 1, 2, ".ascii \"AB\" (0x43)", 2, 4, {0x41, 0x42, 0x43, 0x00}, ""},
    {2, 1, 2, ".ascis \"AB\"", 1, 2, {0x41, 0xC2}, ""},
    {2, 1, 2, ".ascis \"\"", 1, 2, {0x80, 0x00}, ""},
    {2, 1, 2, ".asciz \"A\"", 1, 2, {0x41, 0x00}, ""},
    {2, 1, 2, ".asciz \"AB\"", 2, 4, {0x41, 0x42, 0x00, 0x00}, ""},
    {2, 1, 2, ".blkb 3", 2, 0, {}, ""},
    {2, 1, 2, ".blkw 3", 3, 0, {}, ""},
    {2, 1, 4, ".blk3 2", 3, 0, {}, ""},
    {2, 1, 4, ".blk4 3", 6, 0, {}, ""},
    // 2-byte units, low byte first: the bytes keep their order in memory
    {2, 0, 2, ".byte 1,2,3", 2, 4, {0x01, 0x02, 0x03, 0x00}, ""},
    {2, 0, 2, ".word 0x1234", 1, 2, {0x34, 0x12}, ""},
    {2, 0, 4, ".3byte 0x123456", 1, 2, {0x56, 0x34}, ""},
    {2, 0, 2, ".ascis \"ABC\"", 2, 4, {0x41, 0x42, 0xC3, 0x00}, ""},
    // 3-byte units
    {3, 1, 4, ".byte 1,2,3,4", 2, 6, {0x01, 0x02, 0x03, 0x04, 0x00, 0x00}, ""},
    {3, 1, 4, ".3byte 0x123456", 1, 3, {0x12, 0x34, 0x56}, ""},
    {3, 1, 4, ".word 0x1234", 1, 3, {0x00, 0x12, 0x34}, ""},
    {3, 1, 4, ".4byte 0x12345678", 1, 3, {0x34, 0x56, 0x78}, ""},
    {3, 1, 4, ".asciz \"AB\"", 1, 3, {0x41, 0x42, 0x00}, ""},
    {3, 1, 4, ".blkb 4", 2, 0, {}, ""},
    {3, 1, 4, ".blkw 2", 2, 0, {}, ""},
    {3, 0, 4, ".byte 1,2,3,4", 2, 6, {0x01, 0x02, 0x03, 0x04, 0x00, 0x00}, ""},
    {3, 0, 4, ".word 0x1234", 1, 3, {0x34, 0x12, 0x00}, ""},
    // 4-byte units
    {4, 1, 4, ".byte 1,2,3,4,5", 2, 8, {0x01, 0x02, 0x03, 0x04, 0x05, 0x00, 0x00, 0x00}, ""},
    {4, 1, 4, ".word 0x1234, 0x5678", 2, 8, {0x00, 0x00, 0x12, 0x34, 0x00, 0x00, 0x56, 0x78}, ""},
    {4, 1, 4, ".3byte 0x123456", 1, 4, {0x00, 0x12, 0x34, 0x56}, ""},
    {4, 1, 4, ".4byte 0x12345678", 1, 4, {0x12, 0x34, 0x56, 0x78}, ""},
    {4, 1, 4, ".ascii \"ABCDE\"", 2, 8, {0x41, 0x42, 0x43, 0x44, 0x45, 0x00, 0x00, 0x00}, ""},
    {4, 1, 4, ".strs \"ABCD\"", 1, 4, {0x41, 0x42, 0x43, 0xC4}, ""},
    {4, 1, 4, ".blk4 3", 3, 0, {}, ""},
    {4, 1, 4, ".blkw 3", 2, 0, {}, ""},
    {4, 1, 4, ".blkb 5", 2, 0, {}, ""},
    {4, 0, 4, ".byte 1,2,3,4,5", 2, 8, {0x01, 0x02, 0x03, 0x04, 0x05, 0x00, 0x00, 0x00}, ""},
    {4, 0, 4, ".word 0x1234", 1, 4, {0x34, 0x12, 0x00, 0x00}, ""},
    {4, 0, 4, ".3byte 0x123456", 1, 4, {0x56, 0x34, 0x12, 0x00}, ""},
    {4, 0, 4, ".asciz \"A\"", 1, 4, {0x41, 0x00, 0x00, 0x00}, ""},
};

// The A_UNIT field holds the unit size less one, so 3-byte units store 2. The other attribute bits
// are kept, and the .area line has to come first because it makes lcsym->sy_area point to the area
// changed here.
static arearec* unitarea(int u) {
    char src[32];
    std::snprintf(src, sizeof src, ".area u%d", u);
    line(src);
    arearec* a = lcsym->sy_area;
    a->ar_attr = (uint16_t)((a->ar_attr & ~A_UNIT) | (u - 1));
    return a;
}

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
    // lab gets the value 0 in _CODE during pass 0, so the relocatable cases further down find it
    // already defined in pass 2.
    line("lab:");
    passno = 2;

    for (const datacase& c : cases) {
        unitarea(c.u);
        hlsym->sy_value = (uint32_t)c.hl;
        setaddrw(c.width);
        // Taken after the area switch, and just the difference is compared, so bytes laid down by
        // earlier cases in the same area do not matter.
        uint32_t start = lcsym->sy_value;
        line(c.src);
        char what[160];
        std::snprintf(what, sizeof what, "%s in %d-byte units, %s first: advance %u", c.src, c.u,
                      c.hl ? "high" : "low", (unsigned)c.adv);
        check(lcsym->sy_value - start == c.adv, what);
        std::snprintf(what, sizeof what, "%s in %d-byte units, %s first: bytes", c.src, c.u, c.hl ? "high" : "low");
        check(lstcnt == c.n && std::memcmp(lstbyt, c.b, (size_t)c.n) == 0, what);
        std::snprintf(what, sizeof what, "%s in %d-byte units: errors \"%s\"", c.src, c.u, c.errs);
        // The count is compared first; without it an extra letter beside the expected ones would
        // go unnoticed.
        bool ok = errnlet == (int)std::strlen(c.errs);
        for (const char* e = c.errs; *e; e++) ok = ok && haserr(*e);
        check(ok, what);
    }

    // The last row of the table leaves 4-byte addresses and low byte first, so both are set back.
    setaddrw(2);
    hlsym->sy_value = 1;
    unitarea(2);
    line(".byte lab");
    check(haserr('r') && lstcnt == 2 && lstbyt[0] == 0x00, "a relocatable .byte value in 2-byte units is 'r', its value used");
    line(".byte >lab");
    check(haserr('o') && haserr('r'), "byte selection of a relocatable .byte value in 2-byte units is 'o'");
    line(".word >lab");
    check(haserr('o'), "byte selection of a .word value is 'o'");

    // packbyte: a unit is written only when it is full.
    uint32_t w = 0;
    // w collects the current unit and k counts the bytes in it; the caller keeps both between
    // calls.
    int k = 0;
    lstclear();
    hlsym->sy_value = 1;
    // Only the low eight bits of 0x1AB count. As first of two bytes with high byte first, 0xAB
    // goes to the top: 0xAB00.
    packbyte(2, 0x1AB, &w, &k);
    check(k == 1 && w == 0xAB00 && lstcnt == 0, "packbyte high first: the first byte is the unit's top byte");
    packbyte(2, 0xCD, &w, &k);
    check(k == 0 && w == 0 && lstcnt == 2 && lstbyt[0] == 0xAB && lstbyt[1] == 0xCD, "packbyte writes the full unit");
    // The order is changed while k is 0; a unit begun in one order and finished in the other would
    // mix the byte places.
    hlsym->sy_value = 0;
    packbyte(3, 0x11, &w, &k);
    packbyte(3, 0x22, &w, &k);
    check(k == 2 && w == 0x2211, "packbyte low first: the first byte is the unit's low byte");

    // .even/.odd/.bndry and the combined boundary of the area.
    setaddrw(2);
    // Boundaries combine to their least common multiple: 4 and 6 give 12, 8 and 12 give 24, and
    // the 2 of .even already divides 24. Each group opens a new area, so no earlier boundary takes
    // part.
    line(".area b1");
    line(".bndry 4");
    line(".bndry 6");
    check(lcsym->sy_area->ar_bndry == 12, ".bndry 4 and 6 combine to 12");
    line(".area b2");
    line(".bndry 8");
    line(".bndry 12");
    check(lcsym->sy_area->ar_bndry == 24, ".bndry 8 and 12 combine to 24");
    line(".even");
    check(lcsym->sy_area->ar_bndry == 24, ".even adds nothing to a boundary of 24");
    line(".area b3");
    line(".odd");
    check(lcsym->sy_area->ar_bndry == 2 && lcsym->sy_value == 1, ".odd records 2");
    // "." stands at 1 after .odd, so the next multiple of 3 is 3, and 2 combines with 3 to 6.
    line(".bndry 3");
    check(lcsym->sy_area->ar_bndry == 6 && lcsym->sy_value == 3, ".odd then .bndry 3 give 6");

    // A type-5 row with a value other than .include and .incbin.
    opentry bad = {nullptr, ".bad", OP_INCLUDE, 0, 7};
    // coredir is called directly, not through line, so the clearing and the cursor have to be set
    // up here.
    lstclear();
    errclear();
    std::snprintf(linebuf, LINESIZE, " ");
    lineptr = linebuf;
    try {
        coredir(&bad);
    } catch (qabort&) {
    }
    check(errnlet == 1 && errlets[0] == 'i', "an unknown type-5 row is 'i'");

    if (fails) {
        std::printf("%d failed\n", fails);
        return 1;
    }
    std::printf("data: all passed\n");
    return 0;
}
