#!/bin/sh
# Writes a large qv68k source on standard output.
#   gen-68k.sh mix LINES  labels, automatic branches back and forward, every addressing mode,
#                         index and absolute operands, immediates, data and assignments
#   gen-68k.sh flt64 LINES  .flt64 literals: integers, fractions, long mantissas, exponents of
#                           both signs up to a few hundred, negative values
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    print "\t.area\tprog (rel)"
    n = 0; lbl = 0
    if (kind == "flt64") {
        while (n < lines - 2) {
            m = n % 4
            if (m == 0)      printf "\t.flt64\t%d\n", n
            else if (m == 1) printf "\t.flt64\t-%d.%05d\n", n % 1000, n
            else if (m == 2) printf "\t.flt64\t3.14159265358979323846264338%d\n", n % 10
            else             printf "\t.flt64\t%d.%de%s%d\n", n % 9 + 1, n, n % 2 ? "-" : "", n % 300
            n++
        }
        printf "\t.end\n"
        exit
    }
    while (n < lines - 3) {
        m = n % 16
        r = n % 8
        if (m == 0)       { printf "L%d:\tmove.l\t#%d,d%d\t; label and an immediate\n", lbl, n, r; lbl++ }
        else if (m == 1)  printf "\tadd.w\t(a%d)+,d%d\n", r % 7, (r + 1) % 8
        else if (m == 2)  printf "\tbne\tL%d\t\t; backward\n", lbl - 1
        else if (m == 3)  printf "\tbeq\tL%d\t\t; forward\n", lbl
        else if (m == 4)  printf "\tclr.b\t%d(a%d)\n", n % 256, r % 7
        else if (m == 5)  printf "\tmove.w\t%d(a%d,d%d.l),-(sp)\n", n % 64, r % 7, r
        else if (m == 6)  printf "\tbra\tL%d\n", lbl + 1
        else if (m == 7)  printf "\tcmp.l\tL%d,d%d\t; absolute long\n", lbl - 1, r
        else if (m == 8)  printf "\tjsr\tL%d\n", lbl - 1
        else if (m == 9)  printf "\tlsl.w\t#%d,d%d\n", n % 8 + 1, r
        else if (m == 10) printf "\tmovem.l\td0-d3/a%d,-(sp)\n", r % 6
        else if (m == 11) printf "\tand.w\t0x%x,d%d\t; absolute short\n", n % 32768, r
        else if (m == 12) printf "\tdbra\td%d,L%d\n", r, lbl - 1
        else if (m == 13) printf "A%d\t=\tL%d + %d * 2\n", lbl, lbl - 1, n % 97
        else if (m == 14) printf "\t.word\tA%d, %d\n", lbl, n % 65536
        else              printf "\trts\t\t; return\n"
        n++
    }
    printf "L%d:\tnop\n", lbl
    printf "L%d:\tnop\n", lbl + 1
    printf "\t.end\n"
}'
