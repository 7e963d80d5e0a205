// 6805 back end: the register table; row types, modes and cycle tables are in m05com.h.
#pragma once
#include "qvdefs.h"
#include "m05com.h"

extern const mchreg2 m6805reg[];        // a, x
