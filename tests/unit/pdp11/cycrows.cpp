// Unit test of the PDP-11 base-count table: every row that reaches machine has a count (so
// "Internal Cycles Lookup Error" never appears for an accepted row), in either letter case.
#include "pdp11.h"
#include "unitcheck.h"

int main()
{
    symboot();
    int rows = 0;
    for (int i = 0;; ++i) {
        const opentry& r = mne[i];
        if (r.op_type >= 30) {
            ++rows;
            check(cycbase(r.op_name) >= 0, r.op_name);
        }
        if (r.op_flags & OPF_LAST)
            break;
    }
    check(rows > 200, "the back end's rows were found");
    check(cycbase("MOV") == 1 && cycbase("Jsr") == 0 && cycbase("modd") == 217, "counts by name");
    check(cycbase("halt") == 0x4000 && cycbase(".enabl") == 0x4000, "rows without a count");
    check(cycbase("nosuch") == -1, "a name without a row");
    return checked();
}
