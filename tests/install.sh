#!/bin/sh
# Installs the build into a temporary prefix and checks that every program named on the
# command line is in its bin directory and runs there: install.sh BUILDDIR PROGRAM...
build=$1
shift
dir=$(mktemp -d) || exit 2
trap 'rm -rf "$dir"' EXIT
cmake --install "$build" --prefix "$dir" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
status=0
for p in "$@"; do
    if [ ! -x "$dir/bin/$p" ]; then
        echo "FAIL: $p not installed in bin"
        status=1
        continue
    fi
    # Every program answers a bare call with its usage or help and a known status.
    "$dir/bin/$p" >/dev/null 2>&1
    rc=$?
    case $rc in
    0|1|2|3) ;;
    *) echo "FAIL: $dir/bin/$p exits with $rc"; status=1 ;;
    esac
done
exit $status
