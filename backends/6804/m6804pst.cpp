// Tables of the 6804 assembler: operation rows, registers, cycle counts, banks, areas and modes.
#include "qvasm.h"
#include "m6804.h"

const char* mchtitle = "Motorola 6804";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Merge modes, all by mask: the bit number, the 5-bit branch displacement and the 12-bit jump
// address, each in the low bits of the opcode (word).
static moderec bitmode = {bkwordmap, 0, 0x0007, 0x0007};
static moderec br5mode = {bkwordmap, 0, 0x001F, 0x001F};
static moderec jmp12mode = {bkwordmap, 0, 0x0FFF, 0x0FFF};
moderec* mchmodes[16] = {&bkwordmode, &bitmode, &br5mode, &jmp12mode};
static_assert(G_BIT == 1 && G_BR5 == 2 && G_JMP12 == 3);

// Index registers after the comma.
const mchreg2 m6804reg[] = {
    {"x", M_X},
    {"y", M_Y},
    {"", 0},
};

// MC6804 execution cycles by opcode, by the data sheet's groups; xx: no count.
constexpr uint8_t xx = 0x80;
constexpr uint8_t opcycles[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
      2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 0x  bne
      2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 1x  bne
      2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 2x  beq
      2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 3x  beq
      2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 4x  bcc
      2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 5x  bcc
      2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 6x  bcs
      2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 7x  bcs
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  // 8x  jsr
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  // 9x  jmp
     xx, xx, xx, xx, xx, xx, xx, xx,  4,  4,  4,  4,  4,  4,  4,  4,  // Ax  inc r, lda r
      4, xx,  2,  2,  4,  4, xx, xx,  4,  4,  4,  4,  4,  4,  4,  4,  // Bx  mvi rti rts coma rola, dec r, sta r
      5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // Cx  brclr brset
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  // Dx  bclr bset
      4,  4,  4,  4,  4,  4,  4,  4,  4, xx,  4,  4,  4,  4, xx, xx,  // Ex  ,x; immediate
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  // Fx  ,y; direct
};

// 130 opcodes of 2 cycles, 96 of 4, 16 of 5; 14 without a count.
static_assert(cycentries(opcycles, 2, 2) == 130 && cycentries(opcycles, 4, 4) == 96 &&
              cycentries(opcycles, 5, 5) == 16 && cycentries(opcycles, xx, xx) == 14);

opentry mne[] = {
    #include "corebase.inc"

    // Inherent: the opcode alone (inx = incx and the others are memory opcodes on X and Y).
    {nullptr, "nop",       T_INH,       0, 0x20},
    {nullptr, "inx",       T_INH,       0, 0xA8},
    {nullptr, "incx",      T_INH,       0, 0xA8},
    {nullptr, "iny",       T_INH,       0, 0xA9},
    {nullptr, "incy",      T_INH,       0, 0xA9},
    {nullptr, "txa",       T_INH,       0, 0xAC},
    {nullptr, "tya",       T_INH,       0, 0xAD},
    {nullptr, "rrb",       T_INH,       0, 0xB1},
    {nullptr, "rti",       T_INH,       0, 0xB2},
    {nullptr, "rts",       T_INH,       0, 0xB3},
    {nullptr, "coma",      T_INH,       0, 0xB4},
    {nullptr, "rola",      T_INH,       0, 0xB5},
    {nullptr, "stop",      T_INH,       0, 0xB6},
    {nullptr, "wait",      T_INH,       0, 0xB7},
    {nullptr, "dex",       T_INH,       0, 0xB8},
    {nullptr, "decx",      T_INH,       0, 0xB8},
    {nullptr, "dey",       T_INH,       0, 0xB9},
    {nullptr, "decy",      T_INH,       0, 0xB9},
    {nullptr, "tax",       T_INH,       0, 0xBC},
    {nullptr, "tay",       T_INH,       0, 0xBD},

    // Short branches: |0cc ddddd|, the opcode with displacement 0.
    {nullptr, "bcc",       T_SBRA,      0, 0x40},
    {nullptr, "bhs",       T_SBRA,      0, 0x40},
    {nullptr, "bcs",       T_SBRA,      0, 0x60},
    {nullptr, "blo",       T_SBRA,      0, 0x60},
    {nullptr, "bne",       T_SBRA,      0, 0x00},
    {nullptr, "beq",       T_SBRA,      0, 0x20},

    // jmp/jsr: the opcode word with address 0.
    {nullptr, "jmp",       T_JMP,       0, 0x9000},
    {nullptr, "jsr",       T_JMP,       0, 0x8000},

    // Memory, by the indexed-X opcode: ,y +0x10, direct +0x18 (immediate +0x08 for T_MEMIMM).
    {nullptr, "sta",       T_MEM,       0, 0xE1},
    {nullptr, "staa",      T_MEM,       0, 0xE1},
    {nullptr, "inc",       T_MEM,       0, 0xE6},
    {nullptr, "dec",       T_MEM,       0, 0xE7},
    {nullptr, "lda",       T_MEMIMM,    0, 0xE0},
    {nullptr, "ldaa",      T_MEMIMM,    0, 0xE0},
    {nullptr, "add",       T_MEMIMM,    0, 0xE2},
    {nullptr, "adda",      T_MEMIMM,    0, 0xE2},
    {nullptr, "sub",       T_MEMIMM,    0, 0xE3},
    {nullptr, "suba",      T_MEMIMM,    0, 0xE3},
    {nullptr, "cmp",       T_MEMIMM,    0, 0xE4},
    {nullptr, "cmpa",      T_MEMIMM,    0, 0xE4},
    {nullptr, "and",       T_MEMIMM,    0, 0xE5},
    {nullptr, "anda",      T_MEMIMM,    0, 0xE5},

    // The registers X and Y at 0x80 and 0x81 through mvi.
    {nullptr, "clrx",      T_CLRR,      0, 0x80},
    {nullptr, "clry",      T_CLRR,      0, 0x81},
    {nullptr, "ldxi",      T_LDRI,      0, 0x80},
    {nullptr, "ldyi",      T_LDRI,      0, 0x81},
    {nullptr, "mvi",       T_MVI,       0, 0xB0},

    // The accumulator (at 0xFF) through the direct memory opcodes add, sub, inc, dec.
    {nullptr, "asla",      T_ACC,       0, 0xFA},
    {nullptr, "clra",      T_ACC,       0, 0xFB},
    {nullptr, "inca",      T_ACC,       0, 0xFE},
    {nullptr, "deca",      T_ACC,       0, 0xFF},

    // Sign branches: brclr 7 (plus) or brset 7 (minus) of A, X or Y.
    {nullptr, "bapl",      T_BRA_A,     0, 0xC7},
    {nullptr, "bami",      T_BRA_A,     0, 0xCF},
    {nullptr, "bxpl",      T_BRA_X,     0, 0xC7},
    {nullptr, "bxmi",      T_BRA_X,     0, 0xCF},
    {nullptr, "bypl",      T_BRA_Y,     0, 0xC7},
    {nullptr, "bymi",      T_BRA_Y,     0, 0xCF},

    // Bit instructions, the bit number added to the opcode.
    {nullptr, "brclr",     T_BRBIT,     0, 0xC0},
    {nullptr, "brset",     T_BRBIT,     0, 0xC8},
    {nullptr, "bclr",      T_BIT,       0, 0xD0},
    {nullptr, "bset",      T_BIT,       0, 0xD8},

    // Directive of the 6800 lineage.
    {nullptr, ".setdp",    T_SETDP,     OPF_LAST, 0x00},
};

// The 95 rows of the core's base set, then 61 instruction rows and the directive.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 61 + 1);
