// 8051 instruction encoder (types 50-71), shared by qv8051 and the Dallas derivatives.
#include "i8051com.h"

int amode51 = 0;
const char* msgarga = "Argument must be A.";

static expval e1, e2;   // first and second operand
static expval tg;       // target of a relative branch, read before any byte is written

static const char* const BADMODE = "Invalid Addressing Mode.";
static const char* const RANGE = "Branching Range Exceeded.";

static int isdir(int m) { return m == M_DIR || m == M_ADDR; }

// An opcode byte.
static void opc(uint32_t b) { outabs1(b); }
// A direct or bit address: one byte, page 0.
static void dir(expval* e) { outrel1(e, RM_PAGE0); }
// An immediate byte, masked without a range check.
static void imm(expval* e) { outrel1(e, 0); }
// In the 24-bit address mode at a 16-bit address width an absolute value is a 16-bit one: the
// copies of its sign bit that the evaluator holds above bit 15 must not fill the third byte.
static void zext16(expval* e)
{
    if (addrwidth == 2 && e->e_flag == 0 && e->e_baseptr == nullptr)
        e->e_addr &= addrmask;
}

// A 16-bit address or immediate word, three bytes in the 24-bit address mode.
static void word(expval* e)
{
    if (amode51 == 2) {
        zext16(e);
        outrel3(e, 0);
    } else {
        outrel2(e, 0);
    }
}

// Both operands, separated by a comma.
static void two()
{
    parseop(&e1);
    chkcomma(1);
    parseop(&e2);
}

// The target of a relative branch; its displacement is written later by rel().
static void target()
{
    expclear(&tg);
    evalexp(&tg);
}

// The displacement byte from the end of the instruction to the target.
static void rel() { mchbr8(&tg); }

// ajmp/acall: |a10 a9 a8 op4..op0|a7..a0| (a18..a16 above a15..a0 in the 24-bit mode).
// An absolute target must lie in the block of the next instruction; the field is written
// masked in any case so that no address moves.
static void abs11(uint32_t op)
{
    evalexp(&e1);
    if (amode51 != 2) {
        outabs11(&e1, op, RANGE);
        return;
    }
    blockchk(&e1, lcsym->sy_value + 3, 0x7FFFF, RANGE);
    zext16(&e1);
    outrelm3(&e1, 0x023C, op << 16);
}

// mov: every source for each destination.
static void mov()
{
    two();
    int m1 = e1.e_mode, m2 = e2.e_mode;
    uint32_t n1 = e1.e_addr & 7, n2 = e2.e_addr & 7;
    switch (m1) {
    case M_A:
        if (m2 == M_RN) { opc(0xE8 + n2); return; }
        if (m2 == M_IMM) { opc(0x74); imm(&e2); return; }
        if (isdir(m2)) { opc(0xE5); dir(&e2); return; }
        if (m2 == M_ATRI) { opc(0xE6 + n2); return; }
        break;
    case M_C:
        if (!isdir(m2))
            errmsg('a', "Second argument must be an address.");
        opc(0xA2);
        dir(&e2);
        return;
    case M_DPTR:
        if (m2 != M_IMM)
            errmsg('a', "#__ is required second argument.");
        opc(0x90);
        word(&e2);
        return;
    case M_RN:
        if (m2 == M_A) { opc(0xF8 + n1); return; }
        if (m2 == M_IMM) { opc(0x78 + n1); imm(&e2); return; }
        if (isdir(m2)) { opc(0xA8 + n1); dir(&e2); return; }
        break;
    case M_DIR:
    case M_ADDR:
        if (m2 == M_A) { opc(0xF5); dir(&e1); return; }
        if (m2 == M_C) { opc(0x92); dir(&e1); return; }
        if (m2 == M_RN) { opc(0x88 + n2); dir(&e1); return; }
        if (m2 == M_IMM) { opc(0x75); dir(&e1); imm(&e2); return; }
        // The source address comes first.
        if (isdir(m2)) { opc(0x85); dir(&e2); dir(&e1); return; }
        if (m2 == M_ATRI) { opc(0x86 + n2); dir(&e1); return; }
        break;
    case M_ATRI:
        if (m2 == M_A) { opc(0xF6 + n1); return; }
        if (m2 == M_IMM) { opc(0x76 + n1); imm(&e2); return; }
        if (isdir(m2)) { opc(0xA6 + n1); dir(&e2); return; }
        break;
    }
    refuseop('a', BADMODE);
}

// orl, anl, xrl: |op+8+n| A,Rn  |op+4|#| A,#  |op+5|dir| A,dir  |op+6+i| A,@Ri
// |op+0x32|bit| C,bit  |op+0x60|bit| C,/bit  |op+2|dir| dir,A  |op+3|dir|#| dir,#
static void logic(uint32_t op)
{
    two();
    int m1 = e1.e_mode, m2 = e2.e_mode;
    uint32_t n2 = e2.e_addr & 7;
    if (m1 == M_A) {
        if (m2 == M_RN) { opc(op + 8 + n2); return; }
        if (m2 == M_IMM) { opc(op + 4); imm(&e2); return; }
        if (isdir(m2)) { opc(op + 5); dir(&e2); return; }
        if (m2 == M_ATRI) { opc(op + 6 + n2); return; }
    } else if (m1 == M_C) {
        // xrl has no boolean form: its bytes would be those of mov bit,C and push.
        if (op == 0x60)
            errmsg('a', "XRL does not support boolean.");
        if (isdir(m2)) { opc(op + 0x32); dir(&e2); return; }
        if (m2 == M_NBIT) { opc(op + 0x60); dir(&e2); return; }
    } else if (isdir(m1)) {
        if (m2 == M_A) { opc(op + 2); dir(&e1); return; }
        if (m2 == M_IMM) { opc(op + 3); dir(&e1); imm(&e2); return; }
    }
    refuseop('a', BADMODE);
}

// add, addc, subb and xch: A and then |op+8+n| Rn  |op+5|dir|  |op+6+i| @Ri, and for the
// arithmetic ones |op+4|#|. A first operand other than A stops xch, not the arithmetic.
static void arith(uint32_t op, int xch)
{
    two();
    if (e1.e_mode != M_A) {
        if (xch) {
            refuseop('a', "First argument must be A.");
            return;
        }
        errmsg('a', "First argument must be A.");
    }
    int m2 = e2.e_mode;
    uint32_t n2 = e2.e_addr & 7;
    if (m2 == M_RN) { opc(op + 8 + n2); return; }
    if (m2 == M_IMM && !xch) { opc(op + 4); imm(&e2); return; }
    if (isdir(m2)) { opc(op + 5); dir(&e2); return; }
    if (m2 == M_ATRI) { opc(op + 6 + n2); return; }
    refuseop('a', BADMODE);
}

// inc, dec: |op+4| A  |op+5|dir|  |op+6+i| @Ri  |op+8+n| Rn, and |A3| inc dptr.
static void incdec(uint32_t op)
{
    int m = parseop(&e1);
    uint32_t n = e1.e_addr & 7;
    switch (m) {
    case M_A:    opc(op + 4); return;
    case M_RN:   opc(op + 8 + n); return;
    case M_ATRI: opc(op + 6 + n); return;
    case M_DIR:
    case M_ADDR: opc(op + 5); dir(&e1); return;
    case M_DPTR:
        if (op == 0x00)
            opc(0xA3);
        else
            refuseop('a', "DPTR allowed only in INC instruction.");
        return;
    }
    refuseop('a', BADMODE);
}

// cjne: |op+4|#|rel| A,#  |op+5|dir|rel| A,dir  |op+8+n|#|rel| Rn,#  |op+6+i|#|rel| @Ri,#
// The branch byte follows in every case, so that the size never depends on the operands.
static void cjne(uint32_t op)
{
    two();
    chkcomma(1);
    target();
    int m1 = e1.e_mode, m2 = e2.e_mode;
    uint32_t n1 = e1.e_addr & 7;
    if (m1 == M_A && m2 == M_IMM) {
        opc(op + 4);
        imm(&e2);
    } else if (m1 == M_A && isdir(m2)) {
        opc(op + 5);
        dir(&e2);
    } else if (m1 == M_RN || m1 == M_ATRI) {
        if (m2 != M_IMM)
            errmsg('a', "#__ is required second argument.");
        opc(op + (m1 == M_RN ? 8 : 6) + n1);
        imm(&e2);
    } else {
        // Only the branch byte follows: it is no opcode to look a count up by.
        errmsg('a', BADMODE);
        lstcycles = 0xFE;
    }
    rel();
}

// movx: |E2+i| A,@Ri  |E0| A,@DPTR  |F2+i| @Ri,A  |F0| @DPTR,A
static void movx()
{
    two();
    int m1 = e1.e_mode, m2 = e2.e_mode;
    if (m1 == M_A) {
        if (m2 == M_ATRI)
            opc(0xE2 + (e2.e_addr & 1));
        else if (m2 == M_ATDPTR)
            opc(0xE0);
        else
            refuseop('a', "Second argument must be @DPTR or @Rn.");
    } else if (m1 == M_ATRI || m1 == M_ATDPTR) {
        if (m2 != M_A)
            refuseop('a', "Second argument must A.");
        else
            opc(m1 == M_ATRI ? 0xF2 + (e1.e_addr & 1) : 0xF0);
    } else {
        refuseop('a', BADMODE);
    }
}

// clr, cpl, setb: |op+1| C  |op|bit|, and for clr and cpl |E4| clr a  |F4| cpl a.
static void bitop(uint32_t op, int acc)
{
    int m = parseop(&e1);
    if (m == M_A && acc)
        opc(op == 0xC2 ? 0xE4 : 0xF4);
    else if (m == M_C)
        opc(op + 1);
    else if (isdir(m)) {
        opc(op);
        dir(&e1);
    } else
        refuseop('a', BADMODE);
}

void mch51(opentry* op)
{
    uint32_t v = op->op_value;
    expclear(&e1);
    expclear(&e2);
    switch (op->op_type) {
    case T_NONE:
        opc(v);
        break;
    case T_ABS11:
        abs11(v);
        break;
    case T_ABS16:
        // A 16-bit target lies in the first 64K; only a wider address width can exceed it.
        evalexp(&e1);
        if (amode51 != 2 && e1.e_flag == 0 && e1.e_baseptr == nullptr &&
            (e1.e_addr & addrmask & ~0xFFFFu) != 0)
            errmsg('a', RANGE);
        opc(v);
        word(&e1);
        break;
    case T_ACC:
        if (parseop(&e1) != M_A)
            errmsg('a', msgarga);
        opc(v);
        break;
    case T_INCDEC:
        incdec(v);
        break;
    case T_ARITH:
        arith(v, 0);
        break;
    case T_LOGIC:
        logic(v);
        break;
    case T_XCH:
        arith(v, 1);
        break;
    case T_MOV:
        mov();
        break;
    case T_BITREL:
        // |op|bit|rel|
        if (!isdir(parseop(&e1)))
            errmsg('a', "Argument must be an address.");
        chkcomma(1);
        target();
        opc(v);
        dir(&e1);
        rel();
        break;
    case T_REL:
        target();
        opc(v);
        rel();
        break;
    case T_CLRCPL:
        bitop(v, 1);
        break;
    case T_CJNE:
        cjne(v);
        break;
    case T_DJNZ: {
        // |op+8+n|rel| Rn  |op+5|dir|rel|
        int m = parseop(&e1);
        chkcomma(1);
        target();
        if (m == M_RN)
            opc(v + 8 + (e1.e_addr & 7));
        else if (isdir(m)) {
            opc(v + 5);
            dir(&e1);
        } else {
            errmsg('a', BADMODE);
            lstcycles = 0xFE;
        }
        rel();
        break;
    }
    case T_JMP:
        if (parseop(&e1) != M_ATADPTR)
            errmsg('a', "JMP @A+DPTR is the only allowed mode.");
        opc(v);
        break;
    case T_MOVC:
        // |93| A,@A+DPTR  |83| A,@A+PC
        two();
        if (e1.e_mode != M_A)
            refuseop('a', "First argument must be A.");
        else if (e2.e_mode == M_ATADPTR)
            opc(0x93);
        else if (e2.e_mode == M_ATAPC)
            opc(0x83);
        else
            refuseop('a', "MOVC A,@A+DPTR; A,@A+PC are the allowed modes.");
        break;
    case T_MOVX:
        movx();
        break;
    case T_MULDIV:
        if (parseop(&e1) != M_AB)
            errmsg('a', "A,B is the only valid argument.");
        opc(v);
        break;
    case T_SETB:
        bitop(v, 0);
        break;
    case T_PUSH: {
        // |op|dir|: A is the direct address 0xE0 and Rn that of bank 0, both left in e_addr.
        int m = parseop(&e1);
        if (isdir(m) || m == M_A || m == M_RN) {
            opc(v);
            dir(&e1);
        } else
            refuseop('a', "Argument must be an address.");
        break;
    }
    case T_XCHD:
        // |op+i| A,@Ri
        two();
        if (e1.e_mode != M_A)
            refuseop('a', "First argument must A.");
        else if (e2.e_mode == M_ATRI)
            opc(v + (e2.e_addr & 1));
        else
            refuseop('a', BADMODE);
        break;
    default:
        refuseop('o', "Internal Opcode Error.");
        break;
    }
}
