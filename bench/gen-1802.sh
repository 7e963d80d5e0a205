#!/bin/sh
# Writes a large qv1802 source on standard output.
#   gen-1802.sh mix LINES   labels, forward and backward references, register and immediate
#                           operands, short and long branches, ports, expressions, data,
#                           strings and assignments
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-1802.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\t_CODE"
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 8
        if (m == 0)      { printf "L%d:\tLDI\t0x%02X\t\t; label and an immediate\n", lbl, (lbl * 17) % 256; lbl++ }
        else if (m == 1) printf "\tLBR\tL%d\t\tLBNZ\tL%d\n", lbl + 2, lbl - 1
        else if (m == 2) printf "\t.byte\t1, 2, 3, (L%d-L%d)&0xFF, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 256
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\tGLO\tR%d\t\tPLO\tR%d\n", n % 16, (n + 5) % 16
        else if (m == 5) printf "\tBNZ\tL%d\t\tOUT\t%d\n", lbl - 1, n % 7 + 1
        else if (m == 6) printf "\t.ascii\t\"line %d of the mix\"\n", n
        else             printf "\tSEP\tCALL\t\tADI\t0x%02X\n", n % 256
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\tRET\t\t\t; targets of the last forward references\n", lbl + k
}'
