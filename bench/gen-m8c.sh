#!/bin/sh
# Writes a large qvm8c source on standard output.
#   gen-m8c.sh mix LINES   labels, forward and backward references, A with immediates, RAM
#                           and register space, mvi, relative and long jumps, expressions, data,
#                           strings and assignments
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-m8c.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\t_CODE"
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 8
        if (m == 0)      { printf "L%d:\tmov\ta,#0x%02X\t\t; label and an immediate\n", lbl, (lbl * 17) % 256; lbl++ }
        else if (m == 1) printf "\tlcall\tL%d\t\tadd\ta,[x+1]\n", lbl + 2
        else if (m == 2) printf "\t.byte\t1, 2, 3, (L%d-L%d)&0xFF, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 256
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\tadd\ta,[0x%02X]\t\tmov\tx,#%d\n", n % 256, n % 8
        else if (m == 5) printf "\tjnz\tL%d\t\tmov\treg[%d],#%d\n", lbl - 1, n % 16, n % 256
        else if (m == 6) printf "\t.ascii\t\"line %d of the mix\"\n", n
        else             printf "\tmvi\ta,[[%d]++]\n", n % 16
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\tret\t\t\t; targets of the last forward references\n", lbl + k
}'
