// PIC operand reader and the RAM range check of file-register operands.
#include <algorithm>
#include "qvasm.h"
#include "pic.h"

// One operand into e; returns its mode (also left in e_mode). A '<' or '>' before '#' (blanks
// between allowed) is exchanged with it first, so that "<#e" reads as "#<e".
int parseop(expval* e)
{
    expclear(e);
    bselswap(1);
    int c = nextnb();
    int mode;
    if (c == '#' || c == '*') {
        evalexp(e);
        mode = c == '#' ? M_IMM : M_DIR;
    } else {
        backch(c);
        mode = kwfinde2(picregs);
        if (mode < 0) {
            evalexp(e);
            mode = M_ADDR;
        }
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}

// ---------------------------------------------------------------- RAM ranges

picrange* ramlist;
static picrange* rangehash[256];    // the ranges of ramlist by hash of their bounds
// Pass 2: the ranges sorted by their low bound and joined where they meet or overlap, as
// low/high pairs, for a binary search; built at the first check of the pass.
static uint32_t* ramtab;
static unsigned nramtab;
static int ramready;

static unsigned rangekey(uint32_t lo, uint32_t hi) { return (lo * 31u + hi * 17u) & 255u; }

void ramreset()
{
    if (passno == 0) {
        ramlist = nullptr;
        for (picrange*& h : rangehash)
            h = nullptr;
    }
    ramtab = nullptr;
    nramtab = 0;
    ramready = 0;
}

// A range of refused RAM addresses at the head of ramlist; a range equal to one in the list is
// not added again, so repeated pass-1 scans add nothing.
void addrange(uint32_t lo, uint32_t hi)
{
    unsigned k = rangekey(lo, hi);
    for (const picrange* r = rangehash[k]; r != nullptr; r = r->pr_hnext)
        if (r->pr_low == lo && r->pr_high == hi)
            return;
    picrange* r = (picrange*)getmem(sizeof(picrange));
    r->pr_next = ramlist;
    r->pr_hnext = rangehash[k];
    r->pr_low = lo;
    r->pr_high = hi;
    ramlist = r;
    rangehash[k] = r;
}

static void ramsort()
{
    ramready = 1;
    unsigned n = 0;
    for (const picrange* r = ramlist; r != nullptr; r = r->pr_next)
        if (r->pr_low <= r->pr_high)
            ++n;
    if (n == 0)
        return;
    struct span { uint32_t lo, hi; };
    span* t = (span*)getmem(n * sizeof(span));
    n = 0;
    for (const picrange* r = ramlist; r != nullptr; r = r->pr_next)
        if (r->pr_low <= r->pr_high)
            t[n++] = {r->pr_low, r->pr_high};
    std::sort(t, t + n, [](const span& a, const span& b) { return a.lo < b.lo; });
    ramtab = (uint32_t*)getmem(n * 2 * sizeof(uint32_t));
    unsigned m = 0;
    for (unsigned i = 0; i < n; ++i) {
        if (m > 0 && (ramtab[2 * m - 1] == 0xFFFFFFFF || t[i].lo <= ramtab[2 * m - 1] + 1)) {
            if (t[i].hi > ramtab[2 * m - 1])
                ramtab[2 * m - 1] = t[i].hi;
            continue;
        }
        ramtab[2 * m] = t[i].lo;
        ramtab[2 * m + 1] = t[i].hi;
        ++m;
    }
    nramtab = m;
}

// 1 when e is absolute and lies in a range of .maxram or .badram; a relocatable value is
// never refused. The ranges are complete only after pass 1, and a refusal changes no word, so
// only pass 2, where the errors are shown, looks them up.
int picramchk(const expval* e)
{
    if (!isconst(e) || passno != 2)
        return 0;
    if (!ramready)
        ramsort();
    uint32_t v = e->e_addr;
    unsigned lo = 0, hi = nramtab;      // the first range whose low bound is above v
    while (lo < hi) {
        unsigned mid = (lo + hi) / 2;
        if (ramtab[2 * mid] <= v)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo > 0 && v <= ramtab[2 * lo - 1];
}
