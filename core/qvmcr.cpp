// Macro processor: definitions, repeat blocks, expansion and argument substitution.
#include "qvasm.h"
#include <cstddef>
#include <cstdio>
#include <cstring>

macdef *mcrlist, *mcropen;
int mcrdepth, maxmcr, mcrcnt, rptcnt, mcrexe, inlexe, mcrblk;

constexpr int MAXMCR = 20;          // deepest expansion nesting
constexpr int MCRBLKSIZE = 1024;    // bytes of one storage block
constexpr int MCRHASH = 256;        // buckets of the macro name index
constexpr int MCRALIGN = 8;           // alignment of every record in the storage

static_assert(alignof(macdef) <= MCRALIGN && alignof(mcrrun) <= MCRALIGN &&
              alignof(mcrnode) <= MCRALIGN && alignof(srcrec) <= MCRALIGN);
static_assert(sizeof(macdef) <= MCRBLKSIZE && sizeof(srcrec) <= MCRBLKSIZE);

// Macro names by folded hash; each bucket keeps the order of the macro list.
static macdef* mcrhash[MCRHASH];

// Storage: a chain of nodes each owning one block, reused pass after pass.
struct mcrbnode {
    mcrbnode* mb_next;
    char* mb_block;
};
static mcrbnode* mcrchain;  // first block node
static mcrbnode* mcrcur;    // current block node, null before the first block
static int mcrpos;          // position in the current block
static int mcrleft;         // bytes left in the current block

// One entry per active expansion.
struct mcrsave {
    macdef* ms_def;
    int ms_mcrcnt;          // mcrcnt at the call
    mcrbnode* ms_blk;       // storage position at the call
    int ms_pos;
    int ms_left;
    int ms_narg;            // the definition's arguments before the call
    mcrnode* ms_argfirst;
    mcrnode* ms_arglast;
};
static mcrsave mcrstk[MAXMCR];
static int mcrsp;

static const char emptystr[] = "";

// A 'q' error: recorded, then back to the line's recovery point.
[[noreturn]] static void qerr(const char* text)
{
    errmsg('q', text);
    throw qabort();
}

// ---------------------------------------------------------------- storage

void mcrblock()
{
    mcrbnode* nb = mcrcur ? mcrcur->mb_next : mcrchain;
    if (!nb) {
        nb = (mcrbnode*)getmem(sizeof(mcrbnode));
        nb->mb_next = nullptr;
        nb->mb_block = (char*)getmem(MCRBLKSIZE);
        ++mcrblk;
        if (mcrcur)
            mcrcur->mb_next = nb;
        else
            mcrchain = nb;
    }
    mcrcur = nb;
    mcrpos = 0;
    mcrleft = MCRBLKSIZE;
}

// n is at most one block; the position is first rounded up to MCRALIGN.
void* mcralloc(int n)
{
    if (mcrcur) {
        int p = (mcrpos + MCRALIGN - 1) & ~(MCRALIGN - 1);
        if (p > MCRBLKSIZE)
            p = MCRBLKSIZE;
        mcrpos = p;
        mcrleft = MCRBLKSIZE - p;
    }
    if (!mcrcur || mcrleft < n)
        mcrblock();
    void* r = mcrcur->mb_block + mcrpos;
    mcrpos += n;
    mcrleft -= n;
    return r;
}

const char* mcrstr(const char* s)
{
    int n = (int)strnlen(s, MCRBLKSIZE - 1);
    if (!mcrcur || mcrleft < n + 1)
        mcrblock();
    char* r = mcrcur->mb_block + mcrpos;
    memcpy(r, s, n);
    r[n] = 0;
    mcrpos += n + 1;
    mcrleft -= n + 1;
    return r;
}

static mcrnode* mcrnodenew(const char* text)
{
    mcrnode* n = (mcrnode*)mcralloc(sizeof(mcrnode));
    n->mn_next = nullptr;
    n->mn_text = text;
    return n;
}

static void mcrappend(mcrnode** first, mcrnode** last, mcrnode* n)
{
    if (*last)
        (*last)->mn_next = n;
    else
        *first = n;
    *last = n;
}

// ---------------------------------------------------------------- macro list

static unsigned mcrhashof(const char* s)
{
    unsigned h = 0;
    for (; *s; ++s)
        h = h * 31 + chrfold[*s & 0x7F];
    return h & (MCRHASH - 1);
}

macdef* mcrfind(const char* name)
{
    if (!mcrlist)       // most lines of most programs: no macro to look for
        return nullptr;
    for (macdef* d = mcrhash[mcrhashof(name)]; d; d = d->md_hnext)
        if (namecmp(name, d->md_name, 1))
            return d;
    return nullptr;
}

static void mcrlink(macdef* d)
{
    d->md_prev = nullptr;
    d->md_next = mcrlist;
    if (mcrlist)
        mcrlist->md_prev = d;
    mcrlist = d;
    macdef** b = &mcrhash[mcrhashof(d->md_name)];
    d->md_hnext = *b;
    *b = d;
}

static void mcrunlink(macdef* d)
{
    if (d->md_prev)
        d->md_prev->md_next = d->md_next;
    else
        mcrlist = d->md_next;
    if (d->md_next)
        d->md_next->md_prev = d->md_prev;
    for (macdef** p = &mcrhash[mcrhashof(d->md_name)]; *p; p = &(*p)->md_hnext)
        if (*p == d) {
            *p = d->md_hnext;
            break;
        }
    d->md_next = d->md_prev = d->md_hnext = nullptr;
}

// ---------------------------------------------------------------- definitions

macdef* mcrnew(int kind, const char* name)
{
    macdef* d = (macdef*)mcralloc(sizeof(macdef));
    memset(d, 0, sizeof(macdef));
    d->md_kind = kind;
    d->md_count = 1;
    d->md_nest = 1;
    d->md_name = name ? mcrstr(name) : emptystr;
    d->md_file = cursrc && cursrc->sr_path ? cursrc->sr_path : emptystr;
    d->md_line = lineno;
    if (name) {
        if (mcrfind(name))
            errlet('m');
        opentry* op = findop(name);
        if (op && op->op_type < 30)
            errlet('m');
    }
    if (kind == 0)
        ++mcrcnt;
    else
        ++rptcnt;
    return d;
}

void mcradddum(macdef* d)
{
    char buf[NAMESIZE + 1];
    int c = nextnb();
    if (ctype(c) & C_LTR) {
        scanid(buf, c);
    } else if (c == '?' && (ctype(*lineptr) & C_LTR)) {
        buf[0] = '?';
        scanid(buf + 1, nextch());
    } else {
        qerr(nullptr);
    }
    mcrappend(&d->md_dumfirst, &d->md_dumlast, mcrnodenew(mcrstr(buf)));
    ++d->md_ndum;
}

void mcradddef(macdef* d)
{
    char buf[NAMESIZE];
    int c = nextnb();
    const char* t = emptystr;
    if (c == '=') {
        getmarg(buf);
        argvalstr(buf);
        if (buf[0])
            t = mcrstr(buf);
    } else {
        backch(c);
    }
    mcrappend(&d->md_deffirst, &d->md_deflast, mcrnodenew(t));
    ++d->md_ndef;
}

void mcradditem(macdef* d)
{
    char buf[NAMESIZE];
    getmarg(buf);
    argvalstr(buf);
    mcrappend(&d->md_argfirst, &d->md_arglast, mcrnodenew(buf[0] ? mcrstr(buf) : emptystr));
    ++d->md_narg;
}

// An argument ends at a blank, TAB, comma, ';' or the line end, or is ^/delimited/.
// At most 255 characters are kept; the rest of a longer argument is read and dropped.
void getmarg(char* buf)
{
    int n = 0;
    int c = nextnb();
    if (c == '^') {
        int d = nextch();
        if (d == 0) {
            buf[0] = 0;
            qerr(nullptr);
        }
        for (;;) {
            c = nextch();
            if (c == 0) {
                buf[n] = 0;
                qerr(nullptr);
            }
            if (c == d)
                break;
            if (n < NAMESIZE - 1)
                buf[n++] = (char)c;
        }
    } else {
        while (c != 0 && c != ' ' && c != '\t' && c != ',' && c != ';') {
            if (n < NAMESIZE - 1)
                buf[n++] = (char)c;
            c = nextch();
        }
        backch(c);
    }
    buf[n] = 0;
}

// \expression: the value in the current radix. The expression is evaluated in
// linebuf (the evaluator reads only there); the line is put back afterwards.
void argvalstr(char* text)
{
    static char saved[LINESIZE];
    if (text[0] != '\\')
        return;
    ptrdiff_t off = lineptr - linebuf;
    memcpy(saved, linebuf, LINESIZE);
    size_t n = strnlen(text + 1, NAMESIZE - 1);
    memcpy(linebuf, text + 1, n);
    linebuf[n] = 0;
    lineptr = linebuf;
    uint32_t v;
    try {
        v = evalconst();
    } catch (qabort&) {
        memcpy(linebuf, saved, LINESIZE);
        lineptr = linebuf + off;
        throw;
    }
    memcpy(linebuf, saved, LINESIZE);
    lineptr = linebuf + off;
    const char* fmt = curradix == 8 ? "%lo" : curradix == 16 ? "%lX" : "%lu";
    snprintf(text, NAMESIZE, fmt, (unsigned long)v);
}

// ---------------------------------------------------------------- expansion

void mcrpush(macdef* d)
{
    mcrsave* s = &mcrstk[mcrsp++];
    s->ms_def = d;
    s->ms_mcrcnt = mcrcnt;
    s->ms_blk = mcrcur;
    s->ms_pos = mcrpos;
    s->ms_left = mcrleft;
    s->ms_narg = d->md_narg;
    s->ms_argfirst = d->md_argfirst;
    s->ms_arglast = d->md_arglast;
}

// The storage goes back to the call's position only when nothing made during the
// expansion outlives it: no .macro was defined and no definition is still open.
static void mcrrestore(const mcrsave* s, macdef* d)
{
    d->md_narg = s->ms_narg;
    d->md_argfirst = s->ms_argfirst;
    d->md_arglast = s->ms_arglast;
    if (opt('t') <= 1 && mcrcnt == s->ms_mcrcnt && !mcropen) {
        mcrcur = s->ms_blk;
        mcrpos = s->ms_pos;
        mcrleft = s->ms_left;
    }
}

void mcrpop(mcrrun* run)
{
    if (mcrsp <= 0)
        return;
    mcrsave* s = &mcrstk[--mcrsp];
    mcrrestore(s, run && run->mr_def ? run->mr_def : s->ms_def);
}

static mcrnode* mcrslot;     // next positional argument of the call being read

void mcrcallarg(macdef* d)
{
    char name[NAMESIZE + 1];
    char buf[NAMESIZE];
    char* start = lineptr;
    int c = nextnb();
    int kw = 0;
    if (ctype(c) & C_LTR) {
        scanid(name, c);
        kw = 1;
    } else if (c == '?' && (ctype(*lineptr) & C_LTR)) {
        name[0] = '?';
        scanid(name + 1, nextch());
        kw = 1;
    }
    if (kw && nextnb() == '=') {
        mcrnode* dm = d->md_dumfirst;
        mcrnode* a = d->md_argfirst;
        for (; dm && a; dm = dm->mn_next, a = a->mn_next)
            if (namecmp(name, dm->mn_text, opt('z')))
                break;
        if (!dm || !a)
            qerr("No Matching Label Found");
        getmarg(buf);
        argvalstr(buf);
        a->mn_text = buf[0] ? mcrstr(buf) : emptystr;
        return;
    }
    lineptr = start;
    if (d->md_narg >= d->md_ndum || !mcrslot)
        qerr("Too Many Arguments");
    getmarg(buf);
    argvalstr(buf);
    mcrslot->mn_text = buf[0] ? mcrstr(buf) : emptystr;
    mcrslot = mcrslot->mn_next;
    ++d->md_narg;
}

// Empty arguments take their default, else '?' dummies get a generated local label.
static void mcrfill(macdef* d)
{
    mcrnode* a = d->md_argfirst;
    mcrnode* dm = d->md_dumfirst;
    mcrnode* df = d->md_deffirst;
    for (; a && dm; a = a->mn_next, dm = dm->mn_next, df = df ? df->mn_next : nullptr) {
        if (a->mn_text[0])
            continue;
        if (df && df->mn_text[0]) {
            a->mn_text = df->mn_text;
        } else if (dm->mn_text[0] == '?') {
            char lab[16];
            uint32_t v = mcrsym ? mcrsym->sy_value : 10000;
            snprintf(lab, sizeof lab, "%lu$", (unsigned long)v);
            if (mcrsym)
                mcrsym->sy_value = v + 1;
            a->mn_text = mcrstr(lab);
        }
    }
}

void mcrstart(macdef* d)
{
    optcomma();
    if (++mcrdepth > MAXMCR || mcrsp >= MAXMCR) {
        // The refused call's arguments are dropped with it, not read as statements.
        --mcrdepth;
        errlet('m');
        lineptr += strlen(lineptr);
        return;
    }
    if (mcrdepth > maxmcr)
        maxmcr = mcrdepth;
    mcrpush(d);

    mcrrun* run = (mcrrun*)mcralloc(sizeof(mcrrun));
    memset(run, 0, sizeof(mcrrun));
    run->mr_def = d;
    run->mr_line = d->md_first;
    run->mr_left = d->md_count;
    run->mr_done = d->md_count == 0;

    if (d->md_kind != 0) {
        ++inlexe;
        run->mr_item = d->md_argfirst;
    } else {
        try {
            d->md_argfirst = d->md_arglast = nullptr;
            for (int i = 0; i < d->md_ndum; ++i)
                mcrappend(&d->md_argfirst, &d->md_arglast, mcrnodenew(emptystr));
            d->md_narg = 0;
            mcrslot = d->md_argfirst;
            while (hasmore()) {
                mcrcallarg(d);
                chkcomma(0);
            }
        } catch (qabort&) {
            mcrrestore(&mcrstk[--mcrsp], d);
            --mcrdepth;
            throw;
        }
        mcrfill(d);
        run->mr_args = d->md_argfirst;
        ++mcrexe;
    }

    // A pending one-line sub-conditional's state is what the lines after the
    // expansion get back; the body itself runs in the state now in force.
    int skip = condskip;
    if (iifskip) {
        skip = iifskip - 1;
        iifskip = 0;
    }
    run->mr_skip = condskip;
    run->mr_level = condlevel;
    run->mr_lstctl = lstctl;

    srcrec* r = (srcrec*)mcralloc(sizeof(srcrec));
    r->sr_next = cursrc;
    r->objtyp = OBJ_MCR;
    r->sr_line = (uint16_t)lineno;
    r->sr_skip = (uint16_t)skip;
    r->sr_level = (uint16_t)condlevel;
    r->sr_lstctl = (uint16_t)lstctl;
    r->sr_handle = run;
    r->sr_nameidx = 0;
    r->sr_path = d->md_file;
    r->sr_base = cursrc ? cursrc->sr_base : emptystr;
    r->sr_fbase = emptystr;
    pendmcr = r;
}

// Replaces the identifier [start, lineptr) when it is a dummy; 1 when the line
// would reach LINESIZE characters (substitution of the line then stops).
static int mcrsubid(const char* name, char* start, mcrrun* run, int* len)
{
    macdef* d = run->mr_def;
    int fold = opt('z');
    mcrnode* a = run->mr_args;
    mcrnode* dm = d->md_dumfirst;
    for (; dm; dm = dm->mn_next, a = a ? a->mn_next : nullptr) {
        const char* t = dm->mn_text;
        if (namecmp(name, t, fold))
            break;
        if (d->md_kind == 0 && t[0] == '?' && namecmp(name, t + 1, fold))
            break;
    }
    if (!dm)
        return 0;

    const char* repl = emptystr;
    char one[2] = {0, 0};
    if (d->md_kind == 0) {
        if (a)
            repl = a->mn_text;
    } else if (d->md_kind == 6) {
        if (run->mr_item)
            repl = run->mr_item->mn_text;
    } else if (run->mr_item && run->mr_iter < (int)strlen(run->mr_item->mn_text)) {
        one[0] = run->mr_item->mn_text[run->mr_iter];
        repl = one;
    }

    char* end = lineptr;
    int rlen = (int)strlen(repl);
    if (*len + rlen - (int)(end - start) >= LINESIZE)
        return 1;
    char* from = start;
    char* to = end;
    if (from > linebuf && from[-1] == '\'')
        --from;
    if (*to == '\'')
        ++to;
    memmove(from + rlen, to, (size_t)(*len - (to - linebuf) + 1));
    memcpy(from, repl, (size_t)rlen);
    *len += rlen - (int)(to - from);
    lineptr = from + rlen;
    return 0;
}

// The next identifier of the line from lineptr into name: runs that begin with a digit and
// other characters are passed over, and the scan ends at ';'. Its start, or null at the end.
static char* nextident(char* name)
{
    int c;
    while ((c = nextop()) != 0) {
        if (ctype(c) & C_DIG) {
            while (ctype(*lineptr) & (C_LTR | C_DIG))
                ++lineptr;
        } else if (ctype(c) & C_LTR) {
            char* start = lineptr - 1;
            scanid(name, c);
            return start;
        }
    }
    return nullptr;
}

void mcrsubst(mcrrun* run)
{
    int len = (int)strlen(linebuf);
    char name[NAMESIZE];
    lineptr = linebuf;
    while (char* start = nextident(name))
        if (mcrsubid(name, start, run, &len))
            break;
    lineptr = linebuf;
}

char* fgetm(char* buf, int size, mcrrun* run)
{
    if (buf != linebuf) {
        fputs("?Qelvar-Internal-fgetm(ptr)-Error.\n\n", stderr);
        asmquit(3);
    }
    lineptr = buf;
    if (!run || !run->mr_def)
        return nullptr;
    macdef* d = run->mr_def;
    if (!run->mr_line) {
        if (!run->mr_done && (condskip != run->mr_skip || condlevel != run->mr_level))
            errlet('i');
        int left = run->mr_left--;
        if (left < 2 || run->mr_done)
            return nullptr;
        run->mr_line = d->md_first;
        ++run->mr_iter;
        if (run->mr_item && d->md_kind == 6)
            run->mr_item = run->mr_item->mn_next;
        mcrline = d->md_line;
        if (passno == 2 && (traceflg & 0x20)) {
            char t[FILSPCSIZE + 64];
            snprintf(t, sizeof t, ";R>> (%d) %s (%d)\n", run->mr_iter + 1, d->md_file, d->md_line);
            tracewrite(t);
        }
        condskip = run->mr_skip;
        condlevel = run->mr_level;
        lstctl = run->mr_lstctl;
        if (!run->mr_line)
            return nullptr;
    }
    size_t n = size > 0 ? strnlen(run->mr_line->mn_text, (size_t)(size - 1)) : 0;
    memcpy(buf, run->mr_line->mn_text, n);
    buf[n] = 0;
    run->mr_line = run->mr_line->mn_next;
    if (d->md_kind != 8)
        mcrsubst(run);
    lineptr = buf;
    return buf;
}

// ---------------------------------------------------------------- directives

// The current record when it is an expansion, else null.
static mcrrun* currun()
{
    if (cursrc && cursrc->objtyp == OBJ_MCR)
        return (mcrrun*)cursrc->sr_handle;
    return nullptr;
}

// .narg/.nchr/.ntyp/.nval: the symbol becomes an assigned value, listed as an equate.
static void nsymset(const char* name, uint32_t v, int clrarea)
{
    symrec* s = entersym(name);
    s->sy_kind = 1;
    s->sy_attr |= S_ASSIGN;
    s->sy_value = v;
    if (clrarea)
        s->sy_area = nullptr;
    lsttype = 5;
    lstvalue = v;
    eqtarea = s->sy_area ? s->sy_area->ar_name : nullptr;
}

// Reads the symbol of .narg/.nchr/.ntyp/.nval; 0 (after '.') for the symbol ".".
static int nsymname(char* name)
{
    scanid(name, -1);
    if (strcmp(name, ".") == 0) {
        errlet('.');
        return 0;
    }
    return 1;
}

// Collects the current line into the open definition; completes it at its .endm.
static void mcrcollect()
{
    macdef* d = mcropen;
    char name[NAMESIZE];
    lineptr = linebuf;
    while (nextident(name)) {
        opentry* op = findop(name);
        if (op && op->op_type == OP_MACRO) {
            switch (op->op_value) {
            case 1: --d->md_nest; break;
            case 0: case 6: case 7: case 8: ++d->md_nest; break;
            }
            break;
        }
    }
    mcrnode* n = mcrnodenew(nullptr);
    n->mn_text = mcrstr(linebuf);
    mcrappend(&d->md_first, &d->md_last, n);
    lsttype = (lstctl & LC_MD) ? 1 : 0;
    if (d->md_nest > 0)
        return;
    mcropen = nullptr;
    if (d->md_kind == 0)
        mcrlink(d);
    else if (d->md_count != 0)
        mcrstart(d);
}

int mcrdir(int value)
{
    char name[NAMESIZE];
    mcrrun* run = currun();

    if (value == 255) {
        if (mcropen) {
            mcrcollect();
            return 1;
        }
        if (run && run->mr_done) {
            lsttype = 0;
            return 1;
        }
        return 0;
    }

    lsttype = 1;
    switch (value) {
    case 0: { // .macro name [dummy[=default] [,] ...]
        if (!hasmore())
            qerr(".macro requires at least one argument.");
        scanid(name, -1);
        optcomma();
        macdef* d = mcrnew(0, name);
        while (hasmore()) {
            mcradddum(d);
            mcradddef(d);
            if (chkcomma(0) && !hasmore())
                qerr(".macro missing argument after ','");
        }
        mcropen = d;
        break;
    }
    case 1: // .endm: the last body line of an expansion
        if (run)
            lsttype = 0;
        else
            errmsg('n', ".endm found without matching .macro.");
        break;
    case 2: // .mexit
        if (run) {
            run->mr_done = 1;
            if (run->mr_line)
                run->mr_line = run->mr_def->md_last;
        } else {
            errmsg('n', ".mexit found outside of a macro.");
        }
        break;
    case 3: { // .nchr symbol, string
        if (!nsymname(name))
            break;
        chkcomma(0);
        int d = scandelim();
        uint32_t n = 0;
        while (strch(d) >= 0)
            ++n;
        nsymset(name, n, 0);
        break;
    }
    case 4: // .narg symbol
        if (!run) {
            errmsg('n', ".narg found outside of a macro.");
            break;
        }
        if (run->mr_def->md_kind != 0) {
            errlet('n');
            break;
        }
        if (nsymname(name))
            nsymset(name, (uint32_t)run->mr_def->md_narg, 0);
        break;
    case 5: { // .ntyp symbol, expression
        if (!nsymname(name))
            break;
        chkcomma(0);
        expval e;
        expclear(&e);
        evalexp(&e);
        nsymset(name, isconst(&e) ? 0 : 1, 1);
        break;
    }
    case 9: { // .nval symbol, expression
        if (!nsymname(name))
            break;
        chkcomma(0);
        expval e;
        expclear(&e);
        noconv = 1;
        evalexp(&e);
        nsymset(name, e.e_addr, 1);
        break;
    }
    case 6: { // .irp dummy, item, item, ...
        macdef* d = mcrnew(6, nullptr);
        mcradddum(d);
        while (hasmore()) {
            chkcomma(0);
            mcradditem(d);
        }
        d->md_count = d->md_narg;
        mcropen = d;
        break;
    }
    case 7: { // .irpc dummy, string
        macdef* d = mcrnew(7, nullptr);
        mcradddum(d);
        chkcomma(0);
        mcradditem(d);
        d->md_count = (int)strlen(d->md_argfirst->mn_text);
        mcropen = d;
        break;
    }
    case 8: { // .rept count
        macdef* d = mcrnew(8, nullptr);
        if (!hasmore()) {
            errmsg('o', ".rept requires a repeat count.");
            d->md_count = 0;
        } else {
            int16_t n = (int16_t)evalconst();
            d->md_count = n < 0 ? 0 : n;
        }
        mcropen = d;
        break;
    }
    case 10: // .mdelete name [, name ...]
        while (hasmore()) {
            scanid(name, -1);
            if (macdef* d = mcrfind(name))
                mcrunlink(d);
            if (chkcomma(0) && !hasmore())
                qerr("Expecting argument after ','.");
        }
        break;
    }
    return 1;
}

void mcrreset()
{
    mcrlist = nullptr;
    memset(mcrhash, 0, sizeof mcrhash);
    mcropen = nullptr;
    mcrdepth = maxmcr = 0;
    mcrcnt = rptcnt = mcrexe = inlexe = 0;
    if (mcrsym)
        mcrsym->sy_value = 10000;
    mcrsp = 0;
    mcrcur = nullptr;
    mcrpos = 0;
    mcrleft = 0;
}
