// 68HC12 operand parser: immediate, direct, extended and every indexed form of the post byte.
#include "qvasm.h"
#include "m68lin.h"
#include "m6812.h"

// An operand error: the rest of the operand is skipped, so it is not read as a statement.
static void badop(const char* text)
{
    errmsg('a', text);
    lineptr = opend(lineptr);
}

// An increment or decrement of PC has no post byte.
static void nopcinc()
{
    if ((kwflags & 0xE0) == 0xE0)
        errmsg('a', "Register PC Is Invalid.");
}

// After an offset and its comma, whatever the offset was: +r, -r, r+, r- (mode 39, the offset
// is the step), or r (mode 35); else the comma is put back and mode stays.
static int afteroff(int mode, int incok, char* comma)
{
    if (kwfindd4hc12(incdec)) {
        if (!incok) {
            errmsg('a', "(+/-)R and R(+/-) are invalid.");
            return M_OFF;
        }
        nopcinc();
        return M_INC;
    }
    if (kwfindd4hc12(idxreg))
        return M_OFF;
    lineptr = comma;        // the comma is the caller's
    return mode;
}

// The index syntax, after '[' or at the operand's start.
static int index(expval* e)
{
    char* p = lineptr;
    if (kwfindd4hc12(accreg)) {
        // a,r b,r d,r
        chkcomma(1);
        if (kwfindd4hc12(incdec))
            errmsg('a', "(+/-)R and R(+/-) are invalid.");
        else if (!kwfindd4hc12(idxreg))
            badop("Register X, Y, S(P), Or PC Is Required.");
        kwflags |= 0xE4;
        return M_ACC;
    }
    lineptr = p;
    if (kwfindd4hc12(incdec)) {
        // x+ alone: a step of 1
        nopcinc();
        e->e_addr = 1;
        return M_INC;
    }
    int c = nextnb();
    if (c == ',') {
        if (kwfindd4hc12(incdec)) {
            nopcinc();
            e->e_addr = 1;
            return M_INC;
        }
        if (kwfindd4hc12(idxreg))
            return M_OFF;
        badop("R, (+/-)R, or R(+/-) Required.");
        return M_OFF;
    }
    if (c == '*') {
        evalexp(e);
        char* q = lineptr;
        return chkcomma(0) ? afteroff(M_DIR, 0, q) : M_DIR;
    }
    backch(c);
    evalexp(e);
    int mode = m68isdp(e) ? M_DIR : M_EXT;
    char* q = lineptr;
    return chkcomma(0) ? afteroff(mode, 1, q) : mode;
}

int parseop(expval* e)
{
    bselswap(1);            // '<#' and '>#' become '#<' and '#>'
    kwflags = 0;
    int c = nextnb();
    int mode;
    if (c == '#') {
        evalexp(e);
        mode = M_IMM;
    } else if (c == '[') {
        mode = index(e);
        if (nextnb() != ']') {
            errmsg('q', "Missing ']'.");
            throw qabort();
        }
        if (mode == M_OFF) {
            mode = M_IND;
        } else if (mode == M_ACC) {
            if ((kwflags & 0x03) != 0x02)
                errmsg('a', "Register D Required.");
            kwflags |= 0x03;
            mode = M_INDD;
        } else {
            errmsg('a', "Invalid Addressing Mode.");
            mode = M_IND;
        }
    } else {
        backch(c);
        mode = index(e);
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}
