// Tables of the MCS-48 assembler: operation rows, areas, merge modes and cycle counts.
#include "i8048.h"

const char* mchtitle = "Intel 8048";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1, the in-page address |op|a7..a0|: value bits 0-7 into the low byte.
static const uint8_t pagemap[32] = {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87};
static moderec pagemode = {pagemap, 0, 0xFF, 0xFF};
// Slot 2, the jmp/call address |a10 a9 a8 op4..op0|a7..a0|: bits 0-7 stay, 8-10 go to 13-15.
static const uint8_t abs11map[32] = {
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x8D, 0x8E, 0x8F,
};
static moderec abs11mode = {abs11map, 1, 0xE0FF, 0x7FF};

moderec* mchmodes[16] = {&bkwordmode, &pagemode, &abs11mode};

// Machine cycles by the first code byte, from the MCS-48 instruction set summary: two for
// immediates, jumps, calls, returns, port and external-memory transfers, one for the rest.
// xx: an opcode that no member of the family has. 01 and 38 are opcodes of other members
// that no row here writes.
constexpr uint8_t xx = 0x80;
constexpr uint8_t opcycles[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
      1,  1,  2,  2,  2,  1, xx,  1,  2,  2,  2, xx,  2,  2,  2,  2,  // 0x
      1,  1,  2,  2,  2,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 1x
      1,  1,  1,  2,  2,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 2x
      1,  1,  2, xx,  2,  1,  2,  1,  2,  2,  2, xx,  2,  2,  2,  2,  // 3x
      1,  1,  1,  2,  2,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 4x
      1,  1,  2,  2,  2,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 5x
      1,  1,  1, xx,  2,  1, xx,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 6x
      1,  1,  2, xx,  2,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 7x
      2,  2, xx,  2,  2,  1,  2, xx,  2,  2,  2, xx,  2,  2,  2,  2,  // 8x
      2,  2,  2,  2,  2,  1,  2,  1,  2,  2,  2, xx,  2,  2,  2,  2,  // 9x
      1,  1, xx,  2,  2,  1, xx,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // Ax
      2,  2,  2,  2,  2,  1,  2, xx,  2,  2,  2,  2,  2,  2,  2,  2,  // Bx
     xx, xx, xx, xx,  2,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // Cx
      1,  1,  2,  2,  2,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // Dx
     xx, xx, xx,  2,  2,  1,  2,  1,  2,  2,  2,  2,  2,  2,  2,  2,  // Ex
      1,  1,  2, xx,  2,  1,  2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // Fx
};

constexpr int entries(const uint8_t* t, int v)
{
    int n = 0;
    for (int i = 0; i < 256; ++i)
        n += t[i] == v;
    return n;
}
static_assert(entries(opcycles, xx) == 22 && entries(opcycles, 1) + entries(opcycles, 2) == 234);

// The core's base set of directive rows, then the instructions (op_value: the opcode or the
// base of its register, port or bit forms; op_flags: the processors that have the row).
opentry mne[] = {
    #include "corebase.inc"
    {nullptr, "add",    T_ARITH,  PALL,  0x03},
    {nullptr, "addc",   T_ARITH,  PALL,  0x13},
    {nullptr, "xrl",    T_ARITH,  PALL,  0xD3},
    {nullptr, "anl",    T_LOGIC,  PALL,  0x53},
    {nullptr, "orl",    T_LOGIC,  PALL,  0x43},
    {nullptr, "anld",   T_EXPD,   PALL,  0x9C},
    {nullptr, "orld",   T_EXPD,   PALL,  0x8C},
    {nullptr, "xch",    T_XCH,    PALL,  0x20},
    {nullptr, "xchd",   T_XCHD,   PALL,  0x30},
    {nullptr, "inc",    T_INC,    PALL,  0x17},
    {nullptr, "dec",    T_DEC,    PALL,  0x07},
    {nullptr, "clr",    T_CLRCPL, PALL,  0x27},
    {nullptr, "cpl",    T_CLRCPL, PALL,  0x37},
    {nullptr, "da",     T_ACC,    PALL,  0x57},
    {nullptr, "rad",    T_ACC,    P22,   0x80},
    {nullptr, "rr",     T_ACC,    PALL,  0x77},
    {nullptr, "rrc",    T_ACC,    PALL,  0x67},
    {nullptr, "rl",     T_ACC,    PALL,  0xE7},
    {nullptr, "rlc",    T_ACC,    PALL,  0xF7},
    {nullptr, "swap",   T_ACC,    PALL,  0x47},
    {nullptr, "mov",    T_MOV,    PALL,  0x23},
    {nullptr, "movd",   T_MOVD,   PALL,  0x0C},
    {nullptr, "movp",   T_MOVP,   PALL,  0xA3},
    {nullptr, "movp3",  T_MOVP3,  P4841, 0xE3},
    {nullptr, "movx",   T_MOVX,   P48,   0x80},
    {nullptr, "call",   T_JMP,    PALL,  0x14},
    {nullptr, "jmp",    T_JMP,    PALL,  0x04},
    {nullptr, "jmpp",   T_JMPP,   PALL,  0xB3},
    {nullptr, "jb0",    T_JB,     P4841, 0x12},
    {nullptr, "jb1",    T_JB,     P4841, 0x32},
    {nullptr, "jb2",    T_JB,     P4841, 0x52},
    {nullptr, "jb3",    T_JB,     P4841, 0x72},
    {nullptr, "jb4",    T_JB,     P4841, 0x92},
    {nullptr, "jb5",    T_JB,     P4841, 0xB2},
    {nullptr, "jb6",    T_JB,     P4841, 0xD2},
    {nullptr, "jb7",    T_JB,     P4841, 0xF2},
    {nullptr, "jc",     T_JCC,    PALL,  0xF6},
    {nullptr, "jnc",    T_JCC,    PALL,  0xE6},
    {nullptr, "jz",     T_JCC,    PALL,  0xC6},
    {nullptr, "jnz",    T_JCC,    PALL,  0x96},
    {nullptr, "jf0",    T_JCC,    P4841, 0xB6},
    {nullptr, "jf1",    T_JCC,    P4841, 0x76},
    {nullptr, "jni",    T_JCC,    P48,   0x86},
    {nullptr, "jnibf",  T_JCC,    P41,   0xD6},
    {nullptr, "jnt0",   T_JCC,    P4841, 0x26},
    {nullptr, "jnt1",   T_JCC,    P4841, 0x46},
    {nullptr, "jobf",   T_JCC,    P4841, 0x86},
    {nullptr, "jtf",    T_JCC,    PALL,  0x16},
    {nullptr, "jt0",    T_JCC,    P4841, 0x36},
    {nullptr, "jt1",    T_JCC,    PALL,  0x56},
    {nullptr, "djnz",   T_DJNZ,   PALL,  0xE8},
    {nullptr, "nop",    T_INH,    PNO22, 0x00},
    {nullptr, "ret",    T_INH,    PALL,  0x83},
    {nullptr, "retr",   T_INH,    P4841, 0x93},
    {nullptr, "dis",    T_DISEN,  P4841, 0x15},
    {nullptr, "en",     T_DISEN,  P4841, 0x05},
    {nullptr, "in",     T_IN,     PALL,  0x08},
    {nullptr, "ins",    T_INS,    P48,   0x08},
    {nullptr, "out",    T_OUT,    PALL,  0x02},
    {nullptr, "outl",   T_OUTL,   PALL,  0x02},
    {nullptr, "ent0",   T_ENT0,   P48,   0x75},
    {nullptr, "strt",   T_STRT,   PALL,  0x45},
    {nullptr, "stop",   T_STOP,   PALL,  0x65},
    {nullptr, "sel",    T_SEL,    PALL,  0xC5},
    {nullptr, ".8048",  T_CPU,    PALL,  P48},
    {nullptr, ".8041",  T_CPU,    PALL,  P41},
    {nullptr, ".8022",  T_CPU,    PALL,  P22},
    {nullptr, ".8021",  T_CPU,    PALL | OPF_LAST, P21},
};

static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 68);
