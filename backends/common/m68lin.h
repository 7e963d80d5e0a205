// Frame of the 6800-lineage back ends (also used by the 6502 and 740): machine and its cycle
// count, start of a pass, direct-page choice, variant directives and bit numbers.
#pragma once
#include "bkcom.h"

// Each back end defines dparea: the area named by the last .setdp, null since the pass start.
// .setdp is setdprd(&dparea, rule) and .dpgbl is dpgblrd(dparea) of the shared helpers.
extern arearec* dparea;
extern uint16_t cpuvar;             // variant of the last variant directive, 0 at pass start

// Merge mode of a bit number in bits 1-3 of the opcode (value bits 0-2, range 0-7); the back
// ends with bit instructions put it in slot M68BITSLOT of mchmodes.
extern moderec m68bitmode;
constexpr int M68BITSLOT = 1;

// mchinit's common part: the shared helpers' reset, high byte first, no .setdp area; with
// variants also cpuvar and .__.CPU. to 0.
void m68init(int variants);

// The frame of machine: the count is marked as still to be looked up, cases encodes the
// statement, and the count is then looked up in the cycle tables and finished. When a 'q'
// abandons the statement, the line keeps the count it had before. Inline: it runs for every
// statement.
inline void m68cases(opentry* op, void (*cases)(opentry* op))
{
    int before = lstcycles;
    cycbegin();
    try {
        cases(op);
    } catch (qabort&) {
        lstcycles = before;
        throw;
    }
}

inline void m68frame(opentry* op, void (*cases)(opentry* op), const cycdef* t)
{
    m68cases(op, cases);
    cycend(t);
}

// m68frame for a back end whose count is not one table's entry: count gives it from the
// statement's code when the statement left it to be looked up.
inline void m68framec(opentry* op, void (*cases)(opentry* op), int (*count)())
{
    m68cases(op, cases);
    if (lstcycles == 0x80)
        lstcycles = count();
    cycfinal();
}

// A row type that no case of machine handles.
void m68badrow();

// 1 when a value takes the one-byte direct form: absolute within page 0, or in dparea (for
// an external reference: its symbol's area).
int m68isdp(const expval* e);

// A variant directive: the row's value becomes cpuvar and .__.CPU..
void m68variant(const opentry* op);

// The bit-number field of the bit instructions: writes the opcode with an absolute bit number
// in bits 1-3 (above 7 reported, the low three bits used), or leaves a relocatable number to
// the linker through merge slot M68BITSLOT.
int m68bitop(expval* e, int opcode);

// A long branch: the prefix p (0: none) and the opcode o, then the displacement from the end
// of the instruction in two bytes, or the target for the linker (PC-relative); 'a' when the
// target is no plain address.
void m68lbra(expval* e, int p, uint32_t o);
