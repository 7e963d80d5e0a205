// 8X300 operand parser: registers, IV-byte symbols, the parenthesised part and the
// extended-data list.
#include "qvasm.h"
#include "s8x300.h"
#include <cstdio>

fielddef fields[NFIELDS];
int nfields;
uint32_t xtdflt, xtword;
int xtgiven;

// IV marks of the symbols defined by .liv and .riv, hashed by the symbol's address. They stay
// with the symbol from pass to pass, as its attributes do; the core's sy_attr bits are not free.
namespace {
struct ivnode {
    ivnode* iv_next;
    const symrec* iv_sym;
    int iv_bank;
};
constexpr int IVHASH = 256;
ivnode* ivhash[IVHASH];

ivnode** ivslot(const symrec* s)
{
    return &ivhash[(reinterpret_cast<uintptr_t>(s) >> 4) % IVHASH];
}

ivnode* ivfind(const symrec* s)
{
    for (ivnode* n = *ivslot(s); n != nullptr; n = n->iv_next)
        if (n->iv_sym == s)
            return n;
    return nullptr;
}
} // namespace

int ivbank(const symrec* s)
{
    ivnode* n = ivfind(s);
    return n == nullptr ? 0 : n->iv_bank;
}

void ivmark(const symrec* s, int bank)
{
    ivnode* n = ivfind(s);
    if (n == nullptr) {
        n = static_cast<ivnode*>(getmem(sizeof(ivnode)));
        ivnode** h = ivslot(s);
        n->iv_next = *h;
        n->iv_sym = s;
        *h = n;
    }
    n->iv_bank = bank;
}

// Where the text of an operand at p ends: the first ',' or '[', or a '(' that does not follow an
// operator character (nor stand first), or the end of the statement. Character constants are
// skipped as the evaluator reads them.
static char* ivcut(char* p)
{
    int prev = 0;           // last character other than a blank; 0 at the start
    int afterterm = 0;
    for (; (*p & 0x7F) != 0 && (*p & 0x7F) != ';'; ++p) {
        int c = *p & 0x7F;
        if ((c == '\'' || c == '"') && chrstarts(p, afterterm)) {
            char* q = chrpast(p + 1);
            if (c == '"')
                q = chrpast(q);
            p = q - 1;
            prev = c;
            afterterm = 1;
            continue;
        }
        afterterm = 0;
        if (c == ',' || c == '[')
            return p;
        if (c == '(' && prev != 0 && prev != '(' && !(ctype(prev) & C_OPR))
            return p;
        if (c != ' ' && c != '\t')
            prev = c;
    }
    return p;
}

int ivsym(expval* e)
{
    expclear(e);
    int c = nextnb();
    backch(c);
    if (c == 0 || c == ',' || c == ';') {
        errmsg('a', "Missing argument");
        return K_NONE;
    }
    int mark = rstmark();
    char* end = ivcut(lineptr);
    if ((*end & 0x7F) != 0 && (*end & 0x7F) != ';')
        rstcut(end, 0);
    // An IV symbol at the start stands for its byte address while the expression is read.
    int bank = 0;
    uint32_t low = 0;
    if (ctype(c) & C_LTR) {
        char* save = lineptr;
        char name[NAMESIZE];
        scanid(name, -1);
        symrec* s = findsymk(name, idkey);
        lineptr = save;
        if (s != nullptr && (bank = ivbank(s)) != 0) {
            low = s->sy_value & 0x3F;
            rstsym(s);
            s->sy_value = (s->sy_value >> 6) & 0xFF;
        }
    }
    evalexp(e);
    char* after = lineptr;
    rstback(mark);
    lineptr = after;
    if (bank == 0)
        return K_VAL;
    needabs(e);
    e->e_addr = fitaddr(e->e_addr * 64 + low);
    return bank;
}

// The parenthesised part, lineptr after the '(': a register (class 1), or an operand read by
// ivsym with an optional ", bits" that replaces its low 3 bits.
static void parens(xop* o)
{
    char* end = opend(lineptr);
    char* close = lineptr;
    for (int depth = 0; close < end; ++close) {
        int c = *close & 0x7F;
        if (c == '(')
            ++depth;
        else if (c == ')' && depth-- == 0)
            break;
    }
    if (close == end)
        errsyntax();
    int mark = rstmark();
    rstcut(close, 0);
    expclear(&o->o_pe);
    if (kwfindb6(s8regtab)) {
        o->o_pcls = K_REG;
        o->o_pe.e_addr = lastreg;
        if (chkcomma(0)) {
            errmsg('a', "Form (Rn,N) is not allowed");
            lineptr = close;
        }
    } else {
        o->o_pcls = ivsym(&o->o_pe);
        if (chkcomma(0)) {
            expval b;
            expclear(&b);
            evalexp(&b);
            needabs(&b);
            if ((b.e_addr & addrmask) > 8)
                errmsg('a', "Bits more than 8");
            o->o_pe.e_addr = (o->o_pe.e_addr & ~7u) | (b.e_addr & 7);
        }
    }
    if (hasmore())
        errsyntax();
    rstback(mark);
    lineptr = close + 1;
}

void parseop(xop* o)
{
    o->o_cls = K_NONE;
    o->o_pcls = K_NONE;
    o->o_ext = 0;
    expclear(&o->o_e);
    expclear(&o->o_pe);
    bselswap(1);
    int c = nextnb();
    if (c != '#')
        backch(c);
    if (kwfindb6(s8regtab)) {
        o->o_cls = K_REG;
        o->o_e.e_addr = lastreg;
    } else {
        o->o_cls = ivsym(&o->o_e);
    }
    c = nextnb();
    if (c == '(') {
        parens(o);
        c = nextnb();
    }
    if (c == '[') {
        fieldlist();
        o->o_ext = 1;
    } else {
        backch(c);
    }
}

// The extended-data list, lineptr after the '[': element i fills field i, an empty element
// keeps its default.
void fieldlist()
{
    char* end = opend(lineptr);
    char* close = lineptr;
    while (close < end && (*close & 0x7F) != ']')
        ++close;
    if (close == end)
        errmsg('q', "Missing ']'.");
    int mark = rstmark();
    rstcut(close, 0);
    uint32_t w = xtdflt;
    int pos = 16;
    for (int i = 0;; ++i) {
        int c = nextnb();
        if (c == 0)
            break;
        if (i >= nfields) {
            errmsg('a', "More fields than defined");
            break;
        }
        int width = fields[i].f_width;
        pos -= width;
        if (c != ',') {
            backch(c);
            expval e;
            int k = ivsym(&e);
            needabs(&e);
            uint32_t v = e.e_addr;
            if (k & (K_LIV | K_RIV))
                v = (v & addrmask) >> 6;
            uint32_t mask = (1u << width) - 1;
            if (!fields[i].f_signed && (v & ~mask) != 0) {
                char text[96];
                std::snprintf(text, sizeof text, "Value %d exceeds maximum bit range of %d",
                              (int)v, (int)mask);
                errmsg('a', text);
            }
            w = (w & ~(mask << pos)) | (v & mask) << pos;
            c = nextnb();
            if (c == 0)
                break;
            if (c != ',')
                errsyntax();
        }
    }
    rstback(mark);
    lineptr = close + 1;
    xtword = w & 0xFFFF;
    xtgiven = 1;
}
