#!/bin/sh
# Writes a large qvat89 source on standard output.
#   gen-at89.sh mix LINES   the AT89LP6440: labels, forward and backward branches, merged acall
#                           targets, the A5-prefixed forms (/DPTR, CJNE A,@Ri, MAC), register-
#                           bank forms, assignments and data (no SFR names: none is predefined)
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-at89.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.lp6440"
    print "\t.regbnk\t1"
    print "\t.area\tCODE"
    n = 3; lbl = 0; p = 0
    while (n < lines - 1) {
        m = n % 16; p = lbl > 0 ? lbl - 1 : 0
        r = int(n / 16) % 8; d = 48 + int(n / 16) % 80
        if (m == 0)       { printf "L%d:\tmov\ta,#0x%02X\t\t; label and immediate\n", lbl, n % 256; lbl++ }
        else if (m == 1)  printf "\tmov\tr%d,r%d\n", r, 7 - r
        else if (m == 2)  printf "\tadd\ta,@r%d\n", r % 2
        else if (m == 3)  printf "\tcjne\ta,@r%d,L%d\t\t; forward\n", r % 2, lbl
        else if (m == 4)  printf "\tdjnz\tr%d,L%d\t\t; backward\n", r, p
        else if (m == 5)  printf "\tsetb\t0x%02X\n", 144 + r
        else if (m == 6)  printf "\tmov\t/dptr,#L%d+%d\n", p, n % 7
        else if (m == 7)  printf "\tmovx\ta,@/dptr\n"
        else if (m == 8)  printf "A%d\t=\t0x%02X + %d * 2\n", lbl, d, n % 13
        else if (m == 9)  printf "\torl\tr%d,#A%d\n", r, lbl
        else if (m == 10) printf "\tmov\t0x%02X,0x%02X\n", d, d + 1
        else if (m == 11) printf "\tjnb\t0x%02X,L%d\n", 224 + r, lbl
        else if (m == 12) printf "\t.db\t1, 2, 0x%02X, A%d\n", n % 256, lbl
        else if (m == 13) printf "\tacall\tL%d\n", p
        else if (m == 14) printf "\tmac\tab\n"
        else              printf "\tljmp\tL%d\n", lbl
        n++
    }
    printf "L%d:\tnop\t\t\t; the last forward target\n", lbl
}'
