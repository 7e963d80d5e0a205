// MCS-48 operand parser: the keyword tables and parseop.
#include "i8048.h"

const mchreg6 kwacc48[] = {{"a", 0}, {"", 0}};
const mchreg6 kwata48[] = {{"@a", 0}, {"", 0}};
const mchreg6 kwreg48[] = {
    {"r0", 0}, {"r1", 1}, {"r2", 2}, {"r3", 3}, {"r4", 4}, {"r5", 5}, {"r6", 6}, {"r7", 7},
    {"", 0},
};
const mchreg6 kwatr48[] = {{"@r0", 0}, {"@r1", 1}, {"", 0}};
const mchreg6 kwport48[] = {
    {"bus", 0}, {"p1", 1}, {"p2", 2}, {"p4", 4}, {"p5", 5}, {"p6", 6}, {"p7", 7}, {"", 0},
};
// The code is the whole opcode, so sel compares e_addr and not the mode: "rb1" gives 0xD5, and a
// constant expression of that value selects the same row.
const mchreg6 kwsel48[] = {
    {"an0", 0x85}, {"an1", 0x95}, {"rb0", 0xC5}, {"rb1", 0xD5}, {"mb0", 0xE5}, {"mb1", 0xF5},
    {"", 0},
};
// Each code doubles as the operand mode, so it must stay nonzero and differ from the M_ values of
// the other tables.
const mchreg6 kwspec48[] = {
    {"c", M_C},     {"clk", M_CLK}, {"cnt", M_CNT}, {"dbb", M_DBB},   {"f0", M_F0},
    {"f1", M_F1},   {"i", M_I},     {"psw", M_PSW}, {"t", M_T},       {"tcnt", M_TCNT},
    {"tcnti", M_TCNTI}, {"", 0},
};

// The tables with the mode each gives; the specials give their own code (mode 0 here).
struct kwtab { const mchreg6* kt_rows; int kt_mode; };
static const kwtab kwtabs[] = {
    {kwacc48, M_A}, {kwata48, M_ATA}, {kwreg48, M_RN}, {kwatr48, M_ATR},
    {kwport48, M_PORT}, {kwsel48, M_SEL}, {kwspec48, 0},
};

int parseop(expval* e)
{
    expclear(e);
    bselswap(1);            // '<#' and '>#' become '#<' and '#>'
    int c = nextnb();
    int mode = 0;
    if (c == '#') {
        evalexp(e);
        mode = M_IMM;
    } else {
        // The character goes back so that the keyword search and evalexp both start at the
        // operand's first character.
        backch(c);
        for (const kwtab& t : kwtabs) {
            if (kwfindb6(t.kt_rows)) {
                // For "p5" this leaves 5 with mode M_PORT, from which expd forms 0x9C + 5 - 4 =
                // 0x9D for anld.
                e->e_addr = lastreg;
                mode = t.kt_mode != 0 ? t.kt_mode : lastreg;
                break;
            }
        }
        // Zero means that no table matched, since the lowest special code is 0x27. Keywords are
        // tried first, so a bare "t" is the timer operand even if a symbol has that name.
        if (mode == 0) {
            evalexp(e);
            mode = M_ADDR;
        }
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}
