// MCS-48 encoder: mchinit, machine and one handler per row type.
#include "i8048.h"

int cpu48 = P48;

static expval e1, e2;       // first and second operand

static const char* const BADMODE = "Invalid Addressing Mode.";
static const char* const SECONDA = "Second argument must be A.";
static const char* const OPTA = "Optional second argument must be A.";
static const char* const P4TO7 = "Valid ports are P4, P5, P6, and P7.";
static const char* const ATSECOND = "Second argument must be indirect(@).";

// Counts by the statement's first code byte; no pages.
static const cycdef cycles = {opcycles, 0, nullptr, nullptr, 0};

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
    // The selection carries from one pass into the next; only pass 0 starts at the 8048.
    if (passno == 0) {
        cpu48 = P48;
        cpusym->sy_value = P48;
    }
}

// The refusal text of a form that only the processors of mask have.
static const char* cpunames(int mask)
{
    static const struct { uint8_t mask; const char* text; } names[] = {
        {P48,   "An 8048 instruction."},
        {P4841, "An 8041 / 8048 instruction."},
        {PNO22, "An 8021 / 8041 / 8048 instruction."},
        {P41,   "An 8041 instruction."},
        {P22,   "An 8022 instruction."},
    };
    for (const auto& n : names)
        if (n.mask == mask)
            return n.text;
    return "Internal Opcode Error.";
}

// The refusal text of a conditional jump that the selected processor lacks.
static const char* jccnames()
{
    switch (cpu48) {
    case P48: return "Not an 8048 instruction.";
    case P41: return "Not an 8041 instruction.";
    default:  return "Not an 8021 / 8022 instruction.";
    }
}

// 1 when the selected processor has a form of the processors in mask; else the statement is
// refused: 'o', nothing written, its operands consumed.
static int has(int mask, const char* text = nullptr)
{
    if (cpu48 & mask)
        return 1;
    refuseop('o', text != nullptr ? text : cpunames(mask));
    return 0;
}

static void bad(const char* text = BADMODE) { refuseop('a', text); }

// One opcode byte of a form that the processors of mask have.
static void op1(uint32_t b, int mask = PALL)
{
    if (has(mask))
        outabs1(b);
}

// An opcode and its immediate byte (masked, no range check).
static void opimm(uint32_t b, expval* e, int mask = PALL)
{
    if (has(mask)) {
        outabs1(b);
        outrel1(e, 0);
    }
}

// [A,] x: the operand, after an accumulator first operand and its comma when one is written.
static int accopt(expval* e)
{
    if (parseop(e) == M_A) {
        chkcomma(1);
        parseop(e);
    }
    return e->e_mode;
}

// ",A" after an operand that may be followed by it: 1 with it, 0 without, -1 with another one.
static int opta()
{
    if (!chkcomma(0))
        return 0;
    return parseop(&e2) == M_A ? 1 : -1;
}

static int isport(const expval* e, int lo, int hi)
{
    return e->e_mode == M_PORT && (int)e->e_addr >= lo && (int)e->e_addr <= hi;
}

// No operand, or A.
static int noneora()
{
    if (!hasmore())
        return 1;
    return parseop(&e1) == M_A;
}

// Text after a complete register, indirect or immediate form.
static void noextra()
{
    if (hasmore())
        errmsg('q', "Extra argument(s).");
}

// add addc xrl anl orl: [A,] Rn |ri+8+n|  [A,] @Ri |ri+i|  [A,] # |op|imm|, where ri is the
// @R0 opcode: 0x60/0x70 for add/addc, op - 3 for the logic rows.
// anl orl also: BUS,# |op+0x45|imm|  P1,# P2,# |op+0x45+p|imm|
static void arith(uint32_t op, int logic)
{
    uint32_t ri = op < 0x20 ? op + 0x5D : op - 3;
    int m = accopt(&e1);
    uint32_t n = e1.e_addr & 7;
    switch (m) {
    case M_RN:  op1(ri + 8 + n); noextra(); return;
    case M_ATR: op1(ri + n); noextra(); return;
    case M_IMM: opimm(op, &e1); noextra(); return;
    case M_PORT: {
        if (!logic || n > 2)
            break;
        // The processor is tested before the immediate is read, so that a refused line
        // reports nothing else.
        if (!has(n == 0 ? P48 : P4841))
            return;
        if (!chkcomma(0) || parseop(&e2) != M_IMM) {
            bad("Second argument must be #__.");
            return;
        }
        opimm(op + 0x45 + n, &e2);
        return;
    }
    }
    bad();
}

// anld orld: Pp,A |op+p-4| with p 4 to 7
static void expd(uint32_t op)
{
    parseop(&e1);
    if (!isport(&e1, 4, 7)) {
        bad(P4TO7);
        return;
    }
    chkcomma(1);
    if (parseop(&e2) != M_A) {
        bad(SECONDA);
        return;
    }
    op1(op + e1.e_addr - 4);
}

// xch: [A,] Rn |28+n|  [A,] @Ri |20+i|   xchd: [A,] @Ri |30+i|
static void xch(uint32_t op, int regs)
{
    int m = accopt(&e1);
    uint32_t n = e1.e_addr & 7;
    if (m == M_RN && regs)
        op1(op + 8 + n);
    else if (m == M_ATR)
        op1(op + n);
    else
        bad();
}

// inc: A |17|  Rn |18+n|  @Ri |10+i|   dec: A |07|  Rn |C8+n|
static void incdec(uint32_t op)
{
    // the register and indirect forms of each row: base opcode and processors (0: none)
    static const struct { uint8_t op, rn, rnmask, ri, rimask; } forms[] = {
        {0x17, 0x18, PALL,  0x10, P4841},
        {0x07, 0xC8, P4841, 0x00, 0},
    };
    const auto& f = forms[op == 0x17 ? 0 : 1];
    if (noneora()) {
        op1(op);
        return;
    }
    uint32_t n = e1.e_addr & 7;
    if (e1.e_mode == M_RN)
        op1(f.rn + n, f.rnmask);
    else if (e1.e_mode == M_ATR && f.rimask != 0)
        op1(f.ri + n, f.rimask);
    else
        bad();
}

// clr cpl: A |op|  C |op+70|  F0 |op+5E|  F1 |op+7E|
static void clrcpl(uint32_t op)
{
    if (noneora()) {
        op1(op);
        return;
    }
    switch (e1.e_mode) {
    case M_C:  op1(op + 0x70); return;
    case M_F0: op1(op + 0x5E, P4841); return;
    case M_F1: op1(op + 0x7E, P4841); return;
    }
    bad();
}

// da rad rr rrc rl rlc swap: |op|, with the accumulator optional
static void acc(uint32_t op)
{
    if (noneora())
        op1(op);
    else
        bad("Optional argument must be A.");
}

// mov, by its first operand:
//   A,Rn |F8+n|  A,@Ri |F0+i|  A,# |23|imm|  A,PSW |C7|  A,T |42|
//   Rn,A |A8+n|  Rn,# |B8+n|imm|  Rn |F8+n|     @Ri,A |A0+i|  @Ri,# |B0+i|imm|  @Ri |F0+i|
//   # |23|imm|   PSW,A |D7|  PSW |C7|   T,A |62|  T |42|
static void mov()
{
    int m1 = parseop(&e1);
    uint32_t n1 = e1.e_addr & 7;
    switch (m1) {
    case M_A: {
        chkcomma(1);
        int m2 = parseop(&e2);
        uint32_t n2 = e2.e_addr & 7;
        switch (m2) {
        case M_RN:  op1(0xF8 + n2); return;
        case M_ATR: op1(0xF0 + n2); return;
        case M_IMM: opimm(0x23, &e2); return;
        case M_PSW: op1(0xC7, P4841); return;
        case M_T:   op1(0x42); return;
        }
        bad();
        return;
    }
    case M_RN:
    case M_ATR: {
        uint32_t base = m1 == M_RN ? 0x08 + n1 : n1;    // register or indirect
        if (!chkcomma(0)) {
            op1(0xF0 + base);
            return;
        }
        int m2 = parseop(&e2);
        if (m2 == M_A)
            op1(0xA0 + base);
        else if (m2 == M_IMM)
            opimm(0xB0 + base, &e2);
        else
            bad(m1 == M_RN ? "Valid format: MOV  Rn,A; Rn,#DATA."
                           : "Valid format: MOV  @R,A; @R,#DATA.");
        return;
    }
    case M_IMM:
        if (hasmore())
            errmsg('q', "Short form MOV #DATA has an extra argument.");
        opimm(0x23, &e1);
        return;
    case M_PSW:
    case M_T: {
        int a = opta();
        if (a < 0) {
            bad(SECONDA);
            return;
        }
        if (m1 == M_PSW)
            op1(a ? 0xD7 : 0xC7, P4841);
        else
            op1(a ? 0x62 : 0x42);
        return;
    }
    }
    bad();
}

// movd: A,Pp |0C+p-4|  Pp,A |3C+p-4|  Pp |0C+p-4|
static void movd()
{
    parseop(&e1);
    if (e1.e_mode == M_A) {
        chkcomma(1);
        parseop(&e2);
        if (isport(&e2, 4, 7))
            op1(0x0C + e2.e_addr - 4);
        else
            bad(P4TO7);
        return;
    }
    if (!isport(&e1, 4, 7)) {
        bad();
        return;
    }
    int a = opta();
    if (a < 0)
        bad(OPTA);
    else if (a)
        op1(0x3C + e1.e_addr - 4, PNO22);
    else
        op1(0x0C + e1.e_addr - 4);
}

// movp movp3: [A,] @A |op|
static void movp(uint32_t op)
{
    if (accopt(&e1) == M_ATA)
        op1(op);
    else
        bad(ATSECOND);
}

// movx: A,@Ri |80+i|  @Ri,A |90+i|  @Ri |80+i|
static void movx()
{
    int m1 = parseop(&e1);
    if (m1 == M_A) {
        chkcomma(1);
        if (parseop(&e2) == M_ATR)
            op1(0x80 + (e2.e_addr & 1));
        else
            bad(ATSECOND);
        return;
    }
    if (m1 != M_ATR) {
        bad();
        return;
    }
    int a = opta();
    if (a < 0)
        bad(OPTA);
    else
        op1((a ? 0x90 : 0x80) + (e1.e_addr & 1));
}

// A jump target, always for the linker, merged into |op|a7..a0| through the in-page slot 1
// or into |a10 a9 a8 op4..op0|a7..a0| through the 11-bit slot 2; the linker checks the
// page or the 2K bank.
static void target(uint32_t op, int mode)
{
    expclear(&e1);
    evalexp(&e1);
    absref(&e1);
    outrelm2(&e1, mode, op << 8);
}

// djnz: Rn,target |E8+n|a7..a0|
static void djnz(uint32_t op)
{
    if (parseop(&e1) != M_RN) {
        bad("First argument must be Rn.");
        return;
    }
    chkcomma(1);
    target(op + (e1.e_addr & 7), 0x0130);
}

// in: [A,] P1 P2 |08+p|  [A,] DBB |22|
static void in()
{
    int m = accopt(&e1);
    if (isport(&e1, 1, 2))
        op1(0x08 + e1.e_addr);
    else if (m == M_DBB)
        op1(0x22, P41);
    else
        bad("Valid arguments are A,P1/ A,P2 or A,DBB.");
}

// out: DBB[,A] |02|  BUS[,A] |02|    outl: BUS[,A] |02|  P1[,A] P2[,A] |38+p|
static void out(int outl)
{
    parseop(&e1);
    int mask;
    uint32_t b;
    if (isport(&e1, 0, 0)) {
        b = 0x02;
        mask = outl ? P48 : PALL;
    } else if (e1.e_mode == M_DBB && !outl) {
        b = 0x02;
        mask = P41;
    } else if (isport(&e1, 1, 2) && outl) {
        b = 0x38 + e1.e_addr;
        mask = PALL;
    } else {
        bad(outl ? "Second argument must be P1 or P2." : BADMODE);
        return;
    }
    if (opta() < 0)
        bad(OPTA);
    else
        op1(b, mask);
}

// A form of one keyword operand: |b| for the operand of mode m, else the text.
static void kwop(int m, uint32_t b, const char* text)
{
    if (parseop(&e1) == m)
        op1(b);
    else
        bad(text);
}

// sel by the operand's value: AN0 AN1 (8022), RB0 RB1 (8048/8041), MB0 MB1 (8048)
static void sel()
{
    static const struct { uint8_t code; uint8_t mask; } sels[] = {
        {0x85, P22}, {0x95, P22}, {0xC5, P4841}, {0xD5, P4841}, {0xE5, P48}, {0xF5, P48},
    };
    parseop(&e1);
    if (e1.e_flag == 0 && e1.e_baseptr == nullptr) {
        for (const auto& s : sels) {
            if ((e1.e_addr & addrmask) == s.code) {
                op1(s.code, s.mask);
                return;
            }
        }
    }
    bad("An invalid instruction.");
}

static void dispatch(opentry* op)
{
    uint32_t v = op->op_value;
    switch (op->op_type) {
    case T_ARITH:  arith(v, 0); break;
    case T_LOGIC:  arith(v, 1); break;
    case T_EXPD:   expd(v); break;
    case T_XCH:    xch(v, 1); break;
    case T_XCHD:   xch(v, 0); break;
    case T_INC:
    case T_DEC:    incdec(v); break;
    case T_CLRCPL: clrcpl(v); break;
    case T_ACC:    acc(v); break;
    case T_MOV:    mov(); break;
    case T_MOVD:   movd(); break;
    case T_MOVP:
    case T_MOVP3:  movp(v); break;
    case T_MOVX:   movx(); break;
    case T_JMP:    target(v, 0x0230); break;
    case T_JMPP:   kwop(M_ATA, v, "Correct form is JMP @A."); break;
    case T_JB:
    case T_JCC:    target(v, 0x0130); break;
    case T_DJNZ:   djnz(v); break;
    case T_INH:    op1(v); break;
    case T_DISEN:
        if (parseop(&e1) == M_I)
            op1(v);
        else if (e1.e_mode == M_TCNTI)
            op1(v + 0x20);
        else
            bad();
        break;
    case T_IN:     in(); break;
    case T_INS:
        if (accopt(&e1) == M_PORT && e1.e_addr == 0)
            op1(v);
        else
            bad("Correct form is INS A,BUS.");
        break;
    case T_OUT:    out(0); break;
    case T_OUTL:   out(1); break;
    case T_ENT0:   kwop(M_CLK, v, "Second argument must be CLK."); break;
    case T_STRT:
        if (parseop(&e1) == M_CNT)
            op1(v);
        else if (e1.e_mode == M_T)
            op1(v + 0x10);
        else
            bad("Second argument must be CNT or T.");
        break;
    case T_STOP:   kwop(M_TCNT, v, "Second argument must be TCNT."); break;
    case T_SEL:    sel(); break;
    case T_CPU:
        cpu48 = (int)v;
        cpusym->sy_value = v;
        lsttype = 1;
        lstcycles = 0xFD;
        break;
    default:
        refuseop('o', "Internal Opcode Error.");
        break;
    }
}

void machine(opentry* op)
{
    cycbegin();
    try {
        // A row that the selected processor lacks is refused before its operands are read;
        // the conditional jumps name the processor that lacks them.
        if (has(op->op_flags & PALL, op->op_type == T_JCC ? jccnames() : nullptr))
            dispatch(op);
    } catch (qabort&) {
        // An abandoned line lists no count, not the mark of one still to be looked up.
        lstcycles = 0x4000;
        throw;
    }
    cycend(&cycles);
}
