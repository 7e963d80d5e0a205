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
    if (autodpcnst && isconst(e) && (e->e_addr & 0xFFFFFF00u) == 0)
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
struct brackets {
    char open, close;
    int xind;
    const char* end;
};

void bscan(brackets* b)
{
    b->end = opend(lineptr);
    // One pass notes both candidate pairs; the pair is chosen at the end.
    int square = 0, comma = 0, xround = 0, xsquare = 0;
    for (const char* p = lineptr; p < b->end; ++p) {
        if (*p == ',')
            comma = 1;
        else if (*p == '[')
            square = 1;
        else if (*p == ')')
            xround |= comma;
        else if (*p == ']')
            xsquare |= comma;
    }
    b->open = square ? '[' : '(';
    b->close = square ? ']' : ')';
    b->xind = square ? xsquare : xround;
}


// 1 when the bracket at p has its match at the end of the operand or before a comma: an
// indirect operand, not a parenthesised expression.
int indirect(const brackets* b, const char* p)
{
    int depth = 0;
    for (; p < b->end; ++p) {
        if (*p == b->open)
            ++depth;
        else if (*p == b->close && --depth == 0)
            break;
    }
    if (p >= b->end)
        return 0;
    for (++p; p < b->end && (*p == ' ' || *p == '\t'); ++p)
        ;
    return p >= b->end || *p == ',';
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
    bselswap(1);
    int c = nextnb();
    // The bracket pair matters only to an operand that starts with a bracket.
    brackets b = {0, 0, 0, nullptr};
    int br = c == '(' || c == '[';
    if (br) {
        backch(c);
        bscan(&b);
        nextch();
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
            if (hasmore()) {
                chkcomma(1);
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
    } else if (br && indirect(&b, lineptr - 1)) {
        // (expr) or (expr),y
        optstar();
        evalexp(e);
        closing(&b);
        mode = M_IND;
        if (hasmore()) {
            chkcomma(1);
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
            if (hasmore()) {
                chkcomma(1);
                mode = idxreg(M_ABS, M_ABSX, M_ABSY);
            }
            mode = autodp(e, mode);
        }
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}
