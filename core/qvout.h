// Code output routines and the relocatable object file.
#pragma once
#include "qvdefs.h"

extern uint8_t lstbyt[LSTBYTES];    // bytes captured for the line's listing
extern uint16_t lstflg[LSTBYTES];   // their relocation flags
extern int lstcnt;                  // number captured (at most LSTBYTES: later bytes are dropped)

int outabs1(uint32_t v);
int outabs2(uint32_t v);
int outabs3(uint32_t v);
int outabs4(uint32_t v);
int outabsn(int n, uint32_t v);
int outrel1(expval* e, int mode);
int outrel2(expval* e, int mode);
int outrel3(expval* e, int mode);
int outrel4(expval* e, int mode);
int outrxb(int n, expval* e, int mode);
int outrelm1(expval* e, int mode, uint32_t base);
int outrelm2(expval* e, int mode, uint32_t base);
int outrelm3(expval* e, int mode, uint32_t base);
int outrelm4(expval* e, int mode, uint32_t base);
int outrxbm(int n, expval* e, int mode, uint32_t base);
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
