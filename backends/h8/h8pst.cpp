// Tables of the H8/300 assembler: operation rows and the cycle table.
#include "qvasm.h"
#include "h8.h"

// Supplies the data that drives the H8/300 assembler: title and source extension, the predefined
// banks and areas, the operation rows and the cycle table. A row pairs a mnemonic with a row type,
// flags and an opcode base; encode in h8mch.cpp switches on the type and its handler merges the
// operands into op_value, so type, flags and value have to suit that handler. The cycle table is
// expanded at compile time from ranges of the first code byte and reaches cycframe through
// h8cycles and h8cdef. Static assertions tie the row count and part of the cycle table to known
// totals.
const char* mchtitle = "Hitachi H8/3xx";
const char* mchsrcext = "asm";

// The first field links a bank to the one defined before it and the fourth numbers them from 0:
// _DSEG points at _CSEG and has number 1.
bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
// Areas are chained in the same way, _DATA back to _CODE, and the second field ties an area to its
// bank: _CODE to _CSEG, _DATA to _DSEG.
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Only slot 0 is given; the language sets the other 15 pointers to null, so a relocation mode in
// another slot needs its entry here before an encoder uses it.
moderec* mchmodes[16] = {&bkwordmode};

// op_value: for types 50 and 52-54 the high byte is the immediate form's opcode and the low
// byte the register form's.
opentry mne[] = {
    #include "corebase.inc"

    {nullptr, ".setdp",   T_SETDP,  0,   0},
    {nullptr, ".dpgbl",   T_DPGBL,  0,   0},

    {nullptr, "or",       T_LOGIC,  0,   0xC014},
    {nullptr, "xor",      T_LOGIC,  0,   0xD015},
    {nullptr, "and",      T_LOGIC,  0,   0xE016},
    {nullptr, "or.b",     T_LOGIC,  F_B, 0xC014},
    {nullptr, "xor.b",    T_LOGIC,  F_B, 0xD015},
    {nullptr, "and.b",    T_LOGIC,  F_B, 0xE016},
    {nullptr, "addx.b",   T_LOGIC,  F_B, 0x900E},
    {nullptr, "subx.b",   T_LOGIC,  F_B, 0xB01E},

    {nullptr, "adds",     T_ADDS,   0,   0x0B00},
    {nullptr, "subs",     T_ADDS,   0,   0x1B00},
    {nullptr, "adds.w",   T_ADDS,   F_W, 0x0B00},
    {nullptr, "subs.w",   T_ADDS,   F_W, 0x1B00},

    {nullptr, "addx",     T_ADDX,   0,   0x900E},
    {nullptr, "subx",     T_ADDX,   0,   0xB01E},

    {nullptr, "add",      T_ADD,    0,   0x8008},
    {nullptr, "add.b",    T_ADD,    F_B, 0x8008},
    {nullptr, "add.w",    T_ADD,    F_W, 0x8009},
    {nullptr, "cmp",      T_CMP,    0,   0xA01C},
    {nullptr, "cmp.b",    T_CMP,    F_B, 0xA01C},
    {nullptr, "cmp.w",    T_CMP,    F_W, 0xA01D},
    {nullptr, "mov",      T_MOV,    0,   0xF00C},
    {nullptr, "mov.b",    T_MOV,    F_B, 0xF00C},
    {nullptr, "mov.w",    T_MOV,    F_W, 0xF00D},
    {nullptr, "sub",      T_SUB,    0,   0x0018},
    {nullptr, "sub.b",    T_SUB,    F_B, 0x0018},
    {nullptr, "sub.w",    T_SUB,    F_W, 0x0019},

    {nullptr, "inc",      T_UNARY,  0,   0x0A00},
    {nullptr, "dec",      T_UNARY,  0,   0x1A00},
    {nullptr, "daa",      T_UNARY,  0,   0x0F00},
    {nullptr, "das",      T_UNARY,  0,   0x1F00},
    {nullptr, "not",      T_UNARY,  0,   0x1700},
    {nullptr, "neg",      T_UNARY,  0,   0x1780},
    {nullptr, "inc.b",    T_UNARY,  F_B, 0x0A00},
    {nullptr, "dec.b",    T_UNARY,  F_B, 0x1A00},
    {nullptr, "daa.b",    T_UNARY,  F_B, 0x0F00},
    {nullptr, "das.b",    T_UNARY,  F_B, 0x1F00},
    {nullptr, "not.b",    T_UNARY,  F_B, 0x1700},
    {nullptr, "neg.b",    T_UNARY,  F_B, 0x1780},

    {nullptr, "orc",      T_CCR,    0,   0x0400},
    {nullptr, "xorc",     T_CCR,    0,   0x0500},
    {nullptr, "andc",     T_CCR,    0,   0x0600},
    {nullptr, "ldc",      T_CCR,    1,   0x0700},
    {nullptr, "stc",      T_CCR,    2,   0x0200},

    {nullptr, "nop",      T_INH,    0,   0x0000},
    {nullptr, "sleep",    T_INH,    0,   0x0180},
    {nullptr, "rts",      T_INH,    0,   0x5470},
    {nullptr, "rte",      T_INH,    0,   0x5670},

    {nullptr, "mulxu",    T_MULX,   0,   0x5000},
    {nullptr, "divxu",    T_MULX,   0,   0x5100},
    {nullptr, "mulxu.b",  T_MULX,   F_B, 0x5000},
    {nullptr, "divxu.b",  T_MULX,   F_B, 0x5100},

    {nullptr, "shll",     T_SHIFT,  0,   0x1000},
    {nullptr, "shal",     T_SHIFT,  0,   0x1080},
    {nullptr, "shlr",     T_SHIFT,  0,   0x1100},
    {nullptr, "shar",     T_SHIFT,  0,   0x1180},
    {nullptr, "rotxl",    T_SHIFT,  0,   0x1200},
    {nullptr, "rotl",     T_SHIFT,  0,   0x1280},
    {nullptr, "rotxr",    T_SHIFT,  0,   0x1300},
    {nullptr, "rotr",     T_SHIFT,  0,   0x1380},
    {nullptr, "shll.b",   T_SHIFT,  F_B, 0x1000},
    {nullptr, "shal.b",   T_SHIFT,  F_B, 0x1080},
    {nullptr, "shlr.b",   T_SHIFT,  F_B, 0x1100},
    {nullptr, "shar.b",   T_SHIFT,  F_B, 0x1180},
    {nullptr, "rotxl.b",  T_SHIFT,  F_B, 0x1200},
    {nullptr, "rotl.b",   T_SHIFT,  F_B, 0x1280},
    {nullptr, "rotxr.b",  T_SHIFT,  F_B, 0x1300},
    {nullptr, "rotr.b",   T_SHIFT,  F_B, 0x1380},

    {nullptr, "pop",      T_PUSH,   0,   0x6D70},
    {nullptr, "push",     T_PUSH,   0,   0x6DF0},
    {nullptr, "pop.w",    T_PUSH,   F_W, 0x6D70},
    {nullptr, "push.w",   T_PUSH,   F_W, 0x6DF0},

    {nullptr, "movfpe",   T_MOVFPE, 0,   0x6A40},
    {nullptr, "movfpe.b", T_MOVFPE, 0,   0x6A40},
    {nullptr, "movtpe",   T_MOVTPE, 0,   0x6AC0},
    {nullptr, "movtpe.b", T_MOVTPE, 0,   0x6AC0},
    {nullptr, "eepmov",   T_EEPMOV, 0,   0x7B5C},
    {nullptr, "jmp",      T_JMP,    0,   0x5900},
    {nullptr, "jsr",      T_JMP,    0,   0x5D00},

    {nullptr, "bset",     T_BITW,   0,   0x6000},
    {nullptr, "bnot",     T_BITW,   0,   0x6100},
    {nullptr, "bclr",     T_BITW,   0,   0x6200},
    {nullptr, "btst",     T_BITW,   0,   0x6300},
    {nullptr, "bst",      T_BITI,   0,   0x6700},
    {nullptr, "bist",     T_BITI,   0,   0x6780},
    {nullptr, "bor",      T_BITI,   0,   0x7400},
    {nullptr, "bior",     T_BITI,   0,   0x7480},
    {nullptr, "bxor",     T_BITI,   0,   0x7500},
    {nullptr, "bixor",    T_BITI,   0,   0x7580},
    {nullptr, "band",     T_BITI,   0,   0x7600},
    {nullptr, "biand",    T_BITI,   0,   0x7680},
    {nullptr, "bld",      T_BITI,   0,   0x7700},
    {nullptr, "bild",     T_BITI,   0,   0x7780},

    {nullptr, "bra",      T_BRA,    0,   0x4000},
    {nullptr, "bt",       T_BRA,    0,   0x4000},
    {nullptr, "brn",      T_BRA,    0,   0x4100},
    {nullptr, "bf",       T_BRA,    0,   0x4100},
    {nullptr, "bhi",      T_BRA,    0,   0x4200},
    {nullptr, "bls",      T_BRA,    0,   0x4300},
    {nullptr, "blos",     T_BRA,    0,   0x4300},
    {nullptr, "bcc",      T_BRA,    0,   0x4400},
    {nullptr, "bhs",      T_BRA,    0,   0x4400},
    {nullptr, "bhis",     T_BRA,    0,   0x4400},
    {nullptr, "bcs",      T_BRA,    0,   0x4500},
    {nullptr, "blo",      T_BRA,    0,   0x4500},
    {nullptr, "bne",      T_BRA,    0,   0x4600},
    {nullptr, "beq",      T_BRA,    0,   0x4700},
    {nullptr, "bvc",      T_BRA,    0,   0x4800},
    {nullptr, "bvs",      T_BRA,    0,   0x4900},
    {nullptr, "bpl",      T_BRA,    0,   0x4A00},
    {nullptr, "bmi",      T_BRA,    0,   0x4B00},
    {nullptr, "bge",      T_BRA,    0,   0x4C00},
    {nullptr, "blt",      T_BRA,    0,   0x4D00},
    {nullptr, "bgt",      T_BRA,    0,   0x4E00},
    {nullptr, "ble",      T_BRA,    0,   0x4F00},
    {nullptr, "bsr",      T_BRA,    OPF_LAST, 0x5500},
};
// The include brings 95 rows and the list above adds 117, so a new mnemonic here raises the second
// number. OPF_LAST sits in the op_flags of the final row, bsr, so new rows go above it. It must
// stay on a row whose handler ignores op_flags, as T_BRA does: doarith, domov and doccr compare
// the field for equality, and an extra bit there would make them miss F_B, F_W or the ldc and stc
// kinds.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 117);

// Execution states by the first code byte; 0x80: no count.
static constexpr uint8_t N = 0x80;
// Both ends are inclusive. The bounds are int so that the loop in mkcyc can step past 0xFF and
// end; a uint8_t counter would wrap to 0.
struct cycrange { int lo, hi; uint8_t n; };
// The ranges run from 0x00 to 0xFF without gap or overlap, and a split must keep that. The first
// byte alone decides: bne (0x46) takes 4, mulxu (0x50) takes 14, and jsr @@aa, encoded as 0x5D + 2
// = 0x5F, takes 8.
static constexpr cycrange cycranges[] = {
    {0x00, 0x1F, 2}, {0x20, 0x4F, 4}, {0x50, 0x51, 14}, {0x52, 0x53, N}, {0x54, 0x54, 8},
    {0x55, 0x55, 6}, {0x56, 0x56, 10}, {0x57, 0x58, N}, {0x59, 0x59, 4}, {0x5A, 0x5A, 6},
    {0x5B, 0x5B, 8}, {0x5C, 0x5C, N}, {0x5D, 0x5D, 6}, {0x5E, 0x5F, 8}, {0x60, 0x63, 2},
    {0x64, 0x66, N}, {0x67, 0x67, 2}, {0x68, 0x69, 4}, {0x6A, 0x6F, 6}, {0x70, 0x77, 2},
    {0x78, 0x78, N}, {0x79, 0x79, 4}, {0x7A, 0x7A, N}, {0x7B, 0x7B, 8}, {0x7C, 0x7C, 6},
    {0x7D, 0x7D, 8}, {0x7E, 0x7E, 6}, {0x7F, 0x7F, 8}, {0x80, 0xFF, 2},
};
// The array is wrapped in a struct because a function cannot return a plain array by value.
struct cyctab { uint8_t t[256]; };
static constexpr cyctab mkcyc()
{
    // Starts with zeros, so a byte that no range covers would read as 0 states and not as N.
    cyctab c{};
    for (const auto& r : cycranges)
        for (int i = r.lo; i <= r.hi; ++i)
            c.t[i] = r.n;
    return c;
}
// Being constexpr, the table can be read by the static_assert below.
static constexpr cyctab h8cyc = mkcyc();
// The extern declaration in h8.h gives this const pointer external linkage; without it the name
// would be local to this file. It is initialised by a constant, hence already set when h8cdef in
// h8mch.cpp copies it at startup, whatever the order of the files.
const uint8_t* const h8cycles = h8cyc.t;
// The 2-state bytes are 0x00-0x1F (32), 0x60-0x63 (4), 0x67 (1), 0x70-0x77 (8) and 0x80-0xFF
// (128). The ten N bytes are 0x52, 0x53, 0x57, 0x58, 0x5C, 0x64-0x66, 0x78 and 0x7A. A range edit
// that changes either group must change these sums.
static_assert(cycentries(h8cyc.t, 2, 2) == 32 + 4 + 1 + 8 + 128 && cycentries(h8cyc.t, N, N) == 10);
