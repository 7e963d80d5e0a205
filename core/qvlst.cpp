// Listing lines, page headers, the symbol and area tables, and the listing companion (hlr) file.
#include "qvasm.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

int lstctl = 0x3FF, cycwidth, pageline = 60, pagecnt;
char title[80];
char subtitle[80];

// Columns and formats of one listing radix and address width.
struct lstfmt {
    int locol;           // location column
    const char* locfmt;  // location and equate value
    int bytecol;         // first code byte (its relocation mark)
    int perline;         // code bytes per line
    const char* pad;     // padding of a continuation line
    int eqtcol;          // equate column
};

// By lstradix (hexadecimal, octal, decimal), then address width 2 / 3 / 4.
static const lstfmt lstfmts[3][3] = {
    {{3, "%04lX", 7, 6, "%7s", 21}, {6, "%06lX", 12, 7, "%12s", 27}, {4, "%08lX", 12, 7, "%12s", 25}},
    {{3, "%06lo", 9, 4, "%9s", 19}, {5, "%08lo", 13, 5, "%13s", 25}, {2, "%011lo", 13, 5, "%13s", 22}},
    {{4, "%05lu", 9, 4, "%9s", 20}, {5, "%08lu", 13, 5, "%13s", 25}, {3, "%010lu", 13, 5, "%13s", 23}},
};

// Symbol table value and stars, area table size and flags: by radix, then width.
static const char* const symval[3][3] = {
    {"  %04lX ", "  %06lX ", "   %08lX "},
    {"%06lo ", "%08lo ", "%011lo "},
    {" %05lu ", "%08lu ", " %010lu "},
};
static const char* const symstar[3][3] = {
    {"  **** ", "  ****** ", "   ******** "},
    {"****** ", "******** ", "*********** "},
    {" ***** ", "******** ", " ********** "},
};
static const char* const areasize[3][3] = {
    {"   size %4lX   flags %4X\n", "   size %6lX   flags %4X\n", "   size %8lX   flags %4X\n"},
    {"   size %6lo   flags %6o\n", "   size %8lo   flags %6o\n", "   size %11lo   flags %6o\n"},
    {"   size %5lu   flags %6u\n", "   size %8lu   flags %6u\n", "   size %10lu   flags %6u\n"},
};
static const char* const byteform[3] = {"%02X", "%03o", "%03u"};
static const char* const hlrform[3] = {" %02X %02X %02X", " %03o %03o %03o", " %03u %03u %03u"};
static const char* const symidx[3] = {" %2X ", "%3o ", "%3u "};
static const char* const areaidx[3] = {"  %2X ", " %3o ", " %3u "};
static const char* const radixname[3] = {"Hexadecimal", "Octal", "Decimal"};
static const char* const cycform[3] = {"%c%2d%c", "%c%3d%c", "%c%4d%c"};

static int lcol;             // column reached on the listing line being written

static int radix() { return lstradix >= 0 && lstradix <= 2 ? lstradix : 0; }
static int widx() { return addrwidth == 3 ? 1 : addrwidth == 4 ? 2 : 0; }

// Formatted text on the listing line, keeping track of the column.
static void lput(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int n = std::vfprintf(lstfp, fmt, ap);
    va_end(ap);
    if (n > 0)
        lcol += n;
}

static void padto(int col)
{
    while (lcol < col) {
        std::putc(' ', lstfp);
        ++lcol;
    }
}

void lstflag(int flag)
{
    if (!lstfp)
        return;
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
    std::putc(c, lstfp);
}

void lstbytes(const uint8_t* b, const uint16_t* f, int n)
{
    if (!lstfp)
        return;
    for (int i = 0; i < n; ++i) {
        lstflag(f[i]);
        std::fprintf(lstfp, byteform[radix()], (unsigned)b[i]);
    }
}

void hlrrec(int mask, int type, int nbytes)
{
    if (!hlrfp)
        return;
    if (opt('r'))
        std::fprintf(hlrfp, "  %5u", (unsigned)errlineno);
    std::fprintf(hlrfp, hlrform[radix()], (unsigned)mask, (unsigned)type, (unsigned)nbytes);
    if (type == 5 && eqtarea)
        std::fprintf(hlrfp, " %s", eqtarea);
    std::putc('\n', hlrfp);
}

// One header line: left text, one blank widened to make the line 78 wide, right text.
static void headline(FILE* fp, const char* fmt, const char* a, const char* b)
{
    int w = 78 - (int)std::strlen(a) - (int)std::strlen(b);
    std::fprintf(fp, fmt, a, w < 1 ? 1 : w, " ", b);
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
    char a[160], b[40];
    std::snprintf(a, sizeof a, "Qelvar Assembler %s  (%s)", "V06.00", mchtitle ? mchtitle : "");
    std::snprintf(b, sizeof b, "Page %u", (unsigned)++pagecnt);
    headline(fp, "\f%s%*s%s\n", a, b);
    std::snprintf(a, sizeof a, "%s [%d-Bits]", radixname[radix()], 8 * addrwidth);
    std::snprintf(b, sizeof b, "%.24s", runtime);
    headline(fp, "%s%*s%s\n", a, b);
    std::fprintf(fp, "%s\n", title);
    std::fprintf(fp, "%s\n\n", subtitle);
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

    const lstfmt& F = lstfmts[radix()][widx()];
    int wide = addrwidth == 3 || addrwidth == 4;
    int cyccol = wide ? 30 : 22;
    int lincol = (wide ? 34 : 26) + cycwidth - 2;
    int srccol = (wide ? 40 : 32) + cycwidth - 2;
    int bytew = radix() == 0 ? 3 : 4;
    int src = type >= 1 && type <= 5;
    int cyc = (mask & LC_CYC) && type == 4 && !opt('c') && !(lstcycles & 0x4000);
    int written = 0, nfirst = 0;
    lcol = 0;

    if ((mask & LC_ERR) && type >= 2 && type <= 5) {
        std::putc(errnlet > 0 ? errlets[0] : ' ', lstfp);
        std::putc(errnlet > 1 ? errlets[1] : ' ', lstfp);
        lcol = 2;
        written |= LC_ERR;
    }
    if ((mask & LC_LOC) && type >= 2 && type <= 4) {
        padto(F.locol);
        lput(F.locfmt, (unsigned long)(lstvalue & addrmask));
        written |= LC_LOC;
    }
    if ((mask & LC_BIN) && type == 4 && nb > 0) {
        nfirst = std::min(nb, F.perline - cyc);
        padto(F.bytecol);
        lstbytes(lstbyt, lstflg, nfirst);
        lcol += nfirst * bytew;
        written |= LC_BIN;
    }
    if ((mask & LC_EQT) && type == 5) {
        padto(F.eqtcol);
        lput(F.locfmt, (unsigned long)(lstvalue & addrmask));
        written |= LC_EQT;
    }
    if (cyc) {
        padto(cyccol);
        lput(cycform[cycwidth - 2], '[', lstcycles, ']');
        written |= LC_CYC;
    }
    if ((mask & LC_LIN) && src) {
        padto(lincol);
        lput("%5u", (unsigned)line);
        written |= LC_LIN;
    }
    if ((mask & LC_SRC) && src) {
        padto(srccol);
        std::fputs(lstsrc ? lstsrc : "", lstfp);
        written |= LC_SRC;
    }
    if (!written) {
        // Nothing reached the listing: the companion file gets no line of its own.
        notlisted(type, total);
        return;
    }
    std::putc('\n', lstfp);
    hlrrec(written, type, nfirst ? nfirst : total);

    if (!(written & LC_BIN))
        return;
    for (int i = nfirst; i < nb;) {
        int n = std::min(F.perline, nb - i);
        lsthead(lstfp, pag);
        std::fprintf(lstfp, F.pad, "");
        lstbytes(lstbyt + i, lstflg + i, n);
        std::putc('\n', lstfp);
        hlrrec(0x04, type, n);
        i += n;
    }
}

// A line end of the symbol table, counted for pagination.
static void tabend(FILE* fp, int pag)
{
    std::putc('\n', fp);
    lsthead(fp, pag);
}

static void symtable(FILE* fp, int pag)
{
    int r = radix(), w = widx();
    unsigned n = 0;
    for (symrec* b : symhash)
        for (symrec* s = b; s; s = s->sy_next)
            if (s != lcsym && !(s->sy_attr & S_GEN))
                ++n;
    symrec** v = n ? (symrec**)getmem(n * sizeof(symrec*)) : nullptr;
    unsigned k = 0;
    for (symrec* b : symhash)
        for (symrec* s = b; s; s = s->sy_next)
            if (s != lcsym && !(s->sy_attr & S_GEN))
                v[k++] = s;
    std::sort(v, v + n, [](const symrec* a, const symrec* b) {
        return std::strcmp(a->sy_name, b->sy_name) < 0;
    });

    for (unsigned i = 0; i < n; ++i) {
        const symrec* s = v[i];
        if (s->sy_area)
            std::fprintf(fp, symidx[r], (unsigned)s->sy_area->ar_index);
        else
            std::fputs("    ", fp);
        std::fprintf(fp, opt('w') ? "%-55.55s" : "%-14.14s", s->sy_name);
        std::fputs(s->sy_attr & S_ASSIGN ? " = " : "   ", fp);
        if (s->sy_kind == 0)
            std::fputs(symstar[r][w], fp);
        else
            std::fprintf(fp, symval[r][w], (unsigned long)(s->sy_value & addrmask));
        char let[5];
        int j = 0;
        if (s->sy_attr & S_GLOBAL)
            let[j++] = 'G';
        if (s->sy_attr & S_LOCAL)
            let[j++] = 'L';
        if (s->sy_area)
            let[j++] = 'R';
        if (s->sy_kind == 0)
            let[j++] = 'X';
        let[j] = 0;
        if (opt('w') || i % 2 == 1) {
            std::fputs(let, fp);
            tabend(fp, pag);
        } else if (i + 1 < n) {
            std::fprintf(fp, "%-4s| ", let);
        } else {
            std::fputs(let, fp);
        }
    }
    if (!opt('w') && n % 2 == 1)
        tabend(fp, pag);
    tabend(fp, pag);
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
