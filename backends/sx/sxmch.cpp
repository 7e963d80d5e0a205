// SX encoder: mchinit with the register symbols, machine, the forms of every row, skip and
// the cycle counts.
#include "qvasm.h"
#include "sx.h"

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
    regenter(sxregs, "?QVSX-Error: Register symbol %s value changed to %u\n");
}

// A field of the word: an absolute value outside lo..hi is reported and its masked bits are
// written; a relocatable one goes to the linker through the slot.
static void field(uint32_t w, expval* e, int mode, int32_t lo, int32_t hi)
{
    if (isconst(e))
        rngchk((int32_t)e->e_addr, lo, hi, 'a', nullptr);
    outrelm2(e, mode, w);
}

static void fr(uint32_t w, expval* e) { field(w, e, M_FR, 0, 0xFF); }
static void lit8(uint32_t w, expval* e) { field(w, e, M_LIT8, -128, 255); }
static void lit4(uint32_t w, expval* e) { field(w, e, M_LIT4, 0, 15); }

// The file register after an operation prefix.
static void prefr(sxop* o)
{
    expclear(&o->o_e);
    evalexp(&o->o_e);
}

// A form the row does not have: 'a', nothing written.
static void badform() { errmode(); }

static int twoops(sxop* a, sxop* b)
{
    parseop(a);
    if (a->o_mode == O_PRE)
        prefr(a);
    chkcomma(1);
    parseop(b);
    if (b->o_mode == O_PRE)
        prefr(b);
    return 1;
}

// mov: |src| then |dst| forms of the table. Returns the base opcode written, or -1.
static int mov(sxop* d, sxop* s)
{
    static const uint32_t pre[] = {0x240, 0x0C0, 0x280, 0x300, 0x340, 0x380};
    if (s->o_mode == O_W) {
        switch (d->o_mode) {
        case O_FR: fr(0x020, &d->o_e); return 0x020;
        case O_M: outabs2(0x043); return 0x043;
        case O_PORT:
            if (d->o_sub == 4)              // !wdt is no port
                break;
            outabs2((uint32_t)d->o_sub);
            return 0x000;
        }
    } else if (d->o_mode == O_M && s->o_mode == O_IMM) {
        lit4(0x050, &s->o_e);
        return 0x050;
    } else if (d->o_mode == O_W) {
        switch (s->o_mode) {
        case O_M: outabs2(0x042); return 0x042;
        case O_FR: fr(0x200, &s->o_e); return 0x200;
        case O_FRW: fr(0x080, &s->o_e); return 0x080;
        case O_IMM: lit8(0xC00, &s->o_e); return 0xC00;
        case O_PRE: fr(pre[s->o_sub], &s->o_e); return (int)pre[s->o_sub];
        }
    }
    badform();
    return -1;
}

// The count by the base opcode of the word written.
static int cycles(uint32_t op)
{
    if ((op >= 0x00C && op <= 0x00F) || op == 0x800 || op == 0x900 || op == 0xA00 ||
        op == 0x022 || op == 0x1E2)
        return 3;                           // returns, retw, call, jmp
    if (op == 0x041)
        return 4;                           // iread
    if (op == 0x2C0 || op == 0x2E0 || op == 0x3C0 || op == 0x3E0 || op == 0x600 || op == 0x700)
        return 2;                           // skips and bit tests
    return 1;
}

// The word of one statement; the base opcode, or -1 when nothing was written.
static int mchsx(opentry* op)
{
    sxop a, b;
    uint32_t v = op->op_value;
    switch (op->op_type) {
    case T_ALU: {
        // |0001 1dfffff| and the like: w,fr (d 0), fr,w (d 1); w,#lit for and, or, xor.
        twoops(&a, &b);
        if (a.o_mode == O_W && b.o_mode == O_FR) {
            if (v == 0x0A0)
                errmode();                  // sub w,fr: the SX subtracts W from fr only
            fr(v, &b.o_e);
            return (int)v;
        }
        if (a.o_mode == O_FR && b.o_mode == O_W) {
            uint32_t w = v == 0x0A0 ? 0x0A0 : v + 0x20;
            fr(w, &a.o_e);
            return (int)w;
        }
        if (a.o_mode == O_W && b.o_mode == O_IMM) {
            // Only and, or and xor have a literal form; add and sub have none.
            uint32_t w = v == 0x140 ? 0xE00 : v == 0x100 ? 0xD00 : v == 0x180 ? 0xF00 : 0;
            if (w) {
                lit8(w, &b.o_e);
                return (int)w;
            }
        }
        badform();
        return -1;
    }
    case T_FR:
        parseop(&a);
        if (a.o_mode == O_FR) {
            fr(v, &a.o_e);
            return (int)v;
        }
        if (a.o_mode == O_W && v == 0x260) {    // not w
            outabs2(0xFFF);
            return 0xFFF;
        }
        badform();
        return -1;
    case T_BIT:
        // |bbb bbfffff|: fr.b
        parseop(&a);
        if (a.o_mode >= O_BIT && a.o_mode < O_BIT + 8) {
            fr(v + (uint32_t)(a.o_mode - O_BIT) * 32, &a.o_e);
            return (int)v;
        }
        badform();
        return -1;
    case T_CLR:
        parseop(&a);
        if (a.o_mode == O_FR) {
            fr(0x060, &a.o_e);
            return 0x060;
        }
        if (a.o_mode == O_W) {
            outabs2(0x040);
            return 0x040;
        }
        if (a.o_mode == O_PORT && a.o_sub == 4) {
            outabs2(0x004);
            return 0x004;
        }
        badform();
        return -1;
    case T_MOV:
        twoops(&a, &b);
        return mov(&a, &b);
    case T_MOVSZ:
        twoops(&a, &b);
        if (a.o_mode == O_W && b.o_mode == O_PRE && (b.o_sub == P_DEC || b.o_sub == P_INC)) {
            uint32_t w = b.o_sub == P_DEC ? 0x2C0 : 0x3C0;
            fr(w, &b.o_e);
            return (int)w;
        }
        badform();
        return -1;
    case T_CALL:
    case T_RETW:
        parseop(&a);
        if (a.o_mode == O_FR || (op->op_type == T_RETW && a.o_mode == O_IMM)) {
            outrelm2(&a.o_e, M_LIT8, v);
            return (int)v;
        }
        badform();
        return -1;
    case T_JMP:
        parseop(&a);
        if (a.o_mode == O_FR) {
            outrelm2(&a.o_e, M_JMP, v);
            return (int)v;
        }
        if (a.o_mode == O_W || a.o_mode == O_PCW) {
            uint32_t w = a.o_mode == O_W ? 0x022 : 0x1E2;
            outabs2(w);
            return (int)w;
        }
        badform();
        return -1;
    case T_BANK:
    case T_PAGE:
        // A bank or page number 0-7, or an address whose bank (bits 8-10) or page (bits 9-11)
        // the linker puts in.
        parseop(&a);
        if (a.o_mode != O_FR) {
            badform();
            return -1;
        }
        if (isconst(&a.o_e) && a.o_e.e_addr <= 7)
            outabs2(v + a.o_e.e_addr);
        else
            outrelm2(&a.o_e, op->op_type == T_BANK ? M_BANK : M_PAGE, v);
        return (int)v;
    case T_INH:
        outabs2(v);
        return (int)v;
    case T_MODE:
        parseop(&a);
        if (a.o_mode != O_FR && a.o_mode != O_IMM) {
            badform();
            return -1;
        }
        lit4(v, &a.o_e);
        return (int)v;
    case T_SC:
        outabs2(0x703);
        return 0x700;
    case T_SZ:
        outabs2(0x743);
        return 0x700;
    case T_SKIP: {
        // snb pc.0 (0x602) when the next word's address is even, sb pc.0 (0x702) when odd:
        // the instruction after the next one is reached either way.
        expval e;                           // ". + 1", as the evaluator gives it
        expclear(&e);
        e.e_mode = 1;
        e.e_addr = fitaddr(lcsym->sy_value + 1);
        e.e_area = lcsym->sy_area;
        outrelm2(&e, M_SKIP, 0x602);
        return 0x600;
    }
    default:
        lstcycles = 0xFE;
        errmsg('o', "Internal Opcode Error.");
        return -1;
    }
}

void machine(opentry* op)
{
    lstcycles = 0x80;
    try {
        int base = mchsx(op);
        if (lstcycles == 0x80)
            lstcycles = base < 0 ? 0x4000 : cycles((uint32_t)base);
    } catch (qabort&) {
        lstcycles = 0x4000;
        throw;
    }
    cycfinal();
}
