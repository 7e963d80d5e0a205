// RS08 operand parser: '#expr', '*expr', ',x', '<*expr', D[X], A, X and an address, whose value
// chooses the tiny, short, direct or extended mode.
#include "qvasm.h"
#include "rs08.h"

// 1 when the text at lineptr is D[X] (letters in either case, blanks between); lineptr then
// stands after it, else it is unchanged.
static int isdx()
{
    static const char want[4] = {'d', '[', 'x', ']'};
    char* p = lineptr;
    for (char w : want) {
        int c = nextnb();
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
        if (c != w) {
            lineptr = p;
            return 0;
        }
    }
    return 1;
}

int parseop(expval* e)
{
    bselswap(1);            // '<#' and '>#' become '#<' and '#>'
    char* start = lineptr;
    int c = nextnb();
    int mode;
    if (c == '#') {
        evalexp(e);
        mode = M_IMM;
    } else if (c == '*') {
        evalexp(e);
        mode = M_DIR;
    } else if (c == ',') {
        int r = kwfinda4(rs08reg);
        if (r != M_X) {
            errmsg('a', "Only Register X Allowed.");
            if (r == 0)
                lineptr = opend(lineptr);   // text that is no register is not another statement
        }
        mode = M_IX;
    } else if (c == '<' && *lineptr == '*') {
        ++lineptr;
        evalexp(e);
        mode = M_FORCE;
    } else {
        lineptr = start;
        if (isdx()) {
            mode = M_DX;
        } else {
            mode = kwfinda4(rs08reg);
            if (mode == 0) {
                evalexp(e);
                uint32_t v = e->e_addr;
                if (!isconst(e))
                    mode = M_EXT;
                else
                    mode = v < 0x10 ? M_TINY : v < 0x20 ? M_SHORT : v < 0x100 ? M_DIR : M_EXT;
            }
        }
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}
