// 68HC08/68HCS08 back end: the rows beyond the 6805's, variants, registers and cycle tables.
#pragma once
#include "qvdefs.h"
#include "m05com.h"

// Row types beyond the 6805's (op_type).
enum {
    T_AIX = 66,     // ais aix #n
    T_HX = 67,      // sthx ldhx cphx
    T_CBEQ = 68,    // cbeq operand,target
    T_CBEQR = 69,   // cbeqa cbeqx #n,target
    T_DBNZ = 70,    // dbnz operand,target
    T_DBNZR = 71,   // dbnza dbnzx target
    T_MOV = 72,
    T_INH08 = 73,   // 68HC08 inherent
    T_INHS08 = 74,  // 68HCS08 inherent
    T_SBRA = 75,    // signed branches
};

// Variants (cpuvar): 0 .hc08, 1 .hcs08, 2 .6805, 3 .hc05.
enum { V_HC08 = 0, V_HCS08 = 1, V_6805 = 2, V_HC05 = 3 };

extern const mchreg4 m6808reg[];        // x+, a, x, s
// Cycles by opcode, and of the 0x9E (stack-pointer) page; 0x80 = no such opcode, 0x81 in the
// main table selects the page.
extern const uint8_t cyc68hc08[256], cyc68hc08sp[256], cyc68hcs08[256], cyc68hcs08sp[256];
