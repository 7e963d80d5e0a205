// Listing lines, page headers, the symbol and area tables, and the listing companion (hlr) file.
#include "qvasm.h"

#include <algorithm>
#include <cstring>

int lstctl = 0x3FF, cycwidth, pageline = 60, pagecnt;
char title[80];
char subtitle[80];

// Columns and digit counts of one listing radix and address width.
struct lstfmt {
    int locol;           // location column
    int locw;            // digits of a location or equate value (zero-filled)
    int bytecol;         // first code byte (its relocation mark)
    int perline;         // code bytes per line
    int pad;             // blanks before the bytes of a continuation line
    int eqtcol;          // equate column
    int symlead;         // blanks before a value in the symbol table
};

// By lstradix (hexadecimal, octal, decimal), then address width 2 / 3 / 4.
static const lstfmt lstfmts[3][3] = {
    {{3, 4, 7, 6, 7, 21, 2}, {6, 6, 12, 7, 12, 27, 2}, {4, 8, 12, 7, 12, 25, 3}},
    {{3, 6, 9, 4, 9, 19, 0}, {5, 8, 13, 5, 13, 25, 0}, {2, 11, 13, 5, 13, 22, 0}},
    {{4, 5, 9, 4, 9, 20, 1}, {5, 8, 13, 5, 13, 25, 0}, {3, 10, 13, 5, 13, 23, 1}},
};

// Area table size and flags: by radix, then width.
static const char* const areasize[3][3] = {
    {"   size %4lX   flags %4X\n", "   size %6lX   flags %4X\n", "   size %8lX   flags %4X\n"},
    {"   size %6lo   flags %6o\n", "   size %8lo   flags %6o\n", "   size %11lo   flags %6o\n"},
    {"   size %5lu   flags %6u\n", "   size %8lu   flags %6u\n", "   size %10lu   flags %6u\n"},
};
static const int radixbase[3] = {16, 8, 10};
static const int bytedig[3] = {2, 3, 3};   // digits of a code byte and of an hlr field
static const char* const areaidx[3] = {"  %2X ", " %3o ", " %3u "};
static const char* const radixname[3] = {"Hexadecimal", "Octal", "Decimal"};

static int radix() { return lstradix >= 0 && lstradix <= 2 ? lstradix : 0; }
static int widx() { return addrwidth == 3 ? 1 : addrwidth == 4 ? 2 : 0; }

// Listing fields are formatted by hand into a line buffer (with putnum and putint of the output
// module where a field can widen): printf per field would be the largest cost of a listing.

static char* putblanks(char* p, int n)
{
    for (; n > 0; --n)
        *p++ = ' ';
    return p;
}

// The relocation mark of a code byte.
static char flagchar(int flag)
{
    int c = ' ';
    if (flag & LF_REL) {
        if (opt('f') == 1) {
            c = '`';
        } else if (opt('f') >= 2) {
            int hi = flag & (LF_B1 | LF_B2 | LF_B3);
            if (flag & RM_PCREL)
                c = 'p';
            else if (flag & 0x30)
                c = '*';
            else if ((flag & RM_CHECK) == RM_UNSIGNED)
                c = 'u';
            else
                c = 'r';
            if (c == '*') {
                c = hi == LF_B1 ? 'n' : hi == LF_B2 ? 'M' : hi == LF_B3 ? 'N' : '*';
            } else {
                if (hi == LF_B1 || hi == LF_B3)
                    ++c;
                if (hi == LF_B2 || hi == LF_B3)
                    c -= 'a' - 'A';
            }
        }
    }
    return (char)c;
}

// v in radix r (0 hexadecimal, 1 octal, 2 decimal) in exactly w places, digits from the right
// and fill on the left; a value with more digits than w goes to putnum, which widens the field.
static char* putfix(char* p, uint32_t v, int r, int w, char fill)
{
    static const char hexdig[] = "0123456789ABCDEF";
    if (w < 1)
        return putnum(p, v, radixbase[r], w, fill);
    char* q = p + w;
    uint32_t x = v;
    if (r == 0) {
        do {
            *--q = hexdig[x & 15];
            x >>= 4;
        } while (x && q > p);
    } else if (r == 1) {
        do {
            *--q = (char)('0' + (x & 7));
            x >>= 3;
        } while (x && q > p);
    } else {
        do {
            *--q = (char)('0' + x % 10);
            x /= 10;
        } while (x && q > p);
    }
    if (x)
        return putnum(p, v, radixbase[r], w, fill);
    while (q > p)
        *--q = fill;
    return p + w;
}

// A code byte or an hlr field: v in radix r with its digit count (two hexadecimal, three octal or
// decimal digits), written directly when it fits.
static char* putdig(char* p, unsigned v, int r)
{
    static const char hexdig[] = "0123456789ABCDEF";
    if (r == 0 && v < 0x100) {
        p[0] = hexdig[v >> 4];
        p[1] = hexdig[v & 15];
        return p + 2;
    }
    if (r == 1 && v < 0x200) {
        p[0] = (char)('0' + (v >> 6));
        p[1] = (char)('0' + ((v >> 3) & 7));
        p[2] = (char)('0' + (v & 7));
        return p + 3;
    }
    if (r == 2 && v < 1000) {
        p[0] = (char)('0' + v / 100);
        p[1] = (char)('0' + v / 10 % 10);
        p[2] = (char)('0' + v % 10);
        return p + 3;
    }
    return putnum(p, v, radixbase[r], bytedig[r], '0');
}

// Code bytes, each with its relocation mark; returns the end.
static char* putbytes(char* p, const uint8_t* b, const uint16_t* f, int n)
{
    int r = radix();
    int marks = opt('f');
    for (int i = 0; i < n; ++i) {
        *p++ = marks ? flagchar(f[i]) : ' ';
        p = putdig(p, b[i], r);
    }
    return p;
}

void lstflag(int flag)
{
    if (lstfp)
        std::putc(flagchar(flag), lstfp);
}

void lstbytes(const uint8_t* b, const uint16_t* f, int n)
{
    if (!lstfp)
        return;
    char buf[64];
    for (int i = 0; i < n; i += 8) {
        int k = std::min(8, n - i);
        char* e = putbytes(buf, b + i, f + i, k);
        std::fwrite(buf, 1, e - buf, lstfp);
    }
}

// The fields of one hlr record, without the area name of an equate and the line end.
static char* hlrput(char* p, int mask, int type, int nbytes)
{
    int r = radix();
    if (opt('r')) {
        *p++ = ' ';
        *p++ = ' ';
        p = putfix(p, (unsigned)errlineno, 2, 5, ' ');
    }
    const int v[3] = {mask, type, nbytes};
    for (int x : v) {
        *p++ = ' ';
        p = putdig(p, (unsigned)x, r);
    }
    return p;
}

void hlrrec(int mask, int type, int nbytes)
{
    if (!hlrfp)
        return;
    char buf[80];
    char* p = hlrput(buf, mask, type, nbytes);
    if (type == 5 && eqtarea) {
        *p++ = ' ';
        size_t n = std::strlen(eqtarea);
        if (n < sizeof buf - (size_t)(p - buf)) {
            std::memcpy(p, eqtarea, n);
            p += n;
        } else {
            std::fwrite(buf, 1, p - buf, hlrfp);
            std::fwrite(eqtarea, 1, n, hlrfp);
            p = buf;
        }
    }
    *p++ = '\n';
    std::fwrite(buf, 1, p - buf, hlrfp);
}

// Text s, at most n characters of it; returns the end.
static char* putstr(char* p, const char* s, size_t n)
{
    const char* e = static_cast<const char*>(std::memchr(s, 0, n));
    size_t k = e ? (size_t)(e - s) : n;
    std::memcpy(p, s, k);
    return p + k;
}

// One header line: left text, blanks making the line 78 wide (at least one), right text.
static char* headline(char* p, const char* a, const char* ae, const char* b, const char* be)
{
    int w = 78 - (int)(ae - a) - (int)(be - b);
    p = putstr(p, a, ae - a);
    p = putblanks(p, w < 1 ? 1 : w);
    p = putstr(p, b, be - b);
    *p++ = '\n';
    return p;
}

void lsthead(FILE* fp, int paginate)
{
    if (!fp)
        return;
    if (pageline++ < 60)
        return;
    if (!paginate) {
        pageline = 1;
        return;
    }
    // The left texts are cut to 159 characters, the date to 24.
    char buf[600], a[160], b[40];
    char* p = buf;
    char* ae = putstr(a, "Qelvar Assembler V06.00  (", 26);
    ae = putstr(ae, mchtitle ? mchtitle : "", a + 159 - ae);
    ae = putstr(ae, ")", a + 159 - ae);
    char* be = putstr(b, "Page ", 5);
    be = putnum(be, (unsigned)++pagecnt, 10, 0, ' ');
    *p++ = '\f';
    p = headline(p, a, ae, b, be);
    ae = putstr(a, radixname[radix()], 20);
    ae = putstr(ae, " [", 2);
    ae = putint(ae, 8 * addrwidth, 0);
    ae = putstr(ae, "-Bits]", 6);
    be = putstr(b, runtime, 24);
    p = headline(p, a, ae, b, be);
    p = putstr(p, title, sizeof title);
    *p++ = '\n';
    p = putstr(p, subtitle, sizeof subtitle);
    *p++ = '\n';
    *p++ = '\n';
    std::fwrite(buf, 1, p - buf, fp);
    if (fp == lstfp)
        for (int i = 0; i < 5; ++i)
            hlrrec(0x40, 1, 0);
    pageline = 6;
}

// The companion record of a line that is not listed.
static void notlisted(int type, int nbytes)
{
    if (nbytes > 0 || opt('r') >= 2)
        hlrrec(0x80, type, nbytes);
}

// The listing text being built: fields and source text of a line, then its continuation lines.
static char lbuf[4096 + LINESIZE];

static char hbuf[4096];               // the hlr records of lbuf's lines

// Writes the listing lines and hlr records gathered, and empties both buffers.
static void lstflush(char*& p, char*& h)
{
    std::fwrite(lbuf, 1, p - lbuf, lstfp);
    p = lbuf;
    if (hlrfp)
        std::fwrite(hbuf, 1, h - hbuf, hlrfp);
    h = hbuf;
}

static char* padto(char* p, int col)
{
    return putblanks(p, col - (int)(p - lbuf));
}

void lstline()
{
    int line = srclineno();
    int mask = opt('u') ? 0x1FFF : lstctl;
    int type = lsttype;
    if (opt('u') && type == 0)
        type = 1;
    cycwidth = cycwidth <= 2 ? 2 : cycwidth >= 4 ? 4 : 3;
    int total = lstcnt > 0 ? lstcnt : 0;
    int nb = std::min(total, LSTBYTES);

    // Address records of the object file, listed or not.
    if (type == 2)
        outroom(1000, 1000);
    if (type == 2 || type == 3)
        outaddr();

    if (!lstfp || type == 0 || mask == 0) {
        notlisted(type, total);
        return;
    }
    if (errnlet > 0 && (mask & LC_ERR)) {
        mask |= 0x7F;
    } else if (type >= 1 && type <= 5 && cursrc && cursrc->objtyp == OBJ_MCR) {
        if (mask & LC_MEL) {
            mask |= LC_LOC | LC_BIN;
        } else if (mask & LC_MEB) {
            mask = (mask & (LC_PAG | LC_LST | LC_MD)) | LC_LOC | LC_BIN;
        } else if (!(mask & LC_ME)) {
            notlisted(type, total);
            return;
        }
    }
    mask &= 0x3FF;
    int pag = ((mask & LC_PAG) || opt('u')) && !opt('p');
    lsthead(lstfp, pag);

    int r = radix();
    const lstfmt& F = lstfmts[r][widx()];
    int wide = addrwidth == 3 || addrwidth == 4;
    int cyccol = wide ? 30 : 22;
    int lincol = (wide ? 34 : 26) + cycwidth - 2;
    int srccol = (wide ? 40 : 32) + cycwidth - 2;
    int src = type >= 1 && type <= 5;
    int cyc = (mask & LC_CYC) && type == 4 && !opt('c') && !(lstcycles & 0x4000);
    int written = 0, nfirst = 0;
    char* p = lbuf;

    if ((mask & LC_ERR) && type >= 2 && type <= 5) {
        *p++ = errnlet > 0 ? errlets[0] : ' ';
        *p++ = errnlet > 1 ? errlets[1] : ' ';
        written |= LC_ERR;
    }
    if ((mask & LC_LOC) && type >= 2 && type <= 4) {
        p = padto(p, F.locol);
        p = putfix(p, lstvalue & addrmask, r, F.locw, '0');
        written |= LC_LOC;
    }
    if ((mask & LC_BIN) && type == 4 && nb > 0) {
        nfirst = std::min(nb, F.perline - cyc);
        p = padto(p, F.bytecol);
        p = putbytes(p, lstbyt, lstflg, nfirst);
        written |= LC_BIN;
    }
    if ((mask & LC_EQT) && type == 5) {
        p = padto(p, F.eqtcol);
        p = putfix(p, lstvalue & addrmask, r, F.locw, '0');
        written |= LC_EQT;
    }
    if (cyc) {
        p = padto(p, cyccol);
        *p++ = '[';
        p = putint(p, lstcycles, cycwidth);
        *p++ = ']';
        written |= LC_CYC;
    }
    if ((mask & LC_LIN) && src) {
        p = padto(p, lincol);
        p = putfix(p, (unsigned)line, 2, 5, ' ');
        written |= LC_LIN;
    }
    if ((mask & LC_SRC) && src) {
        p = padto(p, srccol);
        const char* s = lstsrc ? lstsrc : "";
        size_t n = std::strlen(s);
        if (n < sizeof lbuf - (size_t)(p - lbuf)) {
            std::memcpy(p, s, n);
            p += n;
        } else {
            std::fwrite(lbuf, 1, p - lbuf, lstfp);
            std::fwrite(s, 1, n, lstfp);
            p = lbuf;
        }
        written |= LC_SRC;
    }
    if (!written) {
        // Nothing reached the listing: the companion file gets no line of its own.
        notlisted(type, total);
        return;
    }
    *p++ = '\n';
    if (!(written & LC_BIN)) {
        std::fwrite(lbuf, 1, p - lbuf, lstfp);
        hlrrec(written, type, total);
        return;
    }

    // A line of code and its continuation lines are gathered, with their hlr records, and
    // written together; a page header between them is written directly, so what is gathered
    // goes out first.
    char* h = hbuf;
    if (hlrfp) {
        h = hlrput(h, written, type, nfirst);
        *h++ = '\n';
    }
    for (int i = nfirst; i < nb;) {
        int n = std::min(F.perline, nb - i);
        if (pageline >= 60 || p > lbuf + sizeof lbuf - 128 || h > hbuf + sizeof hbuf - 128)
            lstflush(p, h);
        lsthead(lstfp, pag);
        p = putblanks(p, F.pad);
        p = putbytes(p, lstbyt + i, lstflg + i, n);
        *p++ = '\n';
        if (hlrfp) {
            h = hlrput(h, 0x04, type, n);
            *h++ = '\n';
        }
        i += n;
    }
    lstflush(p, h);
}

// A line end of the symbol table, counted for pagination: the line built so far is written.
static char* tabend(FILE* fp, int pag, char* p)
{
    *p++ = '\n';
    std::fwrite(lbuf, 1, p - lbuf, fp);
    lsthead(fp, pag);
    return lbuf;
}

// Text s cut or filled with blanks to exactly w places.
static char* putfield(char* p, const char* s, int w)
{
    const char* e = static_cast<const char*>(std::memchr(s, 0, w));
    int n = e ? (int)(e - s) : w;
    std::memcpy(p, s, n);
    return putblanks(p + n, w - n);
}

// A symbol with the first eight bytes of its name as a number that orders as strcmp does: the
// sort compares keys in the array and reaches the records only for names alike that far.
struct symkey {
    uint64_t key;
    const symrec* sym;
};

static uint64_t sortkey(const char* s)
{
    uint64_t k = 0;
    int i = 0;
    for (; i < 8 && s[i]; ++i)
        k = k << 8 | (unsigned char)s[i];
    for (; i < 8; ++i)
        k <<= 8;
    return k;
}

static void symtable(FILE* fp, int pag)
{
    int r = radix(), w = widx();
    const lstfmt& F = lstfmts[r][w];
    unsigned n = 0;
    for (symrec* b : symhash)
        for (symrec* s = b; s; s = s->sy_next)
            if (s != lcsym && !(s->sy_attr & S_GEN))
                ++n;
    symkey* v = n ? (symkey*)getmem(n * sizeof(symkey)) : nullptr;
    unsigned k = 0;
    for (symrec* b : symhash)
        for (symrec* s = b; s; s = s->sy_next)
            if (s != lcsym && !(s->sy_attr & S_GEN))
                v[k++] = {sortkey(s->sy_name), s};
    std::sort(v, v + n, [](const symkey& a, const symkey& b) {
        return a.key != b.key ? a.key < b.key : std::strcmp(a.sym->sy_name, b.sym->sy_name) < 0;
    });

    // Each entry: area index, name, assignment mark, value (stars when undefined), letters.
    char* p = lbuf;
    for (unsigned i = 0; i < n; ++i) {
        const symrec* s = v[i].sym;
        if (s->sy_area) {
            if (r == 0)
                *p++ = ' ';
            p = putnum(p, (unsigned)s->sy_area->ar_index, radixbase[r], r == 0 ? 2 : 3, ' ');
            *p++ = ' ';
        } else {
            p = putblanks(p, 4);
        }
        p = putfield(p, s->sy_name, opt('w') ? 55 : 14);
        *p++ = ' ';
        *p++ = s->sy_attr & S_ASSIGN ? '=' : ' ';
        *p++ = ' ';
        p = putblanks(p, F.symlead);
        if (s->sy_kind == 0) {
            std::memset(p, '*', F.locw);
            p += F.locw;
        } else {
            p = putfix(p, s->sy_value & addrmask, r, F.locw, '0');
        }
        *p++ = ' ';
        char* let = p;
        if (s->sy_attr & S_GLOBAL)
            *p++ = 'G';
        if (s->sy_attr & S_LOCAL)
            *p++ = 'L';
        if (s->sy_area)
            *p++ = 'R';
        if (s->sy_kind == 0)
            *p++ = 'X';
        if (opt('w') || i % 2 == 1) {
            p = tabend(fp, pag, p);
        } else if (i + 1 < n) {
            p = putblanks(p, 4 - (int)(p - let));
            *p++ = '|';
            *p++ = ' ';
        }
    }
    if (!opt('w') && n % 2 == 1)
        p = tabend(fp, pag, p);
    tabend(fp, pag, p);
}

static void areatable(FILE* fp)
{
    int r = radix(), w = widx();
    unsigned nbank = 0, narea = 0;
    for (bankrec* b = banklist; b; b = b->bk_next)
        ++nbank;
    for (arearec* a = arealist; a; a = a->ar_next)
        ++narea;
    bankrec** bv = nbank ? (bankrec**)getmem(nbank * sizeof(bankrec*)) : nullptr;
    arearec** av = narea ? (arearec**)getmem(narea * sizeof(arearec*)) : nullptr;
    unsigned k = 0;
    for (bankrec* b = banklist; b; b = b->bk_next)
        bv[k++] = b;
    k = 0;
    for (arearec* a = arealist; a; a = a->ar_next)
        av[k++] = a;
    std::sort(bv, bv + nbank, [](const bankrec* a, const bankrec* b) { return a->bk_index < b->bk_index; });

    // Areas grouped by the index of their bank (no bank: the first bank), then by area index.
    unsigned first = nbank ? bv[0]->bk_index : 0;
    auto key = [first](const arearec* a) { return a->ar_bank ? (unsigned)a->ar_bank->bk_index : first; };
    std::sort(av, av + narea, [&key](const arearec* a, const arearec* b) {
        return key(a) != key(b) ? key(a) < key(b) : a->ar_index < b->ar_index;
    });

    unsigned p = 0;
    for (unsigned i = 0; i < nbank || (i == 0 && narea); ++i) {
        if (nbank > 1)
            std::fprintf(fp, "[%.79s]\n", bv[i]->bk_name);
        for (; p < narea && (nbank == 0 || key(av[p]) == bv[i]->bk_index); ++p) {
            const arearec* a = av[p];
            std::fprintf(fp, areaidx[r], (unsigned)a->ar_index);
            std::fprintf(fp, opt('w') ? "%-35.35s" : "%-14.14s", a->ar_name);
            std::fprintf(fp, areasize[r][w], (unsigned long)(a->ar_loc & addrmask), (unsigned)a->ar_attr);
        }
    }
    std::putc('\n', fp);
}

void lsttables(FILE* fp)
{
    if (!fp)
        return;
    int pag = 1;
    if (fp == lstfp)
        pag = ((lstctl & LC_PAG) || opt('u')) && !opt('p');
    else
        pagecnt = 0;
    std::snprintf(subtitle, sizeof subtitle, "%s", "Symbol Table");
    pageline = 60;
    lsthead(fp, pag);
    symtable(fp, pag);
    std::snprintf(subtitle, sizeof subtitle, "%s", "Area Table");
    pageline = 60;
    lsthead(fp, pag);
    areatable(fp);
}
