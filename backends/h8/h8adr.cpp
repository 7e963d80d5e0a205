// H8/300 operand parser: registers, @ forms, immediates and addresses.
#include "qvasm.h"
#include "h8.h"

// Reads one operand at lineptr and returns its operand code, with the value left in the caller's
// expval and the register number in opreg. parseop picks the form from the leading characters,
// then lets classify try the register tables before an expression, while needaddr and dispreg
// serve the '@@', '*' and '@[' forms. The next parseop call overwrites opreg, so a two-operand
// handler copies it between the calls, as twoops does.
int opreg;

// The register tables, searched in this order.
static const mchreg4 postinc[] = {
    {"r0+", 0}, {"r1+", 1}, {"r2+", 2}, {"r3+", 3}, {"r4+", 4},
    {"r5+", 5}, {"r6+", 6}, {"r7+", 7}, {"sp+", 7}, {"", 0},
};
static const mchreg4 predec[] = {
    {"-r0", 0}, {"-r1", 1}, {"-r2", 2}, {"-r3", 3}, {"-r4", 4},
    {"-r5", 5}, {"-r6", 6}, {"-r7", 7}, {"-sp", 7}, {"", 0},
};
// The low halves are numbered 8 above the high halves, so code & 7 gives the word register that
// holds the byte: r3l is 11, and 11 & 7 is 3.
static const mchreg4 bytereg[] = {
    {"r0h", 0},  {"r1h", 1},  {"r2h", 2},  {"r3h", 3},  {"r4h", 4},  {"r5h", 5},
    {"r6h", 6},  {"r7h", 7},  {"r0l", 8},  {"r1l", 9},  {"r2l", 10}, {"r3l", 11},
    {"r4l", 12}, {"r5l", 13}, {"r6l", 14}, {"r7l", 15}, {"sph", 7},  {"spl", 15},
    {"", 0},
};
static const mchreg4 wordreg[] = {
    {"r0", 0}, {"r1", 1}, {"r2", 2}, {"r3", 3}, {"r4", 4},
    {"r5", 5}, {"r6", 6}, {"r7", 7}, {"sp", 7}, {"", 0},
};
static const mchreg4 ccrreg[] = {{"ccr", 0}, {"", 0}};

// A register of the tables, or an address: 41 when it is absolute in the page 0xFF00-0xFFFF
// or lies in the .setdp area, else 40.
static int classify(expval* e)
{
    static const struct { const mchreg4* t; int code; } tabs[] = {
        {postinc, M_INC}, {predec, M_DEC}, {bytereg, M_BREG}, {wordreg, M_WREG}, {ccrreg, M_CCR},
    };
    for (const auto& t : tabs) {
        if (kwfindb4(t.t)) {
            opreg = lastreg;
            return t.code;
        }
    }
    evalexp(e);
    // The mask makes 0xFF20 and its sign-extended form 0xFFFFFF20 count alike; 0xFEFF stays an
    // ordinary address.
    if (isconst(e) && (e->e_addr & 0xFFFF) >= 0xFF00)
        return M_ABS8;
    if (!e->e_flag && e->e_baseptr != nullptr && e->e_baseptr == dparea)
        return M_ABS8;
    return M_ADDR;
}

// An address after '@@' or '*': anything else is reported.
static int needaddr(expval* e)
{
    int m = classify(e);
    if (m != M_ADDR && m != M_ABS8)
        errmsg('a', "An address is required.");
    return m;
}

// @[d,Rn]: the displacement, then a word register.
static void dispreg(expval* e)
{
    evalexp(e);
    if (!chkcomma(0)) {
        errmsg('a', "Second argument required.");
    } else if (kwfindb4(wordreg)) {
        opreg = lastreg;
    } else {
        // The name is passed over up to the ']'.
        errmsg('a', "Valid word registers are R0 -> R7, and SP.");
        // Skipping the bad name keeps the ']' check below from reporting a second error; with no
        // ']' before a comment or the end of the line, lineptr stays put.
        char* p = lineptr;
        while (*p != 0 && *p != ']' && *p != ';')
            ++p;
        if (*p == ']')
            lineptr = p;
    }
    int c = nextnb();
    if (c != ']') {
        backch(c);
        errmsg('a', "Missing ']'.");
    }
}

int parseop(expval* e)
{
    bselswap(1);
    expclear(e);
    opreg = 0;
    int m;
    int c = nextnb();
    if (c == '#') {
        evalexp(e);
        uint32_t lo = e->e_addr & 0xFFFF;
        // Constants 0 to 0xFF and -128 to -1 fit a byte: -1 has lo = 0xFFFF, while 0x100 becomes
        // M_IMM, as does a value that is not constant.
        m = isconst(e) && ((lo <= 0xFF && (e->e_addr >> 16) == 0) || lo >= 0xFF80) ? M_IMMB : M_IMM;
    } else if (c == '@') {
        c = nextch();
        if (c == '@') {
            needaddr(e);
            m = M_VEC;
        } else if (c == '[') {
            dispreg(e);
            m = M_DISP;
        } else {
            backch(c);
            m = classify(e);
            if (m == M_BREG) {
                errmsg('a', "Byte registers are invalid.");
                opreg &= 7;
                m = M_IND;
            } else if (m == M_WREG) {
                m = M_IND;
            } else if (m != M_INC && m != M_DEC) {
                m = M_ADDR;
            }
        }
    } else if (c == '*') {
        int vec = 0;
        if (*lineptr == '@') {
            ++lineptr;
            if (*lineptr == '@') {
                ++lineptr;
                vec = 1;
            }
        }
        needaddr(e);
        m = vec ? M_VEC : M_ABS8;
    } else {
        // Here a page address goes back to M_ADDR, so M_ABS8 leaves parseop only for '*', and
        // movabs can still choose the short form through formlong.
        backch(c);
        m = classify(e);
        if (m == M_INC)
            errmsg('a', "Rn+ is invalid.");
        else if (m == M_DEC)
            errmsg('a', "-Rn is invalid.");
        else if (m == M_ABS8)
            m = M_ADDR;
    }
    return m;
}
