// Intel 8051 back end: pass set-up with the predefined register symbols, and the statement entry.
#include "i8051.h"

static_assert(sizeof(opcycles) == 256);

// Counts by the statement's first code byte; no pages.
static const cycdef cycles = {opcycles, 0, nullptr, nullptr, 0};

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
    if (passno == 0)
        sfrenter51(sfr51);
}

void machine(opentry* op) { cycframe(mch51, op, &cycles); }
