# Sourced by scripts/fuzz and scripts/test.sh from the checkout's root: configure_fuzz_build
# configures build-fuzz, the clang build without Qt in which the fuzz targets are built, with
# libFuzzer's instrumentation, AddressSanitizer and UndefinedBehaviorSanitizer throughout.
# Optimised, with assertions: the fuzz targets check the debug invariants of the core too.
# Extra arguments go to cmake.
source scripts/ccache.sh

configure_fuzz_build() {
  local compiler
  compiler=$(command -v clang++ || command -v clang++-14 || true)
  if [[ -z $compiler ]]; then
    echo "build-fuzz: clang++ is needed (scripts/install-deps.sh)" >&2
    return 2
  fi
  cmake -S . -B build-fuzz -DZM_FUZZ=ON -DZM_WITH_QT=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_CXX_COMPILER="$compiler" \
    --no-warn-unused-cli "${launcher[@]}" "$@" >/dev/null
}
