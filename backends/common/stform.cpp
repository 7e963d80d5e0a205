// Short or long address operands across the scans, shared by the STM8 and ST7 back ends.
#include "qvasm.h"
#include "stform.h"

formbits stform;

void stformstart() { formstart(&stform, FORMSMALL); }

// Pass 0 and a value with a base (relocatable or external) take the long form. Otherwise the
// long form is needed when bits 8 to 15 of the value are not all zero; in the sizing scans a
// value at or after "." (both at the address width) has still to move by the fuzz. The forms
// only grow from scan to scan, so the scans settle; pass 2 reads the last scan's forms.
int formlong(const expval* e)
{
    if (e->e_flag != 0 || e->e_baseptr != nullptr)
        return formfixed(&stform, 1, 1);
    int want = 0;
    if (passno == 1) {
        uint32_t v = e->e_addr & addrmask;
        if (v >= (lcsym->sy_value & addrmask))
            v -= curfuzz;
        want = (v & 0xFF00) != 0;
    }
    return formsize(&stform, 1, want);
}

void stclose(int want, const char* text)
{
    int c = nextnb();
    if (c != want) {
        errmsg('a', text);
        backch(c);
    }
}

void stcode(uint32_t c)
{
    if (c > 0xFF)
        outabs1(c >> 8);
    outabs1(c & 0xFF);
}
