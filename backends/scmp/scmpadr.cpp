// SC/MP operand parser: pointer registers, immediates, PC-relative and indexed operands.
#include "qvasm.h"
#include "scmp.h"

int scdesc;
int scterm;

// A pointer name at lineptr: its number into the descriptor, and 1; else 0, nothing read.
static int ptrname()
{
    kwacc = 0;
    if (!kwfindd6(scptrs))
        return 0;
    scdesc |= kwacc & D_PTR;
    return 1;
}

// '(' or '[' directly followed by a pointer name; then its closing bracket must follow.
// 1 with the index read; 0 with nothing read.
static int index()
{
    char* save = lineptr;
    int open = nextnb();
    if ((open != '(' && open != '[') || !ptrname()) {
        lineptr = save;
        return 0;
    }
    int close = open == '(' ? ')' : ']';
    int c = nextnb();
    if (c != close) {
        backch(c);
        errmsg('a', close == ')' ? "Missing ')'." : "Missing ']'.");
    }
    return 1;
}

int parseop(expval* e)
{
    bselswap(1);        // '<#' and '>#' become '#<' and '#>'
    scdesc = 0;
    scterm = 0;
    expclear(e);
    int c = nextnb();
    if (c == '@')
        scdesc |= D_AUTO;
    else
        backch(c);
    if (ptrname())
        return O_PTR;
    c = nextnb();
    if (c == '#') {
        evalexp(e);
        return O_IMM;
    }
    backch(c);
    if (index())
        return O_INDEX;
    evalexp(e);
    scterm = 1;
    if (index())
        return O_INDEX;
    return scdesc & D_AUTO ? O_INDEX : O_EXPR;
}
