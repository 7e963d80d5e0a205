// Tables of the AVR assembler: operation rows, devices, registers, merge modes, cycle counts.
#include "qvasm.h"
#include "avr.h"

const char* mchsrcext = "asm";

bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
// Program memory counts 2-byte words: "." is a word address in _CODE.
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC081, nullptr, 0};
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Merge maps: entry i = 0x80 | the instruction-word bit that receives value bit i.
// K8 |....|KKKK|....|KKKK|: bits 0-3 in place, 4-7 to 8-11.
static const uint8_t k8map[32] = {0x80, 0x81, 0x82, 0x83, 0x88, 0x89, 0x8A, 0x8B};
// K6 |........|KK..|KKKK|: bits 0-3 in place, 4-5 to 6-7.
static const uint8_t k6map[32] = {0x80, 0x81, 0x82, 0x83, 0x86, 0x87};
// 7-bit branch displacement |......|kkkkkkk|...|: bits 0-6 to 3-9.
static const uint8_t br7map[32] = {0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89};
// jmp/call: address bits 0-15 to the second word (16-31), bit 16 to 0, bits 17-21 to 4-8.
static const uint8_t jmp22map[32] = {
    0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F,
    0x80, 0x84, 0x85, 0x86, 0x87, 0x88,
};
// 6-bit I/O address |.....AA.|....|AAAA|: bits 0-3 in place, 4-5 to 9-10.
static const uint8_t io6map[32] = {0x80, 0x81, 0x82, 0x83, 0x89, 0x8A};
// 5-bit I/O address |........|AAAA|A...|: bits 0-4 to 3-7.
static const uint8_t io5map[32] = {0x83, 0x84, 0x85, 0x86, 0x87};
// 6-bit displacement |..q.|qq..|....|.qqq|: bits 0-2 in place, 3-4 to 10-11, 5 to 13.
static const uint8_t disp6map[32] = {0x80, 0x81, 0x82, 0x8A, 0x8B, 0x8D};
// 12-bit displacement in place.
static const uint8_t rel12map[32] = {
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B,
};

// Slot 0 keeps the whole 32-bit word (two instruction words) on the shared identity map.
static moderec wordmode   = {bkwordmap, 0, 0xFFFFFFFF, 0xFFFFFFFF};
static moderec k8mode     = {k8map,    1, 0x00000F0F, 0x000000FF};
static moderec k6mode     = {k6map,    1, 0x000000CF, 0x0000003F};
static moderec br7mode    = {br7map,   1, 0x000003F8, 0x0000007F};
static moderec jmp22mode  = {jmp22map, 1, 0xFFFF01F1, 0x003FFFFF};
static moderec io6mode    = {io6map,   1, 0x0000060F, 0x0000003F};
static moderec io5mode    = {io5map,   1, 0x000000F8, 0x0000001F};
static moderec disp6mode  = {disp6map, 1, 0x00002C07, 0x0000003F};
static moderec rel12mode  = {rel12map, 0, 0x00000FFF, 0x00000FFF};
moderec* mchmodes[16] = {
    &wordmode, &k8mode, &k6mode, &br7mode, &jmp22mode, &io6mode, &io5mode, &disp6mode, &rel12mode,
};
static_assert(G_REL12 == 8);

// Device mask bits by index 1-22.
constexpr uint32_t D(int i) { return 1u << (i - 1); }
constexpr uint32_t DALL = D(NDEVICES + 1) - 1;
// AT90S1200 and the ATtiny10/11/12/15/28: no pointer other than Z, no stack instructions.
constexpr uint32_t DSMALL = D(2) | D(17) | D(18) | D(19) | D(20) | D(22);
// AT90S1200 and ATtiny10/11/12: no lpm.
constexpr uint32_t DNOLPM = D(2) | D(17) | D(18) | D(19);
// Only the generic device and the ATmega103/603/161/163 have jmp, call, movw, lpm Rd,Z.
constexpr uint32_t DNOMEGA = DALL & ~(D(1) | D(13) | D(14) | D(15) | D(16));
// Only the generic device and the ATmega161/163 multiply.
constexpr uint32_t DNOMUL = DALL & ~(D(1) | D(15) | D(16));
constexpr uint32_t DNOEICALL = DALL & ~(D(1) | D(15));
constexpr uint32_t DNOEIJMP = DALL & ~D(1);

constexpr avrrf avrrefuse[RF_COUNT] = {
    {RF_NONE,    0,         nullptr},
    {RF_IJMP,    DSMALL,    "IJMP not supported by this device."},
    {RF_EIJMP,   DNOEIJMP,  "EIJMP not supported by this device."},
    {RF_ICALL,   DSMALL,    "ICALL not supported by this device."},
    {RF_EICALL,  DNOEICALL, "EICALL not supported by this device."},
    {RF_BREAK,   DSMALL,    "BREAK not supported by this device."},
    {RF_SPM,     DNOMUL,    "SPM not supported by this device."},
    {RF_ADIW,    DSMALL,    "ADIW and SBIW are not supported by this device."},
    {RF_PUSH,    DSMALL,    "Not supported by this device."},
    {RF_JMP,     DNOMEGA,   "JMP not supported by this device."},
    {RF_LD,      DSMALL,    "LD not supported by this device."},
    {RF_LDD,     DSMALL,    "LDD not supported by this device."},
    {RF_ST,      DSMALL,    "ST not supported by this device."},
    {RF_STD,     DSMALL,    "STD not supported by this device."},
    {RF_LDS,     DSMALL,    "LDS not supported by this device."},
    {RF_STS,     DSMALL,    "STS not supported by this device."},
    {RF_MOVW,    DNOMEGA,   "MOVW Rd,Rs not supported by this device."},
    {RF_MUL,     DNOMUL,    "MUL Rd,Rs not supported by this device."},
    {RF_MULS,    DNOMUL,    "MULS Rd,Rr not supported by this device."},
    {RF_FMUL,    DNOMUL,    "FMUL Rd,Rr not supported by this device."},
    {RF_LPM,     DNOLPM,    "LPM not supported by this device."},
    {RF_LPMOP,   DNOMEGA,   "LPM not supported by this device."},
    {RF_ELPM,    DNOEICALL, "ELPM not supported by this device."},
    {RF_ELPMOP,  DNOEIJMP,  "ELPM not supported by this device."},
};

constexpr bool refuseorder()
{
    for (int i = 0; i < RF_COUNT; ++i)
        if (avrrefuse[i].rf_class != i)
            return false;
    return true;
}
static_assert(refuseorder(), "avrrefuse rows must follow the RF_ order");

const char* const devname[NDEVICES + 1] = {
    "",
    "AT90Sxxxx", "AT90S1200", "AT90S2313", "AT90S2323", "AT90S2343", "AT90S2333", "AT90S4433",
    "AT90S4414", "AT90S4434", "AT90S8515", "AT90C8534", "AT90S8535", "ATmega103", "ATmega603",
    "ATmega161", "ATmega163", "ATtiny10", "ATtiny11", "ATtiny12", "ATtiny15", "ATtiny22",
    "ATtiny28",
};

constexpr mchreg4 avrregs[33] = {
    {"r0", 0},   {"r1", 1},   {"r2", 2},   {"r3", 3},   {"r4", 4},   {"r5", 5},   {"r6", 6},
    {"r7", 7},   {"r8", 8},   {"r9", 9},   {"r10", 10}, {"r11", 11}, {"r12", 12}, {"r13", 13},
    {"r14", 14}, {"r15", 15}, {"r16", 16}, {"r17", 17}, {"r18", 18}, {"r19", 19}, {"r20", 20},
    {"r21", 21}, {"r22", 22}, {"r23", 23}, {"r24", 24}, {"r25", 25}, {"r26", 26}, {"r27", 27},
    {"r28", 28}, {"r29", 29}, {"r30", 30}, {"r31", 31}, {"", 0},
};
// The register reader picks row n for rn.
constexpr bool regorder()
{
    for (int i = 0; i < 32; ++i)
        if (avrregs[i].code != i || avrregs[i].name[0] != 'r')
            return false;
    return avrregs[32].name[0] == 0;
}
static_assert(regorder(), "avrregs row n must be rn");

// x+ comes before x: the keyword x also matches at "x+".
constexpr mchreg4 avrptrs[10] = {
    {"x+", 0x100D}, {"-x", 0x100E}, {"y+", 0x1009}, {"-y", 0x100A}, {"z+", 0x1001},
    {"-z", 0x1002}, {"x", 0x100C},  {"y", 0x0008},  {"z", 0x0000},  {"", 0},
};

// No pointer keyword is the beginning of a later one, which it would otherwise hide.
constexpr bool ptrorder()
{
    for (int i = 0; avrptrs[i].name[0] != 0; ++i)
        for (int j = i + 1; avrptrs[j].name[0] != 0; ++j) {
            int k = 0;
            while (k < 4 && avrptrs[i].name[k] != 0 && avrptrs[i].name[k] == avrptrs[j].name[k])
                ++k;
            if (k == 4 || avrptrs[i].name[k] == 0)
                return false;
        }
    return true;
}
static_assert(ptrorder(), "a pointer keyword hides a later one");

constexpr uint8_t R = CYC_RULE;
const uint8_t avrcycles[256] = {
    R, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,     // 00-0F nop, movw, muls, mulsu, cpc...
    3, 3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,     // 10-1F cpse, cp, sub, adc
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,     // 20-2F and, eor, or, mov
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,     // 30-3F cpi
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,     // 40-4F sbci
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,     // 50-5F subi
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,     // 60-6F ori
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,     // 70-7F andi
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,     // 80-8F ldd, std
    R, R, R, R, R, R, 2, 2, 2, 3, 2, 3, 2, 2, 2, 2,     // 90-9F ld, st, one-operand, adiw, cbi, mul
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,     // A0-AF ldd, std
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,     // B0-BF in, out
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,     // C0-CF rjmp
    R, R, R, R, R, R, R, R, R, R, R, R, R, R, R, R,     // D0-DF rcall
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,     // E0-EF ldi
    2, 2, 2, 2, 2, 2, 2, 2, R, R, R, R, R, R, R, R,     // F0-FF branches, bld, bst, sbrc, sbrs
};

// The high byte of a word written low byte first is the statement's second byte.
const cycdef avrcycdef = {avrcycles, 1, nullptr, nullptr, 0};

opentry mne[] = {
    #include "corebase.inc"
    // The core rows other than .lohi, .hilo, .8bit and .24bit follow the base set: rows are found by name and no core name
    // repeats, so their place after it changes no lookup.
    {nullptr, ".3byte", OP_DATA, 0, 3},
    {nullptr, ".triple", OP_DATA, 0, 3},
    {nullptr, ".dl", OP_DATA, 0, 4},
    {nullptr, ".4byte", OP_DATA, 0, 4},
    {nullptr, ".quad", OP_DATA, 0, 4},
    {nullptr, ".long", OP_DATA, 0, 4},
    {nullptr, ".blk3", OP_BLK, 0, 3},
    {nullptr, ".blk4", OP_BLK, 0, 4},
    {nullptr, ".blkl", OP_BLK, 0, 4},
    {nullptr, ".msb", OP_ORDER, 0, 0},
    {nullptr, ".16bit", OP_WIDTH, 0, 2},
    {nullptr, ".32bit", OP_WIDTH, 0, 4},
    // Directives: .avr_4k, then the devices by index; op_value is the device's mask bit.
    {nullptr, ".avr_4k",  T_AVR4K,  0, 0},
    {nullptr, ".AT90SXXXX",  T_DEVICE, 0, D(1)},
    {nullptr, ".AT90S1200",  T_DEVICE, 0, D(2)},
    {nullptr, ".AT90S2313",  T_DEVICE, 0, D(3)},
    {nullptr, ".AT90S2323",  T_DEVICE, 0, D(4)},
    {nullptr, ".AT90S2343",  T_DEVICE, 0, D(5)},
    {nullptr, ".AT90S2333",  T_DEVICE, 0, D(6)},
    {nullptr, ".AT90S4433",  T_DEVICE, 0, D(7)},
    {nullptr, ".AT90S4414",  T_DEVICE, 0, D(8)},
    {nullptr, ".AT90S4434",  T_DEVICE, 0, D(9)},
    {nullptr, ".AT90S8515",  T_DEVICE, 0, D(10)},
    {nullptr, ".AT90C8534",  T_DEVICE, 0, D(11)},
    {nullptr, ".AT90S8535",  T_DEVICE, 0, D(12)},
    {nullptr, ".ATmega103",  T_DEVICE, 0, D(13)},
    {nullptr, ".ATmega603",  T_DEVICE, 0, D(14)},
    {nullptr, ".ATmega161",  T_DEVICE, 0, D(15)},
    {nullptr, ".ATmega163",  T_DEVICE, 0, D(16)},
    {nullptr, ".ATtiny10",   T_DEVICE, 0, D(17)},
    {nullptr, ".ATtiny11",   T_DEVICE, 0, D(18)},
    {nullptr, ".ATtiny12",   T_DEVICE, 0, D(19)},
    {nullptr, ".ATtiny15",   T_DEVICE, 0, D(20)},
    {nullptr, ".ATtiny22",   T_DEVICE, 0, D(21)},
    {nullptr, ".ATtiny28",   T_DEVICE, 0, D(22)},
    // |opcode| : no operands
    {nullptr, "eicall",  T_INH,    RF_EICALL,             0x9519},
    {nullptr, "eijmp",   T_INH,    RF_EIJMP,              0x9419},
    {nullptr, "ijmp",    T_INH,    RF_IJMP,               0x9409},
    {nullptr, "icall",   T_INH,    RF_ICALL,              0x9509},
    {nullptr, "ret",     T_INH,    0,                     0x9508},
    {nullptr, "reti",    T_INH,    0,                     0x9518},
    {nullptr, "sec",     T_INH,    0,                     0x9408},
    {nullptr, "sez",     T_INH,    0,                     0x9418},
    {nullptr, "sen",     T_INH,    0,                     0x9428},
    {nullptr, "sev",     T_INH,    0,                     0x9438},
    {nullptr, "ses",     T_INH,    0,                     0x9448},
    {nullptr, "seh",     T_INH,    0,                     0x9458},
    {nullptr, "set",     T_INH,    0,                     0x9468},
    {nullptr, "sei",     T_INH,    0,                     0x9478},
    {nullptr, "clc",     T_INH,    0,                     0x9488},
    {nullptr, "clz",     T_INH,    0,                     0x9498},
    {nullptr, "cln",     T_INH,    0,                     0x94A8},
    {nullptr, "clv",     T_INH,    0,                     0x94B8},
    {nullptr, "cls",     T_INH,    0,                     0x94C8},
    {nullptr, "clh",     T_INH,    0,                     0x94D8},
    {nullptr, "clt",     T_INH,    0,                     0x94E8},
    {nullptr, "cli",     T_INH,    0,                     0x94F8},
    {nullptr, "nop",     T_INH,    0,                     0x0000},
    {nullptr, "sleep",   T_INH,    0,                     0x9588},
    {nullptr, "break",   T_INH,    RF_BREAK,              0x9598},
    {nullptr, "spm",     T_INH,    RF_SPM,                0x95E8},
    {nullptr, "wdr",     T_INH,    0,                     0x95A8},
    // |oooo|KKKK|dddd|KKKK| : Rd 16-31, K 8 bits
    {nullptr, "andi",    T_IMM,    0,                     0x7000},
    {nullptr, "cpi",     T_IMM,    0,                     0x3000},
    {nullptr, "ldi",     T_IMM,    0,                     0xE000},
    {nullptr, "ori",     T_IMM,    0,                     0x6000},
    {nullptr, "sbci",    T_IMM,    F_SIGNEDK,             0x4000},
    {nullptr, "sbr",     T_IMM,    0,                     0x6000},
    {nullptr, "subi",    T_IMM,    F_SIGNEDK,             0x5000},
    // cbr Rd,K is andi Rd,~K
    {nullptr, "cbr",     T_CBR,    0,                     0x7000},
    // |10010110|KKdd|KKKK| : Rd 24/26/28/30, K 6 bits
    {nullptr, "adiw",    T_ADIW,   RF_ADIW,               0x9600},
    {nullptr, "sbiw",    T_ADIW,   RF_ADIW,               0x9700},
    // |1001010d|dddd|oooo| and push/pop : Rd 0-31
    {nullptr, "asr",     T_ONE,    0,                     0x9405},
    {nullptr, "com",     T_ONE,    0,                     0x9400},
    {nullptr, "dec",     T_ONE,    0,                     0x940A},
    {nullptr, "inc",     T_ONE,    0,                     0x9403},
    {nullptr, "lsr",     T_ONE,    0,                     0x9406},
    {nullptr, "neg",     T_ONE,    0,                     0x9401},
    {nullptr, "pop",     T_ONE,    RF_PUSH,               0x900F},
    {nullptr, "push",    T_ONE,    RF_PUSH,               0x920F},
    {nullptr, "ror",     T_ONE,    0,                     0x9407},
    {nullptr, "swap",    T_ONE,    0,                     0x9402},
    // |oooooo|r|d|dddd|rrrr| with Rr = Rd
    {nullptr, "clr",     T_TWIN,   0,                     0x2400},
    {nullptr, "lsl",     T_TWIN,   0,                     0x0C00},
    {nullptr, "rol",     T_TWIN,   0,                     0x1C00},
    {nullptr, "tst",     T_TWIN,   0,                     0x2000},
    // |oooooo|r|d|dddd|rrrr| : Rd,Rr 0-31
    {nullptr, "adc",     T_TWO,    0,                     0x1C00},
    {nullptr, "add",     T_TWO,    0,                     0x0C00},
    {nullptr, "and",     T_TWO,    0,                     0x2000},
    {nullptr, "cp",      T_TWO,    0,                     0x1400},
    {nullptr, "cpc",     T_TWO,    0,                     0x0400},
    {nullptr, "cpse",    T_TWO,    0,                     0x1000},
    {nullptr, "eor",     T_TWO,    0,                     0x2400},
    {nullptr, "mov",     T_TWO,    0,                     0x2C00},
    {nullptr, "or",      T_TWO,    0,                     0x2800},
    {nullptr, "sbc",     T_TWO,    0,                     0x0800},
    {nullptr, "sub",     T_TWO,    0,                     0x1800},
    // ser Rd is ldi Rd,0xFF
    {nullptr, "ser",     T_SER,    0,                     0xEF0F},
    // |10010100|osss|1000| : s 0-7
    {nullptr, "bclr",    T_SREG,   0,                     0x9488},
    {nullptr, "bset",    T_SREG,   0,                     0x9408},
    // |1111101o|dddd|0bbb| : Rd,b
    {nullptr, "bld",     T_BLD,    0,                     0xF800},
    {nullptr, "bst",     T_BLD,    0,                     0xFA00},
    // |11110o|kkkkkkk|sss| : 7-bit word displacement, flag s in the opcode
    {nullptr, "brcc",    T_BRC,    0,                     0xF400},
    {nullptr, "brcs",    T_BRC,    0,                     0xF000},
    {nullptr, "breq",    T_BRC,    0,                     0xF001},
    {nullptr, "brge",    T_BRC,    0,                     0xF404},
    {nullptr, "brhc",    T_BRC,    0,                     0xF405},
    {nullptr, "brhs",    T_BRC,    0,                     0xF005},
    {nullptr, "brid",    T_BRC,    0,                     0xF407},
    {nullptr, "brie",    T_BRC,    0,                     0xF007},
    {nullptr, "brlo",    T_BRC,    0,                     0xF000},
    {nullptr, "brlt",    T_BRC,    0,                     0xF004},
    {nullptr, "brmi",    T_BRC,    0,                     0xF002},
    {nullptr, "brne",    T_BRC,    0,                     0xF401},
    {nullptr, "brpl",    T_BRC,    0,                     0xF402},
    {nullptr, "brsh",    T_BRC,    0,                     0xF400},
    {nullptr, "brtc",    T_BRC,    0,                     0xF406},
    {nullptr, "brts",    T_BRC,    0,                     0xF006},
    {nullptr, "brvc",    T_BRC,    0,                     0xF403},
    {nullptr, "brvs",    T_BRC,    0,                     0xF003},
    // |11110o|kkkkkkk|sss| : s,k
    {nullptr, "brbc",    T_BRBS,   0,                     0xF400},
    {nullptr, "brbs",    T_BRBS,   0,                     0xF000},
    // |1111110o|dddd|0bbb| : Rd,b
    {nullptr, "sbrc",    T_SBRC,   0,                     0xFC00},
    {nullptr, "sbrs",    T_SBRC,   0,                     0xFE00},
    // |1001010k|kkkk|11ok|kkkk kkkk kkkk kkkk| : 22-bit word address
    {nullptr, "call",    T_JMP,    RF_JMP,                0x940E},
    {nullptr, "jmp",     T_JMP,    RF_JMP,                0x940C},
    // |110o|kkkk kkkk kkkk| : 12-bit word displacement
    {nullptr, "rcall",   T_RJMP,   0,                     0xD000},
    {nullptr, "rjmp",    T_RJMP,   0,                     0xC000},
    // |100110oo|AAAA|Abbb| : A 0-31, b 0-7
    {nullptr, "cbi",     T_IOB,    0,                     0x9800},
    {nullptr, "sbi",     T_IOB,    0,                     0x9A00},
    {nullptr, "sbic",    T_IOB,    0,                     0x9900},
    {nullptr, "sbis",    T_IOB,    0,                     0x9B00},
    // |1011oAAd|dddd|AAAA| : A 0-63
    {nullptr, "in",      T_IN,     0,                     0xB000},
    {nullptr, "out",     T_OUT,    0,                     0xB800},
    // |100o000d|dddd|pppp| (X, -X, X+, Y+, -Y, Z+, -Z) and |10o0000d|dddd|p000| (Y, Z)
    {nullptr, "ld",      T_LD,     RF_LD,                 0x8000},
    {nullptr, "st",      T_ST,     RF_ST,                 0x8200},
    // |10q0|qqod|dddd|yqqq| : q 0-63, y 1 for Y
    {nullptr, "ldd",     T_LDD,    RF_LDD,                0x8000},
    {nullptr, "std",     T_STD,    RF_STD,                0x8200},
    // |100o000d|dddd|0000|kkkk kkkk kkkk kkkk| : 16-bit data address
    {nullptr, "lds",     T_LDS,    RF_LDS,                0x9000},
    {nullptr, "sts",     T_STS,    RF_STS,                0x9200},
    // |00000001|dddd|rrrr| : register pairs
    {nullptr, "movw",    T_MOVW,   RF_MOVW,               0x0100},
    // |100111r|d|dddd|rrrr|
    {nullptr, "mul",     T_MUL,    RF_MUL,                0x9C00},
    // |00000010|dddd|rrrr| : Rd,Rr 16-31
    {nullptr, "muls",    T_MULS,   RF_MULS,               0x0200},
    // |00000011|oddd|orrr| : Rd,Rr 16-23
    {nullptr, "mulsu",   T_MULSU,  RF_FMUL,               0x0300},
    {nullptr, "fmul",    T_MULSU,  RF_FMUL,               0x0308},
    {nullptr, "fmuls",   T_MULSU,  RF_FMUL,               0x0380},
    {nullptr, "fmulsu",  T_MULSU,  RF_FMUL,               0x0388},
    // op_value is the form without operands
    {nullptr, "lpm",     T_LPM,    RF_LPM,                0x95C8},
    {nullptr, "elpm",    T_ELPM,   RF_ELPM | OPF_LAST,    0x95D8},
};

// The 95 base rows and 12 further core rows, .avr_4k, 22 devices and 114 mnemonics.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 12 + 1 + 22 + 114);
