#!/bin/sh
# Sets up, builds and starts Envoy. Arguments go to the program (a game file to open).
set -e
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
exec build/bin/envoy "$@"
