#!/bin/sh
# Writes a large qvpic source (the 14-bit core) on standard output.
#   gen-pic.sh mix LINES   labels, forward and backward references, file registers with the
#                          w/f destination, bit operations, literals, calls and gotos,
#                          expressions, data and assignments
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-pic.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.pic\t\"P16F877\""
    print "\t.pic14bit"
    print "\t.area\t_CODE"
    n = 0; lbl = 0
    while (n < lines - 8) {
        m = n % 8
        if (m == 0)      { printf "L%d:\tmovlw\t0x%02X\t\t; label and a literal\n", lbl, (lbl * 17) % 256; lbl++ }
        else if (m == 1) printf "\tgoto\tL%d\t\tcall\tL%d\n", lbl + 2, lbl - 1
        else if (m == 2) printf "\taddwf\t0x%02X,w\t\tmovwf\t0x%02X\n", 0x20 + n % 0x50, 0x20 + (n + 3) % 0x50
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\tbsf\t0x%02X,%d\t\tbtfss\t0x03,%d\n", 0x20 + n % 0x50, n % 8, (n + 2) % 8
        else if (m == 5) printf "\tdecfsz\t0x%02X,f\t\tincf\t0x%02X,w\n", 0x20 + n % 0x50, 0x21 + n % 0x4F
        else if (m == 6) printf "\t.dw\t0x%04X, L%d\n", n % 0x4000, lbl - 1
        else             printf "\tandlw\t(A%d-L%d)&0xFF\t\tretlw\t%d\n", lbl, lbl - 1, n % 256
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\treturn\t\t\t; targets of the last forward references\n", lbl + k
}'
