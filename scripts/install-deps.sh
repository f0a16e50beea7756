#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need. Run as root; safe to repeat.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  # The compiler cache of the build scripts (scripts/ccache.sh).
  ccache
  googletest libgtest-dev libgmock-dev
  libbenchmark-dev
  # clang with libFuzzer and the sanitizers' runtimes for the fuzz targets (scripts/fuzz).
  clang libclang-rt-14-dev
  # Qt 6 for the raster and SVG surfaces (QtGui, QtSvg), the window (QtWidgets) and its tests
  # (QtTest).
  qt6-base-dev qt6-svg-dev libqt6svg6
  # The window's session test on a virtual display: the X server, the user's clicks and keys,
  # and the screenshots.
  xvfb xauth xdotool imagemagick
  # A font with Japanese glyphs for the point labels in pictures.
  fontconfig fonts-noto-cjk
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The compiler cache keeps the objects of the last builds of every checkout up to this size, and
# drops the oldest beyond it.
ccache --max-size=2G >/dev/null
