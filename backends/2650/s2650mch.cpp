// 2650 encoder: mchinit, machine and the forms of every row type.
#include "qvasm.h"
#include "s2650.h"

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
}

static const char* const NOTREG = "First argument must be a register.";
static const char* const NEEDADDR = "Second argument requires an address.";
static const char* const CONDTEXT = "First argument value must be .eq., .gt., .lt. or .un.";

static int isaddr(const s26op* o) { return o->o_mode == O_ADDR || o->o_mode == O_INDEX; }

// |oooooo rr| disp: the relative field of a target read before the opcode was written
// (so that "." is the instruction's address), measured from the byte after the displacement,
// with the indirect bit in bit 7.
static void relfield(expval* e, int ind)
{
    int32_t d;
    if (pcdispl(e, &d, 1)) {
        rngchk(d, -64, 63, 'a', "Branching range exceeded.");
        outabs1(((uint32_t)d & 0x7F) | (uint32_t)ind);
    } else {
        outrelm1(e, M_RELPC, (uint32_t)ind);
    }
    if (e->e_mode != 1)
        errlet('r');
}

// The branch address word: 15 bits with the indirect bit in bit 15.
static void braddr(s26op* o)
{
    outrelm2(&o->o_e, M_ADDR15, (uint32_t)(o->o_acc & A_IND) << 8);
}

// A condition: a keyword, or #n with n 0-3 (a relocatable n through slot 1); its code, or -1
// after a relocatable one has been merged into op.
static int condition(s26op* o, const char* toobig, uint32_t op)
{
    if (o->o_mode == O_COND)
        return o->o_acc & A_NUM;
    if (o->o_mode == O_IMM && isconst(&o->o_e)) {
        if (o->o_e.e_addr > 3)
            errmsg('a', toobig);
        return (int)(o->o_e.e_addr & 3);
    }
    if (o->o_mode == O_IMM) {
        outrelm1(&o->o_e, M_COND, op);
        return -1;
    }
    errmsg('a', CONDTEXT);
    return 0;
}

static void mch2650(opentry* op)
{
    s26op a, b;
    uint32_t v = op->op_value;
    int type = op->op_type;
    switch (type) {
    case T_REG:
        parseop(&a);
        if (a.o_mode != O_REG)
            errmsg('a', "Register R0, R1, R2, or R3 required.");
        outabs1(v | (uint32_t)(a.o_acc & A_NUM));
        break;
    case T_REGP:
    case T_IMM:
        parseop(&a);
        parseop(&b);
        if (a.o_mode != O_REG)
            errmsg('a', NOTREG);
        if (b.o_mode != O_IMM)
            errmsg('a', "Second argument must be a number, #___.");
        outabs1(v | (uint32_t)(a.o_acc & A_NUM));
        outrel1(&b.o_e, 0);
        break;
    case T_REL:
    case T_BRR: {
        parseop(&a);
        expval t;
        int ind;
        reltarget(&t, &ind, type);
        if (a.o_mode != O_REG)
            errmsg('a', NOTREG);
        outabs1(v | (uint32_t)(a.o_acc & A_NUM));
        relfield(&t, ind);
        break;
    }
    case T_ABS: {
        // |oooooo rr| |i xx aaaaa aaaaaaaa|: indirect and index mode in bits 15-13.
        parseop(&a);
        parseop(&b);
        int r = a.o_acc & A_NUM;
        if (a.o_mode != O_REG)
            errmsg('a', NOTREG);
        if (!isaddr(&b))
            errmsg('a', NEEDADDR);
        if (b.o_mode == O_INDEX) {
            if (a.o_mode == O_REG && r != 0)
                errmsg('a', "Indexing requires R0 as first argument.");
            r = b.o_acc & A_NUM;
        }
        outabs1(v | (uint32_t)r);
        if (isconst(&b.o_e) && (b.o_e.e_addr & addrmask) > 0x1FFF)
            errmode();              // the masked address is written
        outrelm2(&b.o_e, M_ADDR13, (uint32_t)(b.o_acc & 0xE0) << 8);
        break;
    }
    case T_Z:
        parseop(&a);
        if (a.o_mode != O_REG) {
            errmsg('a', NOTREG);
        } else if ((a.o_acc & A_NUM) == 0) {
            if (v == 0x00)
                v = 0x60;           // lodz r0 is iorz r0
            else if (v == 0x40)
                errmsg('o', "ANDZ R0 is illegal (HALT).");
            else if (v == 0xC0)
                errmsg('o', "STRZ R0 is illegal (NOP).");
        }
        outabs1(v | (uint32_t)(a.o_acc & A_NUM));
        break;
    case T_PSW:
        parseop(&a);
        if (a.o_mode != O_IMM)
            errmsg('a', "First argument must be a number, #___.");
        outabs1(v);
        outrel1(&a.o_e, 0);
        break;
    case T_RET: {
        parseop(&a);
        int c = condition(&a, CONDTEXT, v);
        if (c >= 0)
            outabs1(v | (uint32_t)c);
        break;
    }
    case T_INH:
        outabs1(v);
        break;
    case T_ZBR: {
        // The target as a signed 7-bit address from location zero.
        expval e;
        int ind;
        reltarget(&e, &ind, type);
        outabs1(v);
        outrelm1(&e, M_RELZ, (uint32_t)ind);
        if (e.e_mode != 1)
            errlet('r');
        break;
    }
    case T_BX:
        parseop(&a);
        if (a.o_mode != O_INDEX)
            errmsg('a', "Instruction requires indexing.");
        else if ((a.o_acc & (A_INDEX | A_NUM)) != (A_INDEX | 3))
            errmsg('a', "Index register must be R3.");
        outabs1(v);
        braddr(&a);
        break;
    case T_BCR: {
        parseop(&a);
        expval t;
        int ind;
        reltarget(&t, &ind, type);
        int c = condition(&a, "First argument value must be 0, 1, 2, or 3.", v);
        if (c == 3 && v == 0x98)
            errmsg('o', "BCFR .un.,--- is not allowed.");
        if (c == 3 && v == 0xB8)
            errmsg('o', "BSFR .un.,--- is not allowed.");
        if (c >= 0)
            outabs1(v | (uint32_t)c);
        relfield(&t, ind);
        break;
    }
    case T_BCA: {
        parseop(&a);
        parseop(&b);
        int c = condition(&a, CONDTEXT, v);
        if (c == 3 && v == 0x9C)
            errmsg('o', "BCFA .un.,--- is not allowed.");
        if (c == 3 && v == 0xBC)
            errmsg('o', "BSFA .un.,--- is not allowed.");
        if (c >= 0)
            outabs1(v | (uint32_t)c);
        if (!isaddr(&b))
            errmsg('a', NEEDADDR);
        braddr(&b);
        break;
    }
    case T_BRA:
        parseop(&a);
        parseop(&b);
        if (a.o_mode != O_REG)
            errmsg('a', NOTREG);
        outabs1(v | (uint32_t)(a.o_acc & A_NUM));
        if (!isaddr(&b))
            errmsg('a', NEEDADDR);
        braddr(&b);
        break;
    default:
        errmsg('o', "Internal Opcode Error.");
        lstcycles = 0xFE;
        break;
    }
}

extern const cycdef s26cycdef;

void machine(opentry* op) { cycframe(mch2650, op, &s26cycdef); }
