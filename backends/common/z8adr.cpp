// Z8 family operand reader: working registers and pairs, indirect and indexed forms, immediates,
// condition codes and the relative operand; the eZ8 extensions behind z8ext.
#include "z8adr.h"

namespace z8f {

int z8ext;

// kwmatch refuses a name that goes on, so "r1" is not found in "r10" nor "c" in "cnt".
constexpr mchreg8 z8wregs[] = {
    {"r0", 0x100}, {"r1", 0x101}, {"r2", 0x102}, {"r3", 0x103},
    {"r4", 0x104}, {"r5", 0x105}, {"r6", 0x106}, {"r7", 0x107},
    {"r8", 0x108}, {"r9", 0x109}, {"r10", 0x10A}, {"r11", 0x10B},
    {"r12", 0x10C}, {"r13", 0x10D}, {"r14", 0x10E}, {"r15", 0x10F},
    {"", 0},
};
// The odd pairs are names too, so that they are refused with a message, not read as symbols.
constexpr mchreg8 z8wpairs[] = {
    {"rr0", 0x100}, {"rr1", 0x101}, {"rr2", 0x102}, {"rr3", 0x103},
    {"rr4", 0x104}, {"rr5", 0x105}, {"rr6", 0x106}, {"rr7", 0x107},
    {"rr8", 0x108}, {"rr9", 0x109}, {"rr10", 0x10A}, {"rr11", 0x10B},
    {"rr12", 0x10C}, {"rr13", 0x10D}, {"rr14", 0x10E}, {"rr15", 0x10F},
    {"", 0},
};
// regrow below relies on row n of both tables being named "r" or "rr" followed by n.
constexpr bool numbered(const mchreg8* t, int prefix)
{
    for (int n = 0; n < 16; ++n) {
        const char* s = t[n].name;
        for (int i = 0; i < prefix; ++i)
            if (s[i] != 'r')
                return false;
        s += prefix;
        if (n < 10 ? s[0] != '0' + n || s[1] != 0 : s[0] != '1' || s[1] != '0' + n - 10 || s[2] != 0)
            return false;
        if (t[n].code != 0x100 + n)
            return false;
    }
    return t[16].name[0] == 0;
}
static_assert(numbered(z8wregs, 1) && numbered(z8wpairs, 2));

const mchreg8 z8conds[] = {
    {"f", 0x100}, {"lt", 0x101}, {"le", 0x102}, {"ule", 0x103},
    {"ov", 0x104}, {"mi", 0x105}, {"z", 0x106}, {"c", 0x107},
    {"t", 0x108}, {"ge", 0x109}, {"gt", 0x10A}, {"ugt", 0x10B},
    {"nov", 0x10C}, {"pl", 0x10D}, {"nz", 0x10E}, {"nc", 0x10F},
    {"eq", 0x106}, {"ult", 0x107}, {"ne", 0x10E}, {"uge", 0x10F},
    {"", 0},
};
const mchreg8 z8dotrr[] = {{".rr", 0x100}, {"", 0}};

// The row of a register table (row n named prefix + n) that alone can match the name at the
// cursor, so that kwfind starts there: -1 when the text is no such name. kwfind still decides.
static int regrow(int prefix)
{
    // Blanks are skipped and characters read by their low 7 bits, as kwfind does.
    const char* p = lineptr;
    while (*p == ' ' || *p == '\t')
        ++p;
    for (int i = 0; i < prefix; ++i)
        if (((p[i] & 0x7F) | 0x20) != 'r')
            return -1;
    p += prefix;
    if ((*p & 0x7F) < '0' || (*p & 0x7F) > '9')
        return -1;
    int n = (*p & 0x7F) - '0';
    if ((p[1] & 0x7F) >= '0' && (p[1] & 0x7F) <= '9')
        n = n * 10 + (p[1] & 0x7F) - '0';
    return n <= 15 ? n : -1;
}

static int wreg()
{
    int n = regrow(1);
    return n < 0 ? 0 : kwfinda8(z8wregs + n);
}

// A pair: its number, the odd ones reported and still taken; 0 when none is written.
static int wpair()
{
    int n = regrow(2);
    int r = n < 0 ? 0 : kwfinda8(z8wpairs + n);
    if (r & 1)
        errmsg('a', "Requires even numbered registers.");
    return r;
}

static int regform(expval* e, int r, int mode)
{
    e->e_addr = (uint32_t)(r & 0x0F);
    e->e_flag = 0;
    e->e_baseptr = nullptr;
    return mode;
}

// ')' must follow; anything else is left for the next reader.
static void closing()
{
    int c = nextnb();
    if (c != ')') {
        backch(c);
        errmsg('a', "Missing ')'.");
    }
}

// The operand after '@' or '(' (paren set): a register, a pair, the eZ8's .rr form, or an
// expression.
static int indirect(expval* e, int paren)
{
    int mode, r;
    if ((r = wreg()) != 0) {
        mode = regform(e, r, ZM_IW);
    } else if ((r = wpair()) != 0) {
        mode = regform(e, r, ZM_IWW);
    } else if (z8ext && kwfinda8(z8dotrr) != 0) {
        // .rr(rrn) names the pair; .rr(expr) and .rr expr give a register address.
        char* save = lineptr;
        int c = nextnb();
        if (c == '(' && (r = wpair()) != 0) {
            regform(e, r, 0);
            closing();
        } else {
            lineptr = save;
            evalexp(e);
        }
        mode = ZM_DRR;
    } else {
        evalexp(e);
        mode = z8ext ? ZM_EIR : ZM_IR;
    }
    if (paren)
        closing();
    return mode;
}

int parseop(expval* e)
{
    // '<#expr' and '>#expr' are read as '#<expr' and '#>expr'; blanks may stand between.
    bselswap(1);
    expclear(e);
    int mode, r;
    int c = nextnb();
    if (c == '#') {
        evalexp(e);
        mode = ZM_IM;
    } else if (c == '@' || c == '(') {
        // A '(' always opens an indirect operand, never a parenthesised expression.
        mode = indirect(e, c == '(');
    } else {
        backch(c);
        if ((r = wreg()) != 0) {
            mode = regform(e, r, ZM_W);
        } else if ((r = wpair()) != 0) {
            mode = regform(e, r, ZM_WW);
        } else {
            evalexp(e);
            mode = z8ext ? ZM_ER : ZM_R;
            int d = nextnb();
            if (d != '(') {
                backch(d);
            } else {
                // X(rn): the index register goes into the mode, the expression stays in e.
                if ((r = wreg()) != 0) {
                    mode = (z8ext ? ZM_XW : ZM_X) + (r & 0x0F);
                } else if (z8ext && (r = wpair()) != 0) {
                    mode = ZM_X + (r & 0x0F);
                } else {
                    refuseop('a', z8ext ? "Register or register pair required."
                                        : "Register required.");
                    e->e_mode = ZM_BAD;
                    return ZM_BAD;
                }
                closing();
            }
        }
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}

int z8cc()
{
    int c = kwfinda8(z8conds);
    if (c == 0)
        return -1;
    chkcomma(1);
    return c & 0x0F;
}

void z8target(expval* e)
{
    expclear(e);
    evalexp(e);
}

int z8ops2(expval* d, expval* s)
{
    if (parseop(d) == ZM_BAD)
        return 0;
    chkcomma(1);
    return parseop(s) != ZM_BAD;
}

// | hi | lo |: two register numbers in one byte.
static void nibbles(uint32_t hi, uint32_t lo) { outabs1((hi & 0x0F) << 4 | (lo & 0x0F)); }

int z8ldc(int op, int reg, const expval* d, const expval* s)
{
    if (d->e_mode == reg && s->e_mode == ZM_IWW) {
        outabs1((uint32_t)op & 0xFF);
        nibbles(d->e_addr, s->e_addr);
    } else if (d->e_mode == ZM_IWW && s->e_mode == reg) {
        outabs1((uint32_t)(op + 0x10) & 0xFF);
        nibbles(s->e_addr, d->e_addr);
    } else {
        return 0;
    }
    return 1;
}

void z8djnz(int op)
{
    expval e, t;
    if (parseop(&e) == ZM_BAD)
        return;
    chkcomma(1);
    z8target(&t);
    if (e.e_mode == ZM_W) {
        nibbles(e.e_addr, (uint32_t)op);
    } else {
        errmsg('a', "First argument must be a register.");
        outabs1((uint32_t)op & 0xFF);
    }
    z8rel(&t);
}

void z8jr(int op)
{
    int cc = z8cc();
    expval t;
    z8target(&t);
    nibbles((uint32_t)(cc < 0 ? 8 : cc), (uint32_t)op);
    z8rel(&t);
}

}  // namespace z8f
