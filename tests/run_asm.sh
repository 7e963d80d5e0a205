#!/bin/sh
# Assembles one self-checking source and checks its listing against the bytes in its comments.
# Usage: run_asm.sh ASSEMBLER SOURCE.asm PROGDIR
#   Every line of the source that produces code carries its expected bytes after ';'.
#   The assembly must succeed silently, every listed code line must have such a comment,
#   and qelscn (from PROGDIR) must find no difference.

if [ $# -ne 3 ] || [ ! -f "$2" ] || [ ! -d "$3" ]; then
    echo "usage: run_asm.sh ASSEMBLER SOURCE.asm PROGDIR" >&2
    exit 2
fi
asm=$1
srcdir=$(cd "$(dirname "$2")" && pwd) || exit 2
src=$(basename "$2")
progdir=$(cd "$3" && pwd) || exit 2
lst=${src%.*}.lst

tmp=$(mktemp -d "${TMPDIR:-/tmp}/qvasm.XXXXXX") || exit 2
trap 'rm -rf "$tmp"' EXIT
trap 'exit 2' HUP INT TERM
work=$tmp/work
mkdir "$work" || exit 2
# The whole folder, so that included files are found.
cp -R "$srcdir/." "$work/" || exit 2

cd "$work" || exit 2
PATH="$progdir:$PATH"
export PATH

# NAME.opts beside NAME.asm may hold further assembler options (such as -q for octal).
opts=
if [ -f "${src%.*}.opts" ]; then
    opts=$(cat "${src%.*}.opts")
fi
# shellcheck disable=SC2086
"$asm" -l -o $opts "$src" >"$tmp/stdout" 2>"$tmp/stderr" </dev/null
status=$?
if [ $status -ne 0 ] || [ -s "$tmp/stderr" ]; then
    echo "FAIL: $(basename "$asm") -l -o $opts $src: exit status $status"
    cat "$tmp/stderr"
    exit 1
fi
if [ ! -f "$lst" ]; then
    echo "FAIL: no listing $lst was written"
    exit 1
fi

# The layout (radix and address width) from the first page header, then every code line
# (columns as qelscn reads them) must carry a comment that starts with a code byte:
# an optional relocation mark, then the digits of one byte, then a blank or the end.
layout=$(awk '
    /^\f?(Hexadecimal|Octal|Decimal) \[(16|24|32)-Bits\]/ {
        sub(/^\f/, "")
        r = substr($0, 1, 1)
        w = substr($0, index($0, "[") + 1, 2) / 8
        print (r == "H" ? "x" : r == "O" ? "q" : "d") " " w
        found = 1
        exit
    }
    END { if (!found) print "x 2" }' "$lst")
radix=${layout% *}
width=${layout#* }

# check: "comments" requires an expected-byte comment on every code line; "bytes" compares
# every listed byte of a statement, continuation lines included, with its comment.
check() {
awk -v radix="$radix" -v width="$width" -v mode="$1" '
    BEGIN {
        if (radix == "x") { digits = "0123456789ABCDEFabcdef"; n = "3 6 4"; e = "4 6 8" }
        else if (radix == "q") { digits = "01234567"; n = "3 5 2"; e = "6 8 11" }
        else { digits = "0123456789"; n = "4 5 3"; e = "5 8 10" }
        split(n, na, " "); split(e, ea, " ")
        N = na[width - 1]; E = ea[width - 1]
        K = (radix == "x") ? 2 : 3
        bad = 0; open = 0
    }
    function isdig(c) { return c != "" && index(digits, c) > 0 }
    function col(i) { return substr($0, i + 1, 1) }
    function isbyte(t,   i) {
        if (length(t) != K) return 0
        for (i = 1; i <= K; i++) if (!isdig(substr(t, i, 1))) return 0
        return 1
    }
    # The code bytes listed from column N + E on: groups of a mark and K digits. A cycle count
    # "[nn]" may follow the last byte directly (a full first line of a 16-bit listing).
    function listed(   p, t, s) {
        s = ""
        for (p = N + E; ; p += K + 1) {
            if (substr($0, p + 1, 1) == "[") break
            t = substr($0, p + 2, K)
            if (!isbyte(t)) break
            s = s " " toupper(t)
        }
        return s
    }
    # The whole statement (first line and continuation lines) against every expected byte.
    function finish() {
        if (open && mode == "bytes" && got != want) {
            if (!bad) print "FAIL: listed code differs from the expected bytes"
            print "  " first
            print "    listed:  " got
            print "    expected:" want
            bad = 1
        }
        open = 0
    }
    {
        cont = open && substr($0, 1, N + E) ~ /^ *$/ && isbyte(substr($0, N + E + 2, K))
        if (cont) {
            rest = substr($0, N + E + 1)
            got = got listed()
            next
        }
        finish()
        for (i = 2; i < N; i++) if (col(i) != " ") next
        for (i = N; i < N + E; i++) if (!isdig(col(i))) next
        if (!isdig(col(N + E + 1))) next
        rest = substr($0, N + E + 1)
        p = index(rest, ";")
        ok = 0
        if (p > 0) {
            c = substr(rest, p + 1)
            if (!isdig(substr(c, 1, 1))) c = substr(c, 2)
            ok = 1
            for (i = 1; i <= K; i++) if (!isdig(substr(c, i, 1))) ok = 0
            t = substr(c, K + 1, 1)
            if (t != "" && t != " " && t != "\t") ok = 0
        }
        if (!ok) {
            if (mode != "comments") next
            if (!bad) print "FAIL: code lines without expected bytes after ;"
            print "  " $0
            bad = 1
            next
        }
        nt = split(c, tok, /[ \t]+/)
        want = ""
        for (i = 1; i <= nt && isbyte(tok[i]); i++) want = want " " toupper(tok[i])
        got = listed()
        first = $0
        open = 1
    }
    END { finish(); exit bad }' "$lst"
}
check comments || exit 1

qelscn "-$radix" "-$width" "$lst" >"$tmp/scan" 2>&1
status=$?
if [ $status -ne 0 ]; then
    echo "FAIL: qelscn -$radix -$width $lst: exit status $status"
    cat "$tmp/scan"
    exit 1
fi
check bytes || exit 1
exit 0
