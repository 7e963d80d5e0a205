// Line reader (input stack, .include, .define) and the lexer over linebuf.
#include "qvasm.h"

char* lineptr = linebuf;
char linebuf[LINESIZE];
char linecopy[LINESIZE];
char* lstsrc = linecopy;
const uint8_t chrclass[128] = {};
const uint8_t chrfold[128] = {};

int nextch() { return 0; }
void backch(int) {}
int nextnb() { return 0; }
int nextop() { return 0; }
int hasmore() { return 0; }
void scanid(char* buf, int) { buf[0] = 0; }
void scanname(char* buf, int) { buf[0] = 0; }
int scandelim() { return 0; }
void scanstr(char* buf, int) { buf[0] = 0; }
int strch(int) { return -1; }
int chkcomma(int) { return 0; }
int optcomma() { return 0; }

srcrec *srclist, *firstasm, *cursrc, *pendinc, *pendmcr;
int lineno, asmline, incline, mcrline, errlineno;
const char* curpath = "";
int curnameidx;
const char* curbase = "";
int incdepth, maxinc, traceflg;
defent* deflist;

void srcappend(srcrec*) {}
int nxtline() { return 0; }
int srclineno() { return errlineno; }
void stripeol(char*) {}
void defsubst() {}
int defsubid(const char*) { return 0; }
defent* finddef(const char*) { return nullptr; }
void dodefine(int) {}
void incopen() {}
void srcreset() {}
void srcclose() {}
void tracewrite(const char*) {}
