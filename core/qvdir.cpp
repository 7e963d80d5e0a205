// Core directives, conditional assembly, data, string and alignment directives.
#include "qvasm.h"
#include <cstring>

// Carries out the core's directives. coredir presets the listing type and branches on op_type to a
// handler, which reads its operands at lineptr and changes shared state such as the current area,
// the area and bank lists or the byte order. Conditionals enter through docond instead, which
// keeps one truth value and one saved skip count per open level and leaves the result in condskip.
// dopage and dolist consult condskip themselves, as they can act in skipped text. condreset
// empties the conditional state and the area stack together.
int condskip, condlevel, iifskip;
// Truth of each open level, indexed by condlevel. condopen increments before it stores, so levels
// use slots 1 to 10.
int condval[11];
// The value of condskip outside each level. Nonzero means the whole level lies in skipped text.
int condouter[11];
// areasp is the next free slot, so it runs from 0 to 16.
arearec* areastk[16];
int areasp;
// Empty until the first .module. condreset leaves it alone, so the same directive met again
// compares equal.
char modname[256];

// A word of a parenthesised option list and the bit it stands for.
struct wordbit {
    const char* name;
    uint16_t bit;
};

static const wordbit lstwords[] = {
    {"err", LC_ERR}, {"loc", LC_LOC}, {"bin", LC_BIN}, {"eqt", LC_EQT}, {"cyc", LC_CYC},
    {"lin", LC_LIN}, {"src", LC_SRC}, {"pag", LC_PAG}, {"lst", LC_LST}, {"md", LC_MD},
    {"me", LC_ME},   {"meb", LC_MEB}, {"mel", LC_MEL}, {nullptr, 0},
};

static const wordbit trcwords[] = {
    {"ins", 0x01}, {"asm", 0x02}, {"inc", 0x04}, {"mcr", 0x10}, {"rpt", 0x20}, {nullptr, 0},
};
// The sum of the bits in trcwords. A new word's bit must be added here as well, or dotrace strips
// it at its end.
constexpr int TRACEALL = 0x37;

// .area options: the "given" bit of the option's group and the value bits it sets.
// CSEG and DSEG take their unit bits from _CODE and _DATA when they are met.
struct areaopt {
    const char* name;
    // Marks that the source chose a value for this group, which sets an explicit default such as
    // con apart from no choice at all.
    uint16_t given;
    uint16_t value;
};

// The options of a pair share one given bit. The bank option is absent because it takes an
// argument, so doarea handles it first.
static const areaopt areaopts[] = {
    {"con", A_CONGIVEN, 0},     {"ovr", A_CONGIVEN, A_OVR},
    {"rel", A_ABSGIVEN, 0},     {"abs", A_ABSGIVEN, A_ABS},
    {"nopag", A_PAGGIVEN, 0},   {"pag", A_PAGGIVEN, A_PAG},
    {"cseg", A_SEGGIVEN, 0},    {"dseg", A_SEGGIVEN, A_DATA},
    {nullptr, 0, 0},
};

// Value bits that belong to an option group (CSEG/DSEG also own the unit bits).
static uint16_t grpmask(uint16_t given) {
    // Each given bit lies eight places above its value bit: A_CONGIVEN 0x0400 gives A_OVR 0x0004,
    // and A_SEGGIVEN gives 0x40 | 3 = 0x43. A new group has to keep that distance.
    return (uint16_t)((given >> 8) | (given == A_SEGGIVEN ? A_UNIT : 0));
}

static const wordbit* findword(const wordbit* t, const char* w) {
    for (; t->name; t++)
        if (namecmp(t->name, w, 1)) return t;
    return nullptr;
}

// Next entry of a parenthesised list whose '(' was read: 1 with the word in w ("!" for the
// reset mark), 0 at the closing ')'. *state is 0 before the first entry.
static int listword(char* w, int* state) {
    int c = nextnb();
    if (*state) {
        if (c == ')') return 0;
        if (c != ',') errsyntax();
        // A comma must be followed by an entry: in "(err,)" the ')' read here fails the letter
        // test below.
        c = nextnb();
    } else if (c == ')') {
        // An empty list "()" is accepted.
        return 0;
    }
    *state = 1;
    if (c == '!') {
        w[0] = '!';
        w[1] = 0;
        return 1;
    }
    if (!(ctype(c) & C_LTR)) errsyntax();
    scanid(w, c);
    return 1;
}

// A parenthesised list of words of table t: their bits in *mask, *bang set by '!'.
static void wordlist(const wordbit* t, int* mask, int* bang) {
    char w[NAMESIZE];
    int state = 0;
    while (listword(w, &state)) {
        // The mark is only noted, and the callers apply it before the words, so its place in the
        // list does not matter.
        if (w[0] == '!') {
            *bang = 1;
            continue;
        }
        const wordbit* r = findword(t, w);
        if (r)
            *mask |= r->bit;
        else
            errlet('u');
    }
}

// The two unit bits hold the size less one, giving 1 to 4 bytes per address in the current area.
static int unitsize() { return (lcsym->sy_area->ar_attr & A_UNIT) + 1; }

// ---------------------------------------------------------------- option and naming directives

// .enabl / .dsabl (word, ...): csn here, every other word for the back end.
static void doenabl(int value) {
    int c = nextnb();
    if (c != '(') {
        backch(c);
        return;
    }
    char w[NAMESIZE];
    int state = 0;
    while (listword(w, &state)) {
        // A word is refused with 'u' when there is no opthook or the hook returns 0. The reset
        // mark has no meaning here and is refused too.
        if (w[0] != '!' && namecmp(w, "csn", 1))
            csnflag = value;
        else if (w[0] == '!' || !opthook || !opthook(w, value & 0xFFFF))
            errlet('u');
    }
}

// .title / .sbttl: the rest of the line, comment included, at most 79 characters.
static void dotitle(int value) {
    char* dst = value ? subtitle : title;
    int c = nextnb();
    if (c == 0) {
        dst[0] = 0;
        return;
    }
    // nextnb has already stepped over the first character of the text, so the start is one back.
    char* start = lineptr - 1;
    size_t n = std::strlen(start);
    std::memcpy(dst, start, n < 79 ? n : 79);
    // The terminator can land at index 79, so both title buffers need at least 80 bytes.
    dst[n < 79 ? n : 79] = 0;
    // The cursor goes to the end of the line, so that no part of the title is parsed as operands
    // or as a comment.
    lineptr = start + n;
}

static void domodule() {
    char name[NAMESIZE];
    scanname(name, -1);
    // The first name is kept for good; a later .module has to repeat it or gets 'm'.
    if (modname[0] == 0) {
        std::memcpy(modname, name, sizeof modname);
        modname[sizeof modname - 1] = 0;
    } else if (!namecmp(modname, name, 1)) {
        errlet('m');
    }
}

// .incbin "file" [, [offset] [, count]]: the file's bytes as absolute bytes.
static void doincbin() {
    char fn[512];
    const char* path = curpath ? curpath : "";
    size_t plen = (size_t)(curnameidx > 0 ? curnameidx : 0);
    // The first curnameidx characters of the current path become the prefix for the name:
    // "src/main.asm" with index 4 gives "src/". The two limits keep the copy inside the path and
    // leave room for the NUL.
    if (plen > std::strlen(path)) plen = std::strlen(path);
    if (plen > sizeof fn - 1) plen = sizeof fn - 1;
    std::memcpy(fn, path, plen);
    fn[plen] = 0;
    char* name = fn + plen;
    scanstr(name, (int)(sizeof fn - plen));
    uint32_t offset = 0, count = 0xFFFFFFFF;
    if (chkcomma(0)) {
        // Either number can be left out. In .incbin "f",,16 the second comma is still at the
        // cursor, so the offset stays 0 and 16 is read as the count.
        if (hasmore() && *lineptr != ',') offset = evalconst();
        if (chkcomma(0) && hasmore()) count = evalconst();
    }
    // A name for which nameoffs returns nonzero is used as written; any other is opened with the
    // prefix in front.
    mkfilspc(nameoffs(name) ? name : fn, "", 8);
    // The offset is taken as a signed 16-bit number, so 0xFFFF becomes -1 and is refused below.
    int16_t off = (int16_t)(offset & 0xFFFF);
    FILE* fp = std::fopen(filspc, "rb");
    if (!fp) {
        errmsg('i', "File not found.");
        return;
    }
    if (off < 0) {
        std::fclose(fp);
        errmsg('i', "Offset before Start-Of-File.");
        return;
    }
    // Seeking past the end of a file can succeed, so one byte is read as a probe and the position
    // is set again. An empty file therefore fails even at offset 0.
    if (std::fseek(fp, off, SEEK_SET) != 0 || std::fgetc(fp) == EOF || std::fseek(fp, off, SEEK_SET) != 0) {
        std::fclose(fp);
        errmsg('i', "Offset past End-Of-File.");
        return;
    }
    int c;
    // The count is tested before the read, so 0 consumes nothing. A file shorter than the count
    // simply ends the loop.
    while (count != 0 && (c = std::fgetc(fp)) != EOF) {
        outabs1((uint32_t)c);
        count--;
    }
    std::fclose(fp);
    lsttype = 4;
}

// ---------------------------------------------------------------- areas and banks

static void doarea() {
    // The options are gathered first, groups named in given and their bits in val, and only then
    // merged into an area. A syntax error in the list thus leaves the areas unchanged.
    char name[NAMESIZE], w[NAMESIZE];
    scanid(name, -1);
    uint16_t given = 0, val = 0;
    bankrec* bank = nullptr;
    int c = nextnb();
    if (c == '(') {
        int state = 0;
        while (listword(w, &state)) {
            if (namecmp(w, "bank", 1)) {
                if (nextnb() != '=') errsyntax();
                char bn[NAMESIZE];
                scanid(bn, -1);
                bankrec* b = findbank(bn);
                // An unknown bank leaves A_BANKGIVEN clear, so the area's bank is not touched.
                if (!b) {
                    errlet('u');
                    continue;
                }
                bank = b;
                given |= A_BANKGIVEN;
                val |= A_BANK;
                continue;
            }
            const areaopt* o = areaopts;
            while (o->name && !namecmp(o->name, w, 1)) o++;
            if (!o->name) {
                errlet('u');
                continue;
            }
            uint16_t v = o->value;
            // The segment words take the unit size of the predefined area along: if _DATA has unit
            // bits 1, dseg yields 0x41.
            if (o->given == A_SEGGIVEN)
                v = v ? (uint16_t)(A_DATA | (_DATA.ar_attr & A_UNIT)) : (uint16_t)(_CODE.ar_attr & A_UNIT);
            uint16_t m = grpmask(o->given);
            given |= o->given;
            // Clearing the group first makes the last word of a pair win: (ovr, con) ends with
            // A_OVR clear.
            val = (uint16_t)((val & ~m) | v);
        }
    } else {
        backch(c);
    }
    arearec* a = findarea(name);
    if (a) {
        static const uint16_t groups[] = {A_CONGIVEN, A_ABSGIVEN, A_PAGGIVEN, A_SEGGIVEN};
        for (uint16_t g : groups) {
            // Groups not named on this line are not compared, so a bare .area name just returns to
            // the area.
            if (!(given & g)) continue;
            uint16_t m = grpmask(g);
            if (a->ar_attr & g) {
                // Repeating the same choice is accepted. On a conflict the area keeps its first
                // value.
                if ((a->ar_attr & m) != (val & m)) errlet('m');
            } else {
                // The first explicit choice replaces the default and is marked as given.
                a->ar_attr = (uint16_t)((a->ar_attr & ~m) | g | (val & m));
            }
        }
        if (given & A_BANKGIVEN) {
            if (a->ar_attr & A_BANKGIVEN) {
                if (a->ar_bank != bank) errlet('m');
            } else {
                a->ar_attr |= A_BANKGIVEN | A_BANK;
                a->ar_bank = bank;
            }
        }
    } else {
        a = (arearec*)getmem(sizeof(arearec));
        // New areas go to the front of the list. The index is read from the old head, so arealist
        // must not be empty.
        a->ar_next = arealist;
        a->ar_bank = (given & A_BANKGIVEN) ? bank : nullptr;
        a->ar_name = savestr(name);
        a->ar_index = (uint16_t)(arealist->ar_index + 1);
        a->ar_loc = 0;
        a->ar_fuzz = 0;
        // The given marks and the value bits occupy different bits, so one word holds both.
        a->ar_attr = (uint16_t)(given | val);
        // Without cseg or dseg the area counts in the units of _CODE.
        if (!(given & A_SEGGIVEN)) a->ar_attr |= _CODE.ar_attr & A_UNIT;
        a->ar_bndlist = nullptr;
        a->ar_bndry = 0;
        arealist = a;
    }
    setarea(a);
}

static void dopsharea() {
    // Slot 15 is the last one, so a seventeenth push is refused before anything is written.
    if (areasp >= 16) {
        errmsg('q', "Area Stack Is Full");
        return;
    }
    areastk[areasp++] = lcsym->sy_area;
}

static void dopoparea() {
    if (areasp <= 0) {
        errmsg('q', "Area Stack Is Empty");
        return;
    }
    // Returns to the area saved by the latest push, whatever .area lines came in between.
    setarea(areastk[--areasp]);
}

// .bank name [(BASE=, SIZE=, MAP=, FSFX=)].
static void dobank() {
    // As in doarea, all values are read into locals first, so a syntax error in the list changes
    // no bank.
    char name[NAMESIZE], w[NAMESIZE], fsfx[NAMESIZE];
    scanid(name, -1);
    uint16_t given = 0;
    uint32_t base = 0, size = 0, map = 0;
    fsfx[0] = 0;
    int c = nextnb();
    if (c == '(') {
        int state = 0;
        while (listword(w, &state)) {
            uint16_t bit = 0;
            if (namecmp(w, "base", 1))
                bit = BK_BASE;
            else if (namecmp(w, "size", 1))
                bit = BK_SIZE;
            else if (namecmp(w, "map", 1))
                bit = BK_MAP;
            else if (namecmp(w, "fsfx", 1))
                bit = BK_FSFX;
            if (!bit) {
                errlet('u');
                continue;
            }
            if (nextnb() != '=') errsyntax();
            if (bit == BK_FSFX) {
                c = nextnb();
                // Unlike a word of the list, a suffix can start with a digit.
                if (!(ctype(c) & (C_LTR | C_DIG))) errsyntax();
                scanid(fsfx, c);
            } else {
                uint32_t v = evalconst();
                if (bit == BK_BASE) base = v;
                if (bit == BK_SIZE) size = v;
                if (bit == BK_MAP) map = v;
            }
            // When a key is repeated in one list, its last value counts.
            given |= bit;
        }
    } else {
        backch(c);
    }
    bankrec* b = findbank(name);
    // A new bank takes the values as they are and becomes the list head. Its index comes from the
    // old head, so banklist must not be empty.
    if (!b) {
        b = (bankrec*)getmem(sizeof(bankrec));
        b->bk_next = banklist;
        b->bk_name = savestr(name);
        b->bk_fsfx = (given & BK_FSFX) ? savestr(fsfx) : nullptr;
        b->bk_index = (uint16_t)(banklist->bk_index + 1);
        b->bk_base = base;
        b->bk_size = size;
        b->bk_map = map;
        b->bk_attr = given;
        banklist = b;
        return;
    }
    // Pairs each mark with its field, so that the three numbers follow one merge rule.
    struct {
        uint16_t bit;
        uint32_t* field;
        uint32_t v;
    } nums[] = {{BK_BASE, &b->bk_base, base}, {BK_SIZE, &b->bk_size, size}, {BK_MAP, &b->bk_map, map}};
    for (auto& n : nums) {
        if (!(given & n.bit)) continue;
        if (b->bk_attr & n.bit) {
            // An equal value is accepted, so the same .bank line can be read again in a later
            // pass.
            if (*n.field != n.v) errlet('m');
        } else {
            *n.field = n.v;
            b->bk_attr |= n.bit;
        }
    }
    if (given & BK_FSFX) {
        if (b->bk_attr & BK_FSFX) {
            if (!namecmp(b->bk_fsfx ? b->bk_fsfx : "", fsfx, 1)) errlet('m');
        } else {
            // fsfx is a local buffer, so the bank must point at the copy from savestr.
            b->bk_fsfx = savestr(fsfx);
            b->bk_attr |= BK_FSFX;
        }
    }
}

// .org: only in an absolute area; elsewhere the expression is read and nothing moves.
static void doorg() {
    // Both bits are needed: an area that never named abs or rel is not enough, although nothing
    // contradicts it.
    if ((lcsym->sy_area->ar_attr & (A_ABS | A_ABSGIVEN)) == (A_ABS | A_ABSGIVEN)) {
        outbreak();
        lcsym->sy_value = evalconst();
        lstvalue = lcsym->sy_value;
    } else {
        errlet('o');
        evalconst();
    }
    outbreak();
    lsttype = 2;
}

// ---------------------------------------------------------------- symbols and values

static void doradix() {
    if (!hasmore()) {
        curradix = 10;
        return;
    }
    int c = nextch();
    // The letter is folded to lower case, and the mask keeps the index below 128.
    switch (chrfold[c & 0x7F]) {
    case 'b': curradix = 2; return;
    case 'o': case 'q': case '@': curradix = 8; return;
    case 'd': curradix = 10; return;
    case 'h': case 'x': curradix = 16; return;
    default: break;
    }
    backch(c);
    expval e;
    expclear(&e);
    evalexp(&e);
    uint32_t v = e.e_addr;
    // The operand must be a constant 2, 8, 10 or 16. The fallback to 10 is stored first because
    // errsyntax does not come back.
    if (!isconst(&e) || (v != 2 && v != 8 && v != 10 && v != 16)) {
        curradix = 10;
        errsyntax();
    }
    curradix = (int)v;
}

// .globl / .local name [, name ...].
static void doscope(int global) {
    char name[NAMESIZE];
    do {
        scanid(name, -1);
        // Each directive clears the other's bit, so for one name the last of .globl and .local
        // counts.
        symrec* s = entersym(name);
        if (global)
            s->sy_attr = (uint8_t)((s->sy_attr | S_GLOBAL) & ~S_LOCAL);
        else
            s->sy_attr = (uint8_t)((s->sy_attr | S_LOCAL) & ~S_GLOBAL);
    } while (chkcomma(0));
}

static void doequ(int kind) {
    char name[NAMESIZE];
    scanid(name, -1);
    chkcomma(1);
    setequ(name, kind);
}

static void domsg() {
    char buf[512];
    scanstr(buf, (int)sizeof buf);
    // The string is read in every pass to move the cursor, but printed in one pass so that it
    // appears once.
    if (passno == 2) std::printf("%s\n", buf);
}

// .assume / .error [expression]: 'e' for a nonzero value.
static void doerror() {
    // Without an operand the value stays 0 and no error is raised.
    uint32_t v = 0;
    if (hasmore()) {
        expval e;
        expclear(&e);
        evalexp(&e);
        v = e.e_addr;
    }
    if (v) errlet('e');
    lstvalue = v;
    lsttype = 5;
    eqtarea = nullptr;
}

// .msb n: the byte that '>' and byte selection pick.
static void domsb() {
    expval e;
    expclear(&e);
    evalexp(&e);
    if (!isconst(&e)) errlet('o');
    // Valid numbers are 0 to addrwidth - 1. The comparison is unsigned, so -1 reads as 0xFFFFFFFF
    // and is refused.
    if (e.e_addr < (uint32_t)addrwidth)
        msbsel = (int)e.e_addr;
    else
        errlet('o');
}

// .lohi (1) / .hilo (2): the target byte order.
static void doorder(int value) {
    uint32_t v = value == 1 ? 0 : 1;
    // After pass 0 the symbol still holds the order that was set last. A source that uses both
    // directives therefore gets 'm' in a later pass.
    if (passno > 0 && hlsym->sy_value != v) errlet('m');
    hlsym->sy_value = v;
}

// .end [address]: the address goes to the global symbol .__.END.; reading goes on.
static void doend() {
    if (!hasmore()) return;
    symrec* s = findsym(".__.END.");
    // A symbol already defined by other means than an assignment is not overwritten. The operand
    // is still evaluated to move the cursor past it.
    if (s && s->sy_kind == 1 && !(s->sy_attr & S_ASSIGN)) {
        errlet('m');
        expval e;
        expclear(&e);
        evalexp(&e);
        return;
    }
    setequ(".__.END.", 1);
}

// ---------------------------------------------------------------- data directives

void packbyte(int u, int c, uint32_t* word, int* k) {
    // k counts the bytes already in the unit. With u = 2 the bytes 0x12 and 0x34 make 0x1234 when
    // the high byte comes first, and 0x3412 otherwise. A caller has to write out a unit left
    // partly filled.
    uint32_t b = (uint32_t)(c & 0xFF);
    if (hlsym->sy_value) {
        (*k)++;
        *word |= b << (8 * (u - *k));
    } else {
        *word |= b << (8 * *k);
        (*k)++;
    }
    if (*k == u) {      // k runs from 1 to u, so this is the multiple of u
        outabsn(u, *word);
        *word = 0;
        *k = 0;
    }
}

static int outreln(int n, expval* e) {
    switch (n) {
    case 1: return outrel1(e, 0);
    case 2: return outrel2(e, 0);
    case 3: return outrel3(e, 0);
    default: return outrel4(e, 0);
    }
}

// The mask consists of the signed and the unsigned bit, so both must be set; RM_SIGNED alone is
// not a byte selection.
static int hasbytesel(const expval* e) { return (e->e_rlcf & RM_BYTESEL) == RM_BYTESEL; }

// .byte .word .3byte .4byte and their aliases: w bytes per value.
static void dodata(int w) {
    int u = unitsize();
    if (w > addrwidth) errlet('o');
    if (!hasmore()) {
        // Without operands one zero value is written.
        outabsn(w, 0);
        return;
    }
    uint32_t word = 0;
    int k = 0;
    do {
        expval e;
        expclear(&e);
        evalexp(&e);
        // A value is written whole when units are single bytes or exactly as wide as the value.
        // Otherwise .byte packs several values into a unit, and any other width gives each value a
        // full unit.
        if (u == 1 || u == w) {
            if (w != 1 && hasbytesel(&e)) errlet('o');
            outreln(w, &e);
        } else if (w == 1) {
            if (hasbytesel(&e)) errlet('o');
            // A byte inside a wider unit goes out through packbyte as a plain number, so the value
            // has to be absolute.
            needabs(&e);
            packbyte(u, (int)e.e_addr, &word, &k);
        } else {
            if (hasbytesel(&e)) errlet('o');
            outreln(u, &e);
        }
    } while (chkcomma(0));
    // Writes the last partial unit with zeros in the free bytes: .byte 1,2,3 in 2-byte units, low
    // byte first, gives 0x0201 and 0x0003.
    if (k) outabsn(u, word);
}

// .blkb .blkw .blk3 .blk4: reserve w * count bytes, rounded up to whole units.
static void doblk(int w) {
    if (w > addrwidth) errlet('o');
    expval e;
    expclear(&e);
    evalexp(&e);
    outroom(1000, 1000);
    uint64_t u = (uint64_t)unitsize();
    // The product is formed in 64 bits, since 4 times a large count overflows 32. As an example,
    // .blk3 5 is 15 bytes, which in 2-byte units takes (15 + 1) / 2 = 8 addresses.
    uint64_t n = (uint64_t)(uint32_t)w * e.e_addr;
    lcsym->sy_value += (uint32_t)((n + u - 1) / u);
    lsttype = 3;
}

// .ascii (0), .ascis (1), .asciz (2): delimited strings and (expression) items.
static void doascii(int value) {
    int u = unitsize();
    // word and k live across all items, so neighbouring strings share a unit instead of each
    // starting a new one.
    uint32_t word = 0;
    int k = 0;
    uint32_t count = 0;
    while (hasmore()) {
        int d = scandelim();
        if (d == '(') {
            char* open = lineptr - 1;
            char* p = lineptr;
            int depth = 1;
            for (; *p; p++) {
                if (*p == '(') depth++;
                if (*p == ')' && --depth == 0) break;
            }
            // Checked before the line is altered, so an unclosed parenthesis leaves the text
            // intact.
            if (!*p) errsyntax();
            // Only the text up to the matching ')' belongs to the expression.
            char keep = p[1];
            p[1] = 0;
            // Starts at the '(' itself, so evalexp reads a complete parenthesised expression.
            lineptr = open;
            expval e;
            expclear(&e);
            // A 'q' error leaves evalexp by exception, and the cut character must be put back on
            // that way too, or the line would stay short.
            try {
                evalexp(&e);
            } catch (qabort&) {
                p[1] = keep;
                throw;
            }
            p[1] = keep;
            lineptr = p + 1;
            needabs(&e);
            int b = (int)(e.e_addr & 0xFF);
            // For .ascis the top bit marks the final byte, so it is set only when no further item
            // follows.
            if (value == 1 && !hasmore()) b |= 0x80;
            packbyte(u, b, &word, &k);
            count++;
            continue;
        }
        int c;
        if (value != 1) {
            for (;;) {
                // In an area of 1-byte units a run of plain characters goes out in one call.
                if (u == 1) {
                    // The run stops at the closing delimiter, a backslash or the end of the line,
                    // and can be empty. strch then handles that character: a negative result ends
                    // the string, and after an escape the next run starts.
                    int n = 0;
                    for (int ch; (ch = lineptr[n] & 0x7F) != 0 && ch != d && ch != '\\';) ++n;
                    outabsrun(lineptr, n);
                    lineptr += n;
                }
                if ((c = strch(d)) < 0) break;
                packbyte(u, c, &word, &k);
            }
            continue;
        }
        // .ascis holds each character back until it is known whether it ends the last string.
        int pend = -1;
        while ((c = strch(d)) >= 0) {
            if (pend >= 0) packbyte(u, pend & 0x7F, &word, &k);
            pend = c;
            count++;
        }
        // With .ascis the string "AB" sends 0x41 when B is read, then 0x42 | 0x80 = 0xC2 here. If
        // another item follows, the top bit stays clear.
        if (pend >= 0) packbyte(u, (pend & 0x7F) | (hasmore() ? 0 : 0x80), &word, &k);
    }
    // The closing zero is packed like any other byte, so it can fill up a started unit.
    if (value == 2) packbyte(u, 0, &word, &k);
    // With no characters at all, a lone 0x80 still carries the end mark.
    if (value == 1 && count == 0) packbyte(u, 0x80, &word, &k);
    if (k) outabsn(u, word);
}

// ---------------------------------------------------------------- alignment

void areabndry(uint32_t n) {
    arearec* a = lcsym->sy_area;
    // 0x10000 in ar_bndry records an earlier overflow, so further boundaries are refused. With
    // both factors below it, the product formed further down fits in 32 bits.
    if (a->ar_bndry >= 0x10000 || n >= 0x10000) {
        errlet('c');
        return;
    }
    // .even and .odd pass 0 and 1; both count as a boundary of 2.
    if (n < 2) n = 2;
    for (bndnode* p = a->ar_bndlist; p; p = p->bn_next)
        if (p->bn_value == n) return;
    bndnode* nd = (bndnode*)getmem(sizeof(bndnode));
    nd->bn_value = n;
    nd->bn_next = a->ar_bndlist;
    a->ar_bndlist = nd;
    // The only boundary in the list is its own common multiple.
    if (!nd->bn_next) {
        a->ar_bndry = n;
        return;
    }
    // Every listed boundary divides B before and after each step, so B only shrinks.
    uint32_t B = a->ar_bndry * n;
    for (bool again = true; again;) {
        again = false;
        for (bndnode* p = a->ar_bndlist; p && !again; p = p->bn_next) {
            for (bndnode* q = a->ar_bndlist; q && !again; q = q->bn_next) {
                uint32_t c = p->bn_value % q->bn_value;
                if (c < 2) continue;
                // A remainder of two boundaries is tried as a common factor to divide out. With 4
                // present and 6 added, B starts at 24; 6 % 4 = 2 gives 12, which both divide, and
                // no later candidate passes.
                uint32_t d = B / c;
                // r becomes null only when every listed boundary divides d. The size test also
                // rejects d = 0, which would pass the remainder test.
                bndnode* r = a->ar_bndlist;
                while (r && d >= r->bn_value && d % r->bn_value == 0) r = r->bn_next;
                if (!r) {
                    B = d;
                    // Leaves both loops and scans again with the smaller B. Since c is at least 2,
                    // each step at least halves B, so the search ends.
                    again = true;
                }
            }
        }
    }
    if (B >= 0x10000) {
        B = 0x10000;
        errlet('c');
    }
    a->ar_bndry = B;
}

// .even (0), .odd (1), .bndry n (2).
static void dobndry(int value) {
    // A reference, so the assignments below move the location counter itself.
    uint32_t& lc = lcsym->sy_value;
    if (value == 0) {
        areabndry(0);
        outbreak();
        // An even address stays and 5 becomes 6; .odd below likewise keeps 5 and turns 4 into 5.
        lc = (lc + 1) & ~(uint32_t)1;
    } else if (value == 1) {
        areabndry(1);
        outbreak();
        lc |= 1;
    } else {
        uint32_t n = evalconst();
        // Zero is kept from the division. For n = 4 at 0x1001 the remainder is 1, so the counter
        // moves by 3 to 0x1004.
        if (n != 0) {
            uint32_t r = lc % n;
            if (r) lc += n - r;
        }
        areabndry(n);
        outbreak();
    }
    lstvalue = lc;
    lsttype = 2;
}

// ---------------------------------------------------------------- dispatch

void coredir(opentry* op) {
    int v = (int)op->op_value;
    // A preset that handlers override, so it has to come before the switch.
    lsttype = 1;
    switch (op->op_type) {
    case OP_ENABL: doenabl(v); break;
    case OP_TITLE: dotitle(v); break;
    case OP_MODULE: domodule(); break;
    case OP_INCLUDE:
        if (v == 0)
            incopen();
        else if (v == 1)
            doincbin();
        else
            errmsg('i', "Internal ___PST.C Error.");
        break;
    case OP_AREA:
        if (v == 0)
            doarea();
        else if (v == 1)
            dopsharea();
        else
            dopoparea();
        break;
    case OP_BANK: dobank(); break;
    case OP_ORG: doorg(); break;
    case OP_RADIX: doradix(); break;
    case OP_GLOBL: doscope(1); break;
    case OP_LOCAL: doscope(0); break;
    case OP_EQU: doequ(v); break;
    case OP_DATA: lsttype = 4; dodata(v); break;
    case OP_BLK: doblk(v); break;
    case OP_ASCII: lsttype = 4; doascii(v); break;
    case OP_DEFINE: dodefine(v); break;
    case OP_BNDRY: dobndry(v); break;
    case OP_MSG: domsg(); break;
    case OP_ERROR: doerror(); break;
    case OP_ORDER:
        if (v == 0)
            domsb();
        else
            doorder(v);
        break;
    case OP_END: doend(); break;
    // Types with entry points of their own, such as conditionals, .list, .page and .trace, have no
    // case and do nothing here.
    default: break;
    }
}

// .page [expression]: the next listed line starts a page.
void dopage() {
    lsttype = 0;
    int act = 1;
    // In skipped text the directive acts only if it has an operand that is not zero; elsewhere the
    // operand is not read here.
    if (condskip) act = hasmore() && evalconst() != 0;
    if (act) pageline = (lstctl & LC_PAG) ? 60 : 1;
}

// .list (0) / .nlist (1) [(words)] [expression].
void dolist(opentry* op) {
    int nlist = op->op_value == 1;
    int words = 0, bang = 0, force = 0, mask = 0;
    lsttype = 0;
    while (hasmore()) {
        int c = nextch();
        if (c == '(') {
            words = 1;
            wordlist(lstwords, &mask, &bang);
        } else if (c != ',') {
            backch(c);
            char* at = lineptr;
            force = evalconst() != 0;
            // An expression that consumed nothing would make the loop read the same character
            // forever.
            if (lineptr == at) errsyntax();
        }
    }
    // Skipped text changes the listing only with a nonzero expression. The operands are read
    // before this test because the expression is among them.
    if (condskip && !force) return;
    if (!words) {
        // 0x3FF covers the bits from err to md. The macro bits me, meb and mel lie above it and
        // have to be named.
        lstctl = nlist ? 0 : 0x3FF;
        return;
    }
    // The reset comes before the words: .list (!, err) leaves only LC_ERR, while .nlist (!, err)
    // leaves 0x3FF without it.
    if (bang) lstctl = nlist ? 0x3FF : 0;
    if (nlist)
        lstctl &= ~mask;
    else
        lstctl |= mask;
}

// .trace (0) / .ntrace (1) [(words)].
void dotrace(opentry* op) {
    int off = op->op_value == 1;
    // Without a list the directive concerns every trace word; an opened list starts from none.
    int mask = TRACEALL, bang = 0;
    int c = nextnb();
    if (c == '(') {
        mask = 0;
        wordlist(trcwords, &mask, &bang);
    } else {
        backch(c);
    }
    if (bang) traceflg = off ? TRACEALL : 0;
    if (off)
        traceflg &= ~mask;
    else
        traceflg |= mask;
    traceflg &= TRACEALL;
}

// ---------------------------------------------------------------- conditionals

// ".if word" / ".iif word": the row ".if<word>" / ".iif<word>" when it is a conditional
// with a condition of its own; otherwise the row itself with the cursor unchanged.
static opentry* condword(opentry* op) {
    char* save = lineptr;
    char w[NAMESIZE];
    // The word is glued to the prefix and looked up as a directive: ".if eq" becomes ".ifeq". For
    // ".if x" the name ".ifx" finds no conditional row, so the cursor goes back and x is read as
    // an expression.
    const char* pre = op->op_value == 0 ? ".if" : ".iif";
    size_t n = std::strlen(pre);
    std::memcpy(w, pre, n);
    int c = nextnb();
    if (c == 0) {
        lineptr = save;
        return op;
    }
    w[n++] = (char)c;
    while ((c = nextch()) != 0 && (ctype(c) & (C_LTR | C_DIG)))
        if (n < sizeof w - 1) w[n++] = (char)c;
    backch(c);
    w[n] = 0;
    opentry* r = findop(w);
    // Values 0 and 20 are the plain forms, which have no condition of their own and so cannot be
    // named by the word.
    if (!r || r->op_type != OP_IF || r->op_value == 0 || r->op_value == 20) {
        lineptr = save;
        return op;
    }
    optcomma();
    if (op->op_value == 20) chkcomma(0);
    return r;
}

// Blank macro-style argument: nothing follows, a comma comes first, or it reads empty.
static int argblank() {
    if (!hasmore()) return 1;
    // The comma is left unread for the caller.
    if (*lineptr == ',') return 1;
    char a[NAMESIZE];
    getmarg(a);
    return a[0] == 0;
}

// The truth of condition v (0, 4-15) read at the cursor.
static int condtrue(int v) {
    switch (v) {
    case 0: return evalconst() != 0;
    case 4:
    case 5: {
        char name[NAMESIZE];
        scanid(name, -1);
        defent* d = finddef(name);
        symrec* s = nullptr;
        // An active .define or a defined symbol counts. A symbol that has only been referred to
        // has kind 0 and does not.
        int t = (d && d->df_active) || ((s = findsym(name)) != nullptr && s->sy_kind == 1);
        return v == 4 ? t : !t;
    }
    // The sign tests view the value as a signed 32-bit number, so 0xFFFFFFFF counts as -1.
    case 6: return (int32_t)evalconst() > 0;
    case 7: return (int32_t)evalconst() < 0;
    case 8: return (int32_t)evalconst() >= 0;
    case 9: return (int32_t)evalconst() <= 0;
    case 10: return evalconst() == 0;
    case 11: return evalconst() != 0;
    case 12: return argblank();
    case 13: return !argblank();
    case 14:
    case 15: {
        char a[NAMESIZE], b[NAMESIZE];
        getmarg(a);
        chkcomma(0);
        getmarg(b);
        int t = namecmp(a, b, opt('z') != 0);
        return v == 14 ? t : !t;
    }
    default: errsyntax();
    }
}

static void condlist(int l) {
    // In a level within skipped text no condition was evaluated, so no truth value is listed.
    if (condouter[l]) {
        lsttype = 1;
        return;
    }
    lsttype = 5;
    lstvalue = (uint32_t)condval[l];
    eqtarea = nullptr;
}

// .if family: opens a level.
static void condopen(int v) {
    // Conditions in skipped text are not evaluated, so names undefined there cause no errors.
    int t = condskip ? 0 : condtrue(v);
    // Ten levels is the limit set by the arrays. The level is not opened, so condlevel and
    // condskip stay as they were.
    if (condlevel >= 10) {
        errlet('i');
        if (condskip) {
            lsttype = 1;
        } else {
            lsttype = 5;
            lstvalue = (uint32_t)t;
            eqtarea = nullptr;
        }
        return;
    }
    int l = ++condlevel;
    condval[l] = t;
    // Saved before the increment below, because closing the level restores it. Inside a false .if
    // the count is 1; a nested one saves 1, raises it to 2 and returns to 1 when closed.
    condouter[l] = condskip;
    if (!t) condskip++;
    condlist(l);
}

// Skip state of a sub-conditional (1 .iff, 2 .ift, 3 .iftf) for the level's truth.
static int subskip(int sub, int truth) {
    if (sub == 1) return truth ? 1 : 0;
    if (sub == 2) return truth ? 0 : 1;
    return 0;
}

// Returns nonzero only when a one-line form holds, so that the rest of its line is to be
// assembled. Block forms return 0 and act through condskip.
int docond(opentry* op) {
    int v = (int)op->op_value;
    lsttype = 1;
    if (v == 0 || v == 20) {
        op = condword(op);
        v = (int)op->op_value;
    }
    int oneline = v == 20 || (v >= 21 && v <= 35);
    // A block directive after a one-line sub-conditional acts on the state that the next
    // line would get back, so that state is made current first.
    if (!oneline && iifskip) {
        // iifskip holds the saved count plus one, so that 0 can mean nothing is saved: 2 restores
        // a condskip of 1.
        condskip = iifskip - 1;
        iifskip = 0;
    }
    // These forms refer to an open level; without one there is no slot to read, hence the 'i'.
    if (v == 40 || v == 41 || (v >= 1 && v <= 3) || (v >= 21 && v <= 23)) {
        if (condlevel == 0) {
            errlet('i');
            lsttype = 1;
            return 0;
        }
        int l = condlevel;
        if (v == 41) {
            condskip = condouter[l];
            condlevel--;
            lsttype = 1;
            return 0;
        }
        if (v == 40) {
            // Flips the level. When the outer text is skipped, condouter is nonzero and both
            // branches keep condskip nonzero, so nothing is switched on.
            if (condval[l]) {
                condskip = condouter[l] + 1;
                condval[l] = 0;
            } else {
                condskip = condouter[l];
                condval[l] = 1;
            }
            condlist(l);
            return 0;
        }
        // Within skipped text a sub-conditional must not turn assembly back on.
        if (condouter[l]) {
            lsttype = 1;
            return 0;
        }
        if (v <= 3) {
            condskip = subskip(v, condval[l]);
            lsttype = 5;
            lstvalue = condskip ? 0 : 1;
            eqtarea = nullptr;
            return 0;
        }
        // Only the first one-line sub-conditional saves the state. A second one before the restore
        // would otherwise save the temporary value.
        if (!iifskip) iifskip = condskip + 1;
        condskip = subskip(v - 20, condval[l]);
        chkcomma(0);
        lsttype = 1;
        return !condskip;
    }
    if (v == 0 || (v >= 4 && v <= 15)) {
        condopen(v);
        return 0;
    }
    if (v == 20 || (v >= 24 && v <= 35)) {
        if (condskip) return 0;
        // Subtracting 20 maps the one-line forms to the block conditions: 20 becomes 0, and 24 to
        // 35 become 4 to 15.
        int t = condtrue(v - 20);
        chkcomma(0);
        lsttype = 1;
        return t;
    }
    errsyntax();
}

// Also drops saved areas, so pushes without a matching pop do not carry over.
void condreset() {
    condskip = 0;
    condlevel = 0;
    iifskip = 0;
    std::memset(condval, 0, sizeof condval);
    std::memset(condouter, 0, sizeof condouter);
    areasp = 0;
}
