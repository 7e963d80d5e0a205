// IM6100 operand parser: page zero and indirect marks of a memory operand; sixbit codes.
#include "qvasm.h"
#include "im6100.h"

static const mchreg2 indkw[] = {{{'i', 0}, F_IND}, {"", 0}};

// A page-zero mark; a second one is 'a'.
static void zeromark(int* f)
{
    if (*f & F_ZERO)
        errmsg('a', "Duplicate Zero Page Specifier.");
    *f |= F_ZERO;
}

int parseop(expval* e)
{
    bselswap(1);        // '<#' and '>#' become '#<' and '#>'
    expclear(e);
    int f = kwfinda2(indkw);
    int c = nextnb();
    if (c == '*') {
        zeromark(&f);
        c = nextnb();
    }
    int bracket = c == '[';
    if (bracket) {
        if (f & F_IND)
            errmsg('a', "Duplicate Indexed Specifier.");
        f |= F_IND;
        c = nextnb();
        if (c == '*')
            zeromark(&f);
        else
            backch(c);
    } else {
        backch(c);
    }
    evalexp(e);
    if (bracket && nextnb() != ']')
        errmsg('q', "Missing ']'.");
    if (isconst(e) && (e->e_addr & addrmask) < 0x80)
        f |= F_ZERO;
    e->e_mode = (uint8_t)f;
    return f;
}

int sixbit(int c)
{
    if ((c >= 'A' && c <= '_') || (c >= 'a' && c <= 'z'))
        return c & 0x1F;
    if (c >= ' ' && c <= '?')
        return c;
    errlet('c');
    return 32;
}
