// Dallas 8051-derivative back end: processor selection, address width, the DS80C390 address
// mode, and the statement entry (instructions go to the 8051 encoder).
#include "ds8.h"
#include <cstdio>

static_assert(sizeof(opcycles) == 256);

// Counts by the statement's first code byte; no pages.
static const cycdef cycles = {opcycles, 0, nullptr, nullptr, 0};

// Back-end state. Mask, .__.CPU. and width lock start in pass 0 and carry into the next pass.
static uint32_t procmask;       // op_value of the last processor row (0 after .cpu)
static int widthlock;           // 0, or the width last set by .16bit/.24bit or a processor row
static char dstitle[80];        // "Dallas Semiconductor " and the processor name, cut to fit

constexpr int CPUNAME = 377;    // characters of a .cpu name that are kept

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;        // high byte first
    amode51 = 0;
    msgarga = "Argument must A.";
    if (passno == 0) {
        widthlock = 0;
        procmask = 1;
        cpusym->sy_value = 1;
    }
}

// .16bit, .24bit: the first width set stays; another one afterwards is 'm'.
static void width(int w)
{
    lsttype = 1;
    lstcycles = 251;
    if (widthlock == 0) {
        widthlock = w;
        setaddrw(w);
    } else if (widthlock != w) {
        errlet('m');
    }
}

// A symbol that a processor selection defines: value v, assigned. A label of that name makes
// it a symbol defined twice, as a second label would: the mark set in pass 0 reports the clash
// in every pass, here and at the label.
static void cpusymdef(const char* name, uint32_t v)
{
    symrec* s = entersym(name);
    if (passno == 0 && s->sy_kind != 0 && !(s->sy_attr & S_ASSIGN))
        s->sy_attr |= S_MULT;
    if (s->sy_attr & S_MULT)
        errlet('m');
    s->sy_kind = 1;
    s->sy_area = nullptr;
    s->sy_value = v;
    s->sy_attr |= S_ASSIGN;
}

// The name of .cpu: the text between the first non-blank character and its next occurrence.
// The first CPUNAME characters are kept; the rest of the name is read and dropped.
static void cpuname(char* name)
{
    int d = nextnb();
    int n = 0;
    for (;;) {
        int c = nextch();
        if (c == 0)
            errmsg('q', "Unquoted argument.");
        if (c == d)
            break;
        if (n < CPUNAME)
            name[n++] = (char)c;
    }
    name[n] = 0;
}

// .cpu ["name"] [sfrbits] and the processor rows [sfrbits].
static void cpusel(const opentry* op)
{
    lsttype = 1;
    lstcycles = 253;
    char name[CPUNAME + 1];
    if (op->op_value != 0) {
        std::snprintf(name, sizeof name, "%s", op->op_name + 1);
        cpusym->sy_value = op->op_flags & ~OPF_LAST;
        widthlock = op->op_value == MASK390 ? 3 : 2;
        setaddrw(widthlock);
    } else {
        std::snprintf(name, sizeof name, "%s", "DS______");
        if (hasmore())
            cpuname(name);
        cpusym->sy_value = 0;
    }
    procmask = op->op_value;
    // "__" and the name, cut like every identifier the lexer reads; a name with a character
    // that cannot stand in a symbol name would make an unreadable object file.
    int ok = 1;
    for (const char* p = name; *p != 0; ++p)
        if (!(ctype(*p) & (C_LTR | C_DIG)))
            ok = 0;
    if (ok) {
        char sym[NAMESIZE];
        std::snprintf(sym, sizeof sym, "__%.*s", (int)sizeof sym - 3, name);
        cpusymdef(sym, 1);
    } else {
        errlet('a');
    }
    static const char maker[] = "Dallas Semiconductor ";
    std::snprintf(dstitle, sizeof dstitle, "%s%.*s", maker, (int)(sizeof dstitle - sizeof maker),
                  name);
    mchtitle = dstitle;
    uint32_t bits = 1;
    if (hasmore()) {
        expval e;
        expclear(&e);
        evalexp(&e);
        needabs(&e);
        bits = e.e_addr;
    }
    cpusymdef("__SFR_BITS", bits);
}

// .amode n[,x]: the DS80C390 address mode; with x not 0 also the timed-access sequence that
// switches the processor to it.
static void amode()
{
    lsttype = 1;
    lstcycles = 252;
    if (procmask != 0 && procmask != MASK390) {
        refuseop('o', "Not a DS80C390 instruction.");
        return;
    }
    expval e;
    expclear(&e);
    evalexp(&e);
    needabs(&e);
    int m = (int16_t)e.e_addr;
    if (m < 0 || m > 2) {
        errmsg('o', "Valid values are 0 -> 2.");
        m = 0;
    }
    amode51 = m;
    if (!chkcomma(0))
        return;
    expclear(&e);
    evalexp(&e);
    needabs(&e);
    if (e.e_addr == 0)
        return;
    // mov TA,#0xAA  mov TA,#0x55  mov ACON,#m
    static const uint8_t seq[] = {0x75, 0xC7, 0xAA, 0x75, 0xC7, 0x55, 0x75, 0x9D};
    for (uint8_t b : seq)
        outabs1(b);
    outabs1((uint32_t)m);
    lsttype = 4;
}

static void mchds8(opentry* op)
{
    switch (op->op_type) {
    case OP_WIDTH:
        width((int)op->op_value);
        break;
    case T_CPU:
        cpusel(op);
        break;
    case T_AMODE:
        amode();
        break;
    default:
        mch51(op);
        break;
    }
}

void machine(opentry* op) { cycframe(mchds8, op, &cycles); }
