#!/bin/sh
# Hostile statements for one program: every operation name of its back end's tables with each
# of a fixed list of hostile operands, then whole files of hostile input. Every run must end
# with status 0 or 2, within the time limit, without a sanitizer report and without an internal
# error. sweep.sh PROGRAM BACKENDDIR [NAME ...]: the names may be refused on purpose with
# 'o' "Internal Opcode Error." (rows that a Part sends there).
prog=$1
dir=$2
shift 2
allowed=" $* "
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 2

# The operation names of the back end's rows, and of the row files its tables include.
incs=$(sed -n 's/^ *#include "\([a-z0-9]*rows\.inc\)".*/\1/p' "$dir"/*.cpp | sort -u)
for i in $incs; do
    [ -f "$dir/../common/$i" ] && set -- "$@" "$dir/../common/$i"
done
sed -n 's/.*{nullptr, *"\([^"]*\)".*/\1/p' "$dir"/*.cpp "$@" 2>/dev/null | sort -u > names
if [ ! -s names ]; then
    echo "FAIL: no operation names found in $dir"
    exit 1
fi

long=$(printf '%0300d' 0 | tr 0 x)
commas=$(printf '%0300d' 0 | tr 0 ,)
parens=$(printf '%0100d' 0 | tr 0 '(')
awk -v long="$long" -v commas="$commas" -v parens="$parens" '
BEGIN {
    n = split("|(|)|[|#|@|\x27|\"|<#|>#|#<|" long "|" commas "|" parens "|1234567890123456789012345678901234567890|0x|1/0|. - .|undefsym|other|; ( [ #|#,|,,|[[|]]|@@|((r0)|-(|)+|#^|^|\\|$|.", ops, "|")
    print "\t.area\tOTHER"
    print "other:\t.byte\t0"
    print "\t.area\t_CODE"
}
{
    for (i = 1; i <= n; i++)
        printf "\t%s\t%s\n", $0, ops[i]
}' names > sweep.asm

status=0
check() {
    label=$1
    rc=$2
    if [ "$rc" -ne 0 ] && [ "$rc" -ne 2 ]; then
        echo "FAIL: $label: exit status $rc"
        tail -5 err
        status=1
    fi
    if grep -q 'Qelvar-Internal\|AddressSanitizer\|runtime error\|LeakSanitizer' err out 2>/dev/null; then
        echo "FAIL: $label: internal error or sanitizer report"
        grep -m 5 'Qelvar-Internal\|AddressSanitizer\|runtime error\|LeakSanitizer' err out
        status=1
    fi
}

timeout 120 "$prog" -l -o -s sweep.asm >out 2>err
check "the statement sweep" $?
# An 'o' "Internal Opcode Error." only from a row sent there on purpose.
grep -B2 'Internal Opcode Error' err | sed -n "s/.*'[0-9]* *	\([^	 ]*\).*/\1/p" | sort -u > internal
for name in $(cat internal); do
    case "$allowed" in
    *" $name "*) ;;
    *) echo "FAIL: $name gives 'o' Internal Opcode Error."; status=1 ;;
    esac
done

# Whole files: binary bytes, a 1 MB line, NUL bytes, CR-only line ends, an empty file, a file
# that includes itself.
head -c 65536 "$prog" > binary.asm
printf '\tnop %0999999d\n' 0 > longline.asm
printf 'a:\t.byte 1\000\000\tnop\n\000\n' > nul.asm
printf 'x = 1\r.byte x\r\tnop\r' > cr.asm
: > empty.asm
printf '\t.include "self.asm"\n' > self.asm
for f in binary longline nul cr empty self; do
    timeout 60 "$prog" -l -o -s $f.asm >out 2>err
    check "$f.asm" $?
done
exit $status
