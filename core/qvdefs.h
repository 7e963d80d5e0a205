// Shared records, constants and the back-end interface of every Qelvar assembler.
#pragma once

#include <cstdint>
#include <cstdio>

// Buffer sizes fixed by the source language and the file formats.
constexpr int NAMESIZE = 256;   // identifier buffer: 255 characters and the NUL
constexpr int LINESIZE = 760;   // linebuf / linecopy: a line after substitution
constexpr int READSIZE = 380;   // one physical read: 379 characters and the NUL
constexpr int FILSPCSIZE = 256; // file names built by mkfilspc
constexpr int LSTBYTES = 380;   // code bytes captured for one listing line

// Operation types of the core (op_type); 30 and above belong to the back end.
enum {
    OP_ENABL = 1, OP_PAGE, OP_TITLE, OP_MODULE, OP_INCLUDE, OP_AREA, OP_BANK,
    OP_ORG, OP_RADIX, OP_GLOBL, OP_LOCAL, OP_IF, OP_LIST, OP_EQU, OP_DATA,
    OP_BLK, OP_ASCII, OP_DEFINE, OP_BNDRY, OP_MSG, OP_ERROR, OP_ORDER,
    OP_WIDTH, OP_END, OP_MACRO, OP_TRACE, OP_CONST
};
constexpr uint8_t OPF_LAST = 0x40; // op_flags: last row of mne

// One row of the operation table mne.
struct opentry {
    opentry* op_link;    // hash-chain link, filled by symboot
    const char* op_name; // looked up case-insensitively
    uint8_t op_type;
    uint8_t op_flags;
    uint32_t op_value;
};

struct bndnode {
    bndnode* bn_next;
    uint32_t bn_value;   // a boundary of 2 or more, below 0x10000
};

// Bank attribute bits (bk_attr).
constexpr uint16_t BK_BASE = 0x01, BK_SIZE = 0x02, BK_FSFX = 0x04, BK_MAP = 0x08;

struct bankrec {
    bankrec* bk_next;
    const char* bk_name;
    const char* bk_fsfx; // output file suffix or null
    uint16_t bk_index;
    uint32_t bk_base;
    uint32_t bk_size;
    uint32_t bk_map;
    uint16_t bk_attr;
};

// Area attribute bits (ar_attr): values in the low byte, "given" marks above.
constexpr uint16_t A_UNIT = 0x0003, A_OVR = 0x0004, A_ABS = 0x0008, A_PAG = 0x0010,
                   A_DATA = 0x0040, A_BANK = 0x0080, A_CODE = 0x0100,
                   A_CONGIVEN = 0x0400, A_ABSGIVEN = 0x0800, A_PAGGIVEN = 0x1000,
                   A_SEGGIVEN = 0x4000, A_BANKGIVEN = 0x8000;

struct arearec {
    arearec* ar_next;
    bankrec* ar_bank;
    const char* ar_name;
    uint16_t ar_index;
    uint32_t ar_loc;
    uint32_t ar_fuzz;
    uint16_t ar_attr;
    bndnode* ar_bndlist;
    uint32_t ar_bndry;
};

// One n$ local label, hung from the label that owns it.
struct lclrec {
    lclrec* lc_next;
    uint32_t lc_num;
    uint16_t lc_flags;   // 0x08 defined twice in pass 0
    uint16_t lc_scan;    // the pass or scan that set the value (see sy_scan)
    arearec* lc_area;
    uint32_t lc_value;
};

// Symbol attribute bits (sy_attr).
constexpr uint8_t S_LOCAL = 0x01, S_GLOBAL = 0x02, S_ASSIGN = 0x04, S_MULT = 0x08,
                  S_EXPR = 0x10, S_GEN = 0x20, S_LASTPRE = 0x40;

struct symrec {
    symrec* sy_next;     // next symbol in the same one of the 64 buckets
    lclrec* sy_lcl;      // first n$ local label owned by this label
    const char* sy_name;
    uint8_t sy_kind;     // 0 undefined, 1 defined
    uint8_t sy_attr;
    uint16_t sy_scan;    // the pass or scan that set the value: passcount + 2; 1 = set from a
                         // value of an earlier one; 0 = never by a definition (predefined)
    arearec* sy_area;    // null = absolute
    uint16_t sy_index;   // number in the object file
    uint32_t sy_value;
    uint32_t sy_prev;    // value at the end of the previous pass
    const char* sy_text; // expression text, or the name a generated symbol stands for
};

// Expression value. e_addr is held sign-extended from the address width.
struct expval {
    uint8_t e_mode;      // 1 after a term; back ends store addressing modes here
    uint8_t e_flag;      // 1 = external: e_sym is the symbol
    uint8_t e_old;       // 1 = a term's value is that of the previous pass or scan (a symbol
                         // that this one has not defined yet): see scannow
    uint32_t e_addr;
    union {
        void* e_baseptr; // null when absolute
        arearec* e_area; // relocatable value
        symrec* e_sym;   // external reference
    };
    uint8_t e_rlcf;      // relocation bits ORed into the output mode word
};

// Merge mode of a back end: how a value is placed into an instruction word.
struct moderec {
    const uint8_t* gm_map; // 32 entries: 0x80 | instruction bit receiving value bit i
    uint32_t gm_usemap;
    uint32_t gm_mask;
    uint32_t gm_range;
};

// Relocation mode word passed to the output routines.
constexpr uint16_t RM_SIZE = 0x0003, RM_SIGNED = 0x0004, RM_UNSIGNED = 0x0008,
                   RM_BYTESEL = 0x000C, RM_PAGE0 = 0x0010, RM_PAGED = 0x0020,
                   RM_PCREL = 0x0040, RM_SYMREF = 0x0080, RM_GMODE = 0x0F00;
constexpr uint16_t RM_CHECK = 0x007C, RM_PAGING = 0x0070;
// Listing-only flag bits of a captured byte.
constexpr uint16_t LF_REL = 0x8000, LF_B1 = 0x1000, LF_B2 = 0x2000, LF_B3 = 0x4000;

// Input sources (srcrec objtyp).
enum { OBJ_LINE = 0, OBJ_ASM = 1, OBJ_INCL = 2, OBJ_MCR = 3 };

struct srcrec {
    srcrec* sr_next;
    uint16_t objtyp;
    uint16_t sr_line;
    uint16_t sr_skip;
    uint16_t sr_level;
    uint16_t sr_lstctl;
    void* sr_handle;     // FILE* (source, include), mcrrun* (expansion), null
    uint16_t sr_nameidx;
    const char* sr_path; // file path, the inserted text, or the macro's file
    const char* sr_base; // base name of the command-line source file it belongs to
    const char* sr_fbase; // base name of its own file (source, include), for error reports
};

// Listing-control bits (lstctl).
constexpr uint16_t LC_ERR = 0x001, LC_LOC = 0x002, LC_BIN = 0x004, LC_EQT = 0x008,
                   LC_CYC = 0x010, LC_LIN = 0x020, LC_SRC = 0x040, LC_PAG = 0x080,
                   LC_LST = 0x100, LC_MD = 0x200, LC_ME = 0x400, LC_MEB = 0x800,
                   LC_MEL = 0x1000;

// Thrown by a 'q' error; the main loop catches it at the line's recovery point.
struct qabort {};

// Data every back end supplies.
extern opentry mne[];
extern const char* mchtitle;
extern const char* mchsrcext;
extern bankrec _CSEG, _DSEG;
extern arearec _CODE, _DATA;
extern moderec* mchmodes[16];

// Entry points every back end supplies.
void mchinit();
void machine(opentry* op);

// Optional back-end hooks, null until mchinit sets them.
extern int (*opthook)(const char* word, int value);
extern int (*termhook)(expval* e);
extern void (*linehook)();   // run after every line, also after a 'q' (null: none)
