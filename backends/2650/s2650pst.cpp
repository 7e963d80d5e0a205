// Tables of the 2650 assembler: operation rows, merge modes, cycle counts.
#include "qvasm.h"
#include "s2650.h"

const char* mchtitle = "Signetics S2650(A)";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1 the register or condition field, 2 a 7-bit displacement, 3 a 13-bit address, 4 a
// 15-bit branch address: each the value AND its mask.
static moderec cond2 = {bkwordmap, 0, 0x0003, 0x0003};
static moderec disp7 = {bkwordmap, 0, 0x007F, 0x007F};
static moderec addr13 = {bkwordmap, 0, 0x1FFF, 0x1FFF};
static moderec addr15 = {bkwordmap, 0, 0x7FFF, 0x7FFF};
moderec* mchmodes[16] = {&bkwordmode, &cond2, &disp7, &addr13, &addr15};
static_assert((M_COND >> 8) == 1 && (M_RELPC >> 8) == 2 && (M_RELZ >> 8) == 2 &&
              (M_ADDR13 >> 8) == 3 && (M_ADDR15 >> 8) == 4);

// Cycles by opcode, as the 2650 manual gives them by format: register 2, immediate 2
// (3 for the PSW group, rede, wrte and tmi), relative 3, absolute 4, branches and returns 3;
// xx: no such opcode, and 00, since lodz r0 is written as iorz r0.
constexpr uint8_t xx = 0x80;
constexpr uint8_t s26cycles[256] = {
//  x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
    xx,  2,  2,  2,  2,  2,  2,  2,  3,  3,  3,  3,  4,  4,  4,  4,  // 0x  lodz lodi lodr loda
    xx, xx,  2,  2,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 1x  spsu spsl retc bctr bcta
     2,  2,  2,  2,  2,  2,  2,  2,  3,  3,  3,  3,  4,  4,  4,  4,  // 2x  eorz eori eorr eora
     2,  2,  2,  2,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 3x  redc rete bstr bsta
     2,  2,  2,  2,  2,  2,  2,  2,  3,  3,  3,  3,  4,  4,  4,  4,  // 4x  halt andz andi andr anda
     2,  2,  2,  2,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 5x  rrr rede brnr brna
     2,  2,  2,  2,  2,  2,  2,  2,  3,  3,  3,  3,  4,  4,  4,  4,  // 6x  iorz iori iorr iora
     2,  2,  2,  2,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 7x  redd cpsu cpsl ppsu ppsl bsnr bsna
     2,  2,  2,  2,  2,  2,  2,  2,  3,  3,  3,  3,  4,  4,  4,  4,  // 8x  addz addi addr adda
    xx, xx,  2,  2,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 9x  lpsu lpsl dar bcfr zbrr bcfa bxa
     2,  2,  2,  2,  2,  2,  2,  2,  3,  3,  3,  3,  4,  4,  4,  4,  // Ax  subz subi subr suba
     2,  2,  2,  2,  3,  3, xx, xx,  3,  3,  3,  3,  3,  3,  3,  3,  // Bx  wrtc tpsu tpsl bsfr zbsr bsfa bsxa
     2,  2,  2,  2, xx, xx, xx, xx,  3,  3,  3,  3,  4,  4,  4,  4,  // Cx  nop strz strr stra
     2,  2,  2,  2,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // Dx  rrl wrte birr bira
     2,  2,  2,  2,  2,  2,  2,  2,  3,  3,  3,  3,  4,  4,  4,  4,  // Ex  comz comi comr coma
     2,  2,  2,  2,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // Fx  wrtd tmi bdrr bdra
};
static_assert(256 - cycentries(s26cycles, xx, xx) == 245);
extern const cycdef s26cycdef;
const cycdef s26cycdef = {s26cycles, 0, nullptr, nullptr, 0};

opentry mne[] = {
    #include "corebase.inc"

    // |oooooo rr|: register.
    {nullptr, "redc",  T_REG,  0, 0x30},
    {nullptr, "redd",  T_REG,  0, 0x70},
    {nullptr, "wrtc",  T_REG,  0, 0xB0},
    {nullptr, "wrtd",  T_REG,  0, 0xF0},
    // |oooooo rr| port: register, #port.
    {nullptr, "rede",  T_REGP, 0, 0x54},
    {nullptr, "wrte",  T_REGP, 0, 0xD4},
    // |oooooo rr| |i ddddddd|: register, relative.
    {nullptr, "lodr",  T_REL,  0, 0x08},
    {nullptr, "strr",  T_REL,  0, 0xC8},
    {nullptr, "addr",  T_REL,  0, 0x88},
    {nullptr, "subr",  T_REL,  0, 0xA8},
    {nullptr, "andr",  T_REL,  0, 0x48},
    {nullptr, "iorr",  T_REL,  0, 0x68},
    {nullptr, "eorr",  T_REL,  0, 0x28},
    {nullptr, "comr",  T_REL,  0, 0xE8},
    {nullptr, "cmpr",  T_REL,  0, 0xE8},
    // |oooooo rr| |i xx aaaaa aaaaaaaa|: register, absolute.
    {nullptr, "loda",  T_ABS,  0, 0x0C},
    {nullptr, "stra",  T_ABS,  0, 0xCC},
    {nullptr, "adda",  T_ABS,  0, 0x8C},
    {nullptr, "suba",  T_ABS,  0, 0xAC},
    {nullptr, "anda",  T_ABS,  0, 0x4C},
    {nullptr, "iora",  T_ABS,  0, 0x6C},
    {nullptr, "eora",  T_ABS,  0, 0x2C},
    {nullptr, "coma",  T_ABS,  0, 0xEC},
    {nullptr, "cmpa",  T_ABS,  0, 0xEC},
    // |oooooo rr| byte: register, #byte.
    {nullptr, "lodi",  T_IMM,  0, 0x04},
    {nullptr, "addi",  T_IMM,  0, 0x84},
    {nullptr, "subi",  T_IMM,  0, 0xA4},
    {nullptr, "andi",  T_IMM,  0, 0x44},
    {nullptr, "iori",  T_IMM,  0, 0x64},
    {nullptr, "eori",  T_IMM,  0, 0x24},
    {nullptr, "comi",  T_IMM,  0, 0xE4},
    {nullptr, "cmpi",  T_IMM,  0, 0xE4},
    {nullptr, "tmi",   T_IMM,  0, 0xF4},
    // |oooooo rr|: register zero group.
    {nullptr, "lodz",  T_Z,    0, 0x00},
    {nullptr, "strz",  T_Z,    0, 0xC0},
    {nullptr, "addz",  T_Z,    0, 0x80},
    {nullptr, "subz",  T_Z,    0, 0xA0},
    {nullptr, "andz",  T_Z,    0, 0x40},
    {nullptr, "iorz",  T_Z,    0, 0x60},
    {nullptr, "eorz",  T_Z,    0, 0x20},
    {nullptr, "comz",  T_Z,    0, 0xE0},
    {nullptr, "cmpz",  T_Z,    0, 0xE0},
    {nullptr, "rrl",   T_Z,    0, 0xD0},
    {nullptr, "rrr",   T_Z,    0, 0x50},
    {nullptr, "dar",   T_Z,    0, 0x94},
    // opcode, #mask.
    {nullptr, "ppsu",  T_PSW,  0, 0x76},
    {nullptr, "ppsl",  T_PSW,  0, 0x77},
    {nullptr, "cpsu",  T_PSW,  0, 0x74},
    {nullptr, "cpsl",  T_PSW,  0, 0x75},
    {nullptr, "tpsu",  T_PSW,  0, 0xB4},
    {nullptr, "tpsl",  T_PSW,  0, 0xB5},
    // |oooooo cc|: condition.
    {nullptr, "retc",  T_RET,  0, 0x14},
    {nullptr, "rete",  T_RET,  0, 0x34},
    // No operand.
    {nullptr, "lpsu",  T_INH,  0, 0x92},
    {nullptr, "lpsl",  T_INH,  0, 0x93},
    {nullptr, "spsu",  T_INH,  0, 0x12},
    {nullptr, "spsl",  T_INH,  0, 0x13},
    {nullptr, "nop",   T_INH,  0, 0xC0},
    {nullptr, "halt",  T_INH,  0, 0x40},
    {nullptr, "wait",  T_INH,  0, 0x40},
    // |oooooooo| |i ddddddd|: relative to location zero.
    {nullptr, "zbrr",  T_ZBR,  0, 0x9B},
    {nullptr, "zbsr",  T_ZBR,  0, 0xBB},
    // |oooooooo| |i aaaaaaa aaaaaaaa|: indexed by r3.
    {nullptr, "bxa",   T_BX,   0, 0x9F},
    {nullptr, "bsxa",  T_BX,   0, 0xBF},
    // |oooooo cc| |i ddddddd|: condition, relative.
    {nullptr, "bctr",  T_BCR,  0, 0x18},
    {nullptr, "bcfr",  T_BCR,  0, 0x98},
    {nullptr, "bstr",  T_BCR,  0, 0x38},
    {nullptr, "bsfr",  T_BCR,  0, 0xB8},
    // |oooooo cc| |i aaaaaaa aaaaaaaa|: condition, address.
    {nullptr, "bcta",  T_BCA,  0, 0x1C},
    {nullptr, "bcfa",  T_BCA,  0, 0x9C},
    {nullptr, "bsta",  T_BCA,  0, 0x3C},
    {nullptr, "bsfa",  T_BCA,  0, 0xBC},
    // |oooooo rr| |i ddddddd|: register, relative.
    {nullptr, "birr",  T_BRR,  0, 0xD8},
    {nullptr, "bdrr",  T_BRR,  0, 0xF8},
    {nullptr, "brnr",  T_BRR,  0, 0x58},
    {nullptr, "bsnr",  T_BRR,  0, 0x78},
    // |oooooo rr| |i aaaaaaa aaaaaaaa|: register, address.
    {nullptr, "bira",  T_BRA,  0, 0xDC},
    {nullptr, "bdra",  T_BRA,  0, 0xFC},
    {nullptr, "brna",  T_BRA,  0, 0x5C},
    {nullptr, "bsna",  T_BRA,  OPF_LAST, 0x7C},
};
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 80);
