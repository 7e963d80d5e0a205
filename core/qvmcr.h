// Macro processor: definitions, repeat blocks, expansion and argument substitution.
#pragma once
#include "qvdefs.h"

struct mcrnode {
    mcrnode* mn_next;
    const char* mn_text;
};

struct macdef {
    macdef* md_next;
    const char* md_name;
    mcrnode* md_first;
    mcrnode* md_last;
    int md_kind;            // 0 macro, 6 .irp, 7 .irpc, 8 .rept
    int md_count;
    int md_nest;
    int md_ndum;
    mcrnode* md_dumfirst;
    mcrnode* md_dumlast;
    int md_ndef;
    mcrnode* md_deffirst;
    mcrnode* md_deflast;
    int md_narg;
    mcrnode* md_argfirst;
    mcrnode* md_arglast;
    const char* md_file;
    int md_line;
};

struct mcrrun {
    macdef* mr_def;
    mcrnode* mr_line;
    int mr_left;
    int mr_iter;
    int mr_skip;
    int mr_level;
    int mr_lstctl;
    int mr_done;
};

extern macdef* mcrlist;
extern macdef* mcropen;
extern int mcrdepth, maxmcr, mcrcnt, rptcnt, mcrexe, inlexe, mcrblk;

int mcrdir(int value);
void mcrstart(macdef* d);
char* fgetm(char* buf, int size, mcrrun* run);
macdef* mcrfind(const char* name);
void mcrreset();
void mcrpop(mcrrun* run);
void getmarg(char* buf);    // buf holds NAMESIZE bytes
