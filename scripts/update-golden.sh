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
# Scenario scripts save and load files relative to the folder they are played in.
root="$(pwd)"
scratch="$(mktemp -d)"
for f in tests/scenario/*.play; do
  (cd "$scratch" && "$root/build/zomeda-cli" play "$root/$f") > "${f%.play}.transcript"
done
rm -rf "$scratch"
