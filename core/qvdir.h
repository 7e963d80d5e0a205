// Core directives, conditional assembly, data, string and alignment directives.
#pragma once
#include "qvdefs.h"

extern int condskip;        // nonzero while lines are skipped
extern int condlevel;       // nesting depth 0-10
extern int condval[11];
extern int condouter[11];
extern int iifskip;         // skip state to restore at the next line, plus 1; 0 none
extern arearec* areastk[16];
extern int areasp;
extern char modname[256];

void coredir(opentry* op);  // types 1, 3-11, 14-22, 24
void dopage();              // type 2 (also while skipping)
void dolist(opentry* op);   // type 13 (also while skipping)
void dotrace(opentry* op);  // type 26 (also while skipping)
int docond(opentry* op);    // type 12; 1 when the rest of the line is assembled
void condreset();           // pass start
void packbyte(int u, int c, uint32_t* word, int* k);
void areabndry(uint32_t n);
