#!/bin/sh
# Writes a large qvez8 source on standard output.
#   gen-ez8.sh mix LINES  labels, forward and backward relative branches, every operand form
#                         (r, R, @r, @R, rr, X(rr), 12-bit ER, #, bit), assignments and data;
#                         a new area every 16384 lines keeps each area within the 64K
#                         address space
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-ez8.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    n = 0; lbl = 0; area = 0; p = 0
    while (n < lines - 1) {
        if (n % 16384 == 0) { printf "\t.area\tCODE%d\n", area++; n++; continue }
        m = n % 16; p = lbl > 0 ? lbl - 1 : 0
        r = int(n / 16) % 16; d = 32 + int(n / 16) % 160
        if (m == 0)       { printf "L%d:\tld\tr%d,#0x%02X\t\t; label and immediate\n", lbl, r, n % 256; lbl++ }
        else if (m == 1)  printf "\tld\tr%d,0x%02X\n", r, d
        else if (m == 2)  printf "\tadd\tr%d,@r%d\n", r, 15 - r
        else if (m == 3)  printf "\tjr\tnz,L%d\t\t; forward\n", lbl
        else if (m == 4)  printf "\tdjnz\tr%d,L%d\t\t; backward\n", r, p
        else if (m == 5)  printf "\taddx\t0x%03X,0x%03X\n", (n * 3) % 4096, (n * 5) % 4096
        else if (m == 6)  printf "\tjp\tc,L%d+%d\n", p, n % 7
        else if (m == 7)  printf "\tcall\tL%d\n", (lbl > 8 ? lbl - 8 : lbl)
        else if (m == 8)  printf "A%d\t=\t0x%02X + %d * 2\n", lbl, d, n % 13
        else if (m == 9)  printf "\tor\t0x%02X,#A%d\n", d, lbl
        else if (m == 10) printf "\tldx\tr%d,0x%03X\n", r, (n * 7) % 4096
        else if (m == 11) printf "\tlea\trr%d,%d(rr%d)\n", (r * 2) % 16, n % 200, (30 - r * 2) % 16
        else if (m == 12) printf "\t.db\t1, 2, 0x%02X, A%d\n", n % 256, lbl
        else if (m == 13) printf "\t.dw\tL%d, 0x%04X\n", p, n % 65536
        else if (m == 14) printf "\tbtjz\t%d,r%d,L%d\n", n % 8, r, p
        else              printf "\tlde\tr%d,@rr%d\n", r, (r * 2 + 2) % 16
        n++
    }
    printf "L%d:\tnop\t\t\t; the last forward target\n", lbl
}'
