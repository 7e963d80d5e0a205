// Routines shared by back ends: keyword lookup, PC-relative displacements, long-form bits, ranges.
#pragma once
#include "qvasm.h"

// Register and keyword tables: the name NUL-padded to the table's width, then the code.
// A row whose name begins with NUL ends the table.
struct mchreg2 { char name[2]; uint16_t code; };
struct mchreg4 { char name[4]; uint16_t code; };
struct mchreg5 { char name[5]; uint16_t code; };
struct mchreg6 { char name[6]; uint16_t code; };
struct mchreg8 { char name[8]; uint16_t code; };
struct mchreg10 { char name[10]; uint16_t code; };
// Rows with a 32-bit class mask in place of the code (variant G).
struct mchregg { char name[8]; uint32_t mask; };

// Back-end variables that the keyword lookups write.
extern uint16_t lastreg;    // B variants: the code of the register found
extern uint16_t kwacc;      // D6: operand accumulator, cleared by the back end per operand
extern uint16_t kwflags;    // D4 (68HC12): post-byte flag word, cleared per operand
extern uint8_t postbyte;    // D4 (6809): post-byte accumulator, cleared per operand
extern int kwregno;         // F4: register number of the keyword found

// A merge map built at compile time: value bits lo..lo+n-1 to word bits to..to+n-1 (and a
// second field lo2.. to to2.. when n2 is given); entry i is 0x80 | the word bit for a covered
// value bit, i for the others.
struct fieldmap {
    uint8_t m[32];
    constexpr fieldmap(int lo, int n, int to, int lo2 = 0, int n2 = 0, int to2 = 0) : m()
    {
        for (int i = 0; i < 32; ++i)
            m[i] = (uint8_t)(i >= lo && i < lo + n      ? 0x80 | (to + i - lo)
                             : i >= lo2 && i < lo2 + n2 ? 0x80 | (to2 + i - lo2)
                                                        : i);
    }
};

// Merge mode of slot 0 in most back ends: value bit i goes to instruction bit i, 16 bits.
extern const uint8_t bkwordmap[32];
extern moderec bkwordmode;

int kwmatch(const char* kw);

// kwfind variants, by result convention and name width. All skip blanks and tabs first and try
// the rows in order; on no match all but E restore lineptr to before the blanks.
int kwfinda2(const mchreg2* t);     // code, or 0
int kwfinda4(const mchreg4* t);
int kwfinda8(const mchreg8* t);
int kwfindb6(const mchreg6* t);     // code to lastreg, 1; or 0
int kwfindb4(const mchreg4* t);
int kwfindb10(const mchreg10* t);
int kwfindc4(const mchreg4* t, uint16_t* code);     // code through the pointer, 1; or 0
int kwfindd6(const mchreg6* t);     // kwacc |= code, returns kwacc; or 0
int kwfindd4hc12(const mchreg4* t); // kwflags |= code | 0x8000, returns code | 0x8000; or 0
int kwfindd4m09(const mchreg4* t);  // postbyte |= code | 0x80, returns code; or 0
int kwfinde2(const mchreg2* t);     // code, or -1 with lineptr left after the blanks
int kwfinde5(const mchreg5* t);
int kwfindf4(const mchreg4* t);     // code and kwregno (see bkcom.cpp); or 0
uint32_t kwfindg(const mchregg* t); // mask, or 0

int pcdisp(expval* e, uint16_t* disp, int n);
int samearea(expval* e);
void absref(expval* e);
// text: the message of a displacement out of range, by default the family's common one.
int mchbr8(expval* e, const char* text = "Branching Range Exceeded.");
int ovrsize(const expval* e, int n);

// Long-form bit table: one bit per variable-length operand, in source order.
constexpr int FORMSMALL = 512, FORMLARGE = 2048;
struct formbits {
    uint16_t fb_words[FORMLARGE];
    int fb_cap;             // words in use: FORMSMALL or FORMLARGE
    uint16_t* fb_ptr;       // current word
    uint16_t fb_mask;       // current bit
    uint32_t fb_at[FORMLARGE * 16]; // by an operand's first bit: formdisp's point in the last scan
    uint32_t fb_from;       // formdisp's point in this scan, kept by the next formsize
    int fb_pend;            // fb_from is to be kept
    int fb_scan;            // sizing scans begun
    int fb_all;             // this scan takes every longest form
};

void formbitrewind(formbits* f, int cap, int clear);  // first bit; clear: all bits 0
int formbitput(formbits* f, int flag);
int formbitget(formbits* f);

// Forms that settle, for every back end that sizes operands across the scans: mchinit calls
// formstart; each variable-length operand, in source order and in every pass, takes the form
// (0 shortest .. top) that formsize(f, top, want) returns for the form its values need (one
// whose form the source fixes, formfixed), a value in the current area with its displacement
// through formdisp first (want 0 when that gives 0). A form only grows from scan to scan, so
// the scans end; pass 2 reads the last scan's.
void formstart(formbits* f, int cap);
int formsize(formbits* f, int top, int want);
int formfixed(formbits* f, int top, int form);  // the bits as formsize; form (pass 0: top)
// d, measured from the point from in this scan to e (a value in the current area): for a
// value of the previous scan (e_old: a label further on) measured from where the point stood
// then. 0 when not known yet: such a value in the first sizing scan. Pass 1 only; else 1.
int formdisp(formbits* f, const expval* e, uint32_t from, int32_t* d);

// ---------------------------------------------------------------- statement helpers (bkstmt.cpp)

// Call first in every mchinit: starts the pass with an empty restore list. rstrun must run after
// every line, also after a 'q', before the line is listed: the core's line hook.
void bkinit();

// '<#' and '>#' at the operand (leading blanks skipped) are exchanged into '#<' and '#>' in the
// line buffer, so that the byte-select operator applies to the immediate value; with blanks
// nonzero, blanks and tabs may stand between the two. lineptr does not move. 1 when exchanged.
int bselswap(int blanks);

// Cycle finishing, the common scheme. A statement's code is the bytes it captured; positions
// count from its first byte, so a label or data before it on the line does not count.
struct cycdef {
    const uint8_t* ct_base;          // 256 entries
    int ct_pos;                      // position of the byte that indexes ct_base (0, or 1 for
                                     // the high byte of a word written low byte first)
    const uint8_t* const* ct_pages;  // page p (1..ct_npages) is ct_pages[p - 1]
    const uint8_t* ct_ppos;          // position of the byte that indexes page p is
                                     // ct_ppos[p - 1]; null: the byte after the previous one
    int ct_npages;                   // 0: no pages, every entry is final
};
// The number of entries of a 256-entry cycle table with lo <= value <= hi, for compile-time
// checks of a table against the counts its data sheet gives.
constexpr int cycentries(const uint8_t* t, int lo, int hi)
{
    int n = 0;
    for (int i = 0; i < 256; ++i)
        n += t[i] >= lo && t[i] <= hi;
    return n;
}
// A 256-entry cycle table built at compile time from runs (first byte, step, count, clocks):
// count entries from the byte, step apart; every other entry 0x80 (no count).
struct cycrun { uint8_t first, step, count, clk; };
struct runpage {
    uint8_t t[256];
    template <int N> constexpr runpage(const cycrun (&r)[N]) : t()
    {
        for (int i = 0; i < 256; ++i)
            t[i] = 0x80;
        for (const cycrun& x : r)
            for (int k = 0; k < x.count; ++k)
                t[(x.first + k * x.step) & 0xFF] = x.clk;
    }
};
// Inline: they run for every statement.
extern int cycstart;            // lstcnt when the statement began

// machine's entry: lstcycles 0x80, the statement's start noted
inline void cycbegin()
{
    lstcycles = 0x80;
    cycstart = lstcnt;
}

// byte k of the statement's code, -1 when not captured
inline int cycbyte(int k)
{
    if (k < 0 || cycstart + k >= lstcnt || cycstart + k >= LSTBYTES)
        return -1;
    return lstbyt[cycstart + k];
}

// The rest of cycfind when the entry c of the byte at pos selects a page.
int cycchain(const cycdef* t, int c, int pos);

// The table entry for the statement's code: 0x80 when it captured no bytes, when a page would
// be indexed by a byte that was not captured, when an entry selects a page beyond ct_npages,
// or when the chain still selects a page after three steps.
inline int cycfind(const cycdef* t)
{
    int b = cycbyte(t->ct_pos);
    if (b < 0)
        return 0x80;
    int c = t->ct_base[b];
    return t->ct_npages > 0 && (c & 0x80) && (c & 0x7F) != 0 ? cycchain(t, c, t->ct_pos) : c;
}

// 0x80 becomes 0x4000; other values with bit 7 | 0x7F00
inline void cycfinal()
{
    if (lstcycles == 0x80)
        lstcycles = 0x4000;
    else if (lstcycles & 0x80)
        lstcycles |= 0x7F00;
}

// lstcycles still 0x80: cycfind; then cycfinal
inline void cycend(const cycdef* t)
{
    if (lstcycles == 0x80)
        lstcycles = cycfind(t);
    cycfinal();
}

// machine's frame for a back end with one cycle table: cycbegin, the encoder, cycend. A line
// abandoned by a 'q' lists no count, not the mark of one still to be looked up.
void cycframe(void (*enc)(opentry*), opentry* op, const cycdef* t);

// Refuses a statement: reports c with text once, sets lstcycles 0xFE and moves lineptr to the
// comment or the end of the line, so that the operands are never read as a further statement.
void refuseop(int c, const char* text);

// A register name that is a row of the operation table: the name at the operand (scanid, so one
// that does not begin with a letter is a 'q'), looked up with findopk; the op_value of a row of
// the given type, else 'a' with text and 0.
int rowcode(int type, const char* text);

// The opcode byte op, then the expression at the operand in n bytes (1 or 2, mode 0).
void opexpr(uint32_t op, int n);

// Past one character of a character constant at p, read as strch reads it: a plain character,
// a backslash with one of b f n r t \, a backslash with 1 to 3 octal digits, or a lone
// backslash; never past the line's end.
char* chrpast(char* p);
// 1 when the quote at p starts a character constant: only where a term may start, not right
// after a letter, a digit or a character constant (afterterm), so af' is a register name and
// the quote closing 'x' is left alone, as the evaluator leaves them.
inline int chrstarts(const char* p, int afterterm)
{
    return !afterterm && !(p > linebuf && (ctype(p[-1]) & (C_LTR | C_DIG)));
}
// End of the operand text from p: the first ';' that is not a character constant ('c, "cc,
// read as the evaluator reads them), or the line's NUL. With delim nonzero the text starts
// (after blanks) with a delimited string, which is skipped first.
char* opend(char* p, int delim = 0);
// The first ',' from p that is not a character constant, or the end of the operand text.
char* opcomma(char* p);
// The last ',' between p and end that is not a character constant, or null.
char* lastcomma(char* p, const char* end);

// Word alignment at an instruction's start: at an odd "." the text is reported with 'b' and
// "." moves on by one in a new record; the line then lists the instruction's own address.
void oddalign(const char* text);

// Moves "." by hand: the pending record pair is closed first, so the next bytes open a record
// at the new address. lcadd moves by n address units.
void lcmove(uint32_t v);
void lcadd(uint32_t n);

// .setdp [base][,area]: lstcycles 0xFF; *dpa := the current area, or the area named after the
// comma (no such area: 'u' with undef and the current area). When a base is written it is
// evaluated; baserule (may be null) sees the base with given 1, or the absolute 0 with given 0,
// and may report and change it. Then outdp(*dpa, base, 0); lsttype 1.
void setdprd(arearec** dpa, void (*baserule)(expval* e, int given),
             const char* undef = "Undefined Area.");
void page0rule(expval* e, int given);   // an absolute base other than 0: 'b' "Only Page 0
                                        // Allowed." and the base becomes 0
// .dpgbl name[,name...]: each symbol loses the local and gains the global attribute and is put
// into the area dpa, or the current area when dpa is null. lsttype 1.
void dpgblrd(arearec* dpa);

// Predefined register symbols, a table ended by a null name.
struct regsym { const char* rs_name; uint32_t rs_value; };
// Every pass (from mchinit): each symbol is entered and becomes defined and absolute with the
// row's value; in pass 2, when fmt is not null and the source had changed the value, fmt is
// printed on standard output with the name and that value (as %s and %u).
void regenter(const regsym* t, const char* fmt);

// Restore list: state that a statement changes for a moment is saved here and put back, newest
// first, by rstback or, at the latest, by rstrun at the end of the line (also after a 'q').
int rstmark();                  // the list's depth, for rstback
void rstback(int mark);         // restores the entries above mark and drops them
void rstrun();                  // restores every entry: the core's line hook
void rstsave(void* p, int n);   // n bytes at p (a variable, a character, a small record)
void rstcut(char* p, char c);   // saves the line-buffer character at p, then writes c there
void rstaddrw();                // the address width (put back with setaddrw)
void rstsym(symrec* s);         // a symbol's kind, attributes, area, value and text

// Range check for rule-abiding encoders: 1 when lo <= v <= hi, else c with text and 0. The
// caller writes the masked value all the same, so that no address moves.
int rngchk(int32_t v, int32_t lo, int32_t hi, int c, const char* text);
// pcdisp with the whole displacement, sign-extended from the address width.
int pcdispl(expval* e, int32_t* disp, int n);
