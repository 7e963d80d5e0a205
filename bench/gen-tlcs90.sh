#!/bin/sh
# Writes a large qvtlcs90 source on standard output.
#   gen-tlcs90.sh mix LINES    labels, forward and backward jumps, memory prefixes, direct-page
#                              forms, expressions and data
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-tlcs90.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    n = 0; lbl = 0
    while (n < lines - 2) {
        m = n % 10
        if (m == 0)      { printf "L%d:\tld\ta,(ix+%d)\n", lbl, n % 128; lbl++ }
        else if (m == 1) printf "\tjr\tnz,L%d\n", lbl - 1
        else if (m == 2) printf "\tjp\tL%d\n", lbl + 1
        else if (m == 3) printf "\tld\thl,#L%d+%d*2\n", lbl - 1, n % 50
        else if (m == 4) printf "\tld\t%d(iy),b\n", -(n % 100)
        else if (m == 5) printf "\tcall\tz,L%d\n", lbl
        else if (m == 6) printf "\tadd\ta,(0xFF%02X)\n", n % 256
        else if (m == 7) printf "\tbit\t%d,(hl)\n", n % 8
        else if (m == 8) printf "\t.db\t1, 2, 0x%X\n", n % 256
        else             printf "\t.dw\tL%d, L%d-L%d\n", lbl, lbl, (lbl > 1 ? lbl - 1 : 0)
        n++
    }
    printf "L%d:\tnop\n", lbl
    printf "L%d:\tnop\n", lbl + 1
}'
