// Core directives, conditional assembly, data, string and alignment directives.
#include "qvasm.h"

int condskip, condlevel, iifskip;
int condval[11];
int condouter[11];
arearec* areastk[16];
int areasp;
char modname[256];

void coredir(opentry*) {}
void dopage() {}
void dolist(opentry*) {}
void dotrace(opentry*) {}
int docond(opentry*) { return 0; }
void condreset() {}
void packbyte(int, int, uint32_t*, int*) {}
void areabndry(uint32_t) {}
