// Test back end: .opcode and .setdp, exercising absolute bytes and direct-page records.
#include "qvasm.h"
#include "testmch.h"

static_assert(sizeof(opcycles) == 256);

arearec* dparea;

void mchinit()
{
    if (passno == 0) {
        hlsym->sy_value = 1;    // high byte first
        cpusym->sy_value = 0;
    }
    dparea = nullptr;
}

// .setdp [base][,area]: a direct-page record for the area (the current one by default).
static void setdp()
{
    arearec* a = lcsym->sy_area;
    expval e;
    expclear(&e);
    if (hasmore()) {
        evalexp(&e);
        if (isconst(&e) && (e.e_addr & 0xFF) != 0)
            errmsg('a', "A 256 Byte Boundary Required.");
        if (chkcomma(0)) {
            char name[NAMESIZE];
            scanid(name, -1);
            arearec* f = findarea(name);
            if (f != nullptr)
                a = f;
            else
                errmsg('u', "Undefined Area.");
        }
    }
    dparea = a;
    outdp(a, &e, 0);
    lsttype = 1;
}

void machine(opentry* op)
{
    int code = 0x80;    // 0x80: look the count up by the first code byte
    switch (op->op_type) {
    case OP_WIDTH:
        setaddrw((int)op->op_value);
        lsttype = 1;
        break;
    case T_OPCODE: {
        expval e;
        expclear(&e);
        evalexp(&e);
        needabs(&e);
        outabs1(e.e_addr);
        break;
    }
    case T_SETDP:
        setdp();
        code = 0xFF;
        break;
    default:
        errmsg('o', "Internal Opcode Error.");
        code = 0xFE;
        break;
    }
    if (code == 0x80)
        code = lstcnt > 0 ? opcycles[lstbyt[0]] : 0x80;
    if (code == 0x80)
        lstcycles = 0x4000;
    else if (code & 0x80)
        lstcycles = code | 0x7F00;
    else
        lstcycles = code;
}
