// Tables of the 8008 assembler (MCS-8 mnemonics): operation rows, merge modes, registers.
#include "qvasm.h"
#include "i8008.h"

const char* mchtitle = "Intel 8008 MCS-8";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

moderec* mchmodes[16] = {&bkwordmode, &i8inmode, &i8outmode, &i8rstmode};
static_assert((M8_IN >> 8) == 1 && (M8_OUT >> 8) == 2 && (M8_RST >> 8) == 3);

// The registers of the operand reader.
const mchreg6 regs8008[] = {{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 4},
                            {"h", 5}, {"l", 6}, {"m", 7}, {"", 0}};

opentry mne[] = {
    #include "corebase.inc"

    // The opcode alone.
    {nullptr, "hlt",    T_INH,   0, 0x00},
    {nullptr, "nop",    T_INH,   0, 0xC0},
    {nullptr, "rlc",    T_INH,   0, 0x02},
    {nullptr, "rrc",    T_INH,   0, 0x0A},
    {nullptr, "ral",    T_INH,   0, 0x12},
    {nullptr, "rar",    T_INH,   0, 0x1A},
    {nullptr, "rnc",    T_INH,   0, 0x03},
    {nullptr, "rnz",    T_INH,   0, 0x0B},
    {nullptr, "rp",     T_INH,   0, 0x13},
    {nullptr, "rpo",    T_INH,   0, 0x1B},
    {nullptr, "rc",     T_INH,   0, 0x23},
    {nullptr, "rz",     T_INH,   0, 0x2B},
    {nullptr, "rm",     T_INH,   0, 0x33},
    {nullptr, "rpe",    T_INH,   0, 0x3B},
    {nullptr, "ret",    T_INH,   0, 0x07},
    // |00rr r000| inr, |00rr r001| dcr.
    {nullptr, "inr",    T_INR,   0, 0x00},
    {nullptr, "dcr",    T_INR,   0, 0x01},
    // |00ii i100|: the opcode and a byte.
    {nullptr, "adi",    T_IMM,   0, 0x04},
    {nullptr, "aci",    T_IMM,   0, 0x0C},
    {nullptr, "sui",    T_IMM,   0, 0x14},
    {nullptr, "sbi",    T_IMM,   0, 0x1C},
    {nullptr, "ani",    T_IMM,   0, 0x24},
    {nullptr, "xri",    T_IMM,   0, 0x2C},
    {nullptr, "ori",    T_IMM,   0, 0x34},
    {nullptr, "cpi",    T_IMM,   0, 0x3C},
    // |00nn n101|: restart n.
    {nullptr, "rst",    T_RST,   0, 0x05},
    // |00rr r110|: mvi r,byte.
    {nullptr, "mvi",    T_MVI,   0, 0x06},
    // |01cc cxx0|: the opcode and a word, low byte first.
    {nullptr, "jmp",    T_WORD,  0, 0x44},
    {nullptr, "jnc",    T_WORD,  0, 0x40},
    {nullptr, "jnz",    T_WORD,  0, 0x48},
    {nullptr, "jp",     T_WORD,  0, 0x50},
    {nullptr, "jpo",    T_WORD,  0, 0x58},
    {nullptr, "jc",     T_WORD,  0, 0x60},
    {nullptr, "jz",     T_WORD,  0, 0x68},
    {nullptr, "jm",     T_WORD,  0, 0x70},
    {nullptr, "jpe",    T_WORD,  0, 0x78},
    {nullptr, "call",   T_WORD,  0, 0x46},
    {nullptr, "cnc",    T_WORD,  0, 0x42},
    {nullptr, "cnz",    T_WORD,  0, 0x4A},
    {nullptr, "cp",     T_WORD,  0, 0x52},
    {nullptr, "cpo",    T_WORD,  0, 0x5A},
    {nullptr, "cc",     T_WORD,  0, 0x62},
    {nullptr, "cz",     T_WORD,  0, 0x6A},
    {nullptr, "cm",     T_WORD,  0, 0x72},
    {nullptr, "cpe",    T_WORD,  0, 0x7A},
    // |0100 ppp1| in, |01pp ppp1| out.
    {nullptr, "in",     T_IN,    0, 0x41},
    {nullptr, "out",    T_OUT,   0, 0x41},
    // |10ii isss|: the ALU group, register or '#' immediate.
    {nullptr, "add",    T_ALU,   0, 0x80},
    {nullptr, "adc",    T_ALU,   0, 0x88},
    {nullptr, "sub",    T_ALU,   0, 0x90},
    {nullptr, "sbb",    T_ALU,   0, 0x98},
    {nullptr, "ana",    T_ALU,   0, 0xA0},
    {nullptr, "xra",    T_ALU,   0, 0xA8},
    {nullptr, "ora",    T_ALU,   0, 0xB0},
    {nullptr, "cmp",    T_ALU,   0, 0xB8},
    // |11dd dsss|: mov r,r and mov r,#.
    {nullptr, "mov",    T_MOV,   OPF_LAST, 0xC0},
};
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 56);
