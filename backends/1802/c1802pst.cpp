// Tables of the 1802 assembler: operation rows (instructions and register names).
#include "qvasm.h"
#include "c1802.h"

// The tables that drive the 1802 assembler: the default banks and areas, the merge modes for
// relocatable operands, and the rows of mne. For a statement, mch1802 takes a row, picks the
// operand form from its op_type and combines op_value with the operand, so LDA R5 gives 0x40 | 5 =
// 0x45. Register names sit in the same table under T_RNAME, where mnereg looks them up. When an
// operand is relocatable, the slot number in M_SBR or M_PORT leads to an entry of mchmodes, which
// describes the bits to be filled in later.
const char* mchtitle = "RCA 1802 COSMAC";
const char* mchsrcext = "asm";

// The null first field ends the bank chain here; _DSEG links back to this record.
bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
// Unlike _CSEG, this bank has a suffix string, "_DS", and the BK_FSFX flag that goes with it.
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
// The second field ties the area to its bank, so _CODE belongs to _CSEG and _DATA to _DSEG.
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
// Areas chain backwards like the banks: from _DATA the link leads to _CODE, whose null link ends
// the list.
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Slot 1: value bits 0-7 to the low byte of the word; slot 2: value bits 0-2 in place.
static const uint8_t lowmap[32] = {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 8, 9, 10, 11,
                                   12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                   27, 28, 29, 30, 31};
// The index is a bit of the value and the low bits of the entry are its place in the output. 0x80
// is set on just the entries that belong to the field: three here, eight in lowmap, matching the
// masks 0x07 and 0xFF below.
static const uint8_t portmap[32] = {0x80, 0x81, 0x82, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                    30, 31};
// mch1802 passes the short branch as a word with the opcode shifted to the high byte, so a mask of
// 0x00FF leaves the opcode alone: BR to 0x1234 starts as 0x3000 and becomes 0x3034.
static moderec lowmode = {lowmap, 0, 0x00FF, 0x00FF};
// Three bits are enough for ports 1-7, and they are clear in both bases: port 5 turns INP 0x68
// into 0x6D and OUT 0x60 into 0x65. Constant ports don't come this way; mch1802 checks them and
// ORs them in itself.
static moderec portmode = {portmap, 0, 0x07, 0x07};
// The position in this array is the slot number, so the order matters. Slot 0 is the plain word
// mode, and the entries after portmode are null.
moderec* mchmodes[16] = {&bkwordmode, &lowmode, &portmode};
// The slot is the part of a mode above bit 7: 0x134 >> 8 is 1 and 0x210 >> 8 is 2. Reordering
// mchmodes does not trip this check, which sees the constants alone, so change both together.
static_assert((M_SBR >> 8) == 1 && (M_PORT >> 8) == 2);

// Names in capitals, as RCA writes them; operation names are matched without case.
opentry mne[] = {
    #include "corebase.inc"

    // The opcode alone.
    {nullptr, "IDL",    T_INH,   0, 0x00},
    {nullptr, "IRX",    T_INH,   0, 0x60},
    {nullptr, "RET",    T_INH,   0, 0x70},
    {nullptr, "DIS",    T_INH,   0, 0x71},
    {nullptr, "LDXA",   T_INH,   0, 0x72},
    {nullptr, "STXD",   T_INH,   0, 0x73},
    {nullptr, "ADC",    T_INH,   0, 0x74},
    {nullptr, "SDB",    T_INH,   0, 0x75},
    {nullptr, "SHRC",   T_INH,   0, 0x76},
    {nullptr, "RSHR",   T_INH,   0, 0x76},
    {nullptr, "SMB",    T_INH,   0, 0x77},
    {nullptr, "SAV",    T_INH,   0, 0x78},
    {nullptr, "MARK",   T_INH,   0, 0x79},
    {nullptr, "REQ",    T_INH,   0, 0x7A},
    {nullptr, "SEQ",    T_INH,   0, 0x7B},
    {nullptr, "SHLC",   T_INH,   0, 0x7E},
    {nullptr, "RSHL",   T_INH,   0, 0x7E},
    {nullptr, "SKP",    T_INH,   0, 0x38},
    {nullptr, "NOP",    T_INH,   0, 0xC4},
    {nullptr, "LSNQ",   T_INH,   0, 0xC5},
    {nullptr, "LSNZ",   T_INH,   0, 0xC6},
    {nullptr, "LSNF",   T_INH,   0, 0xC7},
    {nullptr, "LSKP",   T_INH,   0, 0xC8},
    {nullptr, "LSIE",   T_INH,   0, 0xCC},
    {nullptr, "LSQ",    T_INH,   0, 0xCD},
    {nullptr, "LSZ",    T_INH,   0, 0xCE},
    {nullptr, "LSDF",   T_INH,   0, 0xCF},
    {nullptr, "LDX",    T_INH,   0, 0xF0},
    {nullptr, "OR",     T_INH,   0, 0xF1},
    {nullptr, "AND",    T_INH,   0, 0xF2},
    {nullptr, "XOR",    T_INH,   0, 0xF3},
    {nullptr, "ADD",    T_INH,   0, 0xF4},
    {nullptr, "SD",     T_INH,   0, 0xF5},
    {nullptr, "SHR",    T_INH,   0, 0xF6},
    {nullptr, "SM",     T_INH,   0, 0xF7},
    {nullptr, "SHL",    T_INH,   0, 0xFE},
    // |oooo oooo|aaaa aaaa|: short branches, the target's low byte in the page.
    {nullptr, "BR",     T_SBR,   0, 0x30},
    {nullptr, "BQ",     T_SBR,   0, 0x31},
    {nullptr, "BZ",     T_SBR,   0, 0x32},
    {nullptr, "BDF",    T_SBR,   0, 0x33},
    {nullptr, "BGE",    T_SBR,   0, 0x33},
    {nullptr, "BPZ",    T_SBR,   0, 0x33},
    {nullptr, "B1",     T_SBR,   0, 0x34},
    {nullptr, "B2",     T_SBR,   0, 0x35},
    {nullptr, "B3",     T_SBR,   0, 0x36},
    {nullptr, "B4",     T_SBR,   0, 0x37},
    {nullptr, "NBR",    T_SBR,   0, 0x38},
    {nullptr, "BNQ",    T_SBR,   0, 0x39},
    {nullptr, "BNZ",    T_SBR,   0, 0x3A},
    {nullptr, "BNF",    T_SBR,   0, 0x3B},
    {nullptr, "BL",     T_SBR,   0, 0x3B},
    {nullptr, "BM",     T_SBR,   0, 0x3B},
    {nullptr, "BN1",    T_SBR,   0, 0x3C},
    {nullptr, "BN2",    T_SBR,   0, 0x3D},
    {nullptr, "BN3",    T_SBR,   0, 0x3E},
    {nullptr, "BN4",    T_SBR,   0, 0x3F},
    // opcode, immediate byte.
    {nullptr, "ADCI",   T_IMM,   0, 0x7C},
    {nullptr, "SDBI",   T_IMM,   0, 0x7D},
    {nullptr, "SMBI",   T_IMM,   0, 0x7F},
    {nullptr, "LDI",    T_IMM,   0, 0xF8},
    {nullptr, "ORI",    T_IMM,   0, 0xF9},
    {nullptr, "ANI",    T_IMM,   0, 0xFA},
    {nullptr, "XRI",    T_IMM,   0, 0xFB},
    {nullptr, "ADI",    T_IMM,   0, 0xFC},
    {nullptr, "SDI",    T_IMM,   0, 0xFD},
    {nullptr, "SMI",    T_IMM,   0, 0xFF},
    // |oooo rrrr|: register in the low nibble.
    {nullptr, "LDN",    T_REG,   0, 0x00},
    {nullptr, "INC",    T_REG,   0, 0x10},
    {nullptr, "DEC",    T_REG,   0, 0x20},
    {nullptr, "LDA",    T_REG,   0, 0x40},
    {nullptr, "STR",    T_REG,   0, 0x50},
    {nullptr, "GLO",    T_REG,   0, 0x80},
    {nullptr, "GHI",    T_REG,   0, 0x90},
    {nullptr, "PLO",    T_REG,   0, 0xA0},
    {nullptr, "PHI",    T_REG,   0, 0xB0},
    {nullptr, "SEP",    T_REG,   0, 0xD0},
    {nullptr, "SEX",    T_REG,   0, 0xE0},
    // opcode, address high, address low.
    {nullptr, "LBR",    T_LBR,   0, 0xC0},
    {nullptr, "LBQ",    T_LBR,   0, 0xC1},
    {nullptr, "LBZ",    T_LBR,   0, 0xC2},
    {nullptr, "LBDF",   T_LBR,   0, 0xC3},
    {nullptr, "NLBR",   T_LBR,   0, 0xC8},
    {nullptr, "LBNQ",   T_LBR,   0, 0xC9},
    {nullptr, "LBNZ",   T_LBR,   0, 0xCA},
    {nullptr, "LBNF",   T_LBR,   0, 0xCB},
    // |0110 1ppp| and |0110 0ppp|: input and output ports 1-7.
    {nullptr, "INP",    T_INP,   0, 0x68},
    // Register names, for the register operands: not instructions.
    {nullptr, "R0",     T_RNAME, 0, 0x00},
    {nullptr, "R1",     T_RNAME, 0, 0x01},
    {nullptr, "R2",     T_RNAME, 0, 0x02},
    {nullptr, "R3",     T_RNAME, 0, 0x03},
    {nullptr, "R4",     T_RNAME, 0, 0x04},
    {nullptr, "R5",     T_RNAME, 0, 0x05},
    {nullptr, "R6",     T_RNAME, 0, 0x06},
    {nullptr, "R7",     T_RNAME, 0, 0x07},
    {nullptr, "R8",     T_RNAME, 0, 0x08},
    {nullptr, "R9",     T_RNAME, 0, 0x09},
    {nullptr, "R10",    T_RNAME, 0, 0x0A},
    {nullptr, "R11",    T_RNAME, 0, 0x0B},
    {nullptr, "R12",    T_RNAME, 0, 0x0C},
    {nullptr, "R13",    T_RNAME, 0, 0x0D},
    {nullptr, "R14",    T_RNAME, 0, 0x0E},
    {nullptr, "R15",    T_RNAME, 0, 0x0F},
    {nullptr, "SP",     T_RNAME, 0, 0x02},
    {nullptr, "PC",     T_RNAME, 0, 0x03},
    {nullptr, "CALL",   T_RNAME, 0, 0x04},
    {nullptr, "RETURN", T_RNAME, 0, 0x05},
    {nullptr, "ARGR",   T_RNAME, 0, 0x06},
    {nullptr, "OUT",    T_OUT,   OPF_LAST, 0x60},
};
// 95 rows come from corebase.inc and 108 are written out above, aliases and register names
// included. Adding or removing a row stops the build until the count is updated. The count does
// not cover OPF_LAST, which must stay on the final row, so put new rows before OUT.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 108);
