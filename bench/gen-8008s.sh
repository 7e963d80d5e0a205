#!/bin/sh
# Writes a large qv8008s source on standard output.
#   gen-8008s.sh mix LINES  labels, forward and backward references, jumps and calls, loads,
#                           ALU rows, immediates, ports, restarts, shl, expressions, data,
#                           strings and assignments; a line may hold two statements (the second
#                           after an operand that ends by itself)
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-8008s.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\t_CODE"
    split("a b c d e h l m", r, " ")
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 8
        if (m == 0)      { printf "L%d:\tadi\t%d\t\t; label and an immediate\n", lbl, lbl % 256; lbl++ }
        else if (m == 1) printf "\tjmp\tL%d\t\tcal\tL%d\n", lbl + 2, lbl - 1
        else if (m == 2) printf "\t.byte\t1, 2, 3, (L%d-L%d)&0xFF, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 256
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\tl%s%s\t\t\tli%s\t%d\n", r[n % 7 + 1], (n % 7 == 0 ? "b" : "a"), r[n % 8 + 1], n % 256
        else if (m == 5) printf "\tinp\t%d\t\tout\t%d\n", n % 8, n % 24 + 8
        else if (m == 6) printf "\t.ascii\t\"line %d of the mix\"\n", n
        else             printf "\trst\t%d\t\tshl\tL%d\n", n % 8, lbl
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\tret\t\t\t; targets of the last forward references\n", lbl + k
}'
