// Expression evaluator and the address width.
#include "qvasm.h"
#include <cstring>

int addrwidth = 2;
uint32_t addrmask = 0xFFFF, addrsign = 0x8000, addrpos = 0x7FFF;
int noconv, exprcnt;

static int evradix = 10;          // radix of the current evaluation (prefixes change it for one term)
static int evdepth;               // terms being read inside one another

// Every nesting level consumes at least one character of the line, so no real line gets
// this deep; the bound keeps a line from any other buffer from exhausting the stack.
constexpr int MAXDEPTH = 1000;

struct depthguard {
    depthguard() { ++evdepth; }
    ~depthguard() { --evdepth; }
};

// Clears the caller's no-conversion request and the held state however the evaluation ends.
struct convguard {
    ~convguard()
    {
        noconv = 0;
        convok = 0;
    }
};

// ---------------------------------------------------------------- address width

void setaddrw(int w)
{
    switch (w) {
    case 3:
        addrwidth = 3;
        addrmask = 0xFFFFFF;
        addrsign = 0x800000;
        addrpos = 0x7FFFFF;
        break;
    case 4:
        addrwidth = 4;
        addrmask = 0xFFFFFFFF;
        addrsign = 0x80000000;
        addrpos = 0x7FFFFFFF;
        break;
    default:
        addrwidth = 2;
        addrmask = 0xFFFF;
        addrsign = 0x8000;
        addrpos = 0x7FFF;
        break;
    }
}

// Sign extension from the address width, without a report.
static uint32_t fitval(uint32_t v) { return (v & addrsign) ? (v | ~addrpos) : (v & addrpos); }

uint32_t fitaddr(uint32_t v)
{
    if (opt('v')) {
        uint32_t hi = v & ~addrmask;
        if (hi != 0 && hi != ~addrmask)
            errlet('v');
    }
    return fitval(v);
}

// ---------------------------------------------------------------- small helpers

int isconst(const expval* e) { return !e->e_flag && !e->e_baseptr; }

void needabs(expval* e)
{
    if (e->e_flag || e->e_baseptr) {
        e->e_flag = 0;
        e->e_baseptr = nullptr;
        errreloc();
    }
}

// Values of the hexadecimal digits 0-9, A-F and a-f; 0xFF for every other character.
struct hextable {
    uint8_t v[128];
    constexpr hextable() : v()
    {
        for (int c = 0; c < 128; ++c)
            v[c] = c >= '0' && c <= '9' ? (uint8_t)(c - '0')
                 : c >= 'A' && c <= 'F' ? (uint8_t)(c - 'A' + 10)
                 : c >= 'a' && c <= 'f' ? (uint8_t)(c - 'a' + 10)
                 : 0xFF;
    }
};
static constexpr hextable hexdigs;

static int hexval(int c)
{
    if (c < 0 || c >= 128 || hexdigs.v[c] == 0xFF)
        return -1;
    return hexdigs.v[c];
}

int digval(int c, int radix)
{
    int v = hexval(c);
    if (v < 0)
        return -1;
    if (v >= radix) {
        errlet('k');
        return -1;
    }
    return v;
}

int isdigr(int c, int radix)
{
    int v = hexval(c);
    return v >= 0 && v < radix;
}

static int peekc(const char* p) { return *p & 0x7F; }

static int isdec(int c) { return c >= '0' && c <= '9'; }

int opprec(int op)
{
    switch (op) {
    case '*': case '/': case '%': return 10;
    case '+': case '-': return 7;
    case '<': case '>': return 5;
    case '^': return 4;
    case '&': return 3;
    case '|': return 1;
    }
    return 0;
}

// The radix of a prefix letter after '0' or '^', 0 when it is none; with csn only x counts.
static int prefixradix(int c)
{
    c = chrfold[c & 0x7F];
    if (csnflag)
        return c == 'x' ? 16 : 0;
    switch (c) {
    case 'b': return 2;
    case 'o': case 'q': return 8;
    case 'd': return 10;
    case 'h': case 'x': return 16;
    }
    return 0;
}

// ---------------------------------------------------------------- terms

// n$: a local label of the current label scope; lineptr stands after its last digit.
static void localterm(expval* e, const char* first)
{
    uint32_t n = 0;
    for (const char* p = first; p < lineptr; ++p)
        n = n * 10 + (uint32_t)(peekc(p) - '0');
    ++lineptr;                    // the '$'
    lclrec* r = lblscope ? lclfind(lblscope, n) : nullptr;
    if (!r) {
        errlet('u');
        e->e_addr = 0;
        return;
    }
    e->e_mode = 1;
    e->e_addr = r->lc_value;
    e->e_area = r->lc_area;
    if (r->lc_scan != scannow())
        e->e_old = 1;
}

// The digits of a radix from p on, each taken as nextch takes it; the character after them
// is read and put back as usual (a digit beyond the radix there is reported).
static uint32_t digits(char* p, int radix)
{
    uint32_t v = 0;
    int d;
    while ((d = digval(peekc(p), radix)) >= 0) {
        v = v * (uint32_t)radix + (uint32_t)d;
        ++p;
    }
    lineptr = p;
    backch(nextch());
    return v;
}

// A number from the digit at start; end stands after its decimal digits.
static void numterm(expval* e, char* start, char* end)
{
    uint32_t v = 0;
    if (peekc(end) == '.') {
        for (const char* q = start; q < end; ++q)
            v = v * 10 + (uint32_t)(peekc(q) - '0');
        lineptr = end + 1;
    } else {
        v = digits(start, evradix);
    }
    e->e_mode = 1;
    e->e_addr = fitaddr(v);
}

// A symbol or predefined-constant term by name.
static void symterm(expval* e, const char* name, uint32_t key)
{
    opentry* op = findopk(name, key);
    if (op && op->op_type == OP_CONST) {
        e->e_addr = op->op_value;
        return;
    }
    symrec* s = entersymk(name, key);
    e->e_mode = 1;
    if (s->sy_kind) {
        e->e_addr = s->sy_value;
        e->e_area = s->sy_area;
        // Set by a definition before this pass or scan: 1 .. scannow() - 1 (0: never).
        e->e_old |= (uint16_t)(s->sy_scan - 1) < (uint16_t)(scannow() - 1);
    } else if (s->sy_attr & S_GLOBAL) {
        e->e_flag = 1;
        e->e_sym = s;
        e->e_addr = 0;
    } else {
        errlet('u');
        e->e_addr = 0;
    }
}

// A word beginning with a letter: in radix 16 a word of hexadecimal digits that names
// no symbol is a number. Kept out of evalterm so that its buffer is not on every level.
[[gnu::noinline]] static void wordterm(expval* e, int c)
{
    char id[NAMESIZE];
    scanid(id, c);
    uint32_t key = idkey;
    if (evradix == 16 && (ctype(c) & C_HEX)) {
        uint32_t v = 0;
        const char* p = id;
        for (; *p; ++p) {
            int d = hexval(*p);
            if (d < 0)
                break;
            v = v * 16 + (uint32_t)d;
        }
        if (!*p && !findsymk(id, key)) {
            e->e_mode = 1;
            e->e_addr = fitaddr(v);
            return;
        }
    }
    symterm(e, id, key);
}

// After a radix prefix: digits of that radix, or else one term read in that radix.
static void radixterm(expval* e, int radix)
{
    int c = nextnb();
    if (isdigr(c, radix)) {
        uint32_t v = digits(lineptr - 1, radix);
        e->e_mode = 1;
        e->e_addr = fitaddr(v);
        return;
    }
    backch(c);
    int keep = evradix;
    evradix = radix;
    evalbin(e, 100);
    evradix = keep;
}

// A term from the digit c just read: a local label n$, a radix prefix 0x.. and the like, or a number.
static void digitterm(expval* e, int c)
{
    char* p = lineptr;
    while (isdec(peekc(p)))
        ++p;
    if (peekc(p) == '$') {
        char* first = lineptr - 1;
        lineptr = p;
        localterm(e, first);
        return;
    }
    if (c == '0') {
        int r = prefixradix(peekc(lineptr));
        if (r) {
            ++lineptr;
            radixterm(e, r);
            return;
        }
    }
    numterm(e, lineptr - 1, p);
}

void evalterm(expval* e)
{
    depthguard g;
    if (evdepth > MAXDEPTH)
        errsyntax();
    int c;
    do
        c = nextnb();
    while (c == '#' || c == '+');
    if (c == '(') {
        evalbin(e, 0);
        if (nextnb() != ')')
            errsyntax();
        return;
    }
    // A back end may read the term itself, from the cursor on its first character. Without
    // one, stepping back over that character and reading it again would change nothing; only
    // a character read as 0 with more behind it (one with just bit 7 set) is read past.
    if (termhook || c == 0) {
        backch(c);
        if (termhook && termhook(e))
            return;
        c = nextnb();
    }
    if (ctype(c) & C_DIG) {
        digitterm(e, c);
        return;
    }
    if ((ctype(c) & C_LTR) && c != '$') {
        wordterm(e, c);
        return;
    }
    switch (c) {
    case '\'':
        e->e_mode = 1;
        e->e_addr = (uint32_t)(strch(-1) & 0xFF);
        return;
    case '"': {
        uint32_t a = (uint32_t)(strch(-1) & 0xFF);
        uint32_t b = (uint32_t)(strch(-1) & 0xFF);
        uint32_t v = hlsym->sy_value ? (a << 8 | b) : (b << 8 | a);
        if (v & 0x8000)
            v |= 0xFFFF0000;
        e->e_mode = 1;
        e->e_addr = fitaddr(v);
        return;
    }
    case '-':
        evalbin(e, 100);
        needabs(e);
        e->e_addr = 0u - e->e_addr;
        return;
    case '~':
        evalbin(e, 100);
        needabs(e);
        e->e_addr = ~e->e_addr;
        return;
    case '<':
    case '>':
        evalbin(e, 100);
        if (isconst(e)) {
            if (c == '>') {
                unsigned sh = 8u * (unsigned)msbsel;
                e->e_addr = sh >= 32 ? 0 : e->e_addr >> sh;
            }
            e->e_addr &= 0xFF;
        } else if (c == '>') {
            e->e_rlcf |= RM_BYTESEL;
        }
        return;
    case '$': {
        int r = 0;
        switch (peekc(lineptr)) {
        case '#': r = 10; break;
        case '%': r = 2; break;
        case '&': r = 8; break;
        case '@': r = 16; break;
        }
        if (r) {
            ++lineptr;
            radixterm(e, r);
        } else {
            wordterm(e, c);
        }
        return;
    }
    case '^': {
        int r = prefixradix(peekc(lineptr));
        if (!r)
            errsyntax();
        ++lineptr;
        radixterm(e, r);
        return;
    }
    }
    errsyntax();
}

// ---------------------------------------------------------------- operators

// 'z' for a zero divisor; an absolute divisor is reported even while conversion is allowed.
static void zerodiv(int absdiv)
{
    if (!absdiv) {
        errlet('z');
        return;
    }
    int keep = convok;
    convok = 0;
    errlet('z');
    convok = keep;
}

void binop(int op, expval* l, expval* r)
{
    l->e_addr &= addrmask;
    r->e_addr &= addrmask;
    uint32_t a = l->e_addr, b = r->e_addr, v = 0;
    if (op == '+') {
        int lext = l->e_flag, rext = r->e_flag;
        if (!l->e_baseptr) {
            l->e_baseptr = r->e_baseptr;
            l->e_flag = (uint8_t)rext;
        } else if (r->e_baseptr) {
            errmsg('r', "Arg1 + Arg2, Arg2 must be a constant.");
        }
        if (lext && rext)
            errmsg('r', "Arg1 + Arg2, Both arguments cannot be external.");
        v = a + b;
    } else if (op == '-') {
        if (r->e_baseptr) {
            if (r->e_baseptr == l->e_baseptr) {
                l->e_baseptr = nullptr;
                l->e_flag = 0;
            } else {
                errmsg('r', "Arg1 - Arg2, Arg2 must be in same area.");
            }
        }
        if (r->e_flag)
            errmsg('r', "Arg1 - Arg2, Arg2 cannot be external.");
        v = a - b;
    } else {
        int rabs = isconst(r);
        needabs(l);
        needabs(r);
        unsigned sh = b & 0xFF;
        switch (op) {
        case '*': v = a * b; break;
        case '/':
            if (b == 0)
                zerodiv(rabs);
            else
                v = a / b;
            break;
        case '%':
            if (b == 0)
                zerodiv(rabs);
            else
                v = a % b;
            break;
        case '&': v = a & b; break;
        case '^': v = a ^ b; break;
        case '|': v = a | b; break;
        case '<': v = sh >= 32 ? 0 : a << sh; break;
        case '>': v = sh >= 32 ? 0 : a >> sh; break;
        }
    }
    l->e_addr = fitaddr(v);
}

void evalbin(expval* e, int minprec)
{
    evalterm(e);
    int c;
    for (;;) {
        c = nextnb();
        if (!(ctype(c) & C_OPR))
            break;
        int p = opprec(c);
        if (p <= minprec)
            break;
        if ((c == '<' || c == '>') && nextch() != c)
            errmsg('q', "Binary operator >> or << expected");
        expval r;
        expclear(&r);
        evalbin(&r, p);
        e->e_rlcf |= r.e_rlcf;
        e->e_old |= r.e_old;
        binop(c, e, &r);
    }
    backch(c);
}

// ---------------------------------------------------------------- expression symbols

constexpr int EXPRTEXT = 250;     // expression text kept for the linker
constexpr int EXPRID = 126;       // characters kept of one identifier

static const char* modbase() { return curbase ? curbase : ""; }

// The generated symbol that stands for a name of this module; area and value set every time.
static void gensym(const char* name, const char* stands, arearec* area, uint32_t value)
{
    symrec* s = findsym(name);
    if (!s) {
        s = entersym(name);
        s->sy_kind = 1;
        s->sy_attr |= S_GEN | S_GLOBAL;
        s->sy_text = savestr(stands);
    }
    s->sy_area = area;
    s->sy_value = value;
}

// The text that replaces one identifier of the expression (buf holds NAMESIZE bytes).
static const char* exprname(const char* id, char* buf)
{
    size_t n = std::strlen(id);
    size_t k = 0;
    while (k < n && isdec(peekc(id + k)))
        ++k;
    if (k > 0 && k + 1 == n && peekc(id + k) == '$') {
        uint32_t num = 0;
        for (size_t i = 0; i < k; ++i)
            num = num * 10 + (uint32_t)(peekc(id + i) - '0');
        lclrec* r = lblscope ? lclfind(lblscope, num) : nullptr;
        std::snprintf(buf, NAMESIZE, "%.32s.%.80s.%d$", modbase(),
                      lblscope ? lblscope->sy_name : "", (int)num);
        gensym(buf, id, r ? r->lc_area : nullptr, r ? r->lc_value : 0);
        return buf;
    }
    if (std::strcmp(id, ".") == 0) {
        std::snprintf(buf, NAMESIZE, "%.32s_%d", modbase(), ++exprcnt);
        gensym(buf, id, lcsym->sy_area, lcsym->sy_value);
        return buf;
    }
    symrec* s = findsym(id);
    if (!s)
        return id;
    std::snprintf(buf, NAMESIZE, "%.32s.%.80s", modbase(), s->sy_name);
    if (s->sy_attr & S_GLOBAL) {
        symrec* g = findsym(buf);
        if (g && (g->sy_attr & S_GEN))
            g->sy_attr &= (uint8_t)~S_GLOBAL;
        return id;
    }
    gensym(buf, s->sy_name, s->sy_area, s->sy_value);
    return buf;
}

// Turns the expression into an external reference to an expression symbol for the linker.
static void exprsym(expval* e, const char* text)
{
    char name[NAMESIZE];
    std::snprintf(name, sizeof name, "%.32s_%d", modbase(), ++exprcnt);
    symrec* s = entersym(name);
    if (s->sy_kind == 0 && s->sy_attr == 0) {
        const char* pre = evradix == 2 ? "^B(" : evradix == 8 ? "^O(" : evradix == 10 ? "^D(" : "^X(";
        char buf[EXPRTEXT + 8];
        std::snprintf(buf, sizeof buf, "%s%s)", pre, text);
        s->sy_text = savestr(buf);
        s->sy_attr |= S_EXPR | S_GEN | S_GLOBAL;
    }
    e->e_flag = 1;
    e->e_addr = 0;
    e->e_sym = s;
}

static void exprlink(expval* e, const char* start, const char* end)
{
    e->e_rlcf &= (uint8_t)~RM_BYTESEL;
    char text[EXPRTEXT + 1];
    int n = 0;
    char id[EXPRID + 1];
    char buf[NAMESIZE];
    const char* p = start;
    while (p < end) {
        int cls = ctype(*p);
        if (cls == 0 || cls == C_OPR) {
            if (n < EXPRTEXT)
                text[n++] = *p;
            ++p;
            continue;
        }
        int k = 0;
        while (p < end && (cls = ctype(*p)) != 0 && cls != C_OPR) {
            if (k < EXPRID)
                id[k++] = *p;
            ++p;
        }
        id[k] = 0;
        for (const char* r = exprname(id, buf); *r && n < EXPRTEXT; ++r)
            text[n++] = *r;
    }
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t'))
        --n;
    text[n] = 0;
    exprsym(e, text);
}

// ---------------------------------------------------------------- entry points

static int isblank(int c) { return c == ' ' || c == '\t'; }

// 1 when p, after blanks, stands at end or, without one, at ',', ';' or the end of the line,
// or after a blank at anything but an operator: where the general reader stops an expression
// without reading further (a character with bit 7 set is left to it).
static int atexpend(const char* p, const char* end)
{
    const char* q = p;
    while (isblank(*q))
        ++q;
    if (end)
        return q == end;
    return *q == ',' || *q == ';' || *q == 0 || (q > p && *q > 0 && !(ctype(*q) & C_OPR));
}

// Most expressions are one number or one name. Read directly, with the value, the reports
// and the cursor of the general reader; 0 (nothing read) for anything else. Only plain
// 7-bit characters are taken: any other line goes to the general reader.
static int evalsimple(expval* e, char* p, const char* end)
{
    if (termhook)
        return 0;
    if (isdec(*p)) {
        int radix = 10;
        const char* q = p;
        if (p[0] == '0' && prefixradix(p[1])) {
            if (prefixradix(p[1]) != 16 || hexval(p[2]) < 0)
                return 0;
            radix = 16;
            q = p + 2;
        } else if (curradix == 10 || curradix == 16) {
            radix = curradix;
        } else {
            return 0;
        }
        uint32_t v = 0;
        int d;
        for (; (d = hexval(*q)) >= 0 && d < radix; ++q)
            v = v * (uint32_t)radix + (uint32_t)d;
        if (!atexpend(q, end))
            return 0;
        lineptr = (char*)q;
        e->e_mode = 1;
        e->e_addr = fitaddr(v);
    } else {
        int c = *p;
        if (c <= 0 || !(ctype(c) & C_LTR) || c == '$' || (curradix == 16 && (ctype(c) & C_HEX)))
            return 0;
        const char* q = p + 1;
        while (*q > 0 && (ctype(*q) & (C_LTR | C_DIG)))
            ++q;
        if (q - p >= NAMESIZE - 1 || !atexpend(q, end))
            return 0;
        char id[NAMESIZE];
        lineptr = p + 1;
        scanid(id, c);
        symterm(e, id, idkey);
    }
    while (isblank(*lineptr))
        ++lineptr;
    return 1;
}

int evalplain(expval* e, const char* end)
{
    char* p = lineptr;
    while (isblank(*p))
        ++p;
    if (!evalsimple(e, p, end))
        return 0;
    // The state evalexp leaves; such a term makes no report that an expression symbol
    // would stand for.
    evradix = curradix;
    errheld = 0;
    noconv = 0;
    convok = 0;
    return 1;
}

// evalexp of any other expression: apart, so that the common call saves few registers.
[[gnu::noinline]] static void evalgen(expval* e)
{
    convguard g;
    int allowed = !noconv;
    convok = allowed;
    evradix = curradix;
    errheld = 0;
    char* start = lineptr;
    while (isblank(*start))
        ++start;
    evalbin(e, 0);
    noconv = 0;
    convok = 0;
    if ((passno == 1 || passno == 2) && allowed && errheld && lineptr > start)
        exprlink(e, start, lineptr);
}

void evalexp(expval* e)
{
    if (!evalplain(e))
        evalgen(e);
}

uint32_t evalconst()
{
    expval e;
    expclear(&e);
    evalexp(&e);
    needabs(&e);
    return e.e_addr;
}
