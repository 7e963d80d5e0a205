#!/bin/sh
# Writes a large qv6816 source on standard output.
#   gen-6816.sh mix LINES   labels, forward and backward references, extended and immediate
#                           operands of 8 and 16 bits, offsets of 8 and 16 bits on X, Y and
#                           Z, E offsets, 20-bit jumps, bit tests with branches, register
#                           lists, moves, short and long branches, expressions, data, strings
#                           and assignments; a line may hold two statements
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-6816.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\t_CODE"
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 10
        if (m == 0)      { printf "L%d:\tldaa\t#0x%02X\t\t; label and an immediate\n", lbl, (lbl * 17) % 256; lbl++ }
        else if (m == 1) printf "\tldx\t#L%d\t\tjsr\tL%d\n", lbl + 2, lbl - 1
        else if (m == 2) printf "\tldaa\t%d,x\t\tstab\t%d,y\n", n % 256, n % 600 - 300
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\taddd\t#%d\t\tstd\te,z\n", n % 300 - 150
        else if (m == 5) printf "\tbne\tL%d\t\tbrset\t%d,z,#1,L%d\n", lbl - 1, n % 64, lbl - 1
        else if (m == 6) printf "\tpshm\td,x,ccr\t\tmovw\t%d,x,A%d\n", n % 16, lbl
        else if (m == 7) printf "\t.byte\t1, 2, (L%d-L%d)&0xFF, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 256
        else if (m == 8) printf "\tlbeq\tL%d\t\tincw\t%d,y\n", lbl + 1, n % 1000
        else {
            # an even length, so that the next statement starts even
            t = sprintf("line %d of the mix", n)
            if (length(t) % 2) t = t "!"
            printf "\t.ascii\t\"%s\"\n", t
        }
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\trts\t\t\t; targets of the last forward references\n", lbl + k
}'
