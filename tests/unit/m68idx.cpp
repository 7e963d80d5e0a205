// Unit tests of the indexed-offset sizing helper, with the 68HC12's 5/9/16-bit widths.
#include "m68idx.h"
#include "unitcheck.h"

static formbits fb;
static const idxforms hc12 = {3, {5, 9, 16}, {0, 1, 2}};
static const idxforms pc09 = {2, {8, 16}, {1, 2}};

static void scan(int pass)
{
    errclear();
    passno = pass;
    lastscan = lastforced = 0;
    formstart(&fb, FORMSMALL);
}

static bool hasa()
{
    for (int i = 0; i < errnlet; ++i)
        if (errlets[i] == 'a')
            return true;
    return false;
}

int main()
{
    symboot();
    setaddrw(2);
    check(idxfits(&hc12, 0, 15) && idxfits(&hc12, 0, -16) && !idxfits(&hc12, 0, 16) &&
          !idxfits(&hc12, 0, -17), "5 bits: -16 .. 15");
    check(idxfits(&hc12, 1, 255) && idxfits(&hc12, 1, -256) && !idxfits(&hc12, 1, 256) &&
          !idxfits(&hc12, 1, -257), "9 bits: -256 .. 255");
    check(idxfits(&hc12, 2, 32767) && idxfits(&hc12, 2, -32768) && !idxfits(&hc12, 2, 32768),
          "16 bits");

    // Pass 0 counts the widest form and records nothing.
    scan(0);
    check(idxform(&fb, &hc12, 0, 1) == 2 && idxform(&fb, &hc12, 0, 1) == 2, "pass 0: widest");
    check(fb.fb_ptr == fb.fb_words && fb.fb_mask == 1, "pass 0: no bit used");

    // The first scan takes the narrowest form that holds each value, form lo at least.
    const int32_t vals[] = {15, 16, -16, -17, 255, 256, -256, -257, 3};
    const int want[] = {0, 1, 0, 1, 1, 2, 1, 2, 1};
    scan(1);
    for (int i = 0; i < 9; ++i)
        check(idxform(&fb, &hc12, i == 8 ? 1 : 0, vals[i]) == want[i], "scan 1: the narrowest form");
    // A later scan with smaller values keeps the forms: they only grow.
    scan(1);
    for (int i = 0; i < 9; ++i)
        check(idxform(&fb, &hc12, 0, i == 1 ? 0 : vals[i]) == want[i], "scan 2: forms kept");
    // Pass 2 reads the forms; a value that does not fit its form is reported 'a'.
    scan(2);
    check(idxform(&fb, &hc12, 0, 16) == 0 && hasa(), "pass 2: 16 in the 5-bit form is 'a'");
    errclear();
    check(idxform(&fb, &hc12, 0, 16) == 1 && !hasa(), "pass 2: the recorded 9-bit form");

    // PC-relative: the displacement of the chosen form, measured from its end.
    scan(0);
    lcsym->sy_area = &_CODE;
    expval e;
    expclear(&e);
    e.e_mode = 1;
    e.e_area = &_CODE;
    e.e_addr = 0x200;
    int32_t d = 0;
    check(idxpcrel(&fb, &pc09, 0, &e, 0x100, &d) == 1 && d == 0xFF, "pass 0: 16 bits, from its end");
    scan(1);
    e.e_addr = 0x17F;
    check(idxpcrel(&fb, &pc09, 0, &e, 0x100, &d) == 0 && d == 0x7F, "scan 1: +127 in 8 bits");
    e.e_addr = 0x180;
    check(idxpcrel(&fb, &pc09, 0, &e, 0x100, &d) == 1 && d == 0x7F, "scan 1: +128 in 16 bits");
    e.e_addr = 0x80;
    check(idxpcrel(&fb, &pc09, 0, &e, 0x100, &d) == 0 && d == -128, "scan 1: -128 in 8 bits");
    e.e_addr = 0x7F;
    check(idxpcrel(&fb, &pc09, 0, &e, 0x100, &d) == 1 && d == -130, "scan 1: -129 in 16 bits");

    // Past the end of the table every operand takes the widest form.
    scan(1);
    for (int i = 0; i < FORMSMALL * 8; ++i)
        idxform(&fb, &hc12, 0, 0);
    check(idxform(&fb, &hc12, 0, 0) == 2, "past the table: widest");
    return checked();
}
