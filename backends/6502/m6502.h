// 6502 back end: row types, addressing-mode codes, instruction-set flags and tables.
#pragma once
#include "qvdefs.h"
#include "m65com.h"

// Row types of the operation table (op_type).
enum {
    T_SETDP = 30,
    T_DPGBL = 31,
    T_R6500 = 32, T_R65F11 = 33, T_R65C00 = 34, T_R65C02 = 35,    // variant directives
    T_INH = 60,     // inherent
    T_BRA = 61,     // relative branch
    T_JSR = 62,
    T_JMP = 63,
    T_GRP1 = 64,    // adc and cmp eor lda ora sbc sta
    T_SHF = 65,     // asl lsr rol ror dec inc
    T_BIT = 66,
    T_CPXY = 67,    // cpx cpy
    T_LDSTX = 68,   // ldx stx
    T_LDSTY = 69,   // ldy sty
    T_BBR = 70,     // bbr0-7 bbs0-7 (R65F11)
    T_RMB = 71,     // rmb0-7 smb0-7 (R65F11)
    T_BRAL = 72,    // bra (R65C00)
    T_PHPL = 73,    // phx phy plx ply (R65C00)
    T_MUL = 74,     // mul (R65C00, not the 65C02)
    T_STZ = 75,     // stz (65C02)
    T_TSB = 76,     // trb tsb (65C02)
};

// Addressing-mode codes returned by parseop (also left in e_mode).
enum {
    M_IMM = 40,     // #expr
    M_ACC = 41,     // a, or no operand
    M_IND = 42,     // (expr)
    M_INDX = 43,    // (expr,x)
    M_INDY = 44,    // (expr),y
    M_ABS = 50, M_ZP = 51,
    M_ABSX = 52, M_ZPX = 53,
    M_ABSY = 54, M_ZPY = 55,
};

// Instruction-set flags: the 6500 set is always there.
constexpr uint16_t F6500 = 0x01, F65F11 = 0x02, F65C00 = 0x04, F65C02 = 0x08;
extern uint16_t isets;              // the flags of the variant in force
extern uint16_t autodpcnst;         // an absolute address 0..255 takes the zero-page form
extern uint16_t autodpsmbl;         // an address of the .setdp area takes the zero-page form

extern const m65col m6502col[];     // encoding columns of the group rows
// Cycles by opcode of each instruction set; 0x80 = the set lacks the opcode.
extern const uint8_t cyc6500[256], cyc65f11[256], cyc65c00[256], cyc65c02[256];

int parseop(expval* e);
int autodp(const expval* e, int mode);
int mchopt(const char* word, int value);
