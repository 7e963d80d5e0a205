#!/bin/sh
# Writes a large qvf2mc8 source on standard output.
#   gen-f2mc8.sh mix LINES   labels, forward and backward references, A with immediates, page 0
#                             and full addresses, @IX and registers, bit branches, relative and
#                             long jumps, expressions, data, strings and assignments
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-f2mc8.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\t_CODE"
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 8
        if (m == 0)      { printf "L%d:\tmov\ta,#0x%02X\t\t; label and an immediate\n", lbl, (lbl * 17) % 256; lbl++ }
        else if (m == 1) printf "\tcall\tL%d\t\tmov\ta,@ix+%d\n", lbl + 2, n % 100
        else if (m == 2) printf "\t.byte\t1, 2, 3, (L%d-L%d)&0xFF, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 256
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\taddc\ta,0x%02X\t\tmov\t0x%04X,a\n", n % 256, 0x100 + n % 4096
        else if (m == 5) printf "\tbnz\tL%d\t\tmov\tr%d,#%d\n", lbl - 1, n % 8, n % 256
        else if (m == 6) printf "\t.ascii\t\"line %d of the mix\"\n", n
        else             printf "\tsetb\t0x%02X:%d\t\tjmp\tL%d\n", n % 128, n % 8, lbl
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\tret\t\t\t; targets of the last forward references\n", lbl + k
}'
