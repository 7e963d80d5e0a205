#!/bin/sh
# Writes a large qv2650 source on standard output.
#   gen-2650.sh mix LINES   labels, forward and backward references, register, immediate,
#                           relative, absolute and indexed operands in both syntaxes, branches,
#                           expressions, data, strings and assignments
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-2650.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\t_CODE"
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 8
        if (m == 0)      { printf "L%d:\tlodi,r%d\t#0x%02X\t\t; label and an immediate\n", lbl, lbl % 4, (lbl * 17) % 256; lbl++ }
        else if (m == 1) printf "\tbsta,.un.\tL%d\n", lbl + 2
        else if (m == 2) printf "\t.byte\t1, 2, 3, (L%d-L%d)&0xFF, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 256
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\tloda,r0\tA%d,r%d+\n", lbl, n % 3 + 1
        else if (m == 5) printf "\tbctr,.eq.\tL%d\n", lbl - 1
        else if (m == 6) printf "\t.ascii\t\"line %d of the mix\"\n", n
        else             printf "\tstrz\tr%d\n", n % 3 + 1
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\tretc,.un.\t\t; targets of the last forward references\n", lbl + k
}'
