// Unit tests of the eZ8's merge slots: each map derived from its slot's mask places the whole
// range, and nothing else, on the mask, and merges with the base word as the instructions need.
#include "../../backends/ez8/ez8.h"
#include "unitcheck.h"

static void testslots()
{
    static moderec slots[8];
    static maskmap maps[8] = {maskmap(ez8slots[0].mask), maskmap(ez8slots[1].mask),
                              maskmap(ez8slots[2].mask), maskmap(ez8slots[3].mask),
                              maskmap(ez8slots[4].mask), maskmap(ez8slots[5].mask),
                              maskmap(ez8slots[6].mask), maskmap(ez8slots[7].mask)};
    moderec* saved[8];
    for (int k = 0; k < 8; ++k) {
        saved[k] = mchmodes[k];
        slots[k] = {maps[k].m, ez8slots[k].usemap, ez8slots[k].mask, ez8slots[k].range};
        mchmodes[k] = &slots[k];
    }
    for (int k = 0; k < 8; ++k) {
        const slotdef& s = ez8slots[k];
        char what[96];
        // The whole range lands exactly on the mask; a value past the range adds nothing.
        uint32_t full = outmerge(s.range, k << 8, 0);
        std::snprintf(what, sizeof what, "slot %d: range %X merges to %X, mask %X", k,
                      (unsigned)s.range, (unsigned)full, (unsigned)s.mask);
        check(full == s.mask, what);
        std::snprintf(what, sizeof what, "slot %d: bits past the range are dropped", k);
        check(outmerge(~s.range, k << 8, 0) == (s.usemap ? 0 : s.mask & ~s.range), what);
        // The base word fills every bit outside the mask.
        std::snprintf(what, sizeof what, "slot %d: base outside the mask kept", k);
        check(outmerge(0, k << 8, 0xFFFF) == (0xFFFF & ~s.mask), what);
        // A mapped slot moves value bit 0 to the mask's lowest bit, in order.
        if (s.usemap) {
            uint32_t low = s.mask & (0u - s.mask);
            std::snprintf(what, sizeof what, "slot %d: value bit 0 to the mask's lowest bit", k);
            check(outmerge(1, k << 8, 0) == low, what);
        }
    }
    // The instruction words the encoder builds through the slots.
    struct row { int slot; uint32_t value, base, word; const char* what; };
    static const row rows[] = {
        {1, 1, 0x31, 0xB1, "bit value 1 into | 1 011 0001 |"},
        {1, 0, 0x31, 0x31, "bit value 0 keeps the base"},
        {2, 0x06, 0xE0, 0xE6, "pair 6 into E0"},
        {3, 5, 0x82, 0xD2, "bit number 5 into | 1 101 0010 |"},
        {3, 7, 0x0F, 0x7F, "bit number 7"},
        {4, 0x20, 0, 0x20, "even register address"},
        {5, 0x456, 0x3000, 0x3456, "ldx r3,ER: | 3 ER |"},
        {5, 0x123, 0x6000, 0x6123, "ER1 with ER2's low nibble above"},
        {6, 0xAB, 0x12, 0xAB12, "8-bit value into the high byte"},
        {7, 0x456, 0x0E, 0x456E, "ldwx r,ER: | ER | E |"},
        {7, 0xFFF, 0x01, 0xFFF1, "ER2 above ER1's high nibble"},
    };
    for (const row& r : rows) {
        char what[96];
        uint32_t w = outmerge(r.value, r.slot << 8, r.base);
        std::snprintf(what, sizeof what, "slot %d, %s: %X", r.slot, r.what, (unsigned)w);
        check(w == r.word, what);
    }
    for (int k = 0; k < 8; ++k)
        mchmodes[k] = saved[k];
}

int main()
{
    symboot();
    testslots();
    return checked();
}
