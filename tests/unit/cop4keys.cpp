// Unit test of the COP400 refusal keys: every row a member may lack carries the key of its own
// bit, no two rows share a key, and no other row carries one. The COP400 tables are read in a
// namespace of their own, beside the test back end that this program links.
#include "qvasm.h"
#include "bkcom.h"
#include "unitcheck.h"

namespace copt {
#include "../../backends/cop4/cop4pst.cpp"
}

// The rows of the invalid-instruction bits, word 1 bits 0-15 then word 2 bits 0-6.
static const char* const bitrows[copt::K_LAST] = {
    "adt", "casc", "or", "halt", "it", "cema", "came", "ctma", "camt", "cqma", "ldd", "lid",
    "lqid", "xabr", "xan", "skt", "sksz", "camr", "inh", "inin", "inil", "inr", "omh",
};

int main()
{
    int seen[copt::K_LAST + 1] = {};
    char what[128];
    for (const opentry* op = copt::mne;; ++op) {
        int k = op->op_flags & copt::K_MASK;
        if (k != 0) {
            std::snprintf(what, sizeof what, "%s: key %d names a bit", op->op_name, k);
            check(k <= copt::K_LAST, what);
            if (k <= copt::K_LAST) {
                ++seen[k];
                std::snprintf(what, sizeof what, "%s: key %d is the bit of %s", op->op_name, k,
                              bitrows[k - 1]);
                check(std::strcmp(op->op_name, bitrows[k - 1]) == 0, what);
                check(op->op_type >= copt::T_ONE && op->op_type <= copt::T_LBI,
                      "a key stands only on an instruction row");
            }
        }
        if (op->op_flags & OPF_LAST)
            break;
    }
    for (int k = 1; k <= copt::K_LAST; ++k) {
        std::snprintf(what, sizeof what, "key %d (%s) on exactly one row", k, bitrows[k - 1]);
        check(seen[k] == 1, what);
    }
    // The key layout: word 1 is keys 1-16, word 2 keys 17-23.
    check(copt::key1(0) == 1 && copt::key1(15) == 16 && copt::key2(0) == 17 &&
              copt::key2(6) == copt::K_LAST,
          "key1 and key2 cover 1-23");
    // The variant table: 34 members, each with a ROM class 0-3 and no bit beyond the rows.
    int n = 0;
    for (const copt::copvar* v = copt::copvars; v->cv_name != nullptr; ++v, ++n)
        check(v->cv_rom <= 3 && (v->cv_bad2 & ~0x7F) == 0, "a member's class and word 2");
    check(n == 34, "34 members");
    return checked();
}
