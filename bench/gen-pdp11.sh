#!/bin/sh
# Writes a large qvpdp11 source on standard output.
#   gen-pdp11.sh mix LINES  labels, branches back and forward, jbr/jXX, every addressing mode,
#                           relative and index operands, FP11 rows, data and assignments;
#                           ".org 0" every 8192 lines keeps the addresses below 64K
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    print "\t.area\tprog (abs)\t; absolute, so that .org may move \".\""
    n = 0; lbl = 0
    while (n < lines - 3 - int(lines / 8192)) {
        m = n % 16
        r = n % 6
        if (n % 8192 == 0) print "\t.org\t0\t\t; stay inside the 16-bit address space"
        if (m == 0)       { printf "L%d:\tmov\t#%d, r%d\t; label and an immediate\n", lbl, n % 65536, r; lbl++ }
        else if (m == 1)  printf "\tadd\t(r%d)+, -(r%d)\n", r, (r + 1) % 6
        else if (m == 2)  printf "\tbne\tL%d\t\t; backward\n", lbl - 1
        else if (m == 3)  printf "\tbeq\tL%d\t\t; forward, or back before an .org\n", (n % 8192 >= 8176 ? lbl - 1 : lbl)
        else if (m == 4)  printf "\tclr\t%d(r%d)\n", n % 256, r
        else if (m == 5)  printf "\tmovb\t@%d(sp), @(r%d)+\n", n % 64, r
        else if (m == 6)  printf "\tjbr\tL%d\n", lbl + 1
        else if (m == 7)  printf "\tcmp\tL%d, r%d\t\t; relative\n", lbl - 1, r
        else if (m == 8)  printf "\tjsr\tpc, L%d\n", lbl - 1
        else if (m == 9)  printf "\tldf\t(r%d), ac%d\n", r, n % 4
        else if (m == 10) printf "\tjne\tL%d\n", lbl - 1
        else if (m == 11) printf "\tmul\t@#%d, r%d\n", n % 65536, (r + 2) % 6
        else if (m == 12) printf "\tsob\tr%d, L%d\n", r, lbl - 1
        else if (m == 13) printf "A%d\t=\tL%d + %d * 2\n", lbl, lbl - 1, n % 97
        else if (m == 14) printf "\t.word\tA%d, %d\n", lbl, n % 65536
        else              printf "\trts\tpc\t\t; return\n"
        n++
    }
    printf "L%d:\thalt\n", lbl
    printf "L%d:\thalt\n", lbl + 1
    printf "\t.end\n"
}'
