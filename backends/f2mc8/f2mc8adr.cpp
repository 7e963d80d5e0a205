// F2MC-8 operand parser: registers, immediates, page-0 and 16-bit addresses, @IX+d, @EP, @A.
#include "qvasm.h"
#include "f2mc8.h"

static const mchreg4 regs[] = {
    {"a", 0x1E},  {"t", 0x1F},  {"pc", 0x20}, {"sp", 0x21}, {"ix", 0x22}, {"ep", 0x23},
    {"ps", 0x24}, {"r0", 0x30}, {"r1", 0x31}, {"r2", 0x32}, {"r3", 0x33}, {"r4", 0x34},
    {"r5", 0x35}, {"r6", 0x36}, {"r7", 0x37}, {"", 0},
};

void parseop(f2op* o)
{
    bselswap(1);        // '<#' and '>#' become '#<' and '#>'
    expclear(&o->o_e);
    o->o_reg = 0;
    int c = nextnb();
    if (c == '#' || c == '*') {
        evalexp(&o->o_e);
        o->o_mode = c == '#' ? O_IMM : O_DIR;
        return;
    }
    if (c == '@') {
        o->o_mode = O_IND;
        if (kwfindb4(regs)) {
            o->o_reg = lastreg;
            if (lastreg == R_IX) {
                c = nextnb();
                if (c == '+')
                    evalexp(&o->o_e);
                else
                    backch(c);
            }
        }
        return;
    }
    backch(c);
    if (kwfindb4(regs)) {
        if (lastreg >= 0x30) {
            o->o_mode = O_R;
            o->o_reg = lastreg - 0x30;
        } else {
            o->o_mode = lastreg - R_A + O_A;
            o->o_reg = lastreg;
        }
        return;
    }
    evalexp(&o->o_e);
    // Page 0: an absolute value below 256 (unsigned, 16 bits), or a relocatable one in the
    // .setdp area.
    const expval& e = o->o_e;
    const arearec* a = e.e_flag ? e.e_sym->sy_area : e.e_area;
    if (isconst(&e) ? (e.e_addr & 0xFFFF) < 256 : f2dparea && a == f2dparea)
        o->o_mode = O_DIR;
    else
        o->o_mode = O_EXT;
}
