// Zilog Z8 back end: row types and the cycle table (the operand reader is in z8adr.h).
#pragma once
#include "z8adr.h"

using namespace z8f;

// Execution cycles by the statement's first code byte; 128 = no instruction, no count.
extern const uint8_t opcycles[256];
