// Unit test of the PIC tables: picDef, picFix and the mnemonic rows of mne agree, so the core
// directives never meet the internal errors of a missing row.
#include "pic.h"
#include "unitcheck.h"

int main()
{
    symboot();
    // The mnemonic rows of mne follow picDef row by row, with the same types, and hold no
    // opcode before a core is chosen.
    int first = -1, n = 0;
    for (int i = 0;; ++i) {
        int t = mne[i].op_type;
        if (t >= T_NONE && t <= T_MOVSS) {
            if (first < 0)
                first = i;
            ++n;
        }
        if (mne[i].op_flags & OPF_LAST)
            break;
    }
    check(n == NPICDEF, "90 mnemonic rows in mne");
    check(picDef[NPICDEF].pd_name == nullptr, "picDef ends after 90 rows");
    for (int i = 0; i < NPICDEF && first >= 0; ++i) {
        const picdef& d = picDef[i];
        const opentry& r = mne[first + i];
        check(namecmp(d.pd_name, r.op_name, 0), d.pd_name);
        check(d.pd_type == r.op_type, "mnemonic row type as in picDef");
        check(r.op_value == NOOP, "no opcode before a core is chosen");
        check(d.pd_op[0] == NOOP, "column 0 is no instruction");
        check(findop(d.pd_name) == &r, "findop finds the mnemonic's own row");
    }
    for (const picfix* f = picFix; f->pf_cpu != nullptr; ++f)
        check(findop(f->pf_name) != nullptr, "picFix mnemonic has a row");

    // Each core directive writes its column into every row, without an error.
    static const char* const dirs[NCORES] = {
        ".picnopic", ".pic12bit", ".pic14bit", ".pic16bit", ".pic20bit",
    };
    for (passno = 0; passno <= 2; ++passno) {
        mchinit();
        for (int v = 0; v < NCORES; ++v) {
            errclear();
            lstclear();
            setline("");
            opentry* op = findop(dirs[v]);
            check(op != nullptr && op->op_type == T_CORE && op->op_value == (uint32_t)v,
                  dirs[v]);
            if (op == nullptr)
                continue;
            machine(op);
            check(errnlet == 0, "a core directive reports nothing");
            check(coretype == v, "the core directive selects its core");
            check(addrwidth == (v == 4 ? 4 : 2), "the core's address width");
            check((_CODE.ar_attr & A_UNIT) == (v == 4 ? 0 : 1), "the core's code unit");
            for (int i = 0; i < NPICDEF; ++i)
                check(mne[first + i].op_value == picDef[i].pd_op[v], "the core's opcode");
            bitsize = 0;
        }
    }
    return checked();
}
