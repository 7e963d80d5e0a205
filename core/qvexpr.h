// Expression evaluator and the address width.
#pragma once
#include "qvdefs.h"

extern int addrwidth;           // 2, 3 or 4 bytes
extern uint32_t addrmask, addrsign, addrpos;
extern int noconv;              // set by callers that define a symbol from the value
extern int exprcnt;             // per-pass counter of generated names

void setaddrw(int w);
uint32_t fitaddr(uint32_t v);
void evalexp(expval* e);
// evalexp of an expression that is one plain number or one name standing alone (blanks around
// it) before ',', ';' or the end of the line or, after a blank, before anything but an operator;
// or, with end given, before end (as evalexp reads the text cut at end): 1 with it read and
// lineptr at what follows; 0 with nothing read for any other text.
int evalplain(expval* e, const char* end = nullptr);
void evalbin(expval* e, int minprec);
void evalterm(expval* e);
void binop(int op, expval* l, expval* r);
int opprec(int op);
uint32_t evalconst();
void needabs(expval* e);
int isconst(const expval* e);
inline void expclear(expval* e) { *e = expval{}; }
int digval(int c, int radix);
int isdigr(int c, int radix);
