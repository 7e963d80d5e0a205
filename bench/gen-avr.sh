#!/bin/sh
# Writes a large qvavr source on standard output.
#   gen-avr.sh mix LINES    labels, forward and backward branches and jumps, register, immediate,
#                           pointer, displacement and I/O forms, data and assignments
kind=${1:-mix}
lines=${2:-100000}
awk -v kind="$kind" -v lines="$lines" 'BEGIN {
    print "\t.32bit\t\t\t; jmp and call need a 4-byte address width"
    n = 0; lbl = 0
    while (n < lines - 3) {
        m = n % 16
        r = 16 + n % 16
        if (m == 0)       { printf "L%d:\tldi\tr%d, 0x%02X\t; label and an immediate\n", lbl, r, (lbl * 17) % 256; lbl++ }
        else if (m == 1)  printf "\tadd\tr%d, r%d\n", n % 32, (n + 7) % 32
        else if (m == 2)  printf "\tbrne\tL%d\t\t; backward\n", lbl - 1
        else if (m == 3)  printf "\tbreq\tL%d\t\t; forward\n", lbl
        else if (m == 4)  printf "\tld\tr%d, z+\n", n % 32
        else if (m == 5)  printf "\tstd\ty+%d, r%d\n", n % 64, (n + 3) % 32
        else if (m == 6)  printf "\trjmp\tL%d\n", lbl + 1
        else if (m == 7)  printf "\tsubi\tr%d, -%d\n", r, n % 128
        else if (m == 8)  printf "\tin\tr%d, 0x%02X\n", n % 32, n % 64
        else if (m == 9)  printf "\tsbi\t%d, %d\n", n % 32, n % 8
        else if (m == 10) printf "\tadiw\tr%d, %d\n", 24 + 2 * (n % 4), n % 64
        else if (m == 11) printf "\tlds\tr%d, 0x%04X\n", n % 32, n % 65536
        else if (m == 12) printf "\tcall\tL%d\n", lbl - 1
        else if (m == 13) printf "A%d\t=\tL%d + %d * 2 - 1\n", lbl, lbl - 1, n % 97
        else if (m == 14) printf "\t.word\tA%d, 0x%X\n", lbl, n % 65536
        else              printf "\tmovw\tr%d, r%d\t; pairs\n", 2 * (n % 16), 2 * ((n + 5) % 16)
        n++
    }
    printf "L%d:\tnop\t\t\t; targets of the last forward references\n", lbl
    printf "L%d:\tnop\n", lbl + 1
}'
