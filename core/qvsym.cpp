// Symbols, operation-table index, areas, banks, string pool and tracked memory.
#include "qvasm.h"
#include <cstdlib>

symrec* symhash[64];
opentry* ophash[64];
symrec *lcsym, *abssym, *cpusym, *hlsym, *mcrsym;
arearec* arealist;
bankrec* banklist;
int asmblk;
uint32_t memlimit;

int namehash(const char*, int) { return 0; }
int namecmp(const char*, const char*, int) { return 0; }
void symboot() {}
opentry* findop(const char*) { return nullptr; }
symrec* findsym(const char*) { return nullptr; }
symrec* entersym(const char*) { return nullptr; }
arearec* findarea(const char*) { return nullptr; }
bankrec* findbank(const char*) { return nullptr; }
void allglob() {}
void undefglob() {}
const char* savestr(const char* s) { return s; }
void* getmem(unsigned n) { return std::malloc(n); }
void freemem() {}
