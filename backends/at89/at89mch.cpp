// AT89LP back end: pass set-up, processor selection, register banks, and the encoder of the
// 8051 set with the AT89LP extensions (the A5-prefixed forms, /DPTR, M).
#include "at89.h"

static_assert(sizeof(opcycles) == 256 && sizeof(a5cycles) == 256);

// Page 1, the A5-prefixed instructions, by the byte after the prefix.
static const uint8_t* const cycpages[] = {a5cycles};
static const cycdef cycles = {opcycles, 0, cycpages, nullptr, 1};

// Back-end state, restarted in every pass (.__.CPU. carries over).
static uint32_t fmask;      // feature mask of the last processor row
static uint32_t bankbase;   // address of R0 of the register bank of .regbnk

static expval e1, e2;       // first and second operand
static expval tg;           // target of a relative branch, read before any byte is written

static const char* const RANGE = "Short Relative Address Is Out Of Range";
static const char* const BADARG = "Invalid Argument";
static const char* const BADFIRST = "Invalid First Argument";
static const char* const BADSECOND = "Invalid Second Argument";
static const char* const FIRSTA = "First Argument Must Be A";
static const char* const NEEDIMM = "An Immediate Second Argument Is Required";

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
    fmask = 0;
    bankbase = 0;
}

static int isdir(int m) { return m == M_DIR || m == M_ADDR; }
// The accumulator as a direct address: the absolute constant 0xE0.
static int isacc(const expval* e) { return isdir(e->e_mode) && isconst(e) && e->e_addr == 0xE0; }
// A, or the accumulator written as its direct address.
static int isa(const expval* e) { return e->e_mode == M_A || isacc(e); }

// An opcode byte.
static void opc(uint32_t b) { outabs1(b); }
// A direct or bit address: one byte, page 0.
static void dir(expval* e) { outrel1(e, RM_PAGE0); }
// An immediate byte, masked without a range check.
static void imm(expval* e) { outrel1(e, 0); }
// The direct address of register n in the bank of .regbnk.
static void bank(const expval* e) { outabs1(bankbase + (e->e_addr & 7)); }
// The A5 prefix and the byte after it.
static void a5(uint32_t b)
{
    opc(0xA5);
    opc(b);
}
// A gated form: refused with its letter when the selected processor lacks its feature; the
// bytes are written all the same.
static void needs(int x)
{
    if (!(fmask & xforms[x].x_bit))
        errmsg(xforms[x].x_letter, "Unsupported Instruction");
}

static int n1() { return (int)(e1.e_addr & 7); }
static int n2() { return (int)(e2.e_addr & 7); }

// Both operands, separated by a comma.
static void two()
{
    parseop(&e1);
    chkcomma(1);
    parseop(&e2);
}

// The target of a relative branch, after a comma; its displacement is written by rel().
static void target()
{
    chkcomma(1);
    expclear(&tg);
    evalexp(&tg);
}

// The displacement byte from the end of the instruction to the target.
static void rel() { mchbr8(&tg, RANGE); }

// A statement whose only byte would be the displacement lists no count.
static void relonly(const char* text)
{
    errmsg('a', text);
    rel();
    lstcycles = 0xFE;
}

// The source of A: |op+5|E0| A  |op+8+n| Rn  |op+4|#| (imm set)  |op+5|dir|  |op+6+i| @Ri.
// 0 when the second operand is none of these.
static int asrc(uint32_t op, int withimm)
{
    int m = e2.e_mode;
    if (m == M_A) { opc(op + 5); opc(0xE0); return 1; }
    if (m == M_RN) { opc(op + 8 + n2()); return 1; }
    if (m == M_IMM && withimm) { opc(op + 4); imm(&e2); return 1; }
    if (isdir(m)) { opc(op + 5); dir(&e2); return 1; }
    if (m == M_ATRI) { opc(op + 6 + n2()); return 1; }
    return 0;
}

// add, addc, subb (withimm) and xch: A first, which is reported and passed over otherwise.
static void arith(uint32_t op, int withimm)
{
    two();
    if (e1.e_mode != M_A)
        errmsg('a', FIRSTA);
    if (!asrc(op, withimm))
        refuseop('a', BADSECOND);
}

// orl, anl, xrl: the A sources, and
// |op+0x32|bit| C,bit  |op+0x60|bit| C,/bit  |op+3|bank+n|#| Rn,#  |op+2|bank+n| Rn,A
// |op+5|E0| ACC,A  |op+4|#| ACC,#  |op+2|dir| dir,A  |op+3|dir|#| dir,#
static void logic(uint32_t op)
{
    two();
    int m1 = e1.e_mode, m2 = e2.e_mode;
    if (m1 == M_A) {
        if (asrc(op, 1))
            return;
    } else if (m1 == M_C) {
        if (op == 0x60)
            errmsg('o', "XRL Has No Boolean Version");
        if (isdir(m2)) { opc(op + 0x32); dir(&e2); return; }
        if (m2 == M_NBIT) { opc(op + 0x60); dir(&e2); return; }
    } else if (m1 == M_RN) {
        if (m2 == M_IMM) { opc(op + 3); bank(&e1); imm(&e2); return; }
        if (isa(&e2)) { opc(op + 2); bank(&e1); return; }
    } else if (isacc(&e1)) {
        if (m2 == M_A) { opc(op + 5); opc(0xE0); return; }
        if (m2 == M_IMM) { opc(op + 4); imm(&e2); return; }
    } else if (isdir(m1)) {
        if (m2 == M_A) { opc(op + 2); dir(&e1); return; }
        if (m2 == M_IMM) { opc(op + 3); dir(&e1); imm(&e2); return; }
    } else {
        refuseop('a', BADFIRST);
        return;
    }
    refuseop('a', BADSECOND);
}

// mov A,src: |E8+n| Rn  |74|#|  |E5|dir|  |E6+i| @Ri; the code-memory and external forms are
// refused with the instruction they should be.
static void mova()
{
    int m = e2.e_mode;
    if (m == M_RN) { opc(0xE8 + n2()); return; }
    if (m == M_IMM) { opc(0x74); imm(&e2); return; }
    if (isa(&e2)) { refuseop('a', "MOV A,A Is Not Allowed"); return; }
    if (isdir(m)) { opc(0xE5); dir(&e2); return; }
    if (m == M_ATRI) { opc(0xE6 + n2()); return; }
    switch (m) {
    case M_ATDPTR:
        refuseop('a', "Should This Be 'MOVX  A,@DPTR' ?");
        return;
    case M_ATDPTR1:
        needs(X_MOVAAT1);
        refuseop('a', "Should This Be 'MOVX  A,@/DPTR' ?");
        return;
    case M_ATAPC:
        refuseop('a', "Should This Be 'MOVC  A,@A+PC' ?");
        return;
    case M_ATADPTR:
        refuseop('a', "Should This Be 'MOVC  A,@A+DPTR' ?");
        return;
    case M_ATADPTR1:
        needs(X_MOVAAT1);
        refuseop('a', "Should This Be 'MOVC  A,@A+/DPTR' ?");
        return;
    }
    refuseop('a', BADSECOND);
}

// mov: every source for each destination; Rn as a source or a direct destination is its
// address in the bank of .regbnk.
static void mov()
{
    two();
    int m1 = e1.e_mode, m2 = e2.e_mode;
    switch (m1) {
    case M_C:
        // |A2|bit|
        if (!isdir(m2))
            errmsg('a', BADSECOND);
        opc(0xA2);
        dir(&e2);
        return;
    case M_DPTR1:
        needs(X_MOVDP1);
        opc(0xA5);
        [[fallthrough]];
    case M_DPTR:
        // |90|hi|lo|
        if (m2 != M_IMM)
            errmsg('a', NEEDIMM);
        opc(0x90);
        outrel2(&e2, 0);
        return;
    case M_RN:
        if (m2 == M_RN) { opc(0xA8 + n1()); bank(&e2); return; }
        if (m2 == M_IMM) { opc(0x78 + n1()); imm(&e2); return; }
        if (isa(&e2)) { opc(0xF8 + n1()); return; }
        if (isdir(m2)) { opc(0xA8 + n1()); dir(&e2); return; }
        if (m2 == M_ATRI) { opc(0x86 + n2()); bank(&e1); return; }
        break;
    case M_A:
        mova();
        return;
    case M_ATRI:
        if (m2 == M_RN) { opc(0xA6 + n1()); bank(&e2); return; }
        if (m2 == M_IMM) { opc(0x76 + n1()); imm(&e2); return; }
        if (isa(&e2)) { opc(0xF6 + n1()); return; }
        if (isdir(m2)) { opc(0xA6 + n1()); dir(&e2); return; }
        break;
    case M_ATDPTR:
        refuseop('a', "Should This Be 'MOVX  @DPTR,A' ?");
        return;
    case M_ATDPTR1:
        refuseop('a', "Should This Be 'MOVX  @/DPTR,A' ?");
        return;
    case M_DIR:
    case M_ADDR:
        // C before the accumulator: mov acc,c is the bit move to ACC.0's byte address.
        if (m2 == M_C) { opc(0x92); dir(&e1); return; }
        if (isacc(&e1)) {
            mova();
            return;
        }
        if (m2 == M_A) { opc(0xF5); dir(&e1); return; }
        if (m2 == M_RN) { opc(0x88 + n2()); dir(&e1); return; }
        if (m2 == M_IMM) { opc(0x75); dir(&e1); imm(&e2); return; }
        // The source address comes first.
        if (isdir(m2)) { opc(0x85); dir(&e2); dir(&e1); return; }
        if (m2 == M_ATRI) { opc(0x86 + n2()); dir(&e1); return; }
        break;
    }
    refuseop('a', BADSECOND);
}

// inc, dec: |op+4| A  |op+5|dir|  |op+6+i| @Ri  |op+8+n| Rn  |A3| DPTR  |A5|A3| /DPTR
static void incdec(uint32_t op)
{
    int m = parseop(&e1);
    if (isa(&e1)) { opc(op + 4); return; }
    if (isdir(m)) { opc(op + 5); dir(&e1); return; }
    if (m == M_ATRI) { opc(op + 6 + n1()); return; }
    if (m == M_RN) { opc(op + 8 + n1()); return; }
    if (m == M_DPTR || m == M_DPTR1) {
        if (m == M_DPTR1) {
            needs(X_INCDP1);
            opc(0xA5);
        }
        // Only the increment exists; dec writes it all the same, so that no address moves.
        opc(0xA3);
        if (op != 0x00)
            errmsg('o', "Only INC Has This Addressing Mode");
        return;
    }
    refuseop('a', BADARG);
}

// clr, cpl, setb (acc 0): |op+1| C  |op|bit|, for clr and cpl |E4| clr a  |F4| cpl a, and
// |A5|E4| clr m.
static void bitop(uint32_t op, int acc)
{
    int m = parseop(&e1);
    if (m == M_A && acc) {
        opc(op == 0xC2 ? 0xE4 : 0xF4);
    } else if (m == M_C) {
        opc(op + 1);
    } else if (isdir(m)) {
        opc(op);
        dir(&e1);
    } else if (m == M_M && acc) {
        if (op != 0xC2)
            errmsg('a', "Invalid Argument For CPL");
        needs(X_CLRM);
        a5(0xE4);
    } else {
        refuseop('a', BADARG);
    }
}

// cjne: |op+5|E0|rel| A,A  |op+5|bank+n|rel| A,Rn  |op+4|#|rel| A,#  |op+5|dir|rel| A,dir
// |A5|op+6+i|rel| A,@Ri  |op+8+n|#|rel| Rn,#  |op+6+i|#|rel| @Ri,#
// The branch byte follows in every case, so that the size never depends on the operands.
static void cjne(uint32_t op)
{
    two();
    target();
    int m1 = e1.e_mode, m2 = e2.e_mode;
    if (m1 == M_A) {
        if (m2 == M_A) { opc(op + 5); opc(0xE0); }
        else if (m2 == M_RN) { opc(op + 5); bank(&e2); }
        else if (m2 == M_IMM) { opc(op + 4); imm(&e2); }
        else if (isdir(m2)) { opc(op + 5); dir(&e2); }
        else if (m2 == M_ATRI) { needs(X_CJNERI); a5(op + 6 + n2()); }
        else { relonly(BADSECOND); return; }
    } else if (m1 == M_RN || m1 == M_ATRI) {
        if (m2 != M_IMM)
            errmsg('a', NEEDIMM);
        opc(op + (m1 == M_RN ? 8 : 6) + n1());
        imm(&e2);
    } else {
        relonly(BADFIRST);
        return;
    }
    rel();
}

// movx: |E2+i| A,@Ri  |E0| A,@DPTR  |A5|E0| A,@/DPTR  |F2+i| @Ri,A  |F0| @DPTR,A
// |A5|F0| @/DPTR,A
static void movx()
{
    two();
    int m1 = e1.e_mode, m2 = e2.e_mode;
    if (m1 == M_A) {
        if (m2 == M_ATRI) {
            opc(0xE2 + n2());
        } else if (m2 == M_ATDPTR) {
            opc(0xE0);
        } else if (m2 == M_ATDPTR1) {
            needs(X_MOVXRD1);
            a5(0xE0);
        } else {
            refuseop('a', BADSECOND);
        }
        return;
    }
    if (m1 != M_ATRI && m1 != M_ATDPTR && m1 != M_ATDPTR1) {
        refuseop('a', BADFIRST);
        return;
    }
    if (m2 != M_A)
        errmsg('a', "Second Argument Must Be A");
    if (m1 == M_ATRI) {
        opc(0xF2 + n1());
    } else if (m1 == M_ATDPTR) {
        opc(0xF0);
    } else {
        needs(X_MOVXWR1);
        a5(0xF0);
    }
}

static void mch89(opentry* op)
{
    uint32_t v = op->op_value;
    expclear(&e1);
    expclear(&e2);
    switch (op->op_type) {
    case T_NONE:
        opc(v);
        break;
    case T_ABS11:
        evalexp(&e1);
        outabs11(&e1, v, RANGE);
        break;
    case T_ABS16:
        evalexp(&e1);
        opc(v);
        outrel2(&e1, 0);
        break;
    case T_ACC:
        parseop(&e1);
        if (isa(&e1))
            opc(v);
        else
            refuseop('a', "Required Argument Is A");
        break;
    case T_INCDEC:
        incdec(v);
        break;
    case T_ARITH:
        arith(v, 1);
        break;
    case T_LOGIC:
        logic(v);
        break;
    case T_XCH:
        arith(v, 0);
        break;
    case T_MOV:
        mov();
        break;
    case T_BITREL:
        // |op|bit|rel|
        if (!isdir(parseop(&e1)))
            errmsg('a', BADFIRST);
        target();
        opc(v);
        dir(&e1);
        rel();
        break;
    case T_REL:
        // |op|rel|
        expclear(&tg);
        evalexp(&tg);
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
        // |op+5|E0|rel| A  |op+8+n|rel| Rn  |op+5|dir|rel| direct
        int m = parseop(&e1);
        target();
        if (m == M_A) {
            opc(v + 5);
            opc(0xE0);
        } else if (m == M_RN) {
            opc(v + 8 + n1());
        } else if (isdir(m)) {
            opc(v + 5);
            dir(&e1);
        } else {
            relonly(BADFIRST);
            break;
        }
        rel();
        break;
    }
    case T_JMP:
        // |73| @A+DPTR  |A5|73| @A+PC
        parseop(&e1);
        if (e1.e_mode == M_ATADPTR) {
            opc(v);
        } else if (e1.e_mode == M_ATAPC) {
            needs(X_JMPPC);
            a5(v);
        } else {
            refuseop('a', BADARG);
        }
        break;
    case T_MOVC:
        // |83| A,@A+PC  |93| A,@A+DPTR  |A5|93| A,@A+/DPTR
        two();
        if (e1.e_mode != M_A) {
            refuseop('a', FIRSTA);
        } else if (e2.e_mode == M_ATAPC) {
            opc(0x83);
        } else if (e2.e_mode == M_ATADPTR) {
            opc(0x93);
        } else if (e2.e_mode == M_ATADPTR1) {
            needs(X_MOVC1);
            a5(0x93);
        } else {
            refuseop('a', BADSECOND);
        }
        break;
    case T_MOVX:
        movx();
        break;
    case T_MULDIV:
        if (parseop(&e1) != M_AB)
            errmsg('a', "Required Argument is AB");
        opc(v);
        break;
    case T_SETB:
        bitop(v, 0);
        break;
    case T_PUSH: {
        // |op|E0| A  |op|bank+n| Rn  |op|dir|
        int m = parseop(&e1);
        if (m == M_A) {
            opc(v);
            opc(0xE0);
        } else if (m == M_RN) {
            opc(v);
            bank(&e1);
        } else if (isdir(m)) {
            opc(v);
            dir(&e1);
        } else {
            refuseop('a', BADARG);
        }
        break;
    }
    case T_XCHD:
        // |op+i| A,@Ri
        two();
        if (e1.e_mode != M_A)
            refuseop('a', FIRSTA);
        else if (e2.e_mode == M_ATRI)
            opc(v + n2());
        else
            refuseop('a', BADSECOND);
        break;
    case T_BREAK:
        // |A5|00|
        needs(X_BREAK);
        a5(v);
        break;
    case T_SHIFTM:
        // |A5|op| M
        if (parseop(&e1) != M_M)
            errmsg('a', "Required Argument Is M");
        needs(X_SHIFTM);
        a5(v);
        break;
    case T_MAC:
        // |A5|A4| AB
        needs(X_MAC);
        if (parseop(&e1) != M_AB)
            errmsg('a', "Required Argument Is AB");
        a5(v);
        break;
    case T_CPU:
        cpusym->sy_value = v;
        fmask = op->op_flags & ~OPF_LAST;
        lsttype = 1;
        lstcycles = 253;
        break;
    case T_REGBNK: {
        // The bank number n gives the address 8n of its R0.
        lsttype = 1;
        uint32_t n = hasmore() ? evalconst() : 0;
        if (n > 3) {
            errmsg('a', "Register Banks Are 0-3");
            n = 0;
        }
        bankbase = 8 * n;
        break;
    }
    default:
        refuseop('o', "Internal Opcode Error.");
        break;
    }
}

void machine(opentry* op) { cycframe(mch89, op, &cycles); }
