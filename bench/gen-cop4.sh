#!/bin/sh
# Writes a large qvcop4 source on standard output.
#   gen-cop4.sh mix LINES   labels, forward and backward references, RAM register, digit and
#                           bit operands, lbi in both sizes, jmp, jsr, jp and jsrp targets,
#                           expressions, data, strings and assignments; a line may hold two
#                           statements (the second after an operand that ends by itself)
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-cop4.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\t_CODE"
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 8
        if (m == 0)      { printf "L%d:\taisc\t%d\t\t; label and an immediate\n", lbl, lbl % 15 + 1; lbl++ }
        else if (m == 1) printf "\tjmp\tL%d\t\tjsr\tL%d\n", lbl + 2, lbl - 1
        else if (m == 2) printf "\t.byte\t1, 2, 3, (L%d-L%d)&0xFF, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 256
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\tld\tr%d\t\tlbi\t%d,%d\n", n % 4, (n + 1) % 4, n % 16
        else if (m == 5) printf "\tjp\tL%d\t\txad\t%d,%d\n", lbl - 1, n % 4, (n + 3) % 16
        else if (m == 6) printf "\t.ascii\t\"line %d of the mix\"\n", n
        else             printf "\tsmb\t%d\t\tskgbz\t%d\n", n % 4, (n + 1) % 4
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\tret\t\t\t; targets of the last forward references\n", lbl + k
}'
