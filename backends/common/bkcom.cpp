// Routines shared by back ends: keyword lookup, PC-relative displacements, long-form bits, ranges.
#include "bkcom.h"
#include <bit>
#include <cstddef>
#include <cstring>

uint16_t lastreg;
uint16_t kwacc;
uint16_t kwflags;
uint8_t postbyte;
int kwregno;

// Matches at most width characters of kw (up to its NUL) at lineptr as a whole word.
static int kwmatchn(const char* kw, size_t width)
{
    const char* p = lineptr;
    size_t i = 0;
    for (; i < width && kw[i] != 0; ++i) {
        if (chrfold[kw[i] & 0x7F] != chrfold[p[i] & 0x7F] || p[i] == 0)
            return 0;
    }
    if (p[i] != 0 && (ctype(p[i]) & (C_LTR | C_HEX)))
        return 0;
    lineptr += i;
    return 1;
}

int kwmatch(const char* kw) { return kwmatchn(kw, std::strlen(kw)); }

// The row index of the first matching row of a table of stride bytes per row whose names are
// width characters wide, or -1. Blanks and tabs before the name are skipped; the caller
// decides whether to restore lineptr on no match.
static int kwrow(const void* table, size_t stride, size_t width)
{
    while (*lineptr == ' ' || *lineptr == '\t')
        ++lineptr;
    const char* row = static_cast<const char*>(table);
    const int first = chrfold[*lineptr & 0x7F];
    for (int i = 0; row[0] != 0; ++i, row += stride) {
        // A row whose first letter differs cannot match; kwmatchn would fail there too.
        if (chrfold[row[0] & 0x7F] == first && kwmatchn(row, width))
            return i;
    }
    return -1;
}

// kwrow with lineptr restored to before the blanks when nothing matches.
static int kwrowr(const void* table, size_t stride, size_t width)
{
    char* save = lineptr;
    int i = kwrow(table, stride, width);
    if (i < 0)
        lineptr = save;
    return i;
}

int kwfinda2(const mchreg2* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    return i < 0 ? 0 : t[i].code;
}

int kwfinda4(const mchreg4* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    return i < 0 ? 0 : t[i].code;
}

int kwfinda8(const mchreg8* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    return i < 0 ? 0 : t[i].code;
}

int kwfindb6(const mchreg6* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    if (i < 0)
        return 0;
    lastreg = t[i].code;
    return 1;
}

int kwfindb4(const mchreg4* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    if (i < 0)
        return 0;
    lastreg = t[i].code;
    return 1;
}

int kwfindb10(const mchreg10* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    if (i < 0)
        return 0;
    lastreg = t[i].code;
    return 1;
}

int kwfindc4(const mchreg4* t, uint16_t* code)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    if (i < 0)
        return 0;
    *code = t[i].code;
    return 1;
}

int kwfindd6(const mchreg6* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    if (i < 0)
        return 0;
    kwacc |= t[i].code;
    return kwacc;
}

int kwfindd4hc12(const mchreg4* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    if (i < 0)
        return 0;
    kwflags |= t[i].code | 0x8000;
    return t[i].code | 0x8000;
}

int kwfindd4m09(const mchreg4* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    if (i < 0)
        return 0;
    postbyte |= (uint8_t)(t[i].code | 0x80);
    return t[i].code;
}

int kwfinde2(const mchreg2* t)
{
    int i = kwrow(t, sizeof *t, sizeof t->name);
    return i < 0 ? -1 : t[i].code;
}

int kwfinde5(const mchreg5* t)
{
    int i = kwrow(t, sizeof *t, sizeof t->name);
    return i < 0 ? -1 : t[i].code;
}

// Codes '!' '"' '#' are the pointer registers 1-3; codes '0'-'7' are r0-r7, all returned as '0'.
int kwfindf4(const mchreg4* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    if (i < 0)
        return 0;
    int code = t[i].code;
    if (code >= '!' && code <= '#') {
        kwregno = code - '!' + 1;
    } else if (code >= '0' && code <= '7') {
        kwregno = code - '0';
        code = '0';
    } else {
        kwregno = 0;
    }
    return code;
}

uint32_t kwfindg(const mchregg* t)
{
    int i = kwrowr(t, sizeof *t, sizeof t->name);
    return i < 0 ? 0 : t[i].mask;
}

// An absolute value becomes a reference to .__.ABS., so that the linker resolves it.
static void toabs(expval* e)
{
    if (e->e_flag == 0 && e->e_baseptr == nullptr) {
        e->e_flag = 1;
        e->e_sym = abssym;
    }
}

// In the current area: the displacement from "." + n to the value, and 1.
int pcdisp(expval* e, uint16_t* disp, int n)
{
    if (e->e_flag == 0 && e->e_baseptr != nullptr && e->e_baseptr == lcsym->sy_area) {
        if (disp != nullptr)
            *disp = (uint16_t)(e->e_addr - lcsym->sy_value - (uint32_t)n);
        return 1;
    }
    toabs(e);
    return 0;
}

int samearea(expval* e) { return pcdisp(e, nullptr, 0); }

void absref(expval* e) { toabs(e); }

// An 8-bit branch displacement measured from the byte after it.
int mchbr8(expval* e, const char* text)
{
    uint16_t d;
    int r;
    if (pcdisp(e, &d, 1)) {
        // The range is that of the whole difference at the address width, not only its low 16 bits.
        uint32_t v = (e->e_addr - lcsym->sy_value - 1) & addrmask;
        if (v & addrsign)
            v |= ~addrmask;
        int32_t s = (int32_t)v;
        if (s < -128 || s > 127)
            errmsg('a', text);
        r = outabs1(d);
    } else {
        r = outrel1(e, RM_PCREL);
    }
    if (e->e_mode != 1)
        errlet('r');
    return r;
}

// 1 when an absolute value does not fit n bytes, signed or unsigned.
int ovrsize(const expval* e, int n)
{
    if (n >= 4 || e->e_flag != 0 || e->e_baseptr != nullptr)
        return 0;
    if (n < 0)
        n = 0;
    uint32_t hi = e->e_addr >> (8 * n);
    uint32_t all = 0xFFFFFFFFu >> (8 * n);
    return hi != 0 && hi != all;
}

void formbitrewind(formbits* f, int cap, int clear)
{
    f->fb_cap = cap > FORMLARGE ? FORMLARGE : cap;
    f->fb_ptr = f->fb_words;
    f->fb_mask = 1;
    if (clear)
        std::memset(f->fb_words, 0, sizeof f->fb_words);
}

static void formstep(formbits* f)
{
    f->fb_mask = (uint16_t)(f->fb_mask << 1);
    if (f->fb_mask == 0) {
        f->fb_mask = 1;
        ++f->fb_ptr;
    }
}

// Records one decision (nonzero = long); past the end of the table the long form is used.
int formbitput(formbits* f, int flag)
{
    if (f->fb_ptr >= f->fb_words + f->fb_cap)
        return 1;
    if (flag)
        *f->fb_ptr |= f->fb_mask;
    formstep(f);
    return flag;
}

int formbitget(formbits* f)
{
    if (f->fb_ptr >= f->fb_words + f->fb_cap)
        return 1;
    int r = *f->fb_ptr & f->fb_mask;
    formstep(f);
    return r;
}

// The number of the current bit.
static int formpos(const formbits* f)
{
    return (int)(f->fb_ptr - f->fb_words) * 16 + std::countr_zero((unsigned)f->fb_mask);
}

void formstart(formbits* f, int cap)
{
    // The table lives from the first scan to pass 2: forms grow from scan to scan.
    formbitrewind(f, cap, passno == 0);
    f->fb_pend = 0;
    if (passno == 0)
        f->fb_scan = 0;
    else if (passno == 1)
        ++f->fb_scan;
    // A final scan after scans that did not settle might still move labels, which pass 2
    // would then find out of range; the longest forms need no further scan.
    f->fb_all = passno == 1 && lastscan && lastforced;
}

// An operand's form is the number of its top bits that are set: bit i set for a form above i.
int formsize(formbits* f, int top, int want)
{
    if (passno == 0)
        return top;
    int keep = f->fb_pend;
    f->fb_pend = 0;
    uint16_t* const end = f->fb_words + f->fb_cap;
    uint16_t* p = f->fb_ptr;
    unsigned m = f->fb_mask;
    int form = 0;
    for (int i = 0; i < top; ++i) {
        if (p >= end) {
            f->fb_ptr = end;
            f->fb_mask = 1;
            return top;
        }
        if (form == i && (*p & m))
            ++form;
        m <<= 1;
        if (m > 0x8000) {
            m = 1;
            ++p;
        }
    }
    if (passno == 1) {
        int need = f->fb_all ? top : want > top ? top : want;
        if (need > form || keep) {
            int at = formpos(f);
            for (; form < need; ++form)
                f->fb_words[(at + form) >> 4] |= (uint16_t)(1u << ((at + form) & 15));
            if (keep)
                f->fb_at[at] = f->fb_from;
        }
    }
    f->fb_ptr = p;
    f->fb_mask = (uint16_t)m;
    return form;
}

// A size written in the source: no value moves it, not even the limit's final scan.
int formfixed(formbits* f, int top, int form)
{
    int r = formsize(f, top, form);
    return passno == 0 ? r : form;
}

int formdisp(formbits* f, const expval* e, uint32_t from, int32_t* d)
{
    if (passno != 1)
        return 1;
    f->fb_from = from;
    f->fb_pend = 1;
    if (!e->e_old)
        return 1;
    // Pass 0 counted the longest forms: its addresses say nothing about the shortest.
    if (f->fb_scan < 2)
        return 0;
    int at = formpos(f);
    if (at >= f->fb_cap * 16)
        return 1;
    uint32_t v = ((uint32_t)*d + from - f->fb_at[at]) & addrmask;
    if (v & addrsign)
        v |= ~addrmask;
    *d = (int32_t)v;
    return 1;
}
