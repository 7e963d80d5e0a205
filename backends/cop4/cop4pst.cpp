// Tables of the COP400 assembler: operation rows, variants, merge modes, registers and cycles.
#include "cop4.h"

const char* mchtitle = "National Semiconductor COP400 Family";
const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1: a RAM register number, value bits 0-1 into instruction bits 4-5 (|..rr ....|).
static const uint8_t rammap[32] = {0x84, 0x85};
static moderec rammode = {rammap, 1, 0x30, 0x3};
// Slots 2-8: the value AND the mask in place, a field in the low bits of the word.
static const uint8_t lowmap[32] = {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
                                   0x88, 0x89, 0x8A};
static moderec digmode = {lowmap, 0, 0x0F, 0x0F};     // 4-bit digit, immediate or bit select
static moderec pagemode = {lowmap, 0, 0x3F, 0x3F};    // address in the current page (jp, jsrp)
static moderec p23mode = {lowmap, 0, 0x7F, 0x7F};     // address in pages 2 and 3 (jp23)
static moderec rom0mode = {lowmap, 0, 0xFF, 0xFF};    // jmp/jsr address, 256-byte ROM
static moderec rom1mode = {lowmap, 0, 0x1FF, 0x1FF};  // 512 bytes
static moderec rom2mode = {lowmap, 0, 0x3FF, 0x3FF};  // 1K
static moderec rom3mode = {lowmap, 0, 0x7FF, 0x7FF};  // 2K
moderec* mchmodes[16] = {&bkwordmode, &rammode,  &digmode,  &pagemode, &p23mode,
                         &rom0mode,   &rom1mode, &rom2mode, &rom3mode};

// RAM register names r0-r3.
const mchreg6 copregs[] = {{"r0", 0}, {"r1", 1}, {"r2", 2}, {"r3", 3}, {"", 0}};

// The members of the family: invalid-instruction bits (word 1, word 2) and ROM size class.
// The COP420/421/422 and their L forms have lqid and xabr (the ROM-less COP402 is the same
// chip): their word 1 has those two bits clear.
const copvar copvars[] = {
    {"402",   0x49FC, 0x67, 2},
    {"404",   0x4864, 0x67, 3},
    {"404M",  0x4864, 0x67, 3},
    {"410",   0xFFFF, 0x7F, 1},
    {"410L",  0xFFFF, 0x7F, 1},
    {"410C",  0xFDF7, 0x7F, 1},
    {"411",   0xFFFF, 0x7F, 1},
    {"411L",  0xFFFF, 0x7F, 1},
    {"411C",  0xFDF7, 0x7F, 1},
    {"413",   0xFFF7, 0x7F, 1},
    {"413C",  0xFFF7, 0x7F, 1},
    {"413CH", 0xFFF7, 0x7F, 1},
    {"420",   0x49FC, 0x67, 2},
    {"420L",  0x49FC, 0x67, 2},
    {"421",   0x49FC, 0x67, 2},
    {"421L",  0x49FC, 0x67, 2},
    {"422",   0x49FC, 0x67, 2},
    {"422L",  0x49FC, 0x67, 2},
    {"424",   0x5864, 0x67, 2},
    {"424L",  0x5864, 0x67, 2},
    {"425",   0x5864, 0x67, 2},
    {"425L",  0x5864, 0x67, 2},
    {"426",   0x5864, 0x67, 2},
    {"426L",  0x5864, 0x67, 2},
    {"440",   0x0018, 0x00, 3},
    {"441",   0x0018, 0x00, 3},
    {"442",   0x0018, 0x00, 3},
    {"2440",  0x0018, 0x00, 3},
    {"2441",  0x0018, 0x00, 3},
    {"2442",  0x0018, 0x00, 3},
    {"444",   0x09FC, 0x66, 3},
    {"444L",  0x09FC, 0x66, 3},
    {"445",   0x09FC, 0x66, 3},
    {"445L",  0x09FC, 0x66, 3},
    {nullptr, 0, 0, 0},
};
static_assert(sizeof copvars / sizeof copvars[0] == 35);

// Instruction cycles by the first code byte: 1 for the one-byte instructions, 2 for jmp and
// jsr (60-6F, two bytes); 23 and 33 select the page of the byte after them.
constexpr uint8_t P23 = 0x81, P33 = 0x82;
static constexpr struct cyctabs {
    uint8_t base[256], p23[256], p33[256];
    constexpr cyctabs() : base(), p23(), p33()
    {
        for (int i = 0; i < 256; ++i) {
            base[i] = (i & 0xF0) == 0x60 ? 2 : 1;
            // After 23: ldd 00-3F and xad 80-BF take two cycles; no other byte is an instruction.
            p23[i] = i < 0x40 || (i >= 0x80 && i < 0xC0) ? 2 : 0;
            // After 33: skgbz, lbi, lei and ogi by their ranges, the fixed rows one by one.
            p33[i] = (i >= 0x50 && i < 0x70) || (i >= 0x80 && i < 0xC0) ? 2 : 0;
        }
        base[0x23] = P23;
        base[0x33] = P33;
        const uint8_t two[] = {0x01, 0x03, 0x11, 0x13, 0x0B, 0x0F, 0x19, 0x1A, 0x1C, 0x1F,
                               0x21, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F, 0x38,
                               0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
        for (uint8_t b : two)
            p33[b] = 2;
    }
} cycs;
static const uint8_t* const cycpages[2] = {cycs.p23, cycs.p33};
const cycdef copcycdef = {cycs.base, 0, cycpages, nullptr, 2};
static_assert(cycentries(cycs.p23, 2, 2) == 128 && cycentries(cycs.p33, 2, 2) == 32 + 64 + 27);

// The core's base set of directive rows, then the instructions (op_flags: the refusal key).
opentry mne[] = {
    #include "corebase.inc"

    // |oooo oooo|: one byte, fixed.
    {nullptr, "asc",      T_ONE,    0,         0x30},
    {nullptr, "add",      T_ONE,    0,         0x31},
    {nullptr, "adt",      T_ONE,    key1(0),   0x4A},
    {nullptr, "casc",     T_ONE,    key1(1),   0x10},
    {nullptr, "clra",     T_ONE,    0,         0x00},
    {nullptr, "comp",     T_ONE,    0,         0x40},
    {nullptr, "nop",      T_ONE,    0,         0x44},
    {nullptr, "rc",       T_ONE,    0,         0x32},
    {nullptr, "sc",       T_ONE,    0,         0x22},
    {nullptr, "xor",      T_ONE,    0,         0x02},
    {nullptr, "jid",      T_ONE,    0,         0xFF},
    {nullptr, "ret",      T_ONE,    0,         0x48},
    {nullptr, "retsk",    T_ONE,    0,         0x49},
    {nullptr, "lqid",     T_ONE,    key1(12),  0xBF},
    {nullptr, "cab",      T_ONE,    0,         0x50},
    {nullptr, "cba",      T_ONE,    0,         0x4E},
    {nullptr, "xabr",     T_ONE,    key1(13),  0x12},
    {nullptr, "skc",      T_ONE,    0,         0x20},
    {nullptr, "ske",      T_ONE,    0,         0x21},
    {nullptr, "skt",      T_ONE,    key1(15),  0x41},
    {nullptr, "xas",      T_ONE,    0,         0x4F},
    // |0011 0011|oooo oooo|: two bytes, fixed.
    {nullptr, "or",       T_TWO,    key1(2),   0x331A},
    {nullptr, "halt",     T_TWO,    key1(3),   0x3338},
    {nullptr, "it",       T_TWO,    key1(4),   0x3339},
    {nullptr, "came",     T_TWO,    key1(6),   0x331F},
    {nullptr, "camq",     T_TWO,    0,         0x333C},
    {nullptr, "camt",     T_TWO,    key1(8),   0x333F},
    {nullptr, "cema",     T_TWO,    key1(5),   0x330F},
    {nullptr, "cqma",     T_TWO,    key1(9),   0x332C},
    {nullptr, "ctma",     T_TWO,    key1(7),   0x332F},
    {nullptr, "lid",      T_TWO,    key1(11),  0x3319},
    {nullptr, "xan",      T_TWO,    key1(14),  0x330B},
    {nullptr, "skgz",     T_TWO,    0,         0x3321},
    {nullptr, "sksz",     T_TWO,    key2(0),   0x331C},
    {nullptr, "camr",     T_TWO,    key2(1),   0x333D},
    {nullptr, "ing",      T_TWO,    0,         0x332A},
    {nullptr, "inh",      T_TWO,    key2(2),   0x332B},
    {nullptr, "inin",     T_TWO,    key2(3),   0x3328},
    {nullptr, "inil",     T_TWO,    key2(4),   0x3329},
    {nullptr, "inl",      T_TWO,    0,         0x332E},
    {nullptr, "inr",      T_TWO,    key2(5),   0x332D},
    {nullptr, "obd",      T_TWO,    0,         0x333E},
    {nullptr, "omg",      T_TWO,    0,         0x333A},
    {nullptr, "omh",      T_TWO,    key2(6),   0x333B},
    // |oooo yyyy|: 4-bit immediate; lei, ogi after 33.
    {nullptr, "aisc",     T_IMM4,   0,         0x50},
    {nullptr, "stii",     T_IMM4,   0,         0x70},
    {nullptr, "lei",      T_IMM433, 0,         0x3360},
    {nullptr, "ogi",      T_IMM433, 0,         0x3350},
    // |00rr oooo|: RAM register.
    {nullptr, "ld",       T_RAM,    0,         0x05},
    {nullptr, "x",        T_RAM,    0,         0x06},
    {nullptr, "xds",      T_RAM,    0,         0x07},
    {nullptr, "xis",      T_RAM,    0,         0x04},
    // |0010 0011|o0rr dddd|: RAM register and digit.
    {nullptr, "ldd",      T_RD,     key1(10),  0x2300},
    {nullptr, "xad",      T_RD,     0,         0x2380},
    // Bit tests and RAM bits, the bit select spread over the byte.
    {nullptr, "skmbz",    T_SKMBZ,  0,         0x00},
    {nullptr, "skgbz",    T_SKGBZ,  0,         0x3300},
    // |0110 0aaa|aaaa aaaa| jmp, |0110 1aaa|aaaa aaaa| jsr; |11aa aaaa| jp, |1aaa aaaa| jp23,
    // |10aa aaaa| jsrp.
    {nullptr, "jmp",      T_JMP,    0,         0x6000},
    {nullptr, "jp",       T_JP,     0,         0xC0},
    {nullptr, "jp23",     T_JP23,   0,         0x80},
    {nullptr, "jsr",      T_JSR,    0,         0x6800},
    {nullptr, "jsrp",     T_JSRP,   0,         0x80},
    {nullptr, "rmb",      T_RMB,    0,         0x40},
    {nullptr, "smb",      T_SMB,    0,         0x40},
    // |00rr dddd| or |0011 0011|10rr dddd|.
    {nullptr, "lbi",      T_LBI,    0,         0x3300},
    // Directives.
    {nullptr, ".xad",     T_XADD,   0,         0},
    {nullptr, ".setpg",   T_SETPG,  0,         0},
    {nullptr, ".cop",     T_COP,    0,         0},
    {nullptr, ".rom_256", T_ROM,    0,         0},
    {nullptr, ".rom_512", T_ROM,    0,         1},
    {nullptr, ".rom_1k",  T_ROM,    0,         2},
    {nullptr, ".rom_2k",  T_ROM,    OPF_LAST,  3},
};
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 71);
