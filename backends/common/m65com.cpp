// Shared ground of the 6502 and 740 back ends: registers, pass start, encoding columns.
#include "m65com.h"

const mchreg2 m65reg[] = {
    {"a", R_A},
    {"x", R_X},
    {"y", R_Y},
    {"", 0},
};

void m65init(int keepdp)
{
    arearec* dp = dparea;
    m68init(0);
    hlsym->sy_value = 0;
    if (keepdp)
        dparea = dp;
}

int m65reg1()
{
    int r = m65regw();
    if (r == 0)
        lineptr = opend(lineptr);
    return r;
}

// The first row of each row type, mode and store flag in the table last searched (NOROW:
// none), so that a search goes straight to the one row that can match. Row types and modes
// past the index, or a table too long for it, are searched from the top.
constexpr int IXTYPES = 128, IXMODES = 64;
constexpr uint8_t NOROW = 0xFF;
static const m65col* ixtab;
static int ixall;           // the table's rows all fit the index
static uint8_t ixrow[IXTYPES][IXMODES][2];

static void ixbuild(const m65col* t)
{
    int n = 0;
    while (t[n].c_type != 0)
        ++n;
    ixall = n < NOROW;
    for (auto& r : ixrow)
        for (auto& m : r)
            m[0] = m[1] = NOROW;
    for (int i = ixall ? n : 0; i-- > 0;) {
        if (t[i].c_type >= IXTYPES || t[i].c_mode >= IXMODES)
            continue;
        uint8_t* m = ixrow[t[i].c_type][t[i].c_mode];
        if (!(t[i].c_flags & X_STORE))
            m[0] = (uint8_t)i;
        if (!(t[i].c_flags & X_LOAD))
            m[1] = (uint8_t)i;
    }
    ixtab = t;
}

const m65col* m65find(const m65col* t, const opentry* op, int mode, uint16_t sets)
{
    int store = op->op_flags & OPF_STORE;
    if (t != ixtab)
        ixbuild(t);
    if (ixall && op->op_type < IXTYPES && mode >= 0 && mode < IXMODES) {
        uint8_t i = ixrow[op->op_type][mode][store];
        if (i == NOROW)
            return nullptr;
        t += i;
        if ((t->c_need & sets) == t->c_need)
            return t;
        ++t;        // a later row may serve the same form with other needs
    }
    for (; t->c_type != 0; ++t) {
        if (t->c_type != op->op_type || t->c_mode != mode || (t->c_need & sets) != t->c_need)
            continue;
        if ((t->c_flags & X_LOAD && store) || (t->c_flags & X_STORE && !store))
            continue;
        return t;
    }
    return nullptr;
}

void m65opnd(expval* e, int kind)
{
    switch (kind) {
    case K_IMM:
        outrel1(e, 0);
        break;
    case K_IMMU:
        outrel1(e, RM_UNSIGNED);
        break;
    case K_ZP:
        outrel1(e, RM_PAGE0);
        break;
    case K_ABS:
        outrel2(e, 0);
        break;
    default:
        break;
    }
}

int m65emit(const m65col* c, const opentry* op, expval* e)
{
    outabs1(c->c_flags & X_OP ? c->c_op : (op->op_value + c->c_op) & 0xFF);
    m65opnd(e, c->c_kind);
    return (c->c_flags & X_NOST) && (op->op_flags & OPF_STORE);
}
