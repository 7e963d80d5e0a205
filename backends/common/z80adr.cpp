// The Z80 family's operand reader (parseop), ixprefix, rform and the cycle pages' byte positions.
#include "z80adr.h"

namespace z80f {

const z80col* zcol;
int zdeny;
const char* zpfxmsg;
int zpfxseen;

static void zreport(int c, const char* text)
{
    if (text != nullptr)
        errmsg(c, text);
    else
        errlet(c);
}

// Longest register name of the family's tables, apostrophe not counted ("af'").
constexpr int ZNAMEMAX = 3;

// Tries the tables of a search order; the table's row index is returned through t. A word
// longer than every register name (a label, most often) cannot match and skips the tables.
static int zfind(const z80regtab* order, const z80regtab** t)
{
    const char* p = lineptr;
    while (*p == ' ' || *p == '\t')
        ++p;
    int n = 0;
    while (n <= ZNAMEMAX && p[n] != 0 && (ctype(p[n]) & (C_LTR | C_HEX)))
        ++n;
    if (n == 0 || n > ZNAMEMAX)
        return -1;
    for (const z80regtab* r = order; r->zt_regs != nullptr; ++r) {
        int code = kwfinda4(r->zt_regs);
        if (code != 0) {
            *t = r;
            return code & 0xFF;
        }
    }
    return -1;
}

// Reports a register refused in the current processor mode.
static void zgate(const z80regtab* t)
{
    if (t->zt_gate & zdeny) {
        for (int i = 0; i < 4; ++i)
            if (t->zt_gate & zdeny & (1 << i)) {
                zreport('a', zcol->zc_gatemsg[i]);
                break;
            }
    }
}

static void zclose()
{
    int c = nextnb();
    if (c == ')')
        return;
    backch(c);
    if (zcol->zc_closelet == 'q')
        errmsg('q', "Missing ')'.");
    errmsg(zcol->zc_closelet, "Missing ')'.");
}

static int setmode(expval* e, int m)
{
    e->e_mode = (uint8_t)m;
    return m;
}

// Skips the text of a refused '(..)' up to the closing parenthesis so it is not read again.
static void zskip()
{
    while (*lineptr != 0 && *lineptr != ')' && *lineptr != ';' && *lineptr != ',')
        ++lineptr;
    if (*lineptr == ')')
        ++lineptr;
}

// The pair inside 'd(..)', the displacement already in e.
static int zdix(expval* e)
{
    const z80regtab* t = nullptr;
    int v = zfind(zcol->zc_paren, &t);
    int m = ZM_BAD;
    // The pairs are the table allowed in parentheses that is not the 8-bit one (their mode code
    // differs by column: the Rabbit reads af as mode 33 and the pairs as 34).
    if (v < 0 || t->zt_paren != 0 || t->zt_mode == ZM_R8) {
        zreport('a', zcol->zc_dixnone);
        zskip();
        return setmode(e, m);
    }
    zgate(t);
    if (zcol->zc_disppairs & (1 << v))
        m = ZM_PRR + v;
    else
        zreport('a', zcol->zc_dixbad);
    zclose();
    return setmode(e, m);
}

int parseop(expval* e)
{
    expclear(e);
    bselswap(1);
    int c = nextnb();
    if (c == '#') {
        evalexp(e);
        return setmode(e, ZM_IMM);
    }
    const z80regtab* t = nullptr;
    if (c == '(') {
        int v = zfind(zcol->zc_paren, &t);
        int m;
        if (v < 0) {
            evalexp(e);
            m = ZM_PEXP;
        } else {
            zgate(t);
            if (t->zt_paren != 0) {
                if (t->zt_paren == 2)
                    zreport(zcol->zc_parenlet, zcol->zc_parenmsg);
                m = ZM_BAD;
            } else if (t->zt_mode == ZM_R8) {
                m = ZM_PR8 + v;
            } else {
                m = ZM_PRR + v;
                c = nextnb();
                backch(c);
                // The sign of the displacement belongs to its expression: (ix+5), (ix-2).
                if (c != ')' && (zcol->zc_disppairs & (1 << v)))
                    evalexp(e);
            }
        }
        zclose();
        return setmode(e, m);
    }
    backch(c);
    int v = zfind(zcol->zc_bare, &t);
    if (v >= 0) {
        zgate(t);
        e->e_addr = (uint32_t)v;
        c = nextnb();
        backch(c);
        if (c == '(' && zcol->zc_dixreg) {
            zreport('a', zcol->zc_dixbad);
            zskip();
            return setmode(e, ZM_BAD);
        }
        return setmode(e, t->zt_mode);
    }
    evalexp(e);
    c = nextnb();
    if (c == '(')
        return zdix(e);
    backch(c);
    return setmode(e, ZM_EXPR);
}

void zpfx(int b)
{
    zpfxseen = 1;
    outabs1((uint32_t)b);
}

int ixprefix(int v)
{
    switch (v) {
    case 5: zpfx(0xDD); return 2;
    case 6: zpfx(0xFD); return 2;
    case ZM_PIX: zpfx(0xDD); return ZM_PHL;
    case ZM_PIY: zpfx(0xFD); return ZM_PHL;
    default: return v;
    }
}

static void zdisp(expval* e)
{
    e->e_mode = 1;
    outrel1(e, zcol->zc_dispmode);
}

// The opcode byte of rform: absolute, or with b merged into it through the merge mode.
static void zopc(int v, expval* b, int mode)
{
    if (b != nullptr)
        outrelm1(b, mode, (uint32_t)v);
    else
        outabs1((uint32_t)v);
}

//  r:      [pfx] | op | r |
//  (hl):   [pfx] | op | 6 |
//  (ix+d): DD/FD | pfx | d | op|6 |  or  DD/FD | op|6 | d |
//  n:      [pfx] | op|0x46 | n |
static int zrform(int pfx, int op, expval* e, int immok, expval* b, int mode)
{
    int m = e->e_mode;
    if (m == ZM_R8 || m == ZM_PHL || m == ZM_PIX || m == ZM_PIY
        || ((m == ZM_IMM || m == ZM_EXPR) && immok)) {
        if (pfx != 0 && zpfxmsg != nullptr)
            errmsg('a', zpfxmsg);
    }
    switch (m) {
    case ZM_R8:
        if (pfx != 0)
            zpfx(pfx);
        zopc(op | (int)(e->e_addr & 7), b, mode);
        return 0;
    case ZM_PHL:
        if (zcol->zc_hldmsg != nullptr && (e->e_addr != 0 || e->e_baseptr != nullptr))
            errmsg('a', zcol->zc_hldmsg);
        if (pfx != 0)
            zpfx(pfx);
        zopc(op | 6, b, mode);
        return 0;
    case ZM_PIX:
    case ZM_PIY:
        ixprefix(m);
        if (pfx != 0) {
            zpfx(pfx);
            zdisp(e);
            zopc(op | 6, b, mode);
        } else {
            zopc(op | 6, b, mode);
            zdisp(e);
        }
        return 0;
    case ZM_IMM:
    case ZM_EXPR:
        if (!immok)
            return m;
        if (pfx != 0)
            zpfx(pfx);
        zopc(op | 0x46, b, mode);
        outrel1(e, 0);
        return 0;
    default:
        return m;
    }
}

int rform(int pfx, int op, expval* e, int immok) { return zrform(pfx, op, e, immok, nullptr, 0); }

int rformm(int pfx, int op, expval* e, expval* b, int mode)
{
    return zrform(pfx, op, e, 0, b, mode);
}

const uint8_t zpagepos[ZPAGES] = {1, 1, 1, 1, 3, 3};

}  // namespace z80f
