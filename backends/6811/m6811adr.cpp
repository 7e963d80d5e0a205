// 68HC11 operand parser: the shared 6800-lineage parser with the 68HC11's registers (Y too).
#include "qvasm.h"
#include "m6811.h"

const m68xset m6811set = {m6811reg, M_X, "Register X Or Y Required.", nullptr, M_Y};

int parseop(expval* e) { return m68xop(e, &m6811set); }
