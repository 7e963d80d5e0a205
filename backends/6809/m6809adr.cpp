// 6809 operand parser: immediate, direct, extended and every indexed form of the post byte.
#include "qvasm.h"
#include "m68lin.h"
#include "m6809.h"

int inbrk;
static int skipped;     // the operand's rest was skipped after an error

// An operand error: the rest of the operand is skipped, so it is not read as a statement.
static void badop(const char* text)
{
    errmsg('a', text);
    lineptr = opend(lineptr);
    skipped = 1;
}

// After a register or an offset and its comma: an increment or decrement name is refused.
// 1 when one was found (its codes are then in the post byte).
static int noincdec()
{
    if (kwfindd4m09(incdec2)) {
        errmsg('a', "(++/--)R and R(++/--) are invalid.");
        return 1;
    }
    if (kwfindd4m09(incdec1)) {
        errmsg('a', "(+/-)R and R(+/-) are invalid.");
        return 1;
    }
    return 0;
}

// The register after the comma of 'expr,': R, pcr or pc.
static int offreg()
{
    if (noincdec()) {
        postbyte &= 0xF0;   // the plain register form, the error is reported
        return M_OFF;
    }
    if (kwfindd4m09(idxreg))
        return M_OFF;
    if (kwfindd4m09(pcrreg))
        return M_PCR;
    if (kwfindd4m09(pcreg))
        return M_PC;
    badop("Invalid Addressing Mode.");
    return M_OFF;
}

// 1 when a value is direct: an absolute value on the .setdp page, or a value of dparea.
static int isdirect(const expval* e)
{
    if (isconst(e))
        return (e->e_addr & addrmask & ~0xFFu) == (dpbase & addrmask);
    return m68isdp(e);
}

// The index syntax, after '[' or at the operand's start.
static int index(expval* e)
{
    int c = nextnb();
    if (c == ',') {
        if (kwfindd4m09(incdec2) || (!inbrk && kwfindd4m09(incdec1)))
            return M_IDX;
        if (kwfindd4m09(idxreg)) {
            postbyte |= 0x04;   // ,R: no offset
            return M_IDX;
        }
        badop("Invalid Addressing Mode.");
        return M_IDX;
    }
    if (c == '*') {
        evalexp(e);
        return chkcomma(0) ? offreg() : M_DIR;
    }
    backch(c);
    char* p = lineptr;
    int acc = kwfindd4m09(accoff);
    if (acc != 0 && chkcomma(0)) {
        // A,R B,R D,R
        if (noincdec())
            postbyte = (uint8_t)((postbyte & 0xF0) | (acc & 0x0F));
        else if (!kwfindd4m09(idxreg))
            badop("X, Y, U, Or S Required.");
        return M_IDX;
    }
    if (acc != 0) {
        // An accumulator name that no comma follows: a register is not an address.
        lineptr = p;
        nocomma();
    }
    evalexp(e);
    if (chkcomma(0))
        return offreg();
    return !inbrk && isdirect(e) ? M_DIR : M_EXT;
}

int parseop(expval* e)
{
    bselswap(1);            // '<#' and '>#' become '#<' and '#>'
    postbyte = 0;
    inbrk = skipped = 0;
    int c = nextnb();
    int mode;
    if (c == '#') {
        evalexp(e);
        mode = M_IMM;
    } else if (c == '[') {
        postbyte = 0x90;
        inbrk = 1;
        mode = index(e);
        if (!skipped && nextnb() != ']')
            errmsg('q', "Missing ']'.");
    } else {
        backch(c);
        mode = index(e);
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}
