#!/bin/sh
# Writes a large qvh8 source on standard output.
#   gen-h8.sh mix LINES   labels, forward and backward references, register, @Rn, @[d,Rn],
#                         short and long absolute and immediate operands, bit operations,
#                         branches, expressions, data, strings and assignments; every
#                         instruction on an even address
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-h8.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\t_CODE"
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 8
        if (m == 0)      { printf "L%d:\tmov.b\t#0x%02X,r%dl\t\t; label and an immediate\n", lbl, (lbl * 17) % 256, lbl % 8; lbl++ }
        else if (m == 1) printf "\tjsr\tL%d\n", lbl + 2
        else if (m == 2) printf "\t.word\t1, 2, 3, L%d-L%d, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 65536
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 2\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\tmov.b\t@0x%04X,r%dh\n", 65280 + n % 256 - (n % 3) * 128, n % 8
        else if (m == 5) printf "\tbne\tL%d\n", lbl - 1
        else if (m == 6) printf "\t.ascii\t\"line %06d of mix\"\n", n
        else             printf "\tmov.w\t@[%d,r%d],r%d\n", n % 64, n % 8, (n + 3) % 8
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\trts\t\t\t; targets of the last forward references\n", lbl + k
}'
