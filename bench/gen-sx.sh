#!/bin/sh
# Writes a large qvsx source on standard output.
#   gen-sx.sh mix LINES   labels, forward and backward references, file registers with their
#                         prefixes and bit numbers, literals, jumps, calls, pages, skip,
#                         expressions, data and assignments
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-sx.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\t_CODE"
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 8
        if (m == 0)      { printf "L%d:\tmov\tw,#0x%02X\t\t; label and a literal\n", lbl, (lbl * 17) % 256; lbl++ }
        else if (m == 1) printf "\tpage\tL%d\t\tjmp\tL%d\n", lbl + 2, lbl + 2
        else if (m == 2) printf "\t.word\t1, 2, 3, L%d-L%d, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 4096
        else if (m == 3) printf "A%d\t=\t%d * 4 + %d\n", lbl, lbl % 7, n % 3
        else if (m == 4) printf "\tmov\tw,++0x%02X\n", 8 + n % 24
        else if (m == 5) printf "\tsnb\tra.%d\n", n % 8
        else if (m == 6) printf "\tskip\t\t\tcall\tL%d\n", lbl - 1
        else             printf "\tadd\t0x%02X,w\n", 8 + n % 24
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\tret\t\t\t; targets of the last forward references\n", lbl + k
}'
