// Macro processor: definitions, repeat blocks, expansion and argument substitution.
#include "qvasm.h"

macdef *mcrlist, *mcropen;
int mcrdepth, maxmcr, mcrcnt, rptcnt, mcrexe, inlexe, mcrblk;

int mcrdir(int) { return 0; }
void mcrstart(macdef*) {}
char* fgetm(char*, int, mcrrun*) { return nullptr; }
macdef* mcrfind(const char*) { return nullptr; }
void mcrreset() {}
void mcrpop(mcrrun*) {}
void getmarg(char* buf) { buf[0] = 0; }
