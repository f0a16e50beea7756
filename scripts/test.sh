#!/usr/bin/env bash
# Checks the layering, then builds and runs every test with warnings as errors: once as built
# normally, once under AddressSanitizer and UndefinedBehaviorSanitizer, and the core's tests once
# more in a build without Qt; last, each fuzz target runs for 10 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  echo "$1" >&2
  exit 1
}

# The core includes no window-system header, and of the C and system headers only iconv (the
# Shift-JIS codec): files, Qt and the window system come in through src/core/platform.
if grep -rnE '#include\s*[<"](Q[A-Za-z]|qt)' src/core; then fail "src/core includes a Qt header"; fi
if grep -rnE '#include\s*<[^>]*(\.h|/)[^>]*>' src/core |
    grep -vE '^src/core/text/sjis\.cpp:[0-9]+:#include <iconv\.h>$'; then
  fail "src/core includes a system header"
fi

# Includes go downward: nothing below the view includes it, and the primitives include nothing
# of the figure (docs/architecture.md).
if grep -rn '#include "view/' src/core/text src/core/geometry src/core/figure; then
  fail "a layer below the view includes it"
fi
if grep -n '#include "' src/core/geometry/{bool16.h,plane.h,primitives.h,primitives.cpp,rounding.h,proc_table.h} |
    grep -v '"geometry/'; then
  fail "a primitive includes something outside geometry/"
fi

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

bash scripts/build.sh -DZM_WARNINGS_AS_ERRORS=ON
(cd build && ctest --output-on-failure -j2)

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZM_SANITIZE=ON -DZM_WARNINGS_AS_ERRORS=ON \
  "${launcher[@]}" >/dev/null
cmake --build build-sanitize -j2
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j2)

# The core and its tests as a packager without Qt builds them.
cmake -S . -B build-core -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZM_WITH_QT=OFF -DZM_WARNINGS_AS_ERRORS=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON --no-warn-unused-cli "${launcher[@]}" >/dev/null
cmake --build build-core -j2
(cd build-core && ctest --output-on-failure -j2 -L core)

# Every fuzz target briefly (scripts/fuzz SECONDS runs them longer).
bash scripts/fuzz 10
