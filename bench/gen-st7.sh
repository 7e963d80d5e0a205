#!/bin/sh
# Writes a large qvst7 source on standard output.
#   gen-st7.sh mix LINES       labels, forward and backward references, short, long, indexed,
#                              indirect and immediate operands, bit branches, relative branches,
#                              expressions, data, strings and assignments
#   gen-st7.sh formlong LINES  nearly every line an operand whose size formlong decides: plain
#                              addresses, offsets and pointers, absolute values below and above
#                              0x100, forward equates among them
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix" && kind != "formlong") {
        print "gen-st7.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\tCODE (ABS)"
    print "\t.org\t0x8000"
    n = 0; lbl = 0
    if (kind == "formlong") {
        while (n < lines - 2) {
            m = n % 8
            if (m == 0)      { printf "L%d:\tld\ta,0x%02X\t\t; label and a short address\n", lbl, n % 256; lbl++ }
            else if (m == 1) printf "\tld\ta,0x%04X\n", 0x100 + n % 0xFE00
            else if (m == 2) printf "\tld\tx,F%d\t\t; forward equate\n", lbl
            else if (m == 3) printf "\tld\ta,[0x%02X]\n", n % 256
            else if (m == 4) printf "F%d\t=\t0x%X\n", lbl, (n * 7) % 512
            else if (m == 5) printf "\tadd\ta,(0x%X,x)\n", n % 512
            else if (m == 6) printf "\tld\ta,([0x%02X],y)\n", n % 256
            else             printf "\tsub\ta,F%d\n", lbl
            n++
        }
    } else {
        while (n < lines - 7) {
            m = n % 8
            if (m == 0)      { printf "L%d:\tld\ta,#0x%02X\t\t; label and an immediate\n", lbl, (lbl * 17) % 256; lbl++ }
            else if (m == 1) printf "\tcall\tL%d\n", lbl - 1
            else if (m == 2) printf "\t.byte\t1, 2, 3, (L%d-L%d)&0xFF, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 256
            else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, lbl - 1, n % 97
            else if (m == 4) printf "\tadd\ta,(0x%02X,y)\n", n % 256
            else if (m == 5) printf "\tjrne\tL%d\n", lbl - 1
            else if (m == 6) printf "\t.ascii\t\"line %d of the mix\"\n", n
            else             printf "\tbtjt\t0x%X,#%d,L%d\n", n % 256, n % 8, lbl - 1
            n++
        }
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\tret\t\t\t; targets of the last forward references\n", lbl + k
}'
