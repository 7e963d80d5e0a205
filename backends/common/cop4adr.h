// The COP400 family's operand reader, also linked by the 8008 (MCS-8 mnemonics) and the
// 4004/4040 back ends.
#pragma once
#include "bkcom.h"

// Operand codes of parseop.
enum {
    CO_IMM = 30,    // '#' expression
    CO_REG = 31,    // a name of the register table: e_addr its code
    CO_EXPR = 32,   // any other expression
    CO_PAIR = 33,   // a name of the second table (pairs): e_addr its code
};

// One operand at lineptr, with regs the back end's register table (and pairs, when not null,
// a second table, tried after it). '<#' and '>#' (blanks may stand between) are read as '#<'
// and '#>'.
int parseop(expval* e, const mchreg6* regs, const mchreg6* pairs = nullptr);
