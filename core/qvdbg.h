// NoICE and SDCC debug line symbols.
#pragma once
#include "qvdefs.h"

void dbgnoice();
void dbgsdcc();
const char* dbgfile(srcrec* r);
