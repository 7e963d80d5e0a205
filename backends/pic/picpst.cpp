// Tables of the PIC assembler: operation rows, opcodes of every core, keywords, merge modes and
// cycle tables.
#include "qvasm.h"
#include "pic.h"

// Supplies the data that drives a PIC assembler for 12-, 14-, 16- and 20-bit cores. One core
// number, 0 to 4, ties the tables together: the .picnopic and .pic..bit rows of mne carry it, and
// it matches the opcode column in picDef and the entry in piccyc, so these orders must change
// together. Mnemonics start in mne with no opcode, because the same name encodes differently on
// each core. Operand values are spread into instruction words by the merge modes listed in
// mchmodes. Cycle counts are found from a word's high byte and, where that is not enough, from its
// low byte as well.
const char* mchsrcext = "asm";

// The bank and area records form two lists linked backwards through their first field. _CSEG and
// _CODE have a null link and so end their lists.
bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
// Links back to _CSEG and carries the next number, 1. A bank put in between would need both the
// link and the numbers adjusted.
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
// Program memory counts instruction words until the 20-bit core makes it count bytes.
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC081, nullptr, 0};
// Links back to _CODE and lies in bank _DSEG, as _CODE lies in _CSEG. The numbers 0 and 1 follow
// the order of the links.
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Opcodes by core: none, 12-bit, 14-bit, 16-bit, 20-bit; N: not an instruction of the core.
constexpr uint32_t N = NOOP;
// Each row gives a mnemonic, its operation type and one opcode per core. The mnemonic rows of mne
// repeat the names and types in the same order, so a new instruction goes into both tables at the
// same place, and NPICDEF has to grow with it. An absent instruction needs the marker N rather
// than 0, since 0x0000 is a real opcode: nop has it on four cores. The row with the null name ends
// the table.
const picdef picDef[NPICDEF + 1] = {
    {"addwf",    51, {N     , 0x01C0, 0x0700, 0x0E00, 0x2400}},
    {"addwfc",   51, {N     , N     , N     , 0x1000, 0x2000}},
    {"andwf",    51, {N     , 0x0140, 0x0500, 0x0A00, 0x1400}},
    {"comf",     51, {N     , 0x0240, 0x0900, 0x1200, 0x1C00}},
    {"decf",     51, {N     , 0x00C0, 0x0300, 0x0600, 0x0400}},
    {"decfsz",   51, {N     , 0x02C0, 0x0B00, 0x1600, 0x2C00}},
    {"dcfsnz",   51, {N     , N     , N     , 0x2600, 0x4C00}},
    {"incf",     51, {N     , 0x0280, 0x0A00, 0x1400, 0x2800}},
    {"incfsz",   51, {N     , 0x03C0, 0x0F00, 0x1E00, 0x3C00}},
    {"infsnz",   51, {N     , N     , N     , 0x2400, 0x4800}},
    {"iorwf",    51, {N     , 0x0100, 0x0400, 0x0800, 0x1000}},
    {"movf",     51, {N     , 0x0200, 0x0800, N     , 0x5000}},
    {"negw",     51, {N     , N     , N     , 0x2C00, N}},
    {"rlf",      51, {N     , 0x0340, 0x0D00, N     , N}},
    {"rlcf",     51, {N     , N     , N     , 0x1A00, 0x3400}},
    {"rlncf",    51, {N     , N     , N     , 0x2200, 0x4400}},
    {"rrf",      51, {N     , 0x0300, 0x0C00, N     , N}},
    {"rrcf",     51, {N     , N     , N     , 0x1800, 0x3000}},
    {"rrncf",    51, {N     , N     , N     , 0x2000, 0x4000}},
    {"subfwb",   51, {N     , N     , N     , N     , 0x5400}},
    {"subwf",    51, {N     , 0x0080, 0x0200, 0x0400, 0x5C00}},
    {"subwfb",   51, {N     , N     , N     , 0x0200, 0x5800}},
    {"swapf",    51, {N     , 0x0380, 0x0E00, 0x1C00, 0x3800}},
    {"xorwf",    51, {N     , 0x0180, 0x0600, 0x0C00, 0x1800}},
    {"movfp",    62, {N     , N     , N     , 0x6000, N}},
    {"movpf",    63, {N     , N     , N     , 0x4000, N}},
    {"movlb",    60, {N     , N     , N     , 0xB800, 0x0100}},
    {"movlr",    61, {N     , N     , N     , 0xBA00, N}},
    {"movff",    70, {N     , N     , N     , N     , 0xC000}},
    {"lfsr",     73, {N     , N     , N     , N     , 0xEE00}},
    {"clrf",     55, {N     , 0x0060, 0x0180, 0x2800, 0x6A00}},
    {"cpfseq",   52, {N     , N     , N     , 0x3100, 0x6200}},
    {"cpfsgt",   52, {N     , N     , N     , 0x3200, 0x6400}},
    {"cpfslt",   52, {N     , N     , N     , 0x3000, 0x6000}},
    {"movwf",    52, {N     , 0x0020, 0x0080, 0x0100, 0x6E00}},
    {"mulwf",    52, {N     , N     , N     , 0x3400, 0x0200}},
    {"negf",     52, {N     , N     , N     , N     , 0x6C00}},
    {"setf",     74, {N     , N     , N     , 0x2A00, 0x6800}},
    {"tstfsz",   52, {N     , N     , N     , 0x3300, 0x6600}},
    {"bcf",      53, {N     , 0x0400, 0x1000, 0x8800, 0x9000}},
    {"bsf",      53, {N     , 0x0500, 0x1400, 0x8000, 0x8000}},
    {"btfsc",    53, {N     , 0x0600, 0x1800, 0x9800, 0xB000}},
    {"btfss",    53, {N     , 0x0700, 0x1C00, 0x9000, 0xA000}},
    {"btg",      53, {N     , N     , N     , 0x3800, 0x7000}},
    {"addlw",    54, {N     , N     , 0x3E00, 0xB100, 0x0F00}},
    {"andlw",    54, {N     , 0x0E00, 0x3900, 0xB500, 0x0B00}},
    {"iorlw",    54, {N     , 0x0D00, 0x3800, 0xB300, 0x0900}},
    {"movlw",    54, {N     , 0x0C00, 0x3000, 0xB000, 0x0E00}},
    {"mullw",    54, {N     , N     , N     , 0xBC00, 0x0D00}},
    {"retlw",    54, {N     , 0x0800, 0x3400, 0xB600, 0x0C00}},
    {"sublw",    54, {N     , N     , 0x3C00, 0xB200, 0x0800}},
    {"xorlw",    54, {N     , 0x0F00, 0x3A00, 0xB400, 0x0A00}},
    {"call",     57, {N     , 0x0900, 0x2000, 0xE000, 0xEC00}},
    {"goto",     58, {N     , 0x0A00, 0x2800, 0xC000, 0xEF00}},
    {"lcall",    66, {N     , N     , N     , 0xB700, N}},
    {"bc",       67, {N     , N     , N     , N     , 0xE200}},
    {"bn",       67, {N     , N     , N     , N     , 0xE600}},
    {"bnc",      67, {N     , N     , N     , N     , 0xE300}},
    {"bnn",      67, {N     , N     , N     , N     , 0xE700}},
    {"bnov",     67, {N     , N     , N     , N     , 0xE500}},
    {"bnz",      67, {N     , N     , N     , N     , 0xE100}},
    {"bov",      67, {N     , N     , N     , N     , 0xE400}},
    {"bz",       67, {N     , N     , N     , N     , 0xE000}},
    {"bra",      68, {N     , N     , N     , N     , 0xD000}},
    {"rcall",    68, {N     , N     , N     , N     , 0xD800}},
    {"tablrd",   65, {N     , N     , N     , 0xA800, N}},
    {"tablwt",   65, {N     , N     , N     , 0xAC00, N}},
    {"tlrd",     64, {N     , N     , N     , 0xA000, N}},
    {"tlwt",     64, {N     , N     , N     , 0xA400, N}},
    {"tblrd",    71, {N     , N     , N     , N     , 0x0008}},
    {"tblwt",    71, {N     , N     , N     , N     , 0x000C}},
    {"clrw",     56, {N     , 0x0040, 0x0100, N     , N}},
    {"clrwdt",   50, {N     , 0x0004, 0x0064, 0x0004, 0x0004}},
    {"daw",      72, {N     , N     , N     , 0x2E00, 0x0007}},
    {"nop",      50, {N     , 0x0000, 0x0000, 0x0000, 0x0000}},
    {"option",   50, {N     , 0x0002, 0x0062, N     , N}},
    {"pop",      50, {N     , N     , N     , N     , 0x0006}},
    {"push",     50, {N     , N     , N     , N     , 0x0005}},
    {"retfie",   69, {N     , N     , 0x0009, 0x0005, 0x0010}},
    {"return",   69, {N     , N     , 0x0008, 0x0002, 0x0012}},
    {"sleep",    50, {N     , 0x0003, 0x0063, 0x0003, 0x0003}},
    {"tris",     59, {N     , 0x0000, 0x0060, N     , N}},
    {"addfsr",   75, {N     , N     , N     , N     , 0xE800}},
    {"addulnk",  76, {N     , N     , N     , N     , 0xE8C0}},
    {"callw",    50, {N     , N     , N     , N     , 0x0014}},
    {"movsf",    78, {N     , N     , N     , N     , 0xEB00}},
    {"movss",    79, {N     , N     , N     , N     , 0xEB80}},
    {"pushl",    54, {N     , N     , N     , N     , 0xEA00}},
    {"subfsr",   75, {N     , N     , N     , N     , 0xE900}},
    {"subulnk",  76, {N     , N     , N     , N     , 0xE9C0}},
    {nullptr,    0, {N, N, N, N, N}},
};

// Exceptions for single processors: processor name, mnemonic and the opcode that differs. Here
// clrw is 0x0103 where the 14-bit column of picDef has 0x0100, so the two lowest bits are set as
// well. A row with null names ends the list.
const picfix picFix[] = {
    {"P12C671",  "clrw", 0x0103},
    {"P12C672",  "clrw", 0x0103},
    {"P12CE673", "clrw", 0x0103},
    {"P12CE674", "clrw", 0x0103},
    {nullptr,    nullptr, 0},
};

// Names of one letter, padded with a zero character to the fixed width of two. The row of zeros
// ends the list.
const mchreg2 picregs[] = {
    {{'f', 0}, M_F},
    {{'w', 0}, M_W},
    {{0, 0}, 0},
};

// Merge maps: entry i = 0x80 | the instruction-word bit that receives value bit i.
// Value bits 0-3 to word bits 4-7 (movlr).
static const uint8_t k4himap[32] = {0x84, 0x85, 0x86, 0x87};
// Two-word instruction, word address: bits 0-7 in place, 8-19 to the second word's 0-11.
static const uint8_t longmap[32] = {
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
    0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B,
};
// Byte offsets halved: value bits 1-8 to 0-7, and 1-11 to 0-10.
static const uint8_t rel8map[32] = {0x00, 0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87};
// Entry 0 lacks the 0x80 mark, so value bit 0 reaches no word bit and an odd offset would lose it.
// An offset of 0x10 has bit 4 set, which entry 4 (0x83) sends to word bit 3, giving 0x08: 16 bytes
// are 8 words.
static const uint8_t rel11map[32] = {
    0x00, 0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A,
};
// lfsr: value bits 0-7 to the second word's 0-7, bits 8-11 to the first word's 0-3.
static const uint8_t lfsrmap[32] = {
    0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x80, 0x81, 0x82, 0x83,
};
// Two-word instruction, byte address halved: bits 1-8 to 0-7, 9-20 to the second word's 0-11.
static const uint8_t longbmap[32] = {
    0x00, 0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
    0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B,
};

// In each mode the first mask covers the word bits that are filled and the second the value bits
// that are taken. The flag is 0 for the modes that use bkwordmap, whose two masks are equal, and 1
// for those with a map of their own that moves bits. A map and its masks have to be changed
// together.
static moderec k4mode    = {bkwordmap, 0, 0x0000000F, 0x0000000F};
// The masks differ because the value moves up four bits: 5 becomes 0x50, which turns the movlr
// opcode 0xBA00 into 0xBA50.
static moderec k4himode  = {k4himap,   1, 0x000000F0, 0x0000000F};
static moderec k5mode    = {bkwordmap, 0, 0x0000001F, 0x0000001F};
static moderec k6mode    = {bkwordmap, 0, 0x0000003F, 0x0000003F};
static moderec k7mode    = {bkwordmap, 0, 0x0000007F, 0x0000007F};
static moderec k8mode    = {bkwordmap, 0, 0x000000FF, 0x000000FF};
static moderec k9mode    = {bkwordmap, 0, 0x000001FF, 0x000001FF};
static moderec k11mode   = {bkwordmap, 0, 0x000007FF, 0x000007FF};
static moderec k12mode   = {bkwordmap, 0, 0x00000FFF, 0x00000FFF};
static moderec k13mode   = {bkwordmap, 0, 0x00001FFF, 0x00001FFF};
// Takes a 20-bit value. The gap in the word mask, bits 8-15, is the opcode byte of the first word,
// and bits 28-31 are the top of the second word; neither is touched. The value 0x12345 gives 0x45
// in the first word and 0x123 in the second, together 0x01230045.
static moderec longmode  = {longmap,   1, 0x0FFF00FF, 0x000FFFFF};
// The value mask is one bit wider than the word mask, since it includes bit 0, which the map
// drops. Nine value bits thus fill eight word bits.
static moderec rel8mode  = {rel8map,   1, 0x000000FF, 0x000001FF};
// As with rel8mode, twelve value bits fill eleven word bits because bit 0 is dropped.
static moderec rel11mode = {rel11map,  1, 0x000007FF, 0x00000FFF};
// The high part of the value goes to the first word and the low part to the second, the reverse of
// longmode. The value 0x123 puts 1 in the first word and 0x23 in the second, together 0x00230001.
static moderec lfsrmode  = {lfsrmap,   1, 0x00FF000F, 0x00000FFF};
// Fills the same word bits as longmode but takes 21 value bits, of which bit 0 is dropped. Byte
// address 0x1234 is word 0x091A: 0x1A goes to the first word and 0x009 to the second, together
// 0x0009001A.
static moderec longbmode = {longbmap,  1, 0x0FFF00FF, 0x001FFFFF};
// A mode is known by its position here, so the order has to agree with the G_ numbers. Add new
// modes at the end and enlarge the array.
moderec* mchmodes[16] = {
    &bkwordmode, &k4mode, &k4himode, &k5mode, &k6mode, &k7mode, &k8mode, &k9mode, &k11mode,
    &k12mode, &k13mode, &longmode, &rel8mode, &rel11mode, &lfsrmode, &longbmode,
};
// Ties the last position, that of longbmode, to its number. It stops the build if the count
// drifts, but two modes swapped in the middle would pass unnoticed.
static_assert(G_LONGB == 15);

// ---------------------------------------------------------------- cycle tables

// A cycle table written as ranges of equal entries: {first index, last index, entry}.
struct cycspan { uint8_t cs_lo, cs_hi, cs_val; };
// The array is wrapped in a struct because a function cannot return a bare array, and spans and
// the fill functions return whole tables.
struct cyctab { uint8_t t[256]; };
template <int n>
constexpr cyctab spans(const cycspan (&s)[n])
{
    // The argument n has to equal the number of ranges listed. If it were larger, the missing
    // ranges would be zero-filled as {0, 0, 0} and would set entry 0 to 0 cycles.
    cyctab c{};
    // Every index starts as 0x80, the value of NONE, so bytes that no range covers have no cycle
    // count. In cyc16p, for example, 0x01 and everything above 0x05 stay that way.
    for (int i = 0; i < 256; ++i)
        c.t[i] = 0x80;
    // Ranges are applied in the order listed and a later one overwrites an earlier one, which
    // cyc14p relies on. Both ends are included, and the inner counter has to be an int: a uint8_t
    // would wrap from 255 to 0 and never pass a cs_hi of 0xFF.
    for (const cycspan& r : s)
        for (int i = r.cs_lo; i <= r.cs_hi; ++i)
            c.t[i] = r.cs_val;
    return c;
}

// Bit 0x80 separates these markers from plain cycle counts. PAGE1 sends the lookup on to the
// single page of the core, and NONE means that there is no count.
constexpr uint8_t PAGE1 = 0x81, NONE = 0x80;

// 12-bit core, by the high byte (bits 8-11 of the word: n): decf/incf groups n = 2, 3 look at
// the low byte, btfsc, btfss, retlw, call and goto (n = 6 to 11) take 2, all others 1.
constexpr cyctab cyc12fill()
{
    cyctab c{};
    for (int i = 0; i < 256; ++i) {
        // Only the low four bits of the high byte belong to a 12-bit word, so the upper four are
        // masked off and the pattern repeats every 16 entries.
        int n = i & 15;
        // The opcode 0x0600 of btfsc gives n = 6 and 2 cycles. The opcodes 0x0240 (comf) and
        // 0x02C0 (decfsz) share n = 2 but differ in cycles, so that group has to go to the page.
        c.t[i] = n == 2 || n == 3 ? PAGE1 : n >= 6 && n <= 11 ? 2 : 1;
    }
    return c;
}
// The low byte of n = 2, 3: bits 6 and 7 both set are decfsz and incfsz.
constexpr cyctab cyc12pfill()
{
    cyctab c{};
    // decfsz, 0x02C0, has the low byte 0xC0 and gets 2; comf with 0x40 and incf with 0x80 have
    // only one of the two bits and get 1. The lower six bits hold the operand and do not matter.
    for (int i = 0; i < 256; ++i)
        c.t[i] = (i & 0xC0) == 0xC0 ? 2 : 1;
    return c;
}
// 14-bit core, by the high byte (bits 10-13 of the word: n): n = 2, 3 with bits 8 and 9 set
// are decfsz and incfsz; btfsc, btfss, call, goto (n = 6 to 11) and retlw (13) take 2; the
// high byte 0 looks at the low byte for return and retfie.
constexpr cyctab cyc14fill()
{
    cyctab c{};
    for (int i = 0; i < 256; ++i) {
        // Bits 10-13 of the word are bits 2-5 of its high byte. For retlw, 0x3400, the byte 0x34
        // shifted right by two gives 13.
        int n = (i >> 2) & 15;
        // The high byte 0 is tested as a whole, not through n, because n = 0 also covers the bytes
        // 1 to 3, which need no page. For n = 2, decfsz (0x0B) has both low bits set and gets 2,
        // while incf (0x0A) gets 1.
        c.t[i] = i == 0 ? PAGE1
               : n == 2 || n == 3 ? ((i & 3) == 3 ? 2 : 1)
               : (n >= 6 && n <= 11) || n == 13 ? 2 : 1;
    }
    return c;
}
// The first range gives every low byte 1 cycle, then return (0x08) and retfie (0x09) are raised to
// 2. The full range has to stay first, or it would wipe out the other two.
static constexpr cyctab cyc14p = spans<3>({{0x00, 0xFF, 1}, {0x08, 0x08, 2}, {0x09, 0x09, 2}});

static constexpr cyctab cyc12 = cyc12fill(), cyc12p = cyc12pfill(), cyc14 = cyc14fill();
// The conditional skips are listed with 2 cycles, such as decfsz at 0x16-0x17 and btfss and btfsc
// at 0x90-0x9F. tablrd at 0xA8-0xAB has the highest count, 3. The high byte 0 is shared by nop,
// return, sleep, clrwdt and retfie, so it goes to cyc16p.
static constexpr cyctab cyc16 = spans<23>({
    {0x00, 0x00, PAGE1}, {0x01, 0x15, 1}, {0x16, 0x17, 2}, {0x18, 0x1D, 1}, {0x1E, 0x1F, 2},
    {0x20, 0x23, 1}, {0x24, 0x27, 2}, {0x28, 0x2F, 1}, {0x30, 0x33, 2}, {0x34, 0x34, 1},
    {0x35, 0x37, NONE}, {0x38, 0x8F, 1}, {0x90, 0x9F, 2}, {0xA0, 0xA7, 1}, {0xA8, 0xAB, 3},
    {0xAC, 0xAF, 2}, {0xB0, 0xB5, 1}, {0xB6, 0xB7, 2}, {0xB8, 0xB8, 1}, {0xB9, 0xB9, NONE},
    {0xBA, 0xBC, 1}, {0xBD, 0xBF, NONE}, {0xC0, 0xFF, 2},
});
// return (0x02) and retfie (0x05) take 2; nop, sleep and clrwdt take 1.
static constexpr cyctab cyc16p = spans<4>({{0x00, 0x00, 1}, {0x02, 0x02, 2}, {0x03, 0x04, 1},
                                    {0x05, 0x05, 2}});
// Used while no core is selected, when no word has a cycle count.
static constexpr cyctab cycnone = spans<1>({{0x00, 0xFF, NONE}});
// 20-bit core, by the high byte of the first word; the high byte 0 looks at the low byte.
// Skips (cpfs.., decfsz, incfsz, dcfsnz, infsnz, tstfsz, btfsc, btfss) list their most.
static constexpr cyctab cyc20 = spans<17>({
    {0x00, 0x00, PAGE1}, {0x01, 0x0B, 1}, {0x0C, 0x0C, 2}, {0x0D, 0x2B, 1}, {0x2C, 0x2F, 3},
    {0x30, 0x3B, 1}, {0x3C, 0x3F, 3}, {0x40, 0x47, 1}, {0x48, 0x4F, 3}, {0x50, 0x5F, 1},
    {0x60, 0x67, 3}, {0x68, 0x9F, 1}, {0xA0, 0xBF, 3}, {0xC0, 0xE7, 2}, {0xE8, 0xEA, 1},
    {0xEB, 0xEF, 2}, {0xF0, 0xFF, 1},
});
// The range 0x08-0x14 holds the table reads and writes from 0x08 on, retfie at 0x10, return at
// 0x12 and callw at 0x14, all with 2 cycles. The range 0x03-0x07 holds sleep, clrwdt, push, pop
// and daw with 1.
static constexpr cyctab cyc20p = spans<4>({{0x00, 0x00, 1}, {0x03, 0x07, 1}, {0x08, 0x14, 2},
                                    {0xFF, 0xFF, 1}});

// The high byte of a word written low byte first is the statement's second byte; the pages
// are indexed by the first (low) byte.
static const uint8_t* const pages12[1] = {cyc12p.t};
// The page lists have one element each, which matches the count of 1 at the end of the cycdef
// rows. A second page for a core would need a longer list, another position beside lowpos and a
// higher count.
static const uint8_t* const pages14[1] = {cyc14p.t};
static const uint8_t* const pages16[1] = {cyc16p.t};
static const uint8_t* const pages20[1] = {cyc20p.t};
// Position of the byte that indexes the page: 0, the low byte, which is written first. The cores
// with pages share it.
static const uint8_t lowpos[1] = {0};
// Null pages are sufficient here because cycnone contains no PAGE1 entry that would lead to them.
static const cycdef cycdef0 = {cycnone.t, 1, nullptr, nullptr, 0};
// The 1 after the table is the position of the high byte in the statement. For decfsz, written as
// 0xC0 0x02, byte 1 finds PAGE1 in cyc12, and byte 0 then finds 2 in cyc12p.
static const cycdef cycdef12 = {cyc12.t, 1, pages12, lowpos, 1};
static const cycdef cycdef14 = {cyc14.t, 1, pages14, lowpos, 1};
static const cycdef cycdef16 = {cyc16.t, 1, pages16, lowpos, 1};
static const cycdef cycdef20 = {cyc20.t, 1, pages20, lowpos, 1};
// Indexed by core number, so the order has to be that of the opcode columns in picDef. Entry 0
// belongs to .picnopic and is a real definition rather than a null pointer.
const cycdef* const piccyc[NCORES] = {&cycdef0, &cycdef12, &cycdef14, &cycdef16, &cycdef20};

// ---------------------------------------------------------------- operation table

opentry mne[] = {
    #include "corebase.inc"
    // The further core rows: 32-bit data, .msb and the widths.
    {nullptr, ".dl",       OP_DATA,  0, 4},
    {nullptr, ".4byte",    OP_DATA,  0, 4},
    {nullptr, ".quad",     OP_DATA,  0, 4},
    {nullptr, ".long",     OP_DATA,  0, 4},
    {nullptr, ".blk4",     OP_BLK,   0, 4},
    {nullptr, ".blkl",     OP_BLK,   0, 4},
    {nullptr, ".msb",      OP_ORDER, 0, 0},
    {nullptr, ".16bit",    OP_WIDTH, 0, 2},
    {nullptr, ".32bit",    OP_WIDTH, 0, 4},
    // Directives.
    {nullptr, ".setdmm",   T_SETDMM,  0, 0},
    {nullptr, ".pic",      T_PIC,     0, 0},
    {nullptr, ".picfix",   T_PICFIX,  0, 0},
    {nullptr, ".picgoto",  T_PICGOTO, 0, 0},
    {nullptr, ".picnopic", T_CORE,    0, 0},
    {nullptr, ".pic12bit", T_CORE,    0, 1},
    {nullptr, ".pic14bit", T_CORE,    0, 2},
    {nullptr, ".pic16bit", T_CORE,    0, 3},
    {nullptr, ".pic20bit", T_CORE,    0, 4},
    {nullptr, ".maxram",   T_MAXRAM,  0, 0},
    {nullptr, ".badram",   T_BADRAM,  0, 0},
    // The mnemonics, in the order of picDef; the core-type directive writes their opcodes.
    {nullptr, "addwf",    51, 0, NOOP},
    {nullptr, "addwfc",   51, 0, NOOP},
    {nullptr, "andwf",    51, 0, NOOP},
    {nullptr, "comf",     51, 0, NOOP},
    {nullptr, "decf",     51, 0, NOOP},
    {nullptr, "decfsz",   51, 0, NOOP},
    {nullptr, "dcfsnz",   51, 0, NOOP},
    {nullptr, "incf",     51, 0, NOOP},
    {nullptr, "incfsz",   51, 0, NOOP},
    {nullptr, "infsnz",   51, 0, NOOP},
    {nullptr, "iorwf",    51, 0, NOOP},
    {nullptr, "movf",     51, 0, NOOP},
    {nullptr, "negw",     51, 0, NOOP},
    {nullptr, "rlf",      51, 0, NOOP},
    {nullptr, "rlcf",     51, 0, NOOP},
    {nullptr, "rlncf",    51, 0, NOOP},
    {nullptr, "rrf",      51, 0, NOOP},
    {nullptr, "rrcf",     51, 0, NOOP},
    {nullptr, "rrncf",    51, 0, NOOP},
    {nullptr, "subfwb",   51, 0, NOOP},
    {nullptr, "subwf",    51, 0, NOOP},
    {nullptr, "subwfb",   51, 0, NOOP},
    {nullptr, "swapf",    51, 0, NOOP},
    {nullptr, "xorwf",    51, 0, NOOP},
    {nullptr, "movfp",    62, 0, NOOP},
    {nullptr, "movpf",    63, 0, NOOP},
    {nullptr, "movlb",    60, 0, NOOP},
    {nullptr, "movlr",    61, 0, NOOP},
    {nullptr, "movff",    70, 0, NOOP},
    {nullptr, "lfsr",     73, 0, NOOP},
    {nullptr, "clrf",     55, 0, NOOP},
    {nullptr, "cpfseq",   52, 0, NOOP},
    {nullptr, "cpfsgt",   52, 0, NOOP},
    {nullptr, "cpfslt",   52, 0, NOOP},
    {nullptr, "movwf",    52, 0, NOOP},
    {nullptr, "mulwf",    52, 0, NOOP},
    {nullptr, "negf",     52, 0, NOOP},
    {nullptr, "setf",     74, 0, NOOP},
    {nullptr, "tstfsz",   52, 0, NOOP},
    {nullptr, "bcf",      53, 0, NOOP},
    {nullptr, "bsf",      53, 0, NOOP},
    {nullptr, "btfsc",    53, 0, NOOP},
    {nullptr, "btfss",    53, 0, NOOP},
    {nullptr, "btg",      53, 0, NOOP},
    {nullptr, "addlw",    54, 0, NOOP},
    {nullptr, "andlw",    54, 0, NOOP},
    {nullptr, "iorlw",    54, 0, NOOP},
    {nullptr, "movlw",    54, 0, NOOP},
    {nullptr, "mullw",    54, 0, NOOP},
    {nullptr, "retlw",    54, 0, NOOP},
    {nullptr, "sublw",    54, 0, NOOP},
    {nullptr, "xorlw",    54, 0, NOOP},
    {nullptr, "call",     57, 0, NOOP},
    {nullptr, "goto",     58, 0, NOOP},
    {nullptr, "lcall",    66, 0, NOOP},
    {nullptr, "bc",       67, 0, NOOP},
    {nullptr, "bn",       67, 0, NOOP},
    {nullptr, "bnc",      67, 0, NOOP},
    {nullptr, "bnn",      67, 0, NOOP},
    {nullptr, "bnov",     67, 0, NOOP},
    {nullptr, "bnz",      67, 0, NOOP},
    {nullptr, "bov",      67, 0, NOOP},
    {nullptr, "bz",       67, 0, NOOP},
    {nullptr, "bra",      68, 0, NOOP},
    {nullptr, "rcall",    68, 0, NOOP},
    {nullptr, "tablrd",   65, 0, NOOP},
    {nullptr, "tablwt",   65, 0, NOOP},
    {nullptr, "tlrd",     64, 0, NOOP},
    {nullptr, "tlwt",     64, 0, NOOP},
    {nullptr, "tblrd",    71, 0, NOOP},
    {nullptr, "tblwt",    71, 0, NOOP},
    {nullptr, "clrw",     56, 0, NOOP},
    {nullptr, "clrwdt",   50, 0, NOOP},
    {nullptr, "daw",      72, 0, NOOP},
    {nullptr, "nop",      50, 0, NOOP},
    {nullptr, "option",   50, 0, NOOP},
    {nullptr, "pop",      50, 0, NOOP},
    {nullptr, "push",     50, 0, NOOP},
    {nullptr, "retfie",   69, 0, NOOP},
    {nullptr, "return",   69, 0, NOOP},
    {nullptr, "sleep",    50, 0, NOOP},
    {nullptr, "tris",     59, 0, NOOP},
    {nullptr, "addfsr",   75, 0, NOOP},
    {nullptr, "addulnk",  76, 0, NOOP},
    {nullptr, "callw",    50, 0, NOOP},
    {nullptr, "movsf",    78, 0, NOOP},
    {nullptr, "movss",    79, 0, NOOP},
    {nullptr, "pushl",    54, 0, NOOP},
    {nullptr, "subfsr",   75, 0, NOOP},
    {nullptr, "subulnk",  76, OPF_LAST, NOOP},
};
