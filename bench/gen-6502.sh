#!/bin/sh
# Writes a large qv6502 source on standard output.
#   gen-6502.sh mix LINES   labels, forward and backward references, zero-page, absolute, indexed,
#                           indirect and immediate operands, branches, expressions, data, strings
#                           and assignments; a new area every 16384 lines keeps each area within
#                           the 64K address space; a line may hold two statements
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-6502.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\tZP"
    print "zp:\t.blkb\t64\t\t; a zero page of variables"
    print "\t.setdp\t0, ZP"
    n = 0; lbl = 0; area = 0
    while (n < lines - 6) {
        if (n % 16384 == 0) { printf "\t.area\tCODE%d\n", area++; n++; continue }
        m = n % 8; p = lbl > 0 ? lbl - 1 : 0
        if (m == 0)      { printf "L%d:\tlda\t#0x%02X\t\t; label and an immediate\n", lbl, (lbl * 17) % 256; lbl++ }
        else if (m == 1) printf "\tldx\t#<L%d\t\tjsr\tL%d\n", lbl, p
        else if (m == 2) printf "\t.byte\t1, 2, 3, (L%d-L%d)&0xFF, 0x%X\n", p, (lbl > 1 ? lbl - 2 : 0), n % 256
        else if (m == 3 && lbl == 0) printf "A%d\t=\t%d * 4 - 1\n", lbl, n % 97
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, p, n % 97
        else if (m == 4) printf "\tadc\t0x%02X,x\t\tsta\tA%d,y\n", n % 256, lbl
        else if (m == 5) printf "\tbne\tL%d\t\tsta\tzp+%d\n", p, n % 64
        else if (m == 6) printf "\tlda\t(zp+%d),y\t\tinc\tA%d\n", n % 64, lbl
        else             printf "\t.ascii\t\"line %d of the mix\"\n", n
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\trts\t\t\t; targets of the last forward references\n", lbl + k
}'
