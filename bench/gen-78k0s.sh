#!/bin/sh
# Writes a large qv78k0s source on standard output.
#   gen-78k0s.sh mix LINES  labels, forward and backward relative branches, byte.bit operands
#                           (saddr, sfr, A, PSW, [HL], dotted symbols, bit branches), prefixed
#                           register forms, immediate, saddr, sfr, based and 16-bit operands,
#                           assignments and data; a new area every 16384 lines keeps each area
#                           within 64K
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    if (kind != "mix") {
        print "gen-78k0s.sh: unknown kind " kind > "/dev/stderr"
        exit 2
    }
    split("x a c b e d l h", rg, " ")
    n = 0; lbl = 0; area = 0; p = 0
    while (n < lines - 1) {
        if (n % 16384 == 0) { printf "\t.area\tCODE%d\n", area++; n++; continue }
        m = n % 16; p = lbl > 0 ? lbl - 1 : 0
        b = int(n / 16) % 8; s = 32 + int(n / 16) % 200
        if (m == 0)       { printf "L%d:\tmov\t%s,#0x%02X\t\t; label and immediate\n", lbl, rg[b + 1], n % 256; lbl++ }
        else if (m == 1)  printf "F%d.flag\t=\t0xFE%02X\n", lbl, s
        else if (m == 2)  printf "\tset1\tF%d.flag.%d\n", lbl, b
        else if (m == 3)  printf "\tbt\t0xFE%02X.%d,L%d\t; forward\n", s, b, lbl
        else if (m == 4)  printf "\tbf\tpsw.%d,L%d\t; backward\n", b, p
        else if (m == 5)  printf "\tclr1\t0xFF%02X.%d\n", 0x20 + s % 0xB0, b
        else if (m == 6)  printf "\tset1\t[hl].%d\n", b
        else if (m == 7)  printf "\tadd\ta,%s\n", rg[b + 1]
        else if (m == 8)  printf "\tadd\ta,0xFE%02X\n", s
        else if (m == 9)  printf "\tmov\ta,[hl+%d]\n", n % 256
        else if (m == 10) printf "\tmovw\tax,#L%d+%d\n", p, n % 7
        else if (m == 11) printf "\tcall\t!L%d\n", (lbl > 8 ? lbl - 8 : lbl)
        else if (m == 12) printf "\t.db\t1, 2, 0x%02X, F%d.flag & 0xFF\n", n % 256, lbl
        else if (m == 13) printf "\tdbnz\tc,L%d\n", p
        else if (m == 14) printf "\tbnz\tL%d\n", lbl
        else              printf "\txch\ta,%s\n", rg[(b % 6) + 3]
        n++
    }
    printf "L%d:\tnop\t\t\t; the last forward target\n", lbl
}'
