// Tables of the Rabbit assembler: operation rows, register keywords, reader columns, cycle counts.
#include "qvasm.h"
#include "rab.h"
#include "z80cyc.h"

const char* mchtitle = "Rabbit 2000";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

moderec* mchmodes[16] = {&bkwordmode};

// Register keywords: codes 0x100 | value, so that value 0 is told from "not found".
static const mchreg4 rabr8[] = {
    {"b", 0x100}, {"c", 0x101}, {"d", 0x102}, {"e", 0x103}, {"h", 0x104}, {"l", 0x105},
    {"a", 0x107}, {"", 0},
};
// i and r (Z80 and HD64180), eir iir xpc (Rabbit): the low byte of their ld ...,a opcode.
static const mchreg4 rabzspec[] = {{"i", 0x147}, {"r", 0x14F}, {"", 0}};
static const mchreg4 rabspec[] = {{"eir", 0x14F}, {"iir", 0x147}, {"xpc", 0x167}, {"", 0}};
// The alternates stand before af and the pairs: "hl" would match the start of "hl'".
static const mchreg4 rabalt[] = {{"af'", 0x104}, {"bc'", 0x100}, {"de'", 0x101}, {"hl'", 0x102}, {"", 0}};
static const mchreg4 rabaf[] = {{"af", 0x104}, {"", 0}};
static const mchreg4 rabpair[] = {
    {"bc", 0x100}, {"de", 0x101}, {"hl", 0x102}, {"sp", 0x103}, {"ix", 0x105}, {"iy", 0x106},
    {"", 0},
};
const mchreg4 rabip[] = {{"ip", 0x104}, {"", 0}};
const mchreg4 rabcond[] = {
    {"nz", 0x100}, {"z", 0x101}, {"nc", 0x102}, {"c", 0x103}, {"po", 0x104}, {"nv", 0x104},
    {"pe", 0x105}, {"v", 0x105}, {"p", 0x106}, {"m", 0x107}, {"", 0},
};

// Gate bits of zdeny: 1 i and r (refused in Rabbit mode), 2 eir iir xpc (refused elsewhere);
// both with the letter alone. Only the 8-bit registers and the pairs stand in parentheses.
static const z80regtab barerab[] = {
    {rabr8, ZM_R8, 0, 0},    {rabzspec, ZM_SPEC, 1, 0}, {rabspec, ZM_SPEC, 2, 0},
    {rabalt, ZM_ALT, 0, 0},  {rabaf, ZR_AF, 0, 0},      {rabpair, ZR_PAIR, 0, 0},
    {nullptr, 0, 0, 0},
};
static const z80regtab parenrab[] = {
    {rabr8, ZM_R8, 0, 0},    {rabzspec, ZM_SPEC, 1, 2}, {rabspec, ZM_SPEC, 2, 2},
    {rabalt, ZM_ALT, 0, 2},  {rabaf, ZR_AF, 0, 2},      {rabpair, ZR_PAIR, 0, 0},
    {nullptr, 0, 0, 0},
};
// The two columns differ only in the pairs that take a displacement: hl and sp in Rabbit mode.
static constexpr z80col rabcol(uint16_t disppairs)
{
    return {
        barerab, parenrab, 'a', nullptr, 'q', "BC, DE, HL, SP, IX, or IY required.", nullptr, 0,
        "(HL+D) is invalid.", disppairs, RM_SIGNED, {nullptr, nullptr, nullptr, nullptr},
    };
}
const z80col rabcolumn = rabcol((1 << 2) | (1 << 3) | (1 << 5) | (1 << 6));
const z80col rabzcolumn = rabcol((1 << 5) | (1 << 6));

// Row flags: A ALTD, I IOE and IOI, then the modes that have the row.
constexpr uint8_t FA = F_ALTD, FAI = F_AI, FI = F_IO;
constexpr uint8_t ALL = V_ALL, RAB = V_RAB, ZZ = V_ZZ, H180 = V_180;

opentry mne[] = {
    #include "corebase.inc"
    {nullptr, ".r3k",   T_CPU,   ALL,        CPU_RAB},
    {nullptr, ".r2k",   T_CPU,   ALL,        CPU_RAB},
    {nullptr, ".hd64",  T_CPU,   ALL,        CPU_180},
    {nullptr, ".z180",  T_CPU,   ALL,        CPU_180},
    {nullptr, ".z80",   T_CPU,   ALL,        CPU_Z80},
    {nullptr, "ld",     T_LD,    ALL | FAI,  0x40},
    {nullptr, "call",   T_CALL,  ALL,        0xC4},
    {nullptr, "jp",     T_JP,    ALL,        0xC2},
    {nullptr, "jr",     T_JR,    ALL,        0x18},
    {nullptr, "djnz",   T_DJNZ,  ALL | FA,   0x10},
    {nullptr, "ret",    T_RET,   ALL,        0xC0},
    {nullptr, "bit",    T_BIT,   ALL | FAI,  0x40},
    {nullptr, "res",    T_BIT,   ALL | FAI,  0x80},
    {nullptr, "set",    T_BIT,   ALL | FAI,  0xC0},
    {nullptr, "inc",    T_INC,   ALL | FAI,  0x04},
    {nullptr, "dec",    T_DEC,   ALL | FAI,  0x05},
    {nullptr, "add",    T_ADD,   ALL | FAI,  0x80},
    {nullptr, "adc",    T_ADC,   ALL | FAI,  0x88},
    {nullptr, "sbc",    T_SBC,   ALL | FAI,  0x98},
    {nullptr, "and",    T_AND,   ALL | FAI,  0xA0},
    {nullptr, "or",     T_OR,    ALL | FAI,  0xB0},
    {nullptr, "sub",    T_ALU,   ALL | FAI,  0x90},
    {nullptr, "xor",    T_ALU,   ALL | FAI,  0xA8},
    {nullptr, "cp",     T_ALU,   ALL | FAI,  0xB8},
    {nullptr, "ex",     T_EX,    ALL | FA,   0xE3},
    {nullptr, "push",   T_PUSH,  ALL | FA,   0xC5},
    {nullptr, "pop",    T_PUSH,  ALL | FA,   0xC1},
    {nullptr, "in",     T_IN,    ZZ,         0xDB},
    {nullptr, "out",    T_OUT,   ZZ,         0xD3},
    {nullptr, "rl",     T_ROT,   ALL | FAI,  0x10},
    {nullptr, "rlc",    T_ROT,   ALL | FAI,  0x00},
    {nullptr, "rr",     T_ROT,   ALL | FAI,  0x18},
    {nullptr, "rrc",    T_ROT,   ALL | FAI,  0x08},
    {nullptr, "sla",    T_ROT,   ALL | FAI,  0x20},
    {nullptr, "sra",    T_ROT,   ALL | FAI,  0x28},
    {nullptr, "srl",    T_ROT,   ALL | FAI,  0x38},
    {nullptr, "rst",    T_RST,   ALL,        0xC7},
    {nullptr, "im",     T_IM,    ZZ,         0xED},
    {nullptr, "ccf",    T_INH,   ALL | FA,   0x3F},
    {nullptr, "cpl",    T_INH,   ALL | FA,   0x2F},
    {nullptr, "rla",    T_INH,   ALL | FA,   0x17},
    {nullptr, "rlca",   T_INH,   ALL | FA,   0x07},
    {nullptr, "rra",    T_INH,   ALL | FA,   0x1F},
    {nullptr, "rrca",   T_INH,   ALL | FA,   0x0F},
    {nullptr, "scf",    T_INH,   ALL | FA,   0x37},
    {nullptr, "exx",    T_INH,   ALL,        0xD9},
    {nullptr, "nop",    T_INH,   ALL,        0x00},
    {nullptr, "mul",    T_MUL,   RAB,        0xF7},
    {nullptr, "daa",    T_INHZ,  ZZ,         0x27},
    {nullptr, "di",     T_INHZ,  ZZ,         0xF3},
    {nullptr, "ei",     T_INHZ,  ZZ,         0xFB},
    {nullptr, "halt",   T_INHZ,  ZZ,         0x76},
    {nullptr, "ldd",    T_ED,    ALL | FI,   0xA8},
    {nullptr, "lddr",   T_ED,    ALL | FI,   0xB8},
    {nullptr, "ldi",    T_ED,    ALL | FI,   0xA0},
    {nullptr, "ldir",   T_ED,    ALL | FI,   0xB0},
    {nullptr, "neg",    T_ED,    ALL | FA,   0x44},
    {nullptr, "reti",   T_ED,    ALL,        0x4D},
    {nullptr, "ipres",  T_EDR,   RAB,        0x5D},
    {nullptr, "lret",   T_EDR,   RAB,        0x45},
    {nullptr, "cpd",    T_EDZ,   ZZ,         0xA9},
    {nullptr, "cpdr",   T_EDZ,   ZZ,         0xB9},
    {nullptr, "cpi",    T_EDZ,   ZZ,         0xA1},
    {nullptr, "cpir",   T_EDZ,   ZZ,         0xB1},
    {nullptr, "ind",    T_EDZ,   ZZ,         0xAA},
    {nullptr, "indr",   T_EDZ,   ZZ,         0xBA},
    {nullptr, "ini",    T_EDZ,   ZZ,         0xA2},
    {nullptr, "inir",   T_EDZ,   ZZ,         0xB2},
    {nullptr, "otdr",   T_EDZ,   ZZ,         0xBB},
    {nullptr, "otir",   T_EDZ,   ZZ,         0xB3},
    {nullptr, "outd",   T_EDZ,   ZZ,         0xAB},
    {nullptr, "outi",   T_EDZ,   ZZ,         0xA3},
    {nullptr, "retn",   T_EDZ,   ZZ,         0x45},
    {nullptr, "rld",    T_EDZ,   ZZ,         0x6F},
    {nullptr, "rrd",    T_EDZ,   ZZ,         0x67},
    {nullptr, "otdm",   T_EDH,   H180,       0x8B},
    {nullptr, "otdmr",  T_EDH,   H180,       0x9B},
    {nullptr, "otim",   T_EDH,   H180,       0x83},
    {nullptr, "otimr",  T_EDH,   H180,       0x93},
    {nullptr, "slp",    T_EDH,   H180,       0x76},
    {nullptr, "in0",    T_IN0,   H180,       0x00},
    {nullptr, "out0",   T_OUT0,  H180,       0x01},
    {nullptr, "mlt",    T_MLT,   H180,       0x4C},
    {nullptr, "tst",    T_TST,   H180,       0x04},
    {nullptr, "tstio",  T_TSTIO, H180,       0x74},
    {nullptr, "altd",   T_PFX,   RAB,        0x76},
    {nullptr, "ioe",    T_PFX,   RAB,        0xDB},
    {nullptr, "ioi",    T_PFX,   RAB,        0xD3},
    {nullptr, "bool",   T_BOOL,  RAB | FA,   0xCC},
    {nullptr, "ipset",  T_IPSET, RAB,        0x46},
    {nullptr, "ldp",    T_LDP,   RAB,        0x64},
    {nullptr, "lcall",  T_LCALL, RAB,        0xCF},
    {nullptr, "ljp",    T_LCALL, RAB | OPF_LAST, 0xC7},
};

// Rabbit cycle tables (Rabbit 2000/3000 instruction reference, clocks; taken counts). 0x80: no
// count (the prefix bytes 0x76, 0xD3, 0xDB and the opcodes the Rabbit gave up); 0x81-0x84 select
// the CB, DD, ED, FD page by the next byte, 0x85 and 0x86 the DD CB and FD CB page by the byte
// behind the displacement. A repeated block move holds the count of one transfer (ldir 7 + 6).
static constexpr uint8_t rablo[64] = {
     2,  6,  7,  2,  2,  2,  4,  2,   2,  2,  6,  2,  2,  2,  4,  2,  // 00
     5,  6,  7,  2,  2,  2,  4,  2,   5,  2,  6,  2,  2,  2,  4,  2,  // 10
     5,  6, 13,  2,  2,  2,  4,  4,   5,  2, 11,  2,  2,  2,  4,  2,  // 20 (27 add sp,d)
     5,  6, 10,  2,  8,  8,  7,  2,   5,  2,  9,  2,  2,  2,  4,  2,  // 30
};
static constexpr uint8_t rabhi[64] = {
     8,  7,  7,  7,  9, 10,  4, 10,   8,  8,  7,0x81, 2, 12,  4, 19,  // C0 (C4 C7 CC CF)
     8,  7,  7, NC, 11, 10,  4, 10,   8,  2,  7, NC,  2,0x82, 4, 10,  // D0 (D4 DC)
     8,  7,  7,  2,  9, 10,  4, 10,   8,  4,  7,  2,  2,0x83, 4, 10,  // E0 (E3 E4 EC)
     8,  7,  7,  2, 11, 10,  4, 12,   8,  2,  7,  2,  2,0x84, 4, 10,  // F0 (F3 F4 F7 FB FC)
};
static constexpr cycpage rabbase = cycrows(rablo, rabhi, 2, 5, 6, NC, 2, 5);
// No sll on the Rabbit.
static constexpr cycrow rabnosll[] = {
    {0x30, NC}, {0x31, NC}, {0x32, NC}, {0x33, NC}, {0x34, NC}, {0x35, NC}, {0x36, NC}, {0x37, NC},
};
static constexpr cycpage rabcb = cycplus(cyccb(4, 10, 4, 7, 4, 10), rabnosll);
static constexpr cycpage rabxcb = cycplus(cyccb(13, 13, 10, 10, 13, 13), rabnosll);
// DD and FD pages: the ix and iy forms; 0xE4 and 0xF4 are the (hl+d) loads behind DD, the
// (iy+d) loads behind FD, at the same counts.
static constexpr cycrow rabidx[] = {
    {0x09, 4}, {0x19, 4}, {0x29, 4}, {0x39, 4},                 // add ix,pp
    {0x21, 8}, {0x22, 15}, {0x23, 4}, {0x2A, 13}, {0x2B, 4},    // ld ix,mn ... dec ix
    {0x34, 12}, {0x35, 12}, {0x36, 11},                         // inc dec ld (ix+d),n
    {0x46, 9}, {0x4E, 9}, {0x56, 9}, {0x5E, 9}, {0x66, 9}, {0x6E, 9}, {0x7E, 9},    // ld r,(ix+d)
    {0x70, 10}, {0x71, 10}, {0x72, 10}, {0x73, 10}, {0x74, 10}, {0x75, 10}, {0x77, 10},
    {0x64, 12}, {0x65, 15}, {0x6C, 10}, {0x6D, 13},             // ldp
    {0x7C, 4}, {0x7D, 4},                                       // ld hl,ix  ld ix,hl
    {0x86, 9}, {0x8E, 9}, {0x96, 9}, {0x9E, 9}, {0xA6, 9}, {0xAE, 9}, {0xB6, 9}, {0xBE, 9},
    {0xC4, 11}, {0xCC, 4}, {0xD4, 13}, {0xDC, 4},               // (sp+n) loads, bool, and
    {0xE1, 9}, {0xE3, 15}, {0xE4, 11}, {0xE5, 12}, {0xE9, 6},   // pop ex ld push jp
    {0xEC, 4}, {0xF4, 13}, {0xF9, 4}, {0xFC, 4},                // or, ld, ld sp, rr
};
static constexpr cycrow rabddcb[] = {{0xCB, 0x85}};
static constexpr cycrow rabfdcb[] = {{0xCB, 0x86}};
static constexpr cycpage rabdd = cycplus(cycsparse(rabidx), rabddcb);
static constexpr cycpage rabfd = cycplus(cycsparse(rabidx), rabfdcb);
static constexpr cycrow rabedrows[] = {
    {0x41, 4}, {0x51, 4}, {0x61, 4}, {0x49, 4}, {0x59, 4}, {0x69, 4},   // ld pp',de  ld pp',bc
    {0x42, 4}, {0x52, 4}, {0x62, 4}, {0x72, 4},                         // sbc hl,ss
    {0x4A, 4}, {0x5A, 4}, {0x6A, 4}, {0x7A, 4},                         // adc hl,ss
    {0x43, 15}, {0x53, 15}, {0x73, 15}, {0x4B, 13}, {0x5B, 13}, {0x7B, 13},   // ld (mn),ss ...
    {0x44, 4}, {0x45, 13}, {0x4D, 12},                                  // neg lret reti
    {0x46, 4}, {0x56, 4}, {0x4E, 4}, {0x5E, 4}, {0x5D, 4},              // ipset ipres
    {0x47, 4}, {0x4F, 4}, {0x57, 4}, {0x5F, 4}, {0x67, 4}, {0x77, 4},   // iir eir xpc with a
    {0x54, 15},                                                         // ex (sp),hl
    {0x64, 12}, {0x65, 15}, {0x6C, 10}, {0x6D, 13},                     // ldp
    {0x76, 9}, {0x7E, 7},                                               // push ip, pop ip
    {0xA0, 10}, {0xA8, 10}, {0xB0, 13}, {0xB8, 13},                     // ldi ldd ldir lddr
};
static constexpr cycpage rabed = cycsparse(rabedrows);
static_assert(rabbase.v[0x76] == NC && rabbase.v[0xC4] == 9 && rabbase.v[0xCD] == 12
              && rabbase.v[0x7E] == 5 && rabbase.v[0x70] == 6 && rabbase.v[0xBE] == 5);
static const uint8_t* const rabpages[ZPAGES] = {rabcb.v, rabdd.v, rabed.v, rabfd.v, rabxcb.v, rabxcb.v};
// Behind k prefix bytes every position moves k bytes on.
static const uint8_t rabppos[4][ZPAGES] = {
    {1, 1, 1, 1, 3, 3}, {2, 2, 2, 2, 4, 4}, {3, 3, 3, 3, 5, 5}, {4, 4, 4, 4, 6, 6},
};
const cycdef cycrab[4] = {
    {rabbase.v, 0, rabpages, rabppos[0], ZPAGES},
    {rabbase.v, 1, rabpages, rabppos[1], ZPAGES},
    {rabbase.v, 2, rabpages, rabppos[2], ZPAGES},
    {rabbase.v, 3, rabpages, rabppos[3], ZPAGES},
};
