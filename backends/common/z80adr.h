// The Z80 family's operand reader, index prefixes, register-operand encoder and cycle-chain layout.
#pragma once
#include "bkcom.h"

// The shared names live in their own namespace: the 8051 reader in this library has a parseop too.
namespace z80f {

// Addressing-mode codes left in e_mode by parseop; encoders compute with these values.
enum {
    ZM_BAD = 0,     // an operand no instruction accepts
    ZM_EXPR = 1,    // expression without '#'
    ZM_IMM = 30,    // '#' expression
    ZM_R8 = 31,     // b c d e h l a: 0-5, 7
    ZM_SPEC = 32,   // special register (i 0x47, r 0x4F, ...)
    ZM_RR = 33,     // register pair: bc 0, de 1, hl 2, sp 3, ix 5, iy 6 (Rabbit: af)
    ZM_AF = 34,     // af / af' (Rabbit: a pair)
    ZM_ALT = 35,    // Rabbit: af' bc' de' hl'
    ZM_IXH = 37,    // ixh ixl
    ZM_IYH = 38,    // iyh iyl
    ZM_PR8 = 40,    // 40 + n: 8-bit register in parentheses; "(c)" is 41
    ZM_PRR = 50,    // 50 + n: pair in parentheses
    ZM_PHL = 52,    // (hl)
    ZM_PSP = 53,    // (sp)
    ZM_PIX = 55,    // (ix+d), d(ix)
    ZM_PIY = 56,    // (iy+d), d(iy)
    ZM_PEXP = 57,   // (expression): memory address or port
};

// One register table in a column's search order.
struct z80regtab {
    const mchreg4* zt_regs; // null ends the list
    uint8_t zt_mode;        // mode of a register found here (outside parentheses)
    uint8_t zt_gate;        // bit of zdeny that refuses these registers (0: never refused)
    uint8_t zt_paren;       // in parentheses: 0 allowed, 1 mode 0 silently, 2 mode 0 with parenmsg
};

// The per-back-end differences of the shared operand reader.
struct z80col {
    const z80regtab* zc_bare;   // search order without parentheses
    const z80regtab* zc_paren;  // search order in parentheses
    int zc_parenlet;            // letter for a register refused in parentheses
    const char* zc_parenmsg;    // its text, or null
    int zc_closelet;            // letter of "Missing ')'."
    const char* zc_dixnone;     // d(..) without a pair inside
    const char* zc_dixbad;      // d(..) with a pair that takes no displacement
    int zc_dixreg;              // 1: a register before '(' is reported with zc_dixbad
    const char* zc_hldmsg;      // (hl) written with a displacement in rform, or null
    uint16_t zc_disppairs;      // bit n: pair value n takes a displacement (ix 5, iy 6)
    uint16_t zc_dispmode;       // output mode of displacement bytes
    const char* zc_gatemsg[4];  // text for gate bit 1 << i
};

extern const z80col* zcol;  // column of the running back end, set by mchinit
extern int zdeny;           // gate bits refused in the current processor mode
extern const char* zpfxmsg; // rform with a prefix byte is reported with this text, or null
extern int zpfxseen;        // set when a prefix (CB, DD, ED, FD) was written for the statement

int parseop(expval* e);
int ixprefix(int v);
int rform(int pfx, int op, expval* e, int immok);
// rform without an immediate form, whose opcode byte takes the value b through outrelm1 with the
// merge mode (a bit number that may be relocatable, merged into bits 3-5).
int rformm(int pfx, int op, expval* e, expval* b, int mode);
void zpfx(int b);           // writes a prefix byte and notes it in zpfxseen

// Encoder steps the back ends share (z80enc.cpp).
int zcond(const mchreg4* conds);    // an optional condition and its comma; -1 when none
void zexpr(expval* e);              // a plain expression
void zedop(int b);                  // | ED | b |
void zword(expval* e);              // a 16-bit value (mode 0)
void zbyte(expval* e, int mode);    // an 8-bit value with the output mode
int zjpcc(int op, const mchreg4* conds);   // 1 when jp cc,nn was written
int zadd16(int kind, int rd, const expval* s, int pairmode, const char* idxmsg);
void zjr(int op, const mchreg4* conds, const char* ccmsg);  // jr (conds) and djnz (null)
void zret(int op, const mchreg4* conds, const char* msg);
int zrstval(const char* msg);      // 0x00-0x38, or -1 when refused
void zim(const char* msg);
int zinout0(int in, void (*port)(expval* e));   // 1 when encoded, 0 for another form
int ztstio(int op);                             // 1 when encoded

// Cycle chain (cycdef of bkcom.h): pages 1-4 (CB, DD, ED, FD) are indexed by the second code
// byte, pages 5 and 6 (DD CB, FD CB) by the fourth, the opcode behind the displacement.
constexpr int ZPAGES = 6;
extern const uint8_t zpagepos[ZPAGES];

}  // namespace z80f
