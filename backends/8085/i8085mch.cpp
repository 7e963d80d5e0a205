// Intel 8085 encoder: mchinit, machine, mnereg and one handler per row type.
#include "qvasm.h"
#include "i8085.h"

static int variant;     // 0 the 8085, 1 the 8085 with the undocumented instructions, 2 the 8080

static const uint8_t varbit[3] = {V85, V85X, V80};
static const cycdef* const varcyc[3] = {&cyc8085, &cyc8085x, &cyc8080};

static const char* const mspsw = "SP and PSW are invalid.";

void mchinit()
{
    bkinit();
    hlsym->sy_value = 0;    // low byte first
    variant = 0;
    cpusym->sy_value = 0;
}

// A register name: a row of type 62 of the operation table; else 'a' and register 0. An
// operand that does not begin with a letter is a syntax error.
static int mnereg() { return rowcode(T_RNAME, "Not a register."); }

// A register of the one-byte set b c d e h l m a: above 7 (sp, psw) 'a', the low three bits.
static int reg8()
{
    int r = mnereg();
    if (r > 7)
        errmsg('a', mspsw);
    return r & 7;
}

// A register pair b d h, or the special pair (sp or psw, code 6) where special names it; the
// pair field in bits 3-5. A wrong code is reported and its low three bits are still used.
static uint32_t pair(int special)
{
    int r = mnereg();
    if (r > 5) {
        if (r == special)
            r = 6;
        else
            errmsg('a', "Not a register pair.");
    } else if (r & 1) {
        errmsg('a', "Not part of a register pair.");
    }
    return (uint32_t)(r & 7) << 3;
}

static void expr(expval* e)
{
    expclear(e);
    evalexp(e);
}

static void mch8085(opentry* op)
{
    uint32_t v = op->op_value;
    expval e;
    switch (op->op_type) {
    case T_INH:
        outabs1(v);
        break;
    case T_RST: {
        // |11nn n111|
        expr(&e);
        needabs(&e);
        uint32_t n = e.e_addr;
        if (n > 7)
            errmsg('a', "Valid values are 0 -> 7.");
        outabs1((v | n << 3) & 0xFF);
        break;
    }
    case T_IMM:
        opexpr(v, 1);
        break;
    case T_WORD:
        opexpr(v, 2);
        break;
    case T_ALU:
        outabs1(v | (uint32_t)reg8());
        break;
    case T_INR:
        outabs1(v | (uint32_t)reg8() << 3);
        break;
    case T_LXI: {
        uint32_t p = pair(R_SP);
        chkcomma(1);
        expr(&e);
        outabs1(v | p);
        outrel2(&e, 0);
        break;
    }
    case T_LDAX: {
        int r = mnereg();
        if (r != 0 && r != 2)
            errmsg('a', "Only B or D are valid.");
        outabs1(v | (uint32_t)(r & 7) << 3);
        break;
    }
    case T_PAIR:
        outabs1(v | pair(R_SP));
        break;
    case T_PUSH:
        outabs1(v | pair(R_PSW));
        break;
    case T_MOV: {
        // |01dd dsss|
        int d = reg8();
        chkcomma(1);
        int s = reg8();
        outabs1(v | (uint32_t)(d << 3 | s));
        break;
    }
    case T_MVI: {
        int d = reg8();
        chkcomma(1);
        expr(&e);
        outabs1(v | (uint32_t)d << 3);
        outrel1(&e, 0);
        break;
    }
    case T_CPU:
        variant = (int)v;
        cpusym->sy_value = v;
        lsttype = 1;
        lstcycles = 0xFD;
        break;
    default:
        refuseop('o', "Internal Opcode Error.");
        break;
    }
    // The variant's refusal, by the row's variant mask.
    if (op->op_type != T_CPU && lstcycles != 0xFE)
        i80refuse(op->op_flags, varbit[variant]);
}

// The count from the table of the variant (a CPU select lists none).
void machine(opentry* op) { cycframe(mch8085, op, varcyc[variant]); }
