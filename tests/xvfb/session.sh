#!/usr/bin/env bash
# A user's session with the real window on a virtual X display: three free points and their
# circumcircle built through the menus (opened by a click on the first menu title and walked with
# the arrow keys, so no position depends on the font), a point dragged with the mouse, the
# figure saved through the file dialog, and a sample figure opened. The saved file's report is checked with zomeda-cli and
# screenshots are kept in BUILD/xvfb/.
#
#   tests/xvfb/session.sh [BUILD]     (BUILD defaults to build/)
#
# Exits 77 (skipped) when xvfb-run, xdotool or ImageMagick's import is missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")

for tool in xvfb-run xdotool import; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

# Everything below runs on a display of its own.
if [[ -z "${ZM_IN_XVFB:-}" ]]; then
  exec env ZM_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$build"
fi

shots="$build/xvfb"
mkdir -p "$shots"
rm -f "$shots"/*.png
work=$(mktemp -d)
pid=
cleanup() {
  if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $1" >&2
  import -window root "$shots/failure.png" || true
  exit 1
}

pause() { sleep 0.4; }

# The program runs from the build folder, so its file dialogs open in the source tree's examples.
QT_QPA_PLATFORM=xcb "$build/zomeda" >"$work/zomeda.log" 2>&1 &
pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name 'Zomeda' | head -n 1) || fail "no window"
pause
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "window: ${WIDTH}x${HEIGHT} at ${X},${Y}"
import -window root "$shots/start.png"

# A click on a pixel of the window (no window manager: the window has no frame).
click_at() { xdotool mousemove --window "$win" "$1" "$2" click 1; pause; }
keys() { xdotool key --delay 120 "$@"; pause; }

# Whether the condition (a shell command) comes true within 10 seconds.
until_true() {
  for _ in $(seq 50); do
    if eval "$1"; then return 0; fi
    sleep 0.2
  done
  return 1
}

# Waits for a file dialog: a second visible top-level window of the program.
wait_dialog() {
  for _ in $(seq 100); do
    if xdotool search --onlyvisible --class zomeda | grep -qv "^$win\$"; then pause; return; fi
    sleep 0.2
  done
  fail "no file dialog"
}

# Opens the first menu ("ﾌｧｲﾙ") by a click on its title at the left end of the menu bar, with
# no item active. Right opens the next menu with its first item active; Down moves to the next
# item, and Right opens a submenu with its first item active.
open_menus() { click_at 12 10; }

# 作図(継続) > 点 > 新しい点の追加 > 自由な新しい点
open_menus
keys Right Right Right Down Down Down Down Right Return
# Three points inside the canvas (below the menu bar, above the status bar).
a=(150 260) b=(320 260) c=(235 110)
for p in a b c; do
  declare -n q=$p
  click_at "${q[0]}" "${q[1]}"
done
keys Escape

# 作図(継続) > 円 > 3点(外接円): the point on offer is chosen by a click on it, then the next.
open_menus
keys Right Right Down Down Down Down Right Down Down Return
for p in a b c; do
  declare -n q=$p
  click_at "${q[0]}" "${q[1]}"
done

# 変形 > 1点を動かす: a click on C offers it, a second chooses it; then C is dragged.
open_menus
keys Right Down Return
click_at "${c[0]}" "${c[1]}"
click_at "${c[0]}" "${c[1]}"
xdotool mousemove --window "$win" "${c[0]}" "${c[1]}" mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove --window "$win" $((c[0] + 4 * step)) $((c[1] + 3 * step))
  sleep 0.05
done
xdotool mouseup 1
pause
import -window "$win" "$shots/dragged.png"
keys Escape

# ﾌｧｲﾙ > 保存: the name typed into the file dialog, with its folder.
open_menus
keys Down Down Down Return
wait_dialog
import -window root "$shots/save-dialog.png"
xdotool type --delay 20 "$work/triangle.txt"
keys Return
until_true '[[ -f "$work/triangle.txt" ]]' || fail "the figure was not saved"
pause
import -window "$win" "$shots/saved.png"
report=$("$build/zomeda-cli" report "$work/triangle.txt")
echo "$report" >"$shots/report.txt"
grep -q '作図手続き数 :  4' <<<"$report" || fail "the saved figure does not have 4 steps"
grep -q 'C3' <<<"$report" || fail "the saved figure has no circumcircle"
grep -q '点   :  3' <<<"$report" || fail "the saved figure does not have 3 points"
# C was placed 10 pixels right of the middle and dragged 40 pixels further right.
cx=$(grep -A1 '^名前     : C ' <<<"$report" | sed -n 's/^座標     : *\([-0-9.]*\),.*/\1/p')
awk -v x="$cx" 'BEGIN { exit !(x > 2 && x < 3) }' || fail "C is at x = '$cx', not where it was dragged"

# ﾌｧｲﾙ > 例の読み込み: a sample figure, named in the file dialog.
open_menus
keys Down Down Return
wait_dialog
xdotool type --delay 20 "$PWD/examples/triangle-centres.txt"
keys Return
until_true '[[ "$(xdotool getwindowname "$win")" == *triangle-centres.txt* ]]' || fail "the example was not loaded"
pause
import -window "$win" "$shots/example.png"
kill -0 "$pid" || fail "the window has gone"
echo "PASS: session saved and reported; screenshots in $shots"
