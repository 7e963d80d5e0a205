// Code output routines and the relocatable object file.
#include "qvasm.h"

uint8_t lstbyt[LSTBYTES];
uint16_t lstflg[LSTBYTES];
int lstcnt;

int outabs1(uint32_t v) { return outabsn(1, v); }
int outabs2(uint32_t v) { return outabsn(2, v); }
int outabs3(uint32_t v) { return outabsn(3, v); }
int outabs4(uint32_t v) { return outabsn(4, v); }
int outabsn(int, uint32_t) { return 0; }
int outrel1(expval* e, int m) { return outrxb(1, e, m); }
int outrel2(expval* e, int m) { return outrxb(2, e, m); }
int outrel3(expval* e, int m) { return outrxb(3, e, m); }
int outrel4(expval* e, int m) { return outrxb(4, e, m); }
int outrxb(int, expval*, int) { return 0; }
int outrelm1(expval* e, int m, uint32_t b) { return outrxbm(1, e, m, b); }
int outrelm2(expval* e, int m, uint32_t b) { return outrxbm(2, e, m, b); }
int outrelm3(expval* e, int m, uint32_t b) { return outrxbm(3, e, m, b); }
int outrelm4(expval* e, int m, uint32_t b) { return outrxbm(4, e, m, b); }
int outrxbm(int, expval*, int, uint32_t) { return 0; }
uint32_t outmerge(uint32_t v, int, uint32_t) { return v; }
void outdp(arearec*, expval*, int) {}
void outbreak() {}
void outroom(int, int) {}
void outflush(int) {}
void outaddr() {}
void lstcap(int, int) {}
void lstcapn(int, uint32_t, int) {}
void lstclear() { lstcnt = 0; }
void outhead() {}
void outgmode(int, const moderec*) {}
void outbrec(const bankrec*) {}
void outarec(const arearec*) {}
void outsrec(symrec*) {}
void outbytes(const uint8_t*, int) {}
void rputidx(int) {}
