// The 78K family's operand reader (78K/0 and 78K/0S): registers, address classes, the split at
// the last comma, bit operands written byte.bit, and the .setdp/.dpgbl/.saddr/.sfr directives.
// Each back end gives its mode numbers, its register tables and its left probe through k78par.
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

}  // namespace k78
