#!/bin/sh
# Writes a large qv6811 source on standard output.
#   gen-6811.sh mix LINES   labels, forward and backward references, direct, extended, indexed
#                           and immediate operands (8- and 16-bit), Y-indexed forms, bit
#                           branches, branches, expressions, data, strings and assignments; a
#                           line may hold two statements (the second after an operand that ends
#                           by itself)
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-6811.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\tZP"
    print "zp:\t.blkb\t64\t\t; a direct page of variables"
    print "\t.area\t_CODE"
    print "\t.setdp\t0, ZP"
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 8
        if (m == 0)      { printf "L%d:\tldaa\t#0x%02X\t\t; label and an immediate\n", lbl, (lbl * 17) % 256; lbl++ }
        else if (m == 1) printf "\tldd\t#L%d\t\tjsr\tL%d\n", lbl + 2, lbl - 1
        else if (m == 2) printf "\t.byte\t1, 2, 3, (L%d-L%d)&0xFF, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 256
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\taddd\t0x%02X,y\t\tstd\tA%d\n", n % 256, lbl
        else if (m == 5) printf "\tbne\tL%d\t\tstab\tzp+%d\n", lbl - 1, n % 64
        else if (m == 6) printf "\t.ascii\t\"line %d of the mix\"\n", n
        else             printf "\tpshy\t\tbrset\tzp+%d,#0x81,L%d\n", n % 64, lbl - 1
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\trts\t\t\t; targets of the last forward references\n", lbl + k
}'
