#!/bin/sh
# Writes a large qv61860 source on standard output.
#   gen-61860.sh mix LINES   labels, forward and backward references, immediates, words, lp and
#                            cal addresses, relative jumps, case tables, expressions, data,
#                            strings and assignments
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-61860.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\t_CODE"
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 8
        if (m == 0)      { printf "L%d:\tlia\t0x%02X\t\t; label and an immediate\n", lbl, (lbl * 17) % 256; lbl++ }
        else if (m == 1) printf "\tcall\tL%d\t\tlp\t%d\n", lbl + 2, n % 64
        else if (m == 2) printf "\t.byte\t1, 2, 3, (L%d-L%d)&0xFF, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 256
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\tjrnzm\tL%d\t\tcal\t0x%04X\n", lbl - 1, n % 8192
        else if (m == 5) printf "\tjrzp\tL%d\t\tmvw\n", lbl
        else if (m == 6) printf "\t.case\t%d,A%d\n", n % 256, lbl
        else             printf "\t.sbasic\t\"LINE %d\"\n", n % 1000
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\trtn\t\t\t; targets of the last forward references\n", lbl + k
}'
