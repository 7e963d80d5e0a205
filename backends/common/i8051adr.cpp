// 8051 operand reader: register keywords, indirect and indexed forms, immediates and addresses.
#include "i8051com.h"

// Tried in this order; kwmatch refuses a name that goes on, so "A" is not found in "AB" or
// "ACC", nor "R0" in "R01".
const mchreg5 regs51[] = {
    {"R0", 0}, {"R1", 1}, {"R2", 2}, {"R3", 3}, {"R4", 4}, {"R5", 5}, {"R6", 6}, {"R7", 7},
    {"AB", R_AB}, {"A", R_A}, {"DPTR", R_DPTR}, {"PC", R_PC}, {"C", R_C},
    {"", 0},
};

// First letters of the register keywords: other operands skip the keyword lookup.
static kwfirst regfirst = {regs51, 0, {}};

int mnereg()
{
    char name[NAMESIZE];
    scanid(name, -1);
    opentry* op = findop(name);
    if (op == nullptr) {
        errmode();
        return -1;
    }
    switch (op->op_type) {
    case T_A:
    case T_DPTR:
    case T_RN:
    case T_PC:
        return (int)(op->op_value & 0xFFFF);
    default:
        return -1;
    }
}

// The operand after '@': @R0, @R1, @DPTR, @A+PC or @A+DPTR; 0 for any other register.
static int indirect(expval* e)
{
    switch (mnereg()) {
    case 0:
        e->e_addr = 0;
        return M_ATRI;
    case 1:
        e->e_addr = 1;
        return M_ATRI;
    case R_DPTR:
        e->e_addr = R_DPTR;
        return M_ATDPTR;
    case R_A: {
        int c = nextnb();
        if (c != '+') {
            // What follows cannot be read as the rest of the operands.
            backch(c);
            refuseop('a', "Invalid Addressing Mode.");
            return 0;
        }
        int r = mnereg();
        e->e_addr = 0;
        if (r == R_PC)
            return M_ATAPC;
        if (r == R_DPTR)
            return M_ATADPTR;
        errmsg('a', "@A+DPTR and A,@A+PC are the allowed modes.");
        return 0;
    }
    default:
        return 0;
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
        mode = starop(e, "A Direct Page addressing error.") ? M_NBIT : M_DIR;
        break;
    case '/':
        evalexp(e);
        mode = M_NBIT;
        break;
    default: {
        backch(c);
        int r = kwmaybe(&regfirst, c) ? kwfinde5(regs51) : -1;
        if (r >= 0) {
            e->e_addr = (uint32_t)(int32_t)(int16_t)r;
            switch (r) {
            case R_DPTR: mode = M_DPTR; break;
            case R_A:    mode = M_A; break;
            case R_C:    mode = M_C; break;
            case R_AB:   mode = M_AB; break;
            case R_PC:   mode = M_PC; break;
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
