// Line reader (input stack, .include, .define) and the lexer over linebuf.
#include "qvasm.h"
#include <cstdlib>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

char linebuf[LINESIZE];
char linecopy[LINESIZE];
char* lineptr = linebuf;
char* lstsrc = linecopy;

// Character classes, indexed by the low 7 bits of a character.
const uint8_t chrclass[128] = {
    // NUL..BS, TAB, LF, VT, FF, CR, SO, SI
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
    0x80, 0x00, 0x80, 0x80, 0x00, 0x80, 0x80, 0x80,
    // DLE..US
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
    //  sp     !     "     #     $     %     &     '
    0x00, 0x00, 0x00, 0x00, 0x01, 0x04, 0x04, 0x00,
    //   (     )     *     +     ,     -     .     /
    0x00, 0x00, 0x04, 0x04, 0x00, 0x04, 0x01, 0x04,
    //   0     1     2     3     4     5     6     7
    0x7A, 0x7A, 0x72, 0x72, 0x72, 0x72, 0x72, 0x72,
    //   8     9     :     ;     <     =     >     ?
    0x62, 0x62, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00,
    //   @     A     B     C     D     E     F     G
    0x00, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x01,
    //   H     I     J     K     L     M     N     O
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    //   P     Q     R     S     T     U     V     W
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    //   X     Y     Z     [     \     ]     ^     _
    0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x04, 0x01,
    //   `     a     b     c     d     e     f     g
    0x00, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x01,
    //   h     i     j     k     l     m     n     o
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    //   p     q     r     s     t     u     v     w
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    //   x     y     z     {     |     }     ~   DEL
    0x01, 0x01, 0x01, 0x00, 0x04, 0x00, 0x00, 0x00,
};

// Lower-case fold: the identity except A-Z.
const uint8_t chrfold[128] = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
    0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
    0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27,
    0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37,
    0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40,  'a',  'b',  'c',  'd',  'e',  'f',  'g',
     'h',  'i',  'j',  'k',  'l',  'm',  'n',  'o',
     'p',  'q',  'r',  's',  't',  'u',  'v',  'w',
     'x',  'y',  'z', 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67,
    0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77,
    0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,
};

static_assert(sizeof(chrclass) == 128 && sizeof(chrfold) == 128);

// A 'q' error: recorded, then back to the line's recovery point.
[[noreturn]] static void qerr(const char* text)
{
    errmsg('q', text);
    throw qabort();
}

// ---------------------------------------------------------------- lexer

uint32_t idkey;

// Reads a name whose characters after the first carry one of the classes in mask.
static void scanword(char* buf, int c, int mask)
{
    if (c < 0) {
        c = nextnb();
        if (!(ctype(c) & C_LTR)) {
            buf[0] = 0;
            qerr(nullptr);
        }
    }
    buf[0] = (char)c;
    uint32_t key = keystep(KEYINIT, c);
    // A local cursor over the characters of the name (each of them is taken as nextch takes
    // it); the character that ends the name is read and put back as usual.
    // Characters past the buffer's room are read but not kept.
    const char* p = lineptr;
    char* q = buf + 1;
    for (; (ctype(c = *p & 0x7F) & mask) && q < buf + NAMESIZE - 1; ++p, ++q) {
        *q = (char)c;
        key = keystep(key, c);
    }
    while (ctype(*p & 0x7F) & mask)
        ++p;
    lineptr = (char*)p;
    backch(nextch());
    *q = 0;
    idkey = keyend(key);
}

void scanid(char* buf, int c) { scanword(buf, c, C_LTR | C_DIG); }

void scanname(char* buf, int c) { scanword(buf, c, 0x7F); }

int scandelim()
{
    if (!hasmore())
        qerr(nullptr);
    int c = nextnb();
    if (c == '^') {
        c = nextch();
        if (c == 0)
            qerr(nullptr);
    }
    return c;
}

void scanstr(char* buf, int size)
{
    if (size > 0)
        buf[0] = 0;
    int d = scandelim();
    int n = 0;
    while (n < size - 1) {
        int c = nextch();
        if (c == 0) {
            buf[n] = 0;
            qerr(nullptr);
        }
        if (c == d)
            break;
        buf[n++] = (char)c;
    }
    if (size > 0)
        buf[n] = 0;
}

int strch(int delim)
{
    int c = nextch();
    if (c == 0)
        qerr(nullptr);
    if (c == delim)
        return -1;
    if (c != '\\')
        return c;
    c = nextch();
    switch (c) {
    case 'b': return 8;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    case '\\': return '\\';
    }
    if (c >= '0' && c <= '7') {
        int v = c - '0';
        for (int i = 0; i < 2; ++i) {
            c = nextch();
            if (c < '0' || c > '7') {
                backch(c);
                break;
            }
            v = v * 8 + (c - '0');
        }
        return v;
    }
    backch(c);
    return '\\';
}

void nocomma()
{
    qerr("Expected a ','.");
}

int optcomma()
{
    int c = nextch();
    if (c == ',')
        return 1;
    backch(c);
    return 0;
}

// ---------------------------------------------------------------- line reader

srcrec *srclist, *firstasm, *cursrc, *pendinc, *pendmcr;
int lineno, asmline, incline, mcrline, errlineno;
const char* curpath = "";
int curnameidx;
const char* curbase = "";
const char* curfbase = "";
int incdepth, maxinc, traceflg;
defent* deflist;

static srcrec* srctail;             // last record of the command-line list
static size_t linelen;              // length of the line just read into linebuf
static int defactive;               // .define entries now active: substitution runs only then
static defent* defhash[64];         // .define entries by folded name hash

// Consecutive substitutions at one position of a line before the rescan counts as endless.
// Substitutions never move backwards, so this bounds the work for any line.
constexpr int SUBSAME = 64;

constexpr int TR_INS = 0x01, TR_ASM = 0x02, TR_INC = 0x04, TR_MCR = 0x10;

void srcappend(srcrec* r)
{
    r->sr_next = nullptr;
    if (!srclist)
        srclist = r;
    else
        srctail->sr_next = r;
    srctail = r;
    if (r->objtyp == OBJ_ASM && !firstasm)
        firstasm = r;
}

void tracewrite(const char* text)
{
    if (passno != 2 || !lstfp)
        return;
    fputs(text, lstfp);
    hlrrec(0x40, 1, 0);
}

static const char* nonull(const char* s) { return s ? s : ""; }

// ---------------------------------------------------------------- file reading

// Each open source or include file is read a large block at a time into a read-ahead buffer,
// from which the lines are cut: one copy per line instead of a library call per line. Every
// fclose and rewind of a file being read goes through rdclose and rdrewind.
constexpr size_t RDSIZE = 1 << 16;
struct rdbuf {
    rdbuf* rb_next;
    FILE* rb_fp;
    size_t rb_pos;          // next unread byte
    size_t rb_len;          // bytes in rb_data
    char rb_data[RDSIZE];
};
static rdbuf* rdlist;       // the buffers of the files read so far
static rdbuf* rdlast;       // the one used last

static rdbuf* rdfind(FILE* fp)
{
    if (rdlast && rdlast->rb_fp == fp)
        return rdlast;
    rdbuf* b = rdlist;
    while (b && b->rb_fp != fp)
        b = b->rb_next;
    if (!b) {
        b = (rdbuf*)calloc(1, sizeof(rdbuf));  // zeroed: whole blocks may be read past the data
        if (!b) {
            fprintf(stderr, "?Qelvar-Error-Out of space!\n");
            asmquit(3);
        }
        b->rb_fp = fp;
        b->rb_pos = b->rb_len = 0;
        b->rb_next = rdlist;
        rdlist = b;
    }
    rdlast = b;
    return b;
}

// Refills an empty buffer; 0 at the end of the file.
static int rdfill(rdbuf* b)
{
    b->rb_pos = 0;
    b->rb_len = fread(b->rb_data, 1, RDSIZE, b->rb_fp);
    return b->rb_len != 0;
}

static int rdgetc(rdbuf* b)
{
    if (b->rb_pos == b->rb_len && !rdfill(b))
        return EOF;
    return (unsigned char)b->rb_data[b->rb_pos++];
}

static void rdrewind(FILE* fp)
{
    rewind(fp);
    for (rdbuf* b = rdlist; b; b = b->rb_next)
        if (b->rb_fp == fp)
            b->rb_pos = b->rb_len = 0;
}

static void rdclose(FILE* fp)
{
    for (rdbuf** p = &rdlist; *p; p = &(*p)->rb_next) {
        if ((*p)->rb_fp == fp) {
            rdbuf* b = *p;
            *p = b->rb_next;
            if (rdlast == b)
                rdlast = nullptr;
            free(b);
            break;
        }
    }
    fclose(fp);
}

// Copies bytes of from to to until the first LF, at most k of them; returns how many were
// copied (the LF included) and sets *odd when a CR or a NUL came before the LF. The copy and
// the search are one pass, 16 bytes at a time where SSE2 is there. When more bytes than k
// can be read at from (room), whole blocks are read and the bytes past k are ignored.
static size_t copyline(char* to, const char* from, size_t k, size_t room, int* odd)
{
    size_t i = 0;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), nul = _mm_setzero_si128();
    for (; i < k && room - i >= 16; i += 16) {
        __m128i v = _mm_loadu_si128((const __m128i*)(from + i));
        _mm_storeu_si128((__m128i*)(to + i), v);
        unsigned nl = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf));
        unsigned bad = (unsigned)_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, nul)));
        size_t left = k - i;
        if (left < 16) {
            nl &= (1u << left) - 1;
            bad &= (1u << left) - 1;
        }
        if (nl) {
            unsigned at = (unsigned)__builtin_ctz(nl);
            if (bad & ((1u << at) - 1))
                *odd = 1;
            return i + at + 1;
        }
        if (bad)
            *odd = 1;
    }
    if (i >= k)
        return k;
#else
    (void)room;
#endif
    for (; i < k; ++i) {
        char c = from[i];
        to[i] = c;
        if (c == '\n')
            return i + 1;
        if (c == '\r' || c == 0)
            *odd = 1;
    }
    return k;
}

static int lineodd;                 // the line just read holds a CR or a NUL

// One physical read into linebuf, as fgets reads it: at most 379 characters, up to and with
// the first LF; 0 at the end of the file. A line of exactly 379 characters also consumes its
// line end (LF, CR LF or CR).
static int readline(FILE* fp)
{
    if (!fp)
        return 0;
    rdbuf* b = rdfind(fp);
    size_t n = 0;
    int odd = 0;
    while (n < READSIZE - 1) {
        if (b->rb_pos == b->rb_len && !rdfill(b))
            break;
        size_t k = b->rb_len - b->rb_pos;
        if (k > READSIZE - 1 - n)
            k = READSIZE - 1 - n;
        size_t got = copyline(linebuf + n, b->rb_data + b->rb_pos, k, RDSIZE - b->rb_pos, &odd);
        n += got;
        b->rb_pos += got;
        if (linebuf[n - 1] == '\n')
            break;
    }
    if (n == 0)
        return 0;
    linebuf[n] = 0;
    if (n == READSIZE - 1 && linebuf[n - 1] != '\n') {
        int c = rdgetc(b);
        if (c == '\r')
            c = rdgetc(b);
        if (c != '\n' && c != EOF)
            --b->rb_pos;
    }
    lineodd = odd;
    linelen = odd ? strlen(linebuf) : n;
    return 1;
}

static void iatend(const char* what)
{
    errlet('i');
    fprintf(stderr, "?Qelvar-Error-<i> at end of %s file\n", what);
    fprintf(stderr, "              %s\n", nonull(errtext('i')));
}

static void pagerule()
{
    if ((lstctl & LC_PAG) || opt('u') == 1)
        pageline = 60;
}

// Leaves a pushed record (include file or expansion) for the record below it.
static void leaverec()
{
    srcrec* r = cursrc;
    lineno = r->sr_line;
    condskip = r->sr_skip;
    condlevel = r->sr_level;
    lstctl = r->sr_lstctl;
    cursrc = r->sr_next;
    if (!cursrc)
        return;
    switch (cursrc->objtyp) {
    case OBJ_INCL: incline = lineno; break;
    case OBJ_MCR: mcrline = lineno; break;
    case OBJ_ASM:
        // Records pushed by an inserted line lie on the next command-line record; a source
        // file not yet begun keeps its counter at 0 and so still starts at line 1.
        if (asmline != 0)
            asmline = lineno;
        break;
    }
}

// The nearest file at or below cursrc names the current file.
static void setcurfile()
{
    for (srcrec* r = cursrc; r; r = r->sr_next) {
        if (r->objtyp == OBJ_ASM || r->objtyp == OBJ_INCL) {
            curpath = r->sr_path;
            curbase = r->sr_base;
            curfbase = r->sr_fbase;
            curnameidx = r->sr_nameidx;
            return;
        }
    }
}

// Removes the line end of linebuf (linelen long), and any other CR or LF in it. A line read
// from a file holds no LF but at its end.
static void chopeol(int fromfile)
{
    if (linelen > 0 && linebuf[linelen - 1] == '\n')
        linebuf[--linelen] = 0;
    if (fromfile && !lineodd)
        return;
    if (memchr(linebuf, '\r', linelen) || (!fromfile && memchr(linebuf, '\n', linelen))) {
        stripeol(linebuf);
        linelen = strlen(linebuf);
    }
}

int nxtline()
{
    char t[640];
    int fromfile = 1;
    while (cursrc || pendinc || pendmcr) {
        if (pendinc) {
            cursrc = pendinc;
            pendinc = nullptr;
            incline = 0;
            if (traceflg & TR_INC) {
                snprintf(t, sizeof t, ";I>> (%d) %s\n", incdepth, nonull(cursrc->sr_base));
                tracewrite(t);
            }
        }
        if (pendmcr) {
            srcrec* m = pendmcr;
            pendmcr = nullptr;
            // A macro called after an .include on the same line expands before the
            // include file is read, which then starts at its first line.
            if (m->sr_next != cursrc) {
                m->sr_next = cursrc;
                m->sr_line = 0;
            }
            cursrc = m;
            macdef* d = m->sr_handle ? ((mcrrun*)m->sr_handle)->mr_def : nullptr;
            mcrline = d ? d->md_line : 0;
            if (traceflg & TR_MCR) {
                snprintf(t, sizeof t, ";M>> (%d) %s (%d)\n", mcrdepth,
                         nonull(d ? d->md_file : nullptr), mcrline);
                tracewrite(t);
            }
        }
        srcrec* r = cursrc;
        switch (r->objtyp) {
        case OBJ_LINE:
            if (traceflg & TR_INS)
                tracewrite(";N>>\n");
            snprintf(linebuf, LINESIZE, "%s", nonull(r->sr_path));
            linelen = strlen(linebuf);
            fromfile = 0;
            if (r->sr_lstctl)
                ++lineno;
            cursrc = r->sr_next;
            goto deliver;
        case OBJ_ASM:
            if (readline((FILE*)r->sr_handle)) {
                if (asmline == 0) {
                    if (traceflg & TR_ASM) {
                        snprintf(t, sizeof t, ";A>> %s\n", nonull(r->sr_path));
                        tracewrite(t);
                    }
                    curpath = r->sr_path;
                    curbase = r->sr_base;
                    curfbase = r->sr_fbase;
                    curnameidx = r->sr_nameidx;
                }
                lineno = ++asmline;
                goto deliver;
            }
            if (traceflg & TR_ASM) {
                snprintf(t, sizeof t, ";A<< %s\n", nonull(r->sr_path));
                tracewrite(t);
            }
            if (condskip != r->sr_skip || condlevel != r->sr_level)
                iatend("assembler");
            condskip = r->sr_skip;
            condlevel = r->sr_level;
            lstctl = r->sr_lstctl;
            cursrc = r->sr_next;
            if (cursrc)
                asmline = 0;
            pagerule();
            break;
        case OBJ_INCL:
            if (readline((FILE*)r->sr_handle)) {
                if (incline == 0) {
                    curpath = r->sr_path;
                    curbase = r->sr_base;
                    curfbase = r->sr_fbase;
                    curnameidx = r->sr_nameidx;
                }
                lineno = ++incline;
                goto deliver;
            }
            if (traceflg & TR_INC) {
                snprintf(t, sizeof t, ";I<< (%d) %s\n", incdepth, nonull(r->sr_path));
                tracewrite(t);
            }
            if (r->sr_handle)
                rdclose((FILE*)r->sr_handle);
            r->sr_handle = nullptr;
            --incdepth;
            if (condskip != r->sr_skip || condlevel != r->sr_level)
                iatend("include");
            leaverec();
            setcurfile();
            pagerule();
            break;
        case OBJ_MCR: {
            mcrrun* run = (mcrrun*)r->sr_handle;
            if (fgetm(linebuf, LINESIZE, run)) {
                linelen = strlen(linebuf);
                fromfile = 0;
                lineno = ++mcrline;
                goto deliver;
            }
            if (traceflg & TR_MCR) {
                snprintf(t, sizeof t, ";M<< (%d) %s (%d)\n", mcrdepth,
                         nonull(run && run->mr_def ? run->mr_def->md_file : nullptr), errlineno);
                tracewrite(t);
            }
            --mcrdepth;
            leaverec();
            mcrpop(run);
            break;
        }
        default:
            fprintf(stderr, "?Qelvar-Internal-nxtline(objtyp)-Error.\n\n");
            asmquit(3);
        }
    }
    return 0;

deliver:
    chopeol(fromfile);
    // The line as read is shown only by the listing and the error reports of pass 2.
    if (passno == 2)
        memcpy(linecopy, linebuf, linelen + 1);
    defsubst();
    return 1;
}

int srclineno()
{
    errlineno = lineno;
    if (cursrc && cursrc->objtyp == OBJ_MCR) {
        srcrec* r = cursrc;
        srcrec* outer = r;
        while (r && r->objtyp == OBJ_MCR) {
            outer = r;
            r = r->sr_next;
        }
        if (r && r->objtyp == OBJ_INCL)
            errlineno = incline;
        else if (r && r->objtyp == OBJ_ASM && asmline != 0)
            errlineno = asmline;
        else
            errlineno = outer->sr_line;   // called from an inserted line
    }
    return errlineno;
}

void stripeol(char* line)
{
    char* d = line;
    for (char* s = line; *s; ++s)
        if (*s != '\r' && *s != '\n')
            *d++ = *s;
    *d = 0;
}

defent* finddef(const char* name)
{
    int fold = opt('z') != 0;
    for (defent* d = defhash[namehash(name, 1)]; d; d = d->df_hnext)
        if (namecmp(d->df_name, name, fold))
            return d;
    return nullptr;
}

// Replaces the name from start to lineptr by the text of its active definition.
// 1 when the line would become too long; lineptr then stays after the name.
static int defsubat(char* start, const char* name)
{
    defent* d = finddef(name);
    if (!d || !d->df_active)
        return 0;
    if (passno == 2 && opt('b') >= 2 && lstfp && lsttype != 0 &&
        ((lstctl & LC_SRC) || opt('u') == 1)) {
        lsthead(lstfp, ((lstctl & LC_PAG) || opt('u')) && !opt('p'));
        fprintf(lstfp, addrwidth > 2 ? "  %32s%5u %s\n" : "  %24s%5u %s\n", "",
                (unsigned)srclineno(), linebuf);
        hlrrec(0x40, 1, 0);
    }
    size_t len = strlen(linebuf);
    size_t nlen = lineptr - start;
    size_t tlen = strlen(d->df_text);
    if (len + tlen - nlen >= (size_t)LINESIZE)
        return 1;
    memmove(start + tlen, lineptr, len - (lineptr - linebuf) + 1);
    memcpy(start, d->df_text, tlen);
    lineptr = start;
    return 0;
}

int defsubid(const char* name)
{
    char* start = lineptr - strlen(name);
    return defsubat(start < linebuf ? linebuf : start, name);
}

static int isany(const char* id, const char* const* words)
{
    for (; *words; ++words)
        if (namecmp(id, *words, 1))
            return 1;
    return 0;
}

static const char* const nosubst[] = {
    ".define", ".undefine", ".ifdef", ".ifndef", ".iifdef", ".iifndef", nullptr
};
static const char* const ifwords[] = { ".if", ".iif", nullptr };
static const char* const defwords[] = { "def", "ndef", nullptr };

// Every change of df_active goes through here, so that defactive stays exact.
static void setactive(defent* d, int on)
{
    if (d->df_active != on)
        defactive += on ? 1 : -1;
    d->df_active = on;
}

void defsubst()
{
    if (!defactive)
        return;
    if (iifskip ? iifskip - 1 : condskip)
        return;
    char id[NAMESIZE];
    char* lastpos = nullptr;
    int same = 0;
    int afterif = 0;
    int c;
    lineptr = linebuf;
    while ((c = nextop()) != 0) {
        if (afterif == 1 && c == ',') {
            afterif = 2;
            continue;
        }
        int cls = ctype(c);
        if (cls & C_DIG) {
            afterif = 0;
            while (ctype(c = nextch()) & (C_LTR | C_DIG))
                ;
            backch(c);
            continue;
        }
        if (!(cls & C_LTR)) {
            afterif = 0;
            continue;
        }
        char* start = lineptr - 1;
        scanid(id, c);
        if (afterif) {
            afterif = 0;
            if (isany(id, defwords))
                return;
        } else {
            if (isany(id, nosubst))
                return;
            if (isany(id, ifwords)) {
                afterif = 1;
                continue;
            }
        }
        char* before = lineptr;
        if (defsubat(start, id)) {
            errlet('s');
            return;
        }
        if (lineptr != before) {
            if (start == lastpos) {
                if (++same >= SUBSAME) {
                    errlet('s');
                    return;
                }
            } else {
                lastpos = start;
                same = 0;
            }
        }
    }
}

void dodefine(int value)
{
    char name[NAMESIZE];
    char text[256];
    scanid(name, -1);
    defent* d = finddef(name);
    if (value == 1) {
        if (d)
            setactive(d, 0);
        return;
    }
    chkcomma(0);
    text[0] = 0;
    if (hasmore())
        scanstr(text, sizeof text);
    int fold = opt('z') != 0;
    if (d) {
        if (!namecmp(d->df_text, text, fold)) {
            if (d->df_active)
                errlet('m');
            d->df_text = savestr(text);
        }
        setactive(d, 1);
        return;
    }
    d = (defent*)getmem(sizeof(defent));
    d->df_name = savestr(name);
    d->df_text = savestr(text);
    d->df_active = 0;
    setactive(d, 1);
    d->df_next = deflist;
    deflist = d;
    int h = namehash(name, 1);
    d->df_hnext = defhash[h];
    defhash[h] = d;
}

// The rest of a refused .include line is ignored.
static void incfail()
{
    --incdepth;
    errlet('i');
    lineptr += strlen(lineptr);
}

void incopen()
{
    if (++incdepth > 6) {
        incfail();
        return;
    }
    if (incdepth > maxinc)
        maxinc = incdepth;
    char fn[512];
    int plen = curnameidx;
    if (plen > (int)strlen(curpath))
        plen = (int)strlen(curpath);
    if (plen > 511)
        plen = 511;
    memcpy(fn, curpath, plen);
    fn[plen] = 0;
    char* name = fn + plen;
    try {
        scanstr(name, (int)sizeof fn - plen);
    } catch (qabort&) {
        --incdepth;
        throw;
    }
    mkfilspc(nameoffs(name) ? name : fn, "", 8);
    FILE* fp = fopen(filspc, "r");
    if (!fp) {
        incfail();
        return;
    }
    srcrec* r = (srcrec*)getmem(sizeof(srcrec));
    r->objtyp = OBJ_INCL;
    r->sr_skip = (uint16_t)(iifskip ? iifskip - 1 : condskip);
    r->sr_level = (uint16_t)condlevel;
    r->sr_lstctl = (uint16_t)lstctl;
    r->sr_handle = fp;
    r->sr_nameidx = (uint16_t)nameidx;
    r->sr_path = savestr(filspc);
    r->sr_base = curbase;   // the base name of the record being read (also below an inserted line)
    r->sr_fbase = savestr(basenm);
    if (pendinc) {
        // A second .include on the same line: read after the first one, which then
        // returns to it at its first line instead of to the including file.
        srcrec* p = pendinc;
        while (p->sr_next != cursrc)
            p = p->sr_next;
        r->sr_next = cursrc;
        r->sr_line = (uint16_t)lineno;
        p->sr_next = r;
        p->sr_line = 0;
    } else {
        r->sr_next = cursrc;
        r->sr_line = (uint16_t)lineno;
        pendinc = r;
    }
    if (lstctl & LC_PAG)
        pageline = 60;
}

void srcreset()
{
    for (defent* d = deflist; d; d = d->df_next)
        setactive(d, 0);
    for (srcrec* p = pendinc; p && p->objtyp == OBJ_INCL; p = p->sr_next) {
        if (p->sr_handle)
            rdclose((FILE*)p->sr_handle);
        p->sr_handle = nullptr;
    }
    incdepth = maxinc = 0;
    traceflg = 0;
    lineno = asmline = incline = mcrline = errlineno = 0;
    if (firstasm) {
        curpath = firstasm->sr_path;
        curnameidx = firstasm->sr_nameidx;
        curbase = firstasm->sr_base;
        curfbase = firstasm->sr_fbase;
    }
    for (srcrec* r = srclist; r; r = r->sr_next)
        if (r->objtyp == OBJ_ASM && r->sr_handle)
            rdrewind((FILE*)r->sr_handle);
    cursrc = srclist;
    pendinc = pendmcr = nullptr;
}

void srcclose()
{
    for (srcrec* p = pendinc; p && p->objtyp == OBJ_INCL; p = p->sr_next) {
        if (p->sr_handle)
            rdclose((FILE*)p->sr_handle);
        p->sr_handle = nullptr;
    }
    for (srcrec* r = cursrc; r; r = r->sr_next) {
        if (r->objtyp == OBJ_INCL && r->sr_handle) {
            rdclose((FILE*)r->sr_handle);
            r->sr_handle = nullptr;
        }
    }
    for (srcrec* r = srclist; r; r = r->sr_next) {
        if (r->objtyp == OBJ_ASM && r->sr_handle) {
            rdclose((FILE*)r->sr_handle);
            r->sr_handle = nullptr;
        }
    }
}
