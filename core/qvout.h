// Code output routines and the relocatable object file.
#pragma once
#include "qvdefs.h"

extern uint8_t lstbyt[LSTBYTES];    // bytes captured for the line's listing
extern uint16_t lstflg[LSTBYTES];   // their relocation flags
extern int lstcnt;                  // number captured (at most LSTBYTES: later bytes are dropped)

int outabsn(int n, uint32_t v);
// n absolute bytes, the low 7 bits of the characters at s, in an area of 1-byte units:
// the same as n calls of outabsn(1, ...).
void outabsrun(const char* s, int n);
int outrxb(int n, expval* e, int mode);
int outrxbm(int n, expval* e, int mode, uint32_t base);
inline int outabs1(uint32_t v) { return outabsn(1, v); }
inline int outabs2(uint32_t v) { return outabsn(2, v); }
inline int outabs3(uint32_t v) { return outabsn(3, v); }
inline int outabs4(uint32_t v) { return outabsn(4, v); }
inline int outrel1(expval* e, int mode) { return outrxb(1, e, mode); }
inline int outrel2(expval* e, int mode) { return outrxb(2, e, mode); }
inline int outrel3(expval* e, int mode) { return outrxb(3, e, mode); }
inline int outrel4(expval* e, int mode) { return outrxb(4, e, mode); }
inline int outrelm1(expval* e, int mode, uint32_t base) { return outrxbm(1, e, mode, base); }
inline int outrelm2(expval* e, int mode, uint32_t base) { return outrxbm(2, e, mode, base); }
inline int outrelm3(expval* e, int mode, uint32_t base) { return outrxbm(3, e, mode, base); }
inline int outrelm4(expval* e, int mode, uint32_t base) { return outrxbm(4, e, mode, base); }
uint32_t outmerge(uint32_t v, int mode, uint32_t base);
void outdp(arearec* a, expval* e, int mode);
void outbreak();
void outroom(int nt, int nr);
void outflush(int code);
void outaddr();
void lstcap(int b, int flag);
void lstcapn(int n, uint32_t v, int flag);
inline int getb0(uint32_t v) { return v & 0xFF; }
inline int getb1(uint32_t v) { return (v >> 8) & 0xFF; }
inline int getb2(uint32_t v) { return (v >> 16) & 0xFF; }
inline int getb3(uint32_t v) { return (v >> 24) & 0xFF; }
void lstclear();                    // empties the capture before each line

// Number text without printf, for the lines written by the million: v in radix 16 (upper case
// digits), 8 or 10 with at least width digits, filled on the left with fill ('0' or ' '), as
// "%0*X" or "%*u" would write it; putint as "%*d". Both return the end of the text at p.
char* putnum(char* p, uint32_t v, int radix, int width, char fill);
char* putint(char* p, int v, int width);

// The digits of a byte value b (below 256) in the radix of the listing and the object file,
// by lstradix r (0, 1, 2): "%02X", "%03o" or "%03u".
inline char* putbyte(char* p, unsigned b, int r)
{
    switch (r) {
    case 1:
        p[0] = (char)('0' + (b >> 6));
        p[1] = (char)('0' + ((b >> 3) & 7));
        p[2] = (char)('0' + (b & 7));
        return p + 3;
    case 2:
        p[0] = (char)('0' + b / 100);
        p[1] = (char)('0' + b / 10 % 10);
        p[2] = (char)('0' + b % 10);
        return p + 3;
    default:
        p[0] = "0123456789ABCDEF"[b >> 4];
        p[1] = "0123456789ABCDEF"[b & 15];
        return p + 2;
    }
}

void outhead();
void outgmode(int slot, const moderec* m);
void outbrec(const bankrec* b);
void outarec(const arearec* a);
void outsrec(symrec* s);
void outbytes(const uint8_t* buf, int n);
void rputidx(int idx);
