#!/usr/bin/env bash
# Checks the layering, then builds and runs every test with warnings as errors: once as built
# normally (gcc), once more under AddressSanitizer and UndefinedBehaviorSanitizer (gcc), and the
# core's tests a third time in the fuzz build (clang, without Qt, with both sanitizers and
# libFuzzer's instrumentation); last, each fuzz target runs for 10 seconds. Each stage's time is
# printed as it ends, and all of them at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ccache.sh
# What this run took from the compiler cache (shown at the end).
if ((${#launcher[@]})); then
  export CCACHE_STATSLOG=$(mktemp)
fi

stages=() stage_name= stage_start=
end_stage() {
  if [[ -n $stage_name ]]; then
    stages+=("$(printf '%5d s  %s' $((SECONDS - stage_start)) "$stage_name")")
    echo "=== $(date +%T) done in $((SECONDS - stage_start)) s: $stage_name"
  fi
  stage_name=
}
stage() {
  end_stage
  stage_name=$1 stage_start=$SECONDS
  echo "=== $(date +%T) $stage_name"
}
summary() {
  local status=$?
  end_stage
  echo "=== stage times (exit status $status)"
  printf '%s\n' "${stages[@]}"
  printf '%5d s  all\n' "$SECONDS"
  if [[ -n ${CCACHE_STATSLOG:-} ]]; then
    ccache --show-log-stats | grep -E '^ *(Hits|Misses|Uncacheable)' || true
    rm -f "$CCACHE_STATSLOG"
  fi
}
trap summary EXIT
# A test that hangs fails after this many seconds instead of holding up the run (the longest,
# the Xvfb session, takes about 20 s and has its own limit).
test_timeout=300

fail() {
  echo "$1" >&2
  exit 1
}

stage "layering"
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

stage "build/: gcc, warnings as errors"
bash scripts/build.sh -DZM_WARNINGS_AS_ERRORS=ON
stage "build/: every test, the Xvfb session among them"
(cd build && ctest --output-on-failure -j2 --timeout "$test_timeout")

stage "build-sanitize/: gcc, AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZM_SANITIZE=ON -DZM_WARNINGS_AS_ERRORS=ON \
  "${launcher[@]}" >/dev/null
cmake --build build-sanitize -j2
# The Xvfb session drives the real window through the same code as the widget tests, and ran in
# build/ already.
stage "build-sanitize/: every test but the Xvfb session"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j2 --timeout "$test_timeout" -E '^xvfb_session$')

# The fuzz build is clang's and without Qt: the core, the scripted shell, the fuzz targets and
# the core's tests, built as a packager without Qt builds them.
stage "build-fuzz/: clang without Qt, libFuzzer instrumentation and both sanitizers"
source scripts/fuzz-build.sh
configure_fuzz_build -DZM_WARNINGS_AS_ERRORS=ON
cmake --build build-fuzz -j2
stage "build-fuzz/: the core's tests"
(cd build-fuzz && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j2 --timeout "$test_timeout" -L core)

# Every fuzz target briefly (scripts/fuzz SECONDS runs them longer).
stage "fuzz: every target for 10 s"
bash scripts/fuzz 10
