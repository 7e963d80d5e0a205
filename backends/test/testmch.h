// Test back end: row types of its two directives.
#pragma once

enum { T_OPCODE = 40, T_SETDP = 80 };
