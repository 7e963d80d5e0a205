#!/bin/sh
# Writes a large qvtest source on standard output.
#   gen.sh mix LINES    labels, forward and backward references, expressions, data, strings, assignments
#   gen.sh syms LINES   LINES/2 distinct symbols, each defined once and used once
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind == "syms") {
        for (i = 0; i < lines; i += 2) {
            k = i / 2
            printf "S%07d:\t.byte\t%d\n", k, k % 256
            printf "\t.word\tS%07d\n", k
        }
        exit
    }
    print "\t.32bit\t\t\t; 3- and 4-byte data need a 4-byte address width"
    n = 0; lbl = 0
    while (n < lines - 4) {
        m = n % 8
        if (m == 0)      { printf "L%d:\t.opcode\t0x%02X\t; label and one byte\n", lbl, (lbl * 17) % 256; lbl++ }
        else if (m == 1) printf "\t.word\tL%d, L%d+2\t\t; forward and backward\n", lbl + 2, lbl - 1
        else if (m == 2) printf "\t.byte\t1, 2, 3, (L%d-L%d)&0xFF, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 256
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\t.3byte\t%d, A%d\n", n, lbl
        else if (m == 5) printf "\t.4byte\t0x%X, ^b1011 + %d\n", n * 3, n % 13
        else if (m == 6) printf "\t.ascii\t\"line %d of the mix\"\n", n
        else             printf "\t.blkb\t%d\n", n % 5
        n++
    }
    # the labels that the last forward references name
    for (k = 0; k < 3; k++) printf "L%d:\t.opcode\t0x%02X\n", lbl + k, k
}'
