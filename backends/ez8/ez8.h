// Zilog eZ8 back end: row types, options, merge slots and cycle tables (the operand reader is
// the Z8 family's, z8adr.h, with its eZ8 extensions on).
#pragma once
#include "z8adr.h"

using namespace z8f;

// The eZ8's own row types, after the Z8 family's (z8adr.h).
enum {
    T_PUSHX = 80,   // pushx popx
    T_ALUX = 81,    // addx adcx subx sbcx orx andx tcmx tmx cpx xorx cpcx
    T_LDX = 82,     // ldx
    T_LDWX = 83,    // ldwx
    T_LEA = 84,     // lea
    T_BIT = 85,     // bit bclr bset (op_flags: 0, 1, 2)
    T_BSWAP = 86,   // bswap
    T_TRAP = 87,    // trap
    T_MULT = 88,    // mult
    T_BTJ = 89,     // btj btjnz btjz (op_flags: 0, 1, 2)
};

// op_flags of the rows written after the prefix byte 0x1F.
constexpr uint8_t PFX = 0x1F;

// Merge slots (the mode word's bits 8-11).
enum {
    G_BITV = 0x0100,    // bit value into bit 7
    G_PAIR = 0x0200,    // even working-pair number into bits 1-3
    G_BITN = 0x0300,    // bit number into bits 4-6
    G_EVEN = 0x0400,    // even 8-bit register address
    G_ER = 0x0500,      // 12-bit address in bits 0-11 of a word
    G_HI8 = 0x0600,     // 8-bit value into bits 8-15
    G_ERHI = 0x0700,    // 12-bit address into bits 4-15 of a word
};

// A merge map derived from a slot's mask: value bit i goes to the word's i-th set mask bit
// (entry 0x80 | that bit); the value bits past the mask's width have entry i and stay out.
struct maskmap {
    uint8_t m[32];
    constexpr explicit maskmap(uint32_t mask) : m()
    {
        int i = 0;
        for (int b = 0; b < 32; ++b)
            if ((mask >> b) & 1)
                m[i] = (uint8_t)(0x80 | b), ++i;
        for (; i < 32; ++i)
            m[i] = (uint8_t)i;
    }
};

// The slots' masks and ranges; slots 1, 3, 6 and 7 merge through a maskmap.
struct slotdef { uint32_t usemap, mask, range; };
inline constexpr slotdef ez8slots[8] = {
    {0, 0xFFFF, 0xFFFF}, {1, 0x80, 0x1},  {0, 0x0E, 0x0E},   {1, 0x70, 0x7},
    {0, 0xFE, 0xFE},     {0, 0xFFF, 0xFFF}, {1, 0xFF00, 0xFF}, {1, 0xFFF0, 0xFFF},
};

// Execution cycles by the first code byte; 0x81 at 0x1F sends the lookup to page 1, indexed
// by the second code byte; 128 = no count.
extern const uint8_t opcycles[256];
extern const cycdef ez8cycles;
