// NoICE and SDCC debug line symbols.
#include "qvasm.h"

void dbgnoice() {}
void dbgsdcc() {}
const char* dbgfile(srcrec*) { return ""; }
