#!/bin/sh
# Sets up, builds and starts Envoy. Arguments go to the program (a game file to open), which
# runs in the folder the script was called from, so that a game named relative to it opens.
# Only the program and its data are built: the tests and benchmarks are scripts/test.sh's, and
# checking and relinking them made every start after a change take a minute.
set -e
repo="$(cd "$(dirname "$0")/.." && pwd)"
"$repo/scripts/setup.sh"
if [ ! -f "$repo/build/CMakeCache.txt" ]; then
    cmake -S "$repo" -B "$repo/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$repo/build" --target envoy -j"$(nproc)"
exec "$repo/build/bin/envoy" "$@"
