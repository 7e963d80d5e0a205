// 6502 operand parser: immediate, accumulator, zero page, absolute, indexed and indirect forms.
#include "qvasm.h"
#include "m6502.h"

uint16_t autodpcnst, autodpsmbl;

int mchopt(const char* word, int value)
{
    if (namecmp(word, "autodpcnst", 1)) {
        autodpcnst = (uint16_t)value;
        return 1;
    }
    if (namecmp(word, "autodpsmbl", 1)) {
        autodpsmbl = (uint16_t)value;
        return 1;
    }
    return 0;
}

int autodp(const expval* e, int mode)
{
    // The address first: most operands fail there, before the relocation test.
    if (autodpcnst && (e->e_addr & 0xFFFFFF00u) == 0 && !e->e_flag && !e->e_baseptr)
        return mode + 1;
    if (autodpsmbl && dparea != nullptr) {
        const arearec* a = e->e_flag ? e->e_sym->sy_area : e->e_area;
        if (a == dparea)
            return mode + 1;
    }
    return mode;
}

namespace {

// The operand's bracket pair, found by a scan of the text up to the comment: "[" anywhere
// makes "[" "]" the pair, else "(" ")"; a closing bracket after a comma marks '(expr,x)'.
// indir: the opening bracket's match stands at the end of the operand or before a comma (an
// indirect operand, not a parenthesised expression); it counts only when the operand's first
// bracket is the pair's opening one.
struct brackets {
    char open, close;
    int xind;
    int indir;
};

// Classes of a byte for the operand scan. The end and the quotes are taken on the low 7 bits,
// as the lexer reads them; the brackets and the comma on the whole byte.
enum : uint8_t {
    B_END = 0x01,       // NUL or ';': the operand's end
    B_QUOTE = 0x02,     // ' or ": may start a character constant
    B_MARK = 0x04,      // a comma or a bracket: noted for the pair
};

struct bytecls {
    uint8_t k[256];
};

constexpr bytecls mkcls()
{
    bytecls t{};
    for (int h = 0; h < 256; h += 0x80) {
        t.k[h] = B_END;
        t.k[h + ';'] = B_END;
        t.k[h + '\''] = B_QUOTE;
        t.k[h + '"'] = B_QUOTE;
    }
    for (const char* m = ",()[]"; *m; ++m)
        t.k[(uint8_t)*m] = B_MARK;
    return t;
}

constexpr bytecls opcls = mkcls();

// One pass from the operand's first bracket at p to the operand's end (where opend would
// stop: character constants are skipped, so a ';' or quote within one does not end it). Every
// byte up to there, those of character constants too, counts for the pair, for '(expr,x)'
// and for the match of the first bracket. open is that bracket as the lexer read it ('(' or
// '['); the bytes are compared whole, so one with bit 7 set is none of these.
[[gnu::noinline]] void bscan(brackets* b, char* p, int open)
{
    const int close = open == '(' ? ')' : ']';
    int square = 0, comma = 0, xround = 0, xsquare = 0, depth = 0;
    const char* match = nullptr;
    int afterterm = 0;
    char* q = p;
    for (;;) {
        int k = opcls.k[(uint8_t)*q];
        if (k == 0) {
            afterterm = 0;
            ++q;
            continue;
        }
        if (k & B_END)
            break;
        char* next = q + 1;
        if ((k & B_QUOTE) && chrstarts(q, afterterm)) {
            next = chrpast(q + 1);
            if ((*q & 0x7F) == '"')
                next = chrpast(next);
            afterterm = 1;
        } else {
            afterterm = 0;
        }
        for (; q < next; ++q) {
            int c = *q;
            if (c == ',') {
                comma = 1;
            } else if (c == '[' || c == '(') {
                square |= c == '[';
                if (c == open && match == nullptr)
                    ++depth;
            } else if (c == ']' || c == ')') {
                if (c == ']')
                    xsquare |= comma;
                else
                    xround |= comma;
                if (c == close && match == nullptr && --depth == 0)
                    match = q;
            }
        }
    }
    b->open = square ? '[' : '(';
    b->close = square ? ']' : ')';
    b->xind = square ? xsquare : xround;
    b->indir = 0;
    if (match != nullptr) {
        const char* r = match + 1;
        while (r < q && (*r == ' ' || *r == '\t'))
            ++r;
        b->indir = r >= q || *r == ',';
    }
}

void optstar()
{
    int c = nextnb();
    if (c != '*')
        backch(c);
}

void closing(const brackets* b)
{
    if (nextnb() != b->close)
        errsyntax();
}

// hasmore() and then chkcomma(1) in one read: 1 after a ',', 0 with nothing read at the end
// or a comment; anything else is the 'q' of a missing ','.
int morecomma()
{
    int c = nextnb();
    if (c == ',')
        return 1;
    if (c == 0 || c == ';') {
        backch(c);
        return 0;
    }
    nocomma();
}

// The index register after the comma: x gives xmode, y ymode; others are reported.
int idxreg(int mode, int xmode, int ymode)
{
    int r = m65reg1();
    if (r == R_X)
        return xmode;
    if (r == R_Y)
        return ymode;
    errmode();
    return mode;
}

} // namespace

int parseop(expval* e)
{
    int c = nextnb();
    if (c == '<' || c == '>') {
        // only here can '<#' or '>#' stand: exchanged into '#<' or '#>'
        --lineptr;
        bselswap(1);
        c = nextch();
    }
    // The bracket pair matters only to an operand that starts with a bracket.
    brackets b = {0, 0, 0, 0};
    int br = c == '(' || c == '[';
    if (br) {
        bscan(&b, lineptr - 1, c);
        br = c == b.open;
    }
    int mode;
    if (c == '#') {
        evalexp(e);
        mode = M_IMM;
    } else if (c == '*') {
        // forced zero page
        c = nextnb();
        if (c == ',') {
            mode = idxreg(M_ZP, M_ZPX, M_ZPY);
        } else {
            backch(c);
            evalexp(e);
            mode = M_ZP;
            if (morecomma()) {
                mode = idxreg(M_ZP, M_ZPX, M_ZPY);
            }
        }
    } else if (br && b.xind) {
        // (expr,x)
        optstar();
        c = nextnb();
        if (c == ',') {
            if (m65reg1() != R_X)
                errmode();
        } else {
            backch(c);
            evalexp(e);
            chkcomma(1);
            if (m65regw() != R_X)
                errsyntax();
        }
        closing(&b);
        mode = M_INDX;
    } else if (br && b.indir) {
        // (expr) or (expr),y
        optstar();
        evalexp(e);
        closing(&b);
        mode = M_IND;
        if (morecomma()) {
            if (m65regw() != R_Y)
                errsyntax();
            mode = M_INDY;
        }
    } else if (c == 0 || c == ';') {
        backch(c);
        mode = M_ACC;
    } else if (c == ',') {
        mode = autodp(e, idxreg(M_ABS, M_ABSX, M_ABSY));
    } else {
        backch(c);
        int r = m65regw();
        if (r == R_A) {
            mode = M_ACC;
        } else if (r != 0) {
            errmode();      // x or y alone: the zero-page column with address 0
            mode = M_ZP;
        } else {
            evalexp(e);
            mode = M_ABS;
            if (morecomma()) {
                mode = idxreg(M_ABS, M_ABSX, M_ABSY);
            }
            mode = autodp(e, mode);
        }
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}
