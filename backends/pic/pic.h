// PIC back end: row types, operand modes, opcode tables, merge slots and state of all cores.
#pragma once
#include "qvdefs.h"
#include "bkcom.h"

// Row types of mne (op_type). Mnemonic rows hold the current core's opcode in op_value,
// patched by the core-type directive; 0xFFFFFFFF: not an instruction of the core.
enum {
    T_NONE = 50,    // no operands
    T_FD = 51,      // f,d
    T_F = 52,       // f
    T_FB = 53,      // f,b
    T_LIT = 54,     // k, 8-bit literal
    T_CLRF = 55,    // clrf: f (12/14-bit), f,d (16-bit)
    T_CLRW = 56,    // clrw
    T_CALL = 57,
    T_GOTO = 58,
    T_TRIS = 59,
    T_MOVLB = 60,
    T_MOVLR = 61,
    T_MOVFP = 62,   // f,p
    T_MOVPF = 63,   // p,f
    T_TLRD = 64,    // t,f
    T_TABLRD = 65,  // t,i,f
    T_LCALL = 66,
    T_BCC = 67,     // 20-bit conditional branches
    T_BRA = 68,     // 20-bit bra, rcall
    T_RET = 69,     // retfie, return
    T_MOVFF = 70,
    T_TBLRD = 71,
    T_DAW = 72,
    T_LFSR = 73,
    T_SETF = 74,
    T_ADDFSR = 75,
    T_ADDULNK = 76,
    T_MOVSF = 78,
    T_MOVSS = 79,
    T_SETDMM = 85,
    T_PIC = 90,     // .pic ["name"]
    T_CORE = 91,    // .picnopic .pic12bit .pic14bit .pic16bit .pic20bit, op_value 0-4
    T_PICFIX = 92,
    T_MAXRAM = 93,
    T_BADRAM = 94,
    T_PICGOTO = 95,
};

// Operand modes that parseop returns and leaves in e_mode.
enum { M_F = 30, M_W = 31, M_IMM = 40, M_DIR = 41, M_ADDR = 42 };

// Core types: 0 none, 1 12-bit, 2 14-bit, 3 16-bit, 4 20-bit.
constexpr int NCORES = 5;
constexpr uint32_t NOOP = 0xFFFFFFFF;

// One mnemonic: its row type in mne and its opcode on each core (column 0: no core).
struct picdef {
    const char* pd_name;
    uint8_t pd_type;
    uint32_t pd_op[NCORES];
};
extern const picdef picDef[];
constexpr int NPICDEF = 90;

// Processor-specific opcodes applied by the core-type directive.
struct picfix {
    const char* pf_cpu;
    const char* pf_name;
    uint32_t pf_op;
};
extern const picfix picFix[];

extern const mchreg2 picregs[];

// Merge-mode slots of mchmodes.
enum {
    G_WORD, G_K4, G_K4HI, G_K5, G_K6, G_K7, G_K8, G_K9, G_K11, G_K12, G_K13,
    G_LONG, G_REL8, G_REL11, G_LFSR, G_LONGB,
};
constexpr int gmode(int slot) { return slot << 8; }

// Cycle tables by core (core 0: no counts).
extern const cycdef* const piccyc[NCORES];

// RAM ranges refused for constant file-register operands (.maxram, .badram).
struct picrange {
    picrange* pr_next;
    picrange* pr_hnext;     // chain of equal hashes, to find a range already in the list
    uint32_t pr_low;
    uint32_t pr_high;       // inclusive
};

// Back-end state.
extern int coretype;        // 0-4, reset every pass
extern int bitsize;         // .16bit/.32bit/core width: 0, 2 or 4; reset in pass 0
extern uint32_t dmmbase;    // .setdmm bank base (cores 1-3)
extern int dmmrel;          // .setdmm base relocatable: no absolute bank check
extern int picgoto;         // .picgoto flag (read by the 20-bit core)
extern picrange* ramlist;   // newest first; filled in pass 1
extern char picname[80];    // processor name of the last .pic

int parseop(expval* e);
int picramchk(const expval* e);
void ramreset();            // from mchinit
void addrange(uint32_t lo, uint32_t hi);
void setdmm(uint32_t banksize, int relok);
