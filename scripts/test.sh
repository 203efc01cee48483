#!/bin/sh
# Sets up, checks the formatting, then builds and runs every test twice: a normal build, then
# one under AddressSanitizer and UndefinedBehaviorSanitizer with warnings as errors.
set -e
cd "$(dirname "$0")/.."
scripts/setup.sh clang-format-14
scripts/check_format.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

echo "== Normal build =="
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== Sanitizer build =="
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DENVOY_SANITIZE=ON \
    -DENVOY_WARNINGS_AS_ERRORS=ON -DENVOY_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"
echo "All tests passed."
