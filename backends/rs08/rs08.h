// RS08 back end: row types, addressing-mode codes, merge slots, the register and cycle tables.
#pragma once
#include "qvdefs.h"
#include "m68lin.h"

// Row types of the operation table (op_type).
enum {
    T_TINY = 50,    // inc dec add sub: tiny form in the opcode, by the tiny opcode
    T_CLR = 51,     // clr: short form, by the short opcode
    T_LDST = 52,    // lda sta: short form, by the short opcode
    T_MEM = 53,     // cmp sbc and eor adc ora, by the direct opcode
    T_BRA = 54,     // relative branch
    T_BRN = 55,     // brn: the displacement byte is always 0
    T_JMP = 56,     // jmp jsr: two-byte address
    T_BSET = 57,    // bset bclr bit,operand
    T_BRSET = 58,   // brset brclr bit,operand,target
    T_CBEQ = 59,    // cbeq [a,]operand,target
    T_CBEQA = 60,   // cbeqa operand,target
    T_CBEQX = 61,   // cbeqx target
    T_DBNZ = 62,    // dbnz operand,target
    T_DBNZA = 63,   // dbnza target
    T_DBNZX = 64,   // dbnzx target
    T_MOV = 65,     // mov source,destination
    T_LDX = 66,     // ldx operand: move to X
    T_STX = 67,     // stx operand: move from X
    T_TST = 68,     // tst operand
    T_TSTX = 69,    // tstx
    T_INH = 70,     // inherent: the opcode alone
    T_INH2 = 71,    // two fixed bytes
    T_ACC = 72,     // accumulator only: the operand must be A
};

// Addressing-mode codes returned by parseop (also left in e_mode).
enum {
    M_A = 40,       // A
    M_X = 41,       // X (memory location 0x0F)
    M_IX = 42,      // ,x
    M_DX = 43,      // D[X] (memory location 0x0E)
    M_IMM = 44,     // #expr
    M_TINY = 45,    // absolute address 0x00-0x0F
    M_SHORT = 46,   // absolute address 0x10-0x1F
    M_FORCE = 47,   // <*expr: forced tiny or short
    M_DIR = 48,     // absolute address 0x20-0xFF, or *expr
    M_EXT = 49,     // any other address
};

// Merge slots of mchmodes: slot 1 is the bit number of the shared frame (M68BITSLOT).
enum { G_TINY = 2, G_SHORT = 3 };

extern const mchreg4 rs08reg[];         // a, x
extern const uint8_t opcycles[256];     // RS08 cycles by opcode; 0x80 = no count

int parseop(expval* e);
