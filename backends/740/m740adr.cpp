// 740 operand parser: immediate, zero page, absolute, indexed, indirect and special-page forms.
#include "qvasm.h"
#include "m740.h"

// Reads one operand at the cursor and classifies it by its first character, then by any register
// after a comma. The expression goes into e; the mode is returned and also left in e_mode, and the
// encoder uses it to find the opcode column. A result of 0 means the error is already reported, so
// the encoder only skips the remaining text.
int parseop(expval* e)
{
    int c = nextnb();
    if (c == '<' || c == '>') {
        // only here can '<#' or '>#' stand: exchanged into '#<' or '#>'
        --lineptr;
        // The cursor has just been put back on the '<' or '>', so the exchange starts from that
        // character.
        bselswap(1);
        c = nextch();
    }
    int mode;
    if (c == '#') {
        evalexp(e);
        mode = M_IMM;
    } else if (c == '\\') {
        evalexp(e);
        mode = M_SP;
    } else if (c == '*') {
        // forced zero page
        evalexp(e);
        mode = M_ZP;
        if (hasmore()) {
            chkcomma(1);
            int r = m65reg1();
            if (r == R_X)
                mode = M_ZPX;
            else if (r == R_Y)
                mode = M_ZPY;
            else
                errmsg('a', "Register A Is Invalid.");
        }
    } else if (c == '[') {
        // [zp] [abs] [expr,x] [expr],y; "*" forces the direct form
        c = nextnb();
        int dp = c == '*';
        if (!dp)
            backch(c);
        evalexp(e);
        // A star settles the matter without the test, so "[*expr]" gives M_ZIND whatever the
        // value.
        dp = dp || m68isdp(e);
        c = nextnb();
        if (c == ']') {
            mode = dp ? M_ZIND : M_AIND;
            if (hasmore()) {
                chkcomma(1);
                int r = m65reg1();
                if (r != R_Y)
                    errmsg('a', "Only Register Y Is Valid.");
                // A wrong register is reported but still yields M_INDY, so the instruction keeps
                // its bytes.
                mode = M_INDY;
            }
        } else {
            backch(c);
            chkcomma(1);
            int r = m65reg1();
            if (r != R_X)
                errmsg('a', "Only Register X Is Valid.");
            mode = M_INDX;
            // text that is no register has been skipped to the comment
            if (r != 0 && nextnb() != ']')
                errmsg('q', "Missing ']'.");
        }
    } else if (c == 0 || c == ';') {
        backch(c);
        errmsg('a', "Invalid Addressing Mode.");
        mode = 0;
    } else {
        backch(c);
        int r = kwfinda2(m65reg);
        if (r == R_A) {
            mode = M_ACC;
        } else if (r != 0) {
            errmsg('a', "Only Register A Is Valid.");
            mode = 0;
        } else {
            evalexp(e);
            int dp = m68isdp(e);
            mode = dp ? M_ZP : M_ABS;
            if (hasmore()) {
                // In "bbs 3,5,label" no register follows the 3, so the cursor returns here and the
                // caller reads the comma itself.
                char* at = lineptr;
                chkcomma(1);
                r = kwfinda2(m65reg);
                if (r == R_A) {
                    mode = M_BITA;
                } else if (r == R_X) {
                    mode = dp ? M_ZPX : M_ABSX;
                } else if (r == R_Y) {
                    mode = dp ? M_ZPY : M_ABSY;
                } else {
                    lineptr = at;
                    mode = M_COMMA;
                }
            }
        }
    }
    e->e_mode = (uint8_t)mode;
    return mode;
}
