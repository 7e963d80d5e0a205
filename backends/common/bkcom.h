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
int mchbr8(expval* e);
int ovrsize(const expval* e, int n);

// Long-form bit table: one bit per variable-length operand, in source order.
constexpr int FORMSMALL = 512, FORMLARGE = 2048;
struct formbits {
    uint16_t fb_words[FORMLARGE];
    int fb_cap;             // words in use: FORMSMALL or FORMLARGE
    uint16_t* fb_ptr;       // current word
    uint16_t fb_mask;       // current bit
};

void formbitrewind(formbits* f, int cap, int clear);  // first bit; clear: all bits 0
int formbitput(formbits* f, int flag);
int formbitget(formbits* f);
