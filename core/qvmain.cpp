// Driver: command line, passes, the main loop and statement processing.
#include "qvasm.h"
#include <cstdlib>

int opts[26];
int lstradix, optscans;
FILE *lstfp, *objfp, *hlrfp, *symfp;
char filspc[FILSPCSIZE];
int nameidx;
char basenm[FILSPCSIZE];
int passno, passcount, lastscan, scanlimit;
uint32_t curfuzz, resfuzz;
int lsttype;
uint32_t lstvalue;
const char* eqtarea;
int lstcycles;
symrec* lblscope;
int impwidth, csnflag, curradix = 10, msbsel = 1;
uint32_t dpmask = 0xFF;
char runtime[32];

void showhelp() {}
void asmquit(int code) { std::exit(code); }
FILE* openfile(const char*, const char*, int) { return nullptr; }
void mkfilspc(const char*, const char*, int) {}
int nameoffs(const char*) { return 0; }
void insline(const char*, int) {}
int int32size() { return sizeof(int32_t); }
void endpass() {}
void procline() {}
void setequ(const char*, int) {}
void chkphase(arearec*, uint32_t) {}
void setarea(arearec*) {}

int qvmain(int, char**) { return 0; }

int (*opthook)(const char*, int);
int (*termhook)(expval*);
