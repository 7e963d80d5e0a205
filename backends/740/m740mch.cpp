// 740 instruction encoder: mchinit, machine and the encoders of each row type.
#include "qvasm.h"
#include "m740.h"

// Kept from one pass into the next: a .setdp late in the source serves the next pass from its
// start.
arearec* dparea;

static const cycdef cycles = {opcycles, 0, nullptr, nullptr, 0};

void mchinit() { m65init(1); }

// A mode that the row lacks: reported (unless parseop has done so), nothing written, and
// whatever is left of the operands skipped.
static void badmode(int mode, const char* text)
{
    if (mode != 0)
        refuseop('a', text);
    else
        lineptr = opend(lineptr);
}

static void column(opentry* op, expval* e, int mode)
{
    const m65col* c = m65find(m740col, op, mode, 0);
    if (c == nullptr)
        badmode(mode, "Invalid Addressing Mode.");
    else if (m65emit(c, op, e))
        errmsg('a', "STA(A) #__ Is Invalid.");  // the bytes stand all the same
}

// The bit number merged into opcode bits 5-7: |bbb o oooo|.
static void bitop(expval* bit, uint32_t op)
{
    outrelm1(bit, RM_UNSIGNED | BITSLOT << 8, op);
}

static void optstar()
{
    int c = nextnb();
    if (c != '*')
        backch(c);
}

static const char* needzp = "Direct Page (*) Or A Number Is Required.";
static const char* needzp2 = "Direct Page (*) Or A Number Is Required For Second Argument.";

static void encode(opentry* op)
{
    expval e, z, t;
    expclear(&e);
    expclear(&z);
    expclear(&t);
    uint32_t v = op->op_value;
    switch (op->op_type) {
    case T_SETDP:
        setdprd(&dparea, page0rule);
        break;
    case T_DPGBL:
        dpgblrd(dparea);
        break;
    case T_INH:
        outabs1(v);
        break;
    case T_BRA:
        // |opcode|displacement|
        evalexp(&e);
        outabs1(v);
        mchbr8(&e);
        break;
    case T_SHF: {
        int mode = parseop(&e);
        if (mode == M_ACC && (v == 0xC0 || v == 0xE0)) {
            outabs1(v == 0xC0 ? 0x1A : 0x3A);   // dec a, inc a
            break;
        }
        column(op, &e, mode);
        break;
    }
    case T_JSR: {
        int mode = parseop(&e);
        // A special-page call reaches FF00-FFFF: a target elsewhere is reported; the low byte
        // alone (00-FF) names the same place.
        if (mode == M_SP && isconst(&e) && (e.e_addr & 0xFF00) != 0 && (e.e_addr & 0xFF00) != 0xFF00)
            errmode();
        column(op, &e, mode);
        break;
    }
    case T_JMP:
    case T_GRP1:
    case T_BIT:
    case T_CPXY:
    case T_LDX:
    case T_STX:
    case T_LDY:
    case T_STY:
        column(op, &e, parseop(&e));
        break;
    case T_MEM:
    case T_MULDIV: {
        // com tst rrf: zp; mul div: zp,x
        int mode = parseop(&e);
        const m65col* c = m65find(m740col, op, mode, 0);
        if (c == nullptr)
            badmode(mode, needzp);
        else
            m65emit(c, op, &e);
        break;
    }
    case T_LDM: {
        // |0011 1100|value|zp|: the errors do not stop the three bytes
        int mode = parseop(&e);
        if (mode != M_IMM)
            errmsg('a', "Immediate(#) Is Required For First Argument.");
        chkcomma(1);
        mode = parseop(&z);
        if (mode != M_ZP && mode != M_ABS)
            errmsg('a', needzp2);
        outabs1(v);
        outrel1(&e, RM_UNSIGNED);
        outrel1(&z, RM_PAGE0);
        break;
    }
    case T_BBS: {
        // |bbb0 0011|displacement| on a, |bbb0 0111|zp|displacement| on zero page (bbs)
        int mode = parseop(&e);
        if (mode == M_COMMA) {
            chkcomma(1);
            optstar();
            evalexp(&z);
            chkcomma(1);
            evalexp(&t);
            bitop(&e, v + 4);
            outrel1(&z, RM_PAGE0);
            mchbr8(&t);
        } else if (mode == M_BITA) {
            chkcomma(1);
            evalexp(&t);
            bitop(&e, v);
            mchbr8(&t);
        } else {
            badmode(mode, "Invalid Addressing Mode.");
        }
        break;
    }
    case T_CLB: {
        // |bbb1 1011| on a, |bbb1 1111|zp| on zero page (clb)
        int mode = parseop(&e);
        if (mode == M_COMMA) {
            chkcomma(1);
            mode = parseop(&z);
            if (mode != M_ZP && mode != M_ABS)
                errmsg('a', needzp2);
            bitop(&e, v + 4);
            outrel1(&z, RM_PAGE0);
        } else if (mode == M_BITA) {
            bitop(&e, v);
        } else {
            if (mode != 0)
                errmode();
            lineptr = opend(lineptr);
        }
        break;
    }
    default:
        m68badrow();
        break;
    }
}

void machine(opentry* op) { m68frame(op, encode, &cycles); }
