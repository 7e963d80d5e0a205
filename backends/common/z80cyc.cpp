// The Z80 and HD64180 cycle tables: the HD64180 pages, and both page lists in chain order.
#include "z80cyc.h"

using namespace z80f;

static const uint8_t* const z80pages[ZPAGES] = {z80cb.v, z80dd.v, z80ed.v, z80fd.v, z80xcb.v, z80xcb.v};
const cycdef cycz80 = {z80base.v, 0, z80pages, zpagepos, ZPAGES};

// HD64180 (Hitachi HD64180 / Zilog Z180 user manual, states; taken counts).
static constexpr uint8_t h180lo[64] = {
     3,  9,  7,  4,  4,  4,  6,  3,   4,  7,  6,  4,  4,  4,  6,  3,  // 00
     9,  9,  7,  4,  4,  4,  6,  3,   8,  7,  6,  4,  4,  4,  6,  3,  // 10
     8,  9, 16,  4,  4,  4,  6,  4,   8,  7, 15,  4,  4,  4,  6,  3,  // 20
     8,  9, 13,  4, 10, 10,  9,  3,   8,  7, 12,  4,  4,  4,  6,  3,  // 30
};
static constexpr uint8_t h180hi[64] = {
    10,  9,  9,  9, 16, 11,  6, 11,  10,  9,  9,0x81,16, 16,  6, 11,  // C0
    10,  9,  9, 10, 16, 11,  6, 11,  10,  3,  9,  9, 16,0x82, 6, 11,  // D0
    10,  9,  9, 16, 16, 11,  6, 11,  10,  3,  9,  3, 16,0x83, 6, 11,  // E0
    10,  9,  9,  3, 16, 11,  6, 11,  10,  4,  9,  3, 16,0x84, 6, 11,  // F0
};
static constexpr cycpage h180base = cycrows(h180lo, h180hi, 4, 6, 7, 3, 4, 6);
static constexpr cycpage h180cb = cyccb(7, 13, 6, 9, 7, 13);
static constexpr cycpage h180dd = cycidx(10, 12, 19, 7, 18, 18, 15, 14, 15, 14, 12, 19, 14, 6, 7, 0x85);
static constexpr cycpage h180fd = cycidx(10, 12, 19, 7, 18, 18, 15, 14, 15, 14, 12, 19, 14, 6, 7, 0x86);
static constexpr cycrow h180rows[] = {
    {0x00, 12}, {0x08, 12}, {0x10, 12}, {0x18, 12}, {0x20, 12}, {0x28, 12}, {0x38, 12},  // in0
    {0x01, 13}, {0x09, 13}, {0x11, 13}, {0x19, 13}, {0x21, 13}, {0x29, 13}, {0x39, 13},  // out0
    {0x04, 7}, {0x0C, 7}, {0x14, 7}, {0x1C, 7}, {0x24, 7}, {0x2C, 7}, {0x3C, 7},         // tst r
    {0x34, 10}, {0x64, 9}, {0x74, 12}, {0x76, 8},                                         // tst (hl), tst n, tstio, slp
    {0x4C, 17}, {0x5C, 17}, {0x6C, 17}, {0x7C, 17},                                       // mlt
    {0x83, 14}, {0x8B, 14}, {0x93, 16}, {0x9B, 16},                                       // otim otdm otimr otdmr
};
static constexpr cycpage h180ed = cycplus(cyced(9, 10, 10, 19, 18, 6, 12, 6, 6, 16, 12, 14), h180rows);
static constexpr cycpage h180xcb = cyccb(19, 19, 15, 15, 19, 19);
static const uint8_t* const h180pages[ZPAGES] = {h180cb.v, h180dd.v, h180ed.v, h180fd.v, h180xcb.v, h180xcb.v};
const cycdef cyc180 = {h180base.v, 0, h180pages, zpagepos, ZPAGES};
