// AVR back end: row types, operand modes, device restrictions, tables and state.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types of mne (op_type). The mnemonic rows carry the published opcode in op_value.
enum {
    T_INH = 50,     // no operands
    T_IMM = 51,     // Rd,K with Rd 16-31
    T_CBR = 52,     // cbr Rd,K: andi with the complement of K
    T_ADIW = 53,    // adiw, sbiw Rd,K with Rd 24/26/28/30
    T_ONE = 54,     // Rd
    T_TWIN = 55,    // Rd written into both register fields
    T_TWO = 56,     // Rd,Rr
    T_SER = 57,     // ser Rd with Rd 16-31
    T_SREG = 58,    // bclr, bset s
    T_BLD = 59,     // bld, bst Rd,b
    T_BRC = 60,     // conditional branches k
    T_BRBS = 61,    // brbc, brbs s,k
    T_SBRC = 62,    // sbrc, sbrs Rd,b
    T_JMP = 63,     // jmp, call k
    T_RJMP = 64,    // rjmp, rcall k
    T_IOB = 65,     // cbi, sbi, sbic, sbis A,b
    T_IN = 66,      // in Rd,A
    T_OUT = 67,     // out A,Rr
    T_LD = 68,      // ld Rd,ptr
    T_LDD = 69,     // ldd Rd,Y+q / Z+q
    T_ST = 70,      // st ptr,Rr
    T_STD = 71,     // std Y+q,Rr / Z+q,Rr
    T_LDS = 72,     // lds Rd,k
    T_STS = 73,     // sts k,Rr
    T_MOVW = 74,    // movw Rd,Rr, even registers
    T_MUL = 75,     // mul Rd,Rr
    T_MULS = 76,    // muls Rd,Rr, 16-31
    T_MULSU = 77,   // mulsu, fmul, fmuls, fmulsu, 16-23
    T_LPM = 78,     // lpm [Rd,Z / Rd,Z+]
    T_ELPM = 79,    // elpm [Rd,Z / Rd,Z+]
    T_AVR4K = 80,   // .avr_4k value
    T_DEVICE = 90,  // device select; op_value is the device's mask bit
};

// Addressing modes that parseop leaves in e_mode.
enum { M_REG = 30, M_IMM = 31, M_STAR = 32, M_EXPR = 33, M_PTR = 34 };

// op_flags of a mnemonic row: the low bits index avrrefuse (0 = allowed everywhere);
// F_SIGNEDK lets subi and sbci take K from -128.
constexpr uint8_t F_REFUSE = 0x1F, F_SIGNEDK = 0x80;

// Device restriction classes, the index into avrrefuse. Each lpm/elpm class is followed by
// the class of its form with operands.
enum {
    RF_NONE, RF_IJMP, RF_EIJMP, RF_ICALL, RF_EICALL, RF_BREAK, RF_SPM, RF_ADIW, RF_PUSH,
    RF_JMP, RF_LD, RF_LDD, RF_ST, RF_STD, RF_LDS, RF_STS, RF_MOVW, RF_MUL, RF_MULS, RF_FMUL,
    RF_LPM, RF_LPMOP, RF_ELPM, RF_ELPMOP, RF_COUNT
};
static_assert(RF_COUNT <= F_REFUSE + 1);
static_assert(RF_LPMOP == RF_LPM + 1 && RF_ELPMOP == RF_ELPM + 1);

// One restriction class: the devices that lack the instruction and the refusal text.
struct avrrf {
    uint8_t rf_class;       // its RF_ value, checked against the row's position
    uint32_t rf_devices;
    const char* rf_text;
};
extern const avrrf avrrefuse[RF_COUNT];

// Devices, by index 1-22 (entry 0 unused): the name shown in the title.
constexpr int NDEVICES = 22;
extern const char* const devname[NDEVICES + 1];

// Register keywords: r0-r31, then the pointer keywords with their ld/st pointer codes
// (bit 12 turns the ld/st base 0x8000/0x8200 into 0x9000/0x9200).
extern const mchreg4 avrregs[33];
extern const mchreg4 avrptrs[10];
constexpr int PTR_Z = 0x0000, PTR_ZINC = 0x1001;

// Cycle counts by the high byte of the first instruction word; CYC_RULE: computed from the word.
constexpr uint8_t CYC_RULE = 0x7F;
extern const uint8_t avrcycles[256];
extern const cycdef avrcycdef;

// Merge-mode slots of mchmodes.
enum { G_WORD, G_K8, G_K6, G_BR7, G_JMP22, G_IO6, G_IO5, G_DISP6, G_REL12 };
constexpr int gmode(int slot) { return slot << 8; }

// Back-end state (reset by mchinit).
extern uint32_t devmask;    // mask bit of the selected device, 0 = none
extern int bitsize;         // machine bit size from .16bit/.32bit: 0, 2 or 4
extern int avr4k;           // .avr_4k: relative jumps wrap around a 4K-word program

int parseop(expval* e);
int getreg(int lo, int hi, int step, const char* text);
int getbit();
void chkval(expval* e, int32_t lo, int32_t hi, uint32_t mask, const char* rangetext,
            const char* modetext);
int avrcyc(uint32_t w);     // the count of a word with a CYC_RULE entry, or 0x80
