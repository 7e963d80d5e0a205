// Shared ground of the 6502 and 740 back ends: registers, pass start, encoding columns.
#pragma once
#include "m68lin.h"

// Register codes of the 2-character table shared by both parsers.
enum { R_A = 1, R_X = 2, R_Y = 3 };
extern const mchreg2 m65reg[];

// mchinit's common part: the lineage frame's reset, then low byte first. keepdp nonzero keeps
// the .setdp area of the previous pass.
void m65init(int keepdp);

// kwfinda2(m65reg) for the table's one-letter names, without the table walk: the code of the
// register word at lineptr (blanks skipped, lineptr after it), or 0 with lineptr unchanged.
// Inline: every operand that is no immediate passes here.
inline int m65regw()
{
    char* p = lineptr;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p == 0 || (p[1] != 0 && (ctype(p[1]) & (C_LTR | C_HEX))))
        return 0;
    int f = chrfold[*p & 0x7F];
    int r = f == chrfold[int('a')] ? R_A : f == chrfold[int('x')] ? R_X : f == chrfold[int('y')] ? R_Y : 0;
    if (r != 0)
        lineptr = p + 1;
    return r;
}

// The register after a comma that chkcomma(1) has read: its code, or 0 with the rest of the
// operands skipped, so that text that is no register is never read as a further statement.
int m65reg1();

// How an encoding column writes its operand.
enum {
    K_NONE,     // the opcode alone
    K_IMM,      // an immediate byte, masked to 8 bits
    K_IMMU,     // an immediate byte, checked unsigned
    K_ZP,       // a zero-page byte, checked for page 0
    K_ABS,      // a two-byte address, low byte first
};

// Column flags of an encoding row.
constexpr uint8_t X_OP = 0x01;      // c_op is the whole opcode, not an offset to op_value
constexpr uint8_t X_LOAD = 0x02;    // only for rows without OPF_STORE
constexpr uint8_t X_STORE = 0x04;   // only for rows with OPF_STORE
constexpr uint8_t X_NOST = 0x08;    // a store in this column is reported (a store of an immediate)

// op_flags of a mnemonic row: the mnemonic stores its register.
constexpr uint8_t OPF_STORE = 0x01;

// One encoding column: the row type and the addressing mode it serves, the opcode (or the
// offset to op_value), how the operand goes out, the flags and the instruction-set bits needed.
struct m65col {
    uint8_t c_type;
    uint8_t c_mode;
    uint8_t c_op;
    uint8_t c_kind;
    uint8_t c_flags;
    uint16_t c_need;
};

// The column of a table (ended by c_type 0) for the row and mode, with the instruction-set
// bits in force; null when there is none.
const m65col* m65find(const m65col* t, const opentry* op, int mode, uint16_t sets);
// Writes the column's opcode and operand; 1 when the column reports a store (X_NOST).
int m65emit(const m65col* c, const opentry* op, expval* e);
void m65opnd(expval* e, int kind);
