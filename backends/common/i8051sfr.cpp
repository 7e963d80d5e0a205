// The 8051 special-function-register and bit names, and their entry as predefined symbols.
#include "i8051com.h"
#include <cstddef>

// Registers, their bit-addressable bits and the named bits, in alphabetical order.
const regsym sfr51[] = {
    {"AC", 0xD6}, {"ACC", 0xE0}, {"ACC.0", 0xE0}, {"ACC.1", 0xE1}, {"ACC.2", 0xE2}, {"ACC.3", 0xE3},
    {"ACC.4", 0xE4}, {"ACC.5", 0xE5}, {"ACC.6", 0xE6}, {"ACC.7", 0xE7}, {"A", 0xE0}, {"A.0", 0xE0},
    {"A.1", 0xE1}, {"A.2", 0xE2}, {"A.3", 0xE3}, {"A.4", 0xE4}, {"A.5", 0xE5}, {"A.6", 0xE6},
    {"A.7", 0xE7}, {"B", 0xF0}, {"B.0", 0xF0}, {"B.1", 0xF1}, {"B.2", 0xF2}, {"B.3", 0xF3},
    {"B.4", 0xF4}, {"B.5", 0xF5}, {"B.6", 0xF6}, {"B.7", 0xF7}, {"CPRL2", 0xC8}, {"CT2", 0xC9},
    {"CY", 0xD7}, {"DPH", 0x83}, {"DPL", 0x82}, {"EA", 0xAF}, {"ES", 0xAC}, {"ET0", 0xA9},
    {"ET1", 0xAB}, {"ET2", 0xAD}, {"EX0", 0xA8}, {"EX1", 0xAA}, {"EXEN2", 0xCB}, {"EXF2", 0xCE},
    {"F0", 0xD5}, {"IE", 0xA8}, {"IE.0", 0xA8}, {"IE.1", 0xA9}, {"IE.2", 0xAA}, {"IE.3", 0xAB},
    {"IE.4", 0xAC}, {"IE.5", 0xAD}, {"IE.7", 0xAF}, {"IE0", 0x89}, {"IE1", 0x8B}, {"INT0", 0xB2},
    {"INT1", 0xB3}, {"IP", 0xB8}, {"IP.0", 0xB8}, {"IP.1", 0xB9}, {"IP.2", 0xBA}, {"IP.3", 0xBB},
    {"IP.4", 0xBC}, {"IP.5", 0xBD}, {"IT0", 0x88}, {"IT1", 0x8A}, {"OV", 0xD2}, {"P", 0xD0},
    {"P0", 0x80}, {"P0.0", 0x80}, {"P0.1", 0x81}, {"P0.2", 0x82}, {"P0.3", 0x83}, {"P0.4", 0x84},
    {"P0.5", 0x85}, {"P0.6", 0x86}, {"P0.7", 0x87}, {"P1", 0x90}, {"P1.0", 0x90}, {"P1.1", 0x91},
    {"P1.2", 0x92}, {"P1.3", 0x93}, {"P1.4", 0x94}, {"P1.5", 0x95}, {"P1.6", 0x96}, {"P1.7", 0x97},
    {"P2", 0xA0}, {"P2.0", 0xA0}, {"P2.1", 0xA1}, {"P2.2", 0xA2}, {"P2.3", 0xA3}, {"P2.4", 0xA4},
    {"P2.5", 0xA5}, {"P2.6", 0xA6}, {"P2.7", 0xA7}, {"P3", 0xB0}, {"P3.0", 0xB0}, {"P3.1", 0xB1},
    {"P3.2", 0xB2}, {"P3.3", 0xB3}, {"P3.4", 0xB4}, {"P3.5", 0xB5}, {"P3.6", 0xB6}, {"P3.7", 0xB7},
    {"PCON", 0x87}, {"PS", 0xBC}, {"PSW", 0xD0}, {"PSW.0", 0xD0}, {"PSW.1", 0xD1}, {"PSW.2", 0xD2},
    {"PSW.3", 0xD3}, {"PSW.4", 0xD4}, {"PSW.5", 0xD5}, {"PSW.6", 0xD6}, {"PSW.7", 0xD7},
    {"PT0", 0xB9}, {"PT1", 0xBB}, {"PT2", 0xBD}, {"PX0", 0xB8}, {"PX1", 0xBA}, {"RB8", 0x9A},
    {"RCAP2H", 0xCB}, {"RCAP2L", 0xCA}, {"RCLK", 0xCD}, {"REN", 0x9C}, {"RI", 0x98}, {"RS0", 0xD3},
    {"RS1", 0xD4}, {"RXD", 0xB0}, {"SBUF", 0x99}, {"SCON", 0x98}, {"SCON.0", 0x98},
    {"SCON.1", 0x99}, {"SCON.2", 0x9A}, {"SCON.3", 0x9B}, {"SCON.4", 0x9C}, {"SCON.5", 0x9D},
    {"SCON.6", 0x9E}, {"SCON.7", 0x9F}, {"SM0", 0x9F}, {"SM1", 0x9E}, {"SM2", 0x9D}, {"SP", 0x81},
    {"T2CON", 0xC8}, {"T2CON.0", 0xC8}, {"T2CON.1", 0xC9}, {"T2CON.2", 0xCA}, {"T2CON.3", 0xCB},
    {"T2CON.4", 0xCC}, {"T2CON.5", 0xCD}, {"T2CON.6", 0xCE}, {"T2CON.7", 0xCF}, {"TB8", 0x9B},
    {"TCLK", 0xCC}, {"TCON", 0x88}, {"TCON.0", 0x88}, {"TCON.1", 0x89}, {"TCON.2", 0x8A},
    {"TCON.3", 0x8B}, {"TCON.4", 0x8C}, {"TCON.5", 0x8D}, {"TCON.6", 0x8E}, {"TCON.7", 0x8F},
    {"TF0", 0x8D}, {"TF1", 0x8F}, {"TF2", 0xCF}, {"TH0", 0x8C}, {"TH1", 0x8D}, {"TH2", 0xCD},
    {"TI", 0x99}, {"TL0", 0x8A}, {"TL1", 0x8B}, {"TL2", 0xCC}, {"TMOD", 0x89}, {"TR0", 0x8C},
    {"TR1", 0x8E}, {"TR2", 0xCA}, {"TXD", 0xB1},
    {nullptr, 0},
};
// The extra 1 is the closing null row, so SFR51ROWS counts names only. Adding or removing a row
// without changing that constant stops the build.
static_assert(sizeof sfr51 / sizeof sfr51[0] == SFR51ROWS + 1);

// A name not yet defined becomes a local assigned absolute symbol of the value.
static void sfrsym(const char* name, uint32_t value)
{
    // A register and its bit 0 can share a number, as P0 and P0.0 are both 0x80. The symbol holds
    // just that number, not whether it is a byte or a bit address.
    symrec* s = entersym(name);
    // A nonzero kind means the name is already taken, so its value, attributes and area stay as
    // they are. If a table repeats a name, the first row wins.
    if (s->sy_kind != 0)
        return;
    // From here on a second call for the same symbol returns at the test above.
    s->sy_kind = 1;
    s->sy_value = value;
    // Plain assignment, so attribute bits the entry held before are dropped.
    s->sy_attr = S_LOCAL | S_ASSIGN;
    // The null area is what makes the value absolute instead of an offset into an area.
    s->sy_area = nullptr;
}

// Walks the table until a row with a null name, so t must end with one; no row count is passed.
// Each row goes through sfrsym twice: {"PSW.7", 0xD7} enters PSW.7 and then psw.7, both as 0xD7.
// The two spellings are tested separately, so where case matters, one being defined already does
// not keep the other out.
void sfrenter51(const regsym* t)
{
    for (; t->rs_name != nullptr; ++t) {
        sfrsym(t->rs_name, t->rs_value);
        // With -z the lower-case spelling finds the symbol just made and changes nothing.
        char low[16];
        size_t i = 0;
        // Copies at most 15 characters, leaving room for the terminator; a longer name would be
        // cut. The mask keeps the index within 0 to 127 even where char is signed.
        for (; t->rs_name[i] != 0 && i < sizeof low - 1; ++i)
            low[i] = (char)chrfold[t->rs_name[i] & 0x7F];
        // The loop does not copy the terminator: RCAP2H leaves i at 6, and the zero goes to
        // low[6].
        low[i] = 0;
        sfrsym(low, t->rs_value);
    }
}
