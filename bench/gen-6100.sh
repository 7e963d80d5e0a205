#!/bin/sh
# Writes a large qv6100 source on standard output.
#   gen-6100.sh mix LINES   labels, forward and backward references, page-zero, current-page
#                           and indirect memory references, combined operates, iot, data
#                           words, expressions, strings and assignments
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-6100.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.area\t_CODE"
    n = 0; lbl = 0
    while (n < lines - 7) {
        m = n % 8
        if (m == 0)      { printf "L%d:\ttad\t%d\t\t; label and a page-zero operand\n", lbl, (lbl * 17) % 128; lbl++ }
        else if (m == 1) printf "\tjms\tL%d\t\tdca\ti %d\n", lbl - 1, n % 128
        else if (m == 2) printf "\t.word\t1, 2, 3, L%d-L%d, 0x%X\n", lbl - 1, (lbl > 1 ? lbl - 2 : 0), n % 4096
        else if (m == 3) printf "A%d\t=\tL%d + %d * 4 - 1\n", lbl, lbl - 1, n % 97
        else if (m == 4) printf "\tcla cll iac\n"
        else if (m == 5) printf "\tiot\t%d,%d\t\tjmp\tL%d\n", n % 64, n % 8, lbl - 1
        else if (m == 6) printf "\t.text\t\"line %d of the mix\"\n", n
        else             printf "\tisz\tA%d\t\tnop\n", lbl
        n++
    }
    for (k = 0; k < 3; k++)
        printf "L%d:\thlt\t\t\t; targets of the last forward references\n", lbl + k
}'
