#!/bin/sh
# Writes a large qv6812 source on standard output.
#   gen-6812.sh mix LINES   labels, forward and backward references, direct, extended and
#                           immediate operands, indexed operands of every kind (constant
#                           offsets of 5, 9 and 16 bits, accumulator offsets, auto increment
#                           and decrement, indirect), moves, loop primitives, short and long
#                           branches, expressions, data, strings and assignments; a line may
#                           hold two statements
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-6812.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\tDP"
    print "dp:\t.blkb\t64\t\t; a direct page of variables"
    print "\t.area\t_CODE"
    print "\t.setdp\t0, DP"
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 10
        if (m == 0)      { printf "L%d:\tldaa\t#0x%02X\t\t; label and an immediate\n", lbl, (lbl * 17) % 256; lbl++ }
        else if (m == 1) printf "\tldx\t#L%d\t\tjsr\tL%d\n", lbl + 2, lbl - 1
        else if (m == 2) printf "\tldaa\t%d,x\t\tstab\t%d,y\n", n % 32 - 16, n % 600 - 300
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\tadda\t%d,sp+\t\tstd\t[A%d,x]\n", n % 8 + 1, lbl
        else if (m == 5) printf "\tbne\tL%d\t\tstab\tdp+%d\n", lbl - 1, n % 64
        else if (m == 6) printf "\tmovw\t%d,x,b,y\t\tdbne\td,L%d\n", n % 16, lbl - 1
        else if (m == 7) printf "\t.byte\t1, 2, (L%d-L%d)&0xFF, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 256
        else if (m == 8) printf "\tlbeq\tL%d\t\tldd\t[d,sp]\n", lbl + 1
        else             printf "\t.ascii\t\"line %d of the mix\"\n", n
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\trts\t\t\t; targets of the last forward references\n", lbl + k
}'
