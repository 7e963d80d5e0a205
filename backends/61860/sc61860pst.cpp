// Tables of the SC61860 assembler: operation rows, merge modes, cycle counts.
#include "qvasm.h"
#include "sc61860.h"

// Supplies the tables that drive the SC61860 encoder. machine passes an mne row to mch61860
// through cycframe, together with the cycle table; the row type picks the encoding case and the
// row's value is normally the opcode byte it writes. Relocatable lp and cal operands go out with a
// mode constant whose high byte selects a slot of mchmodes, so that the address bits can share a
// byte with the opcode. The bank and area records give the program its code and data sections. Row
// types, slots and counts must stay in step with the header and the encoder, and the static
// asserts catch part of any drift.
const char* mchtitle = "Sharp SC61860";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
// The bank chain runs from here back to _CSEG. The "_DS" string belongs with BK_FSFX, which the
// code bank does without.
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
// Addresses count bytes in this machine: reljump relies on it when it takes the location plus 1 as
// the address of the displacement byte.
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
// Follows _CODE in the area chain but lives in the other bank; the flag words of the two areas
// differ only by 0x40.
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1 the lp address (6 bits), slot 2 the cal address (13 bits): the value AND the mask.
static moderec lpmode = {bkwordmap, 0, 0x003F, 0x003F};
// Thirteen bits stay free below the three opcode bits 111. A relocatable cal that resolves to
// 0x1234 becomes 0xE000 + 0x1234 = 0xF234, written F2 34. The mask keeps higher address bits out
// of the opcode. Constant addresses do not come this way: mch61860 range-checks and masks them
// itself. lpmode works alike on one byte, where address 0x25 gives 0x80 + 0x25 = 0xA5.
static moderec calmode = {bkwordmap, 0, 0x1FFF, 0x1FFF};
// Slot 0 is the ordinary merge, which the encoder's outrel1 and outrel2 calls ask for with mode 0.
// The slots past calmode are null, so a new mode constant needs its entry here as well.
moderec* mchmodes[16] = {&bkwordmode, &lpmode, &calmode};
// Ties the constants to the order above. Were the two slots exchanged, a relocated cal address
// would be cut to 6 bits and an lp address could spill into its opcode bits.
static_assert((M_LP >> 8) == 1 && (M_CAL >> 8) == 2);

// Cycles of the opcodes whose counts the instruction summary gives (lp and cal over their
// whole opcode ranges); xx: no count listed.
constexpr uint8_t xx = 0x80;
// Indexed by the first byte of the instruction, the row being its high digit: call, 0x78, is row
// 7x, column x8, 8 cycles. lp fills 80 to BF and cal E0 to FF because part of their address sits
// in that byte, so the count has to be repeated for each value. An xx entry does not mean an
// illegal opcode: lij, 0x01, has a row in mne but no count. The 0 at 0x6F is an entry of its own
// and is not the same as xx.
constexpr uint8_t sc61860cyc[256] = {
//  x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     4, xx,  4, xx,  6, xx, xx, xx,  6, xx, xx, xx, xx, xx, xx, xx,  // 0x
     8, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 1x
    xx, xx, xx, xx, xx, xx, xx, xx,  7,  7, xx, xx, xx, xx, xx, 10,  // 2x
    xx, xx, xx, xx, xx, xx, xx,  4, xx, xx, xx, xx, xx, xx, xx, xx,  // 3x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  6, xx,  // 4x
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // 5x
    xx, xx, xx, xx, xx, xx, xx, xx, xx,  3, xx, xx, xx, xx, xx,  0,  // 6x
    xx, xx, xx, xx, xx, xx, xx, xx,  8,  6,  9, xx, xx, xx, xx, xx,  // 7x
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 8x
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 9x
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // Ax
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // Bx
     4, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Cx
    xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  // Dx
     7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  // Ex
     7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  // Fx
};
// Counts the filled entries as 256 less the 144 that hold xx: 64 for lp, 32 for cal and 16 single
// opcodes make 112. Filling in a further count means raising this number; a wrong count in an
// entry already filled goes unnoticed.
static_assert(256 - cycentries(sc61860cyc, xx, xx) == 112);
// A const object at namespace scope has internal linkage in C++. This declaration makes the
// definition below external, without which the reference to it in sc61860mch.cpp would not link.
extern const cycdef sccycdef;
// Only the cycle table is given; the other members stay zero or null. machine hands this record to
// cycframe for each operation.
const cycdef sccycdef = {sc61860cyc, 0, nullptr, nullptr, 0};

// Several names may share an opcode, each with its own row: ptc, ptj, dtlra, case1 and sett all
// write 0x7A. For cal and lp the encoder builds the opcode bits from its own constants, so a
// change to those rows' values must be made in mch61860 too. The direction of a relative jump
// comes from its row type: at 0x100, jrp to 0x110 gives 2C 0F and jrm to 0x0F0 gives 2D 11, both
// measured from 0x101. The values of .case, .default and .sbasic are not opcodes and are not
// written.
opentry mne[] = {
    #include "corebase.inc"

    // One byte.
    {nullptr, "ix",       T_ONE,     0, 0x04},
    {nullptr, "dx",       T_ONE,     0, 0x05},
    {nullptr, "iy",       T_ONE,     0, 0x06},
    {nullptr, "dy",       T_ONE,     0, 0x07},
    {nullptr, "mvw",      T_ONE,     0, 0x08},
    {nullptr, "exw",      T_ONE,     0, 0x09},
    {nullptr, "mvb",      T_ONE,     0, 0x0A},
    {nullptr, "exb",      T_ONE,     0, 0x0B},
    {nullptr, "adn",      T_ONE,     0, 0x0C},
    {nullptr, "sbn",      T_ONE,     0, 0x0D},
    {nullptr, "adw",      T_ONE,     0, 0x0E},
    {nullptr, "sbw",      T_ONE,     0, 0x0F},
    {nullptr, "adb",      T_ONE,     0, 0x14},
    {nullptr, "sbb",      T_ONE,     0, 0x15},
    {nullptr, "mvwd",     T_ONE,     0, 0x18},
    {nullptr, "exwd",     T_ONE,     0, 0x19},
    {nullptr, "mvbd",     T_ONE,     0, 0x1A},
    {nullptr, "exbd",     T_ONE,     0, 0x1B},
    {nullptr, "srw",      T_ONE,     0, 0x1C},
    {nullptr, "slw",      T_ONE,     0, 0x1D},
    {nullptr, "film",     T_ONE,     0, 0x1E},
    {nullptr, "fild",     T_ONE,     0, 0x1F},
    {nullptr, "ldp",      T_ONE,     0, 0x20},
    {nullptr, "ldq",      T_ONE,     0, 0x21},
    {nullptr, "ldr",      T_ONE,     0, 0x22},
    {nullptr, "clra",     T_ONE,     0, 0x23},
    {nullptr, "ra",       T_ONE,     0, 0x23},
    {nullptr, "ixl",      T_ONE,     0, 0x24},
    {nullptr, "dxl",      T_ONE,     0, 0x25},
    {nullptr, "iys",      T_ONE,     0, 0x26},
    {nullptr, "dys",      T_ONE,     0, 0x27},
    {nullptr, "stp",      T_ONE,     0, 0x30},
    {nullptr, "stq",      T_ONE,     0, 0x31},
    {nullptr, "str",      T_ONE,     0, 0x32},
    {nullptr, "push",     T_ONE,     0, 0x34},
    {nullptr, "rst",      T_ONE,     0, 0x35},
    {nullptr, "data",     T_ONE,     0, 0x35},
    {nullptr, "rtn",      T_ONE,     0, 0x37},
    {nullptr, "inci",     T_ONE,     0, 0x40},
    {nullptr, "deci",     T_ONE,     0, 0x41},
    {nullptr, "inca",     T_ONE,     0, 0x42},
    {nullptr, "deca",     T_ONE,     0, 0x43},
    {nullptr, "adm",      T_ONE,     0, 0x44},
    {nullptr, "sbm",      T_ONE,     0, 0x45},
    {nullptr, "anma",     T_ONE,     0, 0x46},
    {nullptr, "orma",     T_ONE,     0, 0x47},
    {nullptr, "inck",     T_ONE,     0, 0x48},
    {nullptr, "deck",     T_ONE,     0, 0x49},
    {nullptr, "incm",     T_ONE,     0, 0x4A},
    {nullptr, "decm",     T_ONE,     0, 0x4B},
    {nullptr, "ina",      T_ONE,     0, 0x4C},
    {nullptr, "nopw",     T_ONE,     0, 0x4D},
    {nullptr, "cup",      T_ONE,     0, 0x4F},
    {nullptr, "waitj",    T_ONE,     0, 0x4F},
    {nullptr, "wait1",    T_ONE,     0, 0x4F},
    {nullptr, "incp",     T_ONE,     0, 0x50},
    {nullptr, "decp",     T_ONE,     0, 0x51},
    {nullptr, "std",      T_ONE,     0, 0x52},
    {nullptr, "mvdm",     T_ONE,     0, 0x53},
    {nullptr, "readm",    T_ONE,     0, 0x54},
    {nullptr, "mvmd",     T_ONE,     0, 0x55},
    {nullptr, "read",     T_ONE,     0, 0x56},
    {nullptr, "ldd",      T_ONE,     0, 0x57},
    {nullptr, "swp",      T_ONE,     0, 0x58},
    {nullptr, "ldm",      T_ONE,     0, 0x59},
    {nullptr, "sl",       T_ONE,     0, 0x5A},
    {nullptr, "pop",      T_ONE,     0, 0x5B},
    {nullptr, "outa",     T_ONE,     0, 0x5D},
    {nullptr, "outf",     T_ONE,     0, 0x5F},
    {nullptr, "dtc",      T_ONE,     0, 0x69},
    {nullptr, "dtj",      T_ONE,     0, 0x69},
    {nullptr, "cpcal",    T_ONE,     0, 0x69},
    {nullptr, "case2",    T_ONE,     0, 0x69},
    {nullptr, "jst",      T_ONE,     0, 0x69},
    {nullptr, "cdn",      T_ONE,     0, 0x6F},
    {nullptr, "waiti",    T_ONE,     0, 0x6F},
    {nullptr, "wait0",    T_ONE,     0, 0x6F},
    {nullptr, "incj",     T_ONE,     0, 0xC0},
    {nullptr, "decj",     T_ONE,     0, 0xC1},
    {nullptr, "incb",     T_ONE,     0, 0xC2},
    {nullptr, "decb",     T_ONE,     0, 0xC3},
    {nullptr, "adcm",     T_ONE,     0, 0xC4},
    {nullptr, "sbcm",     T_ONE,     0, 0xC5},
    {nullptr, "tsma",     T_ONE,     0, 0xC6},
    {nullptr, "cpma",     T_ONE,     0, 0xC7},
    {nullptr, "incl",     T_ONE,     0, 0xC8},
    {nullptr, "decl",     T_ONE,     0, 0xC9},
    {nullptr, "incn",     T_ONE,     0, 0xCA},
    {nullptr, "decn",     T_ONE,     0, 0xCB},
    {nullptr, "inb",      T_ONE,     0, 0xCC},
    {nullptr, "nopt",     T_ONE,     0, 0xCE},
    {nullptr, "sc",       T_ONE,     0, 0xD0},
    {nullptr, "rc",       T_ONE,     0, 0xD1},
    {nullptr, "sr",       T_ONE,     0, 0xD2},
    {nullptr, "writ",     T_ONE,     0, 0xD3},
    {nullptr, "leave",    T_ONE,     0, 0xD8},
    {nullptr, "exab",     T_ONE,     0, 0xDA},
    {nullptr, "exam",     T_ONE,     0, 0xDB},
    {nullptr, "outb",     T_ONE,     0, 0xDD},
    {nullptr, "outc",     T_ONE,     0, 0xDF},
    {nullptr, "tsip",     T_ONE,     0, 0xC6},
    // |111a aaaa|aaaa aaaa|.
    {nullptr, "cal",      T_CAL,     0, 0xE0},
    // opcode, byte.
    {nullptr, "lii",      T_BYTE,    0, 0x00},
    {nullptr, "lij",      T_BYTE,    0, 0x01},
    {nullptr, "lia",      T_BYTE,    0, 0x02},
    {nullptr, "lib",      T_BYTE,    0, 0x03},
    {nullptr, "lidl",     T_BYTE,    0, 0x11},
    {nullptr, "lip",      T_BYTE,    0, 0x12},
    {nullptr, "liq",      T_BYTE,    0, 0x13},
    {nullptr, "wait",     T_BYTE,    0, 0x4E},
    {nullptr, "anim",     T_BYTE,    0, 0x60},
    {nullptr, "orim",     T_BYTE,    0, 0x61},
    {nullptr, "tsim",     T_BYTE,    0, 0x62},
    {nullptr, "cpim",     T_BYTE,    0, 0x63},
    {nullptr, "ania",     T_BYTE,    0, 0x64},
    {nullptr, "oria",     T_BYTE,    0, 0x65},
    {nullptr, "tsia",     T_BYTE,    0, 0x66},
    {nullptr, "cpia",     T_BYTE,    0, 0x67},
    {nullptr, "test",     T_BYTE,    0, 0x6B},
    {nullptr, "adim",     T_BYTE,    0, 0x70},
    {nullptr, "sbim",     T_BYTE,    0, 0x71},
    {nullptr, "adia",     T_BYTE,    0, 0x74},
    {nullptr, "sbia",     T_BYTE,    0, 0x75},
    {nullptr, "anid",     T_BYTE,    0, 0xD4},
    {nullptr, "orid",     T_BYTE,    0, 0xD5},
    {nullptr, "tsid",     T_BYTE,    0, 0xD6},
    // |10aa aaaa|.
    {nullptr, "lp",       T_LP,      0, 0x80},
    // opcode, word (high byte first).
    {nullptr, "lidp",     T_WORD,    0, 0x10},
    {nullptr, "call",     T_WORD,    0, 0x78},
    {nullptr, "jp",       T_WORD,    0, 0x79},
    {nullptr, "jpnz",     T_WORD,    0, 0x7C},
    {nullptr, "jpnc",     T_WORD,    0, 0x7D},
    {nullptr, "jpz",      T_WORD,    0, 0x7E},
    {nullptr, "jpc",      T_WORD,    0, 0x7F},
    // opcode, displacement forward from the displacement byte.
    {nullptr, "jrnzp",    T_JRP,     0, 0x28},
    {nullptr, "jrncp",    T_JRP,     0, 0x2A},
    {nullptr, "jrp",      T_JRP,     0, 0x2C},
    {nullptr, "jrzp",     T_JRP,     0, 0x38},
    {nullptr, "jrcp",     T_JRP,     0, 0x3A},
    // opcode, displacement backward from the displacement byte.
    {nullptr, "jrnzm",    T_JRM,     0, 0x29},
    {nullptr, "jrncm",    T_JRM,     0, 0x2B},
    {nullptr, "jrm",      T_JRM,     0, 0x2D},
    {nullptr, "loop",     T_JRM,     0, 0x2F},
    {nullptr, "jrzm",     T_JRM,     0, 0x39},
    {nullptr, "jrcm",     T_JRM,     0, 0x3B},
    // opcode, byte, word.
    {nullptr, "ptc",      T_PTC,     0, 0x7A},
    {nullptr, "ptj",      T_PTC,     0, 0x7A},
    {nullptr, "dtlra",    T_PTC,     0, 0x7A},
    {nullptr, "case1",    T_PTC,     0, 0x7A},
    {nullptr, "sett",     T_PTC,     0, 0x7A},
    // Case tables and strings of the pocket computers' firmware.
    {nullptr, ".case",    T_CASE,    0, 0x00},
    {nullptr, ".default", T_DEFAULT, 0, 0x00},
    {nullptr, ".sbasic",  T_SBASIC,  OPF_LAST, 0x00},
};
// 95 rows come from corebase.inc and 153 are listed here: 101 one-byte instructions, 49 with
// operands and 3 directives. An alias counts as a row. The check sees only the total, so a wrong
// opcode or row type passes it. OPF_LAST has to stay on the final row, now .sbasic.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 153);
