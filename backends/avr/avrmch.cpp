// AVR encoder: mchinit, machine, the instruction encoders, device refusals and cycle counts.
#include <bit>
#include <cstdio>
#include "qvasm.h"
#include "avr.h"

// Starts as the generic title. device() repoints it to devtitle, and mchinit() does not set it
// back, so a selected device stays in the title for later passes.
const char* mchtitle = "Atmel AVR 8-Bit RISC";
static char devtitle[48];   // "ATMEL Corporation" and the selected device

uint32_t devmask;
int bitsize;
int avr4k;

void mchinit()
{
    bkinit();
    hlsym->sy_value = 0;    // low byte first
    // Cleared on each call, unlike the device and the width, so .avr_4k acts from its own
    // statement onward in each pass.
    avr4k = 0;
    // A device and a width selected in pass 0 stay selected in the later passes.
    if (passno == 0) {
        bitsize = 0;
        devmask = 0;
        cpusym->sy_value = 0;
        // Two bytes is the width until .16bit or .32bit is met. The jmp/call check and avrcyc()
        // both read the resulting addrwidth.
        setaddrw(2);
    }
}

// The device check: 'o' with the class's text when the selected device lacks the instruction.
// The instruction is still written, so that no address depends on the device.
static void refuse(int cls)
{
    // With no device selected devmask is 0 and nothing is refused; class 0 has an empty device
    // set, so it can be passed for unrestricted rows. Example: .ATtiny10 sets bit 16 (0x10000),
    // which is in DSMALL, so ijmp is refused.
    if (avrrefuse[cls].rf_devices & devmask) {
        errmsg('o', avrrefuse[cls].rf_text);
        // A value other than 0x80 also makes machine() skip its cycle lookup for the refused
        // instruction.
        lstcycles = 0xFE;
    }
}

// |11110o|kkkkkkk|sss|: a conditional branch, 7-bit word displacement.
static void branch7(expval* e, uint32_t op)
{
    int32_t d;
    if (pcdispl(e, &d, 1)) {
        rngchk(d, -64, 63, 'a', "Branching Range Exceeded.");
        // The mask keeps the sign bits of a negative or out-of-range displacement out of the
        // opcode. Example: breq with d = -2 gives 0x7E << 3 = 0x3F0, and the word is 0xF3F1.
        outabs2(op + (((uint32_t)d & 0x7F) << 3));
    } else {
        // The field stays zero in op; the G_BR7 map moves value bits 0-6 to word bits 3-9, the
        // same place as the shift above.
        outrelm2(e, RM_PCREL | gmode(G_BR7), op);
    }
    // Tested after the word is written, so a bad target does not change the size of the statement.
    if (e->e_mode != 1)
        errlet('r');
}

// |110o|kkkk kkkk kkkk|: rjmp, rcall. With .avr_4k any displacement is taken modulo 4096,
// so that a jump wraps around a 4K-word program.
static void branch12(expval* e, uint32_t op)
{
    int32_t d;
    if (pcdispl(e, &d, 1)) {
        // Under .avr_4k the range check is dropped, since the 12-bit field wraps by itself: d =
        // 4000 is stored as 0xFA0, which reads back as -96, the same word in a 4096-word program.
        if (!avr4k)
            rngchk(d, -2048, 2047, 'a', "Branching Range Exceeded.");
        outabs2(op + ((uint32_t)d & 0xFFF));
    } else {
        outrelm2(e, RM_PCREL | (avr4k ? RM_PAGE0 : 0) | gmode(G_REL12), op);
    }
    if (e->e_mode != 1)
        errlet('r');
}

// A plain target expression (branches, jumps): e_mode stays 1 after any term.
static void target(expval* e)
{
    expclear(e);
    // parseop() must not be used here: it overwrites e_mode with its own M_ codes (33 for a plain
    // expression), and the test for 1 in branch7() and branch12() would then flag each branch.
    evalexp(e);
}

// ldd/std: the index letter and its '+'; returns the letter folded to lower case.
static int indexreg()
{
    int c = nextnb();
    // The '+' is consumed here so that the following parseop() reads the displacement alone.
    // Whether the letter is y or z is left to the caller, which tests it once the operands are
    // read.
    if (nextnb() != '+')
        errmsg('q', "Missing '+' following index register.");
    return chrfold[c & 0x7F];
}

// The second operand of lpm/elpm with operands: z or z+ selects the word, any other pointer
// writes the form without operands, and a non-pointer writes nothing.
static void lpmop(uint32_t op, uint32_t zbase, int rd)
{
    expval e;
    parseop(&e);
    // The mode has to be tested along with the value, because PTR_Z is 0 and so are the values of
    // r0 and of a plain 0.
    if (e.e_mode == M_PTR && e.e_addr == PTR_Z) {
        outabs2(zbase + (uint32_t)rd * 16);
    } else if (e.e_mode == M_PTR && e.e_addr == PTR_ZINC) {
        outabs2(zbase + 1 + (uint32_t)rd * 16);
    } else {
        errmsg('a', "Second argument must be Z or Z+.");
        if (e.e_mode == M_PTR)
            outabs2(op);
    }
}

// |oooooo|r|d|dddd|rrrr|: Rd in bits 4-8, Rr in bits 0-3 and 9.
static uint32_t rdrr(uint32_t op, int rd, int rr)
{
    // Rd fits in one piece, but bit 4 of Rr is split off and moved from 16 to 0x200. Example: add
    // r1,r17 is 0x0C00 + 0x10 + 0x200 + 1 = 0x0E11.
    return op + (uint32_t)rd * 16 + (uint32_t)(rr & 16) * 32 + (uint32_t)(rr & 15);
}

static const char* const REG1 = "First Argument: R0 -> R31 or constant 0 -> 31.";
static const char* const REG2 = "Second Argument: R0 -> R31 or constant 0 -> 31.";
static const char* const HIREG1 = "First argument: R16 -> R31 or constant 16 -> 31.";

// Device select: its mask, .__.CPU. and the title.
static void device(const opentry* op)
{
    devmask = op->op_value;
    // The mask has one bit set, at index - 1, so counting the zeros below it recovers the index:
    // ATmega103 is 0x1000, 12 zeros, index 13.
    int idx = std::countr_zero(devmask) + 1;
    cpusym->sy_value = (uint32_t)idx;
    std::snprintf(devtitle, sizeof devtitle, "%s %s", "ATMEL Corporation",
                  idx <= NDEVICES ? devname[idx] : "");
    mchtitle = devtitle;
    lsttype = 1;
}

// .16bit / .32bit: the first one sets the machine bit size and the address width.
static void width(int w)
{
    // Repeating the same width is accepted. That matters because bitsize survives from pass 0, so
    // the directive meets its own earlier value in later passes. A conflicting width gets 'm' and
    // the first one stays in force.
    if (bitsize != 0 && bitsize != w) {
        errlet('m');
        return;
    }
    bitsize = w;
    setaddrw(w);
}

// Encodes one statement from its mne row. Each case reads its operands from the line in source
// order, so the getreg(), getbit(), parseop() and chkcomma() calls cannot be reordered. Most
// operand errors are reported and a word is still written from the masked values, which keeps
// later addresses stable.
void machine(opentry* op)
{
    cycbegin();
    uint32_t opc = op->op_value;
    int type = op->op_type;
    // These four check for themselves after looking at the operand: ld and st through plain Z are
    // allowed on every device, and lpm and elpm have a separate class for the form with operands.
    if (type != T_LD && type != T_ST && type != T_LPM && type != T_ELPM)
        refuse(op->op_flags & F_REFUSE);
    expval e;
    int rd, rr, b;
    switch (type) {
    case T_INH:
        outabs2(opc);
        break;
    case T_IMM:
        rd = getreg(16, 31, 1, HIREG1);
        chkcomma(1);
        parseop(&e);
        if (op->op_flags & F_SIGNEDK)
            chkval(&e, -128, 255, 0xFF, "First argument value < -128 or > 255.",
                   "Second argument must be #__ or value.");
        else
            chkval(&e, 0, 255, 0xFF, "First argument has more than 8 Bits.",
                   "Second argument must be #__ or value.");
        // Only the low four bits of Rd are stored, as 16-31 is implied. The G_K8 map splits K
        // around them: ldi r17,0xA5 becomes 0xEA15.
        outrelm2(&e, gmode(G_K8), opc + (uint32_t)(rd & 15) * 16);
        break;
    case T_CBR: {
        rd = getreg(16, 31, 1, HIREG1);
        chkcomma(1);
        parseop(&e);
        // K must be known now, since the merge map copies value bits as they are and could not
        // complement a relocated one.
        if (!isconst(&e))
            errmsg('a', "Second argument must be #__ or constant value.");
        else if (e.e_addr > 255)
            errmsg('a', "Second argument has more than 8 Bits.");
        // Example: cbr r16,0x0F gives k = 0xF0 and the word 0x7F00, which is andi r16,0xF0.
        uint32_t k = ~e.e_addr & 0xFF;      // andi with the complement
        outabs2(opc + (uint32_t)(rd & 15) * 16 + (k & 0x0F) + ((k & 0xF0) << 4));
        break;
    }
    case T_ADIW:
        rd = getreg(24, 30, 2, "First argument: R24,R26,R28,R30 or constant 24,26,28,30.");
        chkcomma(1);
        parseop(&e);
        chkval(&e, 0, 63, 0x3F, "Second argument: 0 -> 63.",
               "Second argument must be #__ or value.");
        // Bits 1-2 of the register number tell the four pairs apart: 24, 26, 28 and 30 give 0, 2,
        // 4 and 6, which times 8 land in word bits 4-5. Example: adiw r28,1 is 0x9621.
        outrelm2(&e, RM_UNSIGNED | gmode(G_K6), opc + (uint32_t)(rd & 6) * 8);
        break;
    case T_ONE:
        rd = getreg(0, 31, 1, "Argument: R0 -> R31 or constant 0 -> 31.");
        outabs2(opc + (uint32_t)rd * 16);
        break;
    case T_TWIN:
        rd = getreg(0, 31, 1, "Argument: R0 -> R31 or constant 0 -> 31.");
        // Example: lsl r17 is add r17,r17, the word 0x0F11.
        outabs2(rdrr(opc, rd, rd));
        break;
    case T_TWO:
    case T_MUL:
        rd = getreg(0, 31, 1, REG1);
        chkcomma(1);
        rr = getreg(0, 31, 1, REG2);
        outabs2(rdrr(opc, rd, rr));
        break;
    case T_SER:
        rd = getreg(16, 31, 1, "Argument: R16 -> R31 or constant 16 -> 31.");
        // The opcode 0xEF0F already holds K = 0xFF in both halves, so just the register is added.
        outabs2(opc + (uint32_t)(rd & 15) * 16);
        break;
    case T_SREG:
        b = getbit();
        outabs2(opc + (uint32_t)b * 16);
        break;
    case T_BLD:
    case T_SBRC:
        rd = getreg(0, 31, 1, REG1);
        chkcomma(1);
        b = getbit();
        outabs2(opc + (uint32_t)rd * 16 + (uint32_t)b);
        break;
    case T_BRC:
        target(&e);
        branch7(&e, opc);
        break;
    case T_BRBS:
        b = getbit();
        chkcomma(1);
        target(&e);
        // The flag number fills the low three bits: brbs 1,k starts from 0xF001, the opcode of
        // breq.
        branch7(&e, opc + (uint32_t)b);
        break;
    case T_JMP:
        target(&e);
        if (addrwidth != 4)
            errmsg('a', "Allowed only on a 32-Bit cpu.");
        // The low half of the 32-bit value is the opcode word and the high half the second word.
        // Example: jmp 0x12345 puts 0x2345 in the second word and address bit 16 in bit 0 of the
        // first, making it 0x940D.
        outrelm4(&e, RM_UNSIGNED | gmode(G_JMP22), opc);
        break;
    case T_RJMP:
        target(&e);
        branch12(&e, opc);
        break;
    case T_IOB:
        parseop(&e);
        chkval(&e, 0, 31, 0x1F, "Valid Port Values: 0 -> 31.",
               "First argument must be #__ or value.");
        chkcomma(1);
        b = getbit();
        // The port goes above the bit number: sbi 0x12,3 is 0x9A00 + 0x90 + 3 = 0x9A93.
        outrelm2(&e, RM_UNSIGNED | gmode(G_IO5), opc + (uint32_t)b);
        break;
    case T_IN:
        rd = getreg(0, 31, 1, REG1);
        chkcomma(1);
        parseop(&e);
        chkval(&e, 0, 63, 0x3F, "Second argument: 0 -> 63.",
               "Second argument must be #__ or value.");
        // The G_IO6 map sends port bits 4-5 to word bits 9-10, clear of Rd. Example: in r24,0x3F
        // is 0xB78F.
        outrelm2(&e, RM_UNSIGNED | gmode(G_IO6), opc + (uint32_t)rd * 16);
        break;
    case T_OUT:
        parseop(&e);
        chkval(&e, 0, 63, 0x3F, "First argument: 0 -> 63.",
               "First argument must be #__ or value.");
        chkcomma(1);
        rr = getreg(0, 31, 1, REG2);
        outrelm2(&e, RM_UNSIGNED | gmode(G_IO6), opc + (uint32_t)rr * 16);
        break;
    case T_LD: {
        rd = getreg(0, 31, 1, REG1);
        chkcomma(1);
        // Stays 0 after a bad operand, so the word is written in its Z form and the device check
        // below adds no second error.
        uint32_t p = 0;
        if (parseop(&e) != M_PTR)
            errmsg('a', "Second argument must be X, -X, or X+.");
        else
            p = e.e_addr;
        if (p != PTR_Z)
            refuse(op->op_flags & F_REFUSE);
        // The pointer code carries both the low bits and bit 12 of the base: ld r5,x+ is 0x8000 +
        // 0x100D + 0x50 = 0x905D.
        outabs2(opc + p + (uint32_t)rd * 16);
        break;
    }
    case T_ST: {
        uint32_t p = 0;
        if (parseop(&e) != M_PTR)
            errmsg('a', "First argument must be X, -X, or X+.");
        else
            p = e.e_addr;
        if (p != PTR_Z)
            refuse(op->op_flags & F_REFUSE);
        chkcomma(1);
        rr = getreg(0, 31, 1, REG2);
        outabs2(opc + p + (uint32_t)rr * 16);
        break;
    }
    case T_LDD: {
        rd = getreg(0, 31, 1, REG1);
        chkcomma(1);
        int c = indexreg();
        parseop(&e);
        chkval(&e, 0, 63, 0x3F, "Second argument: 0 -> 63.",
               "Second argument must be #__ or value.");
        // Tested after both operands have been read; the zero word then holds the two bytes of the
        // instruction.
        if (c != 'y' && c != 'z') {
            errmsg('a', "LDD Rd,X or LDD Rd,X+n are not supported.");
            outabs2(0);
            break;
        }
        // Bit 3 selects Y over Z. Example: ldd r5,y+33 has base 0x8058, and 33 adds 1 and 0x2000
        // through the G_DISP6 map, giving 0xA059.
        uint32_t base = opc + (c == 'y' ? 8 : 0) + (uint32_t)rd * 16;
        outrelm2(&e, RM_UNSIGNED | gmode(G_DISP6), base);
        break;
    }
    case T_STD: {
        int c = indexreg();
        parseop(&e);
        if (!isconst(&e)) {
            // Only an absolute displacement is accepted; its offset is written.
            errmsg('a', "First argument: 0 -> 63.");
            // Clearing these makes the expression absolute and the mask puts it in range, so
            // chkval() below neither reports again nor reaches its null mode text.
            e.e_flag = 0;
            e.e_baseptr = nullptr;
            e.e_addr &= 0x3F;
        }
        chkval(&e, 0, 63, 0x3F, "First argument: 0 -> 63.", nullptr);
        // Needed because chkval() does not look at the mode of an absolute value, so a register or
        // a '*' operand would pass it.
        if (e.e_mode != M_IMM && e.e_mode != M_EXPR)
            errmsg('a', "First argument must be #__ or value.");
        chkcomma(1);
        rr = getreg(0, 31, 1, "Second argument: R0 -> R31 or constant 0 -> 31.");
        if (c != 'y' && c != 'z') {
            errmsg('a', "STD Rd,X or STD Rd,X+n are not supported.");
            outabs2(0);
            break;
        }
        uint32_t base = opc + (c == 'y' ? 8 : 0) + (uint32_t)rr * 16;
        outrelm2(&e, RM_UNSIGNED | gmode(G_DISP6), base);
        break;
    }
    case T_LDS:
        rd = getreg(0, 31, 1, REG1);
        chkcomma(1);
        if (parseop(&e) != M_EXPR)
            errmsg('a', "Second argument must be an address.");
        outabs2(opc + (uint32_t)rd * 16);
        // The address is the second instruction word and must follow the opcode.
        outrel2(&e, 0);
        break;
    case T_STS:
        if (parseop(&e) != M_EXPR)
            errmsg('a', "First argument must be an address.");
        chkcomma(1);
        // The address read above waits in e while getreg() parses into its own expval; the opcode
        // word still goes out first.
        rr = getreg(0, 31, 1, REG2);
        outabs2(opc + (uint32_t)rr * 16);
        outrel2(&e, 0);
        break;
    case T_MOVW:
        rd = getreg(0, 30, 2,
                    "First Argument: Even Registers R0 -> R30 or even constants 0 -> 30.");
        chkcomma(1);
        rr = getreg(0, 30, 2,
                    "Second Argument: Even Registers R0 -> R30 or even constants 0 -> 30.");
        // Pairs are stored as half the register number: movw r24,r30 is 0x0100 + 12 * 16 + 15 =
        // 0x01CF.
        outabs2(opc + (uint32_t)(rd / 2) * 16 + (uint32_t)(rr / 2));
        break;
    case T_MULS:
        rd = getreg(16, 31, 1, "First Argument: R16 -> R31 or constant 16 -> 31.");
        chkcomma(1);
        rr = getreg(16, 31, 1, "Second Argument: R16 -> R31 or constant 16 -> 31.");
        outabs2(opc + (uint32_t)(rd & 15) * 16 + (uint32_t)(rr & 15));
        break;
    case T_MULSU:
        rd = getreg(16, 23, 1, "First Argument: R16 -> R23 or constant 16 -> 23.");
        chkcomma(1);
        rr = getreg(16, 23, 1, "Second Argument: R16 -> R23 or constant 16 -> 23.");
        // Three bits per register, because bits 3 and 7 belong to the opcode and tell the four
        // instructions apart. Example: fmul r16,r17 is 0x0309.
        outabs2(opc + (uint32_t)(rd & 7) * 16 + (uint32_t)(rr & 7));
        break;
    case T_LPM:
    case T_ELPM: {
        int cls = op->op_flags & F_REFUSE;
        if (!hasmore()) {
            refuse(cls);
            outabs2(opc);
            break;
        }
        // Relies on the operand class directly following the plain one in the RF_ order. Example:
        // the AT90S8535 accepts a bare lpm but is refused lpm r5,z.
        refuse(cls + 1);    // the form with operands
        rd = getreg(0, 31, 1, REG1);
        chkcomma(1);
        lpmop(opc, type == T_LPM ? 0x9004 : 0x9006, rd);
        break;
    }
    case T_AVR4K:
        expclear(&e);
        evalexp(&e);
        if (!isconst(&e))
            errmsg('a', "Required constant value: 0 or !0.");
        avr4k = e.e_addr != 0;
        lstcycles = 0xFD;
        break;
    case T_DEVICE:
        device(op);
        lstcycles = 0xFC;
        break;
    case OP_WIDTH:
        width((int)op->op_value);
        lstcycles = 0xFB;
        break;
    default:
        refuseop('o', "Internal Opcode Error.");
        break;
    }
    // 0x80 means no count was set so far; refusals and directives have stored their own value. The
    // lookup has to come after the words are written, since it reads the bytes of the statement
    // back.
    if (lstcycles == 0x80) {
        int c = cycfind(&avrcycdef);
        // The words are stored low byte first, so byte 1 is the high half.
        if (c == CYC_RULE)
            c = avrcyc((uint32_t)cycbyte(0) | (uint32_t)cycbyte(1) << 8);
        lstcycles = c;
    }
    cycfinal();
}

// The cycle count of an instruction word whose high byte has a computed table entry, or 0x80
// (no count). "Wide" is a 4-byte address width, where return addresses take three bytes.
int avrcyc(uint32_t w)
{
    int e = avrcycles[(w >> 8) & 0xFF];
    if (e != CYC_RULE)
        return e;
    int wide = addrwidth == 4;
    // The low four bits separate the forms: 0 is lds/sts, 1-2 Z, 9-10 Y, 12-14 X and 15 pop/push.
    // The values 4-7 are lpm and elpm with a register operand.
    int lo = (int)(w & 15);
    // ld/st pointer forms, lds/sts, push/pop: |100o00od|dddd|pppp|
    int ptrform = lo <= 2 || lo == 9 || lo == 10 || lo >= 12;
    if ((w & 0xF000) == 0xD000)                         // rcall
        return wide ? 4 : 3;
    if ((w & 0xFE00) == 0x9000) {                       // ld, lds, lpm, elpm, pop
        if (ptrform)
            return 2;
        return lo >= 4 && lo <= 7 ? 3 : 0x80;
    }
    if ((w & 0xFE00) == 0x9200)                         // st, sts, push
        return ptrform ? 2 : 0x80;
    if ((w & 0xFE00) == 0x9400) {
        if (lo <= 3 || (lo >= 5 && lo <= 7) || lo == 10)    // one-operand group
            return 1;
        // Two values each for jmp and call, because bit 0 of the word is bit 16 of the target
        // address.
        if (lo == 12 || lo == 13)                       // jmp
            return 3;
        if (lo == 14 || lo == 15)                       // call
            return wide ? 5 : 4;
        if (lo == 8) {
            // The mask ignores bits 4-7, which hold the flag number and the set/clear choice, so
            // this also covers sec to cli.
            if ((w & 0xFF0F) == 0x9408)                 // bset, bclr
                return 1;
            switch (w) {
            case 0x9508: case 0x9518: return wide ? 5 : 4;          // ret, reti
            case 0x9588: case 0x9598: case 0x95A8: return 1;        // sleep, break, wdr
            case 0x95C8: case 0x95D8: return 3;                     // lpm, elpm
            case 0x95E8: return 0;                                  // spm
            default: return 0x80;
            }
        }
        if (lo == 9) {
            switch (w) {
            case 0x9409: case 0x9419: return 2;                     // ijmp, eijmp
            case 0x9509: return wide ? 4 : 3;                       // icall
            case 0x9519: return wide ? 4 : 0x80;                    // eicall
            default: return 0x80;
            }
        }
        return 0x80;
    }
    // Bit 3 must be clear in all four. Bit 10 then separates the skips, counted as 3, from bld and
    // bst, counted as 1: sbrs r1,2 is 0xFE12 and gives 3.
    if ((w & 0xF808) == 0xF800)                         // bld, bst, sbrc, sbrs
        return w & 0x0400 ? 3 : 1;
    // The high byte 00 is shared with words that are not nop; 0x0001, for example, gets no count.
    if (w == 0)                                         // nop
        return 1;
    return 0x80;
}
