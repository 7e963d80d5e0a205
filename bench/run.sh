#!/bin/bash
# Measures qvtest throughput: lines per second and peak memory for large generated sources.
# Usage: bench/run.sh [build-dir]   (builds a release build there first; default build/release)
# Each time is the fastest of RUNS runs (default 3).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
bld=${1:-$root/build/release}
mkdir -p "$bld"
bld=$(cd "$bld" && pwd)
cmake -S "$root" -B "$bld" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$bld" -j"$(nproc)" --target qvtest >/dev/null
qv=$bld/qvtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sh "$root/bench/gen.sh" mix 100000 >"$work/mix100k.asm"
sh "$root/bench/gen.sh" mix 1000000 >"$work/mix1m.asm"
sh "$root/bench/gen.sh" syms 400000 >"$work/syms.asm"

# seconds, as a decimal, of the fastest of $RUNS runs (default 3) of "$@" (output discarded):
# on a shared machine single runs vary by tens of percent
secs() {
    local s e i best=""
    for i in $(seq "${RUNS:-3}"); do
        s=$(date +%s.%N)
        "$@" >/dev/null 2>&1 || true
        e=$(date +%s.%N)
        best=$(echo "$s $e $best" | awk '{ t = $2 - $1; if ($3 != "" && $3 < t) t = $3; printf "%.3f", t }')
    done
    echo "$best"
}
# peak resident memory in KiB of "$@", when GNU time is installed
peak() {
    if [ -x /usr/bin/time ]; then
        /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1
    else
        echo "n/a"
    fi
}
report() {
    local name=$1 file=$2; shift 2
    local n t
    n=$(wc -l <"$file")
    cd "$work"
    t=$(secs "$qv" "$@" "$file")
    printf "%-28s %8d lines %8.3f s %10.0f lines/s  peak %s KiB\n" \
        "$name ($*)" "$n" "$t" "$(echo "$n $t" | awk '{ print ($2 > 0 ? $1 / $2 : 0) }')" \
        "$(peak "$qv" "$@" "$file")"
    echo "$t" >"$work/last"
}

echo "floor: wc -l $(secs wc -l "$work/mix1m.asm") s, cat $(secs cat "$work/mix1m.asm") s (1,000,000 lines)"
report "mix 100k" "$work/mix100k.asm" -o
t100=$(cat "$work/last")
report "mix 1M" "$work/mix1m.asm" -o
t1m=$(cat "$work/last")
report "mix 100k" "$work/mix100k.asm" -l -o -s
report "mix 1M" "$work/mix1m.asm" -l -o -s
report "200k symbols" "$work/syms.asm" -o
report "200k symbols" "$work/syms.asm" -l -o -s
echo "ratio 1M/100k time (-o): $(echo "$t1m $t100" | awk '{ printf "%.2f", ($2 > 0 ? $1 / $2 : 0) }')"
