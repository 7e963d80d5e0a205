// 68000-family cycle counts: the maker's execution-time tables, indexed by the fields of the
// assembled instruction word.
#include "qvasm.h"
#include "m68k.h"

namespace {

// Marks an instruction whose count is unknown. Tables store 0 for a form they do not hold, and
// add() turns that 0 into this value, so a 0 in the data means "no count" wherever the result
// passes through add().
constexpr int NOCYC = 0x4000;

// Table rows, in the order of the data files.
enum { S_ADD, S_AND, S_CMP, S_DIVS, S_DIVU, S_EOR, S_MULS, S_MULU, S_OR, S_SUB };
enum { I_ADDI, I_ADDQ, I_ANDI, I_CMPI, I_EORI, I_MOVEQ, I_ORI, I_SUBI, I_SUBQ };
enum { U_CLR, U_NBCD, U_NEG, U_NEGX, U_NOT, U_SCC, U_TAS, U_TST };
enum { K_BCHG, K_BCLR, K_BSET, K_BTST };
enum { B_BCC, B_BRA, B_BSR, B_DBCC };
enum { J_JMP, J_JSR, J_LEA, J_PEA, J_MMR, J_MRM };
enum { X_ABCD, X_SBCD, X_ADDX, X_SUBX, X_CMPM };
// M_COUNT sizes both misctab and misc020, so a row added here needs a value in every variant of
// misc.inc and in ins020.inc, at the same position. Some rows are per-register increments that the
// MOVEM code multiplies by regcount rather than whole counts.
enum {
    M_ILLEGAL, M_RESET, M_NOP, M_RTE, M_RTR, M_RTS, M_TRAPV, M_TRAP, M_EXG, M_EXT, M_LINK,
    M_STOP, M_SWAP, M_UNLK, M_TOCCR, M_TOSR, M_FRSRD, M_FRSRM, M_FRCCRD, M_FRCCRM, M_USP,
    M_LOGSR, M_RTD, M_MOVECR, M_MOVECC, M_MOVEPW, M_MOVEPL, M_MOVEMW, M_MOVEML, M_MOVESW,
    M_MOVESL, M_COUNT
};

// Variant index: 0 68000, 1 68008, 2 68010.
constexpr uint16_t eatab[3][12][3] = {
    {
#include "cyc/ea000.inc"
    },
    {
#include "cyc/ea008.inc"
    },
    {
#include "cyc/ea000.inc"
    },
};
// Indexed by variant, operand size (0 byte, 1 word, 2 long), source EA class and destination EA
// class. The 68010 takes its MOVE and EA data from the 68000 files; the tables further down carry
// a separate 68010 row.
constexpr uint16_t movetab[3][3][12][12] = {
    {
#include "cyc/move000.inc"
    },
    {
#include "cyc/move008.inc"
    },
    {
#include "cyc/move000.inc"
    },
};
// Columns 0-5 are size * 2 + direction, with direction 1 when the EA is the destination. Columns 6
// and 7 are the word and long forms that write or compare an address register. Multiply and divide
// use column 2 alone.
constexpr uint16_t stdtab[3][10][8] = {
#include "cyc/std.inc"
};
// Columns 0-2 are a data register by size, 3 and 4 an address register as word and long, 5-7
// memory by size. A long ADDQ to an address register therefore reads column 2 + 2 = 4.
constexpr uint16_t immtab[3][9][8] = {
#include "cyc/imm.inc"
};
constexpr uint16_t onetab[3][8][6] = {
#include "cyc/one.inc"
};
constexpr uint16_t shifttab[3][3] = {
#include "cyc/shift.inc"
};
// Columns: bit number in a register on a data register, the same on memory, then immediate bit
// number on a data register and on memory.
constexpr uint16_t bittab[3][4][4] = {
#include "cyc/bit.inc"
};
constexpr uint16_t brtab[3][4][2] = {
#include "cyc/branch.inc"
};
constexpr uint16_t jmptab[3][6][12] = {
#include "cyc/jmp.inc"
};
constexpr uint16_t multitab[3][5][6] = {
#include "cyc/multi.inc"
};
constexpr uint16_t misctab[3][M_COUNT] = {
#include "cyc/misc.inc"
};

// 68000 EA class of a mode and register field; 'q' for a mode-7 register beyond immediate.
int eaclass(unsigned mode, unsigned reg)
{
    if (mode < 7)
        return (int)mode;
    if (reg > 4)
        errmsg('q', "Internal Cycles Error");
    // Mode 7 is spread over its register field: 7 absolute word, 8 absolute long, 9 and 10 the two
    // PC-relative modes, 11 immediate. The tests for class 11 below mean an immediate source.
    return 7 + (int)reg;
}

// A base of 0 is a form the table does not hold: no count.
int add(int base, int extra) { return base ? base + extra : NOCYC; }

// The miscellaneous-values column of a 0x4xxx word without an EA: -1 for another word, -2 for
// a word of the group that has no column.
int miscrow(unsigned w)
{
    // ILLEGAL has the bit pattern of TAS with an immediate operand, so it has to be caught before
    // the 0x4AC0 group is decoded.
    if (w == 0x4AFC)
        return M_ILLEGAL;
    switch (w & 0xFFF8) {
    case 0x4E40: case 0x4E48: return M_TRAP;
    case 0x4E50: return M_LINK;
    case 0x4E58: return M_UNLK;
    case 0x4E60: case 0x4E68: return M_USP;
    case 0x4E70: case 0x4E78: {
        // Indexed by the low four bits of 0x4E70-0x4E7B; for example 0x4E75 has k = 5 and gives
        // RTS. Results of -2 stop the callers at once, so these words are not tried against the EA
        // patterns.
        static constexpr int z[12] = {M_RESET, M_NOP, M_STOP, M_RTE, M_RTD, M_RTS, M_TRAPV,
                                      M_RTR, -2, -2, M_MOVECR, M_MOVECC};
        unsigned k = w & 15;
        return k < 12 ? z[k] : -2;
    }
    // SWAP is PEA's pattern with mode 0. Returning it here keeps it out of the callers' 0x4840
    // case.
    case 0x4840: return M_SWAP;
    default: return -1;
    }
}

// Single-operand row r at size sz on EA class s: register column or memory column plus EA.
int single(int v, int r, unsigned sz, int s)
{
    const uint16_t* t = onetab[v][r];
    // Classes 0 and 1 are registers and need no EA time. For memory, columns 3-5 hold the base by
    // size: a word operand reads t[4] and adds the word EA time.
    return s <= 1 ? add(t[sz], 0) : add(t[3 + sz], eatab[v][s][sz]);
}

// The 68000, 68008 and 68010 count of the instruction word w.
int cyc000(int v, unsigned w)
{
    const uint16_t(*ea)[3] = eatab[v];
    const uint16_t* misc = misctab[v];
    unsigned sz = (w >> 6) & 3;
    unsigned mode = (w >> 3) & 7;
    // Evaluated only where a case asks for it, because the low six bits are an EA in some words
    // only. Calling it on a branch displacement, for instance, could raise the error in eaclass().
    auto src = [&] { return eaclass(mode, w & 7); };
    switch (w >> 12) {
    case 0x0: {
        if (w & 0x0100) {
            // Mode 1 cannot be the target of a bit instruction, and MOVEP uses that gap. It must
            // be taken out before the size bits are read as a bit operation.
            if (mode == 1)      // MOVEP
                return misc[w & 0x40 ? M_MOVEPL : M_MOVEPW];
            int s = src();
            // For bit instructions the size field selects the operation, not a size: 0 BTST, 1
            // BCHG, 2 BCLR, 3 BSET. The array maps it to the table's own row order.
            static constexpr int dyn[4] = {K_BTST, K_BCHG, K_BCLR, K_BSET};
            return s == 0 ? add(bittab[v][dyn[sz]][0], 0) : add(bittab[v][dyn[sz]][1], ea[s][0]);
        }
        unsigned op = (w >> 9) & 7;
        if (op == 4) {          // static bit
            static constexpr int sta[4] = {K_BTST, K_BCHG, K_BCLR, K_BSET};
            int s = src();
            return s == 0 ? add(bittab[v][sta[sz]][2], 0) : add(bittab[v][sta[sz]][3], ea[s][0]);
        }
        if (sz == 3)
            return NOCYC;
        if (op == 7) {          // MOVES
            int s = src();
            return add(misc[sz == 2 ? M_MOVESL : M_MOVESW], ea[s][sz]);
        }
        // An immediate cannot be a destination, so this EA pattern stands for the status register.
        // Only ORI, ANDI and EORI have such a form.
        if ((w & 0x3F) == 0x3C)  // to CCR or SR
            return (op == 0 || op == 1 || op == 5) ? misc[M_LOGSR] : NOCYC;
        // The zeros at 4 and 7 are fillers: static bit instructions and MOVES have already
        // returned.
        static constexpr int imm[8] = {I_ORI, I_ANDI, I_SUBI, I_ADDI, 0, I_EORI, I_CMPI, 0};
        int s = src();
        const uint16_t* r = immtab[v][imm[op]];
        return s == 0 ? add(r[sz], 0) : add(r[5 + sz], ea[s][sz]);
    }
    case 0x1: case 0x2: case 0x3: {
        // MOVE encodes its size in the top nibble as 1 byte, 2 long, 3 word, unlike the usual size
        // field. This maps it to the table's 0, 1, 2 order.
        static constexpr int msz[4] = {0, 0, 2, 1};
        int s = src();
        // The destination field of MOVE is reversed: mode in bits 8-6 and register in bits 11-9.
        int d = eaclass((w >> 6) & 7, (w >> 9) & 7);
        return add(movetab[v][msz[(w >> 12) & 3]][s][d], 0);
    }
    case 0x4:
        // Words without an EA go first, since many of them also match the wider masks below. Only
        // -1 lets decoding continue.
        if (int k = miscrow(w); k != -1)
            return k < 0 ? NOCYC : add(misc[k], 0);
        switch (w & 0xFFF8) {
        case 0x4880: case 0x48C0: return misc[M_EXT];
        default: break;
        }
        switch (w & 0xFFC0) {
        case 0x4E80: return add(jmptab[v][J_JSR][src()], 0);
        case 0x4EC0: return add(jmptab[v][J_JMP][src()], 0);
        case 0x4840: return mode == 1 ? NOCYC : add(jmptab[v][J_PEA][src()], 0);
        case 0x4800: return mode == 1 ? NOCYC : single(v, U_NBCD, 0, src());
        case 0x4AC0: return single(v, U_TAS, 0, src());
        case 0x40C0: {
            int s = src();
            return s == 0 ? add(misc[M_FRSRD], 0) : add(misc[M_FRSRM], ea[s][1]);
        }
        case 0x42C0: {
            int s = src();
            return s == 0 ? add(misc[M_FRCCRD], 0) : add(misc[M_FRCCRM], ea[s][1]);
        }
        case 0x44C0: return add(misc[M_TOCCR], ea[src()][1]);
        case 0x46C0: return add(misc[M_TOSR], ea[src()][1]);
        default: break;
        }
        if ((w & 0xF1C0) == 0x41C0)
            return add(jmptab[v][J_LEA][src()], 0);
        // Bit 10 gives the direction, set for memory to registers. The base depends on the EA
        // class, and the per-register cost on the size, so a long move of 3 registers adds 3 *
        // misc[M_MOVEML].
        if ((w & 0xFB80) == 0x4880) {     // MOVEM (EXT above)
            int lng = (w & 0x40) != 0;
            int base = jmptab[v][w & 0x0400 ? J_MMR : J_MRM][src()];
            return add(base, regcount * misc[lng ? M_MOVEML : M_MOVEMW]);
        }
        if (sz == 3)
            return NOCYC;
        switch (w & 0xFF00) {
        case 0x4000: return single(v, U_NEGX, sz, src());
        case 0x4200: return single(v, U_CLR, sz, src());
        case 0x4400: return single(v, U_NEG, sz, src());
        case 0x4600: return single(v, U_NOT, sz, src());
        case 0x4A00: return single(v, U_TST, sz, src());
        default: return NOCYC;
        }
    case 0x5:
        if (sz == 3) {
            if (mode == 1)
                return brtab[v][B_DBCC][1];
            // Mode 7 with register 2 to 4 is not a valid Scc destination; the 68020 uses those
            // codes for TRAPcc with a word, a long or no operand.
            if (mode == 7 && (w & 7) >= 2 && (w & 7) <= 4)
                return NOCYC;   // TRAPcc
            return single(v, U_SCC, 0, src());
        } else {
            int s = src();
            const uint16_t* r = immtab[v][w & 0x0100 ? I_SUBQ : I_ADDQ];
            return s == 0 ? add(r[sz], 0) : s == 1 ? add(r[2 + sz], 0) : add(r[5 + sz], ea[s][sz]);
        }
    case 0x6: {
        unsigned c = (w >> 8) & 15;
        int row = c == 0 ? B_BRA : c == 1 ? B_BSR : B_BCC;
        unsigned d = w & 0xFF;
        // A zero displacement byte means that a word displacement follows, and selects column 1; a
        // short branch uses column 0.
        return d == 0xFF ? NOCYC : brtab[v][row][d == 0];   // 0xFF: the 68020 long form
    }
    case 0x7:
        return immtab[v][I_MOVEQ][0];
    case 0x8: case 0x9: case 0xB: case 0xC: case 0xD: {
        unsigned hi = w >> 12;
        if (sz == 3) {
            int s = src();
            if (hi == 0x8 || hi == 0xC) {
                int r = hi == 0x8 ? (w & 0x100 ? S_DIVS : S_DIVU) : (w & 0x100 ? S_MULS : S_MULU);
                return add(stdtab[v][r][2], ea[s][1]);
            }
            int r = hi == 0x9 ? S_SUB : hi == 0xD ? S_ADD : S_CMP;
            int lng = (w & 0x100) != 0;
            // Long ADDA and SUBA take 2 more cycles when the source is a register or an immediate,
            // which the common base does not include. CMPA has no such surcharge.
            int extra = r != S_CMP && lng && (s <= 1 || s == 11) ? 2 : 0;
            return add(stdtab[v][r][6 + lng], ea[s][1 + lng] + extra);
        }
        // These register-pair forms use bit patterns that a "register to EA" operation cannot
        // have, as its destination would be a register. They must be tested before the general
        // case, and ABCD before EXG, whose mask also matches ABCD.
        if ((w & 0x1F0) == 0x100 && (hi == 0x8 || hi == 0xC)) {        // SBCD, ABCD
            return add(multitab[v][hi == 0x8 ? X_SBCD : X_ABCD][w & 8 ? 3 : 0], 0);
        }
        if ((w & 0x130) == 0x100 && (hi == 0x9 || hi == 0xD)) {        // SUBX, ADDX
            return add(multitab[v][hi == 0x9 ? X_SUBX : X_ADDX][(w & 8 ? 3 : 0) + sz], 0);
        }
        if (hi == 0xB && (w & 0x138) == 0x108)                         // CMPM
            return add(multitab[v][X_CMPM][3 + sz], 0);
        if (hi == 0xC && (w & 0x130) == 0x100)                         // EXG
            return misc[M_EXG];
        if (hi == 0x8 && (w & 0x130) == 0x100)                         // PACK, UNPK
            return NOCYC;
        int s = src();
        int dir = (w & 0x100) != 0;
        int r = hi == 0x8 ? S_OR : hi == 0x9 ? S_SUB : hi == 0xC ? S_AND : hi == 0xD ? S_ADD
                : dir ? S_EOR : S_CMP;
        // EOR always has the direction bit set, even with a data register as destination. Clearing
        // dir selects the register column, and the EA time is left out below.
        if (r == S_EOR && s == 0)
            dir = 0;
        int extra = r != S_CMP && r != S_EOR && !dir && sz == 2 && (s <= 1 || s == 11) ? 2 : 0;
        return add(stdtab[v][r][sz * 2 + dir], (r == S_EOR && s == 0 ? 0 : ea[s][sz]) + extra);
    }
    case 0xE:
        if (sz == 3) {
            if (w & 0x0800)
                return NOCYC;   // bit fields
            return add(shifttab[v][2], ea[src()][1]);
        }
        // Bit 5 set means the shift count is in a register and unknown to the assembler, so only
        // the base is given. An immediate count adds 2 cycles per bit: a shift by 3 adds 6.
        return shifttab[v][sz == 2] + (w & 0x20 ? 0 : 2 * regcount);
    default:
        return NOCYC;
    }
}


// ---------------------------------------------------------------- 68020

enum { E_FETCH, E_FETCHL, E_CALC, E_JUMP, E_BFR, E_BFW };
constexpr uint8_t ea020[25][6] = {
#include "cyc/ea020.inc"
};
constexpr uint8_t move020[25][25] = {
#include "cyc/move020.inc"
};
// Gives the EA class of a full-format extension word from its base-displacement size and its
// index/indirect selection, 4 * 8 combinations.
constexpr uint8_t fullmap[32] = {
#include "cyc/map020.inc"
};
constexpr uint16_t misc020[M_COUNT] = {
#include "cyc/ins020.inc"
};
// Order matters beyond the data file: the bit-instruction code reaches the memory row as the
// register row + 1, so each of the BTST and BCHG pairs must stay adjacent.
enum {
    G_ADDD, G_ADDM, G_CMP, G_ADDA, G_CMPA, G_EORD, G_EORM,
    G_MULSW, G_MULUW, G_DIVSW, G_DIVUW, G_MULSL, G_MULUL, G_DIVSL, G_DIVUL,
    G_IMMD, G_IMMM, G_CMPIM, G_QR, G_QM, G_MOVEQ,
    G_CLRD, G_CLRM, G_NEGD, G_NEGM, G_TST, G_SCCD, G_SCCM, G_TASD, G_TASM, G_NBCDD, G_NBCDM,
    G_ASL, G_ASR, G_LS, G_ROX, G_RO, G_SHM,
    G_BTSTD, G_BTSTM, G_BCHGD, G_BCHGM,
    G_BCC, G_BRA, G_BSR, G_DBCC,
    G_JMP, G_JSR, G_LEA, G_PEA, G_MMR, G_MRM,
    G_BCDD, G_BCDM, G_ADDXD, G_ADDXM, G_CMPM,
    G_EXTB, G_LINKL, G_BKPT, G_TRAPCC, G_CHK, G_CHK2, G_CAS, G_CAS2, G_CALLM, G_RTM, G_PACK,
    G_UNPK,
    G_BFTST, G_BFEXT, G_BFFFO, G_BFINS, G_BFCHG, G_COUNT
};
constexpr uint16_t grp020[G_COUNT] = {
#include "cyc/grp020.inc"
};

// Bytes of the extension of an EA (mode, reg) whose first extension word is at pos.
int extlen(unsigned mode, unsigned reg, unsigned sz, int pos);

// The extension word at byte pos of the statement's code, 0 when not captured.
unsigned codeword(int pos)
{
    // A negative byte means the code was not captured. The resulting 0 has bit 8 clear, so an
    // indexed operand is then taken as the brief format with a 2-byte extension.
    int a = cycbyte(pos), b = cycbyte(pos + 1);
    return a < 0 || b < 0 ? 0 : (unsigned)(a << 8 | b);
}

// 68020 EA class of (mode, reg) at operand size sz, its extension word at byte pos.
int xefaindx(unsigned mode, unsigned reg, unsigned sz, int pos)
{
    if (mode == 5)
        return 5;
    if (mode == 6 || (mode == 7 && reg == 3)) {
        unsigned x = codeword(pos);
        // Bit 8 marks the full format. Bits 5-4 move to 4-3 and join bits 2-0: 0x0122 gives 0x10 |
        // 2 = 18. The brief format is always class 11.
        return x & 0x100 ? fullmap[((x >> 1) & 0x18) | (x & 7)] : 11;
    }
    // Modes 5 and 6 have returned above, so classes 5 and 6 are free: 5 is shared with PC plus
    // displacement, and 6 is absolute word.
    if (mode < 7)
        return (int)mode;
    switch (reg) {
    case 0: return 6;
    case 1: return 7;
    case 2: return 5;
    case 4: return sz == 2 ? 10 : sz == 1 ? 9 : 8;
    default:
        errmsg('w', "Internal 'xefaindx()' Error");
        return 0;
    }
}

int extlen(unsigned mode, unsigned reg, unsigned sz, int pos)
{
    if (mode == 5 || (mode == 7 && (reg == 0 || reg == 2)))
        return 2;
    if (mode == 7 && reg == 1)
        return 4;
    if (mode == 7 && reg == 4)
        return sz == 2 ? 4 : 2;
    if (mode == 6 || (mode == 7 && reg == 3)) {
        unsigned x = codeword(pos);
        if (!(x & 0x100))
            return 2;
        // Both size fields use 1 for a null, 2 for a word and 3 for a long displacement. An
        // extension word 0x0122 is thus 2 + 2 + 2 = 6 bytes long.
        static constexpr int bd[4] = {0, 0, 2, 4};
        static constexpr int od[4] = {0, 0, 2, 4};
        return 2 + bd[(x >> 4) & 3] + od[x & 3];
    }
    return 0;
}

// The 68020 worst-case count of the instruction word w.
int cyc020(unsigned w)
{
    unsigned sz = (w >> 6) & 3;
    unsigned mode = (w >> 3) & 7, reg = w & 7;
    // pos is where the EA's extension begins: 2 directly after the instruction word, 4 when
    // another word such as a bit number, register mask or command word stands between. A wrong pos
    // reads the wrong word and picks the wrong class for indexed modes.
    auto cls = [&](unsigned s, int pos) { return xefaindx(mode, reg, s, pos); };
    auto fetch = [&](unsigned s, int pos) { return (int)ea020[cls(s, pos)][s == 2 ? E_FETCHL : E_FETCH]; };
    auto col = [&](int c, int pos) { return (int)ea020[cls(1, pos)][c]; };
    const uint16_t* g = grp020;
    const uint16_t* misc = misc020;
    switch (w >> 12) {
    case 0x0: {
        if (w & 0x0100) {
            if (mode == 1)
                return misc[w & 0x40 ? M_MOVEPL : M_MOVEPW];
            int k = sz == 0 ? G_BTSTD : G_BCHGD;
            return mode == 0 ? g[k] : g[k + 1] + fetch(0, 2);
        }
        unsigned op = (w >> 9) & 7;
        if (op == 4) {
            int k = sz == 0 ? G_BTSTD : G_BCHGD;
            return mode == 0 ? g[k] + 2 : g[k + 1] + 2 + fetch(0, 4);
        }
        // Size 3 is free in the immediate group, and the 68020 puts its additions there. CAS2 is
        // tested first because it also matches the CAS pattern. For CAS, op 5-7 means byte, word,
        // long; for CHK2 and CMP2, op 0-2 does.
        if (sz == 3) {
            if ((w & 0x09FF) == 0x08FC)
                return g[G_CAS2];
            if (op == 3)
                return w & 0x30 ? g[G_CALLM] + col(E_CALC, 4) : g[G_RTM];
            if (op >= 5)
                return g[G_CAS] + fetch(op - 5, 4);
            return g[G_CHK2] + fetch(op, 4);
        }
        if (op == 7)
            return misc[sz == 2 ? M_MOVESL : M_MOVESW] + col(E_CALC, 4);
        if ((w & 0x3F) == 0x3C)
            return misc[M_LOGSR];
        // The immediate comes before the EA's extension words, so the EA starts at 2 + ib: byte 4
        // for a byte or word operand, byte 6 for a long one.
        int ib = sz == 2 ? 4 : 2;
        int imm = ea020[sz == 2 ? 10 : sz == 1 ? 9 : 8][E_FETCH];
        if (mode == 0)
            return g[G_IMMD] + imm;
        return g[op == 6 ? G_CMPIM : G_IMMM] + imm + fetch(sz, 2 + ib);
    }
    case 0x1: case 0x2: case 0x3: {
        static constexpr unsigned msz[4] = {0, 0, 2, 1};
        unsigned s = msz[(w >> 12) & 3];
        int a = cls(s, 2);
        if (((w >> 6) & 7) == 7 && ((w >> 9) & 7) > 1) {
            errmsg('c', "Internal Cycles Error (TYP2)");    // no such destination
            return NOCYC;
        }
        // The destination's extension follows the source's. With a long immediate source, extlen()
        // gives 4 and the destination starts at byte 6.
        int b = xefaindx((w >> 6) & 7, (w >> 9) & 7, s, 2 + extlen(mode, reg, s, 2));
        return add(move020[a][b], 0);
    }
    case 0x4:
        if (int k = miscrow(w); k != -1)
            return k < 0 ? NOCYC : add(misc[k], 0);
        // Each of these words also matches a wider pattern below: BKPT that of PEA, LINK.L that of
        // NBCD, EXT that of MOVEM and EXTB that of LEA.
        switch (w & 0xFFF8) {
        case 0x4848: return g[G_BKPT];
        case 0x4808: return g[G_LINKL];
        case 0x4880: case 0x48C0: return misc[M_EXT];
        case 0x49C0: return g[G_EXTB];
        default: break;
        }
        switch (w & 0xFFC0) {
        case 0x4E80: return g[G_JSR] + col(E_JUMP, 2);
        case 0x4EC0: return g[G_JMP] + col(E_JUMP, 2);
        case 0x4840: return g[G_PEA] + col(E_CALC, 2);
        case 0x4800: return mode == 0 ? g[G_NBCDD] : g[G_NBCDM] + fetch(0, 2);
        case 0x4AC0: return mode == 0 ? g[G_TASD] : g[G_TASM] + col(E_CALC, 2);
        case 0x40C0: return mode == 0 ? misc[M_FRSRD] : misc[M_FRSRM] + col(E_CALC, 2);
        case 0x42C0: return mode == 0 ? misc[M_FRCCRD] : misc[M_FRCCRM] + col(E_CALC, 2);
        case 0x44C0: return misc[M_TOCCR] + fetch(1, 2);
        case 0x46C0: return misc[M_TOSR] + fetch(1, 2);
        case 0x4C00: return g[codeword(2) & 0x0800 ? G_MULSL : G_MULUL] + fetch(2, 4);
        case 0x4C40: return g[codeword(2) & 0x0800 ? G_DIVSL : G_DIVUL] + fetch(2, 4);
        default: break;
        }
        if ((w & 0xF1C0) == 0x41C0)
            return g[G_LEA] + col(E_CALC, 2);
        // CHK has its size in bits 8-7, so the ordinary size field reads 2 for the word form and 0
        // for the long form.
        if ((w & 0xF140) == 0x4100)
            return g[G_CHK] + fetch(sz == 2 ? 1 : 2, 2);
        if ((w & 0xFB80) == 0x4880) {
            int m = (w & 0x0400) != 0;
            return g[m ? G_MMR : G_MRM] + col(E_CALC, 4) + regcount * misc[m ? M_MOVEMW : M_MOVEML];
        }
        if (sz == 3)
            return NOCYC;
        switch (w & 0xFF00) {
        case 0x4000: case 0x4400: case 0x4600:
            return mode == 0 ? g[G_NEGD] : g[G_NEGM] + fetch(sz, 2);
        case 0x4200: return mode == 0 ? g[G_CLRD] : g[G_CLRM] + col(E_CALC, 2);
        case 0x4A00: return g[G_TST] + fetch(sz, 2);
        default: return NOCYC;
        }
    case 0x5:
        if (sz == 3) {
            if (mode == 1)
                return g[G_DBCC];
            if (mode == 7 && reg >= 2 && reg <= 4)
                return g[G_TRAPCC];
            return mode == 0 ? g[G_SCCD] : g[G_SCCM] + col(E_CALC, 2);
        }
        return mode <= 1 ? g[G_QR] : g[G_QM] + fetch(sz, 2);
    case 0x6: {
        unsigned c = (w >> 8) & 15;
        return g[c == 0 ? G_BRA : c == 1 ? G_BSR : G_BCC];
    }
    case 0x7:
        return g[G_MOVEQ];
    case 0x8: case 0x9: case 0xB: case 0xC: case 0xD: {
        unsigned hi = w >> 12;
        if (sz == 3) {
            if (hi == 0x8 || hi == 0xC) {
                int k = hi == 0x8 ? (w & 0x100 ? G_DIVSW : G_DIVUW) : (w & 0x100 ? G_MULSW : G_MULUW);
                return g[k] + fetch(1, 2);
            }
            unsigned s = w & 0x100 ? 2 : 1;
            return g[hi == 0xB ? G_CMPA : G_ADDA] + fetch(s, 2);
        }
        if ((w & 0x1F0) == 0x100 && (hi == 0x8 || hi == 0xC))
            return g[w & 8 ? G_BCDM : G_BCDD];
        if ((w & 0x130) == 0x100 && (hi == 0x9 || hi == 0xD))
            return g[w & 8 ? G_ADDXM : G_ADDXD];
        if (hi == 0xB && (w & 0x138) == 0x108)
            return g[G_CMPM];
        if (hi == 0xC && (w & 0x130) == 0x100)
            return misc[M_EXG];
        if (hi == 0x8 && (w & 0x130) == 0x100)
            return g[w & 0x80 ? G_UNPK : G_PACK];
        int dir = (w & 0x100) != 0;
        if (hi == 0xB)
            return dir ? (mode == 0 ? g[G_EORD] : g[G_EORM] + fetch(sz, 2)) : g[G_CMP] + fetch(sz, 2);
        return g[dir ? G_ADDM : G_ADDD] + fetch(sz, 2);
    }
    case 0xE:
        if (sz == 3) {
            if (w & 0x0800) {
                // Indexed by bits 10-8. The signed and unsigned extracts share a row, as do BFCHG,
                // BFCLR and BFSET. Operations that write the field back use the E_BFW column, the
                // others E_BFR.
                static constexpr int bf[8] = {G_BFTST, G_BFEXT, G_BFCHG, G_BFEXT, G_BFCHG, G_BFFFO,
                                              G_BFCHG, G_BFINS};
                int k = bf[(w >> 8) & 7];
                return mode == 0 ? g[k] : g[k] + col(k == G_BFCHG || k == G_BFINS ? E_BFW : E_BFR, 4);
            }
            return g[G_SHM] + fetch(1, 2);
        } else {
            static constexpr int sh[4] = {G_ASR, G_LS, G_ROX, G_RO};
            unsigned t = (w >> 3) & 3;
            // Only the arithmetic shift distinguishes left from right; the other three types have
            // one row for both directions.
            return g[t == 0 && (w & 0x100) ? G_ASL : sh[t]];
        }
    default:
        return NOCYC;
    }
}

// ---------------------------------------------------------------- 68881 and 68882

constexpr uint16_t fputab[2][64][6] = {
    {
#include "cyc/fpu881.inc"
    },
    {
#include "cyc/fpu882.inc"
    },
};
constexpr uint8_t featab[25] = {
#include "cyc/fpuea.inc"
};
enum { P_FMOVECR, P_FSAVE, P_FRESTORE, P_FNOP, P_FBCC, P_FDBCC, P_FSCC, P_FTRAPCC, P_FMOVEMC,
       P_FMOVEMD, P_COUNT };
constexpr uint16_t fpumisc[2][P_COUNT] = {
#include "cyc/fpumisc.inc"
};

// The FPU EA time of the instruction word's EA, its extension word at byte pos.
int feacycles(unsigned w, unsigned sz, int pos)
{
    unsigned mode = (w >> 3) & 7, reg = w & 7;
    if (mode == 7 && reg > 4) {
        errmsg('q', "Internal 'feacycles()' Error");
        return 0;
    }
    // Uses the 68020 EA classes, so featab must keep the row order of ea020. sz matters here only
    // for immediates.
    return featab[xefaindx(mode, reg, sz, pos)];
}

// The count of a floating-point instruction: w the F-line word, w2 the word after it.
int cycfpu(const opentry* op, unsigned w, unsigned w2)
{
    int f = fpuvar == 2;
    const uint16_t* misc = fpumisc[f];
    unsigned mode = (w >> 3) & 7, reg = w & 7;
    switch ((w >> 6) & 7) {
    case 0: {
        unsigned c = w2 >> 13;
        // Columns of fputab: 0 register, 1 integer, 2 single, 3 double, 4 extended, 5 packed. The
        // index is the FF_ source format, so FF_D (5) gives column 3.
        static constexpr int col[8] = {1, 2, 4, 5, 1, 3, 1, 0};     // by source format
        static constexpr unsigned fsz[8] = {2, 2, 2, 2, 1, 2, 0, 2};
        unsigned fmt = (w2 >> 10) & 7;
        switch (c) {
        case 0:
            // The table has 64 rows, one for each opmode 0-0x3F; an opmode with bit 6 set has no
            // row.
            return w2 & 0x40 ? NOCYC : add(fputab[f][w2 & 0x3F][0], 0);
        case 2:
            // FMOVECR must come before the opmode test: its low seven bits are a constant's offset
            // in the ROM, and bit 6 may be set.
            if ((w2 & 0xFC00) == 0x5C00)
                return misc[P_FMOVECR];
            if (w2 & 0x40)
                return NOCYC;
            return add(fputab[f][w2 & 0x3F][mode <= 1 ? 0 : col[fmt]], feacycles(w, fsz[fmt], 4));
        case 3:
            // A move to memory has no opmode in its low bits, so its counts come from the fixed
            // row 0x3D; control-register moves use 0x3E in the same way.
            return add(fputab[f][0x3D][mode <= 1 ? 0 : col[fmt]], feacycles(w, fsz[fmt], 4));
        case 4: case 5:
            // FMOVE and FMOVEM of a control register share an encoding, so the row type has to
            // decide. Only FMOVEM adds a time per register.
            if (op->op_type == T_FMOVEM)
                return misc[P_FMOVEMC] + regcount + feacycles(w, 2, 4);
            return add(fputab[f][0x3E][mode <= 1 ? 0 : 1], feacycles(w, 2, 4));
        case 6: case 7:
            return misc[P_FMOVEMD] + 3 * regcount + feacycles(w, 2, 4);
        default:
            return NOCYC;
        }
    }
    case 1:
        if (mode == 1)
            return misc[P_FDBCC];
        if (mode == 7 && reg >= 2 && reg <= 4)
            return misc[P_FTRAPCC];
        return misc[P_FSCC] + (mode == 0 ? 0 : feacycles(w, 0, 4));
    case 2: case 3:
        // FNOP is a word-sized branch on the never-true condition with a zero displacement, 0xF280
        // 0x0000 for coprocessor ID 1.
        return (w & 0x7F) == 0 && w2 == 0 && ((w >> 6) & 7) == 2 ? misc[P_FNOP] : misc[P_FBCC];
    case 4: return misc[P_FSAVE];
    case 5: return misc[P_FRESTORE];
    default: return NOCYC;
    }
}

} // namespace

int mchcycles(const opentry* op, unsigned w, unsigned w2)
{
    // Floating-point rows are counted by the FPU tables whatever cpuvar is. The word must be an
    // F-line word, as cycfpu() does not check the top nibble.
    if (op->op_type >= T_FMON && op->op_type < T_BCD) {
        if ((w & 0xF000) != 0xF000) {
            errmsg('o', "Internal Cycles Error");       // not a coprocessor word
            return 0x7FF7;
        }
        return cycfpu(op, w, w2);
    }
    // Without this test the older decoder could take such a word for another instruction: EXTB.L,
    // 0x49C0, matches its LEA pattern.
    if (op->op_type >= T_BFLD && op->op_type <= T_TRAPCC && cpuvar < 20)
        return NOCYC;       // the 68020-only rows have no earlier count
    switch (cpuvar) {
    case 0: return cyc000(0, w);
    case 8: return cyc000(1, w);
    case 10: return cyc000(2, w);
    case 20: return cyc020(w);
    default: return NOCYC;
    }
}
