// Tables of the 6805 assembler: operation rows, registers, banks, areas and merge modes.
#include "qvasm.h"
#include "m6805.h"

const char* mchtitle = "Motorola 6805";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1: the bit number of the bit instructions.
moderec* mchmodes[16] = {&bkwordmode, &m68bitmode};

// Registers, tried in this order; the codes are the addressing modes of a bare register.
const mchreg2 m6805reg[] = {
    {"a", M_A},
    {"x", M_X},
    {"", 0},
};

opentry mne[] = {
    #include "corebase.inc"
    #include "m05rows.inc"

    // Directives of the 6805 lineage; the variants differ only in their cycle table.
    {nullptr, ".setdp",    T_SETDP,    0,        0x00},
    {nullptr, ".dpgbl",    T_DPGBL,    0,        0x00},
    {nullptr, ".6805",     T_VAR,      0,        0x00},
    {nullptr, ".hc05",     T_VAR,      OPF_LAST, 0x01},
};

// The 95 rows of the core's base set, then 88 instruction rows and four directives.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 88 + 4);
