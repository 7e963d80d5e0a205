// PDP-11 cycle counts: a base count per mnemonic plus the additions of the addressing modes
// of the assembled word.
#include <cstdio>
#include "qvasm.h"
#include "pdp11.h"

namespace {

// A PDP-11 cycle count is made in two steps: a base count is found by mnemonic, then the
// addressing modes in the assembled word add their cost. cyclook does the first through cycbase,
// which builds a hash index over basecyc on its first call. pdpcycles does the second from a base
// that its caller passes in, choosing a mode table by row type first and by opcode bits after
// that. The jump rows also depend on the shared pdpjword. NOCYC is a nonnegative mark, so a lookup
// returns it as found, unlike the -1 of an unknown name.
constexpr uint16_t NOCYC = 0x4000;

struct cycrow {
    // Null only in the closing row, where entries and cycindex stop.
    const char* name;
    uint16_t count;
};

// Base counts by name: every back-end row and .enabl/.dsabl.
constexpr cycrow basecyc[] = {
    // 0
    {"jsr", 0},
    {"jmp", 0},
    {"movf", 0},
    // 1
    {"mov", 1},
    {"movb", 1},
    {"cmp", 1},
    {"cmpb", 1},
    {"bit", 1},
    {"bitb", 1},
    {"bic", 1},
    {"bicb", 1},
    {"bis", 1},
    {"bisb", 1},
    {"add", 1},
    {"sub", 1},
    {"xor", 1},
    {"swab", 1},
    {"clr", 1},
    {"clrb", 1},
    {"com", 1},
    {"comb", 1},
    {"inc", 1},
    {"incb", 1},
    {"dec", 1},
    {"decb", 1},
    {"neg", 1},
    {"negb", 1},
    {"adc", 1},
    {"adcb", 1},
    {"sbc", 1},
    {"sbcb", 1},
    {"tst", 1},
    {"tstb", 1},
    {"ror", 1},
    {"rorb", 1},
    {"rol", 1},
    {"rolb", 1},
    {"asr", 1},
    {"asrb", 1},
    {"asl", 1},
    {"aslb", 1},
    {"sxt", 1},
    {"mfps", 1},
    // 2
    {"mfpt", 2},
    // 3
    {"mtpi", 3},
    {"mtpd", 3},
    {"nop", 3},
    {"clc", 3},
    {"clv", 3},
    {"clz", 3},
    {"cln", 3},
    {"ccc", 3},
    {"sec", 3},
    {"sev", 3},
    {"sez", 3},
    {"sen", 3},
    {"scc", 3},
    // 4
    {"wrtlck", 4},
    {"br", 4},
    {"bra", 4},
    {"bne", 4},
    {"beq", 4},
    {"bge", 4},
    {"blt", 4},
    {"bgt", 4},
    {"ble", 4},
    {"bpl", 4},
    {"bmi", 4},
    {"bhi", 4},
    {"blos", 4},
    {"bvc", 4},
    {"bvs", 4},
    {"bhis", 4},
    {"bcc", 4},
    {"bec", 4},
    {"blo", 4},
    {"bcs", 4},
    {"bes", 4},
    {"ash", 4},
    {"als", 4},
    {"jbr", 4},
    {"jne", 4},
    {"jeq", 4},
    {"jge", 4},
    {"jlt", 4},
    {"jgt", 4},
    {"jle", 4},
    {"jpl", 4},
    {"jmi", 4},
    {"jhi", 4},
    {"jlos", 4},
    {"jvc", 4},
    {"jvs", 4},
    {"jhis", 4},
    {"jec", 4},
    {"jcc", 4},
    {"jlo", 4},
    {"jcs", 4},
    {"jes", 4},
    // 5
    {"mfpi", 5},
    {"mfpd", 5},
    {"tstset", 5},
    {"sob", 5},
    {"rts", 5},
    {"ashc", 5},
    {"cfcc", 5},
    {"alsc", 5},
    // 6
    {"setf", 6},
    {"setd", 6},
    {"seti", 6},
    {"setl", 6},
    {"ldfps", 6},
    // 7
    {"spl", 7},
    {"stst", 7},
    // 8
    {"mtps", 8},
    {"stf", 8},
    // 9
    {"rti", 9},
    {"rtt", 9},
    {"stfps", 9},
    // 10
    {"mark", 10},
    {"tstf", 10},
    // 12
    {"clrf", 12},
    {"std", 12},
    {"tstd", 12},
    // 13
    {"ldf", 13},
    // 14
    {"clrd", 14},
    // 16
    {"stexp", 16},
    {"movei", 16},
    // 17
    {"ldd", 17},
    // 18
    {"ldexp", 18},
    {"movie", 18},
    // 19
    {"cmpf", 19},
    {"negf", 19},
    // 20
    {"emt", 20},
    {"trap", 20},
    {"sys", 20},
    {"bpt", 20},
    {"iot", 20},
    {"absf", 20},
    {"stcdf", 20},
    {"stcfd", 20},
    {"movfo", 20},
    // 21
    {"ldcfd", 21},
    // 22
    {"mul", 22},
    {"mpy", 22},
    // 23
    {"negd", 23},
    // 24
    {"absd", 24},
    // 25
    {"cmpd", 25},
    // 26
    {"ldcdf", 26},
    {"movof", 26},
    // 28
    {"csm", 28},
    // 34
    {"div", 34},
    {"dvd", 34},
    // 35
    {"fadd", 35},
    {"addf", 35},
    {"stcfi", 35},
    {"movfi", 35},
    // 36
    {"ldcif", 36},
    {"movif", 36},
    // 38
    {"stcdi", 38},
    // 41
    {"fsub", 41},
    // 42
    {"ldcid", 42},
    // 44
    {"ldclf", 44},
    // 51
    {"stcfl", 51},
    // 52
    {"ldcld", 52},
    // 54
    {"stcdl", 54},
    // 61
    {"fmul", 61},
    {"mulf", 61},
    // 63
    {"fdiv", 63},
    {"divf", 63},
    // 104
    {"subf", 104},
    // 115
    {"modf", 115},
    // 119
    {"addd", 119},
    // 122
    {"subd", 122},
    // 167
    {"divd", 167},
    // 173
    {"muld", 173},
    // 217
    {"modd", 217},
    // no count: halt, wait, reset, the commercial instructions, the data and conditional directives
    {"halt", NOCYC},
    {"wait", NOCYC},
    {"reset", NOCYC},
    {"l2d0", NOCYC},
    {"l2d1", NOCYC},
    {"l2d2", NOCYC},
    {"l2d3", NOCYC},
    {"l2d4", NOCYC},
    {"l2d5", NOCYC},
    {"l2d6", NOCYC},
    {"l2d7", NOCYC},
    {"l3d0", NOCYC},
    {"l3d1", NOCYC},
    {"l3d2", NOCYC},
    {"l3d3", NOCYC},
    {"l3d4", NOCYC},
    {"l3d5", NOCYC},
    {"l3d6", NOCYC},
    {"l3d7", NOCYC},
    {"l2dn", NOCYC},
    {"l3dn", NOCYC},
    {"movc", NOCYC},
    {"movrc", NOCYC},
    {"movtc", NOCYC},
    {"locc", NOCYC},
    {"skpc", NOCYC},
    {"scanc", NOCYC},
    {"spanc", NOCYC},
    {"cmpc", NOCYC},
    {"matc", NOCYC},
    {"addn", NOCYC},
    {"subn", NOCYC},
    {"cmpn", NOCYC},
    {"cvtnl", NOCYC},
    {"cvtpn", NOCYC},
    {"cvtnp", NOCYC},
    {"ashn", NOCYC},
    {"cvtln", NOCYC},
    {"addp", NOCYC},
    {"subp", NOCYC},
    {"cmpp", NOCYC},
    {"cvtpl", NOCYC},
    {"mulp", NOCYC},
    {"divp", NOCYC},
    {"ashp", NOCYC},
    {"cvtlp", NOCYC},
    {"movci", NOCYC},
    {"movrci", NOCYC},
    {"movtci", NOCYC},
    {"locci", NOCYC},
    {"skpci", NOCYC},
    {"scanci", NOCYC},
    {"spanci", NOCYC},
    {"cmpci", NOCYC},
    {"matci", NOCYC},
    {"addni", NOCYC},
    {"subni", NOCYC},
    {"cmpni", NOCYC},
    {"cvtnli", NOCYC},
    {"cvtpni", NOCYC},
    {"cvtnpi", NOCYC},
    {"ashni", NOCYC},
    {"cvtlni", NOCYC},
    {"addpi", NOCYC},
    {"subpi", NOCYC},
    {"cmppi", NOCYC},
    {"cvtpli", NOCYC},
    {"mulpi", NOCYC},
    {"divpi", NOCYC},
    {"ashpi", NOCYC},
    {"cvtlpi", NOCYC},
    {".rad50", NOCYC},
    {".int32", NOCYC},
    {".flt16", NOCYC},
    {".flt32", NOCYC},
    {".flt64", NOCYC},
    {".flt1", NOCYC},
    {".flt2", NOCYC},
    {".flt4", NOCYC},
    {".save", NOCYC},
    {".restore", NOCYC},
    {".ifdf", NOCYC},
    {".ifndf", NOCYC},
    {".iifdf", NOCYC},
    {".iifndf", NOCYC},
    {".endc", NOCYC},
    {".endr", NOCYC},
    {".enabl", NOCYC},
    {".dsabl", NOCYC},
    {nullptr, 0},
};
constexpr int entries()
{
    int n = 0;
    while (basecyc[n].name)
        ++n;
    return n;
}
// Adding or removing a row stops the build until this number follows. The count must also stay
// below IDXSIZE, because the probe loops end only at an empty slot.
static_assert(entries() == 266);

// The table indexed once by the folded name: open addressing over a power of two.
constexpr unsigned IDXSIZE = 1024;
// Null marks an empty slot; the other slots point into basecyc, so no names are copied.
const cycrow* cycidx[IDXSIZE];

// Names that chrfold maps alike get the same slot. The 0x7F mask keeps the subscript within 0-127
// even where char is signed, and the last mask keeps the low ten bits.
unsigned foldhash(const char* s)
{
    unsigned h = 5381;
    for (; *s; ++s)
        h = h * 33 + chrfold[*s & 0x7F];
    return h & (IDXSIZE - 1);
}

// Must run once only: a second run would enter every row again and, repeated often enough, would
// fill the index and never find a free slot.
void cycindex()
{
    for (const cycrow* r = basecyc; r->name; ++r) {
        unsigned i = foldhash(r->name);
        // A collision moves on to the next slot, from 1023 back to 0. Of two rows with one name,
        // the lookup would find the earlier.
        while (cycidx[i])
            i = (i + 1) & (IDXSIZE - 1);
        cycidx[i] = r;
    }
}

// A mode table: the count by mode, and by mode with register 7 (pc) where it differs (-1).
struct modespec {
    // Counts for modes 0-7 with an ordinary register.
    int8_t m[8];
    // Zero is a real count here; only a negative entry falls back to m.
    int8_t pc[8];
};
struct modetab {
    uint8_t t[64];
    // Flattens both rows into 64 entries, so that a six-bit operand field (mode times 8 plus
    // register) is the subscript itself. In srctab, field 027 is mode 2 on pc and gives 1, while
    // 020 gives 2; field 067 has N for pc and gives the ordinary 4.
    constexpr modetab(const modespec& s) : t()
    {
        for (int mode = 0; mode < 8; ++mode)
            for (int r = 0; r < 8; ++r)
                t[mode * 8 + r] = (uint8_t)(r == 7 && s.pc[mode] >= 0 ? s.pc[mode] : s.m[mode]);
    }
};

constexpr int8_t N = -1;
constexpr modetab srctab({{0, 2, 2, 4, 3, 5, 4, 6}, {N, N, 1, 3, 6, 8, N, N}});
// The position of a row is its number in the dst calls below, so rows cannot be reordered without
// changing those calls.
constexpr modetab dsttab[16] = {
    modetab({{0, 2, 2, 4, 3, 5, 4, 6}, {N, N, 1, 3, 7, 9, N, N}}),      // T0
    modetab({{0, 3, 3, 5, 4, 6, 5, 7}, {N, N, 2, 4, 8, 10, N, N}}),     // T1
    modetab({{0, 2, 2, 4, 3, 5, 4, 6}, {5, 6, 6, 3, 7, 9, N, N}}),      // T2
    modetab({{0, 3, 3, 5, 4, 6, 5, 7}, {5, 7, 7, 4, 8, 10, N, N}}),     // T3
    modetab({{0, 4, 6, 5, 5, 6, 6, 7}, {N, N, N, N, N, N, 5, N}}),      // T4
    modetab({{0, 9, 10, 10, 10, 11, 10, 12}, {N, N, N, 9, N, N, 9, N}}), // T5
    modetab({{0, 3, 3, 4, 4, 5, 4, 6}, {N, 2, 1, 3, N, N, N, N}}),      // T6
    modetab({{0, 5, 5, 6, 6, 7, 6, 8}, {N, N, 0, 5, N, N, N, N}}),      // T7
    modetab({{0, 3, 3, 4, 4, 5, 4, 6}, {N, N, 1, 3, N, N, N, N}}),      // T8
    modetab({{0, 5, 5, 6, 6, 7, 6, 8}, {N, N, 0, 5, N, N, N, N}}),      // T9
    modetab({{0, 5, 5, 6, 6, 7, 6, 8}, {N, N, 1, 5, N, N, N, N}}),      // T10
    modetab({{0, 9, 9, 10, 10, 11, 10, 12}, {N, N, 0, 9, N, N, N, N}}), // T11
    modetab({{0, 2, 2, 3, 3, 4, 3, 5}, {N, N, 0, 2, N, N, N, N}}),      // T12
    modetab({{0, 4, 4, 5, 5, 6, 5, 7}, {N, N, 0, 4, N, N, N, N}}),      // T13
    modetab({{0, 2, 2, 3, 3, 4, 3, 5}, {N, N, N, 2, N, N, N, N}}),      // T14
    modetab({{0, 4, 4, 5, 5, 6, 5, 7}, {N, N, 2, 4, N, N, N, N}}),      // T15
};

// t must be 0-15; the destination field is the low six bits of w.
int dst(uint32_t w, int t) { return dsttab[t].t[w & 077]; }

} // namespace

// Nonzero when a T_JBR or T_JCC row is to be counted by the mode and register in its low six bits;
// zero keeps the base count. Nothing here clears it, so a value left over would count for the next
// such row.
int pdpjword;

int cycbase(const char* name)
{
    static int indexed;
    if (!indexed) {
        cycindex();
        indexed = 1;
    }
    // Rows are never removed from the index, so reaching an empty slot proves that the name is
    // absent.
    for (unsigned i = foldhash(name); cycidx[i]; i = (i + 1) & (IDXSIZE - 1))
        if (namecmp(cycidx[i]->name, name, 1))
            return cycidx[i]->count;
    return -1;
}

// An unknown name is reported on stderr and counted as 0, so the caller cannot tell it from a real
// 0 such as that of jsr.
int cyclook(const opentry* op)
{
    int n = cycbase(op->op_name);
    if (n >= 0)
        return n;
    std::fputs("Internal Cycles Lookup Error\n", stderr);
    return 0;
}

// Row types with a case are settled in the switch; the rest go on to the opcode tests. The row's
// op_value tells which instruction it is, and w supplies the operand fields.
int pdpcycles(const opentry* op, uint32_t w, int base)
{
    // The shift binds before the mask, so this is bits 6-11. It is used only by the T_DBL rows.
    int src = srctab.t[w >> 6 & 077];
    switch (op->op_type) {
    case T_CIS: case T_RAD50: case T_INT32: case T_FLT16: case T_FLT32: case T_FLT64:
        return base;
    case T_FSGLF:
        // clrf, tstf, absf, negf by bits 6-8 of the opcode
        switch (op->op_value >> 6 & 7) {
        case 4: return base + dst(w, 8);
        case 5: return base + dst(w, 6);
        default: return base + dst(w, 10);
        }
    case T_ACDST: return base + dst(w, 14);
    case T_SRCAC: return base + dst(w, 12);
    case T_ACFDST: return base + dst(w, 8);
    case T_FSRCAC: return base + dst(w, 6);
    case T_FSGLD: {
        static const int t[4] = {9, 7, 11, 11};
        // Bits 6-8 of op_value must be 4-7 to stay inside t. Tables 7, 9 and 11 hold 0 for field
        // 027, and a negative table entry would mean "no pc count", so the reduction is made here:
        // absd with 027 gives 24 + 0 - 2 = 22.
        return base + dst(w, t[(op->op_value >> 6 & 7) - 4]) - ((w & 077) == 027 ? 2 : 0);
    }
    case T_ACDSTL: return base + dst(w, 15);
    case T_SRCACL: return base + dst(w, 13);
    // Same reduction as for T_FSGLD, but by 1: a base of 12 with field 027 gives 11.
    case T_ACFDSTD: return base + dst(w, 9) - ((w & 077) == 027 ? 1 : 0);
    case T_FSRCACD: return base + dst(w, 7);
    // One row yields two instructions, so w decides and base is ignored. The 13 and 8 repeat the
    // ldf and stf counts of basecyc and must change with them. Word 0172427 gives 13 + 1 = 14.
    case T_MOVF:
        // ldf (172400) or stf (174000), as the operands made it
        return (w & 0177400) == 0172400 ? 13 + dst(w, 6) : 8 + dst(w, 8);
    case T_JBR:
        // The long form replaces the base instead of adding to it, using the jmp table: field 037
        // gives 5.
        return pdpjword ? dsttab[4].t[pdpjword & 077] : base;
    case T_JCC:
        // The conditional long form costs 2 more than T_JBR: field 037 gives 5 + 2 = 7.
        return pdpjword ? dsttab[4].t[pdpjword & 077] + 2 : base;
    }
    uint32_t v = op->op_value;
    uint32_t hi = v & 0170000, one = v & 0177700;
    if (one == 0000100)
        return base + dst(w, 4);                                // jmp
    // The mask drops the link register as well as the destination. Word 0004737 has field 037 and
    // gives 0 + 9.
    if ((v & 0177000) == 0004000)
        return base + dst(w, 5);                                // jsr
    if (op->op_type == T_DBL) {
        // Dropping bit 15 lets the byte forms share a case with the word forms, and sub (0160000)
        // share one with add (0060000).
        switch (hi & 0070000) {
        // Table 2 charges extra for pc as the destination: 0010007 gives 1 + 0 + 5 = 6, while
        // 0012700 gives 1 + 1 + 0 = 2.
        case 0010000: return base + src + dst(w, 2);            // mov movb
        case 0020000: case 0030000: return base + src + dst(w, 1); // cmp bit
        case 0040000: case 0050000: return base + src + dst(w, 3); // bic bis
        case 0060000: return base + src + dst(w, 3);            // add sub
        }
    }
    if (one == 0005000 || one == 0105000 || one == 0006700)
        return base + dst(w, 2);                                // clr clrb sxt
    // The ranges step by 0100, one instruction each. They start just above clr and clrb, matched
    // before, and end at asl and aslb, short of mark (0006400) and mtps (0106400).
    if (one == 0000300 || (one >= 0005100 && one <= 0006300) ||
        (one >= 0105100 && one <= 0106300) || one == 0007200 || (v & 0177000) == 0074000)
        return base + dst(w, 3);                                // swab, com..asl, tstset, xor
    // The low six bits are looked up in table 0 although several of these read them as a source:
    // 0070027 (mul) gives 22 + 1 = 23.
    if (one == 0006500 || one == 0106500 || one == 0007000 || one == 0106400 ||
        (v & 0177000) == 0070000 || (v & 0177000) == 0071000 || (v & 0177000) == 0072000 ||
        (v & 0177000) == 0073000)
        return base + dst(w, 0);                                // mfpi mfpd csm mtps mul div ash ashc
    if (one == 0170100)
        return base + dst(w, 12);                               // ldfps
    if (one == 0170200 || one == 0170300)
        return base + dst(w, 14);                               // stfps stst
    // No addressing cost applies to what is left, such as rts with its base of 5.
    return base;
}
