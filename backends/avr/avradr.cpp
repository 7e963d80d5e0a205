// AVR operand reader: registers, pointers, immediates and the range checks of operand values.
#include "qvasm.h"
#include "avr.h"

// kwfindb4 over avrregs with the row picked by the number: only the row that spells the
// whole number can match, since kwmatch refuses a keyword followed by a digit.
static int regfind()
{
    const char* p = lineptr;
    int n = -1;
    if (ctype(p[1]) & C_DIG) {
        n = p[1] - '0';
        if (ctype(p[2]) & C_DIG)
            n = n * 10 + p[2] - '0';
    }
    if (n < 0 || n > 31 || !kwmatch(avrregs[n].name))
        return 0;
    lastreg = avrregs[n].code;
    return 1;
}

// One operand into e; returns its mode (also left in e_mode). A '<' or '>' before '#' is
// exchanged with it first, so that "<#e" reads as "#<e".
int parseop(expval* e)
{
    expclear(e);
    bselswap(0);
    int c = nextnb();
    int mode;
    if (c == '#') {
        evalexp(e);
        mode = M_IMM;
    } else if (c == '*') {
        evalexp(e);
        mode = M_STAR;
    } else {
        backch(c);
        int f = chrfold[c & 0x7F];
        if (f == 'r' && regfind()) {
            e->e_addr = lastreg;
            mode = M_REG;
        } else if ((f == '-' || f == 'x' || f == 'y' || f == 'z') && kwfindb4(avrptrs)) {
            e->e_addr = lastreg;
            mode = M_PTR;
        } else {
            evalexp(e);
            mode = M_EXPR;
        }
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}

// A register operand: a register name or an absolute number in lo-hi, a multiple of step
// from lo. Otherwise 'a' with text. Returns the number cut to 5 bits.
int getreg(int lo, int hi, int step, const char* text)
{
    expval e;
    int mode = parseop(&e);
    int32_t v = (int32_t)e.e_addr;
    int ok = (mode == M_REG || (mode == M_EXPR && isconst(&e))) && v >= lo && v <= hi &&
             (v - lo) % step == 0;
    if (!ok)
        errmsg('a', text);
    return (int)(e.e_addr & 31);
}

// A bit number 0-7 (bld, bst, sbrc, sbrs, cbi group, bclr, bset, brbc, brbs).
int getbit()
{
    expval e;
    parseop(&e);
    if (!isconst(&e) || e.e_addr > 7)
        errmsg('a', "Valid bit number: 0 -> 7.");
    return (int)(e.e_addr & 7);
}

// An absolute operand value must lie in lo-hi (else 'a' rangetext, and the value is cut to
// mask so that it is written without a second report); a relocatable one must be written
// as '#e' or plain e (else 'a' modetext).
void chkval(expval* e, int32_t lo, int32_t hi, uint32_t mask, const char* rangetext,
            const char* modetext)
{
    if (isconst(e)) {
        if (!rngchk((int32_t)e->e_addr, lo, hi, 'a', rangetext))
            e->e_addr &= mask;
    } else if (e->e_mode != M_IMM && e->e_mode != M_EXPR) {
        errmsg('a', modetext);
    }
}

