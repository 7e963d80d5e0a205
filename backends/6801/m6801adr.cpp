// 6801 operand parser: the shared 6800/6801 parser with the 6801's registers and mode codes.
#include "qvasm.h"
#include "m6801.h"

const m68xset m6801set = {m6801reg, M_X, "Register A, B, D, or X required.", "Direct Mode is not supported.", 0};

int parseop(expval* e) { return m68xop(e, &m6801set); }
