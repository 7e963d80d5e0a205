// Error letters of a line, their count and their report.
#pragma once
#include "qvdefs.h"

extern int errcount;        // counted reports of the pass
extern int errheld;         // 'r' reports since the start of the current expression
extern int convok;          // expression-symbol conversion allowed
extern int errnlet;         // letters recorded for the line (0-2)
extern int errlets[2];      // the recorded letters
extern char errtexts[2][256]; // own copies of their texts ("" for none; longer texts cut)

void errmsg(int c, const char* text);
void errlet(int c);
void errreloc();
void errmode();
[[noreturn]] void errsyntax();
const char* errtext(int c);
void errshow();
void errclear();            // empties the line's list
