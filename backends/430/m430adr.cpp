// MSP430 operand parser: the seven addressing modes.
#include "qvasm.h"
#include "m430.h"

static const mchreg4 regs[] = {
    {"r0", 0},   {"r1", 1},   {"r2", 2},   {"r3", 3},   {"r4", 4},   {"r5", 5},
    {"r6", 6},   {"r7", 7},   {"r8", 8},   {"r9", 9},   {"r10", 10}, {"r11", 11},
    {"r12", 12}, {"r13", 13}, {"r14", 14}, {"r15", 15}, {"pc", 0},   {"sp", 1},
    {"sr", 2},   {"cg1", 2},  {"cg2", 3},  {"", 0},
};

// "(Rn)" at lineptr: the register, and lineptr after the ')'; else -1 with nothing read.
static int parenreg()
{
    char* save = lineptr;
    if (nextnb() == '(' && kwfindb4(regs) && nextnb() == ')')
        return lastreg;
    lineptr = save;
    return -1;
}

// The end of the operand at p: its first ',' outside a character constant, or the comment.
static char* opstop(char* p)
{
    char* end = opend(p);
    while (char* c = lastcomma(p, end))
        end = c;
    return end;
}

void parseop(m430op* o)
{
    bselswap(1);        // '<#' and '>#' become '#<' and '#>'
    expclear(&o->o_e);
    o->o_reg = 0;
    if (kwfindb4(regs)) {
        o->o_mode = M_REG;
        o->o_reg = lastreg;
        return;
    }
    int c = nextnb();
    if (c == '&' || c == '#') {
        evalexp(&o->o_e);
        o->o_mode = c == '&' ? M_ABS : M_IMM;
        return;
    }
    if (c == '@') {
        if (!kwfindb4(regs)) {
            errmsg('a', "@Rn or @Rn+ required.");
            evalexp(&o->o_e);       // the operand is read all the same, as @R0
            o->o_mode = M_IND;
            return;
        }
        o->o_reg = lastreg;
    } else {
        backch(c);
        int r = parenreg();
        if (r < 0) {
            // x(Rn) when the operand's last '(' opens "(Rn)", else a symbolic address.
            char* end = opstop(lineptr);
            char* paren = nullptr;
            for (char* p = lineptr; p < end; ++p)
                if (*p == '(')
                    paren = p;
            o->o_mode = M_SYM;
            if (paren) {
                char* save = lineptr;
                lineptr = paren;
                r = parenreg();
                char* after = lineptr;
                lineptr = save;
                if (r >= 0) {
                    int mark = rstmark();
                    rstcut(paren, 0);
                    evalexp(&o->o_e);
                    if (nextnb() != 0)
                        errsyntax();    // text the index expression did not take
                    rstback(mark);
                    lineptr = after;
                    o->o_mode = M_IDX;
                    o->o_reg = r;
                    return;
                }
            }
            evalexp(&o->o_e);
            return;
        }
        o->o_reg = r;
    }
    c = nextnb();
    if (c == '+') {
        o->o_mode = M_INC;
    } else {
        backch(c);
        o->o_mode = M_IND;
    }
}
