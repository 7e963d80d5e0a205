#!/bin/sh
# Writes a large qv430 source on standard output.
#   gen-430.sh mix LINES   labels, forward and backward references, register, indexed,
#                          absolute, indirect and immediate operands (with the constant
#                          generator), jumps, expressions, data, strings and assignments
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-430.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\t_CODE"
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 8
        if (m == 0)      { printf "L%d:\tmov\t#0x%04X,r%d\t\t; label and an immediate\n", lbl, (lbl * 17) % 65536, lbl % 12 + 4; lbl++ }
        else if (m == 1) printf "\tcall\t#L%d\n", lbl + 2
        else if (m == 2) printf "\t.word\t1, 2, 3, L%d-L%d, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 65536
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 2\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\tadd.b\t%d(r%d),&0x%04X\n", n % 64, n % 12 + 4, 512 + n % 256
        else if (m == 5) printf "\tjne\tL%d\n", lbl - 1
        else if (m == 6) printf "\t.ascii\t\"line %06d of mix\"\n", n
        else             printf "\tbis\t#%d,@r%d\n", (n % 2) ? 8 : 3, n % 12 + 4
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\tret\t\t\t; targets of the last forward references\n", lbl + k
}'
