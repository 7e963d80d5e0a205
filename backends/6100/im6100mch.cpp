// IM6100 encoder: mchinit, machine, the instruction encoders, the 12-bit data directives and
// the page directives.
#include "qvasm.h"
#include "im6100.h"

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
    dpmask = 0x7F;          // the page-offset bits of the direct-page records
    expval e;
    expclear(&e);
    outdp(lcsym->sy_area, &e, 0);
}

// ---------------------------------------------------------------- cycle counts

// The count of an instruction word, by its opcode (bits 9-11). Indirect through the
// auto-index locations 8-15 of page zero takes two more.
static int cycles(uint32_t w, int autoidx)
{
    switch (w >> 9 & 7) {
    case 6: return 34;                                          // iot
    case 7:
        if ((w & 0x100) == 0)
            return w & 0x00E ? 30 : 20;                         // group 1, with a rotate
        return (w & 0x001) == 0 && (w & 0x004) ? 30 : 20;       // group 2 with osr
    }
    int op = (int)(w >> 9 & 7);
    int n;
    if (w & 0x100)                                              // indirect
        n = op == 2 ? 42 : op == 0 || op == 5 ? 30 : 32;
    else
        n = op == 2 ? 32 : op == 3 || op == 4 ? 22 : 20;
    return n + (autoidx ? 2 : 0);
}

// ---------------------------------------------------------------- instructions

// |ooo i p aaaaaaa|: i indirect, p current page (0: page zero), a the page offset.
static void memref(opentry* op)
{
    expval e;
    int f = parseop(&e);
    uint32_t w = op->op_value + (f & F_IND ? 0x100 : 0) + (f & F_ZERO ? 0 : 0x80);
    int autoidx = (f & F_IND) && isconst(&e) && (e.e_addr & addrmask) >= 8 &&
                  (e.e_addr & addrmask) <= 15;
    outrelm2(&e, f & F_ZERO ? M_OFF | RM_UNSIGNED : M_OFF | RM_PAGED, w);
    lstcycles = cycles(w, autoidx);
}

// |110 dddddd fff|: iot device,function; without a function the operand takes 9 bits.
static void iot(opentry* op)
{
    expval d, fn;
    expclear(&d);
    evalexp(&d);
    if (chkcomma(0)) {
        expclear(&fn);
        evalexp(&fn);
        needabs(&fn);
        outrelm2(&d, M_DEV, op->op_value | (fn.e_addr & 7));
    } else {
        outrelm2(&d, M_B9, op->op_value);
    }
    lstcycles = 34;
}

static int isgroup2(uint32_t w) { return (w & 0x101) == 0x100; }
static int isgroup3(uint32_t w) { return (w & 0x101) == 0x101; }

// The group rules for adding operate n to the word w: the letter of the group error, or 0.
static int oprerr(uint32_t w, uint32_t n)
{
    const uint32_t cla = 0xE80;
    if (w == cla || n == cla)
        return 0;                           // cla combines with any group
    if (isgroup2(w)) {
        if (!isgroup2(n))
            return '2';
        if ((w & 0x070) && (n & 0x070) && (w & 0x008) != (n & 0x008))
            return '2';                     // skips of both senses
        return 0;
    }
    if (isgroup3(w))
        return isgroup3(n) ? 0 : '3';
    if (n & 0x100)
        return '1';
    uint32_t rw = w & 0x00E, rn = n & 0x00E;
    if (rw && rn && (rw == 2 || rn == 2 || (rw & 2) != (rn & 2)))
        return '1';                         // bsw with a rotate, or rotates of two counts
    return 0;
}

// Combinable operates: every further name on the line must be one, and is ORed in.
static void operate(opentry* op)
{
    static const char* const texts[] = {"Group 1 Error.", "Group 2 Error.", "Group 3 Error."};
    uint32_t w = op->op_value;
    while (hasmore()) {
        char name[NAMESIZE];
        scanid(name, -1);
        opentry* n = findopk(name, idkey);
        if (!n || n->op_type != T_OPR)
            errsyntax();
        if (int c = oprerr(w, n->op_value))
            errmsg(c, texts[c - '1']);
        w |= n->op_value;
    }
    outabs2(w);
    lstcycles = cycles(w, 0);
}

// ---------------------------------------------------------------- data directives

// 12-bit words: 1 an 8-bit value, 2 a 12-bit value, 4 a double of two words (high first),
// evaluated at the address width 3.
static void data(int size)
{
    do {
        expval e;
        expclear(&e);
        if (size == 4) {
            int mark = rstmark();
            rstaddrw();
            setaddrw(3);
            if (hasmore())
                evalexp(&e);
            rstback(mark);
            outrelm2(&e, M_HI, 0);
            outrelm2(&e, M_W12, 0);
        } else {
            if (hasmore())
                evalexp(&e);
            outrelm2(&e, size == 1 ? M_B8 : M_W12, 0);
        }
    } while (chkcomma(0));
}

// Reserves count times size bytes, as whole words.
static void reserve(int size)
{
    expval e;
    expclear(&e);
    evalexp(&e);
    uint64_t n = (uint64_t)(uint32_t)size * (e.e_addr & addrmask);
    lcadd((uint32_t)((n + 1) / 2));
    lsttype = 3;
}

// One word per character of the delimited string: 0 plain, 1 bit 7 on the last character, 2
// a word 0 after the last.
static void ascii(int value)
{
    int d = scandelim();
    int pend = -1;
    for (int c; (c = strch(d)) >= 0;) {
        if (pend >= 0)
            outabs2((uint32_t)pend);
        pend = c & 0x7F;
    }
    if (value == 1)
        outabs2(pend >= 0 ? (uint32_t)pend | 0x80 : 0x80);
    else if (pend >= 0)
        outabs2((uint32_t)pend);
    if (value == 2)
        outabs2(0);
}

// Two sixbit codes per word, the first in bits 6-11; .textz (2) ends with a zero code.
static void text(int value)
{
    int d = scandelim();
    uint32_t w = 0;
    int half = 0;
    for (int c; (c = strch(d)) >= 0;) {
        w = w << 6 | (uint32_t)sixbit(c);
        if (++half == 2) {
            outabs2(w);
            w = 0;
            half = 0;
        }
    }
    if (half)
        outabs2(w << 6);    // the odd last code; its zero half also ends a .textz
    else if (value == 2)
        outabs2(0);
}

// ---------------------------------------------------------------- page directives

// The page address goes out as a direct-page record of the current area and is listed as an
// equate value.
static void pageout(uint32_t addr)
{
    expval e;
    expclear(&e);
    e.e_addr = addr;
    outdp(lcsym->sy_area, &e, 0);
    lsttype = 5;
    lstvalue = addr;
    eqtarea = nullptr;
}

// A page number 0-31.
static uint32_t pagenum()
{
    expval e;
    expclear(&e);
    evalexp(&e);
    if (!isconst(&e)) {
        errmsg('b', "Absolute Page Number Required.");
        return 0;
    }
    uint32_t n = e.e_addr & addrmask;
    if (n > 31) {
        errmsg('b', "Paging Error: 0 -> 31 allowed, page set to 0.");
        return 0;
    }
    return n;
}

static void mempa()
{
    expval e;
    expclear(&e);
    evalexp(&e);
    uint32_t a = e.e_addr & addrmask;
    if (!isconst(&e)) {
        errmsg('b', "Absolute Number Required.");
        a = 0;
    } else if ((a & 0x7F) != 0 || a > 0xFFF) {
        errmsg('b', "Invalid Page Address.");
        a &= 0xF80;
    }
    pageout(a);
}

static void setpg()
{
    uint32_t a;
    if (hasmore()) {
        a = pagenum() * 128;
    } else {
        a = (lcsym->sy_value + 127) & ~127u;
        if (a > 0xFFF) {
            errmsg('b', "Next page is > 31, page set to 0.");
            a = 0;
        }
    }
    lcmove(a);
    pageout(a);
}

void machine(opentry* op)
{
    int v = (int)op->op_value;
    switch (op->op_type) {
    case T_MEMPN: pageout(pagenum() * 128); break;
    case T_MEMPA: mempa(); break;
    case T_SETPG: setpg(); break;
    case T_TEXT: text(v); break;
    case T_DATA: data(v); break;
    case T_RSV: reserve(v); break;
    case T_ASCII: ascii(v); break;
    case T_MRI: memref(op); break;
    case T_IOT: iot(op); break;
    case T_OPR: operate(op); break;
    case T_FIXED:
        outabs2(op->op_value);
        lstcycles = cycles(op->op_value, 0);
        break;
    default:
        errmsg('o', "Internal Opcode Error.");
        break;
    }
}
