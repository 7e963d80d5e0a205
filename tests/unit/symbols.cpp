// Unit test of the symbol table, the operation-table index, areas, banks, the string pool and getmem.
#include "qvasm.h"
#include <chrono>
#include <cstdio>
#include <cstring>

static int fails;

#define CHECK(cond) check((cond), #cond, __LINE__)
static void check(bool ok, const char* what, int line)
{
    if (!ok) {
        std::printf("symbols.cpp:%d: failed: %s\n", line, what);
        ++fails;
    }
}

static void setz(int on)
{
    opts['z' - 'a'] = on;
    symboot();
}

// Position of a symbol in its bucket's chain, -1 when absent.
static int chainpos(const symrec* s, int bucket)
{
    int i = 0;
    for (symrec* p = symhash[bucket]; p; p = p->sy_next, ++i)
        if (p == s)
            return i;
    return -1;
}

static int symtotal()
{
    int n = 0;
    for (symrec* b : symhash)
        for (symrec* s = b; s; s = s->sy_next)
            ++n;
    return n;
}

static void hashes()
{
    CHECK(namehash("", 0) == 0);
    CHECK(namehash("ABC", 0) == ((65 + 66 + 67) & 0x3F));
    CHECK(namehash("ABC", 1) == ((97 + 98 + 99) & 0x3F));
    CHECK(namehash("abc", 0) == namehash("ABC", 1));
    // The sum is 8 bits: 0xFF + 0xFF + 0x02 = 0x200 gives 0.
    CHECK(namehash("\xFF\xFF\x02", 0) == 0);
    // Folding takes the low 7 bits, the plain hash the unsigned byte.
    CHECK(namehash("\xC1", 1) == ('a' & 0x3F));
    CHECK(namehash("\xC1", 0) == (0xC1 & 0x3F));

    CHECK(namecmp("loop", "loop", 0) == 1);
    CHECK(namecmp("loop", "Loop", 0) == 0);
    CHECK(namecmp("loop", "LOOP", 1) == 1);
    CHECK(namecmp("loop", "loops", 1) == 0);
    CHECK(namecmp("loops", "loop", 0) == 0);
    CHECK(namecmp("", "", 0) == 1);
    CHECK(namecmp("a\xC2", "AB", 1) == 1);
    CHECK(namecmp("a\xC2", "aB", 0) == 0);
    CHECK(namecmp("a\x80", "a", 1) == 0);
}

static void predefined()
{
    setz(0);
    CHECK(lcsym && std::strcmp(lcsym->sy_name, ".") == 0);
    CHECK(lcsym->sy_kind == 1 && lcsym->sy_attr == 0);
    CHECK(abssym->sy_kind == 1 && abssym->sy_attr == 0x06);
    CHECK(cpusym->sy_attr == 0x05 && hlsym->sy_attr == 0x05 && mcrsym->sy_attr == 0x45);
    CHECK(findsym(".") == lcsym && findsym(".__.ABS.") == abssym);
    CHECK(findsym(".__.CPU.") == cpusym && findsym(".__.H$L.") == hlsym);
    CHECK(findsym(".__.$$$.") == mcrsym);
    CHECK(findsym(".__.h$l.") == nullptr);
    CHECK(chainpos(hlsym, namehash(".__.H$L.", 0)) >= 0);
    CHECK(symtotal() == 5);
    CHECK(lcsym->sy_value == 0 && lcsym->sy_area == nullptr && lcsym->sy_prev == 0);
    CHECK(arealist == &_DATA && banklist == &_DSEG);
    setz(1);
    CHECK(findsym(".__.h$l.") == hlsym);
    CHECK(chainpos(hlsym, namehash(".__.H$L.", 1)) >= 0);
    setz(0);
}

static void operations()
{
    setz(0);
    opentry* b = findop(".byte");
    CHECK(b && b->op_type == OP_DATA && b->op_value == 1);
    CHECK(findop(".BYTE") == b && findop(".Byte") == b);
    CHECK(findop(".byt") == nullptr && findop(".bytes") == nullptr);
    CHECK(findop(".opcode") != nullptr && (findop(".opcode")->op_flags & OPF_LAST));
    // Every row is in its folded bucket.
    int rows = 0;
    for (opentry* op = mne;; ++op) {
        ++rows;
        int found = 0;
        for (opentry* p = ophash[namehash(op->op_name, 1)]; p; p = p->op_link)
            if (p == op)
                found = 1;
        CHECK(found);
        if (op->op_flags & OPF_LAST)
            break;
    }
    CHECK(rows == 113);

    // Two rows with one name: the later row is found and heads the chain.
    opentry* first = findop(".blkb");
    opentry* later = findop(".even");
    CHECK(first && later && first < later);
    const char* keep = later->op_name;
    later->op_name = ".BLKB";
    symboot();
    CHECK(findop(".blkb") == later);
    int pos = 0, posfirst = -1, poslater = -1;
    for (opentry* p = ophash[namehash(".blkb", 1)]; p; p = p->op_link, ++pos) {
        if (p == first)
            posfirst = pos;
        if (p == later)
            poslater = pos;
    }
    CHECK(poslater >= 0 && posfirst > poslater);
    later->op_name = keep;
    symboot();
    CHECK(findop(".blkb") == first && findop(".even") == later);
}

static void entering()
{
    setz(0);
    symrec* s = entersym("Loop");
    CHECK(s && std::strcmp(s->sy_name, "Loop") == 0);
    CHECK(s->sy_kind == 0 && s->sy_attr == 0 && s->sy_area == nullptr && s->sy_index == 0);
    CHECK(s->sy_value == 0 && s->sy_prev == 0 && s->sy_lcl == nullptr && s->sy_text == nullptr);
    CHECK(entersym("Loop") == s && findsym("Loop") == s);
    CHECK(findsym("LOOP") == nullptr);
    symrec* t = entersym("LOOP");
    CHECK(t != s && symtotal() == 7);

    // New symbols go to the head of their bucket: "ab" and "ba" share one.
    symrec* ab = entersym("ab");
    symrec* ba = entersym("ba");
    int h = namehash("ab", 0);
    CHECK(namehash("ba", 0) == h && symhash[h] == ba && ba->sy_next == ab);

    // Bit 7 counts only under folding.
    symrec* x = entersym("x\xC1");
    CHECK(findsym("xA") == nullptr && findsym("xa") == nullptr && findsym("x\xC1") == x);

    setz(1);
    symrec* z = entersym("Loop");
    CHECK(entersym("LOOP") == z && findsym("loop") == z && symtotal() == 6);
    CHECK(chainpos(z, namehash("loop", 1)) == 0);
    symrec* y = entersym("y\xC1");
    CHECK(findsym("YA") == y && findsym("ya") == y);
    setz(0);
}

// Names that agree in their first 20 characters, names of 19, 20 and 21 characters, names
// of one key ('@' and '`' give the same key step), bit 7 and 0x80 under folding.
static void longnames()
{
    static const char* names[] = {
        "abcdefghijklmnopqrs", "abcdefghijklmnopqrst", "abcdefghijklmnopqrstu",
        "abcdefghijklmnopqrstv", "abcdefghijklmnopqrstuvwxyz_0", "abcdefghijklmnopqrstuvwxyz_1",
        "abcdefghijklmnopqrstu@", "abcdefghijklmnopqrstu`", "x@", "x`",
    };
    const int n = sizeof names / sizeof names[0];
    CHECK(namekey("x@") == namekey("x`") && namekey(names[6]) == namekey(names[7]));
    for (int z = 0; z < 2; ++z) {
        setz(z);
        symrec* s[n];
        for (int i = 0; i < n; ++i)
            s[i] = entersym(names[i]);
        int ok = 1;
        for (int i = 0; i < n; ++i) {
            if (findsym(names[i]) != s[i] || entersym(names[i]) != s[i])
                ok = 0;
            for (int j = 0; j < i; ++j)
                if (s[i] == s[j])
                    ok = 0;
        }
        CHECK(ok);
        CHECK(findsym("abcdefghijklmnopqr") == nullptr && findsym("abcdefghijklmnopqrstuvwxyz_") == nullptr);
        CHECK(findsym("abcdefghijklmnopqrstuvwxyz_01") == nullptr);
        CHECK((findsym("ABCDEFGHIJKLMNOPQRSTUVWXYZ_1") == s[5]) == (z == 1));
        CHECK((findsym("abcdefghijklmnopqrsT") == s[1]) == (z == 1));
        symrec* a = entersym("a\xC2");
        symrec* b = entersym("q\x80");
        CHECK((findsym("aB") == a) == (z == 1) && findsym("q") == nullptr && findsym("q\x80") == b);
        CHECK(symtotal() == n + 7);
    }
    setz(0);
}

// A later pass tries the symbol of the same lookup of the first pass: the same lookups, the
// same lookups in another order and with others between, and lookups the first pass did not make.
static void passes()
{
    setz(0);
    const int N = 3000;
    static symrec* sym[N];
    char name[40];
    auto nameof = [&](int i) {
        std::snprintf(name, sizeof name, i % 3 ? "p%d" : "pass_symbol_with_a_long_name_%d", i);
        return name;
    };
    for (int i = 0; i < N; ++i)
        sym[i] = entersym(nameof(i));
    symrestart();
    int ok = 1;
    for (int i = 0; i < N; ++i) {
        if (findsym(nameof((i * 7) % N)) != sym[(i * 7) % N])
            ok = 0;
        if (findsym(nameof(N + i)))
            ok = 0;
    }
    symrec* late = entersym("late");
    CHECK(ok && late && findsym("late") == late);
    for (int pass = 0; pass < 3; ++pass) {
        symrestart();
        ok = 1;
        for (int i = 0; i < N; ++i) {
            int k = pass == 1 ? (i * 11) % N : (i * 7) % N;
            if (findsym(nameof(k)) != sym[k])
                ok = 0;
            if (pass == 2 && entersym(nameof(N + i)) == nullptr)
                ok = 0;
            else if (pass < 2 && findsym(nameof(N + i)))
                ok = 0;
        }
        CHECK(ok && findsym("late") == late && findsym("LATE") == nullptr);
    }
    CHECK(findsym(nameof(N + 5)) != nullptr && symtotal() == 2 * N + 6);

    // More lookups past the recent list than the first pass keeps: the later ones go to the
    // index alone.
    setz(0);
    const int M = 70000;
    static symrec* many[M];
    for (int i = 0; i < M; ++i)
        many[i] = entersym(nameof(i));
    for (int pass = 0; pass < 2; ++pass) {
        symrestart();
        ok = 1;
        for (int r = 0; r < 64; ++r)
            for (int i = 0; i < M; ++i)
                if (findsym(nameof((i + r) % M)) != many[(i + r) % M])
                    ok = 0;
        CHECK(ok && entersym("after") == findsym("after"));
    }
}

static void scopes()
{
    setz(0);
    symrec* def = entersym("def");
    def->sy_kind = 1;
    symrec* und = entersym("und");
    symrec* loc = entersym("loc");
    loc->sy_kind = 1;
    loc->sy_attr = S_LOCAL;
    symrec* uloc = entersym("uloc");
    uloc->sy_attr = S_LOCAL;
    allglob();
    CHECK((def->sy_attr & S_GLOBAL) && !(und->sy_attr & S_GLOBAL));
    CHECK(!(loc->sy_attr & S_GLOBAL) && !(lcsym->sy_attr & S_GLOBAL));
    CHECK(!(cpusym->sy_attr & S_GLOBAL) && !(hlsym->sy_attr & S_GLOBAL) && !(mcrsym->sy_attr & S_GLOBAL));
    CHECK(abssym->sy_attr & S_GLOBAL);
    undefglob();
    CHECK((und->sy_attr & S_GLOBAL) && !(uloc->sy_attr & S_GLOBAL) && !(loc->sy_attr & S_GLOBAL));
}

static void areas()
{
    setz(0);
    CHECK(findarea("_CODE") == &_CODE && findarea("_code") == &_CODE && findarea("_Data") == &_DATA);
    CHECK(findarea("_COD") == nullptr);
    CHECK(findbank("_cseg") == &_CSEG && findbank("_DSEG") == &_DSEG && findbank("_XSEG") == nullptr);
    CHECK(findarea("_CSEG") == nullptr && findbank("_CODE") == nullptr);

    // Areas and banks are put at the head of their lists; lookups see them at once.
    static arearec more[3000];
    static char names[3000][16];
    for (int i = 0; i < 3000; ++i) {
        std::snprintf(names[i], sizeof names[i], "Area%d", i);
        more[i] = arearec{};
        more[i].ar_name = names[i];
        more[i].ar_next = arealist;
        more[i].ar_index = (uint16_t)(arealist->ar_index + 1);
        arealist = &more[i];
        if (i < 5 || i % 500 == 0)
            CHECK(findarea(names[i]) == &more[i]);
    }
    int ok = 1;
    for (int i = 0; i < 3000; ++i) {
        char up[16];
        std::snprintf(up, sizeof up, "AREA%d", i);
        if (findarea(up) != &more[i])
            ok = 0;
    }
    CHECK(ok);
    CHECK(findarea("_code") == &_CODE && findarea("area3000") == nullptr);

    static bankrec bank = {nullptr, "Extra", nullptr, 2, 0, 0, 0, 0};
    bank.bk_next = banklist;
    banklist = &bank;
    CHECK(findbank("EXTRA") == &bank && findbank("_dseg") == &_DSEG);

    // A new head with a name already present is the one found.
    static arearec dup = {nullptr, nullptr, "_CODE", 0, 0, 0, 0, nullptr, 0};
    dup.ar_next = arealist;
    arealist = &dup;
    CHECK(findarea("_code") == &dup);

    symboot();
    CHECK(arealist == &_DATA && findarea("area1") == nullptr && findbank("extra") == nullptr);
    CHECK(findarea("_CODE") == &_CODE);
}

static void pool()
{
    int before = asmblk;
    char s100[101];
    std::memset(s100, 'x', 100);
    s100[100] = 0;
    const char* a = savestr("first");
    CHECK(a && std::strcmp(a, "first") == 0);
    // Fill the current block: a string longer than its rest starts a new block.
    int blocks = asmblk;
    const char* last = a;
    while (asmblk == blocks)
        last = savestr(s100);
    CHECK(std::strcmp(last, s100) == 0 && asmblk == blocks + 1);
    // The old block's rest is not used again, even for a short string.
    const char* shortone = savestr("y");
    CHECK(shortone == last + 101 && asmblk == blocks + 1);
    CHECK(asmblk > before);

    // A string longer than a block is still copied whole.
    static char big[3000];
    std::memset(big, 'b', sizeof big - 1);
    const char* cp = savestr(big);
    CHECK(std::strcmp(cp, big) == 0);

    char* m = (char*)getmem(40000);
    char* n = (char*)getmem(1);
    std::memset(m, 1, 40000);
    CHECK(m != n);
    CHECK(getmem(0) != nullptr);
}

static void many()
{
    setz(0);
    const int N = 200000;
    char name[32];
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < N; ++i) {
        std::snprintf(name, sizeof name, "sym%d", i);
        symrec* s = entersym(name);
        s->sy_value = (uint32_t)i;
    }
    int ok = 1;
    for (int i = 0; i < N; ++i) {
        std::snprintf(name, sizeof name, "sym%d", i);
        symrec* s = findsym(name);
        if (!s || s->sy_value != (uint32_t)i)
            ok = 0;
        std::snprintf(name, sizeof name, "SYM%d", i);
        if (findsym(name))
            ok = 0;
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    CHECK(ok);
    CHECK(symtotal() == N + 5);
    CHECK(secs < 5.0);
    if (secs >= 5.0)
        std::printf("200000 symbols took %.2f s\n", secs);
    // Bucket order is the order of the 64 chains, newest first.
    int h = namehash("sym0", 0);
    symrec* prev = nullptr;
    int inorder = 1;
    for (symrec* s = symhash[h]; s; s = s->sy_next) {
        if (prev && s->sy_name[0] == 's' && prev->sy_name[0] == 's' && prev->sy_value < s->sy_value)
            inorder = 0;
        prev = s;
    }
    CHECK(inorder);
}

int main()
{
    setaddrw(2);
    hashes();
    predefined();
    operations();
    entering();
    longnames();
    passes();
    scopes();
    areas();
    pool();
    many();
    freemem();
    // The tables can be built again after a release.
    symboot();
    CHECK(findsym(".") == lcsym && entersym("again") != nullptr && findop(".word") != nullptr);
    freemem();
    if (fails)
        std::printf("symbols: %d failed\n", fails);
    return fails != 0;
}
