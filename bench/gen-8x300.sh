#!/bin/sh
# Writes a large qv8x300 source on standard output.
#   gen-8x300.sh mix LINES   labels, forward and backward jumps, an area per 5000 lines, ALU moves with rotations and IV
#                            symbols of both banks, xec/nzt/xmit in the page of ".", sel,
#                            assignments and extended data words
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-8x300.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\tXD"
    print "\t.area\tC0"
    print "\t.liv\tlsw, 0x12, 5, 3"
    print "\t.riv\trsw, 0x34, 3, 4"
    print "\t.fdef\t4(1), -4(0), 8(0x55)"
    print "\t.xtnd\tXD"
    n = 6; lbl = 0
    while (n < lines - 7) {
        m = n % 8
        if (n % 5000 == 0)
            printf "\t.area\tC%d\t\t; a new area before 8K words\n", n / 5000
        if (m == 0)      { printf "L%d:\tmove\tr%d(%d), r%d\t; label and a rotation\n", lbl, 1 + lbl % 6, lbl % 8, 1 + (lbl + 1) % 6; lbl++ }
        else if (m == 1) printf "\tjmp\tL%d\t\tadd\tlsw, r%d\n", lbl, 1 + n % 6
        else if (m == 2) printf "\txmit\t%d, r%d [%d, -%d]\n", n % 256, 1 + n % 6, n % 16, n % 8
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\tand\tr%d, %d, rsw\n", 1 + n % 6, 1 + n % 8
        else if (m == 5) printf "\tnzt\tr%d, .\t\txec\t.(r%d)\n", 1 + n % 6, 1 + n % 6
        else if (m == 6) printf "\tsel\tlsw\t\txmit\t%d, rsw, 4\n", n % 32
        else             printf "\txor\taux, r11\t\tjmp\tL%d\n", lbl
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\thalt\t\t\t; targets of the last forward references\n", lbl + k
}'
