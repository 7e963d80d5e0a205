// Symbols, operation-table index, areas, banks, string pool and tracked memory.
#include "qvasm.h"
#include <cstddef>
#include <cstdlib>
#include <cstring>

symrec* symhash[64];
opentry* ophash[64];
symrec *lcsym, *abssym, *cpusym, *hlsym, *mcrsym;
arearec* arealist;
bankrec* banklist;
int asmblk;
uint32_t memlimit;

// ---------------------------------------------------------------- tracked memory

// Every block from getmem carries a header that links it into the list freemem releases.
union memhdr {
    memhdr* mh_next;
    std::max_align_t mh_align;
};
static memhdr* memlist;
static uint64_t memused;          // bytes handed out by getmem (checked against memlimit)

[[noreturn]] static void nomem()
{
    std::fprintf(stderr, "?Qelvar-Error-Out of space!\n");
    asmquit(3);
}

void* getmem(unsigned n)
{
    if (memlimit && memused + n > memlimit)
        nomem();
    memhdr* h = (memhdr*)std::malloc(sizeof(memhdr) + n);
    if (!h)
        nomem();
    h->mh_next = memlist;
    memlist = h;
    memused += n;
    return h + 1;
}

// Raw arrays of the lookup indexes: outside the block list, released by freemem too.
static void* rawcalloc(size_t n, size_t size)
{
    void* p = std::calloc(n, size);
    if (!p)
        nomem();
    return p;
}

// ---------------------------------------------------------------- string pool

constexpr unsigned POOLSIZE = 1024;
static char* poolptr;             // next free byte of the current pool block
static unsigned poolleft;         // bytes left in it

const char* savestr(const char* s)
{
    size_t n = std::strlen(s) + 1;
    if (n > POOLSIZE) {
        // Too long for any block: a block of its own, so nothing is ever cut.
        char* p = (char*)getmem((unsigned)n);
        std::memcpy(p, s, n);
        return p;
    }
    if (!poolptr || poolleft < n) {
        poolptr = (char*)getmem(POOLSIZE);
        poolleft = POOLSIZE;
        ++asmblk;
    }
    char* p = poolptr;
    std::memcpy(p, s, n);
    poolptr += n;
    poolleft -= (unsigned)n;
    return p;
}

// ---------------------------------------------------------------- names

int namehash(const char* name, int fold)
{
    unsigned h = 0;
    for (const unsigned char* p = (const unsigned char*)name; *p; ++p)
        h += fold ? chrfold[*p & 0x7F] : *p;
    return (int)(h & 0x3F);
}

int namecmp(const char* a, const char* b, int fold)
{
    const unsigned char* p = (const unsigned char*)a;
    const unsigned char* q = (const unsigned char*)b;
    for (;; ++p, ++q) {
        if (*p == *q) {
            if (*p == 0)
                return 1;
            continue;
        }
        // Two different characters match only by folding, and never at the end of either name.
        if (!fold || *p == 0 || *q == 0 || chrfold[*p & 0x7F] != chrfold[*q & 0x7F])
            return 0;
    }
}

uint32_t namekey(const char* name)
{
    uint32_t h = KEYINIT;
    for (const char* p = name; *p; ++p)
        h = keystep(h, *p);
    return keyend(h);
}

// ---------------------------------------------------------------- operation table

// Open-addressed index over mne with the key of each row, so that a name that is no
// operation is refused without a string comparison. Of two rows with the same name the
// later one is kept.
struct opslot {
    uint32_t os_key;
    opentry* os_op;
};
static opslot* opidx;
static unsigned opidxmask;

static void opinsert(opentry* op)
{
    uint32_t key = namekey(op->op_name);
    unsigned i = key & opidxmask;
    while (opidx[i].os_op && !namecmp(opidx[i].os_op->op_name, op->op_name, 1))
        i = (i + 1) & opidxmask;
    opidx[i].os_key = key;
    opidx[i].os_op = op;
}

opentry* findop(const char* name)
{
    return findopk(name, namekey(name));
}

opentry* findopk(const char* name, uint32_t key)
{
    if (!opidx)
        return nullptr;
    for (unsigned i = key & opidxmask; opidx[i].os_op; i = (i + 1) & opidxmask)
        if (opidx[i].os_key == key && namecmp(opidx[i].os_op->op_name, name, 1))
            return opidx[i].os_op;
    return nullptr;
}

// ---------------------------------------------------------------- symbols

// Predefined symbols: "." first, ".__.$$$." carries the end mark.
static symrec presym[5];
static const struct {
    const char* name;
    uint8_t attr;
} preinit[5] = {
    {".", 0},
    {".__.ABS.", S_GLOBAL | S_ASSIGN},
    {".__.CPU.", S_LOCAL | S_ASSIGN},
    {".__.H$L.", S_LOCAL | S_ASSIGN},
    {".__.$$$.", S_LOCAL | S_ASSIGN | S_LASTPRE},
};

// The large symbol index: open addressing by key, grown at half load. A slot holds the key
// and the symbol's place in symlist (1 up, 0 = empty): slots stay small, so the index takes
// few pages, and neither probing nor growing touches a symbol record.
struct symslot {
    uint32_t ss_key;
    uint32_t ss_num;
};
static symslot* symidx;
static unsigned symidxsize;
static int symfold;               // the -z rule the index was built with

symrec** symlist;
unsigned symnum;
static unsigned symlistsize;

// Symbols looked up lately, kept by the low bits of their key: most names a line uses were
// used a few lines before.
constexpr unsigned RECENT = 4096;
static struct {
    uint32_t rc_key;
    symrec* rc_sym;
} recent[RECENT];

static void recentclear()
{
    for (auto& r : recent)
        r.rc_sym = nullptr;
}

static symrec* keeprecent(uint32_t key, symrec* s)
{
    recent[key & (RECENT - 1)].rc_key = key;
    recent[key & (RECENT - 1)].rc_sym = s;
    return s;
}

// The lookups of the first pass that the recent list did not answer, in order, with the
// symbol each one found or entered. A later pass reads the same lines and, as the recent list
// starts empty in every pass and changes alike, makes the same lookups past it: its n-th one
// names in most cases the symbol of the n-th of the first pass. That symbol is tried first,
// and the records and names of the lookups ahead are fetched into the cache meanwhile, where
// the index would wait for memory on every lookup among many symbols. A pass that goes
// another way only costs the failed tries.
// Lookups past LOGMAX (loops can make any number of them) go to the index alone.
static symrec** passlog;
static unsigned loglen, logsize;
static unsigned logat;            // next entry for the lookup of a later pass
static int logstate;              // 0 before the first pass, 1 in it (writing), 2 later (reading)
constexpr unsigned LOGMAX = 1u << 22;
constexpr unsigned AHEAD = 8;     // lookups between fetching a name and comparing it

static void logclear()
{
    std::free(passlog);
    passlog = nullptr;
    loglen = logsize = logat = 0;
    logstate = 0;
}

// The symbol the first pass found at this lookup, or null; fetches the record of the lookup
// 2 * AHEAD ahead and the name of the one AHEAD ahead, so that both are in the cache in time.
static symrec* logtake()
{
    if (logat + 2 * AHEAD < loglen) {
        __builtin_prefetch(passlog[logat + 2 * AHEAD]);
        if (symrec* s = passlog[logat + AHEAD])
            __builtin_prefetch(s->sy_name);
    }
    return passlog[logat++];
}

constexpr unsigned SYMIDXMIN = 1024;
constexpr unsigned SYMSLAB = 128; // symbol records taken from getmem at a time
static symrec* slabnext;
static unsigned slableft;

static void slotput(symslot* tab, unsigned mask, uint32_t key, uint32_t num)
{
    unsigned i = key & mask;
    while (tab[i].ss_num)
        i = (i + 1) & mask;
    tab[i].ss_key = key;
    tab[i].ss_num = num;
}

static void symgrow()
{
    unsigned nsize = symidxsize * 2;
    symslot* n = (symslot*)rawcalloc(nsize, sizeof(symslot));
    for (unsigned i = 0; i < symidxsize; ++i)
        if (symidx[i].ss_num)
            slotput(n, nsize - 1, symidx[i].ss_key, symidx[i].ss_num);
    std::free(symidx);
    symidx = n;
    symidxsize = nsize;
}

// Appends a symbol to an array that grows by doubling.
static void listput(symrec**& list, unsigned& len, unsigned& size, symrec* s)
{
    if (len == size) {
        unsigned nsize = size ? 2 * size : SYMIDXMIN;
        symrec** n = (symrec**)rawcalloc(nsize, sizeof(symrec*));
        if (len)
            std::memcpy(n, list, len * sizeof(symrec*));
        std::free(list);
        list = n;
        size = nsize;
    }
    list[len++] = s;
}

// Links a symbol at the head of its bucket, at the end of symlist and into the index.
static void symadd(symrec* s, uint32_t key)
{
    int b = namehash(s->sy_name, symfold);
    s->sy_next = symhash[b];
    symhash[b] = s;
    listput(symlist, symnum, symlistsize, s);
    if (2 * symnum > symidxsize)
        symgrow();
    slotput(symidx, symidxsize - 1, key, symnum);
}

static void symidxinit()
{
    std::free(symidx);
    symidx = (symslot*)rawcalloc(SYMIDXMIN, sizeof(symslot));
    symidxsize = SYMIDXMIN;
    std::free(symlist);
    symlist = nullptr;
    symnum = symlistsize = 0;
    recentclear();
    logclear();
}

void symrestart()
{
    logstate = logstate ? 2 : 1;
    logat = 0;
    recentclear();
}

int symbucket(const symrec* s)
{
    return namehash(s->sy_name, symfold);
}

symrec* findsym(const char* name)
{
    return findsymk(name, namekey(name));
}

// The symbol of that name by the index, or null.
static symrec* lookup(const char* name, uint32_t key)
{
    unsigned mask = symidxsize - 1;
    for (unsigned i = key & mask; symidx[i].ss_num; i = (i + 1) & mask) {
        if (symidx[i].ss_key != key)
            continue;
        symrec* s = symlist[symidx[i].ss_num - 1];
        if (namecmp(s->sy_name, name, symfold))
            return s;
    }
    return nullptr;
}

symrec* findsymk(const char* name, uint32_t key)
{
    if (!symidx)
        return nullptr;
    auto& r = recent[key & (RECENT - 1)];
    if (r.rc_sym && r.rc_key == key && namecmp(r.rc_sym->sy_name, name, symfold))
        return r.rc_sym;
    if (logstate == 2 && logat < loglen) {
        symrec* s = logtake();
        if (s && namecmp(s->sy_name, name, symfold))
            return keeprecent(key, s);
        // Not found by the first pass, or another way: the recent list stays as it was.
        return lookup(name, key);
    }
    symrec* s = lookup(name, key);
    if (s)
        keeprecent(key, s);
    if (logstate == 1 && loglen < LOGMAX)
        listput(passlog, loglen, logsize, s);
    return s;
}

symrec* entersym(const char* name)
{
    return entersymk(name, namekey(name));
}

symrec* entersymk(const char* name, uint32_t key)
{
    unsigned at = loglen;
    if (symrec* s = findsymk(name, key))
        return s;
    if (!symidx)
        symidxinit();
    if (!slableft) {
        // From a cache-line bound: a record of 64 bytes lies in one line.
        uintptr_t base = (uintptr_t)getmem(SYMSLAB * sizeof(symrec) + 63);
        slabnext = (symrec*)((base + 63) & ~(uintptr_t)63);
        slableft = SYMSLAB;
    }
    symrec* s = slabnext++;
    --slableft;
    std::memset(s, 0, sizeof *s);
    s->sy_name = savestr(name);
    symadd(s, key);
    if (loglen > at)
        passlog[at] = s;          // the lookup findsymk logged as not found
    return keeprecent(key, s);
}

void allglob()
{
    for (unsigned i = 0; i < symnum; ++i) {
        symrec* s = symlist[i];
        if (s->sy_kind == 1 && !(s->sy_attr & S_LOCAL) && s != lcsym)
            s->sy_attr |= S_GLOBAL;
    }
}

void undefglob()
{
    for (unsigned i = 0; i < symnum; ++i) {
        symrec* s = symlist[i];
        if (s->sy_kind == 0 && !(s->sy_attr & S_LOCAL))
            s->sy_attr |= S_GLOBAL;
    }
}

// ---------------------------------------------------------------- areas and banks

// Case-insensitive index over a list that only grows at its head. New heads are
// picked up at the next lookup; of two records with one name the newer one is found.
struct listidx {
    const void** slot;
    unsigned* gen;                // sync round in which the slot was filled
    unsigned mask;
    unsigned count;
    unsigned round;
    const void* synced;           // list head at the last sync
};
static listidx areaidx, bankidx;

static const char* areaname(const void* p) { return ((const arearec*)p)->ar_name; }
static const void* areanext(const void* p) { return ((const arearec*)p)->ar_next; }
static const char* bankname(const void* p) { return ((const bankrec*)p)->bk_name; }
static const void* banknext(const void* p) { return ((const bankrec*)p)->bk_next; }

static void lidxclear(listidx* x)
{
    std::free(x->slot);
    std::free(x->gen);
    *x = listidx{};
}

// Puts one record in; an equal name from an earlier round is replaced.
static void lidxput(listidx* x, const void* p, const char* (*nameof)(const void*))
{
    const char* name = nameof(p);
    if (!name)
        return;
    unsigned i = namekey(name) & x->mask;
    while (x->slot[i]) {
        if (namecmp(nameof(x->slot[i]), name, 1)) {
            if (x->gen[i] != x->round) {
                x->slot[i] = p;
                x->gen[i] = x->round;
            }
            return;
        }
        i = (i + 1) & x->mask;
    }
    x->slot[i] = p;
    x->gen[i] = x->round;
    ++x->count;
}

static void lidxsync(listidx* x, const void* head, const char* (*nameof)(const void*),
                     const void* (*nextof)(const void*))
{
    if (x->slot && head == x->synced)
        return;
    // New records sit in front of the head of the last sync.
    unsigned fresh = 0;
    const void* p = head;
    while (p && p != x->synced) {
        ++fresh;
        p = nextof(p);
    }
    int full = !x->slot || p != x->synced || 2 * (x->count + fresh) + 2 > x->mask + 1;
    ++x->round;
    if (full) {
        unsigned total = 0;
        for (p = head; p; p = nextof(p))
            ++total;
        unsigned need = 16;
        while (need < 2 * total + 2)
            need *= 2;
        std::free(x->slot);
        std::free(x->gen);
        x->slot = (const void**)rawcalloc(need, sizeof(void*));
        x->gen = (unsigned*)rawcalloc(need, sizeof(unsigned));
        x->mask = need - 1;
        x->count = 0;
        for (p = head; p; p = nextof(p))
            lidxput(x, p, nameof);
    } else {
        for (p = head; p != x->synced; p = nextof(p))
            lidxput(x, p, nameof);
    }
    x->synced = head;
}

static const void* lidxfind(listidx* x, const char* name, const char* (*nameof)(const void*))
{
    unsigned i = namekey(name) & x->mask;
    for (; x->slot[i]; i = (i + 1) & x->mask)
        if (namecmp(nameof(x->slot[i]), name, 1))
            return x->slot[i];
    return nullptr;
}

arearec* findarea(const char* name)
{
    lidxsync(&areaidx, arealist, areaname, areanext);
    return (arearec*)lidxfind(&areaidx, name, areaname);
}

bankrec* findbank(const char* name)
{
    lidxsync(&bankidx, banklist, bankname, banknext);
    return (bankrec*)lidxfind(&bankidx, name, bankname);
}

// ---------------------------------------------------------------- start and end

void symboot()
{
    // Operation rows, in table order up to the last one; a later row heads its chain.
    for (opentry*& b : ophash)
        b = nullptr;
    unsigned nops = 0;
    for (opentry* op = mne;; ++op) {
        ++nops;
        if (op->op_flags & OPF_LAST)
            break;
    }
    std::free(opidx);
    unsigned size = 64;
    while (size < 4 * nops)
        size *= 2;
    opidx = (opslot*)rawcalloc(size, sizeof(opslot));
    opidxmask = size - 1;
    for (opentry* op = mne;; ++op) {
        int h = namehash(op->op_name, 1);
        op->op_link = ophash[h];
        ophash[h] = op;
        opinsert(op);
        if (op->op_flags & OPF_LAST)
            break;
    }

    // Predefined symbols, hashed by the -z rule.
    for (symrec*& b : symhash)
        b = nullptr;
    symfold = opt('z') != 0;
    symidxinit();
    for (int i = 0; i < 5; ++i) {
        symrec* s = &presym[i];
        std::memset(s, 0, sizeof *s);
        s->sy_name = preinit[i].name;
        s->sy_kind = 1;
        s->sy_attr = preinit[i].attr;
        symadd(s, namekey(s->sy_name));
    }
    lcsym = &presym[0];
    abssym = &presym[1];
    cpusym = &presym[2];
    hlsym = &presym[3];
    mcrsym = &presym[4];

    arealist = &_DATA;
    banklist = &_DSEG;
    lidxclear(&areaidx);
    lidxclear(&bankidx);
}

void freemem()
{
    while (memlist) {
        memhdr* h = memlist;
        memlist = h->mh_next;
        std::free(h);
    }
    memused = 0;
    poolptr = nullptr;
    poolleft = 0;
    slabnext = nullptr;
    slableft = 0;
    std::free(opidx);
    opidx = nullptr;
    std::free(symidx);
    symidx = nullptr;
    symidxsize = 0;
    std::free(symlist);
    symlist = nullptr;
    symnum = symlistsize = 0;
    recentclear();
    logclear();
    for (symrec*& b : symhash)
        b = nullptr;
    lidxclear(&areaidx);
    lidxclear(&bankidx);
}
