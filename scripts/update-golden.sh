#!/usr/bin/env bash
# Rewrites the reviewed reports of tests/golden from the committed examples, which it leaves
# alone (scripts/update-examples.sh writes those). Review the diff before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git diff --quiet -- examples; then
  echo "examples/ has uncommitted changes: commit or review them before the reports" >&2
  exit 1
fi
bash scripts/build.sh
for f in examples/*.txt; do
  build/zomeda-cli report "$f" > "tests/golden/$(basename "${f%.txt}").report.txt"
done
# Scenario scripts save and load files relative to the folder they are played in. Transcripts
# keep @VERSION@ in place of the program's version (tests/scenario/scenario_test.cpp puts the
# version back), so a new version changes none of them.
version=$(sed -n 's/.*kProgramVersion = "\(.*\)";/\1/p' build/generated/figure/version.h)
[[ -n $version ]] || { echo "no version in build/generated/figure/version.h" >&2; exit 1; }
root="$(pwd)"
scratch="$(mktemp -d)"
for f in tests/scenario/*.play; do
  (cd "$scratch" && "$root/build/zomeda-cli" play "$root/$f") |
    sed "s|${version//./\\.}|@VERSION@|g" > "${f%.play}.transcript"
done
rm -rf "$scratch"
