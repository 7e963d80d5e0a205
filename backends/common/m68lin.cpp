// Frame of the 6800-lineage back ends: machine, pass start, direct page, variants, bit numbers.
#include "m68lin.h"

uint16_t cpuvar;

// Value bits 0-2 go to opcode bits 1-3.
static const uint8_t bitmap[32] = {0x81, 0x82, 0x83};
moderec m68bitmode = {bitmap, 1, 0x0E, 0x07};

void m68init(int variants)
{
    bkinit();
    hlsym->sy_value = 1;
    dparea = nullptr;
    if (variants) {
        cpuvar = 0;
        cpusym->sy_value = 0;
    }
}

void m68badrow()
{
    lstcycles = 0xFE;
    errmsg('o', "Internal Opcode Error.");
}

int m68isdp(const expval* e)
{
    // Only a plain constant qualifies here: 0xFF passes, while 0x100 goes on to the area test.
    if (e->e_flag == 0 && e->e_baseptr == nullptr && (e->e_addr & 0xFFFFFF00u) == 0)
        return 1;
    // Without this exit a null area would equal a null dparea and the value would count as direct.
    if (dparea == nullptr)
        return 0;
    const arearec* a = e->e_flag ? e->e_sym->sy_area : e->e_area;
    return a == dparea;
}

void m68variant(const opentry* op)
{
    lstcycles = 0xFD;
    cpuvar = (uint16_t)op->op_value;
    cpusym->sy_value = op->op_value;
    lsttype = 1;
}

int m68bitop(expval* e, int opcode)
{
    if (isconst(e)) {
        if (e->e_addr > 7)
            errmsg('a', "Valid Bit Values Are 0 -> 7.");
        // The mask keeps a reported number inside its field: 5 ORs in 0x0A, and 9 is encoded as 1,
        // ORing in 0x02.
        return outabs1((uint32_t)opcode | (e->e_addr & 7) << 1);
    }
    // The merge slot travels above the low byte of the mode, so slot 1 adds 0x100.
    return outrelm1(e, RM_UNSIGNED | M68BITSLOT << 8, (uint32_t)opcode);
}

void m68lbra(expval* e, int p, uint32_t o)
{
    evalexp(e);
    if (p != 0)
        outabs1((uint32_t)p);
    outabs1(o);
    uint16_t d;
    if (pcdisp(e, &d, 2))
        outabs2(d);
    else
        outrel2(e, RM_PCREL);
    // Tested after the output, so a bad target still takes up its displacement bytes.
    if (e->e_mode != 1)
        errmode();
}
