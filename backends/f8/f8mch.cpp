// F8 encoder: mchinit, machine and the encoders of the row types.
#include "qvasm.h"
#include "f8.h"

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
}

static const char* const NEEDVAL = "#__ or value required.";

static int isreg(int cls) { return cls != R_IMM && cls != R_VAL; }

// One pair of lr: destination and source as (class, number); number -1 takes any number of
// the class, which is then added to the byte.
struct lrpair {
    uint8_t lr_dcls;
    int8_t lr_dnum;
    uint8_t lr_scls;
    int8_t lr_snum;
    uint8_t lr_code;
};

// |0000 0ddd| and |0001 ....|: the pairs of the published lr table.
static const lrpair lrtab[] = {
    {R_ACC, 0,  R_KQ, 12,  0x00},   // a,ku
    {R_ACC, 0,  R_KQ, 13,  0x01},   // a,kl
    {R_ACC, 0,  R_KQ, 14,  0x02},   // a,qu
    {R_ACC, 0,  R_KQ, 15,  0x03},   // a,ql
    {R_KQ, 12,  R_ACC, 0,  0x04},   // ku,a
    {R_KQ, 13,  R_ACC, 0,  0x05},   // kl,a
    {R_KQ, 14,  R_ACC, 0,  0x06},   // qu,a
    {R_KQ, 15,  R_ACC, 0,  0x07},   // ql,a
    {R_PTR, 5,  R_PTR, 1,  0x08},   // k,p
    {R_PTR, 1,  R_PTR, 5,  0x09},   // p,k
    {R_ACC, 0,  R_ACC, 1,  0x0A},   // a,is
    {R_ACC, 1,  R_ACC, 0,  0x0B},   // is,a
    {R_PTR, 0,  R_PTR, 6,  0x0D},   // p0,q
    {R_PTR, 6,  R_PTR, 2,  0x0E},   // q,dc
    {R_PTR, 2,  R_PTR, 6,  0x0F},   // dc,q
    {R_PTR, 2,  R_PTR, 4,  0x10},   // dc,h
    {R_PTR, 4,  R_PTR, 2,  0x11},   // h,dc
    {R_ACC, 2,  R_SCR, 9,  0x1D},   // w,j
    {R_SCR, 9,  R_ACC, 2,  0x1E},   // j,w
    {R_ACC, 0,  R_SCR, -1, 0x40},   // a,r: 40 + r
    {R_ACC, 0,  R_SPAD, -1, 0x40},  // a,s / a,i / a,d
    {R_SCR, -1, R_ACC, 0,  0x50},   // r,a: 50 + r
    {R_SPAD, -1, R_ACC, 0, 0x50},   // s,a / i,a / d,a
};

static int lrcode(int dcls, int dnum, int scls, int snum)
{
    for (const lrpair& p : lrtab) {
        if (p.lr_dcls != dcls || p.lr_scls != scls)
            continue;
        if (p.lr_dnum >= 0 && p.lr_dnum != dnum)
            continue;
        if (p.lr_snum >= 0 && p.lr_snum != snum)
            continue;
        return p.lr_code + (p.lr_dnum < 0 ? dnum : 0) + (p.lr_snum < 0 ? snum : 0);
    }
    return -1;
}

// The displacement byte of a relative branch. The F8 adds it to the address of the
// displacement byte itself, so it is measured from there: "." stands on that byte now.
static void reldisp(expval* e)
{
    int32_t d;
    if (pcdispl(e, &d, 0)) {
        rngchk(d, -128, 127, 'a', "Branching Range Exceeded.");
        outabs1((uint32_t)d & 0xFF);
    } else {
        // The linker measures from the end of the byte: one more for the same origin.
        e->e_addr = fitaddr(e->e_addr + 1);
        outrel1(e, RM_PCREL);
    }
}

// bt/bf mask,target and the other branches: the target must hold a number or a symbol.
static void branch(opentry* op, int field)
{
    expval m, t;
    if (field) {
        if (isreg(parseop(&m)))
            errmsg('a', NEEDVAL);
        chkcomma(1);
    }
    parseop(&t);
    if (field)
        outrelm1(&m, field, op->op_value);
    else
        outabs1(op->op_value);
    reldisp(&t);
    if (t.e_mode != 1)
        errlet('r');
}

static void mchf8(opentry* op)
{
    expval e;
    int cls;
    uint32_t v = op->op_value;
    switch (op->op_type) {
    case T_3BIT:
    case T_4BIT:
        cls = parseop(&e);
        outrelm1(&e, op->op_type == T_3BIT ? M_LOW3 : M_LOW4, v);
        if (isreg(cls))
            errmsg('a', op->op_type == T_3BIT ? "Lowest 3-Bits of a #__ or value are required."
                                              : "Lowest 4-Bits of a #__ or value are required.");
        break;
    case T_IMM:
    case T_PORT:
        cls = parseop(&e);
        if (isreg(cls))
            errmsg('a', NEEDVAL);
        outabs1(v);
        outrel1(&e, 0);
        break;
    case T_ADDR:
        cls = parseop(&e);
        if (isreg(cls))
            errmsg('a', NEEDVAL);
        outabs1(v);
        outrel2(&e, 0);
        break;
    case T_SHIFT:
        cls = parseop(&e);
        if (isreg(cls)) {
            errmsg('a', NEEDVAL);
        } else if (e.e_flag || e.e_baseptr != nullptr) {
            errmsg('a', "Assembler requires local value definitions.");
        } else if (e.e_addr == 4) {
            v += 2;
        } else if (e.e_addr != 1) {
            errmsg('a', "Valid values are 1 and 4.");
        }
        outabs1(v);
        break;
    case T_LR: {
        int dcls = parseop(&e);
        int dnum = f8regno;
        chkcomma(1);
        int scls = parseop(&e);
        int code = lrcode(dcls, dnum, scls, f8regno);
        if (code < 0) {
            code = 0x00;
            errmsg('a', "Invalid Addressing Mode.");
        }
        outabs1((uint32_t)code);
        break;
    }
    case T_SCR:
        cls = parseop(&e);
        if (cls == R_SCR || cls == R_SPAD)
            v |= (uint32_t)f8regno;
        else
            errmsg('a', "Valid registers are R0-R11, J, HU, HL, S, I, and D.");
        outabs1(v);
        break;
    case T_PORT4:
        cls = parseop(&e);
        if (isreg(cls))
            errmsg('a', NEEDVAL);
        outrelm1(&e, M_LOW4, v);
        break;
    case T_INH:
        outabs1(v);
        break;
    case T_BT:
        branch(op, M_LOW3);
        break;
    case T_BF:
        branch(op, M_LOW4);
        break;
    case T_BR:
        branch(op, 0);
        break;
    default:
        errmsg('o', "Internal Opcode Error.");
        lstcycles = 0xFE;
        break;
    }
}

void machine(opentry* op) { cycframe(mchf8, op, &f8cycdef); }
