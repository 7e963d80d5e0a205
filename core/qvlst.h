// Listing, symbol table, area table and the listing companion (hlr) file.
#pragma once
#include "qvdefs.h"

extern int lstctl;          // listing control of the current line
extern int cycwidth;        // digits of the cycle column (2-4; 0 means 2)
extern int pageline;        // line counter of the page (60 = next line starts a page)
extern int pagecnt;         // page counter
extern char title[80];
extern char subtitle[80];

void lstline();
void lstbytes(const uint8_t* b, const uint16_t* f, int n);
void lstflag(int flag);
void hlrrec(int mask, int type, int nbytes);
void lsthead(FILE* fp, int paginate);
void lsttables(FILE* fp);
