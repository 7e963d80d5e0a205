// Symbols, operation-table index, areas, banks, string pool and tracked memory.
#pragma once
#include "qvdefs.h"

extern symrec* symhash[64];     // symbol buckets (order of visiting and writing)
extern symrec** symlist;        // every symbol in the order of creation: for walks in any order,
extern unsigned symnum;         // which read the records in the order they lie in memory
int symbucket(const symrec* s); // the symhash bucket of a symbol
void symrestart();              // pass start: later passes try the symbols of the first pass's lookups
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

// Key of the large lookup indexes, built one character at a time (scanid builds it while it
// reads a name). Every character is taken ORed with 0xA0, which joins the two cases of a letter
// and the characters that agree in their low 7 bits: names that namecmp finds equal under
// either rule get one key, so one key serves every index.
constexpr uint32_t KEYINIT = 2166136261u;
inline uint32_t keystep(uint32_t h, int c) { return (h ^ ((unsigned char)c | 0xA0u)) * 16777619u; }
inline uint32_t keyend(uint32_t h) { return h ^ (h >> 15); }
uint32_t namekey(const char* name);

void symboot();
opentry* findop(const char* name);
symrec* findsym(const char* name);
symrec* entersym(const char* name);
// The same lookups with the name's key already at hand.
opentry* findopk(const char* name, uint32_t key);
symrec* findsymk(const char* name, uint32_t key);
symrec* entersymk(const char* name, uint32_t key);
arearec* findarea(const char* name);
bankrec* findbank(const char* name);
void allglob();
void undefglob();
const char* savestr(const char* s);
void* getmem(unsigned n);       // never null: out of memory ends the run with status 3
void freemem();
