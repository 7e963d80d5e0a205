// Driver: command line, passes, the main loop and statement processing.
#pragma once
#include "qvdefs.h"

// Option counters by letter ('a'..'z'); -d/-q/-x set lstradix, -n sets optscans.
extern int opts[26];
inline int opt(char c) { return opts[c - 'a']; }
extern int lstradix;        // 0 hexadecimal, 1 octal, 2 decimal
extern int optscans;        // -n: 0 not given, -1 no repetition, n > 0 limit

extern FILE* lstfp;         // listing
extern FILE* objfp;         // object file
extern FILE* hlrfp;         // listing companion
extern FILE* symfp;         // symbol file

extern char filspc[FILSPCSIZE];   // last file name built by mkfilspc
extern int nameidx;               // offset of its file-name part
extern char basenm[FILSPCSIZE];   // its file name without directory and extension

// Passes.
extern int passno;          // 0, 1, 2; 3 after the last pass
extern int passcount;       // passes and scans ended so far
extern int lastscan;        // set during the final scan of pass 1
extern int lastforced;      // with lastscan: the scans ended at the limit, before the values settled
extern int scanlimit;       // back end's default scan limit
extern uint32_t curfuzz;    // label movement of the current area since the last scan
extern uint32_t resfuzz;    // curfuzz at the end of the last pass
// The sy_scan and lc_scan mark of a value set in the current pass or scan.
inline uint16_t scannow() { return (uint16_t)(passcount + 2); }

// Per line and statement state.
extern int lsttype;         // 0 none, 1 source, 2 address, 3 reserve, 4 code, 5 equate
extern uint32_t lstvalue;   // location or equate value
extern const char* eqtarea; // area name of an equate value, or null
extern int lstcycles;       // 0x4000 = no count
extern symrec* lblscope;    // label owning the n$ local labels
extern int impwidth;        // implicit data width, 0 = none
extern int csnflag;         // option csn of .enabl
extern int curradix;        // default radix: 2, 8, 10, 16
extern int msbsel;          // byte index picked by '>' and byte selection
extern uint32_t dpmask;     // page mask of direct-page records
extern char runtime[32];    // start time of the run, standard date text

void showhelp();
[[noreturn]] void asmquit(int code);
FILE* openfile(const char* name, const char* ext, int flags);
void mkfilspc(const char* name, const char* ext, int flags);
int nameoffs(const char* path);
void insline(const char* text, int counts);
int int32size();
void endpass();
void procline();
void setequ(const char* name, int kind);   // evaluates the expression at lineptr
void chkphase(arearec* a, uint32_t v);
void setarea(arearec* a);
lclrec* lclfind(symrec* scope, uint32_t n);  // local label n of a label, or null
int qvmain(int argc, char** argv);  // the program; main() in qvstart.cpp calls it
