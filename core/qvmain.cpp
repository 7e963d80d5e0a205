// Driver: command line, output files, the pass loop, the main loop and statement processing.
#include "qvasm.h"
#include <cstdlib>
#include <cstring>
#include <ctime>

int opts[26];
int lstradix, optscans;
FILE *lstfp, *objfp, *hlrfp, *symfp;
char filspc[FILSPCSIZE];
int nameidx;
char basenm[FILSPCSIZE];
int passno, passcount, lastscan, lastforced, scanlimit;
uint32_t curfuzz, resfuzz;
int lsttype;
uint32_t lstvalue;
const char* eqtarea;
int lstcycles;
symrec* lblscope;
int impwidth, csnflag, curradix = 10, msbsel = 1;
uint32_t dpmask = 0xFF;
char runtime[32];

// Base path shared by the four output files. A name given with -o+ sets it; otherwise qvmain takes
// the first source argument up to the first dot of its file-name part, so "dir.x/prog.v2.asm"
// gives "dir.x/prog".
static const char* outbase = "";  // output base name (path without extension)
static const char* objext = "rel"; // object-file extension
static int quitting;               // asmquit entered: a second call only exits

// Large stdio buffers for the output files, which are written a line at a time: the default
// buffer would cost a system call every few lines. (The line reader reads large blocks itself.)
constexpr size_t FILEBUF = 1 << 16;
static char outbufs[4][FILEBUF];   // listing, object, hlr and symbol file

// Must be called right after the file is opened, since setvbuf has to come before other operations
// on the stream. The stream keeps using buf until it is closed, so buf must have static storage,
// and two open files must not share one row of outbufs.
static void bigbuf(FILE* fp, char* buf)
{
    std::setvbuf(fp, buf, _IOFBF, FILEBUF);
}

static const char* const helptext[] = {
    "Usage: [-Options] [-Option with arg] file1 [file2 ...]",
    "  -h   or NO ARGUMENTS  Show this help list",
    "Output:",
    "  -o   Enable  object output  (-o+ change file1[.rel])",
    "    -o+  Conditional Options   -o+[ ][name][.ext]",
    "    '-o+.ext'      (or)  '-o+  .ext'      ->  file1.ext ",
    "    '-o+name'      (or)  '-o+  name'      ->  name[.rel]",
    "    '-o+name.ext'  (or)  '-o+  name.ext'  ->   name.ext",
    "  -l   Create list   file1[.lst]   (file1  <-  name)",
    "  -s   Create symbol file1[.sym]   (file1  <-  name)",
    "Listing:",
    "  -d   Decimal listing",
    "  -q   Octal   listing",
    "  -x   Hex     listing (default)",
    "  -b   Display .define substitutions in listing",
    "  -bb  and display without .define substitutions",
    "  -c   Disable instruction cycle count in listing",
    "  -f   Flag relocatable references by  `   in listing file",
    "  -ff  Flag relocatable references by mode in listing file",
    "  -k   Disable error messages to listing file",
    "  -p   Disable automatic listing pagination",
    "  -u   Disable .list/.nlist processing",
    "  -w   Wide listing format for symbol table",
    "Assembly:",
    "  -i   Insert assembler line before input file(s)",
    "  -v   Enable out of range signed / unsigned errors",
    "  -n#  Set the maximum number of 'Pass 2' scans",
    "Symbols:",
    "  -a   All user symbols made global",
    "  -g   Undefined symbols made global",
    "  -z   Disable case sensitivity for symbols",
    "Debugging:",
    "  -j   Enable NoICE Debug Symbols",
    "  -y   Enable SDCC  Debug Symbols",
    "",
};

void showhelp() {
    std::printf("Qelvar Assembler %s  (%s)\n\n", "V06.00", mchtitle);
    for (const char* s : helptext) std::printf("%s\n", s);
}

// Single exit for a run that has begun work. It closes whichever output files are open, releases
// sources and memory, prints the -t statistics and exits with code. In this driver 3 means the run
// could not proceed, 2 means errors in the assembly and 0 success. Because it does not return,
// callers such as openfile need no failure path after it.
void asmquit(int code) {
    if (quitting) std::exit(code);
    quitting = 1;
    FILE** files[4] = {&lstfp, &hlrfp, &objfp, &symfp};
    for (FILE** f : files) {
        if (*f) std::fclose(*f);
        *f = nullptr;
    }
    srcclose();
    freemem();
    if (opt('t')) {
        if (scanlimit || optscans) {
            std::fprintf(stderr, "?Qelvar-Info-pass count                    = %3d\n", passcount);
            if (resfuzz) std::fprintf(stderr, "?Qelvar-Info-residual fuzz                 = %3d\n", (int)(int32_t)resfuzz);
        }
        std::fprintf(stderr, "?Qelvar-Info-maxinc(include file level)    = %3d\n", maxinc);
        std::fprintf(stderr, "?Qelvar-Info-maxmcr(macro expansion level) = %3d\n", maxmcr);
        std::fprintf(stderr, "?Qelvar-Info-mcrcnt(macro definitions)     = %3d\n", mcrcnt);
        std::fprintf(stderr, "?Qelvar-Info-mcrexe(macros executed)       = %3d\n", mcrexe);
        std::fprintf(stderr, "?Qelvar-Info-inlexe(inlines executed)      = %3d\n", inlexe);
        std::fprintf(stderr, "?Qelvar-Info-asmblk(1K Byte Allocations)   = %3d\n", asmblk);
        std::fprintf(stderr, "?Qelvar-Info-mcrblk(1K Byte Allocations)   = %3d\n", mcrblk);
        std::fprintf(stderr, "\n");
    }
    std::exit(code);
}

// Each search starts where the previous one ended, so the separators are stripped in the order
// colon, slash, backslash. For "c:lib/x.asm" the colon moves the start to 2 and the slash to 6,
// and 6 is returned. Without a separator the result is 0.
int nameoffs(const char* path) {
    const char* s = path;
    const char* q = std::strrchr(s, ':');
    if (q) s = q + 1;
    q = std::strrchr(s, '/');
    if (q) s = q + 1;
    q = std::strrchr(s, '\\');
    if (q) s = q + 1;
    return (int)(s - path);
}

// Builds filspc, nameidx and basenm, overwriting what the previous call left there. With flag 8 an
// extension already in name wins: "a.b" stays "a.b", "a." becomes "a", and only a name without a
// dot receives ext. Without flag 8 the text after the last dot of the file-name part is replaced
// by ext. Dots in directory names are left alone, because the search starts at nameidx.
void mkfilspc(const char* name, const char* ext, int flags) {
    size_t n = std::strlen(name);
    if (n >= 250) {
        std::fprintf(stderr, "?Qelvar-Error-<filspc to long> : \"%s\"\n", name);
        asmquit(3);
    }
    std::memcpy(filspc, name, n + 1);
    nameidx = nameoffs(filspc);
    char* fn = filspc + nameidx;
    char* dot = std::strrchr(fn, '.');
    size_t blen = dot ? (size_t)(dot - fn) : std::strlen(fn);
    std::memcpy(basenm, fn, blen);
    basenm[blen] = 0;
    if ((flags & 8) && dot) {
        if (dot[1] == 0) *dot = 0;
        return;
    }
    if (dot) *dot = 0;
    if (*ext) {
        size_t len = std::strlen(filspc);
        if (len < FILSPCSIZE - 1) filspc[len++] = '.';
        size_t room = FILSPCSIZE - 1 - len;
        size_t elen = std::strlen(ext);
        if (elen > room) elen = room;
        std::memcpy(filspc + len, ext, elen);
        filspc[len + elen] = 0;
    }
}

// In flags, bit 0 selects writing, bit 1 binary mode, and 8 keeps an extension already present in
// name. The result is never null, as a failed open ends the run with code 3.
FILE* openfile(const char* name, const char* ext, int flags) {
    static const char* const modes[4] = {"r", "w", "rb", "wb"};
    mkfilspc(name, ext, flags & 8);
    const char* mode = modes[flags & 3];
    FILE* fp = std::fopen(filspc, mode);
    if (!fp) {
        std::fprintf(stderr, "?Qelvar-Error-<cannot %s> : \"%s\"\n", mode[0] == 'w' ? "create" : "open", filspc);
        asmquit(3);
    }
    return fp;
}

// A pooled copy of the first n characters of s; longer texts (inserted lines, over-long names that
// only reach the "<filspc to long>" message) get a block of their own.
static const char* keepstr(const char* s, size_t n) {
    if (n < FILSPCSIZE) {
        char buf[FILSPCSIZE];
        std::memcpy(buf, s, n);
        buf[n] = 0;
        return savestr(buf);
    }
    if (n > 60000) n = 60000;
    char* p = (char*)getmem((unsigned)n + 1);
    std::memcpy(p, s, n);
    p[n] = 0;
    return p;
}

// The record is zeroed and both base names point at an empty string, so they can be read as text
// even for inserted lines. sr_path stays null until the caller fills it.
static srcrec* newsrc(int type) {
    srcrec* r = (srcrec*)getmem(sizeof(srcrec));
    std::memset(r, 0, sizeof *r);
    r->objtyp = (uint16_t)type;
    r->sr_base = r->sr_fbase = "";
    return r;
}

// Queues text as a one-line source after those already appended. counts travels in sr_lstctl: the
// driver passes 1 for a line the user gave with -i and 0 for the directives it adds itself.
void insline(const char* text, int counts) {
    srcrec* r = newsrc(OBJ_LINE);
    size_t n = std::strlen(text);
    if (n > READSIZE - 1) n = READSIZE - 1;   // as long as one physical source line
    r->sr_path = keepstr(text, n);
    r->sr_lstctl = (uint16_t)counts;
    srcappend(r);
}

int int32size() { return sizeof(int32_t); }

// Reads the "-o+" forms after the 'o' at p (letter as typed); returns where the letters continue.
static char* objname(char* p, int letter, int& argi, int argc, char** argv, int& basegiven) {
    if (*p != '+') return p;
    ++p;
    const char* given;
    if (*p) {
        given = p;
        p += std::strlen(p);
    } else if (argi + 2 < argc) {
        // The next argument is taken only if at least one more follows it, which leaves room for a
        // source file. With "-o+ x.rel a.asm" argc is 4 and argi is 1, so 1 + 2 < 4 holds and
        // x.rel is used. argi is a reference, so the loop in qvmain does not see the name again.
        given = argv[++argi];
    } else {
        given = "";
    }
    if (!*given) {
        std::fprintf(stderr, "?Qelvar-Error-Missing [name][.ext] After -%c+", letter);
        asmquit(3);
    }
    if (given[0] == '.' && given[1] == 0) {
        std::fprintf(stderr, "?Qelvar-Error-Blank File Extension For -%c+\n", letter);
        asmquit(3);
    }
    // The name splits at the first dot after the directory: "out/p.a.b" gives base "out/p" and
    // extension "a.b". With ".ext" the length is zero, so outbase is left alone and basegiven
    // stays unset, letting the first source file supply the base.
    const char* dot = std::strchr(given + nameoffs(given), '.');
    size_t blen = dot ? (size_t)(dot - given) : std::strlen(given);
    if (blen) {
        outbase = keepstr(given, blen);
        basegiven = 1;
    }
    if (dot && dot[1]) objext = keepstr(dot + 1, std::strlen(dot + 1));
    return p;
}

// One option argument (after its '-').
static void optarg(char* p, int& argi, int argc, char** argv, int& basegiven) {
    // Letters may be bundled behind one '-', in either case, and they are counted rather than just
    // set, so "-bb" leaves 2 in the counter of 'b'. objname returns a pointer to the end of the
    // text when it used the rest of the argument as a name, which ends this loop.
    while (*p) {
        int ch = (unsigned char)*p++;
        int lc = (ch >= 'A' && ch <= 'Z') ? ch + ('a' - 'A') : ch;
        switch (lc) {
        case 'a': case 'b': case 'c': case 'f': case 'g': case 'k': case 'l': case 'p':
        case 'r': case 's': case 't': case 'u': case 'v': case 'w': case 'y': case 'z':
            opts[lc - 'a']++;
            break;
        case 'd': lstradix = 2; break;
        case 'q': lstradix = 1; break;
        case 'x': lstradix = 0; break;
        case 'h':
            showhelp();
            std::exit(0);
        case 'i':
            if (opts['i' - 'a'] < 0) opts['i' - 'a'] = 0;
            // Each 'i' announces one line to insert. qvmain uses up one count for each non-option
            // argument, so "-ii" makes the next two such arguments inserted lines rather than file
            // names.
            opts['i' - 'a']++;
            break;
        case 'j':
            opts['j' - 'a']++;
            // Counting 'o' as well makes -j alone open the object file.
            opts['o' - 'a']++;
            break;
        case 'n':
            while (*p >= '0' && *p <= '9') optscans = (int16_t)(optscans * 10 + (*p++ - '0'));
            // "-n" without digits, or "-n0", is stored as -1 because 0 means the option was not
            // given and the back end's scanlimit applies.
            if (optscans == 0) optscans = -1;
            break;
        case 'o':
            opts['o' - 'a']++;
            p = objname(p, ch, argi, argc, argv, basegiven);
            break;
        default:
            std::fprintf(stderr, "?Qelvar-Warning-Unkown option -%c ignored\n", ch);
            break;
        }
    }
}

// A source file named on the command line.
static void addsource(const char* arg) {
    srcrec* r = newsrc(OBJ_ASM);
    // openfile must come first: it leaves the completed path in filspc, its name offset in nameidx
    // and the bare name in basenm. The next openfile overwrites these, hence the savestr copies.
    // Sources are opened while the arguments are read, so one that cannot be opened ends the run
    // before any output file is created.
    r->sr_handle = openfile(arg, mchsrcext, 8);
    r->sr_nameidx = (uint16_t)nameidx;
    r->sr_path = savestr(filspc);
    r->sr_base = r->sr_fbase = savestr(basenm);
    r->sr_lstctl = 0x3FF;
    srcappend(r);
}

// Index of the n$ local labels by owning label and number, so that lookups stay constant time.
struct lclnode {
    lclnode* ln_next;
    symrec* ln_owner;
    lclrec* ln_rec;
};
constexpr int LCLBUCKETS = 1024;
constexpr uint16_t LCL_MULT = 0x08;   // lc_flags: defined twice in pass 0
static lclnode* lcltab[LCLBUCKETS];

static unsigned lclhash(const symrec* s, uint32_t n) {
    // The shift mixes higher address bits into the low ten that select the bucket. The multiplier
    // is odd, so up to 1024 consecutive numbers under one label land in different buckets.
    uintptr_t h = (uintptr_t)s;
    h ^= h >> 11;
    return (unsigned)(h + n * 2654435761u) & (LCLBUCKETS - 1);
}

// Both owner and number must match, since different labels can own the same n$. The index is not
// cleared between passes, so a later pass finds the record made earlier and can compare its
// location.
lclrec* lclfind(symrec* scope, uint32_t n) {
    for (lclnode* p = lcltab[lclhash(scope, n)]; p; p = p->ln_next)
        if (p->ln_owner == scope && p->ln_rec->lc_num == n) return p->ln_rec;
    return nullptr;
}

// The record starts at the current location, so the phase check that deflocal makes right
// afterwards finds no difference for a new label. It is linked twice: into the owner's own chain
// and into the bucket used by lclfind.
static lclrec* lclnew(symrec* scope, uint32_t n) {
    lclrec* r = (lclrec*)getmem(sizeof(lclrec));
    r->lc_next = scope->sy_lcl;
    r->lc_num = n;
    r->lc_flags = 0;
    r->lc_area = lcsym->sy_area;
    r->lc_value = lcsym->sy_value;
    scope->sy_lcl = r;
    lclnode* p = (lclnode*)getmem(sizeof(lclnode));
    unsigned h = lclhash(scope, n);
    p->ln_next = lcltab[h];
    p->ln_owner = scope;
    p->ln_rec = r;
    lcltab[h] = p;
    return r;
}

// Decides whether another scan is needed. The main loop increments passno after this call, so
// setting it to 0 here leads to pass 1 again, while leaving it at 1 leads to pass 2. All values
// must be compared with sy_prev before sy_prev is refreshed for the next scan.
void endpass() {
    // Values are compared in memory order; the warnings of the last pass go in bucket order.
    int changed = 0;
    for (unsigned i = 0; i < symnum; ++i)
        if (symlist[i]->sy_value != symlist[i]->sy_prev) changed = 1;
    if (changed && passno == 2)
        for (symrec* b : symhash)
            for (symrec* s = b; s; s = s->sy_next)
                if (s->sy_value != s->sy_prev)
                    std::fprintf(stderr, "?Qelvar-Warning-Value of \"%s\" is changing\n", s->sy_name);
    for (unsigned i = 0; i < symnum; ++i) symlist[i]->sy_prev = symlist[i]->sy_value;
    // The 3 added here and the 2 subtracted below make -n count the scans allowed for settling.
    // With "-n5" lim is 8. Pass 0 ends with passcount 1, the scans of pass 1 end with 2, 3, 4, 5
    // and 6, and at 6 >= 8 - 2 the fifth one stops the search. One final scan and pass 2 follow.
    int lim = optscans ? (optscans > 0 ? optscans + 3 : 0) : scanlimit;
    passcount++;
    if (lim == 0) {
        lastscan = passno == 0;
        lastforced = lastscan;      // one scan: nothing was compared
    } else {
        if (passno == 0 && opt('t')) std::fprintf(stderr, "?Qelvar-Info-pass = %d", passcount);
        // The scan that just ended was the final one. passno keeps its value 1, so the increment
        // in the main loop moves on to pass 2.
        if (lastscan) {
            if (opt('t')) std::fprintf(stderr, ",%d\n", passcount);
            lastscan = lastforced = 0;
        } else if (passno == 1) {
            if (opt('t')) std::fprintf(stderr, ",%d", passcount);
            int settled = curfuzz == 0 && !changed;
            if (passcount >= lim - 2 || settled) {
                lastscan = 1;
                lastforced = !settled;
            }
            passno = 0;
        }
    }
    resfuzz = curfuzz;
}

// The state every pass and every scan starts from.
static void passreset() {
    errcount = 0;
    exprcnt = 0;
    symrestart();
    if (passno == 1) {
        if (opt('g')) undefglob();
        if (opt('a')) allglob();
    }
    if (passno == 2 && opt('o')) outhead();
    srcreset();
    condreset();
    lstctl = 0x3FF;
    curradix = 10;
    pagecnt = 0;
    subtitle[0] = 0;
    pageline = 60;
    for (arearec* a = arealist; a; a = a->ar_next) a->ar_loc = a->ar_fuzz = 0;
    curfuzz = 0;
    msbsel = 1;
    dpmask = 0xFF;
    // Set directly instead of through setarea, which would first store the old location and fuzz
    // into the area being left and so undo the clearing done above.
    lcsym->sy_area = &_CODE;
    lcsym->sy_value = 0;
    outflush('I');
    outroom(0, 0);
    lblscope = lcsym;
    mcrreset();
    impwidth = 0;
    csnflag = 0;
    // Comes last, so the resets above cannot overwrite what the back end sets up here.
    mchinit();
}

void chkphase(arearec* a, uint32_t v) {
    if (a != lcsym->sy_area || v != lcsym->sy_value) errlet('p');
}

// Switches areas by saving the location and fuzz of the current area and loading those of a.
// Saving comes before loading, so calling it with the area already in force keeps the location and
// merely stores it in the area record.
void setarea(arearec* a) {
    if (arearec* cur = lcsym->sy_area) {
        cur->ar_fuzz = curfuzz;
        cur->ar_loc = lcsym->sy_value;
    }
    curfuzz = a->ar_fuzz;
    lcsym->sy_area = a;
    lcsym->sy_value = a->ar_loc;
    outbreak();
}

// The expression is evaluated before the symbol is changed, so "n = n + 1" uses the old n.
// Assigning to the location symbol moves the location counter instead; a value that is not in the
// current area gets error '.', though the offset is still stored.
void setequ(const char* name, int kind) {
    expval e;
    expclear(&e);
    noconv = 1;
    evalexp(&e);
    symrec* s = entersym(name);
    if (s == lcsym) {
        outbreak();
        if (e.e_flag || e.e_area != lcsym->sy_area) errlet('.');
        lcsym->sy_value = e.e_addr;
    } else {
        if (kind == 1) s->sy_attr = (uint8_t)((s->sy_attr | S_GLOBAL) & ~S_LOCAL);
        if (kind == 2) s->sy_attr = (uint8_t)((s->sy_attr | S_LOCAL) & ~S_GLOBAL);
        if (e.e_flag) {
            if (e.e_sym->sy_kind == 0) {
                errlet('r');
                errmsg('x', "global argument NOT ALLOWED in an equate");
            } else {
                s->sy_area = nullptr;
            }
        } else {
            s->sy_area = e.e_area;
        }
        s->sy_attr |= S_ASSIGN;
        s->sy_kind = 1;
        s->sy_value = e.e_addr;
        // A value that rests on an old one is marked 1, which differs from the current mark
        // because scannow() starts at 2. Other values get the mark of this pass or scan.
        s->sy_scan = e.e_old ? 1 : scannow();
    }
    lstvalue = s->sy_value;
    lsttype = 5;
    eqtarea = s->sy_area ? s->sy_area->ar_name : nullptr;
}

static int impset() { return impwidth >= 1 && impwidth <= 4; }

// One expression assembled as implicit data; 1 when a comma continues the line.
static int impdata() {
    expval e;
    expclear(&e);
    evalexp(&e);
    switch (impwidth) {
    case 1: outrel1(&e, 0); break;
    case 2: outrel2(&e, 0); break;
    case 3: outrel3(&e, 0); break;
    default: outrel4(&e, 0); break;
    }
    // The comma is consumed here, so the caller's loop starts directly at the next item. lsttype
    // becomes 4 only after the last item.
    if (nextch() == ',') return 1;
    lsttype = 4;
    return 0;
}

// n$: the local label n of the current label scope.
static void deflocal(uint32_t n) {
    lclrec* r = lclfind(lblscope, n);
    if (!r)
        r = lclnew(lblscope, n);
    else if (passno == 0)
        r->lc_flags |= LCL_MULT;
    // The flag stays in the record after pass 0, so in later passes every definition of a
    // duplicated label is reported, including the first.
    if (r->lc_flags & LCL_MULT) errlet('m');
    chkphase(r->lc_area, r->lc_value);
    // The old value must be read before it is replaced below. A label that stood at 0x110 in the
    // last scan and now stands at 0x10E gives a curfuzz of 2. A label that moved up gives a
    // wrapped negative number, which still counts as nonzero in endpass.
    curfuzz = r->lc_value - lcsym->sy_value;
    r->lc_area = lcsym->sy_area;
    r->lc_value = lcsym->sy_value;
    r->lc_scan = scannow();
    lsttype = 2;
}

static void deflabel(const char* name, uint32_t key, int global) {
    symrec* s = entersymk(name, key);
    // From here on, n$ labels belong to this label, so the same numbers can be used again under
    // the next one.
    lblscope = s;
    if (s == lcsym) errsyntax();
    // Only pass 0 can detect a duplicate this way, because later passes find sy_kind already set
    // by the first one. Symbols set by assignment are exempt here.
    if (passno == 0 && s->sy_kind == 1 && !(s->sy_attr & S_ASSIGN)) s->sy_attr |= S_MULT;
    if (s->sy_attr & S_MULT) errlet('m');
    s->sy_kind = 1;
    chkphase(s->sy_area, s->sy_value);
    curfuzz = s->sy_value - lcsym->sy_value;
    s->sy_area = lcsym->sy_area;
    s->sy_value = lcsym->sy_value;
    s->sy_scan = scannow();
    if (global) s->sy_attr |= S_GLOBAL;
    lsttype = 2;
}

// Processes one line as a series of statements: labels, equates and many directives loop back for
// more, while a return gives up the rest of the line. Skipped lines still pass through, since
// conditionals must be followed even there. Errors may leave by throwing qabort, which the main
// loop catches for each line.
void procline() {
    lstvalue = lcsym->sy_value;
    lsttype = 1;
    // iifskip holds the saved condskip plus 1, with 0 for nothing pending. A value of 1 therefore
    // restores condskip to 0 once the line with the one-line conditional is over.
    if (iifskip) {
        condskip = iifskip - 1;
        iifskip = 0;
    }
    if (mcrdir(255)) return;
    char id[NAMESIZE];
    for (;;) {
        int c = nextop();
        if (c == 0) return;
        char* start = lineptr - 1;
        if (ctype(c) & C_DIG) {
            if (condskip) return;
            uint32_t n = 0;
            while (ctype(c) & C_DIG) {
                n = n * 10 + (uint32_t)(c - '0');
                c = nextch();
            }
            if (c == '$' && nextch() == ':') {
                deflocal(n);
                continue;
            }
            if (!impset()) errsyntax();
            // The digits were read as decimal only to test for a local label. Going back lets
            // evalexp read the number itself: with byte-wide implicit data, "25,30" emits 25, and
            // the comma brings the loop back for 30.
            lineptr = start;
            if (impdata()) continue;
            return;
        }
        if (!(ctype(c) & C_LTR)) {
            if (condskip) return;
            errsyntax();
        }
        scanid(id, c);
        // Copied because scanning a second word, as in the equate test below, would replace idkey.
        uint32_t key = idkey;
        char* namend = lineptr;
        opentry* op = findopk(id, key);
        if (op && op->op_type == OP_CONST) errmsg('q', "Invalid Use Of A Predefined Constant");
        c = nextnb();
        if (c == ':') {
            if (condskip) return;
            int c2 = nextch();
            if (c2 != ':') backch(c2);
            deflabel(id, key, c2 == ':');
            continue;
        }
        if (c == '=') {
            if (condskip) return;
            int c2 = nextch();
            int kind = 0;
            if (c2 == ':')
                kind = 2;
            else if (c2 == '=')
                kind = 1;
            else
                backch(c2);
            setequ(id, kind);
            continue;
        }
        // Undoes the look-ahead so that whatever handles the name reads its operands from directly
        // behind it.
        lineptr = namend;
        // Only back-end rows and unknown names can be replaced by a macro.
        bool replaceable = !op || op->op_type == OP_WIDTH || op->op_type > OP_CONST;
        macdef* mac = replaceable ? mcrfind(id) : nullptr;
        if (!op && !mac && !condskip) {
            int c2 = nextnb();
            // Handles the form "name .equ expression", where an otherwise unknown name is followed
            // by an equate directive whose op_value gives the kind. If the second word is
            // something else, lineptr returns to the end of the first.
            if (ctype(c2) == C_LTR) {
                char word[NAMESIZE];
                scanid(word, c2);
                opentry* eq = findopk(word, idkey);
                if (eq && eq->op_type == OP_EQU) {
                    setequ(id, (int)eq->op_value);
                    continue;
                }
            }
            lineptr = namend;
        }
        lsttype = condskip ? 1 : 4;
        if (!op && !mac) {
            if (condskip) return;
            if (!impset()) {
                errlet('o');
                return;
            }
            lineptr = start;
            if (impdata()) continue;
            return;
        }
        int type = op ? op->op_type : 0;
        // These directives are dispatched before the condskip test below, because they must be
        // seen in skipped text too. docond, for one, has to meet the conditionals there in order
        // to end the skipping.
        switch (type) {
        case OP_PAGE:
            dopage();
            return;
        case OP_IF:
            if (docond(op)) continue;
            return;
        case OP_LIST:
            dolist(op);
            return;
        case OP_TRACE:
            dotrace(op);
            return;
        default:
            break;
        }
        if (condskip) return;
        if (type == OP_MACRO) {
            mcrdir((int)op->op_value);
            return;
        }
        // OP_WIDTH is left out so that a macro with the same name can take its place; without one
        // the row goes to machine().
        if (type >= OP_ENABL && type <= OP_END && type != OP_WIDTH) {
            coredir(op);
            continue;
        }
        if (mac) {
            // The body is not run here. mcrstart only queues the expansion in pendmcr, and its
            // lines arrive later through nxtline.
            mcrstart(mac);
            lsttype = 1;
        } else {
            machine(op);
        }
        // Debug records are made for statements read from source files, not for inserted lines or
        // macro expansions.
        if (passno == 1 && cursrc && cursrc->objtyp == OBJ_ASM && asmline != 0) {
            if (opt('j')) dbgnoice();
            if (opt('y')) dbgsdcc();
        }
    }
}

int qvmain(int argc, char** argv) {
    if (argc < 2) {
        showhelp();
        std::exit(0);
    }
    if (int32size() != 4) {
        std::fprintf(stderr, "?Qelvar-Error-Size of INT32 is not 32 bits.\n\n");
        std::exit(3);
    }
    std::printf("\n");

    int havesrc = 0, basegiven = 0;
    for (int i = 1; i < argc; i++) {
        char* a = argv[i];
        if (a[0] == '-') {
            if (havesrc) {
                showhelp();
                std::fprintf(stderr, "?Qelvar-Error-Options come first.\n");
                asmquit(3);
            }
            optarg(a + 1, i, argc, argv, basegiven);
        } else if (opts['i' - 'a'] >= 1) {
            opts['i' - 'a']--;
            // Keeps inserted lines out of the listing. For -i "x=1" prog.asm the queue becomes
            // .nlist, x=1, .list, .page, prog.asm, so listing resumes on a new page with the first
            // file.
            if (!srclist) insline("\t.nlist", 0);
            insline(a, 1);
        } else {
            if (!havesrc) {
                havesrc = 1;
                if (!basegiven) {
                    const char* dot = std::strchr(a + nameoffs(a), '.');
                    outbase = keepstr(a, dot ? (size_t)(dot - a) : std::strlen(a));
                }
                if (srclist) {
                    insline("\t.list", 0);
                    insline("\t.page", 0);
                }
            }
            addsource(a);
        }
    }
    if (!havesrc) {
        showhelp();
        std::fprintf(stderr, "?Qelvar-Error-Missing input file(s)\n");
        asmquit(3);
    }

    if (opt('l')) bigbuf(lstfp = openfile(outbase, "lst", 1), outbufs[0]);
    if (opt('o')) bigbuf(objfp = openfile(outbase, objext, 1), outbufs[1]);
    if (opt('l') && opt('o')) bigbuf(hlrfp = openfile(outbase, "hlr", 1), outbufs[2]);
    if (opt('s')) bigbuf(symfp = openfile(outbase, "sym", 1), outbufs[3]);

    setaddrw(2);
    symboot();
    std::time_t now = std::time(nullptr);
    const char* ct = std::ctime(&now);
    std::snprintf(runtime, sizeof runtime, "%.24s", ct ? ct : "");
    lstsrc = opt('b') ? linebuf : linecopy;

    passno = 0;
    while (passno < 3) {
        passreset();
        while (nxtline()) {
            lstclear();
            errclear();
            lineptr = linebuf;
            // Lines beginning with ";!" are copied to the object file during the final scan of
            // pass 1 alone, so repeated scans do not duplicate them.
            if (objfp && lastscan && passno == 1 && linebuf[0] == ';' && linebuf[1] == '!')
                std::fprintf(objfp, "%s\n", linebuf);
            lstcycles = 0x4000;
            try {
                procline();
            } catch (qabort&) {
                // A statement abandoned before its cycle count was finished lists no count.
                if ((lstcycles & 0xFF80) == 0x0080)
                    lstcycles = 0x4000;
            }
            if (linehook)
                linehook();
            if (passno == 2) {
                errshow();
                lstline();
            }
        }
        // Stores the final location of the area still in use into its record, which otherwise
        // happens only when the source switches areas.
        setarea(lcsym->sy_area);
        endpass();
        passno++;
    }

    if (condlevel) {
        errlet('i');
        std::fprintf(stderr, "?Qelvar-Error-<i> at end of assembly\n");
        std::fprintf(stderr, "              %s\n", errtext('i') ? errtext('i') : "");
    }
    if (opt('o')) outroom(1000, 1000);
    // The symbol tables go to the symbol file if there is one, and otherwise to the end of the
    // listing.
    if (symfp)
        lsttables(symfp);
    else if (lstfp)
        lsttables(lstfp);
    // passreset clears errcount, so the exit code reflects the last pass and not errors counted in
    // earlier scans.
    asmquit(errcount ? 2 : 0);
}

// Optional hooks, null unless something sets them, so a caller must test before calling, as the
// main loop does with linehook.
int (*opthook)(const char*, int);
int (*termhook)(expval*);
void (*linehook)();
