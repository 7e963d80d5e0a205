// 68000-family operands: register tables, the effective-address parser and extension words.
#include "m68kea.h"
#include "m68flt.h"

const mchreg6 regdn[] = {{"d0", 0}, {"d1", 1}, {"d2", 2}, {"d3", 3}, {"d4", 4}, {"d5", 5},
    {"d6", 6}, {"d7", 7}, {"", 0}};
const mchreg6 regdnw[] = {{"d0.w", 0}, {"d1.w", 1}, {"d2.w", 2}, {"d3.w", 3}, {"d4.w", 4},
    {"d5.w", 5}, {"d6.w", 6}, {"d7.w", 7}, {"", 0}};
const mchreg6 regdnl[] = {{"d0.l", 0}, {"d1.l", 1}, {"d2.l", 2}, {"d3.l", 3}, {"d4.l", 4},
    {"d5.l", 5}, {"d6.l", 6}, {"d7.l", 7}, {"", 0}};
const mchreg6 regan[] = {{"a0", 0}, {"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}, {"a5", 5},
    {"a6", 6}, {"a7", 7}, {"sp", 7}, {"", 0}};
const mchreg6 reganw[] = {{"a0.w", 0}, {"a1.w", 1}, {"a2.w", 2}, {"a3.w", 3}, {"a4.w", 4},
    {"a5.w", 5}, {"a6.w", 6}, {"a7.w", 7}, {"sp.w", 7}, {"", 0}};
const mchreg6 reganl[] = {{"a0.l", 0}, {"a1.l", 1}, {"a2.l", 2}, {"a3.l", 3}, {"a4.l", 4},
    {"a5.l", 5}, {"a6.l", 6}, {"a7.l", 7}, {"sp.l", 7}, {"", 0}};
const mchreg6 regspec[] = {{"ccr", 0x3D}, {"sr", 0x3E}, {"usp", 0x3F}, {"", 0}};
const mchreg6 regctl[] = {{"sfc", 0x000}, {"dfc", 0x001}, {"cacr", 0x002}, {"usp", 0x800},
    {"vbr", 0x801}, {"caar", 0x802}, {"msp", 0x803}, {"isp", 0x804}, {"", 0}};
const mchreg6 regpc[] = {{"pc", 0}, {"", 0}};
const mchreg6 regfp[] = {{"fp0", 0}, {"fp1", 1}, {"fp2", 2}, {"fp3", 3}, {"fp4", 4},
    {"fp5", 5}, {"fp6", 6}, {"fp7", 7}, {"", 0}};
const mchreg6 regfpc[] = {{"fpiar", 1}, {"fpsr", 2}, {"fpcr", 4}, {"", 0}};

const eafeat* eaf;
int autodpcnst, autodpsmbl;
arearec* dploarea;
arearec* dphiarea;
arearec* dpcurarea;
uint32_t eastart;
formbits m68form;

void eareset()
{
    autodpcnst = autodpsmbl = 1;
    dploarea = dphiarea = dpcurarea = nullptr;
    formstart(&m68form, FORMLARGE);
}

int isreg(int c) { return c != 0 && (ctype(c) & (C_LTR | C_HEX)) != 0; }

// 1 when c ends a register name: the end of the text or no name character.
static int regend(int c) { return c == 0 || (ctype(c) & (C_LTR | C_HEX)) == 0; }

// The name at p (blanks not skipped) read as one of the rows of regdn, regdnw, regdnl,
// regan, reganw, reganl or regpc, matched as the keyword lookup matches them: the table it
// belongs to (or nullptr), its register number in *n and its length in *len.
const mchreg6* regname(const char* p, int* n, int* len)
{
    int c0 = chrfold[p[0] & 0x7F];
    if (c0 != 'd' && c0 != 'a' && c0 != 's' && c0 != 'p')
        return nullptr;
    int c1 = chrfold[p[1] & 0x7F];
    int an;
    if ((c0 == 'd' || c0 == 'a') && c1 >= '0' && c1 <= '7') {
        an = c0 == 'a';
        *n = c1 - '0';
    } else if (c0 == 's' && c1 == 'p') {
        an = 1;
        *n = 7;
    } else if (c0 == 'p' && c1 == 'c' && regend(p[2])) {
        *n = 0;
        *len = 2;
        return regpc;
    } else {
        return nullptr;
    }
    if (regend(p[2])) {
        *len = 2;
        return an ? regan : regdn;
    }
    if (chrfold[p[2] & 0x7F] != '.')
        return nullptr;
    int c3 = chrfold[p[3] & 0x7F];
    if ((c3 != 'w' && c3 != 'l') || !regend(p[4]))
        return nullptr;
    *len = 4;
    if (c3 == 'w')
        return an ? reganw : regdnw;
    return an ? reganl : regdnl;
}

// The table of the register name at the cursor (blanks skipped), its number in lastreg and
// lineptr after it; nullptr with lineptr kept when none stands there.
static const mchreg6* regat()
{
    const char* p = lineptr;
    while (*p == ' ' || *p == '\t')
        ++p;
    int n, len;
    const mchreg6* r = regname(p, &n, &len);
    if (r != nullptr) {
        lastreg = (uint16_t)n;
        lineptr = const_cast<char*>(p) + len;
    }
    return r;
}

void bselpeek()
{
    // Only a '<' or '>' (blanks skipped) may begin the "<#" and ">#" that bselswap changes.
    const char* q = lineptr;
    while ((*q & 0x7F) == ' ' || (*q & 0x7F) == '\t')
        ++q;
    if ((*q & 0x7F) == '<' || (*q & 0x7F) == '>')
        bselswap(0);
}

int regfind(const mchreg6* t)
{
    if (t != regdn && t != regdnw && t != regdnl && t != regan && t != reganw && t != reganl &&
        t != regpc)
        return kwfindb6(t);
    const char* p = lineptr;
    while (*p == ' ' || *p == '\t')
        ++p;
    int n, len;
    if (regname(p, &n, &len) != t)
        return 0;
    lastreg = (uint16_t)n;
    lineptr = const_cast<char*>(p) + len;
    return 1;
}

// ---------------------------------------------------------------- operand text

// 1 for the characters that itemend and parens look at; the others are stepped over at once.
static const struct opmarks {
    uint8_t m[256];
    constexpr opmarks() : m{}
    {
        m[0] = 1;
        for (const char* q = ";'\"()[]{},"; *q != 0; ++q)
            m[(unsigned char)*q] = 1;
    }
} opmark;

static char* plainrun(char* p)
{
    while (!opmark.m[(unsigned char)*p])
        ++p;
    return p;
}

// Steps over a character constant at p ('c or "cc, as the evaluator reads them).
static char* skipchr(char* p)
{
    int n = *p == '\'' ? 1 : 2;
    ++p;
    while (n-- > 0 && *p != 0)
        ++p;
    return p;
}

// The end of one item from p: a ',', ')' or ']' outside nested brackets, a '{' (with brace),
// a ';' or the end of the line.
static char* itemend(char* p, int brace)
{
    int depth = 0;
    while ((p = plainrun(p)), *p != 0 && *p != ';') {
        char c = *p;
        if (c == '\'' || c == '"') {
            p = skipchr(p);
            continue;
        }
        if (c == '(' || c == '[') {
            ++depth;
        } else if (c == ')' || c == ']') {
            if (depth == 0)
                break;
            --depth;
        } else if (depth == 0 && (c == ',' || (brace && c == '{'))) {
            break;
        }
        ++p;
    }
    return p;
}

// Size suffix letter of an item ending at end ('.' and one letter), or 0; *dot its '.'.
static int sfxof(char* beg, char* end, char** dot)
{
    if (!eaf->ef_full)
        return 0;
    char* q = end;
    while (q > beg && (q[-1] == ' ' || q[-1] == '\t'))
        --q;
    if (q - beg < 3 || q[-2] != '.' || (ctype(q[-1]) & C_LTR) == 0)
        return 0;
    if (isreg(q[-3]) == 0 && q[-3] != ')' && q[-3] != '$' && q[-3] != '_')
        return 0;
    *dot = q - 2;
    return chrfold[q[-1] & 0x7F];
}

// Size code of a suffix letter: 1 .b (when allowed), 2 .w, 3 .l; another letter is reported
// and taken as long.
static int sfxcode(int c, int allowb)
{
    if (c == 'w')
        return 2;
    if (c == 'l')
        return 3;
    if (c == 'b' && allowb)
        return 1;
    errmsg('a', "Invalid Length Specifier");
    return 4;
}

// Evaluates the item from lineptr to end with an optional size suffix; lineptr ends at end.
// Returns the suffix code (0 none). An empty item is the constant 0.
static int sfxexp(expval* e, char* end, int allowb)
{
    char* dot = nullptr;
    int c = sfxof(lineptr, end, &dot);
    char* cut = c ? dot : end;
    int mark = rstmark();
    rstcut(cut, 0);
    expclear(e);
    if (hasmore())
        evalexp(e);
    else
        e->e_mode = 1;
    if (nextnb() != 0)
        errsyntax();
    rstback(mark);
    lineptr = end;
    return c ? sfxcode(c, allowb) : 0;
}

// 1 when p begins a name whose last but one character is a '.': it may end in a size suffix.
static int sfxname(const char* p)
{
    if (*p <= 0 || !(ctype(*p) & C_LTR))
        return 0;
    const char* q = p;
    while (*q > 0 && (ctype(*q) & (C_LTR | C_DIG)))
        ++q;
    return q - p >= 2 && q[-2] == '.';
}

// 1 when a data or address register name (any width) stands at the cursor; lineptr stays.
static int regahead()
{
    const char* p = lineptr;
    while (*p == ' ' || *p == '\t')
        ++p;
    int n, len;
    const mchreg6* r = regname(p, &n, &len);
    return r != nullptr && r != regpc;
}

int mchxn()
{
    int x = 0;
    const mchreg6* r = regat();
    if (r == regan || r == reganw)
        x = X_AN;
    else if (r == reganl)
        x = X_AN | X_LONG;
    else if (r == regdn || r == regdnw)
        x = 0;
    else if (r == regdnl)
        x = X_LONG;
    else
        errmsg('q', "Index Must Be D0-D7 Or A0-A7 Optional .W Or .L");
    x |= lastreg << 12;
    int c = nextnb();
    if (c != '*') {
        backch(c);
        return x;
    }
    if (!eaf->ef_scale)
        errmsg('w', eaf->ef_nsc);
    expval s;
    expclear(&s);
    evalexp(&s);
    if (!isconst(&s))
        errmsg('q', "Scale Argument Must Be A Constant");
    switch (s.e_addr) {
    case 1: break;
    case 2: x |= 0x0200; break;
    case 4: x |= 0x0400; break;
    case 8:
        if (eaf->ef_scale8) {
            x |= 0x0600;
            break;
        }
        [[fallthrough]];
    default: errmsg('q', eaf->ef_scmsg);
    }
    return x;
}

int autodp(const expval* e, int* page)
{
    *page = 0;
    if (isconst(e)) {
        if (autodpcnst && (e->e_addr <= 0x7FFF || e->e_addr >= 0xFFFF8000u))
            return EA_ABSW;
        return EA_ABSL;
    }
    if (!autodpsmbl)
        return EA_ABSL;
    const arearec* a = e->e_flag ? e->e_sym->sy_area : e->e_area;
    if (a != nullptr && a == dploarea) {
        *page = 1;
        return EA_ABSW;
    }
    if (a != nullptr && a == dphiarea) {
        *page = 2;
        return EA_ABSW;
    }
    return EA_ABSL;
}

// The base register An of a full format: An followed by ',' or ']'; lineptr kept otherwise.
static int fullbase(eaop* o)
{
    char* s = lineptr;
    if (regfind(regan)) {
        int c = nextnb();
        backch(c);
        if (c == ',' || c == ']') {
            o->reg = lastreg;
            return 1;
        }
    }
    lineptr = s;
    return 0;
}

// "([...]...)": the memory-indirect full format. Inside the brackets, in this order: a base
// displacement, An or pc, an index; after them an index (post-indexed) and an outer
// displacement.
static int fullfmt(eaop* o)
{
    if (!eaf->ef_020)
        errmsg('w', eaf->ef_nfull);
    o->ea = EA_IDX;
    o->reg = 0;
    o->xinfo = X_FULL | X_BS | X_IS | 0x0010 | 0x0001;
    int havebd = 0, havebase = 0, haveidx = 0;
    int c = nextnb();
    while (c != ']') {
        backch(c);
        if (!havebase && !haveidx && fullbase(o)) {
            havebase = 1;
            o->xinfo &= ~X_BS;
        } else if (!havebase && !haveidx && regfind(regpc)) {
            havebase = 1;
            o->ea = EA_PCX;
            o->reg = 3;
            o->xinfo &= ~X_BS;
        } else if (!haveidx && regahead()) {
            haveidx = 1;
            o->xinfo = (uint16_t)((o->xinfo & ~X_IS) | mchxn());
        } else if (!havebd && !havebase && !haveidx) {
            havebd = 1;
            int sz = sfxexp(&o->e1, itemend(lineptr, 0), 0);
            o->xinfo = (uint16_t)((o->xinfo & ~X_BDSZ) | (sz > 3 ? 3 : sz) << 4);
        } else {
            errsyntax();
        }
        c = nextnb();
        if (c == ',')
            c = nextnb();
        else if (c != ']')
            errmsg('q', "Missing Terminator ']'");
    }
    c = nextnb();
    if (c == ',') {
        int od = 1;
        if (regahead()) {
            if (haveidx)
                errmsg('q', "([_,_,Xn],Xn,_) Is Invalid");
            o->xinfo = (uint16_t)((o->xinfo & ~X_IS) | mchxn() | X_POST);
            c = nextnb();
            od = c == ',';
        }
        if (od) {
            int sz = sfxexp(&o->e2, itemend(lineptr, 0), 0);
            o->xinfo = (uint16_t)((o->xinfo & ~X_ODSZ) | (sz > 3 ? 3 : sz));
            c = nextnb();
        }
    }
    if (c != ')')
        errmsg('q', "Missing Terminator ')'");
    return o->ea;
}

// A displacement form whose '(' is at p: d(An[,Xn]) or d(pc[,Xn]); 0 when no register
// follows the '('.
static int dispform(eaop* o, char* p)
{
    char* start = lineptr;
    lineptr = p + 1;
    int pc = 0;
    const mchreg6* r = regat();
    if (r == regan || r == reganw || r == reganl) {
        o->reg = lastreg;
    } else if (r == regpc) {
        pc = 1;
    } else if (r != nullptr) {
        errsyntax();
    } else {
        lineptr = start;
        return 0;
    }
    char* after = lineptr;
    lineptr = start;
    int sz = 0;
    // A plain number or name before the '(' needs no cut of the line.
    while (*lineptr == ' ' || *lineptr == '\t')
        ++lineptr;
    if (sfxname(lineptr) || !evalplain(&o->e1, p)) {
        lineptr = start;
        sz = sfxexp(&o->e1, p, 1);
        if (sz > 3)
            sz = 3;
    }
    lineptr = after;
    int c = nextnb();
    int idx = 0;
    if (c == ',') {
        o->xinfo |= (uint16_t)mchxn();
        idx = 1;
        c = nextnb();
    }
    if (c != ')')
        errsyntax();
    o->xinfo |= (uint16_t)(sz << 4);
    if (sz == 3 && !idx)
        o->xinfo |= X_IS;
    if (sz == 3 && !eaf->ef_020)
        errmsg('w', eaf->ef_nfull);
    if (pc) {
        o->reg = idx || sz == 3 ? 3 : 2;
        return idx || sz == 3 ? EA_PCX : EA_PCD;
    }
    return idx || sz == 3 ? EA_IDX : EA_DSP;
}

// The first and the last '(' of the operand text outside nested parentheses and braces.
// Returns where the scan stopped, or null when it met a bracket or a brace: without those and
// without a '(' it stopped where itemend stops.
static char* parens(char* p, char** first, char** last)
{
    int depth = 0, brace = 0, odd = 0;
    *first = *last = nullptr;
    while ((p = plainrun(p)), *p != 0 && *p != ';') {
        char c = *p;
        if (c == '\'' || c == '"') {
            p = skipchr(p);
            continue;
        }
        if (c == '[' || c == ']') {
            odd = 1;
        } else if (c == '{') {
            odd = 1;
            ++brace;
        } else if (c == '}') {
            odd = 1;
            if (brace > 0)
                --brace;
        } else if (brace == 0) {
            if (c == '(') {
                if (depth == 0) {
                    if (*first == nullptr)
                        *first = p;
                    *last = p;
                }
                ++depth;
            } else if (c == ')') {
                if (depth == 0)
                    break;
                --depth;
            } else if (c == ',' && depth == 0) {
                break;
            }
        }
        ++p;
    }
    return odd ? nullptr : p;
}

// "(An)", "(An)+", "@An", "@An+": the indirect forms; -1 with lineptr restored otherwise.
static int indirect(eaop* o)
{
    char* s = lineptr;
    int c = nextnb();
    if (c == '@') {
        if (regfind(regan)) {
            o->reg = lastreg;
            c = nextnb();
            if (c == '+')
                return EA_INC;
            backch(c);
            return EA_IND;
        }
    } else if (c == '(' && regfind(regan)) {
        o->reg = lastreg;
        if (nextnb() == ')') {
            c = nextnb();
            if (c == '+')
                return EA_INC;
            backch(c);
            return EA_IND;
        }
    }
    lineptr = s;
    return -1;
}

// "-(An)" and "-@An"; -1 with lineptr restored otherwise.
static int predec(eaop* o)
{
    char* s = lineptr;
    if (nextnb() == '-') {
        int c = nextnb();
        if (c == '@' && regfind(regan)) {
            o->reg = lastreg;
            return EA_DEC;
        }
        if (c == '(' && regfind(regan) && nextnb() == ')') {
            o->reg = lastreg;
            return EA_DEC;
        }
    }
    lineptr = s;
    return -1;
}

int parseop(eaop* o, int size)
{
    o->size = size;
    expclear(&o->e1);
    expclear(&o->e2);
    o->reg = 0;
    o->page = 0;
    o->xinfo = 0;
    o->form = 0;
    o->sz = 0;
    bselpeek();
    const char* p = lineptr;
    while (*p == ' ' || *p == '\t')
        ++p;
    int n, len;
    const mchreg6* r = regname(p, &n, &len);
    if (r == regan || r == regdn) {
        lastreg = (uint16_t)n;
        lineptr = const_cast<char*>(p) + len;
        o->reg = n;
        return o->ea = r == regan ? EA_AN : EA_DN;
    }
    int c = nextnb();
    if (c == '#') {
        if (lineptr[0] == '^' && chrfold[lineptr[1] & 0x7F] == 'f') {
            // A floating-point literal: the 16-bit format for a word, the single for a long.
            lineptr += 2;
            if (size == 0)
                errmsg('q', "Byte Floating Point Is Not Allowed");
            o->e1.e_mode = 1;
            o->e1.e_addr = fltimm(size == 1 ? 0 : 1);
        } else {
            evalexp(&o->e1);
        }
        o->reg = 4;
        return o->ea = EA_IMM;
    }
    if (c == '*') {
        evalexp(&o->e1);
        o->ea = autodp(&o->e1, &o->page);
        o->reg = o->ea & 7;
        if (o->ea != EA_ABSW)
            errmsg('a', "Address Not In Page, Using Long Form");
        return o->ea;
    }
    if (c == '(' && *lineptr == '[' && eaf->ef_full) {
        ++lineptr;
        return fullfmt(o);
    }
    backch(c);
    int m = -1;
    // "(An)", "(An)+" and "-(An)" written without blanks are read here; only a '(' or '@'
    // may begin the indirect forms and only a '-' the predecrement forms. A byte read as 0
    // (bit 7 alone) was stepped over, not put back: both readers look at what follows it.
    char* t = lineptr;
    if (c == 0) {
        m = indirect(o);
        if (m < 0)
            m = predec(o);
    } else if (c == '(' || c == '@') {
        // After the ')' the general reader reads on (a byte with bit 7 set as its low 7
        // bits) over blanks to a '+'; only a plain byte that is no blank is left to this one.
        if (t[0] == '(' && regname(t + 1, &n, &len) == regan && len == 2 && t[3] == ')' &&
            (unsigned char)t[4] < 0x80 && t[4] != ' ' && t[4] != '\t') {
            lastreg = (uint16_t)n;
            o->reg = n;
            lineptr = t + (t[4] == '+' ? 5 : 4);
            return o->ea = t[4] == '+' ? EA_INC : EA_IND;
        }
        m = indirect(o);
    } else if (c == '-') {
        if (t[1] == '(' && regname(t + 2, &n, &len) == regan && len == 2 && t[4] == ')') {
            lastreg = (uint16_t)n;
            o->reg = n;
            lineptr = t + 5;
            return o->ea = EA_DEC;
        }
        m = predec(o);
    } else if (!sfxname(t) && evalplain(&o->e1)) {
        // A plain number or name ended by ',', a comment or the line's end has no
        // parentheses and no suffix.
        o->ea = autodp(&o->e1, &o->page);
        o->reg = o->ea & 7;
        return o->ea;
    }
    if (m >= 0)
        return o->ea = m;
    char *first, *last;
    char* stop = parens(lineptr, &first, &last);
    if (last != nullptr && (m = dispform(o, last)) == 0 && first != last)
        m = dispform(o, first);
    if (m > 0)
        return o->ea = m;
    // An absolute address, with an optional size suffix.
    char* end = first == nullptr && stop != nullptr ? stop : itemend(lineptr, 1);
    char* dot = nullptr;
    int s = sfxof(lineptr, end, &dot);
    if (s) {
        int sz = sfxexp(&o->e1, end, 0);
        o->ea = sz == 2 ? EA_ABSW : EA_ABSL;
    } else {
        evalexp(&o->e1);
        o->ea = autodp(&o->e1, &o->page);
    }
    o->reg = o->ea & 7;
    return o->ea;
}

// ---------------------------------------------------------------- extension words

static int32_t sval(uint32_t v) { return (int32_t)v; }
static int fitsb(int32_t v) { return v >= -128 && v <= 127; }
static int fitsw(int32_t v) { return v >= -32768 && v <= 32767; }

// The PC displacement of a value measured from the extension word at extoff: a constant n
// counts from the instruction start. 0 for a value in another area or external.
static int pcval(const expval* e, int extoff, int32_t* d)
{
    if (isconst(e)) {
        *d = sval(e->e_addr - (uint32_t)extoff);
        return 1;
    }
    if (e->e_flag == 0 && e->e_baseptr == lcsym->sy_area) {
        *d = sval(e->e_addr - eastart - (uint32_t)extoff);
        return 1;
    }
    return 0;
}

// A displacement of pcval that sizes an operand: one in the current area as formdisp judges
// it, 0 (the shortest form) while not known yet. A formsize for the operand must follow.
static void pcsize(const expval* e, int extoff, int32_t* d)
{
    if (!isconst(e) && !formdisp(&m68form, e, eastart + (uint32_t)extoff, d))
        *d = 0;
}

// A relocatable PC-relative field for the linker, which measures from the field's end: adj
// moves that point back to the extension word the processor measures from.
static int pcout(expval* e, int n, int adj)
{
    expval t = *e;
    absref(&t);
    t.e_addr += (uint32_t)adj;
    switch (n) {
    case 1: return outrel1(&t, RM_PCREL);
    case 2: return outrel2(&t, RM_PCREL);
    default: return outrel4(&t, RM_PCREL);
    }
}

int eafield(const eaop* o)
{
    if (o->ea < EA_ABSW)
        return o->ea | o->reg;
    return o->ea;
}

// Forms (o->form): 1 short (brief, word displacement, absolute short), 2 word, 3 long;
// a full format records its two displacement sizes in xinfo.
static int briefsize(eaop* o, int32_t v, int known)
{
    int sz = (o->xinfo & X_BDSZ) >> 4;
    if (sz != 0)
        o->form = 1 + formfixed(&m68form, 2, sz - 1);
    else if (known)
        o->form = 1 + formsize(&m68form, 2, fitsb(v) ? 0 : fitsw(v) ? 1 : 2);
    else
        o->form = 3;
    return o->form == 1 ? 2 : o->form == 2 ? 4 : 6;
}

// One displacement of the full format: sz 0 automatic, 1 null, 2 word, 3 long; the chosen
// size code.
static int fullsize(int sz, int32_t v, int known)
{
    if (sz == 1)
        return 1;
    if (sz != 0)
        return 2 + formfixed(&m68form, 1, sz == 3);
    if (known)
        return 2 + formsize(&m68form, 1, !fitsw(v));
    return 3;
}

static int dsize(int code) { return code == 2 ? 2 : code == 3 ? 4 : 0; }

int eaform(eaop* o, int extoff)
{
    if (o->form != 0)
        return o->sz;
    int32_t v = sval(o->e1.e_addr);
    int known = isconst(&o->e1);
    int n = 0;
    o->form = 1;
    switch (o->ea) {
    case EA_IMM:
        n = o->size == 2 ? 4 : 2;
        break;
    case EA_DSP:
        if (!eaf->ef_020) {
            n = 2;
        } else if (known) {
            int lng = (o->xinfo & X_BDSZ) ? formfixed(&m68form, 1, 0)
                                          : formsize(&m68form, 1, !fitsw(v));
            o->form = lng ? 3 : 1;
        } else {
            o->form = (o->xinfo & X_BDSZ) ? 1 : 3;
        }
        if (o->form == 3) {
            o->ea = EA_IDX;
            o->xinfo |= 0x0170;
            n = 6;
        } else {
            n = 2;
        }
        break;
    case EA_IDX:
    case EA_PCX: {
        int pc = o->ea == EA_PCX;
        if (pc)
            known = pcval(&o->e1, extoff, &v);
        if (o->xinfo & X_FULL) {
            if (pc && known && !(o->xinfo & X_BDSZ))
                pcsize(&o->e1, extoff, &v);
            int bd = fullsize((o->xinfo & X_BDSZ) >> 4, v, known);
            int od = fullsize(o->xinfo & X_ODSZ, sval(o->e2.e_addr), isconst(&o->e2));
            o->xinfo = (uint16_t)((o->xinfo & ~(X_BDSZ | X_ODSZ)) | bd << 4 | od);
            n = 2 + dsize(bd) + dsize(od);
        } else if (!eaf->ef_020 && (o->xinfo & X_BDSZ) != 0x30) {
            n = 2;
        } else if (pc && !known) {
            int sz = (o->xinfo & X_BDSZ) >> 4;
            o->form = sz == 3 ? 3 : sz == 2 ? 2 : 1;
            n = o->form * 2;
        } else {
            if (pc && !(o->xinfo & X_BDSZ))
                pcsize(&o->e1, extoff, &v);
            n = briefsize(o, v, known);
        }
        break;
    }
    case EA_ABSW:
    case EA_ABSL:
        if (formsize(&m68form, 1, o->ea == EA_ABSL)) {
            o->form = 3;
            o->ea = EA_ABSL;
            n = 4;
        } else {
            o->ea = EA_ABSW;
            n = 2;
        }
        o->reg = o->ea & 7;
        break;
    case EA_PCD:
        known = pcval(&o->e1, extoff, &v);
        if (eaf->ef_020 && known) {
            int lng;
            if (o->xinfo & X_BDSZ) {
                lng = formfixed(&m68form, 1, 0);
            } else {
                pcsize(&o->e1, extoff, &v);
                lng = formsize(&m68form, 1, !fitsw(v));
            }
            if (lng) {
                o->form = 3;
                o->ea = EA_PCX;
                o->reg = 3;
                o->xinfo |= 0x0170;
            }
        }
        n = o->form == 3 ? 6 : 2;
        break;
    default:
        break;
    }
    return o->sz = n;
}

// The displacement of a brief or word form with its range check.
static void dispout(eaop* o, int extoff, int form)
{
    int32_t v = sval(o->e1.e_addr);
    int pc = o->ea == EA_PCX;
    int local = pc ? pcval(&o->e1, extoff, &v) : isconst(&o->e1);
    if (form == 1) {
        outabs1((uint32_t)o->xinfo >> 8);
        if (!local) {
            if (pc)
                pcout(&o->e1, 1, 2);
            else
                outrel1(&o->e1, RM_SIGNED);
            return;
        }
        rngchk(v, -128, 127, 'a', pc ? "PC-Relative Range Exceeded" : "Byte Offset Out Of Range");
        outabs1((uint32_t)v & 0xFF);
        return;
    }
    outabs2((uint32_t)(o->xinfo | (form == 2 ? 0x0120 : 0x0130)));
    if (form == 3) {
        if (!local) {
            if (pc)
                pcout(&o->e1, 4, 6);
            else
                outrel4(&o->e1, 0);
        } else {
            outabs4((uint32_t)v);
        }
        return;
    }
    if (!local) {
        if (pc)
            pcout(&o->e1, 2, 4);
        else
            outrel2(&o->e1, RM_SIGNED);
        return;
    }
    rngchk(v, -32768, 32767, 'a', pc ? "PC-Relative Range Exceeded" : "Word Offset Out Of Range");
    outabs2((uint32_t)v & 0xFFFF);
}

// One full-format displacement of size code sz (2 word, 3 long) at field offset at.
static void fullout(expval* e, int sz, int pc, int extoff, int at, const char* msg)
{
    if (sz < 2)
        return;
    int32_t v = sval(e->e_addr);
    int local = pc ? pcval(e, extoff, &v) : isconst(e);
    if (!local) {
        if (pc)
            pcout(e, sz == 2 ? 2 : 4, at + (sz == 2 ? 2 : 4));
        else if (sz == 2)
            outrel2(e, RM_SIGNED);
        else
            outrel4(e, 0);
        return;
    }
    if (sz == 3) {
        outabs4((uint32_t)v);
        return;
    }
    rngchk(v, -32768, 32767, 'a', msg);
    outabs2((uint32_t)v & 0xFFFF);
}

int mchext(eaop* o, int extoff, uint32_t word, int write)
{
    eaform(o, extoff);
    int n = 0;
    if (write)
        n += outabs2((word & ~0x3Fu) | (uint32_t)eafield(o));
    if (o->ea == EA_ABSW && o->form == 3)
        o->ea = EA_ABSL;
    switch (o->ea) {
    case EA_DN: case EA_AN: case EA_IND: case EA_INC: case EA_DEC:
        break;
    case EA_IMM:
        if (o->size == 0) {
            n += outabs1(0);
            n += outrel1(&o->e1, 0);
        } else if (o->size == 1) {
            n += outrel2(&o->e1, 0);
        } else {
            n += outrel4(&o->e1, 0);
        }
        break;
    case EA_DSP:
        n += outrel2(&o->e1, RM_SIGNED);
        break;
    case EA_IDX:
    case EA_PCX: {
        int pc = o->ea == EA_PCX;
        if (o->xinfo & X_FULL) {
            n += outabs2(o->xinfo);
            int bd = (o->xinfo & X_BDSZ) >> 4;
            fullout(&o->e1, bd, pc, extoff, 2,
                    pc ? "PC-Relative Range Exceeded (BD)" : "Word Offset Out Of Range");
            fullout(&o->e2, o->xinfo & X_ODSZ, 0, extoff, 0,
                    pc ? "Word Offset Out Of Range (OD)" : "Word Offset Out Of Range");
            n += dsize(bd) + dsize(o->xinfo & X_ODSZ);
        } else {
            dispout(o, extoff, o->form);
            n += o->sz;
        }
        break;
    }
    case EA_ABSW:
        if (o->form == 3) {
            n += outrel4(&o->e1, 0);
            break;
        }
        if (o->page == 0) {
            n += outrel2(&o->e1, RM_SIGNED);
            break;
        }
        if (passno == 2) {
            arearec* a = o->page == 1 ? dploarea : dphiarea;
            if (a != dpcurarea) {
                expval b;
                expclear(&b);
                b.e_addr = o->page == 1 ? 0 : 0xFFFF8000u;
                outdp(a, &b, 0);
                dpmask = 0x7FFF;
                dpcurarea = a;
            }
        }
        n += outrel2(&o->e1, o->page == 1 ? RM_PAGE0 : RM_PAGED);
        break;
    case EA_ABSL:
        n += outrel4(&o->e1, 0);
        break;
    case EA_PCD: {
        int32_t v;
        if (!pcval(&o->e1, extoff, &v)) {
            n += pcout(&o->e1, 2, 2);
        } else {
            rngchk(v, -32768, 32767, 'a', "PC-Relative Range Exceeded");
            n += outabs2((uint32_t)v & 0xFFFF);
        }
        break;
    }
    default:
        errmsg('a', "Unknown Addressing Mode");
        break;
    }
    return n;
}
