// Shared ground of the 6805 and 68HC08 back ends: operand reader, 6805 encoders, cycle tables.
#include "m05com.h"

// A missing or wrong index register. Text that is no register at all is skipped, so that it
// is never read as a further statement.
static void noreg(const m05syn* s, int r)
{
    errmsg('a', s->s_noreg);
    if (r == 0)
        lineptr = opend(lineptr);
}

// The register after the comma of an indexed operand: its mode of the three column sets
// ,r  expr,r (8-bit)  expr,r (16-bit); 0 for no index register.
static int idxmode(int r, int col)
{
    static const uint8_t modes[3][3] = {
        // x      x+       s
        {M_IX,  M_IXP,  M_SP},
        {M_IX1, M_IX1P, M_SP1},
        {M_IX2, M_IX2P, M_SP2},
    };
    int i = r == M_X ? 0 : r == M_XP ? 1 : r == M_S ? 2 : -1;
    return i < 0 ? 0 : modes[col][i];
}

int m05parse(expval* e, const m05syn* s)
{
    bselswap(1);            // '<#' and '>#' become '#<' and '#>'
    int c = nextnb();
    int mode, dir;
    if (c == '#') {
        evalexp(e);
        mode = M_IMM;
    } else if (c == ',') {
        int r = s->s_reg();
        mode = idxmode(r, 0);
        if (mode == 0) {
            noreg(s, r);
            mode = M_IX;
        }
    } else {
        if (c == '*') {
            evalexp(e);     // forced direct
            dir = 1;
        } else {
            backch(c);
            mode = s->s_reg();
            if (mode != 0) {
                e->e_mode = (uint8_t)mode;
                return mode;
            }
            evalexp(e);
            dir = m68isdp(e);
        }
        if (!hasmore()) {
            mode = dir ? M_DIR : M_EXT;
        } else if (dir) {
            // A direct address and a comma: an 8-bit offset when an index register follows,
            // else the comma belongs to the caller's next operand.
            char* comma = lineptr;
            chkcomma(1);
            mode = idxmode(s->s_reg(), 1);
            if (mode == 0) {
                lineptr = comma;
                mode = M_DIR;
            }
        } else {
            chkcomma(1);
            int r = s->s_reg();
            mode = idxmode(r, 2);
            if (mode == 0) {
                noreg(s, r);
                mode = M_IX2;
            }
            // The 16-bit value compared unsigned: a negative offset keeps the 16-bit form.
            if (mode == M_IX2 && s->s_short && isconst(e) && (e->e_addr & 0xFFFF) < 0x100)
                mode = M_IX1;
        }
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}

// Read-modify-write, by the direct opcode:
//   |0011 oooo|dir|  |0100 oooo| A  |0101 oooo| X  |0110 oooo|offset|  |0111 oooo| ,x
// There is no extended or 16-bit offset form: a two-byte address gets the page-0 check and a
// 16-bit offset the unsigned check of its one byte.
int m05rmw(uint32_t op, expval* e, int mode)
{
    switch (mode) {
    case M_DIR:
    case M_EXT:
        outabs1(op);
        outrel1(e, RM_PAGE0);
        return 1;
    case M_A:
        outabs1(op + 0x10);
        return 1;
    case M_X:
        outabs1(op + 0x20);
        return 1;
    case M_IX1:
    case M_IX2:
        outabs1(op + 0x30);
        outrel1(e, RM_UNSIGNED);
        return 1;
    case M_IX:
        outabs1(op + 0x40);
        return 1;
    default:
        return 0;
    }
}

// Register-memory, by the immediate opcode:
//   |1010 oooo|data|  |1011 oooo|dir|  |1100 oooo|hi|lo|  |1101 oooo|hi|lo|  |1110 oooo|offset|
//   |1111 oooo| ,x
int m05rmem(uint32_t op, expval* e, int mode)
{
    switch (mode) {
    case M_IMM:
        // sta, jmp, jsr and stx have no immediate form; the bytes are written all the same.
        if (op == 0xA7 || op == 0xAC || op == 0xAD || op == 0xAF)
            errlet('a');
        outabs1(op);
        outrel1(e, 0);      // an immediate is masked to its byte, not checked
        return 1;
    case M_DIR:
        outabs1(op + 0x10);
        outrel1(e, RM_PAGE0);
        return 1;
    case M_EXT:
        outabs1(op + 0x20);
        outrel2(e, 0);
        return 1;
    case M_IX2:
        outabs1(op + 0x30);
        outrel2(e, 0);
        return 1;
    case M_IX1:
        outabs1(op + 0x40);
        outrel1(e, RM_UNSIGNED);
        return 1;
    case M_IX:
        outabs1(op + 0x50);
        return 1;
    default:
        return 0;
    }
}

// bset/bclr #bit,dir: |0001 bbbo|dir|; brset/brclr #bit,dir,target: |0000 bbbo|dir|disp|.
// All operands are read before anything is written, so "." in the target is the statement's
// address. The operand errors do not stop the bytes.
static void bitop(uint32_t op, int branch)
{
    expval bit, adr, tgt;
    expclear(&bit);
    expclear(&adr);
    expclear(&tgt);
    if (parseop(&bit) != M_IMM)
        errmsg('a', "Require Immediate(#) For First Argument.");
    chkcomma(1);
    if (parseop(&adr) != M_DIR)
        errmsg('a', "Require Direct Mode For Second Argument.");
    if (branch) {
        chkcomma(1);
        evalexp(&tgt);
    }
    m68bitop(&bit, (int)op);
    outrel1(&adr, RM_PAGE0);
    if (branch)
        mchbr8(&tgt);
}

void m05branch(uint32_t op)
{
    expval t;
    expclear(&t);
    evalexp(&t);
    outabs1(op);
    mchbr8(&t);
}

int m05case(opentry* op)
{
    expval e;
    expclear(&e);
    uint32_t v = op->op_value;
    switch (op->op_type) {
    case T_INH:
        outabs1(v);
        return 1;
    case T_BRA:
        m05branch(v);
        return 1;
    case T_RMW:
        if (!m05rmw(v, &e, parseop(&e)))
            errmsg('a', "Invalid Addressing Mode.");
        return 1;
    case T_RMEM:
        if (!m05rmem(v, &e, parseop(&e)))
            errmsg('a', "Invalid Addressing Mode.");
        return 1;
    case T_BSET:
        bitop(v, 0);
        return 1;
    case T_BRSET:
        bitop(v, 1);
        return 1;
    case T_SETDP:
        setdprd(&dparea, page0rule);
        return 1;
    case T_DPGBL:
        dpgblrd(dparea);
        return 1;
    case T_VAR:
        m68variant(op);
        return 1;
    default:
        return 0;
    }
}

// Execution cycles by opcode. xx: the processor lacks the opcode (no count).
constexpr uint8_t xx = 0x80;

// MC6805 (HMOS) family: the data sheet's opcode map. stop and wait are those of the CMOS parts.
constexpr uint8_t cyc6805[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
     10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,  // 0x  brset brclr
      7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  // 1x  bset bclr
      4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  // 2x  branches
      6, xx, xx,  6,  6, xx,  6,  6,  6,  6,  6, xx,  6,  6, xx,  6,  // 3x  direct
      4, xx, xx,  4,  4, xx,  4,  4,  4,  4,  4, xx,  4,  4, xx,  4,  // 4x  A
      4, xx, xx,  4,  4, xx,  4,  4,  4,  4,  4, xx,  4,  4, xx,  4,  // 5x  X
      7, xx, xx,  7,  7, xx,  7,  7,  7,  7,  7, xx,  7,  7, xx,  7,  // 6x  8-bit offset
      6, xx, xx,  6,  6, xx,  6,  6,  6,  6,  6, xx,  6,  6, xx,  6,  // 7x  ,x
      9,  6, xx, 11, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  2,  2,  // 8x  rti rts swi stop wait
     xx, xx, xx, xx, xx, xx, xx,  2,  2,  2,  2,  2,  2,  2, xx,  2,  // 9x  tax clc sec cli sei rsp nop txa
      2,  2,  2,  2,  2,  2,  2, xx,  2,  2,  2,  2, xx,  8,  2, xx,  // Ax  immediate, bsr
      4,  4,  4,  4,  4,  4,  4,  5,  4,  4,  4,  4,  3,  7,  4,  5,  // Bx  direct
      5,  5,  5,  5,  5,  5,  5,  6,  5,  5,  5,  5,  4,  8,  5,  6,  // Cx  extended
      6,  6,  6,  6,  6,  6,  6,  7,  6,  6,  6,  6,  5,  9,  6,  7,  // Dx  16-bit offset
      5,  5,  5,  5,  5,  5,  5,  6,  5,  5,  5,  5,  4,  8,  5,  6,  // Ex  8-bit offset
      4,  4,  4,  4,  4,  4,  4,  5,  4,  4,  4,  4,  3,  7,  4,  5,  // Fx  ,x
};

// MC68HC05: the data sheet's opcode map (mul at 0x42).
constexpr uint8_t cyc68hc05[256] = {
//   x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
      5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 0x  brset brclr
      5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 1x  bset bclr
      3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 2x  branches
      5, xx, xx,  5,  5, xx,  5,  5,  5,  5,  5, xx,  5,  4, xx,  5,  // 3x  direct (tst 4)
      3, xx, 11,  3,  3, xx,  3,  3,  3,  3,  3, xx,  3,  3, xx,  3,  // 4x  A, mul
      3, xx, xx,  3,  3, xx,  3,  3,  3,  3,  3, xx,  3,  3, xx,  3,  // 5x  X
      6, xx, xx,  6,  6, xx,  6,  6,  6,  6,  6, xx,  6,  5, xx,  6,  // 6x  8-bit offset (tst 5)
      5, xx, xx,  5,  5, xx,  5,  5,  5,  5,  5, xx,  5,  4, xx,  5,  // 7x  ,x (tst 4)
      9,  6, xx, 10, xx, xx, xx, xx, xx, xx, xx, xx, xx, xx,  2,  2,  // 8x  rti rts swi stop wait
     xx, xx, xx, xx, xx, xx, xx,  2,  2,  2,  2,  2,  2,  2, xx,  2,  // 9x  tax clc sec cli sei rsp nop txa
      2,  2,  2,  2,  2,  2,  2, xx,  2,  2,  2,  2, xx,  6,  2, xx,  // Ax  immediate, bsr
      3,  3,  3,  3,  3,  3,  3,  4,  3,  3,  3,  3,  2,  5,  3,  4,  // Bx  direct
      4,  4,  4,  4,  4,  4,  4,  5,  4,  4,  4,  4,  3,  6,  4,  5,  // Cx  extended
      5,  5,  5,  5,  5,  5,  5,  6,  5,  5,  5,  5,  4,  7,  5,  6,  // Dx  16-bit offset
      4,  4,  4,  4,  4,  4,  4,  5,  4,  4,  4,  4,  3,  6,  4,  5,  // Ex  8-bit offset
      3,  3,  3,  3,  3,  3,  3,  4,  3,  3,  3,  3,  2,  5,  3,  4,  // Fx  ,x
};

// Opcodes defined: 209 on the 6805, mul more on the 68HC05.
static_assert(cycentries(cyc6805) == 209 && cycentries(cyc68hc05) == 210);
