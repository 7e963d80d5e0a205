// Tables of the IM6100 assembler: operation rows, 12-bit data directives, merge modes.
#include "qvasm.h"
#include "im6100.h"

// Holds the constant data that turns the shared assembler core into an IM6100 assembler; apart
// from compile-time checks, nothing here computes. The bank and area records form two chains, each
// data record linking back to its code record. The rows of mne pair a name with a row type and a
// value: an opcode pattern for instructions, a size or variant number for many directives. Where
// an operand is relocatable, the high byte of its mode constant picks the slot of mchmodes that
// says which bits of the value go where in the word.
const char* mchtitle = "Intersil IM6100 / Harris HM6100";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
// Links back to _CSEG, so _CSEG has to be declared first. The "_DS" string goes with the BK_FSFX
// flag; _CSEG has neither.
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
// One 12-bit word per address, written as two bytes.
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC081, nullptr, 0};
// Second in the area chain and tied to the _DSEG bank; its flag word is that of _CODE plus 0x40.
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C1, nullptr, 0};

// The arguments read as first value bit, width and first word bit, and each map has to agree with
// the two masks of the mode that uses it. mapdev takes 6 bits from bit 0 up to bit 3, hence 0x03F
// in the value and 0x1F8 in the word.
static constexpr fieldmap map12(0, 12, 0), mapdev(0, 6, 3), mapoff(0, 7, 0), map8(0, 8, 0),
    map9(0, 9, 0), maphi(12, 12, 0);

static moderec wordmode = {map12.m, 0, 0xFFF, 0xFFF};
// Device 5 lands as 0x028, three bits up, clear of the low three bits of the word.
static moderec devmode = {mapdev.m, 1, 0x1F8, 0x03F};
// This mode and the three after it leave the bits in place and differ only in width: through
// 0x07F, the value 0x185 keeps 0x005.
static moderec offmode = {mapoff.m, 0, 0x07F, 0x07F};
static moderec b8mode = {map8.m, 0, 0x0FF, 0x0FF};
static moderec b9mode = {map9.m, 0, 0x1FF, 0x1FF};
static moderec w12mode = {map12.m, 0, 0xFFF, 0xFFF};
// Takes the upper half of a 24-bit value: 0x123456 gives 0x123.
static moderec himode = {maphi.m, 1, 0xFFF, 0xFFF000};
// The order is fixed by the M_ constants, whose value shifted right by 8 is the index. Slot 0 is
// the plain word, and the slots after himode are null.
moderec* mchmodes[16] = {&wordmode, &devmode, &offmode, &b8mode, &b9mode, &w12mode, &himode};
static_assert(M_DEV >> 8 == 1 && M_OFF >> 8 == 2 && M_B8 >> 8 == 3 && M_B9 >> 8 == 4 &&
              M_W12 >> 8 == 5 && M_HI >> 8 == 6);

// The core's byte, reservation and string rows come first in corebase.inc; the rows of the
// same names below come later and so take their place.
opentry mne[] = {
    #include "corebase.inc"

    {nullptr, ".mempn",  T_MEMPN, 0, 0},
    {nullptr, ".mempa",  T_MEMPA, 0, 0},
    {nullptr, ".setpg",  T_SETPG, 0, 0},
    {nullptr, ".text",   T_TEXT,  0, 0},
    {nullptr, ".textz",  T_TEXT,  0, 2},
    // 12-bit data words.
    {nullptr, ".byte",   T_DATA,  0, 1},
    {nullptr, ".db",     T_DATA,  0, 1},
    {nullptr, ".fcb",    T_DATA,  0, 1},
    {nullptr, ".word",   T_DATA,  0, 2},
    {nullptr, ".dw",     T_DATA,  0, 2},
    {nullptr, ".fdb",    T_DATA,  0, 2},
    {nullptr, ".dubl",   T_DATA,  0, 4},
    {nullptr, ".4byte",  T_DATA,  0, 4},
    {nullptr, ".quad",   T_DATA,  0, 4},
    // Reservations: the count times the value in bytes.
    {nullptr, ".blkb",   T_RSV,   0, 2},
    {nullptr, ".ds",     T_RSV,   0, 2},
    {nullptr, ".rmb",    T_RSV,   0, 2},
    {nullptr, ".rs",     T_RSV,   0, 2},
    {nullptr, ".blkw",   T_RSV,   0, 2},
    {nullptr, ".blkd",   T_RSV,   0, 4},
    {nullptr, ".blk4",   T_RSV,   0, 4},
    // Strings, one word per character.
    {nullptr, ".ascii",  T_ASCII, 0, 0},
    {nullptr, ".str",    T_ASCII, 0, 0},
    {nullptr, ".fcc",    T_ASCII, 0, 0},
    {nullptr, ".ascis",  T_ASCII, 0, 1},
    {nullptr, ".strs",   T_ASCII, 0, 1},
    {nullptr, ".asciz",  T_ASCII, 0, 2},
    {nullptr, ".strz",   T_ASCII, 0, 2},
    // |ooo i p aaaaaaa|: memory reference.
    {nullptr, "and",     T_MRI,   0, 0x000},
    {nullptr, "tad",     T_MRI,   0, 0x200},
    {nullptr, "isz",     T_MRI,   0, 0x400},
    {nullptr, "dca",     T_MRI,   0, 0x600},
    {nullptr, "jms",     T_MRI,   0, 0x800},
    {nullptr, "jmp",     T_MRI,   0, 0xA00},
    {nullptr, "iot",     T_IOT,   0, 0xC00},
    // |111 0 c c c c rrr i|: group 1; |111 1 c s z l s 0 0 . 0|: group 2; |111 1 . . . . . . 1|:
    // group 3 (the MQ operates).
    {nullptr, "cla",     T_OPR,   0, 0xE80},
    {nullptr, "cll",     T_OPR,   0, 0xE40},
    {nullptr, "cma",     T_OPR,   0, 0xE20},
    {nullptr, "cml",     T_OPR,   0, 0xE10},
    {nullptr, "iac",     T_OPR,   0, 0xE01},
    {nullptr, "rtr",     T_OPR,   0, 0xE0A},
    {nullptr, "rar",     T_OPR,   0, 0xE08},
    {nullptr, "rtl",     T_OPR,   0, 0xE06},
    {nullptr, "ral",     T_OPR,   0, 0xE04},
    {nullptr, "bsw",     T_OPR,   0, 0xE02},
    {nullptr, "osr",     T_OPR,   0, 0xF04},
    {nullptr, "hlt",     T_OPR,   0, 0xF02},
    {nullptr, "spa",     T_OPR,   0, 0xF48},
    {nullptr, "sma",     T_OPR,   0, 0xF40},
    {nullptr, "sna",     T_OPR,   0, 0xF28},
    {nullptr, "sza",     T_OPR,   0, 0xF20},
    {nullptr, "snl",     T_OPR,   0, 0xF10},
    {nullptr, "mqa",     T_OPR,   0, 0xF41},
    {nullptr, "mql",     T_OPR,   0, 0xF11},
    // Fixed words.
    {nullptr, "skon",    T_FIXED, 0, 0xC00},
    {nullptr, "ion",     T_FIXED, 0, 0xC01},
    {nullptr, "iof",     T_FIXED, 0, 0xC02},
    {nullptr, "srq",     T_FIXED, 0, 0xC03},
    {nullptr, "gtf",     T_FIXED, 0, 0xC04},
    {nullptr, "rtf",     T_FIXED, 0, 0xC05},
    {nullptr, "sgt",     T_FIXED, 0, 0xC06},
    {nullptr, "caf",     T_FIXED, 0, 0xC07},
    {nullptr, "nop",     T_FIXED, 0, 0xE00},
    {nullptr, "sta",     T_FIXED, 0, 0xEA0},
    {nullptr, "glt",     T_FIXED, 0, 0xE84},
    {nullptr, "stl",     T_FIXED, 0, 0xE50},
    {nullptr, "cia",     T_FIXED, 0, 0xE21},
    {nullptr, "las",     T_FIXED, 0, 0xF84},
    {nullptr, "skp",     T_FIXED, 0, 0xF08},
    {nullptr, "acl",     T_FIXED, 0, 0xFC1},
    {nullptr, "cam",     T_FIXED, 0, 0xF91},
    {nullptr, "swp",     T_FIXED, OPF_LAST, 0xF51},
};
// The terms are the core rows, the directives, the memory references, iot, the operates and the
// fixed words, 167 in all. Adding a row means raising its term. A row put after swp must also take
// over OPF_LAST, which stands on the final row.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 28 + 6 + 1 + 19 + 18);
