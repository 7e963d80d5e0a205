// Shared ground of the 6800 and 6801 back ends: operand parser and memory-column encoders.
#include "m6800com.h"

// The index register after the comma of an indexed operand. Any other register, or none, is
// reported; text that is no register is skipped so that it is not read as another statement.
static void idxreg(const m68xset* s)
{
    int r = kwfinda2(s->x_reg);
    if (r == s->x_x)
        return;
    errmsg('a', s->x_noidx);
    if (r == 0)
        lineptr = opend(lineptr);
}

int m68xop(expval* e, const m68xset* s)
{
    bselswap(1);            // '<#' and '>#' become '#<' and '#>'
    int c = nextnb();
    int mode;
    if (c == '#') {
        evalexp(e);
        mode = s->x_x + XO_IMM;
    } else if (c == ',') {
        idxreg(s);          // ",x": offset 0, the record stays clear
        mode = s->x_x + XO_IDX;
    } else if (c == '*') {
        evalexp(e);         // forced direct, or an indexed offset
        mode = s->x_x + XO_DIR;
        if (hasmore()) {
            chkcomma(1);
            idxreg(s);
            mode = s->x_x + XO_IDX;
        }
    } else {
        backch(c);
        mode = kwfinda2(s->x_reg);
        if (mode == 0) {
            evalexp(e);
            if (hasmore()) {
                chkcomma(1);
                idxreg(s);
                mode = s->x_x + XO_IDX;
            } else {
                mode = s->x_x + (m68isdp(e) ? XO_DIR : XO_EXT);
            }
        }
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}

void m68xrmw(expval* e, const m68xset* s, uint32_t op, int mode)
{
    switch (mode - s->x_x) {
    case XO_DIR:
        if (s->x_nodir != nullptr)
            errmsg('a', s->x_nodir);
        [[fallthrough]];
    case XO_EXT:
        outabs1(op | 0x30);
        outrel2(e, 0);
        return;
    case XO_IDX:
        outabs1(op | 0x20);
        outrel1(e, RM_UNSIGNED);
        return;
    }
    // The accumulators have the codes of the first two table rows.
    if (mode == s->x_reg[0].code)
        outabs1(op);
    else if (mode == s->x_reg[1].code)
        outabs1(op | 0x10);
    else
        errmsg('a', "Invalid Addressing Mode.");
}

void m68xmem(expval* e, const m68xset* s, uint32_t op, int n, const char* noimm)
{
    switch (m68xop(e, s) - s->x_x) {
    case XO_IMM:
        if (noimm != nullptr)
            errmsg('a', noimm);
        outabs1(op);
        outrxb(n, e, 0);    // an immediate is masked to its field, not checked
        break;
    case XO_DIR:
        outabs1(op | 0x10);
        outrel1(e, RM_PAGE0);
        break;
    case XO_IDX:
        outabs1(op | 0x20);
        outrel1(e, RM_UNSIGNED);
        break;
    case XO_EXT:
        outabs1(op | 0x30);
        outrel2(e, 0);
        break;
    default:
        errmsg('a', "Invalid Addressing Mode.");
        break;
    }
}

void m68xjmp(expval* e, const m68xset* s, uint32_t op)
{
    switch (m68xop(e, s) - s->x_x) {
    case XO_DIR:
        if (s->x_nodir != nullptr)
            errmsg('a', s->x_nodir);
        [[fallthrough]];
    case XO_EXT:
        outabs1(op | 0x10);
        outrel2(e, 0);
        break;
    case XO_IDX:
        outabs1(op);
        outrel1(e, RM_UNSIGNED);
        break;
    default:
        errmsg('a', "Invalid Addressing Mode.");
        break;
    }
}
