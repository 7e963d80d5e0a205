// SC61860 encoder: parseop, machine, the firmware data directives and the character code.
#include "qvasm.h"
#include "sc61860.h"

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
}

int parseop(expval* e)
{
    bselswap(1);        // '<#' and '>#' become '#<' and '#>'
    expclear(e);
    int c = nextnb();
    if (c == '#') {
        evalexp(e);
        return O_IMM;
    }
    backch(c);
    evalexp(e);
    return O_EXPR;
}

// The pocket computers' character code.
int sbasiccode(int c)
{
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
        return c + 16;
    static const struct { char c; uint8_t code; } t[] = {
        {' ', 17}, {'"', 18}, {'?', 19}, {'!', 20}, {'#', 21}, {'%', 22}, {'y', 23}, {'$', 24},
        {'p', 25}, {'s', 26}, {',', 27}, {';', 28}, {':', 29}, {'@', 30}, {'&', 31}, {'i', 16},
        {'(', 48}, {')', 49}, {'>', 50}, {'<', 51}, {'=', 52}, {'+', 53}, {'-', 54}, {'*', 55},
        {'/', 56}, {'^', 57}, {'.', 74}, {'e', 75}, {'b', 76}, {'c', 76}, {'~', 77}, {'_', 78},
    };
    for (const auto& r : t)
        if (r.c == c)
            return r.code;
    return c;
}

static const char* const BADMODE = "Invalid Addressing Mode.";

// A relative jump: the target is read first, so that "." is the instruction's address. An
// absolute operand is the displacement itself; a target in this area is measured from the
// displacement byte, forward (back 0) or backward (back 1); one in another area is 'r' and
// its value is used. The displacement is unsigned, below 256.
static void reljump(uint32_t op, int back)
{
    expval e;
    if (parseop(&e) != O_EXPR)
        errmsg('a', BADMODE);
    uint32_t d;
    if (isconst(&e)) {
        d = e.e_addr;
    } else if (samearea(&e)) {
        uint32_t at = lcsym->sy_value + 1;
        d = back ? at - e.e_addr : e.e_addr - at;
    } else {
        errlet('r');
        d = e.e_addr;
    }
    d &= addrmask;
    if (d > 255)
        errmsg('a', "Value > 255.");
    outabs1(op);
    outabs1(d & 0xFF);
}

// .sbasic: one or more delimited strings separated by commas, each character one byte.
static void sbasic()
{
    lstcycles = 0xFD;
    do {
        int c = nextnb();
        backch(c);
        if (c == 0 || c == ';' || c == ',')
            errmsg('q', ".BASIC requires at least 1 argument.");
        int d = scandelim();
        for (int c; (c = strch(d)) >= 0;)
            outabs1((uint32_t)sbasiccode(c));
    } while (chkcomma(0));
}

static void mch61860(opentry* op)
{
    expval e, f;
    uint32_t v = op->op_value;
    switch (op->op_type) {
    case T_ONE:
        outabs1(v);
        break;
    case T_CAL:
        // |111a aaaa|aaaa aaaa|: the top five address bits join the opcode.
        if (parseop(&e) != O_EXPR)
            errmsg('a', "Address Required.");
        if (isconst(&e)) {
            if ((e.e_addr & addrmask) >= 0x2000)
                errmsg('a', "Adressing Range Exceeded.");
            outabs2(0xE000 | (e.e_addr & 0x1FFF));
        } else {
            outrelm2(&e, M_CAL, 0xE000);
        }
        break;
    case T_BYTE:
        parseop(&e);
        outabs1(v);
        outrel1(&e, 0);
        break;
    case T_LP:
        // |10aa aaaa|
        if (parseop(&e) != O_EXPR)
            errmsg('a', BADMODE);
        if (isconst(&e)) {
            if ((e.e_addr & addrmask) > 63)
                errmsg('a', "Value > 63.");
            outabs1(0x80 | (e.e_addr & 0x3F));
        } else {
            outrelm1(&e, M_LP, 0x80);
        }
        break;
    case T_WORD:
        if (parseop(&e) != O_EXPR)
            errmsg('a', BADMODE);
        outabs1(v);
        outrel2(&e, 0);
        break;
    case T_JRP:
    case T_JRM:
        reljump(v, op->op_type == T_JRM);
        break;
    case T_PTC:
        parseop(&e);
        chkcomma(1);
        parseop(&f);
        outabs1(v);
        outrel1(&e, 0);
        outrel2(&f, 0);
        break;
    case T_CASE:
        parseop(&e);
        chkcomma(1);
        parseop(&f);
        outrel1(&e, 0);
        outrel2(&f, 0);
        break;
    case T_DEFAULT:
        parseop(&e);
        outrel2(&e, 0);
        break;
    case T_SBASIC:
        sbasic();
        break;
    default:
        errmsg('o', "Invalid Internal Opcode.");
        lstcycles = 0xFE;
        break;
    }
}

extern const cycdef sccycdef;

void machine(opentry* op) { cycframe(mch61860, op, &sccycdef); }
