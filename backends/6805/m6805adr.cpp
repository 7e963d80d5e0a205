// 6805 operand parser: immediate, direct, extended, indexed with no, 8-bit or 16-bit offset,
// and the registers A and X.
#include "qvasm.h"
#include "m6805.h"

static int reg() { return kwfinda2(m6805reg); }

// An absolute offset below 0x100 written after a value that is not direct takes the 8-bit form.
static const m05syn syn = {reg, "Register X Required.", 1};

int parseop(expval* e) { return m05parse(e, &syn); }
