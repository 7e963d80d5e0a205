#!/bin/sh
# Writes a large qv4040 source (4004 mode) on standard output.
#   gen-4040.sh mix LINES   labels, forward and backward references, in-page jcn and isz
#                           targets, jun and jms, register, pair and 4-bit operands, condition
#                           constants, expressions, data, strings and assignments; a line may
#                           hold two statements (the second after an operand that ends by itself)
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-4040.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.4004"
    print "\t.area\t_CODE"
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 8
        if (m == 0)      { printf "L%d:\tldm\t%d\t\t; label and a 4-bit value\n", lbl, lbl % 16; lbl++ }
        else if (m == 1) printf "\tjun\tL%d\t\tjms\tL%d\n", lbl + 2, lbl - 1
        else if (m == 2) printf "\t.byte\t1, 2, 3, (L%d-L%d)&0xFF, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 256
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\tld\tr%d\t\tfim\trp%d,#%d\n", n % 16, n % 8, n % 256
        else if (m == 5) printf "\tjcn\ttz|cn,L%d\t\tisz\tr%d,L%d\n", lbl - 1, n % 16, lbl - 1
        else if (m == 6) printf "\t.ascii\t\"line %d of the mix\"\n", n
        else             printf "\tsrc\t%d\t\tjnz\tL%d\n", n % 8, lbl
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\tbbl\t0\t\t; targets of the last forward references\n", lbl + k
}'
