// Code output routines and the relocatable object file.
#pragma once
#include "qvdefs.h"

extern uint8_t lstbyt[LSTBYTES];    // bytes captured for the line's listing
extern uint16_t lstflg[LSTBYTES];   // their relocation flags
extern int lstcnt;                  // number captured (at most LSTBYTES: later bytes are dropped)

int outabsn(int n, uint32_t v);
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

void outhead();
void outgmode(int slot, const moderec* m);
void outbrec(const bankrec* b);
void outarec(const arearec* a);
void outsrec(symrec* s);
void outbytes(const uint8_t* buf, int n);
void rputidx(int idx);
