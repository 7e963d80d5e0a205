#!/bin/sh
# Writes a large qvds8 source on standard output.
#   gen-ds8.sh mix LINES    the DS80C390 in 24-bit address mode 2: labels, forward and backward
#                           branches, 3-byte lcall/ljmp/mov dptr and merged acall targets, every
#                           operand form, assignments and data (no SFR names: none is predefined)
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-ds8.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.DS80C390"
    print "\t.amode\t2"
    print "\t.area\tCODE"
    n = 3; lbl = 0; p = 0
    while (n < lines - 1) {
        m = n % 16; p = lbl > 0 ? lbl - 1 : 0
        r = int(n / 16) % 8; d = 48 + int(n / 16) % 80
        if (m == 0)       { printf "L%d:\tmov\ta,#0x%02X\t\t; label and immediate\n", lbl, n % 256; lbl++ }
        else if (m == 1)  printf "\tmov\tr%d,0x%02X\n", r, d
        else if (m == 2)  printf "\tadd\ta,@r%d\n", r % 2
        else if (m == 3)  printf "\tcjne\ta,#%d,L%d\t\t; forward\n", n % 200, lbl
        else if (m == 4)  printf "\tdjnz\tr%d,L%d\t\t; backward\n", r, p
        else if (m == 5)  printf "\tsetb\t0x%02X\n", 144 + r
        else if (m == 6)  printf "\tmov\tdptr,#L%d+%d\n", p, n % 7
        else if (m == 7)  printf "\tlcall\tL%d\n", (lbl > 8 ? lbl - 8 : lbl)
        else if (m == 8)  printf "A%d\t=\t0x%02X + %d * 2\n", lbl, d, n % 13
        else if (m == 9)  printf "\torl\t0x%02X,#A%d\n", d, lbl
        else if (m == 10) printf "\tmov\t0x%02X,0x%02X\n", d, d + 1
        else if (m == 11) printf "\tjnb\t0x%02X,L%d\n", 224 + r, lbl
        else if (m == 12) printf "\t.db\t1, 2, 0x%02X, A%d\n", n % 256, lbl
        else if (m == 13) printf "\tacall\tL%d\n", p
        else if (m == 14) printf "\tsjmp\tL%d\n", p
        else              printf "\tljmp\tL%d\n", lbl
        n++
    }
    printf "L%d:\tnop\t\t\t; the last forward target\n", lbl
}'
