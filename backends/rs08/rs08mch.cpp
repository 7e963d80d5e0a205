// RS08 instruction encoder: mchinit, machine and the encoders of each row type.
#include "qvasm.h"
#include "rs08.h"

arearec* dparea;    // the RS08 has no .setdp: always null

// Cycles by the statement's first code byte; no opcode pages.
static const cycdef cycles = {opcycles, 0, nullptr, nullptr, 0};

void mchinit() { m68init(0); }

// The operand classes of the encoders.
static int isx(int m) { return m == M_IX || m == M_DX; }           // D[X], location 0x0E
static int isaddr(int m) { return m >= M_TINY && m <= M_EXT; }
static int istiny(int m) { return m == M_TINY || m == M_FORCE; }

// A one-byte address: X is 0x0F, D[X] 0x0E, any other address a page-0 byte. 0 for an
// operand that is none of them (nothing written).
static int addrbyte(expval* e, int m)
{
    if (m == M_X)
        outabs1(0x0F);
    else if (isx(m))
        outabs1(0x0E);
    else if (isaddr(m))
        outrel1(e, RM_PAGE0);
    else
        return 0;
    return 1;
}

// An address in the opcode: |oooo aaaa| tiny (slot G_TINY) or |ooo a aaaa| short (G_SHORT).
// A forced value that does not fit the field is reported and written masked.
static void inop(expval* e, int m, int slot, uint32_t op)
{
    uint32_t range = slot == G_TINY ? 0x0F : 0x1F;
    if (isconst(e)) {
        if (m == M_FORCE && (e->e_addr & ~range) != 0)
            errmsg('a', "Invalid Addressing Mode.");
        outabs1(op | (e->e_addr & range));
    } else {
        outrelm1(e, RM_UNSIGNED | slot << 8, op);
    }
}

// inc dec add sub by the tiny opcode: |oooo aaaa| tiny, X and D[X] as tiny 0x0F and 0x0E;
// the direct and immediate opcodes and that of A of each row.
static void tinyop(uint32_t op, expval* e)
{
    struct tinyrow { uint8_t tiny, dir, imm, acc; };  // 0: no such form
    static const tinyrow rows[] = {
        {0x20, 0x3C, 0x00, 0x4C},   // inc
        {0x50, 0x3A, 0x00, 0x4A},   // dec
        {0x60, 0xBB, 0xAB, 0x00},   // add
        {0x70, 0xB0, 0xA0, 0x00},   // sub
    };
    const tinyrow* r = rows;
    while (r->tiny != op && r < rows + 3)
        ++r;
    int m = parseop(e);
    if (m == M_A && r->acc != 0) {
        outabs1(r->acc);
    } else if (m == M_X) {
        outabs1(op + 0x0F);
    } else if (isx(m)) {
        outabs1(op + 0x0E);
    } else if (m == M_IMM && r->imm != 0) {
        outabs1(r->imm);
        outrel1(e, 0);
    } else if (istiny(m)) {
        inop(e, m, G_TINY, op);
    } else if (isaddr(m)) {
        outabs1(r->dir);
        outrel1(e, RM_PAGE0);
    } else {
        errmsg('a', "Invalid Addressing Mode.");
    }
}

// clr, lda, sta by the short opcode: |ooo a aaaa| short (also X and D[X]), direct opcode dir,
// immediate opcode imm (0: none), opcode of A acc (0: none).
static void shortop(uint32_t op, uint32_t dir, uint32_t imm, uint32_t acc, expval* e)
{
    int m = parseop(e);
    if (m == M_A && acc != 0) {
        outabs1(acc);
    } else if (m == M_X) {
        outabs1(op + 0x0F);
    } else if (isx(m)) {
        outabs1(op + 0x0E);
    } else if (m == M_IMM && imm != 0) {
        outabs1(imm);
        outrel1(e, 0);
    } else if (m == M_TINY || m == M_SHORT || m == M_FORCE) {
        inop(e, m, G_SHORT, op);
    } else if (m == M_DIR || m == M_EXT) {
        outabs1(dir);
        outrel1(e, RM_PAGE0);
    } else {
        errmsg('a', "Invalid Addressing Mode.");
    }
}

// A direct-only row: |op|addr| (X as 0x0F, D[X] as 0x0E), immediate |op & 0xAF|data|.
static void memop(uint32_t op, expval* e)
{
    int m = parseop(e);
    if (m == M_IMM) {
        outabs1(op & 0xAF);
        outrel1(e, 0);
    } else if (m == M_X || isx(m) || isaddr(m)) {
        outabs1(op);
        addrbyte(e, m);
    } else {
        errmsg('a', "Invalid Addressing Mode.");
    }
}

// bset bclr bit,operand and brset brclr bit,operand,target:
//   |000b bbbo|addr|  then brset's displacement; b the bit number, o the row's bit.
static void bitop(uint32_t op, int branch, expval* e)
{
    expval b, t;
    expclear(&b);
    expclear(&t);
    int k = parseop(&b);
    chkcomma(1);
    int m = parseop(e);
    if (branch) {
        chkcomma(1);
        evalexp(&t);
    }
    if (m != M_A && m != M_IMM) {
        if (k < M_IMM || k > M_EXT) {
            errmsg('a', "Invalid Addressing Mode.");
            return;
        }
        if (k != M_FORCE)
            m68bitop(&b, (int)op);
        else if (isconst(&b))
            outabs1(op | (b.e_addr & 7) << 1);     // forced: no range check
        else
            outrelm1(&b, M68BITSLOT << 8, op);
    }
    if (!addrbyte(e, m)) {
        errmsg('a', "Invalid Addressing Mode.");
        return;
    }
    if (branch)
        mchbr8(&t);
}

// cbeq [a,]operand,target (skipa) and cbeqa operand,target:
//   |0011 0001|addr|disp|  |0100 0001|data|disp|
static void cbeqop(int skipa, expval* e)
{
    expval t;
    expclear(&t);
    int m = parseop(e);
    if (skipa && m == M_A) {
        chkcomma(1);
        expclear(e);
        m = parseop(e);
    }
    chkcomma(1);
    evalexp(&t);
    if (m == M_IMM) {
        outabs1(0x41);
        outrel1(e, 0);
    } else if (m == M_X || isx(m) || isaddr(m)) {
        outabs1(0x31);
        addrbyte(e, m);
    } else {
        errmsg('a', "Invalid Addressing Mode.");
        return;
    }
    mchbr8(&t);
}

// dbnz operand,target: |0100 1011|disp| for A, |0011 1011|addr|disp|.
static void dbnzop(expval* e)
{
    expval t;
    expclear(&t);
    int m = parseop(e);
    chkcomma(1);
    evalexp(&t);
    if (m == M_A) {
        outabs1(0x4B);
    } else if (m == M_X || isx(m) || isaddr(m)) {
        outabs1(0x3B);
        addrbyte(e, m);
    } else {
        errmsg('a', "Invalid Addressing Mode.");
        return;
    }
    mchbr8(&t);
}

// A fixed prefix of one or two bytes, then a branch target: |op|[addr]|disp|.
static void fixbr(uint32_t op, int addr, expval* e)
{
    evalexp(e);
    outabs1(op);
    if (addr >= 0)
        outabs1((uint32_t)addr);
    mchbr8(e);
}

// mov source,destination: |0011 1110|data|dst| from an immediate, |0100 1110|src|dst|.
static void movop(expval* e)
{
    expval d;
    expclear(&d);
    int s = parseop(e);
    chkcomma(1);
    int m = parseop(&d);
    int srcok = s == M_IMM || s == M_X || isx(s) || isaddr(s);
    int dstok = m == M_X || isx(m) || isaddr(m);
    if (!srcok || !dstok) {
        errmsg('a', "Invalid Addressing Mode.");
        return;
    }
    if (s == M_IMM) {
        outabs1(0x3E);
        outrel1(e, 0);
    } else {
        outabs1(0x4E);
        addrbyte(e, s);
    }
    addrbyte(&d, m);
}

// ldx, stx and tst as moves: |0100 1110|src|dst| (ldx #: |0011 1110|data|0x0F|).
static void xmove(int type, expval* e)
{
    int m = parseop(e);
    int ok = m == M_X || isx(m) || isaddr(m);
    if (type == T_TST && m == M_A) {
        outabs2(0xAA00);    // ora #0
    } else if (type == T_LDX && m == M_IMM) {
        outabs1(0x3E);
        outrel1(e, 0);
        outabs1(0x0F);
    } else if (!ok) {
        errmsg('a', "Invalid Addressing Mode.");
    } else if (type == T_LDX) {
        outabs1(0x4E);
        addrbyte(e, m);
        outabs1(0x0F);
    } else if (type == T_STX) {
        outabs2(0x4E0F);
        addrbyte(e, m);
    } else {
        outabs1(0x4E);      // tst: mov operand,operand
        addrbyte(e, m);
        addrbyte(e, m);
    }
}

static void encode(opentry* op)
{
    expval e;
    expclear(&e);
    uint32_t v = op->op_value;
    switch (op->op_type) {
    case T_TINY:
        tinyop(v, &e);
        break;
    case T_CLR:
        shortop(v, 0x3F, 0, 0x4F, &e);
        break;
    case T_LDST:
        shortop(v, v == 0xC0 ? 0xB6 : 0xB7, v == 0xC0 ? 0xA6 : 0, 0, &e);
        break;
    case T_MEM:
        memop(v, &e);
        break;
    case T_BRA:
        fixbr(v, -1, &e);   // |opcode|displacement| from the byte after the displacement
        break;
    case T_BRN: {
        // |0011 0000|0000 0000|: bra with no displacement; the target is checked only
        evalexp(&e);
        outabs1(v);
        int32_t d;
        if (pcdispl(&e, &d, 1))
            rngchk(d, -128, 127, 'a', "Branching Range Exceeded.");
        outabs1(0x00);
        if (e.e_mode != 1)
            errreloc();
        break;
    }
    case T_JMP:
        outabs1(v);
        evalexp(&e);
        outrel2(&e, 0);
        break;
    case T_BSET:
        bitop(v, 0, &e);
        break;
    case T_BRSET:
        bitop(v, 1, &e);
        break;
    case T_CBEQ:
        cbeqop(1, &e);
        break;
    case T_CBEQA:
        cbeqop(0, &e);
        break;
    case T_CBEQX:
        fixbr(0x31, 0x0F, &e);
        break;
    case T_DBNZ:
        dbnzop(&e);
        break;
    case T_DBNZA:
        fixbr(0x4B, -1, &e);
        break;
    case T_DBNZX:
        fixbr(0x3B, 0x0F, &e);
        break;
    case T_MOV:
        movop(&e);
        break;
    case T_LDX:
    case T_STX:
    case T_TST:
        xmove(op->op_type, &e);
        break;
    case T_TSTX:
        outabs2(0x4E0F);
        outabs1(0x0F);
        break;
    case T_INH:
        outabs1(v);
        break;
    case T_INH2:
        outabs2(v);
        break;
    case T_ACC:
        if (parseop(&e) != M_A)
            errmsg('a', "Only Allowed Argument Is 'A'.");
        outabs1(v);
        break;
    default:
        m68badrow();
        break;
    }
}

void machine(opentry* op) { m68frame(op, encode, &cycles); }
