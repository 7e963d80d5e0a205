#!/bin/sh
# Builds the release programs and assembles examples/hello.asm with a listing and an object file.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc 2>/dev/null || echo 4)"
mkdir -p build/examples
cp examples/hello.asm build/examples/
cd build/examples
../release/qvtest -l -o hello.asm
cat hello.lst
echo "Wrote build/examples/hello.lst, hello.rel and hello.hlr."
