// 68000-family operands: register tables, the effective-address parser and extension words.
#pragma once
#include "bkcom.h"

// EA codes: the 6-bit field, register number ORed in by the encoder for modes 0-6.
enum {
    EA_DN = 0x00, EA_AN = 0x08, EA_IND = 0x10, EA_INC = 0x18, EA_DEC = 0x20, EA_DSP = 0x28,
    EA_IDX = 0x30, EA_ABSW = 0x38, EA_ABSL = 0x39, EA_PCD = 0x3A, EA_PCX = 0x3B, EA_IMM = 0x3C,
    EA_FPN = 0x40, EA_FIMM = 0x7C,
};

// Extension-information bits (the 68020 extension word layout).
constexpr uint16_t X_AN = 0x8000, X_LONG = 0x0800, X_FULL = 0x0100, X_BS = 0x0080,
                   X_IS = 0x0040, X_BDSZ = 0x0030, X_POST = 0x0004, X_ODSZ = 0x0003;

// What the processor family of the linking back end accepts; the back end points eaf at one.
struct eafeat {
    uint8_t ef_020;     // 68020 forms: long displacements and their sizing across the passes
    uint8_t ef_scale;   // index scaling without a warning
    uint8_t ef_full;    // the memory-indirect full format and displacement size suffixes
    uint8_t ef_scale8;  // the scale *8
    const char* ef_nsc; // warning for a scale where ef_scale is 0
    const char* ef_nfull; // warning for a full-format operand where ef_020 is 0
    const char* ef_scmsg; // error for a scale value not allowed
};
extern const eafeat* eaf;            // the rules of the selected processor

// One parsed operand.
struct eaop {
    expval e1;          // displacement, base displacement, address or immediate
    expval e2;          // outer displacement
    int ea;             // EA code
    int reg;            // register number, or the mode-7 out-value
    int page;           // absolute short: 0 constant, 1 page-0 area, 2 page-0xFFFF8000 area
    uint16_t xinfo;     // extension information
    int form;           // chosen form (set by eaform): 0 none yet, else 1 + bits
    int sz;             // extension bytes of the chosen form
    int size;           // operand size of the instruction: 0 byte, 1 word, 2 long
};

// Register tables (6-character names).
extern const mchreg6 regdn[], regdnw[], regdnl[], regan[], reganw[], reganl[], regspec[],
    regctl[], regpc[], regfp[], regfpc[];

// Parser state.
extern int autodpcnst, autodpsmbl;  // .enabl options, on at each pass start
extern arearec* dploarea;           // page-0 area of .setdp
extern arearec* dphiarea;           // page-0xFFFF8000 area of .setdp
extern arearec* dpcurarea;          // area of the last direct-page record written
extern uint32_t eastart;            // "." when machine was entered
extern formbits m68form;            // operand forms of the 68000 family across the scans

void eareset();                     // pass start: the state above
int parseop(eaop* o, int size);     // the EA code; size 0 byte, 1 word, 2 long
int mchxn();                        // index register and scale: extension bits 15-9
int autodp(const expval* e, int* page);
int eafield(const eaop* o);         // the 6-bit field of the instruction word
int eaform(eaop* o, int extoff);    // decides the form once; returns the extension bytes
int mchext(eaop* o, int extoff, uint32_t word, int write);
int isreg(int c);                   // 1 for a name character after a register name
// The name at p (blanks not skipped) read as a row of regdn, regdnw, regdnl, regan, reganw,
// reganl or regpc: that table (or nullptr), the register number in *n, the name's length in *len.
const mchreg6* regname(const char* p, int* n, int* len);
int regfind(const mchreg6* t);     // kwfindb6 with a direct match for the Dn, An and pc tables
void bselpeek();                   // bselswap(0) when a "<#" or ">#" may stand at the cursor
