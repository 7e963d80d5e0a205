// Tables of the 4004/4040 assembler: operation rows, condition constants, merge modes,
// registers and the cycle table.
#include "qvasm.h"
#include "i4040.h"

const char* mchtitle = "Intel 4040/4004 MCS-4";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1: a register pair, value bits 0-2 into bits 1-3; slot 2: a register or a 4-bit value,
// value AND 0x0F; slot 3: a 12-bit address, value AND 0x0FFF (the maps of slots 2 and 3 are
// for the object file's G records).
static constexpr fieldmap pairmap(0, 3, 1), nibmap(0, 4, 0), addrmap(0, 12, 0);
static moderec pairmode = {pairmap.m, 1, 0x0E, 0x07};
static moderec nibmode = {nibmap.m, 0, 0x0F, 0x0F};
static moderec addrmode = {addrmap.m, 0, 0x0FFF, 0x0FFF};
moderec* mchmodes[16] = {&bkwordmode, &pairmode, &nibmode, &addrmode};
static_assert((M4_PAIR >> 8) == 1 && (M4_NIB >> 8) == 2 && (M4_ADDR >> 8) == 3);

const mchreg6 regs4040[] = {{"r0", 0}, {"r1", 1}, {"r2", 2}, {"r3", 3}, {"r4", 4},
                            {"r5", 5}, {"r6", 6}, {"r7", 7}, {"r8", 8}, {"r9", 9},
                            {"r10", 10}, {"r11", 11}, {"r12", 12}, {"r13", 13},
                            {"r14", 14}, {"r15", 15}, {"", 0}};
const mchreg6 pairs4040[] = {{"rp0", 0}, {"rp1", 1}, {"rp2", 2}, {"rp3", 3}, {"rp4", 4},
                             {"rp5", 5}, {"rp6", 6}, {"rp7", 7}, {"", 0}};

// Clock periods (the MCS-4 and MCS-40 manuals: eight per instruction cycle): 16 for the
// two-byte instructions jcn, fim, jun, jms, isz; 8 for every one-byte instruction, the 4040's
// 01-0E among them; no count for 0F, FE and FF, which neither processor has.
static constexpr struct cyctab {
    uint8_t c[256];
    constexpr cyctab() : c()
    {
        for (int i = 0; i < 256; ++i) {
            int h = i >> 4;
            int two = h == 1 || (h == 2 && !(i & 1)) || h == 4 || h == 5 || h == 7;
            c[i] = (uint8_t)(two ? 16 : 8);
        }
        c[0x0F] = c[0xFE] = c[0xFF] = 0x80;
    }
} cycs;
const cycdef i4cycdef = {cycs.c, 0, nullptr, nullptr, 0};
static_assert(cycentries(cycs.c, 16, 16) == 16 * 4 + 8 && cycentries(cycs.c, 0x80, 0x80) == 3);

opentry mne[] = {
    #include "corebase.inc"

    // jcn condition codes, constants of any expression: the nibble, 0x10 plain, 0x20 inverted,
    // 0x40 no condition.
    {nullptr, "nc",    OP_CONST, 0, 0x40},
    {nullptr, "tz",    OP_CONST, 0, 0x11},
    {nullptr, "t0",    OP_CONST, 0, 0x11},
    {nullptr, "cn",    OP_CONST, 0, 0x12},
    {nullptr, "c1",    OP_CONST, 0, 0x12},
    {nullptr, "az",    OP_CONST, 0, 0x14},
    {nullptr, "a0",    OP_CONST, 0, 0x14},
    {nullptr, "tn",    OP_CONST, 0, 0x29},
    {nullptr, "t1",    OP_CONST, 0, 0x29},
    {nullptr, "cz",    OP_CONST, 0, 0x2A},
    {nullptr, "c0",    OP_CONST, 0, 0x2A},
    {nullptr, "an",    OP_CONST, 0, 0x2C},
    {nullptr, "nza",   OP_CONST, 0, 0x2C},
    // The opcode alone.
    {nullptr, "nop",   T_INH,   0, 0x00},
    {nullptr, "wrm",   T_INH,   0, 0xE0},
    {nullptr, "wmp",   T_INH,   0, 0xE1},
    {nullptr, "wrr",   T_INH,   0, 0xE2},
    {nullptr, "wpm",   T_INH,   0, 0xE3},
    {nullptr, "wr0",   T_INH,   0, 0xE4},
    {nullptr, "wr1",   T_INH,   0, 0xE5},
    {nullptr, "wr2",   T_INH,   0, 0xE6},
    {nullptr, "wr3",   T_INH,   0, 0xE7},
    {nullptr, "sbm",   T_INH,   0, 0xE8},
    {nullptr, "rdm",   T_INH,   0, 0xE9},
    {nullptr, "rdr",   T_INH,   0, 0xEA},
    {nullptr, "adm",   T_INH,   0, 0xEB},
    {nullptr, "rd0",   T_INH,   0, 0xEC},
    {nullptr, "rd1",   T_INH,   0, 0xED},
    {nullptr, "rd2",   T_INH,   0, 0xEE},
    {nullptr, "rd3",   T_INH,   0, 0xEF},
    {nullptr, "clb",   T_INH,   0, 0xF0},
    {nullptr, "clc",   T_INH,   0, 0xF1},
    {nullptr, "iac",   T_INH,   0, 0xF2},
    {nullptr, "cmc",   T_INH,   0, 0xF3},
    {nullptr, "cma",   T_INH,   0, 0xF4},
    {nullptr, "ral",   T_INH,   0, 0xF5},
    {nullptr, "rar",   T_INH,   0, 0xF6},
    {nullptr, "tcc",   T_INH,   0, 0xF7},
    {nullptr, "dac",   T_INH,   0, 0xF8},
    {nullptr, "tcs",   T_INH,   0, 0xF9},
    {nullptr, "stc",   T_INH,   0, 0xFA},
    {nullptr, "daa",   T_INH,   0, 0xFB},
    {nullptr, "kbp",   T_INH,   0, 0xFC},
    {nullptr, "dcl",   T_INH,   0, 0xFD},
    // |0001 cccc|aaaa aaaa|: jump on condition within the page.
    {nullptr, "jcn",   T_JCN,   0, 0x10},
    // |0010 ppp0|dddd dddd| fim; |0010 ppp1| src; |0011 ppp0| fin; |0011 ppp1| jin.
    {nullptr, "fim",   T_FIM,   0, 0x20},
    {nullptr, "src",   T_SRC,   0, 0x21},
    {nullptr, "fin",   T_FIN,   0, 0x30},
    {nullptr, "jin",   T_JIN,   0, 0x31},
    // |0100 aaaa|aaaa aaaa| jun, |0101 aaaa|aaaa aaaa| jms.
    {nullptr, "jun",   T_JUN,   0, 0x40},
    {nullptr, "jms",   T_JMS,   0, 0x50},
    // |oooo rrrr|: a register; isz also the in-page target.
    {nullptr, "inc",   T_INC,   0, 0x60},
    {nullptr, "isz",   T_ISZ,   0, 0x70},
    {nullptr, "add",   T_ADD,   0, 0x80},
    {nullptr, "sub",   T_SUB,   0, 0x90},
    {nullptr, "ld",    T_LD,    0, 0xA0},
    {nullptr, "xch",   T_XCH,   0, 0xB0},
    // |oooo dddd|: a 4-bit value.
    {nullptr, "bbl",   T_BBL,   0, 0xC0},
    {nullptr, "ldm",   T_LDM,   0, 0xD0},
    // jcn with the condition in the name, and the in-page target.
    {nullptr, "jtz",   T_JFIX,  0, 0x11},
    {nullptr, "jto",   T_JFIX,  0, 0x11},
    {nullptr, "jtn",   T_JFIX,  0, 0x19},
    {nullptr, "jcz",   T_JFIX,  0, 0x12},
    {nullptr, "joc",   T_JFIX,  0, 0x12},
    {nullptr, "jco",   T_JFIX,  0, 0x12},
    {nullptr, "jnc",   T_JFIX,  0, 0x1A},
    {nullptr, "jaz",   T_JFIX,  0, 0x14},
    {nullptr, "jnz",   T_JFIX,  0, 0x1C},
    {nullptr, "jan",   T_JFIX,  0, 0x1C},
    // The 4040's own instructions, refused by the 4004.
    {nullptr, "hlt",   T_4040,  0, 0x01},
    {nullptr, "bbs",   T_4040,  0, 0x02},
    {nullptr, "lcr",   T_4040,  0, 0x03},
    {nullptr, "or4",   T_4040,  0, 0x04},
    {nullptr, "or5",   T_4040,  0, 0x05},
    {nullptr, "an6",   T_4040,  0, 0x06},
    {nullptr, "an7",   T_4040,  0, 0x07},
    {nullptr, "db0",   T_4040,  0, 0x08},
    {nullptr, "db1",   T_4040,  0, 0x09},
    {nullptr, "sb0",   T_4040,  0, 0x0A},
    {nullptr, "sb1",   T_4040,  0, 0x0B},
    {nullptr, "ein",   T_4040,  0, 0x0C},
    {nullptr, "din",   T_4040,  0, 0x0D},
    {nullptr, "rpm",   T_4040,  0, 0x0E},
    // The processor: .__.CPU. 1 the 4004, 0 the 4040.
    {nullptr, ".4004", T_CPU,   0, 0x01},
    {nullptr, ".4040", T_CPU,   OPF_LAST, 0x00},
};
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 85);
