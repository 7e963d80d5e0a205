// Unit test of the line reader: source files, inserted lines, pieces of long lines, include
// nesting and its directory rule, conditionals left open, and the pass restart.
#include "qvasm.h"
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

static int fails;

#define CHECK(cond) check((cond), #cond, __LINE__)
static void check(bool ok, const char* what, int line)
{
    if (!ok) {
        printf("reader.cpp:%d: failed: %s\n", line, what);
        ++fails;
    }
}

// Joins texts (with += only: g++ 12 warns falsely on some operator+ forms).
static std::string cat(std::initializer_list<std::string> parts)
{
    std::string s;
    for (const std::string& p : parts)
        s += p;
    return s;
}

static std::string num(int n) { return std::to_string(n); }

static void put(const fs::path& p, const std::string& text)
{
    fs::create_directories(p.parent_path());
    FILE* fp = fopen(p.string().c_str(), "wb");
    fwrite(text.data(), 1, text.size(), fp);
    fclose(fp);
}

// A source file of the command line, as the driver makes it.
static void addfile(const std::string& name)
{
    srcrec* r = (srcrec*)getmem(sizeof(srcrec));
    memset(r, 0, sizeof *r);
    r->objtyp = OBJ_ASM;
    mkfilspc(name.c_str(), "asm", 8);
    r->sr_handle = fopen(filspc, "r");
    r->sr_nameidx = (uint16_t)nameidx;
    r->sr_path = savestr(filspc);
    r->sr_base = savestr(basenm);
    r->sr_lstctl = 0x3FF;
    srcappend(r);
}

static void addline(const char* text, int counts)
{
    srcrec* r = (srcrec*)getmem(sizeof(srcrec));
    memset(r, 0, sizeof *r);
    r->objtyp = OBJ_LINE;
    r->sr_path = text;
    r->sr_lstctl = (uint16_t)counts;
    r->sr_base = "";
    srcappend(r);
}

static void startlist()
{
    srclist = firstasm = cursrc = nullptr;
}

// Reads every line of a pass; ".include", ".if" and ".endif" lines act as the directives
// would. Each entry: the number shown, the base name and the text.
static std::string pass(int* errs = nullptr)
{
    int e0 = errcount;
    std::string out;
    srcreset();
    condskip = condlevel = 0;
    lstctl = 0x3FF;
    while (nxtline()) {
        out += cat({num(srclineno()), " ", curbase, " ", linebuf, "\n"});
        lineptr = linebuf;
        if (!strncmp(linebuf, ".include ", 9)) {
            lineptr = linebuf + 8;
            errclear();
            try {
                incopen();
            } catch (qabort&) {
                out += "q\n";
            }
            if (errnlet)
                out += "!i\n";
        } else if (!strncmp(linebuf, ".if 0", 5)) {
            ++condlevel;
            ++condskip;
        } else if (!strncmp(linebuf, ".if 1", 5)) {
            ++condlevel;
        }
    }
    if (errs)
        *errs = errcount - e0;
    return out;
}

static void files(const fs::path& d)
{
    put(d / "a.asm", "a1\r\n\r\na3");
    put(d / "b.x", "b1\nb2\n");
    startlist();
    addline("\t.nlist", 0);
    addline("ins1", 1);
    addline("ins2", 1);
    addline("\t.list", 0);
    put(d / "c.asm", ".if 0\n");
    addfile((d / "a").string());
    addfile((d / "c").string());
    addfile((d / "b.x").string());
    std::string want =
        "0 a \t.nlist\n1 a ins1\n2 a ins2\n2 a \t.list\n"
        "1 a a1\n2 a \n3 a a3\n1 c .if 0\n1 b b1\n2 b b2\n";
    int errs = 0;
    std::string got = pass(&errs);
    CHECK(got == want);
    CHECK(errs == 1 && condskip == 0 && condlevel == 0);   // the .if left open in c.asm
    passno = 2;                      // the line as read is kept in pass 2 only
    CHECK(pass() == want);           // every file rewound at the next pass
    passno = 0;
    if (got != want)
        printf("got:\n%s", got.c_str());
    CHECK(strcmp(linecopy, "b2") == 0);
    srcclose();
}

static void pieces(const fs::path& d)
{
    std::string l379(379, 'x'), l380(380, 'y'), l1000(1000, 'z');
    put(d / "long.asm", cat({l379, "\n", l380, "\n", l1000, "\nend\n", l379}));
    startlist();
    addfile((d / "long.asm").string());
    std::string want = cat({"1 long ", l379, "\n2 long ", std::string(379, 'y'), "\n3 long y\n",
                            "4 long ", std::string(379, 'z'), "\n5 long ", std::string(379, 'z'),
                            "\n6 long ", std::string(242, 'z'), "\n7 long end\n8 long ", l379,
                            "\n"});
    std::string got = pass();
    CHECK(got == want);
    srcclose();
}

// Lines of every length up to 200 over several read-ahead blocks (their ends fall inside
// lines), with CRs and NULs before, at and after the line end: each line is delivered without
// its CRs and LF, and up to its first NUL.
static void blocks(const fs::path& d)
{
    std::string text, want;
    unsigned seed = 12345;
    auto rnd = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    int n = 0;
    while (text.size() < 300000) {
        std::string line;
        unsigned len = rnd(201);
        for (unsigned i = 0; i < len; ++i) {
            unsigned k = rnd(40);
            line += k == 0 ? '\r' : k == 1 ? '\0' : (char)('a' + rnd(26));
        }
        if (rnd(4) == 0)
            line += '\r';
        text += line + "\n";
        std::string shown = line.substr(0, line.find('\0'));
        std::string kept;
        for (char c : shown)
            if (c != '\r')
                kept += c;
        want += cat({num(++n), " blk ", kept, "\n"});
    }
    text += "tail";                  // no line end at the end of the file
    want += cat({num(++n), " blk tail\n"});
    put(d / "blk.asm", text);
    startlist();
    addfile((d / "blk.asm").string());
    std::string got = pass();
    CHECK(got == want);
    srcclose();
}

static void includes(const fs::path& d)
{
    for (int k = 1; k <= 7; ++k)
        put(d / cat({"n", num(k), ".inc"}),
            cat({"n", num(k), "\n.include \"n", num(k + 1), ".inc\"\nafter\n"}));
    put(d / "top.asm", ".include \"n1.inc\"\n.include \"sub/s.inc\"\n.include \"none.inc\"\n"
                       ".include \"open.inc\"\nlast\n");
    put(d / "sub" / "s.inc", "s1\n.include \"t.inc\"\n");
    put(d / "sub" / "t.inc", "t1\n");
    put(d / "t.inc", "wrong\n");
    put(d / "open.inc", ".if 0\nskipped\n");
    startlist();
    addfile("top.asm");
    std::string want = "1 top .include \"n1.inc\"\n";
    for (int k = 1; k <= 6; ++k)
        want += cat({"1 top n", num(k), "\n2 top .include \"n", num(k + 1), ".inc\"\n"});
    want += "!i\n";
    for (int k = 1; k <= 6; ++k)
        want += "3 top after\n";
    want += "2 top .include \"sub/s.inc\"\n1 top s1\n2 top .include \"t.inc\"\n1 top t1\n"
            "3 top .include \"none.inc\"\n!i\n4 top .include \"open.inc\"\n1 top .if 0\n"
            "2 top skipped\n5 top last\n";
    int errs = 0;
    std::string got = pass(&errs);
    CHECK(got == want);
    if (got != want)
        printf("got:\n%s", got.c_str());
    CHECK(errs == 3);                // seventh level, missing file, .if left open
    CHECK(maxinc == 6 && incdepth == 0);
    CHECK(condskip == 0 && condlevel == 0);
    CHECK(pass() == want && maxinc == 6);
    srcclose();
}

int main()
{
    fs::path d = fs::temp_directory_path() / cat({"qvreader", num((int)(fs::hash_value(fs::current_path()) & 0xFFFFF))});
    fs::remove_all(d);
    fs::create_directories(d);
    fs::path home = fs::current_path();
    fs::current_path(d);             // include names with a directory part are taken from here
    files(".");
    pieces(".");
    blocks(".");
    includes(".");
    fs::current_path(home);
    fs::remove_all(d);
    freemem();
    if (fails) {
        printf("%d checks failed\n", fails);
        return 1;
    }
    return 0;
}
