#!/bin/sh
# Runs one test case folder in a fresh directory and compares its results with the expect.* files.
# Usage: run_case.sh CASEDIR PROGDIR
#   CASEDIR holds cmd, the input files and the expect.* files; PROGDIR holds the built programs.

if [ $# -ne 2 ] || [ ! -f "$1/cmd" ] || [ ! -d "$2" ]; then
    echo "usage: run_case.sh CASEDIR PROGDIR (CASEDIR must hold cmd)" >&2
    exit 2
fi
casedir=$(cd "$1" && pwd) || exit 2
progdir=$(cd "$2" && pwd) || exit 2

tmp=$(mktemp -d "${TMPDIR:-/tmp}/qvcase.XXXXXX") || exit 2
trap 'rm -rf "$tmp"' EXIT
trap 'exit 2' HUP INT TERM
work=$tmp/work
mkdir "$work" "$tmp/expected" "$tmp/actual" || exit 2

# Every file of the case except the expect.* files, subdirectories included.
cp -R "$casedir/." "$work/" || exit 2
find "$work" -name 'expect.*' -exec rm -f {} + || exit 2

(cd "$work" && PATH="$progdir:$PATH" && export PATH && exec sh ./cmd) \
    >"$tmp/stdout" 2>"$tmp/stderr" </dev/null
status=$?

failed=0

# Masks the 24-character C date text ("Mon Dec 21 18:55:52 2026") as <date>.
mask() {
    sed 's/[A-Z][a-z][a-z] [A-Z][a-z][a-z] [ 0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9] [0-9][0-9][0-9][0-9]/<date>/g' \
        "$1" >"$2"
}

# compare NAME EXPECTEDFILE ACTUALFILE: prints a unified diff when they differ.
compare() {
    if [ ! -f "$3" ]; then
        echo "FAIL: $1: the file was not written"
        failed=1
        return
    fi
    mkdir -p "$tmp/expected/$(dirname "$1")" "$tmp/actual/$(dirname "$1")"
    mask "$2" "$tmp/expected/$1"
    mask "$3" "$tmp/actual/$1"
    if ! cmp -s "$tmp/expected/$1" "$tmp/actual/$1"; then
        echo "FAIL: $1 differs:"
        (cd "$tmp" && diff -u "expected/$1" "actual/$1")
        failed=1
    fi
}

want=0
if [ -f "$casedir/expect.status" ]; then
    want=$(tr -d ' \t\r\n' <"$casedir/expect.status")
fi
if [ "$status" != "$want" ]; then
    echo "FAIL: exit status $status, expected $want"
    failed=1
fi

[ -f "$casedir/expect.stdout" ] && compare stdout "$casedir/expect.stdout" "$tmp/stdout"
[ -f "$casedir/expect.stderr" ] && compare stderr "$casedir/expect.stderr" "$tmp/stderr"

# expect.<file> in the case folder or a subfolder of it stands for <file> in the same place.
list=$tmp/expectlist
(cd "$casedir" && find . -type f -name 'expect.*' | sort) >"$list"
while IFS= read -r e; do
    e=${e#./}
    case $e in
        expect.status | expect.stdout | expect.stderr) continue ;;
    esac
    d=$(dirname "$e")
    f=$(basename "$e")
    f=${f#expect.}
    if [ "$d" = . ]; then rel=$f; else rel=$d/$f; fi
    compare "$rel" "$casedir/$e" "$work/$rel"
done <"$list"

if [ $failed -ne 0 ]; then
    echo "--- cmd:"
    cat "$casedir/cmd"
    if [ ! -f "$casedir/expect.stderr" ] && [ -s "$tmp/stderr" ]; then
        echo "--- stderr (not compared):"
        head -c 4000 "$tmp/stderr"
    fi
    exit 1
fi
exit 0
