// Tables of the MSP430 assembler: operation rows and the jump-offset merge mode.
#include "qvasm.h"
#include "m430.h"

// Supplies the MSP430 encoder with its data: the default banks and areas, the merge mode for
// relocated jumps, and the rows that give each mnemonic its encoding. The type in a row picks the
// case in mchword, and its value is the base word into which that case ORs register and mode bits.
// Jumps whose distance is not known at assembly time go out through M_JMP, which selects the merge
// mode by its slot in mchmodes. The 4040 tables define the same global names, so a program can
// link only one such set.
const char* mchtitle = "Texas Instruments MSP430";
const char* mchsrcext = "asm";

// The banks are chained backwards through their first member: _DSEG points to _CSEG, whose null
// ends the chain. The numbers 0 and 1 follow that order.
bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
// Areas are chained like the banks, _DATA to _CODE to null, and each names its bank, so code and
// data start out in separate banks.
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1: value bits 1-10 (a byte offset, even) to bits 0-9 of the jump word.
static const uint8_t jmpmap[32] = {0,    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88,
                                   0x89, 11,   12,   13,   14,   15,   16,   17,   18,   19,
                                   20,   21,   22,   23,   24,   25,   26,   27,   28,   29,
                                   30,   31};
// The two masks describe the same ten bits before and after the move: 0x07FE in the byte offset,
// 0x03FF in the jump word. A byte offset of -2 gives 0x7FE under the first mask and 0x3FF in the
// word, which is the -1 that T_JUMP stores itself when pcdispl resolves the target. Both paths
// must keep giving the same field.
static moderec jmpmode = {jmpmap, 1, 0x03FF, 0x07FE};
// The index is the relocation mode shifted right by 8, so the order matters. Slot 0 is the plain
// word mode; the slots after jmpmode are null.
moderec* mchmodes[16] = {&bkwordmode, &jmpmode};
static_assert(M_JMP >> 8 == 1);

// Operand fields must be zero in op_value, because the encoder only ORs into them: inc r5 is
// 0x5310 | 5 = 0x5315, an add of the constant 1 from R3. Byte rows need bit 0x40, which dstinc and
// T_EMURL test to choose a step of 1 or 2. The value 0x1280 of call is also compared in mchword,
// to let it take an immediate. A new row type needs a case there, and a row added at the end must
// take over OPF_LAST.
opentry mne[] = {
    #include "corebase.inc"

    // Format I |oooo ssss a b AA dddd|: src,dst; .b sets b (0x40).
    {nullptr, "mov",     T_DOUBLE, 0, 0x4000},
    {nullptr, "mov.b",   T_DOUBLE, 0, 0x4040},
    {nullptr, "mov.w",   T_DOUBLE, 0, 0x4000},
    {nullptr, "add",     T_DOUBLE, 0, 0x5000},
    {nullptr, "add.b",   T_DOUBLE, 0, 0x5040},
    {nullptr, "add.w",   T_DOUBLE, 0, 0x5000},
    {nullptr, "addc",    T_DOUBLE, 0, 0x6000},
    {nullptr, "addc.b",  T_DOUBLE, 0, 0x6040},
    {nullptr, "addc.w",  T_DOUBLE, 0, 0x6000},
    {nullptr, "sbb",     T_DOUBLE, 0, 0x7000},
    {nullptr, "sbb.b",   T_DOUBLE, 0, 0x7040},
    {nullptr, "sbb.w",   T_DOUBLE, 0, 0x7000},
    {nullptr, "subc",    T_DOUBLE, 0, 0x7000},
    {nullptr, "subc.b",  T_DOUBLE, 0, 0x7040},
    {nullptr, "subc.w",  T_DOUBLE, 0, 0x7000},
    {nullptr, "sub",     T_DOUBLE, 0, 0x8000},
    {nullptr, "sub.b",   T_DOUBLE, 0, 0x8040},
    {nullptr, "sub.w",   T_DOUBLE, 0, 0x8000},
    {nullptr, "cmp",     T_DOUBLE, 0, 0x9000},
    {nullptr, "cmp.b",   T_DOUBLE, 0, 0x9040},
    {nullptr, "cmp.w",   T_DOUBLE, 0, 0x9000},
    {nullptr, "dadd",    T_DOUBLE, 0, 0xA000},
    {nullptr, "dadd.b",  T_DOUBLE, 0, 0xA040},
    {nullptr, "dadd.w",  T_DOUBLE, 0, 0xA000},
    {nullptr, "bit",     T_DOUBLE, 0, 0xB000},
    {nullptr, "bit.b",   T_DOUBLE, 0, 0xB040},
    {nullptr, "bit.w",   T_DOUBLE, 0, 0xB000},
    {nullptr, "bic",     T_DOUBLE, 0, 0xC000},
    {nullptr, "bic.b",   T_DOUBLE, 0, 0xC040},
    {nullptr, "bic.w",   T_DOUBLE, 0, 0xC000},
    {nullptr, "bis",     T_DOUBLE, 0, 0xD000},
    {nullptr, "bis.b",   T_DOUBLE, 0, 0xD040},
    {nullptr, "bis.w",   T_DOUBLE, 0, 0xD000},
    {nullptr, "xor",     T_DOUBLE, 0, 0xE000},
    {nullptr, "xor.b",   T_DOUBLE, 0, 0xE040},
    {nullptr, "xor.w",   T_DOUBLE, 0, 0xE000},
    {nullptr, "and",     T_DOUBLE, 0, 0xF000},
    {nullptr, "and.b",   T_DOUBLE, 0, 0xF040},
    {nullptr, "and.w",   T_DOUBLE, 0, 0xF000},
    // mov src,pc.
    {nullptr, "br",      T_BR,     0, 0x4000},
    {nullptr, "bra",     T_BR,     0, 0x4000},
    {nullptr, "branch",  T_BR,     0, 0x4000},
    // Format II |000100 ooo b AA rrrr|.
    {nullptr, "rra",     T_SINGLE, 0, 0x1100},
    {nullptr, "rra.b",   T_SINGLE, 0, 0x1140},
    {nullptr, "rra.w",   T_SINGLE, 0, 0x1100},
    {nullptr, "rrc",     T_SINGLE, 0, 0x1000},
    {nullptr, "rrc.b",   T_SINGLE, 0, 0x1040},
    {nullptr, "rrc.w",   T_SINGLE, 0, 0x1000},
    {nullptr, "swpb",    T_SINGLE, 0, 0x1080},
    {nullptr, "sxt",     T_SINGLE, 0, 0x1180},
    {nullptr, "call",    T_SINGLE, 0, 0x1280},
    {nullptr, "push",    T_PUSH,   0, 0x1200},
    {nullptr, "push.b",  T_PUSH,   0, 0x1240},
    {nullptr, "push.w",  T_PUSH,   0, 0x1200},
    // Emulated: a built-in source (often the constant generator), the destination given.
    {nullptr, "adc",     T_EMUDST, 0, 0x6300},
    {nullptr, "adc.b",   T_EMUDST, 0, 0x6340},
    {nullptr, "adc.w",   T_EMUDST, 0, 0x6300},
    {nullptr, "clr",     T_EMUDST, 0, 0x4300},
    {nullptr, "clr.b",   T_EMUDST, 0, 0x4340},
    {nullptr, "clr.w",   T_EMUDST, 0, 0x4300},
    {nullptr, "dadc",    T_EMUDST, 0, 0xA300},
    {nullptr, "dadc.b",  T_EMUDST, 0, 0xA340},
    {nullptr, "dadc.w",  T_EMUDST, 0, 0xA300},
    {nullptr, "dec",     T_EMUDST, 0, 0x8310},
    {nullptr, "dec.b",   T_EMUDST, 0, 0x8350},
    {nullptr, "dec.w",   T_EMUDST, 0, 0x8310},
    {nullptr, "decd",    T_EMUDST, 0, 0x8320},
    {nullptr, "decd.b",  T_EMUDST, 0, 0x8360},
    {nullptr, "decd.w",  T_EMUDST, 0, 0x8320},
    {nullptr, "inc",     T_EMUDST, 0, 0x5310},
    {nullptr, "inc.b",   T_EMUDST, 0, 0x5350},
    {nullptr, "inc.w",   T_EMUDST, 0, 0x5310},
    {nullptr, "incd",    T_EMUDST, 0, 0x5320},
    {nullptr, "incd.b",  T_EMUDST, 0, 0x5360},
    {nullptr, "incd.w",  T_EMUDST, 0, 0x5320},
    {nullptr, "inv",     T_EMUDST, 0, 0xE330},
    {nullptr, "inv.b",   T_EMUDST, 0, 0xE370},
    {nullptr, "inv.w",   T_EMUDST, 0, 0xE330},
    {nullptr, "pop",     T_EMUDST, 0, 0x4130},
    {nullptr, "pop.b",   T_EMUDST, 0, 0x4170},
    {nullptr, "pop.w",   T_EMUDST, 0, 0x4130},
    {nullptr, "sbc",     T_EMUDST, 0, 0x7300},
    {nullptr, "sbc.b",   T_EMUDST, 0, 0x7340},
    {nullptr, "sbc.w",   T_EMUDST, 0, 0x7300},
    {nullptr, "tst",     T_EMUDST, 0, 0x9300},
    {nullptr, "tst.b",   T_EMUDST, 0, 0x9340},
    {nullptr, "tst.w",   T_EMUDST, 0, 0x9300},
    // rla/rlc dst: add/addc dst,dst.
    {nullptr, "rla",     T_EMURL,  0, 0x5000},
    {nullptr, "rla.b",   T_EMURL,  0, 0x5040},
    {nullptr, "rla.w",   T_EMURL,  0, 0x5000},
    {nullptr, "rlc",     T_EMURL,  0, 0x6000},
    {nullptr, "rlc.b",   T_EMURL,  0, 0x6040},
    {nullptr, "rlc.w",   T_EMURL,  0, 0x6000},
    // |001 ccc oooooooooo|: relative jumps.
    {nullptr, "jne",     T_JUMP,   0, 0x2000},
    {nullptr, "jnz",     T_JUMP,   0, 0x2000},
    {nullptr, "jeq",     T_JUMP,   0, 0x2400},
    {nullptr, "jz",      T_JUMP,   0, 0x2400},
    {nullptr, "jnc",     T_JUMP,   0, 0x2800},
    {nullptr, "jlo",     T_JUMP,   0, 0x2800},
    {nullptr, "jc",      T_JUMP,   0, 0x2C00},
    {nullptr, "jhs",     T_JUMP,   0, 0x2C00},
    {nullptr, "jn",      T_JUMP,   0, 0x3000},
    {nullptr, "jge",     T_JUMP,   0, 0x3400},
    {nullptr, "jl",      T_JUMP,   0, 0x3800},
    {nullptr, "jmp",     T_JUMP,   0, 0x3C00},
    // No operands.
    {nullptr, "reti",    T_INH,    0, 0x1300},
    {nullptr, "clrc",    T_INH,    0, 0xC312},
    {nullptr, "clrn",    T_INH,    0, 0xC222},
    {nullptr, "clrz",    T_INH,    0, 0xC322},
    {nullptr, "setc",    T_INH,    0, 0xD312},
    {nullptr, "setn",    T_INH,    0, 0xD222},
    {nullptr, "setz",    T_INH,    0, 0xD322},
    {nullptr, "dint",    T_INH,    0, 0xC232},
    {nullptr, "eint",    T_INH,    0, 0xD232},
    {nullptr, "nop",     T_INH,    0, 0x4303},
    {nullptr, "ret",     T_INH,    OPF_LAST, 0x4130},
};
// The 116 rows written here are 39 of format I, 3 branches, 12 of format II, 33 emulated, 6
// rotates, 12 jumps and 11 without operands; corebase.inc brings the other 95. Adding or dropping
// a row stops the build until the sum is changed, but a wrong value or type in a row goes
// unnoticed.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 116);
