// The 8080/8085 family: variant bits, the variant refusal and the cycle tables, linked by the
// 8085 back end and the 8080/8085 modes of the Z80 back end; the builders of 256-entry cycle
// pages that those tables (and the Z80's) are made with.
#pragma once
#include "bkcom.h"

// Variant bits of a row's variant mask (op_flags): the 8080, the documented 8085, the 8085 with
// its undocumented instructions.
constexpr uint8_t V80 = 0x01, V85 = 0x02, V85X = 0x04;

// A row whose variant mask lacks bit, in that variant's mode: 'o' with the variant's text
// ("Not an 8080 instruction.", "Not a standard 8085 instruction.", "Not an 8085
// instruction."), and 1; else 0.
int i80refuse(uint8_t mask, uint8_t bit);

// One table each, indexed by the first code byte, no pages: 0x80 marks an opcode the variant
// lacks. Conditional instructions hold the 8080's not-taken and the 8085's taken count.
extern const cycdef cyc8080, cyc8085, cyc8085x;

// ---------------------------------------------------------------- cycle page builders

struct cycpage { uint8_t v[256]; };
struct cycrow { uint8_t op, n; };
constexpr uint8_t NC = 0x80;

// 0x40-0xBF: ld r,r' and the ALU group, r r' and (hl) counts; halt separately.
constexpr void cycmid(cycpage& t, int ldrr, int ldrm, int ldmr, int halt, int alur, int alum)
{
    for (int i = 0x40; i < 0x80; ++i)
        t.v[i] = (uint8_t)((i & 0xF8) == 0x70 ? ldmr : (i & 7) == 6 ? ldrm : ldrr);
    t.v[0x76] = (uint8_t)halt;
    for (int i = 0x80; i < 0xC0; ++i)
        t.v[i] = (uint8_t)((i & 7) == 6 ? alum : alur);
}

// 0x00-0x3F and 0xC0-0xFF from the two rows, the middle by cycmid.
constexpr cycpage cycrows(const uint8_t (&lo)[64], const uint8_t (&hi)[64], int ldrr, int ldrm,
                         int ldmr, int halt, int alur, int alum)
{
    cycpage t{};
    for (int i = 0; i < 64; ++i) {
        t.v[i] = lo[i];
        t.v[0xC0 + i] = hi[i];
    }
    cycmid(t, ldrr, ldrm, ldmr, halt, alur, alum);
    return t;
}

// A page with counts at the given opcodes only.
template <size_t N> constexpr cycpage cycsparse(const cycrow (&rows)[N])
{
    cycpage t{};
    for (auto& b : t.v)
        b = NC;
    for (const cycrow& r : rows)
        t.v[r.op] = r.n;
    return t;
}

// A page with the given opcodes' counts put in.
template <size_t N> constexpr cycpage cycplus(cycpage t, const cycrow (&rows)[N])
{
    for (const cycrow& r : rows)
        t.v[r.op] = r.n;
    return t;
}
