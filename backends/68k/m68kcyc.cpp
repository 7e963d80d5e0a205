// 68000-family cycle counts: the maker's execution-time tables, indexed by the fields of the
// assembled instruction word.
#include "qvasm.h"
#include "m68k.h"

namespace {

constexpr int NOCYC = 0x4000;

// Table rows, in the order of the data files.
enum { S_ADD, S_AND, S_CMP, S_DIVS, S_DIVU, S_EOR, S_MULS, S_MULU, S_OR, S_SUB };
enum { I_ADDI, I_ADDQ, I_ANDI, I_CMPI, I_EORI, I_MOVEQ, I_ORI, I_SUBI, I_SUBQ };
enum { U_CLR, U_NBCD, U_NEG, U_NEGX, U_NOT, U_SCC, U_TAS, U_TST };
enum { K_BCHG, K_BCLR, K_BSET, K_BTST };
enum { B_BCC, B_BRA, B_BSR, B_DBCC };
enum { J_JMP, J_JSR, J_LEA, J_PEA, J_MMR, J_MRM };
enum { X_ABCD, X_SBCD, X_ADDX, X_SUBX, X_CMPM };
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
constexpr uint16_t stdtab[3][10][8] = {
#include "cyc/std.inc"
};
constexpr uint16_t immtab[3][9][8] = {
#include "cyc/imm.inc"
};
constexpr uint16_t onetab[3][8][6] = {
#include "cyc/one.inc"
};
constexpr uint16_t shifttab[3][3] = {
#include "cyc/shift.inc"
};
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
    return 7 + (int)reg;
}

// A base of 0 is a form the table does not hold: no count.
int add(int base, int extra) { return base ? base + extra : NOCYC; }

// Single-operand row r at size sz on EA class s: register column or memory column plus EA.
int single(int v, int r, unsigned sz, int s)
{
    const uint16_t* t = onetab[v][r];
    return s <= 1 ? add(t[sz], 0) : add(t[3 + sz], eatab[v][s][sz]);
}

// The 68000, 68008 and 68010 count of the instruction word w.
int cyc000(int v, unsigned w)
{
    const uint16_t(*ea)[3] = eatab[v];
    const uint16_t* misc = misctab[v];
    unsigned sz = (w >> 6) & 3;
    unsigned mode = (w >> 3) & 7;
    auto src = [&] { return eaclass(mode, w & 7); };
    switch (w >> 12) {
    case 0x0: {
        if (w & 0x0100) {
            if (mode == 1)      // MOVEP
                return misc[w & 0x40 ? M_MOVEPL : M_MOVEPW];
            int s = src();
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
        if ((w & 0x3F) == 0x3C)  // to CCR or SR
            return (op == 0 || op == 1 || op == 5) ? misc[M_LOGSR] : NOCYC;
        static constexpr int imm[8] = {I_ORI, I_ANDI, I_SUBI, I_ADDI, 0, I_EORI, I_CMPI, 0};
        int s = src();
        const uint16_t* r = immtab[v][imm[op]];
        return s == 0 ? add(r[sz], 0) : add(r[5 + sz], ea[s][sz]);
    }
    case 0x1: case 0x2: case 0x3: {
        static constexpr int msz[4] = {0, 0, 2, 1};
        int s = src();
        int d = eaclass((w >> 6) & 7, (w >> 9) & 7);
        return add(movetab[v][msz[(w >> 12) & 3]][s][d], 0);
    }
    case 0x4:
        if (w == 0x4AFC)
            return misc[M_ILLEGAL];
        switch (w & 0xFFF8) {
        case 0x4E40: case 0x4E48: return misc[M_TRAP];
        case 0x4E50: return misc[M_LINK];
        case 0x4E58: return misc[M_UNLK];
        case 0x4E60: case 0x4E68: return misc[M_USP];
        case 0x4E70: case 0x4E78: {
            static constexpr int z[12] = {M_RESET, M_NOP, M_STOP, M_RTE, M_RTD, M_RTS, M_TRAPV,
                                          M_RTR, -1, -1, M_MOVECR, M_MOVECC};
            int k = (int)(w & 15);
            return k < 12 && z[k] >= 0 ? add(misc[z[k]], 0) : NOCYC;
        }
        case 0x4840: return misc[M_SWAP];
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
            int extra = r != S_CMP && lng && (s <= 1 || s == 11) ? 2 : 0;
            return add(stdtab[v][r][6 + lng], ea[s][1 + lng] + extra);
        }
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
        if (hi == 0x8 && (w & 0x1B0) == 0x100)                         // PACK, UNPK
            return NOCYC;
        int s = src();
        int dir = (w & 0x100) != 0;
        int r = hi == 0x8 ? S_OR : hi == 0x9 ? S_SUB : hi == 0xC ? S_AND : hi == 0xD ? S_ADD
                : dir ? S_EOR : S_CMP;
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
        return shifttab[v][sz == 2] + (w & 0x20 ? 0 : 2 * regcount);
    default:
        return NOCYC;
    }
}

} // namespace

int mchcycles(const opentry* op, unsigned w, unsigned)
{
    if (op->op_type >= T_FMON && op->op_type < T_BCD)
        return NOCYC;
    switch (cpuvar) {
    case 0: return cyc000(0, w);
    case 8: return cyc000(1, w);
    case 10: return cyc000(2, w);
    default: return NOCYC;
    }
}
