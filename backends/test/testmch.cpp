// Test back end: .opcode and .setdp, exercising absolute bytes and direct-page records.
#include "qvasm.h"
#include "testmch.h"

void mchinit() {}
void machine(opentry*) {}
