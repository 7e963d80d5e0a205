// 6800 operand parser: the shared 6800/6801 parser with the 6800's registers and mode codes.
#include "qvasm.h"
#include "m6800.h"

const m68xset m6800set = {m6800reg, M_X, "Register A, B, or X required.", nullptr, 0};

int parseop(expval* e) { return m68xop(e, &m6800set); }
