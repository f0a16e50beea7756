#!/usr/bin/env bash
# Rewrites the example construction files from tools/make_examples.cpp. The golden test then
# saves each one again and compares the bytes, so review the diff before committing it, and
# regenerate the reports (scripts/update-golden.sh) only in a run of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
build/zm_make_examples examples
