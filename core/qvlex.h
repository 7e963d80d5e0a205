// Line reader (input stack, .include, .define) and the lexer over linebuf.
#pragma once
#include "qvdefs.h"

extern char* lineptr;               // the input cursor
extern char linebuf[LINESIZE];      // current line after .define substitution
extern char linecopy[LINESIZE];     // current line as read
extern char* lstsrc;                // the listed source text: linebuf (-b) or linecopy
extern const uint8_t chrclass[128];
extern const uint8_t chrfold[128];

// Character classes.
constexpr uint8_t C_LTR = 0x01, C_DIG = 0x02, C_OPR = 0x04, C_BIN = 0x08, C_OCT = 0x10,
                  C_DEC = 0x20, C_HEX = 0x40, C_ILL = 0x80;
inline int ctype(int c) { return chrclass[c & 0x7F]; }

// The character primitives are inline: every character of every line passes through them.

// The next character (low 7 bits); at the end of the line 0, and the cursor stays there.
inline int nextch()
{
    int c = *lineptr & 0x7F;
    if (*lineptr != 0)
        ++lineptr;
    return c;
}

// Steps back over the character c just read (nothing for the end of the line).
inline void backch(int c)
{
    if (c != 0 && lineptr > linebuf)
        --lineptr;
}

// The next character that is no blank or tab.
inline int nextnb()
{
    char* p = lineptr;
    while ((*p & 0x7F) == ' ' || (*p & 0x7F) == '\t')
        ++p;
    lineptr = p;
    return nextch();
}

// Like nextnb, but 0 at a comment, whose ';' is put back so that every later call sees the end.
inline int nextop()
{
    int c = nextnb();
    if (c == ';') {
        backch(c);
        return 0;
    }
    return c;
}

// 1 when anything but blanks and a comment is left on the line.
inline int hasmore()
{
    int c = nextnb();
    backch(c);
    return c != 0 && c != ';';
}

extern uint32_t idkey;      // lookup key (namekey) of the name scanid or scanname read last
void scanid(char* buf, int c);
void scanname(char* buf, int c);
int scandelim();
void scanstr(char* buf, int size);
int strch(int delim);
[[noreturn]] void nocomma();   // the 'q' error of a missing ','

// 1 after a ',' (blanks before it skipped); else 0 with nothing read, or with must a 'q' error.
inline int chkcomma(int must)
{
    int c = nextnb();
    if (c == ',')
        return 1;
    if (must)
        nocomma();
    backch(c);
    return 0;
}

int optcomma();

// Reader state.
extern srcrec* srclist;     // head of the command-line list
extern srcrec* firstasm;    // first source-file record
extern srcrec* cursrc;      // current record
extern srcrec* pendinc;     // include record entered at the next line
extern srcrec* pendmcr;     // expansion record entered at the next line
extern int lineno;          // number of the current line in its input
extern int asmline, incline, mcrline; // running counters: source file, include file, expansion
extern int errlineno;       // number shown for the line (srclineno)
extern const char* curpath; // path of the file being read (the nearest file for macro lines)
extern int curnameidx;      // offset of the file-name part in curpath
extern const char* curbase; // base name of the command-line source file being read
extern const char* curfbase; // base name of the file that holds the line (the nearest file for macro lines)
extern int incdepth, maxinc; // include nesting (0-6) and its maximum in the pass
extern int traceflg;        // ins 0x01, asm 0x02, inc 0x04, mcr 0x10, rpt 0x20

// A .define entry; entries are never removed.
struct defent {
    defent* df_next;        // next entry of deflist
    const char* df_name;
    const char* df_text;
    int df_active;          // set by .define, cleared by .undefine and at each pass start
    defent* df_hnext;       // chain of the lookup index
};
extern defent* deflist;     // newest first

void srcappend(srcrec* r);  // appends a record to the command-line list
int nxtline();              // 1 with the next line in linebuf, 0 at the end of the pass
int srclineno();            // the line number to show; also left in errlineno
void stripeol(char* line);  // removes every CR and LF
void defsubst();            // .define substitution over linebuf
int defsubid(const char* name); // substitutes the name ending at lineptr; 1 when too long
defent* finddef(const char* name); // the entry of that name, active or not (case rule of -z)
void dodefine(int value);   // .define (0) / .undefine (1)
void incopen();             // .include: opens the file named at lineptr
void srcreset();            // pass start: reader state, rewind, defines inactive
void srcclose();            // asmquit: closes include files and source files
void tracewrite(const char* text); // a trace line to the listing (pass 2) with its hlr record
