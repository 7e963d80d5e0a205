// The 8080/8085 family: the variant refusal and the cycle tables of the three variants.
#include "i8080com.h"

int i80refuse(uint8_t mask, uint8_t bit)
{
    if (mask & bit)
        return 0;
    errmsg('o', bit == V80   ? "Not an 8080 instruction."
                : bit == V85 ? "Not a standard 8085 instruction."
                             : "Not an 8085 instruction.");
    return 1;
}

// 8080 (Intel 8080 Microcomputer Systems User's Manual, states; not-taken counts).
static constexpr uint8_t i80lo[64] = {
     4, 10,  7,  5,  5,  5,  7,  4,  NC, 10,  7,  5,  5,  5,  7,  4,  // 00
    NC, 10,  7,  5,  5,  5,  7,  4,  NC, 10,  7,  5,  5,  5,  7,  4,  // 10
    NC, 10, 16,  5,  5,  5,  7,  4,  NC, 10, 16,  5,  5,  5,  7,  4,  // 20
    NC, 10, 13,  5, 10, 10, 10,  4,  NC, 10, 13,  5,  5,  5,  7,  4,  // 30
};
static constexpr uint8_t i80hi[64] = {
     5, 10, 10, 10, 11, 11,  7, 11,   5, 10, 10, NC, 11, 17,  7, 11,  // C0
     5, 10, 10, 10, 11, 11,  7, 11,   5, NC, 10, 10, 11, NC,  7, 11,  // D0
     5, 10, 10, 18, 11, 11,  7, 11,   5,  5, 10,  4, 11, NC,  7, 11,  // E0
     5, 10, 10,  4, 11, 11,  7, 11,   5,  5, 10,  4, 11, NC,  7, 11,  // F0
};
static constexpr cycpage i80base = cycrows(i80lo, i80hi, 5, 7, 7, 7, 4, 7);

// 8085 (Intel 8085AH data sheet, states; taken counts). RIM 0x20 and SIM 0x30 have counts.
static constexpr uint8_t i85lo[64] = {
     4, 10,  7,  6,  4,  4,  7,  4,  NC, 10,  7,  6,  4,  4,  7,  4,  // 00
    NC, 10,  7,  6,  4,  4,  7,  4,  NC, 10,  7,  6,  4,  4,  7,  4,  // 10
     4, 10, 16,  6,  4,  4,  7,  4,  NC, 10, 16,  6,  4,  4,  7,  4,  // 20
     4, 10, 13,  6, 10, 10, 10,  4,  NC, 10, 13,  6,  4,  4,  7,  4,  // 30
};
static constexpr uint8_t i85hi[64] = {
    12, 10, 10, 10, 18, 12,  7, 12,  12, 10, 10, NC, 18, 18,  7, 12,  // C0
    12, 10, 10, 10, 18, 12,  7, 12,  12, NC, 10, 10, 18, NC,  7, 12,  // D0
    12, 10, 10, 16, 18, 12,  7, 12,  12,  6, 10,  4, 18, NC,  7, 12,  // E0
    12, 10, 10,  4, 18, 12,  7, 12,  12,  6, 10,  4, 18, NC,  7, 12,  // F0
};
static constexpr cycpage i85base = cycrows(i85lo, i85hi, 4, 7, 7, 5, 4, 7);
// The undocumented 8085 opcodes.
static constexpr cycrow i85xrows[] = {
    {0x08, 10}, {0x10, 7}, {0x18, 10}, {0x28, 10}, {0x38, 10},
    {0xCB, 12}, {0xD9, 10}, {0xDD, 10}, {0xED, 10}, {0xFD, 10},
};
static constexpr cycpage i85xbase = cycplus(i85base, i85xrows);
// The 8080 lacks the twelve undocumented-or-8085 opcodes, the 8085 ten of them.
static_assert(cycentries(i80base.v, NC, NC) == 12 && cycentries(i85base.v, NC, NC) == 10 &&
              cycentries(i85xbase.v, NC, NC) == 0);

const cycdef cyc8080 = {i80base.v, 0, nullptr, nullptr, 0};
const cycdef cyc8085 = {i85base.v, 0, nullptr, nullptr, 0};
const cycdef cyc8085x = {i85xbase.v, 0, nullptr, nullptr, 0};
