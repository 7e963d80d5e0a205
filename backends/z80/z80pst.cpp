// Tables of the Z80 assembler: operation rows, register keywords and cycle counts.
#include "qvasm.h"
#include "z80.h"
#include "z80cyc.h"

// Holds the fixed data that the core and the Z80 back end work from: titles, predefined banks and
// areas, register keywords, the operation table and the ZX Next cycle tables. A mnemonic is
// matched to a row of mne, whose type selects the handler and whose value is the opcode that the
// operand codes from the keyword lists are merged into. The bank and area records are links of
// lists that the core extends at run time. The lists are walked up to an end mark, so each table
// has to keep its closing row or flag.
const char* mchtitle = "Zilog Z80 / Hitachi HD64180 / ZX-Next";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
// Linked in front of _CSEG with the next index. BK_FSFX marks the suffix as already given, so a
// later .bank that names another suffix for _DSEG gets an 'm' error instead of replacing "_DS".
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
// 0xC080 is A_BANKGIVEN, A_SEGGIVEN and A_BANK. Bank and segment are therefore settled, and an
// .area line that contradicts them gives 'm', while the con/ovr, rel/abs and pag groups can still
// be set once. The unit bits are 0, which means one byte per address.
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
// As _CODE with A_DATA (0x40) added. The link and the index have to agree, because doarea numbers
// a new area one above the head of the list.
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Only entry 0 is set here; the other 15 start as null pointers.
moderec* mchmodes[16] = {&bkwordmode};

// Register keywords: codes 0x100 | value, so that value 0 is told from "not found".
const mchreg4 zr8[] = {
    {"b", 0x100}, {"c", 0x101}, {"d", 0x102}, {"e", 0x103}, {"h", 0x104}, {"l", 0x105},
    {"a", 0x107}, {"", 0},
};
// The low bytes 0x47 and 0x4F are the opcodes after the ED prefix of ld i,a and ld r,a; the
// opposite loads lie 0x10 higher, at 0x57 and 0x5F.
const mchreg4 zrspec[] = {{"i", 0x147}, {"r", 0x14F}, {"", 0}};
// The codes equal those of h and l, since a DD prefix makes the same opcode bits mean ixh and ixl.
// A list of their own keeps the two cases apart.
const mchreg4 zrixh[] = {{"ixh", 0x104}, {"ixl", 0x105}, {"", 0}};
const mchreg4 zriyh[] = {{"iyh", 0x104}, {"iyl", 0x105}, {"", 0}};
// The low bits are the register pair field in opcode bits 4 and 5: ld sp,nn is 0x01 | 3 << 4 =
// 0x31.
const mchreg4 zrpair[] = {{"bc", 0x100}, {"de", 0x101}, {"hl", 0x102}, {"sp", 0x103}, {"", 0}};
// Codes 5 and 6 lie outside the pair field's range 0 to 3, so they cannot be merged like bc or hl.
// The mask in z80column has just these two bits set.
const mchreg4 zridx[] = {{"ix", 0x105}, {"iy", 0x106}, {"", 0}};
// Both spellings yield the same code, so the value alone does not tell af' from af.
const mchreg4 zraf[] = {{"af'", 0x104}, {"af", 0x104}, {"", 0}};
const mchreg4 zrx[] = {{"x", 0x108}, {"", 0}};
// The low bits go to opcode bits 3 to 5: jp c is 0xC2 | 3 << 3 = 0xDA. Here c is 3 but in zr8 it
// is 1, so the operand's position has to decide which list is searched.
const mchreg4 zrcond[] = {
    {"nz", 0x100}, {"z", 0x101}, {"nc", 0x102}, {"c", 0x103},
    {"po", 0x104}, {"pe", 0x105}, {"p", 0x106}, {"m", 0x107}, {"", 0},
};
// push and pop read their operand as a keyword: af has the code of the sp position.
const mchreg4 zrpush[] = {
    {"bc", 0x100}, {"de", 0x101}, {"hl", 0x102}, {"af", 0x103}, {"ix", 0x105}, {"iy", 0x106},
    {"", 0},
};

// Gate bits of zdeny: 1 the index registers, 2 i and r (both refused in 8080 mode).
static const z80regtab barez80[] = {
    {zr8, ZM_R8, 0, 0},     {zrpair, ZM_RR, 0, 0},  {zridx, ZM_RR, 1, 0},
    {zrspec, ZM_SPEC, 2, 0}, {zrixh, ZM_IXH, 1, 0}, {zriyh, ZM_IYH, 1, 0},
    {zraf, ZM_AF, 0, 0},    {nullptr, 0, 0, 0},
};
// The ixh and iyh lists are left out, so those names are not matched as registers inside
// parentheses.
static const z80regtab parenz80[] = {
    {zr8, ZM_R8, 0, 0},     {zrpair, ZM_RR, 0, 0},  {zridx, ZM_RR, 1, 0},
    {zrspec, ZM_SPEC, 2, 1}, {zraf, ZM_AF, 0, 2},   {nullptr, 0, 0, 0},
};
// The strings in braces follow the gate bits in order: the first belongs to bit 1 (index
// registers), the second to bit 2 (i and r).
const z80col z80column = {
    barez80, parenz80, 'a', "Registers AF and AF' are invalid.", 'a',
    "Register IX or IY required.", "Register IX or IY required.", 0, nullptr,
    (1 << 5) | (1 << 6), RM_SIGNED,
    {"8080: No IX or IY.", "8080: No I or R.", nullptr, nullptr},
};

// The value is the opcode with its operand fields clear: and c is 0xA0 | 1 = 0xA1, and bit 3,a is
// 0x40 | 3 << 3 | 7 = 0x5F after the CB prefix. The processor mask shares op_flags with OPF_LAST,
// which ends the table, so new rows go above the one that carries it.
opentry mne[] = {
    #include "corebase.inc"
    {nullptr, "sll", T_SLL, VALL, 0x30},
    {nullptr, "ld", T_LD, VALL, 0x40},
    {nullptr, "call", T_CALL, VALL, 0xC4},
    {nullptr, "jp", T_JP, VALL, 0xC2},
    {nullptr, "jr", T_JR, VZ, 0x18},
    {nullptr, "djnz", T_DJNZ, VZ, 0x10},
    {nullptr, "ret", T_RET, VALL, 0xC0},
    {nullptr, "bit", T_BIT, VZ, 0x40},
    {nullptr, "res", T_BIT, VZ, 0x80},
    {nullptr, "set", T_BIT, VZ, 0xC0},
    {nullptr, "inc", T_INC, VALL, 0x04},
    {nullptr, "dec", T_DEC, VALL, 0x05},
    {nullptr, "add", T_ADD, VALL, 0x80},
    {nullptr, "adc", T_ADC, VALL, 0x88},
    {nullptr, "sbc", T_SBC, VALL, 0x98},
    {nullptr, "and", T_ALU, VALL, 0xA0},
    {nullptr, "cp", T_ALU, VALL, 0xB8},
    {nullptr, "or", T_ALU, VALL, 0xB0},
    {nullptr, "xor", T_ALU, VALL, 0xA8},
    {nullptr, "sub", T_SUB, VALL, 0x90},
    {nullptr, "ex", T_EX, VALL, 0xE3},
    {nullptr, "push", T_PUSH, VALL, 0xC5},
    {nullptr, "pop", T_PUSH, VALL, 0xC1},
    {nullptr, "in", T_IN, VALL, 0xDB},
    {nullptr, "out", T_OUT, VALL, 0xD3},
    {nullptr, "rl", T_ROT, VZ, 0x10},
    {nullptr, "rlc", T_ROT, VZ, 0x00},
    {nullptr, "rr", T_ROT, VZ, 0x18},
    {nullptr, "rrc", T_ROT, VZ, 0x08},
    {nullptr, "sla", T_ROT, VZ, 0x20},
    {nullptr, "sra", T_ROT, VZ, 0x28},
    {nullptr, "srl", T_ROT, VZ, 0x38},
    {nullptr, "rst", T_RST, VALL, 0xC7},
    {nullptr, "im", T_IM, VZ, 0xED},
    {nullptr, "ccf", T_INH, VALL, 0x3F},
    {nullptr, "cpl", T_INH, VALL, 0x2F},
    {nullptr, "daa", T_INH, VALL, 0x27},
    {nullptr, "di", T_INH, VALL, 0xF3},
    {nullptr, "ei", T_INH, VALL, 0xFB},
    {nullptr, "exx", T_INH, VZ, 0xD9},
    {nullptr, "nop", T_INH, VALL, 0x00},
    {nullptr, "halt", T_INH, VALL, 0x76},
    {nullptr, "rla", T_INH, VALL, 0x17},
    {nullptr, "rlca", T_INH, VALL, 0x07},
    {nullptr, "rra", T_INH, VALL, 0x1F},
    {nullptr, "rrca", T_INH, VALL, 0x0F},
    {nullptr, "scf", T_INH, VALL, 0x37},
    {nullptr, "cpd", T_ED, VZ, 0xA9},
    {nullptr, "cpdr", T_ED, VZ, 0xB9},
    {nullptr, "cpi", T_ED, VZ, 0xA1},
    {nullptr, "cpir", T_ED, VZ, 0xB1},
    {nullptr, "ind", T_ED, VZ, 0xAA},
    {nullptr, "indr", T_ED, VZ, 0xBA},
    {nullptr, "ini", T_ED, VZ, 0xA2},
    {nullptr, "inir", T_ED, VZ, 0xB2},
    {nullptr, "ldd", T_ED, VZ, 0xA8},
    {nullptr, "lddr", T_ED, VZ, 0xB8},
    {nullptr, "ldi", T_ED, VZ, 0xA0},
    {nullptr, "ldir", T_ED, VZ, 0xB0},
    {nullptr, "neg", T_ED, VZ, 0x44},
    {nullptr, "otdr", T_ED, VZ, 0xBB},
    {nullptr, "otir", T_ED, VZ, 0xB3},
    {nullptr, "outd", T_ED, VZ, 0xAB},
    {nullptr, "outi", T_ED, VZ, 0xA3},
    {nullptr, "reti", T_ED, VZ, 0x4D},
    {nullptr, "retn", T_ED, VZ, 0x45},
    {nullptr, "rld", T_ED, VZ, 0x6F},
    {nullptr, "rrd", T_ED, VZ, 0x67},
    {nullptr, ".z80", T_CPU, VALL, CPU_Z80},
    {nullptr, ".hd64", T_CPU, VALL, CPU_180},
    {nullptr, ".z180", T_CPU, VALL, CPU_180},
    {nullptr, ".zxn", T_CPU, VALL, CPU_ZXN},
    {nullptr, ".8080", T_CPU, VALL, CPU_8080},
    {nullptr, ".8085", T_CPU, VALL, CPU_8085},
    {nullptr, ".8085x", T_CPU, VALL, CPU_8085X},
    {nullptr, "dsub", T_I85, V85X, 0x08},
    {nullptr, "arhl", T_I85, V85X, 0x10},
    {nullptr, "rdel", T_I85, V85X, 0x18},
    {nullptr, "rstv", T_I85, V85X, 0xCB},
    {nullptr, "shlx", T_I85, V85X, 0xD9},
    {nullptr, "lhlx", T_I85, V85X, 0xED},
    {nullptr, "ldhi", T_I85B, V85X, 0x28},
    {nullptr, "ldsi", T_I85B, V85X, 0x38},
    {nullptr, "jnk", T_I85W, V85X, 0xDD},
    {nullptr, "jnx5", T_I85W, V85X, 0xDD},
    {nullptr, "jk", T_I85W, V85X, 0xFD},
    {nullptr, "jx5", T_I85W, V85X, 0xFD},
    {nullptr, "otdm", T_EDH, V180, 0x8B},
    {nullptr, "otdmr", T_EDH, V180, 0x9B},
    {nullptr, "otim", T_EDH, V180, 0x83},
    {nullptr, "otimr", T_EDH, V180, 0x93},
    {nullptr, "slp", T_EDH, V180, 0x76},
    {nullptr, "in0", T_IN0, V180, 0x00},
    {nullptr, "out0", T_OUT0, V180, 0x01},
    {nullptr, "mlt", T_MLT, V180 | VZXN, 0x4C},
    {nullptr, "tst", T_TST, V180 | VZXN, 0x04},
    {nullptr, "test", T_TST, V180 | VZXN, 0x04},
    {nullptr, "tstio", T_TSTIO, V180, 0x74},
    {nullptr, "swapnib", T_EDN, VZXN, 0x23},
    {nullptr, "swap", T_EDN, VZXN, 0x23},
    {nullptr, "outinb", T_EDN, VZXN, 0x90},
    {nullptr, "ldix", T_EDN, VZXN, 0xA4},
    {nullptr, "ldirx", T_EDN, VZXN, 0xB4},
    {nullptr, "lddx", T_EDN, VZXN, 0xAC},
    {nullptr, "lddrx", T_EDN, VZXN, 0xBC},
    {nullptr, "ldirscale", T_EDN, VZXN, 0xB6},
    {nullptr, "ldpirx", T_EDN, VZXN, 0xB7},
    {nullptr, "pixeldn", T_EDN, VZXN, 0x93},
    {nullptr, "pixelad", T_EDN, VZXN, 0x94},
    {nullptr, "setae", T_EDN, VZXN, 0x95},
    {nullptr, "bsla", T_EDN, VZXN, 0x28},
    {nullptr, "bsra", T_EDN, VZXN, 0x29},
    {nullptr, "bsrl", T_EDN, VZXN, 0x2A},
    {nullptr, "bsrf", T_EDN, VZXN, 0x2B},
    {nullptr, "brlc", T_EDN, VZXN, 0x2C},
    {nullptr, "mul", T_MUL, VZXN, 0x30},
    {nullptr, "mirror", T_MIRROR, VZXN, 0},
    {nullptr, "nextreg", T_NEXTREG, VZXN, 0},
    {nullptr, "cu.wait", T_CUWAIT, VZXN, 0},
    {nullptr, "cu.move", T_CUMOVE, VZXN, 0},
    {nullptr, "cu.stop", T_CUSTOP, VZXN, 0},
    {nullptr, "cu.nop", T_CUNOP, VZXN | OPF_LAST, 0},
};

// Cycle tables of the ZX Next (the Z80 and HD64180 ones are in z80cyc.h, the 8080 and 8085
// ones in the 8080 family's module).
// ZX Spectrum Next: the Z80 tables with the Z80N additions on the ED page.
static constexpr cycrow zxnrows[] = {
    {0x23, 8}, {0x24, 8}, {0x26, 8}, {0x27, 11}, {0x28, 8}, {0x29, 8}, {0x2A, 8}, {0x2B, 8},
    {0x2C, 8}, {0x30, 8}, {0x31, 8}, {0x32, 8}, {0x33, 8}, {0x34, 16}, {0x35, 16}, {0x36, 16},
    {0x8A, 23}, {0x90, 16}, {0x91, 20}, {0x92, 17}, {0x93, 8}, {0x94, 8}, {0x95, 8}, {0x98, 13},
    {0xA4, 16}, {0xAC, 16}, {0xB4, 21}, {0xB6, 21}, {0xB7, 21}, {0xBC, 21},
};
// Being constexpr, the merged page is built at compile time and needs no setup call. A row is the
// byte after ED and its cycles, so {0x30, 8} is the cost of mul.
static constexpr cycpage zxned = cycplus(z80ed, zxnrows);
// The order has to match zpagepos, which cyczxn pairs with this list. The last two slots share
// z80xcb because the DD CB and FD CB forms take equal times.
static const uint8_t* const zxnpages[ZPAGES] = {z80cb.v, z80dd.v, zxned.v, z80fd.v, z80xcb.v, z80xcb.v};
// Opcodes without a prefix use the plain Z80 base table.
const cycdef cyczxn = {z80base.v, 0, zxnpages, zpagepos, ZPAGES};

