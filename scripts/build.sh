#!/usr/bin/env bash
# Configures and builds the program into build/ (zomeda-cli, the tests and the benchmarks).
# Extra arguments go to the configuring cmake, e.g. -DZM_WARNINGS_AS_ERRORS=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ccache.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
cmake --build build -j2
