#!/bin/sh
# Writes a large qv8085 source on standard output.
#   gen-8085.sh mix LINES   labels, forward and backward references, register, pair and
#                           immediate operands, jumps and calls, ports, expressions, data,
#                           strings and assignments
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-8085.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    split("b c d e h l m a", r, " ")
    split("b d h sp", p, " ")
    print "\t.area\t_CODE"
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 8
        if (m == 0)      { printf "L%d:\tmvi\t%s,0x%02X\t; label and an immediate\n", lbl, r[lbl % 8 + 1], (lbl * 17) % 256; lbl++ }
        else if (m == 1) printf "\tjnz\tL%d\n", lbl + 2
        else if (m == 2) printf "\t.byte\t1, 2, 3, (L%d-L%d)&0xFF, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 256
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\tmov\t%s,%s\n", r[n % 8 + 1], r[(n + 3) % 8 + 1]
        else if (m == 5) printf "\tcall\tL%d\n", lbl - 1
        else if (m == 6) printf "\tlxi\t%s,A%d\n", p[n % 4 + 1], lbl
        else             printf "\tout\t%d\n", n % 256
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\tret\t\t; targets of the last forward references\n", lbl + k
}'
