// Code output routines and the relocatable object file.
#include "qvasm.h"
#include <cstring>

uint8_t lstbyt[LSTBYTES];
uint16_t lstflg[LSTBYTES];
int lstcnt;

// The pending record pair: a text record and its relocation record.
constexpr int RECSIZE = 16;
static uint8_t txtbuf[RECSIZE];
static int txtcnt;              // bytes in txtbuf
static int txtaddr;             // of them, the address bytes written when the pair was opened
static uint8_t relbuf[RECSIZE];
static int relcnt;

// Number formats of the object file by radix (0 hexadecimal, 1 octal, 2 decimal); record
// bytes (" %02X", " %03o", " %03u") are formatted by putbyte.
struct objfmt {
    char rc;                    // radix letter of the format line
    const char* value[3];       // symbol values, address width 2 / 3 / 4
    const char* counts;
    const char* gline;
    const char* bank;
    const char* area;
    const char* abank;
    const char* abndry;
};

static const objfmt objfmts[3] = {
    {'X', {"%04lX\n", "%06lX\n", "%08lX\n"},
     "H %X areas %X global symbols %X banks %X modes\n", "G %02X %02X",
     " base %lX size %lX map %lX flags %X", " size %lX flags %X", " bank %X", " bndry %lX"},
    {'Q', {"%06lo\n", "%08lo\n", "%011lo\n"},
     "H %o areas %o global symbols %o banks %o modes\n", "G %03o %03o",
     " base %lo size %lo map %lo flags %o", " size %lo flags %o", " bank %o", " bndry %lo"},
    {'D', {"%05lu\n", "%08lu\n", "%010lu\n"},
     "H %u areas %u global symbols %u banks %u modes\n", "G %03u %03u",
     " base %lu size %lu map %lu flags %u", " size %lu flags %u", " bank %u", " bndry %lu"},
};

static int objradix()
{
    return lstradix >= 0 && lstradix <= 2 ? lstradix : 0;
}

static const objfmt& fmt()
{
    return objfmts[objradix()];
}

// " XX" for every byte value, from which hexadecimal record bytes are copied.
struct hexbytes {
    char t[256][4];
    constexpr hexbytes() : t()
    {
        for (int b = 0; b < 256; ++b) {
            t[b][0] = ' ';
            t[b][1] = "0123456789ABCDEF"[b >> 4];
            t[b][2] = "0123456789ABCDEF"[b & 15];
        }
    }
};
static constexpr hexbytes hexbyte;

// The bytes of a record appended at p, each with its leading blank.
static char* putbytes(char* p, const uint8_t* buf, int n)
{
    int r = objradix();
    if (r == 0) {
        for (int i = 0; i < n; ++i, p += 3)
            std::memcpy(p, hexbyte.t[buf[i]], 4);
        return p;
    }
    for (int i = 0; i < n; ++i) {
        *p++ = ' ';
        p = putbyte(p, buf[i], r);
    }
    return p;
}

static int hifirst()
{
    return hlsym && hlsym->sy_value != 0;
}

static int widthof(int n)
{
    return n < 1 ? 1 : n > 4 ? 4 : n;
}

// Byte k (0 = bits 0-7) of a value.
static int bytek(uint32_t v, int k)
{
    return (int)((v >> (8 * (k & 3))) & 0xFF);
}

// Listing mark of byte k of a relocatable value.
static int bytemark(int k)
{
    static const int marks[4] = {0, LF_B1, LF_B2, LF_B3};
    return marks[k & 3];
}

// ---------------------------------------------------------------- number text

char* putnum(char* p, uint32_t v, int radix, int width, char fill)
{
    static const char hexdig[] = "0123456789ABCDEF";
    char t[12];
    int n = 0;
    if (radix == 16) {
        do {
            t[n++] = hexdig[v & 15];
            v >>= 4;
        } while (v);
    } else if (radix == 8) {
        do {
            t[n++] = (char)('0' + (v & 7));
            v >>= 3;
        } while (v);
    } else {
        do {
            t[n++] = (char)('0' + v % 10);
            v /= 10;
        } while (v);
    }
    for (; width > n; --width)
        *p++ = fill;
    while (n)
        *p++ = t[--n];
    return p;
}

char* putint(char* p, int v, int width)
{
    if (v >= 0)
        return putnum(p, (uint32_t)v, 10, width, ' ');
    char t[12];
    char* e = putnum(t, 0u - (uint32_t)v, 10, 0, ' ');
    int n = (int)(e - t) + 1;
    for (; width > n; --width)
        *p++ = ' ';
    *p++ = '-';
    for (char* q = t; q < e; ++q)
        *p++ = *q;
    return p;
}

// ---------------------------------------------------------------- listing capture

// Bytes beyond the capture arrays are dropped; lstcnt never exceeds LSTBYTES.
void lstcap(int b, int flag)
{
    if (lstcnt >= 0 && lstcnt < LSTBYTES) {
        lstbyt[lstcnt] = (uint8_t)b;
        lstflg[lstcnt] = (uint16_t)flag;
        ++lstcnt;
    }
}

void lstcapn(int n, uint32_t v, int flag)
{
    n = widthof(n);
    int hi = hifirst();
    int rel = (flag & 0xFFFF) >= 0x8000;
    for (int i = 0; i < n; ++i) {
        int k = hi ? n - 1 - i : i;
        lstcap(bytek(v, k), rel ? flag | bytemark(k) : 0);
    }
}

void lstclear()
{
    lstcnt = 0;
}

// ---------------------------------------------------------------- record buffers

static void txtput(int b)
{
    if (txtcnt < RECSIZE)
        txtbuf[txtcnt++] = (uint8_t)b;
}

static void relput(int b)
{
    if (relcnt < RECSIZE)
        relbuf[relcnt++] = (uint8_t)b;
}

// A value of n bytes appended to the text record in byte order.
static void txtval(uint32_t v, int n)
{
    int hi = hifirst();
    for (int i = 0; i < n; ++i)
        txtput(bytek(v, hi ? n - 1 - i : i));
}

void rputidx(int idx)
{
    if (hifirst()) {
        relput((idx >> 8) & 0xFF);
        relput(idx & 0xFF);
    } else {
        relput(idx & 0xFF);
        relput((idx >> 8) & 0xFF);
    }
}

void outbytes(const uint8_t* buf, int n)
{
    if (!objfp)
        return;
    char line[4 * 64];
    for (int i = 0; i < n; i += 64) {
        int k = n - i < 64 ? n - i : 64;
        std::fwrite(line, 1, (size_t)(putbytes(line, buf + i, k) - line), objfp);
    }
}

// Records are written from the start of pass 2 to the end of the run.
static int writing()
{
    return objfp != nullptr && passno >= 2;
}

// The text record and its relocation record, written at once.
static void writepair(int code)
{
    char line[2 * (2 + 4 * RECSIZE)];
    char* p = line;
    *p++ = 'T';
    p = putbytes(p, txtbuf, txtcnt);
    *p++ = '\n';
    *p++ = (char)code;
    p = putbytes(p, relbuf, relcnt);
    *p++ = '\n';
    std::fwrite(line, 1, (size_t)(p - line), objfp);
}

void outflush(int code)
{
    if (txtcnt > txtaddr && writing())
        writepair(code);
    txtcnt = txtaddr = relcnt = 0;
}

void outroom(int nt, int nr)
{
    if (txtcnt + nt >= RECSIZE || relcnt + nr >= RECSIZE)
        outflush('R');
    if (txtcnt == 0) {
        txtval(lcsym ? lcsym->sy_value : 0, addrwidth);
        txtaddr = txtcnt;
        relcnt = 0;
        relput(0);
        relput(0);
        rputidx(lcsym && lcsym->sy_area ? lcsym->sy_area->ar_index : 0);
    }
}

void outaddr()
{
    if (!writing())
        return;
    if (txtcnt > 0)
        writepair('R');
    txtcnt = txtaddr = relcnt = 0;
}

void outbreak()
{
    if (writing())
        outflush('R');
}

// ---------------------------------------------------------------- output routines

// Moves "." past n bytes in address units of the current area; the advance is returned.
static int advance(int n)
{
    int unit = 1;
    if (lcsym && lcsym->sy_area) {
        unit = (lcsym->sy_area->ar_attr & A_UNIT) + 1;
        lcsym->sy_area->ar_attr |= A_CODE;
    }
    int k = unit == 1 ? n : (n + unit - 1) / unit;
    if (lcsym)
        lcsym->sy_value += (uint32_t)k;
    return k;
}


// The n bytes of an absolute value: listing capture and text record.
static void absout(int n, uint32_t v)
{
    if (objfp)
        outroom(n, 0);
    int hi = hifirst();
    for (int i = 0; i < n; ++i) {
        int b = bytek(v, hi ? n - 1 - i : i);
        lstcap(b, 0);
        if (objfp)
            txtput(b);
    }
}

int outabsn(int n, uint32_t v)
{
    n = widthof(n);
    if (passno == 2)
        absout(n, v);
    return advance(n);
}

void outabsrun(const char* s, int n)
{
    if (passno == 2) {
        for (int i = 0; i < n; ++i)
            outabsn(1, (uint32_t)(s[i] & 0x7F));
    } else if (n > 0) {
        advance(n);     // outside pass 2 only "." moves
    }
}

static int isreloc(const expval* e, int mode)
{
    return e->e_flag || e->e_baseptr || (mode & RM_PAGING) == RM_PAGED;
}

// The size code of a relocatable value of n bytes; byte select of one byte takes msbsel.
static int sizecode(int n, int mode)
{
    if (n == 1)
        return (mode & RM_CHECK) == RM_BYTESEL ? (msbsel & 3) : 0;
    return n - 1;
}

// Listing capture of a relocatable value of n bytes (v: the bytes shown).
static void relcap(int n, uint32_t v, uint32_t sel, int mode)
{
    int flag = (mode | LF_REL) & 0xFFFF;
    if (n == 1) {
        if ((mode & RM_CHECK) == RM_BYTESEL)
            lstcap(bytek(sel, msbsel), flag | bytemark(msbsel));
        else
            lstcap(bytek(v, 0), flag);
    } else {
        lstcapn(n, v, flag);
    }
}

// The relocation entry of a relocatable value whose first text byte is at pos.
static void relentry(const expval* e, int mode, int pos, const char* nullmsg)
{
    int m = mode & 0xFF;
    int idx;
    if (e->e_flag && e->e_sym) {
        m |= RM_SYMREF;
        idx = e->e_sym->sy_index;
    } else if (e->e_baseptr && !e->e_flag) {
        idx = e->e_area->ar_index;
    } else {
        if ((mode & RM_PAGING) != RM_PAGED) {
            std::fputs(nullmsg, stderr);
            ++errcount;
        }
        idx = _DATA.ar_index;
    }
    relput(m);
    relput((pos & 0x0F) | (((mode >> 8) & 0x0F) << 4));
    rputidx(idx);
}

// Range check of an absolute value of n bytes, as held (sign-extended).
static void rangechk(uint32_t v, int n, int mode)
{
    int chk = mode & RM_CHECK;
    if (chk == RM_SIGNED) {
        if (n < 4) {
            uint32_t hi = ~0u << (8 * n - 1);
            if ((v & hi) != 0 && (v & hi) != hi)
                errmsg('v', "Signed Number Exceeded Range.");
        }
    } else if (chk == RM_UNSIGNED || chk == RM_PAGE0) {
        if (n < 4 && (v & (~0u << (8 * n))) != 0) {
            if (chk == RM_UNSIGNED)
                errmsg('v', "Unsigned Number Exceeded Range.");
            else
                errmsg('d', "Page 0 Address Error.");
        }
    }
}


int outrxb(int n, expval* e, int mode)
{
    n = widthof(n);
    if (passno == 2 && e) {
        uint32_t v = e->e_addr;
        if (isreloc(e, mode)) {
            mode |= e->e_rlcf;
            mode = (mode & ~RM_SIZE) | sizecode(n, mode);
            relcap(n, v, v, mode);
            if (objfp) {
                outroom(addrwidth, 4);
                int pos = txtcnt;
                txtval(v, addrwidth);
                relentry(e, mode, pos, "?Qelvar-OUTRXB-NULL-POINTER error.\n\n");
            }
        } else {
            rangechk(v, n, mode);
            if (n == 1 && (mode & RM_CHECK) == RM_BYTESEL)
                v = (uint32_t)bytek(v, msbsel);
            absout(n, v);
        }
    }
    return advance(n);
}

uint32_t outmerge(uint32_t v, int mode, uint32_t base)
{
    const moderec* g = mchmodes[(mode >> 8) & 15];
    if (!g) {
        std::fputs("?Qelvar-OUTMERGE-UNDEFINED-G-MODE error.\n\n", stderr);
        asmquit(3);
    }
    uint32_t m = 0;
    if (!g->gm_usemap) {
        m = v & g->gm_mask;
    } else if (g->gm_map) {
        for (int i = 0; i < 32; ++i) {
            int ent = g->gm_map[i];
            if ((ent & 0x80) && ((v >> i) & 1))
                m |= 1u << (ent & 0x1F);
        }
    }
    return m | (base & ~g->gm_mask);
}


int outrxbm(int n, expval* e, int mode, uint32_t base)
{
    n = widthof(n);
    if (passno == 2 && e) {
        uint32_t v = e->e_addr;
        uint32_t w = outmerge(v, mode, base);
        if (isreloc(e, mode)) {
            mode |= e->e_rlcf;
            mode = (mode & ~RM_SIZE) | sizecode(n, mode);
            relcap(n, w, v, mode);
            if (objfp) {
                outroom(2 * addrwidth, 4);
                int pos = txtcnt;
                txtval(v, addrwidth);
                relentry(e, mode, pos, "?Qelvar-OUTRXBM-NULL-POINTER error.\n\n");
                txtval(base, addrwidth);
            }
        } else {
            uint32_t range = mchmodes[(mode >> 8) & 15]->gm_range;
            int chk = mode & RM_CHECK;
            if (chk == RM_SIGNED) {
                uint32_t sel = ~(range >> 1);
                if ((v & sel) != 0 && (v & sel) != sel)
                    errmsg('v', "Signed Number Exceeded Range.");
            } else if (chk == RM_UNSIGNED || chk == RM_PAGE0) {
                if ((v & ~range) != 0) {
                    if (chk == RM_UNSIGNED)
                        errmsg('v', "Unsigned Number Exceeded Range.");
                    else
                        errmsg('d', "Page 0 Address Error.");
                }
            } else if (chk == RM_BYTESEL && n == 1) {
                w = outmerge((uint32_t)bytek(v, msbsel), mode, base);
            }
            absout(n, w);
        }
    }
    return advance(n);
}

void outdp(arearec* a, expval* e, int mode)
{
    if (passno != 2 || !objfp || !e)
        return;
    if (!a)
        a = lcsym->sy_area;
    outroom(1000, 1000);
    txtval(a ? a->ar_index : 0, addrwidth);
    int pos = txtcnt;
    txtval(e->e_addr, addrwidth);
    if (isreloc(e, mode))
        relentry(e, mode, pos, "?Qelvar-OUTDP-NULL-POINTER error.\n\n");
    if (dpmask != 0xFF)
        txtval(dpmask, addrwidth);
    outflush('P');
}

// ---------------------------------------------------------------- object file header

static int widx()
{
    return addrwidth == 3 ? 1 : addrwidth == 4 ? 2 : 0;
}

static void putval(uint32_t v)
{
    std::fprintf(objfp, fmt().value[widx()], (unsigned long)(v & addrmask));
}

void outgmode(int slot, const moderec* m)
{
    if (!objfp || !m)
        return;
    static const uint8_t zero[32] = {};
    const uint8_t* map = m->gm_map ? m->gm_map : zero;
    int lines = addrwidth >= 3 ? 2 : 1;
    for (int k = 0; k < lines; ++k) {
        std::fprintf(objfp, fmt().gline, (unsigned)slot, (unsigned)(16 * k));
        outbytes(map + 16 * k, 16);
        std::fputc('\n', objfp);
    }
}

void outbrec(const bankrec* b)
{
    if (!objfp || !b)
        return;
    std::fprintf(objfp, "B %s", b->bk_name ? b->bk_name : "");
    std::fprintf(objfp, fmt().bank, (unsigned long)(b->bk_base & addrmask),
                 (unsigned long)(b->bk_size & addrmask), (unsigned long)b->bk_map,
                 (unsigned)b->bk_attr);
    if (b->bk_fsfx && b->bk_fsfx[0])
        std::fprintf(objfp, " fsfx %s\n", b->bk_fsfx);
    else
        std::fputc('\n', objfp);
}

void outarec(const arearec* a)
{
    if (!objfp || !a)
        return;
    unsigned f = a->ar_attr;
    if ((f & 0x0C0C) == 0x0404 || (f & 0x0C0C) == 0x0808)
        f |= 0x0C0C;
    else
        f |= 0x0C00;
    std::fprintf(objfp, "A %s", a->ar_name ? a->ar_name : "");
    std::fprintf(objfp, fmt().area, (unsigned long)(a->ar_loc & addrmask), f);
    if ((a->ar_attr & 0x8080) == 0x8080 && a->ar_bank)
        std::fprintf(objfp, fmt().abank, (unsigned)a->ar_bank->bk_index);
    if (a->ar_bndry != 0)
        std::fprintf(objfp, fmt().abndry, (unsigned long)a->ar_bndry);
    std::fputc('\n', objfp);
}

void outsrec(symrec* s)
{
    if (!objfp || !s)
        return;
    std::fprintf(objfp, "S %s", s->sy_name ? s->sy_name : "");
    if (s->sy_kind == 0 && (s->sy_attr & S_EXPR)) {
        std::fprintf(objfp, " =R%d%s\n", msbsel, s->sy_text ? s->sy_text : "");
        return;
    }
    if (s->sy_attr & S_GEN)
        std::fputs(" =D ", objfp);
    else
        std::fputs(s->sy_kind ? " Def" : " Ref", objfp);
    putval(s->sy_value);
}

// Writes one symbol record and gives the symbol the next object-file number.
static void putsym(symrec* s, int* num)
{
    s->sy_index = (uint16_t)(*num)++;
    outsrec(s);
}

// The symbol group of a global symbol: 0 without area, else its area's index + 1.
static int symgroup(const symrec* s, arearec* const* areas, int nareas)
{
    const arearec* a = s->sy_area;
    return a && a->ar_index < nareas && areas[a->ar_index] == a ? a->ar_index + 1 : 0;
}

void outhead()
{
    if (!objfp)
        return;
    const objfmt& f = fmt();
    int nareas = arealist ? arealist->ar_index + 1 : 0;
    int nbanks = banklist ? banklist->bk_index + 1 : 0;
    int nmodes = 0;
    for (moderec* m : mchmodes)
        if (m)
            ++nmodes;

    int nglob = 0;
    for (unsigned i = 0; i < symnum; ++i)
        if (symlist[i]->sy_attr & S_GLOBAL)
            ++nglob;

    std::fprintf(objfp, "%c%c%d\n", f.rc, hifirst() ? 'H' : 'L', addrwidth);
    std::fprintf(objfp, f.counts, (unsigned)nareas, (unsigned)nglob, (unsigned)nbanks,
                 (unsigned)nmodes);
    if (modname[0])
        std::fprintf(objfp, "M %s\n", modname);
    for (int j = 0; j < nmodes; ++j)
        outgmode(j, mchmodes[j]);

    // Banks and areas by index: their lists run from the newest (highest index) down.
    bankrec** banks = (bankrec**)getmem((unsigned)(nbanks + 1) * sizeof(bankrec*));
    for (int i = 0; i < nbanks; ++i)
        banks[i] = nullptr;
    for (bankrec* b = banklist; b; b = b->bk_next)
        if (b->bk_index < nbanks)
            banks[b->bk_index] = b;
    for (int i = 0; i < nbanks; ++i)
        outbrec(banks[i]);

    arearec** areas = (arearec**)getmem((unsigned)(nareas + 1) * sizeof(arearec*));
    for (int i = 0; i < nareas; ++i)
        areas[i] = nullptr;
    for (arearec* a = arealist; a; a = a->ar_next)
        if (a->ar_index < nareas)
            areas[a->ar_index] = a;

    // Symbols sorted by group and within a group in bucket order, where a bucket lists its
    // newest symbol first: a stable counting sort by group and bucket of the global symbols
    // taken newest first.
    int nkeys = (nareas + 1) * 64;
    int* keyend = (int*)getmem((unsigned)(nkeys + 1) * sizeof(int));
    for (int k = 0; k <= nkeys; ++k)
        keyend[k] = 0;
    for (unsigned i = 0; i < symnum; ++i)
        if (symlist[i]->sy_attr & S_GLOBAL)
            ++keyend[symgroup(symlist[i], areas, nareas) * 64 + symbucket(symlist[i]) + 1];
    for (int k = 1; k <= nkeys; ++k)
        keyend[k] += keyend[k - 1];
    symrec** syms = (symrec**)getmem((unsigned)(nglob + 1) * sizeof(symrec*));
    for (unsigned i = symnum; i-- > 0;) {
        symrec* s = symlist[i];
        if (s->sy_attr & S_GLOBAL)
            syms[keyend[symgroup(s, areas, nareas) * 64 + symbucket(s)]++] = s;
    }
    // keyend[k] now ends key k; group g ends where its last key ends.
    int* start = (int*)getmem((unsigned)(nareas + 1) * sizeof(int));
    for (int g = 0; g <= nareas; ++g)
        start[g] = keyend[g * 64 + 63];

    // start[g] now ends group g; group g begins where group g - 1 ends.
    int num = 0;
    for (int i = 0; i < start[0]; ++i)
        putsym(syms[i], &num);
    for (int a = 0; a < nareas; ++a) {
        if (!areas[a])
            continue;
        outarec(areas[a]);
        for (int i = start[a]; i < start[a + 1]; ++i)
            putsym(syms[i], &num);
    }
}
