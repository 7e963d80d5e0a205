#!/bin/sh
# Writes a large qvrab source on standard output.
#   gen-rab.sh mix LINES    labels, jumps, (ix+d) and (sp+n) loads, prefixes, ldp, lcall and data
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-rab.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    print "\t.r3k"
    n = 0; lbl = 0
    while (n < lines - 3) {
        m = n % 10
        if (m == 0)      { printf "L%d:\tld\ta,(ix+%d)\n", lbl, n % 128; lbl++ }
        else if (m == 1) printf "\tjr\tnz,L%d\n", lbl - 1
        else if (m == 2) printf "\tjp\tL%d\n", lbl + 1
        else if (m == 3) printf "\tld\thl,(sp+%d)\n", n % 256
        else if (m == 4) printf "\tld\thl,%d(iy)\n", -(n % 100)
        else if (m == 5) printf "\taltd\tld\tde,#L%d+%d\n", lbl, n % 50
        else if (m == 6) printf "\tioi\tld\t(hl),a\n"
        else if (m == 7) printf "\tldp\t(L%d),hl\n", lbl - 1
        else if (m == 8) printf "\tlcall\t%d,L%d\n", n % 16, lbl
        else             printf "\t.dw\tL%d, L%d-L%d\n", lbl, lbl, (lbl > 1 ? lbl - 1 : 0)
        n++
    }
    printf "L%d:\tnop\n", lbl
    printf "L%d:\tnop\n", lbl + 1
}'
