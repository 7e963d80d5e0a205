// 68HC08 operand parser: the 6805 operands, and the stack-pointer and post-increment forms.
#include "qvasm.h"
#include "m6808.h"

static int reg() { return kwfinda4(m6808reg); }

static const m05syn syn = {reg, "Register S, X, or X+ Required, Not A.", 0};

int parseop(expval* e) { return m05parse(e, &syn); }
