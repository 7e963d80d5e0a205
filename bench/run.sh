#!/bin/bash
# Measures qvtest throughput: lines per second and peak memory for large generated sources.
# Usage: bench/run.sh [build-dir] [all]   (builds a release build there first; default
# build/release). With "all" every back end that has a generator (gen-<proc>.sh) is also timed
# on its 1,000,000-line mix with -o. Each time is the fastest of RUNS runs (default 3).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
bld=${1:-$root/build/release}
all=${2:-}
mkdir -p "$bld"
bld=$(cd "$bld" && pwd)
cmake -S "$root" -B "$bld" -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ "$all" = all ]; then
    cmake --build "$bld" -j"$(nproc)" >/dev/null
else
    cmake --build "$bld" -j"$(nproc)" --target qvtest >/dev/null
fi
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
    t=$(secs "${prog:-$qv}" "$@" "$file")
    printf "%-28s %8d lines %8.3f s %10.0f lines/s  peak %s KiB\n" \
        "$name ($*)" "$n" "$t" "$(echo "$n $t" | awk '{ print ($2 > 0 ? $1 / $2 : 0) }')" \
        "$(peak "${prog:-$qv}" "$@" "$file")"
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

if [ "$all" = all ]; then
    for g in "$root"/bench/gen-*.sh; do
        proc=$(basename "$g" .sh)
        proc=${proc#gen-}
        prog=$bld/qv$proc
        [ -x "$prog" ] || continue
        sh "$g" mix 1000000 >"$work/$proc.asm"
        report "qv$proc mix 1M" "$work/$proc.asm" -o
        rm -f "$work/$proc.asm" "$work/$proc.rel"
    done
fi
