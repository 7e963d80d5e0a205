#!/bin/sh
# Builds a release and a sanitizer configuration and runs every test in both.
set -u
cd "$(dirname "$0")/.." || exit 2
jobs=$(nproc 2>/dev/null || echo 4)
status=0

run() {
    dir=$1
    shift
    echo "=== $dir: configure, build, test"
    cmake -S . -B "$dir" -DQV_WERROR=ON "$@" >/dev/null &&
        cmake --build "$dir" -j"$jobs" &&
        ctest --test-dir "$dir" --output-on-failure -j"$jobs" ||
        status=1
}

run build/release -DCMAKE_BUILD_TYPE=Release
run build/asan -DQV_SANITIZE=ON

if [ $status -ne 0 ]; then
    echo "=== FAILED"
else
    echo "=== all tests passed"
fi
exit $status
