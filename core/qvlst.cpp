// Listing, symbol table, area table and the listing companion (hlr) file.
#include "qvasm.h"

int lstctl = 0x3FF, cycwidth, pageline = 60, pagecnt;
char title[80];
char subtitle[80];

void lstline() {}
void lstbytes(const uint8_t*, const uint16_t*, int) {}
void lstflag(int) {}
void hlrrec(int, int, int) {}
void lsthead(FILE*, int) {}
void lsttables(FILE*) {}
