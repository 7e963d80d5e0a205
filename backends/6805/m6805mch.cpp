// 6805 instruction encoder: mchinit and machine; the encoders are those of m05com.
#include "qvasm.h"
#include "m6805.h"

arearec* dparea;

// Cycles by the statement's first code byte, in the table of the variant (.6805, .hc05).
static const cycdef cycles[2] = {
    {cyc6805, 0, nullptr, nullptr, 0},
    {cyc68hc05, 0, nullptr, nullptr, 0},
};

void mchinit() { m68init(1); }

static void encode(opentry* op)
{
    if (!m05case(op))
        m68badrow();
}

void machine(opentry* op) { m68frame(op, encode, &cycles[cpuvar & 1]); }
