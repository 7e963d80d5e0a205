#!/bin/sh
# Writes a large qvst6 source on standard output.
#   gen-st6.sh mix LINES   labels, forward and backward references, registers as data addresses,
#                          (X) (Y), immediates, bit branches, 5-bit and 12-bit jumps,
#                          expressions, data, strings and assignments
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-st6.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\tCODE (ABS)"
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 8
        if (m == 0)      { printf "L%d:\tld\ta,#0x%02X\t\t; label and an immediate\n", lbl, (lbl * 17) % 256; lbl++ }
        else if (m == 1) printf "\tcall\tL%d\n", lbl + 1
        else if (m == 2) printf "\t.byte\t1, 2, 3, (L%d-L%d)&0xFF, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 256
        else if (m == 3) printf "A%d\t=\t0x%X + %d * 4 - 1\n", lbl, 0x80 + n % 32, n % 9
        else if (m == 4) printf "\tadd\ta,(y)\n\tldi\tA%d,0x%X\n", lbl, n % 256
        else if (m == 5) printf "\tjrnz\t.-%d\n", n % 15
        else if (m == 6) printf "\t.ascii\t\"line %d of the mix\"\n", n
        else             printf "\tjrr\t%d,0x%X,L%d\n", n % 8, 0x80 + n % 64, lbl - 1
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\tret\t\t\t; targets of the last forward references\n", lbl + k
}'
