// Tables of the Intel 8051 assembler: operation rows, areas, merge modes and cycle counts.
#include "i8051.h"

const char* mchtitle = "Intel 8051";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1: the ajmp/acall address.
moderec* mchmodes[16] = {&bkwordmode, &abs11mode};

// Intel's MCS-51 instruction times, 12 oscillator clocks per machine cycle; A5 is no instruction.
const uint8_t opcycles[256] = {
     12,  24,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 00-0F
     24,  24,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 10-1F
     24,  24,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 20-2F
     24,  24,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 30-3F
     24,  24,  12,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 40-4F
     24,  24,  12,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 50-5F
     24,  24,  12,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 60-6F
     24,  24,  24,  24,  12,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 70-7F
     24,  24,  24,  24,  48,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  // 80-8F
     24,  24,  24,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // 90-9F
     24,  24,  12,  24,  48, 128,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  // A0-AF
     24,  24,  12,  12,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  // B0-BF
     24,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // C0-CF
     24,  24,  12,  12,  12,  24,  12,  12,  24,  24,  24,  24,  24,  24,  24,  24,  // D0-DF
     24,  24,  24,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // E0-EF
     24,  24,  24,  24,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  // F0-FF
};

// The core's base set of directive rows, then the register rows read by mnereg, then the
// instructions (op_value: the base opcode).
opentry mne[] = {
    #include "corebase.inc"
    #include "i8051rows.inc"
    {nullptr, "xchd",  T_XCHD,     OPF_LAST, 0xD6},
};

static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 11 + 45);
