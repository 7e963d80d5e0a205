// Tables of the 8085 assembler: operation rows (instructions, register names, variants).
#include "qvasm.h"
#include "i8085.h"

// Supplies the data the 8085 encoder works from: the initial banks and areas, the mode table and
// the operation rows. machine hands a row to mch8085 through cycframe; op_type picks the operand
// handler, op_value is the base that the operand fields are ORed into, and op_flags is then tested
// against the selected variant. Register names share the table, so push psw finds code 9, pair
// turns it into 6, and 0xC5 | 6 << 3 gives 0xF5. The values 0, 1 and 2 of the variant rows index
// varbit and varcyc, so the three must keep the same order.
const char* mchtitle = "Intel 8085";
const char* mchsrcext = "asm";

// The null first member ends the bank chain here, and _DSEG links back to this record. It has to
// be defined ahead of _DSEG and _CODE, because both initializers take its address.
bankrec _CSEG = {nullptr, "_CSEG", nullptr, 0, 0, 0, 0, 0};
// Links to _CSEG and, unlike it, carries a string in the third member together with the BK_FSFX
// flag. A further bank would link to this record in the same way, which keeps the chain unbroken.
bankrec _DSEG = {&_CSEG, "_DSEG", "_DS", 1, 0, 0, 0, BK_FSFX};
// Ends the area chain with its null link and is tied to the bank _CSEG by the second member. Its
// flag word differs from that of _DATA in one bit: 0xC080 ^ 0xC0C0 is 0x40.
arearec _CODE = {nullptr, &_CSEG, "_CODE", 0, 0, 0, 0xC080, nullptr, 0};
// Heads the two-area chain: the first member leads to _CODE, the second ties the area to _DSEG.
// The links are addresses of static objects, so a renamed or reordered record shows up at compile
// time.
arearec _DATA = {&_CODE, &_DSEG, "_DATA", 1, 0, 0, 0xC0C0, nullptr, 0};

// Only slot 0 is filled; the other 15 are null because an aggregate initializer zeroes what it
// leaves out. The lxi and mvi handlers pass 0 to outrel2 and outrel1, so a handler that needs
// another mode has to get its slot filled here first.
moderec* mchmodes[16] = {&bkwordmode};

// op_flags: the variants that have the row (V80 the 8080, V85 the 8085, V85X the 8085 with
// the undocumented instructions).
opentry mne[] = {
    #include "corebase.inc"

    // The opcode alone.
    {nullptr, "xthl",   T_INH,   VALL,  0xE3},
    {nullptr, "sphl",   T_INH,   VALL,  0xF9},
    {nullptr, "pchl",   T_INH,   VALL,  0xE9},
    {nullptr, "xchg",   T_INH,   VALL,  0xEB},
    {nullptr, "ret",    T_INH,   VALL,  0xC9},
    {nullptr, "rc",     T_INH,   VALL,  0xD8},
    {nullptr, "rnc",    T_INH,   VALL,  0xD0},
    {nullptr, "rz",     T_INH,   VALL,  0xC8},
    {nullptr, "rnz",    T_INH,   VALL,  0xC0},
    {nullptr, "rp",     T_INH,   VALL,  0xF0},
    {nullptr, "rm",     T_INH,   VALL,  0xF8},
    {nullptr, "rpe",    T_INH,   VALL,  0xE8},
    {nullptr, "rpo",    T_INH,   VALL,  0xE0},
    {nullptr, "rim",    T_INH,   VI85,  0x20},
    {nullptr, "rlc",    T_INH,   VALL,  0x07},
    {nullptr, "rrc",    T_INH,   VALL,  0x0F},
    {nullptr, "ral",    T_INH,   VALL,  0x17},
    {nullptr, "rar",    T_INH,   VALL,  0x1F},
    {nullptr, "cma",    T_INH,   VALL,  0x2F},
    {nullptr, "stc",    T_INH,   VALL,  0x37},
    {nullptr, "cmc",    T_INH,   VALL,  0x3F},
    {nullptr, "daa",    T_INH,   VALL,  0x27},
    {nullptr, "ei",     T_INH,   VALL,  0xFB},
    {nullptr, "di",     T_INH,   VALL,  0xF3},
    {nullptr, "nop",    T_INH,   VALL,  0x00},
    {nullptr, "hlt",    T_INH,   VALL,  0x76},
    {nullptr, "sim",    T_INH,   VI85,  0x30},
    {nullptr, "dsub",   T_INH,   V85X,  0x08},
    {nullptr, "arhl",   T_INH,   V85X,  0x10},
    {nullptr, "rdel",   T_INH,   V85X,  0x18},
    {nullptr, "rstv",   T_INH,   V85X,  0xCB},
    {nullptr, "shlx",   T_INH,   V85X,  0xD9},
    {nullptr, "lhlx",   T_INH,   V85X,  0xED},
    // |11nn n111|: restart n.
    {nullptr, "rst",    T_RST,   VALL,  0xC7},
    // The opcode and a byte.
    {nullptr, "in",     T_IMM,   VALL,  0xDB},
    {nullptr, "out",    T_IMM,   VALL,  0xD3},
    {nullptr, "adi",    T_IMM,   VALL,  0xC6},
    {nullptr, "aci",    T_IMM,   VALL,  0xCE},
    {nullptr, "sui",    T_IMM,   VALL,  0xD6},
    {nullptr, "sbi",    T_IMM,   VALL,  0xDE},
    {nullptr, "ani",    T_IMM,   VALL,  0xE6},
    {nullptr, "xri",    T_IMM,   VALL,  0xEE},
    {nullptr, "ori",    T_IMM,   VALL,  0xF6},
    {nullptr, "cpi",    T_IMM,   VALL,  0xFE},
    {nullptr, "ldhi",   T_IMM,   V85X,  0x28},
    {nullptr, "ldsi",   T_IMM,   V85X,  0x38},
    // |10oo osss|: the ALU group, register in bits 0-2.
    {nullptr, "add",    T_ALU,   VALL,  0x80},
    {nullptr, "adc",    T_ALU,   VALL,  0x88},
    {nullptr, "sub",    T_ALU,   VALL,  0x90},
    {nullptr, "sbb",    T_ALU,   VALL,  0x98},
    {nullptr, "ana",    T_ALU,   VALL,  0xA0},
    {nullptr, "xra",    T_ALU,   VALL,  0xA8},
    {nullptr, "ora",    T_ALU,   VALL,  0xB0},
    {nullptr, "cmp",    T_ALU,   VALL,  0xB8},
    // The opcode and a word, low byte first.
    {nullptr, "sta",    T_WORD,  VALL,  0x32},
    {nullptr, "lda",    T_WORD,  VALL,  0x3A},
    {nullptr, "shld",   T_WORD,  VALL,  0x22},
    {nullptr, "lhld",   T_WORD,  VALL,  0x2A},
    {nullptr, "jmp",    T_WORD,  VALL,  0xC3},
    {nullptr, "jc",     T_WORD,  VALL,  0xDA},
    {nullptr, "jnc",    T_WORD,  VALL,  0xD2},
    {nullptr, "jz",     T_WORD,  VALL,  0xCA},
    {nullptr, "jnz",    T_WORD,  VALL,  0xC2},
    {nullptr, "jp",     T_WORD,  VALL,  0xF2},
    {nullptr, "jm",     T_WORD,  VALL,  0xFA},
    {nullptr, "jpe",    T_WORD,  VALL,  0xEA},
    {nullptr, "jpo",    T_WORD,  VALL,  0xE2},
    {nullptr, "call",   T_WORD,  VALL,  0xCD},
    {nullptr, "cc",     T_WORD,  VALL,  0xDC},
    {nullptr, "cnc",    T_WORD,  VALL,  0xD4},
    {nullptr, "cz",     T_WORD,  VALL,  0xCC},
    {nullptr, "cnz",    T_WORD,  VALL,  0xC4},
    {nullptr, "cp",     T_WORD,  VALL,  0xF4},
    {nullptr, "cm",     T_WORD,  VALL,  0xFC},
    {nullptr, "cpe",    T_WORD,  VALL,  0xEC},
    {nullptr, "cpo",    T_WORD,  VALL,  0xE4},
    {nullptr, "jnk",    T_WORD,  V85X,  0xDD},
    {nullptr, "jnx5",   T_WORD,  V85X,  0xDD},
    {nullptr, "jk",     T_WORD,  V85X,  0xFD},
    {nullptr, "jx5",    T_WORD,  V85X,  0xFD},
    // |00rr r10o|: inr dcr, register in bits 3-5.
    {nullptr, "inr",    T_INR,   VALL,  0x04},
    {nullptr, "dcr",    T_INR,   VALL,  0x05},
    // |00pp 0001|: lxi pair,word.
    {nullptr, "lxi",    T_LXI,   VALL,  0x01},
    // |000p 1010| ldax, |000p 0010| stax: b or d.
    {nullptr, "ldax",   T_LDAX,  VALL,  0x0A},
    {nullptr, "stax",   T_LDAX,  VALL,  0x02},
    // |00pp 0011| inx, |00pp 1011| dcx, |00pp 1001| dad.
    {nullptr, "inx",    T_PAIR,  VALL,  0x03},
    {nullptr, "dcx",    T_PAIR,  VALL,  0x0B},
    {nullptr, "dad",    T_PAIR,  VALL,  0x09},
    // |11pp 0101| push, |11pp 0001| pop.
    {nullptr, "push",   T_PUSH,  VALL,  0xC5},
    {nullptr, "pop",    T_PUSH,  VALL,  0xC1},
    // |01dd dsss| mov, |00dd d110| mvi.
    {nullptr, "mov",    T_MOV,   VALL,  0x40},
    {nullptr, "mvi",    T_MVI,   VALL,  0x06},
    // Register names, for the register operands: not instructions.
    {nullptr, "b",      T_RNAME, VALL,  0},
    {nullptr, "c",      T_RNAME, VALL,  1},
    {nullptr, "bc",     T_RNAME, VALL,  0},
    {nullptr, "d",      T_RNAME, VALL,  2},
    {nullptr, "e",      T_RNAME, VALL,  3},
    {nullptr, "de",     T_RNAME, VALL,  2},
    {nullptr, "h",      T_RNAME, VALL,  4},
    {nullptr, "l",      T_RNAME, VALL,  5},
    {nullptr, "hl",     T_RNAME, VALL,  4},
    {nullptr, "m",      T_RNAME, VALL,  6},
    {nullptr, "a",      T_RNAME, VALL,  7},
    {nullptr, "sp",     T_RNAME, VALL,  R_SP},
    {nullptr, "psw",    T_RNAME, VALL,  R_PSW},
    {nullptr, "af",     T_RNAME, VALL,  R_PSW},
    // The variant.
    {nullptr, ".8085",  T_CPU,   VALL,  0},
    {nullptr, ".8085x", T_CPU,   VALL,  1},
    {nullptr, ".8080",  T_CPU,   VALL | OPF_LAST, 2},
};
// The total is 95 rows from corebase.inc plus the 109 written here, aliases such as jnx5 and bc
// included. Adding one mnemonic makes the second figure 110, and a change in the shared include
// alters the first. The check sees only the number of rows: a wrong opcode, a duplicate name or a
// misplaced OPF_LAST still compiles, so a row added at the end must take that flag over from
// .8080.
static_assert(sizeof(mne) / sizeof(mne[0]) == 95 + 109);
