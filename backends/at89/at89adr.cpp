// AT89LP operand reader: register keywords with M and /DPTR, indirect and indexed forms,
// immediates and addresses.
#include "at89.h"

// Tried in this order; kwmatch refuses a name that goes on, so "A" is not found in "AB" or
// "ACC", nor "R0" in "R01".
const mchreg5 regs89[] = {
    {"R0", 0}, {"R1", 1}, {"R2", 2}, {"R3", 3}, {"R4", 4}, {"R5", 5}, {"R6", 6}, {"R7", 7},
    {"A", R_A}, {"DPTR", R_DPTR}, {"PC", R_PC}, {"AB", R_AB}, {"C", R_C}, {"M", R_M},
    {"", 0},
};

static const mchreg5 dptronly[] = {{"DPTR", R_DPTR}, {"", 0}};

// First letters of the register keywords: other operands skip the keyword lookup.
static kwfirst regfirst = {regs89, 0, {}};

// A refused indirect operand: the report, then its text up to the next ',' or the end of the
// statement is passed over, so that what is left is never read as a further statement.
static int badind(const char* text)
{
    errmsg('a', text);
    lineptr = opcomma(lineptr);
    return 0;
}

// "/DPTR" after '@' or "@A+": the mode, or the refusal notfound when no '/' follows.
static int slashdptr(int mode, const char* notfound)
{
    int c = nextnb();
    if (c != '/') {
        backch(c);
        return badind(notfound);
    }
    if (kwfinde5(dptronly) != R_DPTR)
        return badind("Only Register DPTR Is Valid.");
    return mode;
}

// The operand after '@': @R0, @R1, @DPTR, @/DPTR, @A+PC, @A+DPTR or @A+/DPTR.
static int indirect(expval* e)
{
    switch (kwfinde5(regs89)) {
    case 0:
        e->e_addr = 0;
        return M_ATRI;
    case 1:
        e->e_addr = 1;
        return M_ATRI;
    case R_DPTR:
        return M_ATDPTR;
    case R_A: {
        int c = nextnb();
        if (c != '+') {
            backch(c);
            return badind("Valid Modes Are @A+PC, @A+DPTR, And @A+/DPTR.");
        }
        switch (kwfinde5(regs89)) {
        case R_PC:
            return M_ATAPC;
        case R_DPTR:
            return M_ATADPTR;
        case -1:
            return slashdptr(M_ATADPTR1, "Expecting @A+/DPTR.");
        default:
            return badind("Expecting @A+/DPTR.");
        }
    }
    case -1:
        return slashdptr(M_ATDPTR1, "Expecting @/DPTR.");
    default:
        // R2-R7 and the other registers: no indirect form.
        return badind("Expecting @/DPTR.");
    }
}

int parseop(expval* e)
{
    // '<#expr' and '>#expr' are read as '#<expr' and '#>expr'; blanks may stand between.
    bselswap(1);
    int mode = 0;
    int c = nextnb();
    switch (c) {
    case '#':
        evalexp(e);
        mode = M_IMM;
        break;
    case '@':
        mode = indirect(e);
        e->e_flag = 0;
        e->e_baseptr = nullptr;
        break;
    case '*':
        mode = starop(e, nullptr) ? M_NBIT : M_DIR;
        break;
    case '/': {
        char* p = lineptr;
        if (kwfinde5(dptronly) == R_DPTR) {
            e->e_addr = 0;
            mode = M_DPTR1;
        } else {
            lineptr = p;
            evalexp(e);
            mode = M_NBIT;
        }
        break;
    }
    default: {
        backch(c);
        int r = kwmaybe(&regfirst, c) ? kwfinde5(regs89) : -1;
        if (r >= 0) {
            e->e_addr = (uint32_t)r;
            switch (r) {
            case R_M:    mode = M_M; break;
            case R_C:    mode = M_C; break;
            case R_AB:   mode = M_AB; break;
            case R_PC:   mode = M_PC; break;
            case R_DPTR: mode = M_DPTR; break;
            case R_A:    mode = M_A; break;
            default:     mode = M_RN; break;
            }
        } else {
            e->e_addr = 0;
            evalexp(e);
            mode = isdir8(e) ? M_DIR : M_ADDR;
        }
        break;
    }
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}
