// Shared ground of the 6800, 6801 and 6811 back ends: operand parser and memory-column encoders.
#include "m6800com.h"

// The index register after the comma of an indexed operand: its offset (XO_IDX, XO_IDY).
// Any other register, or none, is reported (0); text that is no register is skipped so that it
// is not read as another statement. With Y in the set, after an address (keep) no register
// gives -1, and the caller keeps its mode.
static int idxreg(const m68xset* s, int keep)
{
    int r = kwfinda2(s->x_reg);
    if (r == s->x_x)
        return XO_IDX;
    if (s->x_y != 0 && r == s->x_y)
        return XO_IDY;
    if (r == 0 && keep && s->x_y != 0)
        return -1;
    errmsg('a', s->x_noidx);
    if (r == 0)
        lineptr = opend(lineptr);
    return 0;
}

// After an address that the line goes on from: the comma and the index register. Without Y
// every outcome is the indexed form; with Y no register or another one keeps mode.
static int idxafter(const m68xset* s, int mode)
{
    char* p = lineptr;
    chkcomma(1);
    int k = idxreg(s, 1);
    if (k > 0)
        return m68xbase(s) + k;
    if (k < 0)
        lineptr = p;        // the comma is the caller's
    return s->x_y != 0 ? mode : s->x_x + XO_IDX;
}

int m68xop(expval* e, const m68xset* s)
{
    bselswap(1);            // '<#' and '>#' become '#<' and '#>'
    int c = nextnb();
    int base = m68xbase(s);
    int mode;
    if (c == '#') {
        evalexp(e);
        mode = base + XO_IMM;
    } else if (c == ',') {
        int k = idxreg(s, 0);   // ",x": offset 0, the record stays clear
        mode = k > 0 ? base + k : s->x_y != 0 ? 0 : base + XO_IDX;
    } else if (c == '*') {
        evalexp(e);         // forced direct, or an indexed offset
        mode = base + XO_DIR;
        if (hasmore())
            mode = idxafter(s, mode);
    } else {
        backch(c);
        mode = kwfinda2(s->x_reg);
        if (mode == 0) {
            evalexp(e);
            int dp = m68isdp(e);
            if (hasmore())
                mode = idxafter(s, dp ? base + XO_DIR : e->e_mode);
            else
                mode = base + (dp ? XO_DIR : XO_EXT);
        }
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}

void m68xrmw(expval* e, const m68xset* s, uint32_t op, int mode)
{
    switch (mode - m68xbase(s)) {
    case XO_DIR:
        if (s->x_nodir != nullptr)
            errmsg('a', s->x_nodir);
        [[fallthrough]];
    case XO_EXT:
        outabs1(op | 0x30);
        outrel2(e, 0);
        return;
    case XO_IDY:
        outabs1(0x18);
        [[fallthrough]];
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
    m68xcol(e, s, op, n, noimm, m68xop(e, s));
}

void m68xcol(expval* e, const m68xset* s, uint32_t op, int n, const char* noimm, int mode)
{
    switch (mode - m68xbase(s)) {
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
    case XO_IDY:
        outabs1(0x18);
        [[fallthrough]];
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
    switch (m68xop(e, s) - m68xbase(s)) {
    case XO_DIR:
        if (s->x_nodir != nullptr)
            errmsg('a', s->x_nodir);
        [[fallthrough]];
    case XO_EXT:
        outabs1(op | 0x10);
        outrel2(e, 0);
        break;
    case XO_IDY:
        outabs1(0x18);
        [[fallthrough]];
    case XO_IDX:
        outabs1(op);
        outrel1(e, RM_UNSIGNED);
        break;
    default:
        errmsg('a', "Invalid Addressing Mode.");
        break;
    }
}

uint32_t m68dreg(const m68dacc* s, uint32_t op, int need)
{
    char* p = lineptr;
    const mchreg2* t = s->a_set->x_reg;
    int r = kwfinda2(t);
    int wide = op == 0x83 || op == 0xC3;
    if (!need && r != 0 && !hasmore())
        r = 0;              // the register is the operand: ldaa b is refused, not ldab
    if (!need && r != 0 && chkcomma(0))
        r = 0;              // b,x is an operand: ldaa b,x is refused, not ldab 0,x
    if (r == 0) {
        lineptr = p;
        if (need)
            errmsg('a', s->a_none);
        return op;
    }
    int acc = r == t[0].code || r == t[1].code;
    if (acc && !wide)
        return r == t[1].code ? op | 0x40 : op & ~0x40u;
    if (r == s->a_d) {
        if (op == 0x80 || op == 0x83)
            return 0x83;
        if (op == 0x8B || op == 0xC3)
            return 0xC3;
        errmsg('a', s->a_notd);
        return op;
    }
    // subd and addd name their accumulator already: A or B cannot stand before them.
    errmsg('a', acc ? "Invalid Addressing Mode." : s->a_other);
    return op;
}

void m68drmw(expval* e, const m68dacc* s, uint32_t op)
{
    int m = m68xop(e, s->a_set);
    if (m != s->a_d)
        m68xrmw(e, s->a_set, op, m);
    else if (op == 0x44)
        outabs1(0x04);
    else if (op == 0x48)
        outabs1(0x05);
    else
        errmsg('a', s->a_rmwd);
}
