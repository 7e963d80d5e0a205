// Macro processor: definitions, repeat blocks, expansion and argument substitution.
#pragma once
#include "qvdefs.h"

struct mcrnode {
    mcrnode* mn_next;
    const char* mn_text;
};

// A macro definition, also used for each repeat block.
struct macdef {
    macdef* md_next;        // next definition in the macro list
    const char* md_name;    // repeat blocks: ""
    mcrnode* md_first;      // body lines
    mcrnode* md_last;
    int md_kind;            // 0 macro, 6 .irp, 7 .irpc, 8 .rept
    int md_count;           // repetitions (1 for a macro)
    int md_nest;            // nesting count while the body is collected
    int md_ndum;            // dummy arguments
    mcrnode* md_dumfirst;   // dummy names, a leading '?' kept
    mcrnode* md_dumlast;
    int md_ndef;            // defaults, one per dummy
    mcrnode* md_deffirst;
    mcrnode* md_deflast;
    int md_narg;            // positional arguments of the current call (.irp/.irpc: items)
    mcrnode* md_argfirst;   // arguments of the current call (.irp/.irpc: the items)
    mcrnode* md_arglast;
    const char* md_file;    // path of the file holding the definition
    int md_line;            // line number of the definition line
    macdef* md_prev;        // previous definition in the macro list
    macdef* md_hnext;       // next definition in the same bucket of the name index
};

// State of one expansion.
struct mcrrun {
    macdef* mr_def;
    mcrnode* mr_line;       // next body line, null at the end of the body
    int mr_left;            // repetitions left
    int mr_iter;            // index of the current repetition, from 0
    int mr_skip;            // conditional state and listing control at the call
    int mr_level;
    int mr_lstctl;
    int mr_done;            // set by .mexit or when the count is 0
    mcrnode* mr_args;       // macros: the call's arguments, one per dummy in order
    mcrnode* mr_item;       // .irp/.irpc: the item of the current repetition
};

extern macdef* mcrlist;     // macro list, newest first
extern macdef* mcropen;     // definition being collected, or null
extern int mcrdepth;        // expansion depth 0-20
extern int maxmcr;          // its maximum in the pass
extern int mcrcnt;          // .macro definitions of the pass
extern int rptcnt;          // repeat-block definitions of the pass
extern int mcrexe;          // macro expansions of the pass
extern int inlexe;          // repeat-block expansions of the pass
extern int mcrblk;          // storage blocks ever allocated

int mcrdir(int value);
void mcrstart(macdef* d);
char* fgetm(char* buf, int size, mcrrun* run);
macdef* mcrfind(const char* name);
void mcrreset();
void mcrpush(macdef* d);
void mcrpop(mcrrun* run);
macdef* mcrnew(int kind, const char* name);
void mcradddum(macdef* d);
void mcradddef(macdef* d);
void mcrcallarg(macdef* d);
void mcradditem(macdef* d);
void getmarg(char* buf);    // buf holds NAMESIZE bytes; a longer argument is cut to 255
void argvalstr(char* text); // text holds NAMESIZE bytes
void mcrsubst(mcrrun* run);
void mcrblock();
const char* mcrstr(const char* s);
void* mcralloc(int n);
