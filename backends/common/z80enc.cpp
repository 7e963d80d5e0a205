// Encoder steps that the Z80-family back ends share: conditions, operand bytes and words, the
// relative branches, ret, im and the HD64180 port and tstio rows.
#include "z80adr.h"

namespace z80f {

int zcond(const mchreg4* conds)
{
    char* save = lineptr;
    int c = kwfinda4(conds);
    if (c != 0) {
        int n = nextnb();
        if (n == ',')
            return c & 0xFF;
        backch(n);
    }
    lineptr = save;
    return -1;
}

void zexpr(expval* e)
{
    expclear(e);
    evalexp(e);
}

void zedop(int b)
{
    zpfx(0xED);
    outabs1((uint32_t)b);
}

void zword(expval* e)
{
    e->e_mode = 1;
    outrel2(e, 0);
}

void zbyte(expval* e, int mode)
{
    e->e_mode = 1;
    outrel1(e, mode);
}

// jp cc,nn | 11 ccc 010 | nn |: 1 when a condition and its comma were written, 0 otherwise.
int zjpcc(int op, const mchreg4* conds)
{
    int c = zcond(conds);
    if (c < 0)
        return 0;
    expval e;
    zexpr(&e);
    outabs1((uint32_t)(op | c << 3));
    zword(&e);
    return 1;
}

// add hl,ss | 00 ss1 001 |, add ix,pp behind DD or FD (ix in the hl position), adc hl,ss
// | ED 01 ss1 010 |, sbc hl,ss | ED 01 ss0 010 |. kind 0 add, 1 adc, 2 sbc; rd the first
// operand's pair value, s the second operand, its pairs read as mode pairmode. Returns 1 for an
// add, 2 for an ED form, 0 when refused ('a', idxmsg for adc or sbc with an index register).
int zadd16(int kind, int rd, const expval* s, int pairmode, const char* idxmsg)
{
    int rs = (int)s->e_addr;
    if (rd >= 5 && kind != 0) {
        errmsg('a', idxmsg);
        return 0;
    }
    if (s->e_mode != pairmode || !(rd == 2 || rd >= 5) || (rs >= 2 && rs != 3 && rs != rd)) {
        errmsg('a', "Invalid Addressing Mode.");
        return 0;
    }
    int ss = rs == rd ? 2 : rs;
    if (kind == 0) {
        ixprefix(rd);
        outabs1((uint32_t)(0x09 | ss << 4));
        return 1;
    }
    zedop((kind == 1 ? 0x4A : 0x42) | ss << 4);
    return 2;
}

// | op | d |: jr takes an optional condition, of which only NZ Z NC C exist (ccmsg otherwise,
// and the plain jr); djnz (conds null) none. The displacement counts from the byte after it.
void zjr(int op, const mchreg4* conds, const char* ccmsg)
{
    if (conds != nullptr) {
        int c = zcond(conds);
        if (c >= 4)
            errmsg('a', ccmsg);
        else if (c >= 0)
            op = 0x20 | c << 3;
    }
    expval e;
    zexpr(&e);
    outabs1((uint32_t)op);
    mchbr8(&e);
}

// ret | C9 |, ret cc | 11 ccc 000 |; another operand is refused with msg.
void zret(int op, const mchreg4* conds, const char* msg)
{
    if (!hasmore()) {
        outabs1(0xC9);
        return;
    }
    char* save = lineptr;
    int c = kwfinda4(conds);
    if (c != 0 && !hasmore()) {
        outabs1((uint32_t)(op | (c & 0xFF) << 3));
        return;
    }
    lineptr = save;
    refuseop('a', msg);
}

// The vector of rst | 11 ttt 111 |: an absolute value whose low 16 bits are 0x00, 0x08, ...
// 0x38; another value reports msg and gives -1.
int zrstval(const char* msg)
{
    expval e;
    zexpr(&e);
    needabs(&e);
    uint32_t v = e.e_addr & 0xFFFF;
    if (v > 0x38 || (v & 7) != 0) {
        errmsg('a', msg);
        return -1;
    }
    return (int)v;
}

// im 0/1/2 | ED 46 | ED 56 | ED 5E |; another mode reports msg and gives mode 0.
void zim(const char* msg)
{
    expval e;
    zexpr(&e);
    needabs(&e);
    static const uint8_t imop[3] = {0x46, 0x56, 0x5E};
    uint32_t v = e.e_addr;
    if (!rngchk((int32_t)v, 0, 2, 'a', msg))
        v = 0;
    zedop(imop[v]);
}

// in0 r,(n) | ED 00 rrr 000 | n |, out0 (n),r | ED 00 rrr 001 | n |, the port written by port.
int zinout0(int in, void (*port)(expval* e))
{
    expval d, s;
    parseop(&d);
    chkcomma(1);
    parseop(&s);
    expval* r = in ? &d : &s;
    expval* p = in ? &s : &d;
    if (r->e_mode != ZM_R8 || p->e_mode != ZM_PEXP)
        return 0;
    zedop((in ? 0x00 : 0x01) | (int)(r->e_addr & 7) << 3);
    port(p);
    return 1;
}

// tstio n | ED 74 | n |: an immediate or a plain expression.
int ztstio(int op)
{
    expval e;
    parseop(&e);
    if (e.e_mode != ZM_IMM && e.e_mode != ZM_EXPR)
        return 0;
    zedop(op);
    zbyte(&e, 0);
    return 1;
}

}  // namespace z80f
