// Statement helpers shared by back ends: cycles, refusals, operand text, ".", .setdp, restore list.
#include "bkcom.h"
#include <cstdio>
#include <cstring>

// ---------------------------------------------------------------- restore list

namespace {

enum { RK_BYTES, RK_WIDTH, RK_SYM };
constexpr int RSTSIZE = 256;    // far more than one line's statements save
constexpr int RSTCHUNK = 8;     // bytes saved by one entry

struct rstent {
    uint8_t re_kind;
    uint8_t re_n;               // RK_BYTES: bytes saved
    void* re_addr;              // RK_BYTES: where; RK_SYM: the symbol
    uint8_t re_bytes[RSTCHUNK];
    int re_width;               // RK_WIDTH
    uint8_t re_skind, re_sattr; // RK_SYM: the saved fields
    arearec* re_sarea;
    uint32_t re_svalue;
    const char* re_stext;
};

rstent rstlist[RSTSIZE];
int rstcnt;

// A free entry; a full list abandons the line (before the caller changes anything), which
// puts back what is saved so far.
rstent* rstnew(int kind)
{
    if (rstcnt >= RSTSIZE)
        errsyntax();
    rstent* r = &rstlist[rstcnt++];
    r->re_kind = (uint8_t)kind;
    return r;
}

void rstput(const rstent* r)
{
    switch (r->re_kind) {
    case RK_BYTES:
        std::memcpy(r->re_addr, r->re_bytes, r->re_n);
        break;
    case RK_WIDTH:
        setaddrw(r->re_width);
        break;
    default: {
        symrec* s = static_cast<symrec*>(r->re_addr);
        s->sy_kind = r->re_skind;
        s->sy_attr = r->re_sattr;
        s->sy_area = r->re_sarea;
        s->sy_value = r->re_svalue;
        s->sy_text = r->re_stext;
        break;
    }
    }
}

} // namespace

int rstmark() { return rstcnt; }

void rstback(int mark)
{
    if (mark < 0)
        mark = 0;
    while (rstcnt > mark)
        rstput(&rstlist[--rstcnt]);
}

void rstrun() { rstback(0); }

void rstsave(void* p, int n)
{
    uint8_t* b = static_cast<uint8_t*>(p);
    for (; n > 0; b += RSTCHUNK, n -= RSTCHUNK) {
        rstent* r = rstnew(RK_BYTES);
        r->re_addr = b;
        r->re_n = (uint8_t)(n < RSTCHUNK ? n : RSTCHUNK);
        std::memcpy(r->re_bytes, b, r->re_n);
    }
}

void rstcut(char* p, char c)
{
    rstsave(p, 1);
    *p = c;
}

void rstaddrw() { rstnew(RK_WIDTH)->re_width = addrwidth; }

void rstsym(symrec* s)
{
    rstent* r = rstnew(RK_SYM);
    r->re_addr = s;
    r->re_skind = s->sy_kind;
    r->re_sattr = s->sy_attr;
    r->re_sarea = s->sy_area;
    r->re_svalue = s->sy_value;
    r->re_stext = s->sy_text;
}

void bkinit()
{
    rstcnt = 0;
    linehook = rstrun;
}

// ---------------------------------------------------------------- operand text

int bselswap(int blanks)
{
    char* save = lineptr;
    int swapped = 0;
    int c = nextnb();
    if (c == '<' || c == '>') {
        char* first = lineptr - 1;
        c = blanks ? nextnb() : nextch();
        if (c == '#') {
            char* hash = lineptr - 1;
            *hash = *first;
            *first = '#';
            swapped = 1;
        }
    }
    lineptr = save;
    return swapped;
}

namespace {

// What the lexer reads at p (the low 7 bits); 0 ends the text.
inline int at(const char* p) { return *p & 0x7F; }

} // namespace

char* chrpast(char* p)
{
    int c = at(p);
    if (c == 0)
        return p;
    ++p;
    if (c != '\\')
        return p;
    c = at(p);
    if (c && std::strchr("bfnrt\\", c))
        return p + 1;
    if (c >= '0' && c <= '7') {
        ++p;
        for (int i = 0; i < 2 && at(p) >= '0' && at(p) <= '7'; ++i)
            ++p;
    }
    return p;
}

namespace {

// Past a delimited string at p (blanks first; '^' makes the next character the delimiter);
// p itself when none starts there.
char* strpast(char* p)
{
    while (at(p) == ' ' || at(p) == '\t')
        ++p;
    char* q = p;
    int d = at(q);
    if (d == 0 || d == ';')
        return p;
    if (d == '^') {
        d = at(++q);
        if (d == 0)
            return p;
    }
    for (++q; at(q) != 0; ++q)
        if (at(q) == d)
            return q + 1;
    return q;
}

// Scans from p to the end of the operand text, at most to end (null: no limit); the last ','
// met goes to *comma; character constants (chrstarts) are skipped. With first set the scan
// stops at the first ','.
char* scanops(char* p, const char* end, char** comma, int first = 0)
{
    int afterterm = 0;
    while ((end == nullptr || p < end) && at(p) != 0 && at(p) != ';' && !(first && at(p) == ',')) {
        int c = at(p);
        if ((c == '\'' || c == '"') && chrstarts(p, afterterm)) {
            p = chrpast(p + 1);
            if (c == '"')
                p = chrpast(p);
            afterterm = 1;
            continue;
        }
        if (c == ',' && comma)
            *comma = p;
        afterterm = 0;
        ++p;
    }
    return p;
}

} // namespace

char* opend(char* p, int delim)
{
    if (delim)
        p = strpast(p);
    return scanops(p, nullptr, nullptr);
}

char* opcomma(char* p) { return scanops(p, nullptr, nullptr, 1); }

char* lastcomma(char* p, const char* end)
{
    char* comma = nullptr;
    scanops(p, end, &comma);
    return comma;
}

void refuseop(int c, const char* text)
{
    lstcycles = 0xFE;
    lineptr = opend(lineptr);
    errmsg(c, text);
}

int rowcode(int type, const char* text)
{
    char name[NAMESIZE];
    scanid(name, -1);
    opentry* op = findopk(name, idkey);
    if (op && op->op_type == type)
        return (int)op->op_value;
    errmsg('a', text);
    return 0;
}

void opexpr(uint32_t op, int n)
{
    expval e;
    expclear(&e);
    evalexp(&e);
    outabs1(op);
    outrxb(n, &e, 0);
}

// ---------------------------------------------------------------- cycle counts

int cycstart;

// The page chain of cycfind from the entry c of the byte at pos, which selects a page.
int cycchain(const cycdef* t, int c, int pos)
{
    for (int step = 0; t->ct_npages > 0 && (c & 0x80) && (c & 0x7F) != 0; ++step) {
        int page = c & 0x7F;
        if (step == 3 || page > t->ct_npages)
            return 0x80;
        pos = t->ct_ppos != nullptr ? t->ct_ppos[page - 1] : pos + 1;
        int b = cycbyte(pos);
        if (b < 0)
            return 0x80;
        c = t->ct_pages[page - 1][b];
    }
    return c;
}

// ---------------------------------------------------------------- location counter

void lcmove(uint32_t v)
{
    outbreak();
    lcsym->sy_value = v;
}

void lcadd(uint32_t n) { lcmove(lcsym->sy_value + n); }

void oddalign(const char* text)
{
    if (!(lcsym->sy_value & 1))
        return;
    errmsg('b', text);
    lcadd(1);
    if (lstcnt == 0)
        lstvalue = lcsym->sy_value;
}

// ---------------------------------------------------------------- direct page

void setdprd(arearec** dpa, void (*baserule)(expval* e, int given), const char* undef)
{
    lstcycles = 0xFF;
    *dpa = lcsym->sy_area;
    expval e;
    expclear(&e);
    int given = 0;
    if (hasmore() && at(lineptr) != ',') {
        evalexp(&e);
        given = 1;
    }
    if (baserule != nullptr)
        baserule(&e, given);
    if (chkcomma(0)) {
        char name[NAMESIZE];
        scanid(name, -1);
        arearec* a = findarea(name);
        if (a != nullptr)
            *dpa = a;
        else
            errmsg('u', undef);
    }
    outdp(*dpa, &e, 0);
    lsttype = 1;
}

void page0rule(expval* e, int given)
{
    if (given && isconst(e) && e->e_addr != 0) {
        errmsg('b', "Only Page 0 Allowed.");
        e->e_addr = 0;
    }
}

void dpgblrd(arearec* dpa)
{
    char name[NAMESIZE];
    do {
        scanid(name, -1);
        symrec* s = entersym(name);
        // "." changes its area only through setarea.
        if (s == lcsym)
            errsyntax();
        s->sy_attr = (uint8_t)((s->sy_attr & ~S_LOCAL) | S_GLOBAL);
        s->sy_area = dpa != nullptr ? dpa : lcsym->sy_area;
    } while (chkcomma(0));
    lsttype = 1;
}

// ---------------------------------------------------------------- register symbols

void regenter(const regsym* t, const char* fmt)
{
    for (; t->rs_name != nullptr; ++t) {
        symrec* s = entersym(t->rs_name);
        if (passno == 2 && fmt != nullptr && s->sy_value != t->rs_value)
            std::printf(fmt, t->rs_name, (unsigned)s->sy_value);
        s->sy_kind = 1;
        s->sy_area = nullptr;
        s->sy_value = t->rs_value;
    }
}

// ---------------------------------------------------------------- ranges

int rngchk(int32_t v, int32_t lo, int32_t hi, int c, const char* text)
{
    if (v >= lo && v <= hi)
        return 1;
    errmsg(c, text);
    return 0;
}

int pcdispl(expval* e, int32_t* disp, int n)
{
    if (!pcdisp(e, nullptr, n))
        return 0;
    if (disp != nullptr) {
        uint32_t v = (e->e_addr - lcsym->sy_value - (uint32_t)n) & addrmask;
        if (v & addrsign)
            v |= ~addrmask;
        *disp = (int32_t)v;
    }
    return 1;
}

void cycframe(void (*enc)(opentry*), opentry* op, const cycdef* t)
{
    cycbegin();
    try {
        enc(op);
    } catch (qabort&) {
        lstcycles = 0x4000;
        throw;
    }
    cycend(t);
}
