#!/bin/sh
# Writes a large qv8048 source on standard output.
#   gen-8048.sh mix LINES   labels, forward and backward jumps (every target goes to the
#                           linker), every operand form, assignments and data; a new area every
#                           16384 lines keeps each area within the 64K address space
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-8048.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    n = 0; lbl = 0; area = 0; p = 0
    while (n < lines - 1) {
        if (n % 16384 == 0) { printf "\t.area\tCODE%d\n", area++; n++; continue }
        m = n % 16; p = lbl > 0 ? lbl - 1 : 0
        r = int(n / 16) % 8
        if (m == 0)       { printf "L%d:\tmov\ta,#0x%02X\t\t; label and immediate\n", lbl, n % 256; lbl++ }
        else if (m == 1)  printf "\tmov\tr%d,a\n", r
        else if (m == 2)  printf "\tadd\ta,@r%d\n", r % 2
        else if (m == 3)  printf "\tjnz\tL%d\t\t; forward\n", lbl
        else if (m == 4)  printf "\tdjnz\tr%d,L%d\t\t; backward\n", r, p
        else if (m == 5)  printf "\torl\tp1,#0x%02X\n", n % 256
        else if (m == 6)  printf "\tmov\t@r%d,#L%d+%d\n", r % 2, p, n % 7
        else if (m == 7)  printf "\tcall\tL%d\n", (lbl > 8 ? lbl - 8 : lbl)
        else if (m == 8)  printf "A%d\t=\t0x%02X + %d * 2\n", lbl, n % 200, n % 13
        else if (m == 9)  printf "\txrl\ta,#A%d\n", lbl
        else if (m == 10) printf "\tmovd\tp%d,a\n", 4 + r % 4
        else if (m == 11) printf "\tjb%d\tL%d\n", r, lbl
        else if (m == 12) printf "\t.db\t1, 2, 0x%02X, A%d\n", n % 256, lbl
        else if (m == 13) printf "\t.dw\tL%d, 0x%04X\n", p, n % 65536
        else if (m == 14) printf "\tjmp\tL%d\n", p
        else              printf "\tmovx\ta,@r%d\n", r % 2
        n++
    }
    printf "L%d:\tnop\t\t\t; the last forward target\n", lbl
}'
