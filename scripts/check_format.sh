#!/bin/sh
# Fails when a source file differs from .clang-format. The formatter is pinned: another major
# version lays out some constructs differently, and the check must give the same answer
# on every machine.
set -e
cd "$(dirname "$0")/.."
formatter=clang-format-14
if ! command -v "$formatter" >/dev/null; then
    echo "$formatter is missing: run scripts/setup.sh $formatter" >&2
    exit 1
fi
git ls-files '*.cpp' '*.h' | xargs "$formatter" --dry-run -Werror
echo "Formatting: every source file follows .clang-format."
