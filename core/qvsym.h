// Symbols, operation-table index, areas, banks, string pool and tracked memory.
#pragma once
#include "qvdefs.h"

extern symrec* symhash[64];     // symbol buckets (order of visiting and writing)
extern opentry* ophash[64];     // operation-table buckets
extern symrec* lcsym;           // "."
extern symrec* abssym;          // ".__.ABS."
extern symrec* cpusym;          // ".__.CPU."
extern symrec* hlsym;           // ".__.H$L."
extern symrec* mcrsym;          // ".__.$$$."
extern arearec* arealist;
extern bankrec* banklist;
extern int asmblk;              // pool blocks taken (-t statistics)
extern uint32_t memlimit;       // tests only: fail getmem after this many bytes (0 = never)

// Symbol lookups hash and compare by the -z rule in force when symboot ran.

int namehash(const char* name, int fold);
int namecmp(const char* a, const char* b, int fold);
void symboot();
opentry* findop(const char* name);
symrec* findsym(const char* name);
symrec* entersym(const char* name);
arearec* findarea(const char* name);
bankrec* findbank(const char* name);
void allglob();
void undefglob();
const char* savestr(const char* s);
void* getmem(unsigned n);       // never null: out of memory ends the run with status 3
void freemem();
