// Expression evaluator and the address width.
#include "qvasm.h"

int addrwidth = 2;
uint32_t addrmask = 0xFFFF, addrsign = 0x8000, addrpos = 0x7FFF;
int noconv, exprcnt;

void setaddrw(int) {}
uint32_t fitaddr(uint32_t v) { return v; }
void evalexp(expval*) {}
void evalbin(expval*, int) {}
void evalterm(expval*) {}
void binop(int, expval*, expval*) {}
int opprec(int) { return 0; }
uint32_t evalconst() { return 0; }
void needabs(expval*) {}
int isconst(const expval* e) { return !e->e_flag && !e->e_baseptr; }
void expclear(expval* e) { *e = expval{}; }
int digval(int, int) { return -1; }
int isdigr(int, int) { return 0; }
