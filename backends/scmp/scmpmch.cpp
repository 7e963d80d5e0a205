// SC/MP encoder: mchinit, machine and the encoders of the row types.
#include "qvasm.h"
#include "scmp.h"

void mchinit()
{
    bkinit();
    hlsym->sy_value = 1;    // high byte first
}

static const char* const RANGE = "Branching Range Exceeded.";
static const char* const AUTO = "Auto-Increment is invalid.";

// Relocation modes of PC-relative displacements for the linker: a memory reference measured
// from its displacement byte, and a jump measured from the end of the instruction.
constexpr int RM_MEMREL = 0x54, RM_JMPREL = 0x60;

// Displacement -128 in a memory reference selects the E register: never a displacement.
static int isereg(const expval* e)
{
    return e->e_flag == 0 && e->e_baseptr == nullptr && (e->e_addr & 0xFF) == 0x80;
}

// A plain target relative to ".": in the current area the displacement from "." + n, within
// lo..127, else the relocated byte for the linker.
static void reltarget(expval* e, int n, int32_t lo, int mode)
{
    int32_t d;
    if (pcdispl(e, &d, n)) {
        rngchk(d, lo, 127, 'a', RANGE);
        outabs1((uint32_t)d & 0xFF);
    } else {
        outrel1(e, mode);
    }
}

// An indexed displacement byte; on the PC the processor adds it to the address of the
// displacement byte (memory references) or to that of the next opcode less one (jumps), so
// a displacement written from the instruction's start is first reduced by adj.
static void indexdisp(expval* e, int adj)
{
    if ((scdesc & D_PTR) == 0)
        e->e_addr = fitaddr(e->e_addr - (uint32_t)adj);
    outrel1(e, 0);
}

// |nnnn nmpp| disp: the memory-reference rows and ild/dld.
static void memref(opentry* op)
{
    expval e;
    uint32_t n = op->op_value;
    int code = parseop(&e);
    switch (code) {
    case O_EXPR:
        outabs1(n);
        reltarget(&e, 0, -127, RM_MEMREL);
        break;
    case O_INDEX:
        outabs1(n | (uint32_t)scdesc);
        indexdisp(&e, 1);
        if (isereg(&e))
            errmsg('a', (scdesc & D_PTR) == 0 ? RANGE : nullptr);
        // Auto-indexing exists on P1-P3 for the memory-reference rows only.
        if ((scdesc & D_AUTO) && ((scdesc & D_PTR) == 0 || op->op_type == T_IDL))
            errmsg('a', AUTO);
        break;
    case O_IMM:
        if (op->op_value == 0xC8) {     // st has no immediate form
            outabs1(n | (uint32_t)scdesc);
            outrel1(&e, 0);
            errmode();
        } else {
            outabs1(n | 4);
            outrel1(&e, 0);
        }
        return;
    default:
        outabs1(n | (uint32_t)scdesc);
        outrel1(&e, 0);
        errmode();
        return;
    }
    if (scterm && e.e_mode != 1)
        errlet('r');
}

// |1001 ccpp| disp: jmp and the conditional jumps.
static void jump(opentry* op)
{
    expval e;
    uint32_t n = op->op_value;
    int code = parseop(&e);
    if (code == O_EXPR) {
        outabs1(n);
        reltarget(&e, 1, -128, RM_JMPREL);
    } else if (code == O_INDEX) {
        outabs1(n | (uint32_t)(scdesc & D_PTR));
        indexdisp(&e, 2);
    } else {
        outabs1(n | (uint32_t)(scdesc & D_PTR));
        outrel1(&e, 0);
        errmsg('a', "Invalid Addressing Mode.");
    }
    if (scterm && e.e_mode != 1)
        errlet('r');
    if (scdesc & D_AUTO)
        errmsg('a', AUTO);
}

static void mchscmp(opentry* op)
{
    expval e;
    int code;
    switch (op->op_type) {
    case T_MEM:
    case T_IDL:
        memref(op);
        break;
    case T_DLY:
    case T_IMM:
        code = parseop(&e);
        outabs1(op->op_value);
        outrel1(&e, 0);
        if (code != O_IMM && code != O_EXPR)
            errmsg('a', "Argument must be a #__ or a value.");
        break;
    case T_JMP:
        jump(op);
        break;
    case T_XP:
        code = parseop(&e);
        outabs1(op->op_value | (uint32_t)(scdesc & D_PTR));
        if (scdesc & D_AUTO)
            errmsg('a', AUTO);
        if (code != O_PTR)
            errmsg('a', "Requires P0, P1, P2, P3, or PC.");
        break;
    case T_INH:
        outabs1(op->op_value);
        break;
    default:
        errmsg('o', "Internal Opcode Error.");
        lstcycles = 0xFE;
        break;
    }
}

void machine(opentry* op) { cycframe(mchscmp, op, &sccycdef); }
