// Cycle pages of the Z80 and the HD64180, shared by the back ends that run Z80 and HD64180
// code. 0x80: no count; 0x81-0x84 select the CB, DD, ED, FD page by the second byte, 0x85 and
// 0x86 the DD CB and FD CB page by the fourth. Conditional instructions hold the taken count.
#pragma once
#include "z80adr.h"
#include "i8080com.h"

namespace z80f {

// The page builders of the 8080 family's module, under this namespace too.
using ::cycpage;
using ::cycrow;
using ::NC;
using ::cycmid;
using ::cycrows;
using ::cycsparse;
using ::cycplus;

// CB page: rotates and shifts, bit, res/set; by register and by (hl) (or indexed).
constexpr cycpage cyccb(int rot, int rotm, int bit, int bitm, int set, int setm)
{
    cycpage t{};
    for (int i = 0; i < 256; ++i) {
        int m = (i & 7) == 6, g = i >> 6;
        t.v[i] = (uint8_t)(g == 0 ? (m ? rotm : rot) : g == 1 ? (m ? bitm : bit) : (m ? setm : set));
    }
    return t;
}

// Indexed page (DD or FD): the published counts of the ix/iy forms.
constexpr cycpage cycidx(int addix, int ldnn, int stnn, int incix, int ldin, int incd, int ldn,
                        int ldrd, int lddr, int alud, int pop, int exsp, int push, int jp, int ldsp,
                        int cbpage)
{
    cycpage t{};
    for (auto& b : t.v)
        b = NC;
    for (int ss = 0; ss < 4; ++ss)
        t.v[0x09 | ss << 4] = (uint8_t)addix;
    t.v[0x21] = (uint8_t)ldnn; t.v[0x22] = (uint8_t)stnn; t.v[0x2A] = (uint8_t)ldin;
    t.v[0x23] = (uint8_t)incix; t.v[0x2B] = (uint8_t)incix;
    t.v[0x34] = (uint8_t)incd; t.v[0x35] = (uint8_t)incd; t.v[0x36] = (uint8_t)ldn;
    for (int r = 0; r < 8; ++r) {
        if (r != 6) {
            t.v[0x46 | r << 3] = (uint8_t)ldrd;
            t.v[0x70 | r] = (uint8_t)lddr;
        }
        t.v[0x86 | r << 3] = (uint8_t)alud;
    }
    t.v[0xCB] = (uint8_t)cbpage;
    t.v[0xE1] = (uint8_t)pop; t.v[0xE3] = (uint8_t)exsp; t.v[0xE5] = (uint8_t)push;
    t.v[0xE9] = (uint8_t)jp; t.v[0xF9] = (uint8_t)ldsp;
    return t;
}

// ED page of the documented Z80 forms: in r,(c), out (c),r, adc/sbc hl, ld (nn),rr, ld rr,(nn),
// neg, retn/reti, im, ld i/r, rrd/rld, block instructions, repeated block instructions.
constexpr cycpage cyced(int in, int out, int adc, int st, int ld, int neg, int ret, int im,
                       int ldi, int rrd, int blk, int rep)
{
    cycpage t{};
    for (auto& b : t.v)
        b = NC;
    for (int r = 0; r < 8; ++r) {
        if (r != 6) {
            t.v[0x40 | r << 3] = (uint8_t)in;
            t.v[0x41 | r << 3] = (uint8_t)out;
        }
    }
    for (int ss = 0; ss < 4; ++ss) {
        t.v[0x42 | ss << 4] = (uint8_t)adc; t.v[0x4A | ss << 4] = (uint8_t)adc;
        t.v[0x43 | ss << 4] = (uint8_t)st; t.v[0x4B | ss << 4] = (uint8_t)ld;
    }
    t.v[0x44] = (uint8_t)neg; t.v[0x45] = (uint8_t)ret; t.v[0x4D] = (uint8_t)ret;
    t.v[0x46] = (uint8_t)im; t.v[0x56] = (uint8_t)im; t.v[0x5E] = (uint8_t)im;
    t.v[0x47] = (uint8_t)ldi; t.v[0x4F] = (uint8_t)ldi; t.v[0x57] = (uint8_t)ldi;
    t.v[0x5F] = (uint8_t)ldi; t.v[0x67] = (uint8_t)rrd; t.v[0x6F] = (uint8_t)rrd;
    for (int i = 0; i < 4; ++i) {
        t.v[0xA0 + i] = (uint8_t)blk; t.v[0xA8 + i] = (uint8_t)blk;
        t.v[0xB0 + i] = (uint8_t)rep; t.v[0xB8 + i] = (uint8_t)rep;
    }
    return t;
}

// Z80 (Zilog Z80 CPU User Manual, T states); in the header, since other tables build on its pages.
inline constexpr uint8_t z80lo[64] = {
     4, 10,  7,  6,  4,  4,  7,  4,   4, 11,  7,  6,  4,  4,  7,  4,  // 00
    13, 10,  7,  6,  4,  4,  7,  4,  12, 11,  7,  6,  4,  4,  7,  4,  // 10
    12, 10, 16,  6,  4,  4,  7,  4,  12, 11, 16,  6,  4,  4,  7,  4,  // 20
    12, 10, 13,  6, 11, 11, 10,  4,  12, 11, 13,  6,  4,  4,  7,  4,  // 30
};
inline constexpr uint8_t z80hi[64] = {
    11, 10, 10, 10, 17, 11,  7, 11,  11, 10, 10,0x81,17, 17,  7, 11,  // C0
    11, 10, 10, 11, 17, 11,  7, 11,  11,  4, 10, 11, 17,0x82, 7, 11,  // D0
    11, 10, 10, 19, 17, 11,  7, 11,  11,  4, 10,  4, 17,0x83, 7, 11,  // E0
    11, 10, 10,  4, 17, 11,  7, 11,  11,  6, 10,  4, 17,0x84, 7, 11,  // F0
};
inline constexpr cycpage z80base = cycrows(z80lo, z80hi, 4, 7, 7, 4, 4, 7);
inline constexpr cycpage z80cb = cyccb(8, 15, 8, 12, 8, 15);
inline constexpr cycpage z80dd = cycidx(15, 14, 20, 10, 20, 23, 19, 19, 19, 19, 14, 23, 15, 8, 10, 0x85);
inline constexpr cycpage z80fd = cycidx(15, 14, 20, 10, 20, 23, 19, 19, 19, 19, 14, 23, 15, 8, 10, 0x86);
inline constexpr cycpage z80ed = cyced(12, 12, 15, 20, 20, 8, 14, 8, 9, 18, 16, 21);
inline constexpr cycpage z80xcb = cyccb(23, 23, 20, 20, 23, 23);

}  // namespace z80f

extern const cycdef cycz80, cyc180;
