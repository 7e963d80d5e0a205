// The 78K family's operand reader (78K/0 and 78K/0S): registers, address classes, the split at
// the last comma, bit operands written byte.bit, and the .setdp/.dpgbl/.saddr/.sfr directives.
// Each back end gives its mode numbers, its register tables and its left probe through k78par.
// The encoder pieces both instruction sets share follow at the end (k78enc.cpp).
#pragma once
#include "bkcom.h"

// In their own namespace: other readers in this library have a parseop too.
namespace k78 {

// The mode numbers of one back end. indr is 0 where [pair+register] does not exist.
struct k78modes {
    int r8;     // 8-bit register
    int rp;     // register pair
    int spec;   // special register
    int ind;    // [pair]
    int indb;   // [pair+byte]
    int indr;   // [pair+register]
    int imm;    // #e
    int saddr;  // 0xFE20-0xFEFF
    int both;   // 0xFF00-0xFF1F: saddr or sfr by .saddr/.sfr
    int sfr;    // 0xFF20-0xFFCF, 0xFFE0-0xFFFF, or in the .setdp area
    int excl;   // !e
    int a16;    // any other address
};

struct k78par {
    k78modes m;
    const mchreg4* regs;    // 8-bit registers
    const mchreg4* pairs;   // register pairs
    const mchreg4* specs;   // special registers
    // The left probe of a bit operand with several points: 1 when a register written as the
    // byte part (mode r8, rp or spec, inbr nonzero inside brackets) probes true.
    int (*lprobe)(int mode, int code, int inbr);
    // The text for a bit operand [pair].b with a pair other than HL; null: the form is simply
    // not accepted ("Invalid Addressing Mode.").
    const char* bithl;
};

extern const k78par* k78p;  // the back end's parameters, set by its mchinit
extern arearec* dparea;     // the .setdp area, or null
extern int bothmode;        // what mode "both" stands for: saddr or sfr

// Pass start: the parameters, the .setdp area none, "both" taken as saddr.
void k78init(const k78par* p);

// Reads one operand at lineptr: the mode, the register code in *code (0 for other forms) and
// the expression in e. 0 when the operand was refused (reported, the operands skipped).
int parseop(expval* e, uint16_t* code);

// The class of an address expression: saddr, both, sfr or a16.
int addrclass(const expval* e);

// The mode "both" as saddr or sfr by the current choice; other modes unchanged.
inline int bysel(int mode) { return mode == k78p->m.both ? bothmode : mode; }

// One operand as an encoder holds it: mode, register code and expression.
struct k78op {
    expval e;
    uint16_t c;
    int m;
};
int getop(k78op* o);                // parseop into o; its mode
int getop2(k78op* d, k78op* s);     // two operands and the comma; 0 when one was refused

// The operands of ror, rorc, rol, rolc: A, then optionally ",1". 1 when right; else reported
// and refused, 0.
int rotops();

// The split at the last comma: lastsplit parses the operand after the last ',' of the operand
// text into t (mode returned, 0 when there is no comma, -1 when refused) and cuts the text at
// that comma, so that the operand before it can be read; lastend puts the comma back and the
// cursor at the end of the operand text. The operands reach to the comment: text left after
// either of them is a 'q' error (lastrest for the first), never a further statement.
struct k78cut {
    int mark;   // restore-list depth before the cut
    char* end;  // end of the operand text
    int cut;    // 1 when the comma was cut
};
int lastsplit(k78cut* c, expval* t, uint16_t* code);
// After the operand before the comma was read: a 'q' error when text is left before the comma.
void lastrest(const k78cut* c);
void lastend(const k78cut* c);

// A bit operand: the byte part (mode returned, register code in *code, expression in by) and
// the bit part (expression in bit, its mode in *bitmode: imm for a bit number). 0 when refused.
int bitsplit(expval* by, uint16_t* code, expval* bit, int* bitmode);

// The directives: .setdp [base][,area], .dpgbl name[,name...], .saddr and .sfr (mode: the
// mode "both" stands for from then on).
void dosetdp();
void dodpgbl();
void dosel(int mode);

// ---------------------------------------------------------------- encoder pieces (k78enc.cpp)

extern const char* const mbad;      // "Invalid Addressing Mode."
extern const char* const monlya;    // "A is the only 8-Bit register allowed."
extern const char* const mpsw;      // "PSW is the only special register allowed."
extern const char* const mhl;       // "HL is the only 16-Bit register allowed."
extern const char* const mcy;       // "CY is the only special register allowed."

// A refused form: reported with 'a', nothing written, the rest of the operands skipped.
void bad(const char* text = mbad);
inline void code(uint32_t op) { outabs1(op & 0xFF); }

inline int isa(const k78op* o) { return o->m == k78p->m.r8 && o->c == 1; }
inline int isax(const k78op* o) { return o->m == k78p->m.rp && o->c == 0; }
inline int isaddr(int m) { return m >= k78p->m.saddr && m <= k78p->m.a16; }
inline int isword(int m) { return m == k78p->m.excl || m == k78p->m.a16; }

// saddr: the low byte of the address, no check; sfr: the low byte, with the paged relocation
// mode when relocatable; byte: an 8-bit value; offset: the byte of [HL+byte], 0-255 checked;
// word: a 16-bit value.
void outsaddr(expval* e);
void outsfr(expval* e);
void outbyte(expval* e);
void outoff(expval* e);
void outword(expval* e);
// A 16-bit memory operand: an absolute odd address gives 'a' "Address must be even.".
void even(const expval* e);

// [pair] with DE (0) or HL (1); another pair reported, -1.
int dehl(const k78op* o);
// [HL] or [HL+byte]: 1; another pair reported, 0.
int hlonly(const k78op* o);

// The bytes of a bit form: an optional prefix, the opcode the bit number is merged into
// (through slot bitslot, bits 4-6) and what follows: 0 nothing, 1 the PSW address 0x1E, 2 the
// saddr byte, 3 the sfr byte, 4 a form the instruction does not have.
struct bitenc { uint8_t pre, op, tail; };
// Rows of five forms in the order A.b, PSW.b, [HL].b, saddr.b, sfr.b.
// The bit operand at lineptr encoded by its row (cut: the last-comma split it stands before,
// or null; target: the branch target after it, or null); 0 when refused.
int bitop(const bitenc* row, int bitslot, const k78cut* cut = nullptr, expval* target = nullptr);
// A bit operand, then the branch target after the last comma (bt, bf, btclr).
void bitbranch(const bitenc* row, int bitslot);
// CY as the whole operand of set1 and clr1: op written; another special register reported.
// 0 when the operand is no special register, with lineptr unmoved.
int cyonly(uint32_t op);

// The mov forms on memory addresses and PSW, by their opcodes: saddr,#byte and sfr,#byte;
// A,saddr, A,sfr, A,addr16; saddr,A, sfr,A, addr16,A. PSW takes the saddr forms with the
// address 0x1E. dm and sm are the modes with the .saddr/.sfr choice applied. 1 when the
// operands were one of these forms (written, or reported), else 0.
struct movcodes { uint8_t imsa, imsf, ldsa, ldsf, ldw, stsa, stsf, stw; };
int movmem(k78op* d, k78op* s, int dm, int sm, const movcodes* t);

// Handlers shared by the two instruction sets: the opcode (k) and the register-pair step.
void doxchw(uint32_t k, int step);              // AX,rp and rp,AX: k + step x rp
void doincw(uint32_t k, int step);              // rp: k + step x rp
void dopush(uint32_t k, int step, int psw);     // rp: k + step x rp; PSW: psw
void donot1(uint32_t k);                        // CY
void docall(uint32_t k);                        // !addr16 or addr16: k word
void docallt(uint32_t k, int slot);             // [addr]: k + (addr AND 3E) through slot
void dobcc(uint32_t k);                         // address: k rel
void doaluw(uint32_t k, const char* text);      // AX,#word: k word; else text
// br AX (ax: one or two bytes, low first, axn of them), !addr16 (abs word), address (rel).
void dobr(uint32_t ax, int axn, int abs, int rel);
// dbnz C,target | c rel |, B,target | b rel |, saddr,target | sa saddr rel |.
void dodbnz(int c, int b, int sa);

}  // namespace k78
