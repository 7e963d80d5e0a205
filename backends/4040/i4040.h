// Intel 4004/4040 back end: row types, merge slots and the register tables.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"
#include "cop4adr.h"

// Row types of mne (op_type); op_value is the opcode or the base of its field forms.
enum {
    T_INH = 40,     // one byte
    T_JCN = 41,     // jcn condition,target
    T_FIM = 42,     // fim pair,data
    T_SRC = 43,     // src pair
    T_FIN = 44,     // fin pair
    T_JIN = 45,     // jin pair
    T_JUN = 46,     // jun address (12 bits)
    T_JMS = 47,     // jms address (12 bits)
    T_INC = 48,     // inc register
    T_ISZ = 49,     // isz register,target
    T_ADD = 50,     // add sub ld xch: register
    T_SUB = 51,
    T_LD = 52,
    T_XCH = 53,
    T_BBL = 54,     // bbl ldm: 4-bit value
    T_LDM = 55,
    T_JFIX = 56,    // jcn with a fixed condition: target
    T_4040 = 57,    // 4040 only: one byte
    T_CPU = 58,     // .4004 .4040: .__.CPU. := op_value
};

// Merge modes: slot << 8 with the checks for the linker; the in-page target byte.
constexpr int M4_PAIR = 0x0108, M4_NIB = 0x0208, M4_NIBU = 0x0200, M4_ADDR = 0x0308,
              M4_PAGE = 0x0034;

extern const mchreg6 regs4040[];    // r0-r15
extern const mchreg6 pairs4040[];   // rp0-rp7
extern const cycdef i4cycdef;
