// Error letters of a line, their count and their report.
#include "qvasm.h"

int errcount, errheld, convok, errnlet;
int errlets[2];

void errmsg(int c, const char*) { if (c == 'q') throw qabort(); }
void errlet(int c) { errmsg(c, nullptr); }
void errreloc() { errlet('r'); }
void errmode() { errlet('a'); }
void errsyntax() { throw qabort(); }
const char* errtext(int) { return nullptr; }
void errshow() {}
void errclear() {}
