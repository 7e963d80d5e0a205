// M8C operand parser: A, F, X, SP, immediates, RAM and register-space brackets, [[e]++].
#include "qvasm.h"
#include "m8c.h"

// The ']' that closes a bracket operand.
static void closing()
{
    int c = nextnb();
    if (c != ']') {
        backch(c);
        errmsg('a', "Missing ']'");
    }
}

// A bracket operand after the '[': [X+e] when X stands alone (the next character cannot
// continue a symbol name), [[e]++], else [e]; then the closing ']'.
static int bracket(expval* e)
{
    char* p = lineptr;
    while (*p == ' ' || *p == '\t')
        ++p;
    if ((p[0] == 'x' || p[0] == 'X') && !(ctype(p[1]) & (C_LTR | C_DIG))) {
        lineptr = p + 1;
        int c = nextnb();
        backch(c);
        if (c != ']')
            evalexp(e);     // the rest, sign included: [X+5], [x-1]; [X] is [X+0]
        closing();
        return O_RAMX;
    }
    int c = nextnb();
    if (c == '[') {
        evalexp(e);
        if (nextch() != ']' || nextch() != '+' || nextch() != '+')
            errmsg('a', "Missing a character of ']++'.");
        closing();
        return O_MVI;
    }
    backch(c);
    evalexp(e);
    closing();
    return O_RAM;
}

int parseop(expval* e)
{
    bselswap(1);        // '<#' and '>#' become '#<' and '#>'
    expclear(e);
    int k = kwfinda4(m8ckw);
    if (k == 0x22) {    // reg: only the bracket forms follow
        int c = nextnb();
        if (c == '[') {
            int m = bracket(e);
            if (m == O_RAM || m == O_RAMX)
                return m == O_RAM ? O_REG : O_REGX;
        } else {
            backch(c);
        }
        errmsg('a', "'REG' as first argument is not valid with second argument.");
        return 0;
    }
    if (k)
        return k - 0x1E + O_A;
    int c = nextnb();
    if (c == '[')
        return bracket(e);
    if (c != '#')
        backch(c);
    evalexp(e);
    return O_IMM;
}
