#!/bin/bash
# A real right click on the clock bar, under Xvfb with xdotool: the menu
# (a window of class #32768) opens at the release, a click elsewhere closes
# it. Posted messages cannot show this: Wine's caption handling of a real
# right press captures the pointer and swallows the release, and a menu
# whose owner is not in the foreground stays open at a click elsewhere.
#   real_input.sh INPUT_PROBE.exe INSTALL_FOLDER
# Leaves a screenshot of the open menu beside the probe (real-input-menu.png).
# Exit 77 (skipped) without xvfb-run or xdotool.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
probe="$(realpath "$1")"
install="$(realpath "$2")"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "real_input: no $tool, skipped"; exit 77; }
done
export ZEL_WINEPREFIX="${ZEL_INPUT_PREFIX:-$(dirname "$probe")/wineprefix-input}"
"$ROOT/scripts/wine-prefix" >/dev/null 2>&1
(source "$ROOT/scripts/wine-env.sh"; wineserver -k 2>/dev/null || true)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$install/." "$work/"
export ZEL_ROOT_DIR="$ROOT" ZEL_PROBE="$probe" ZEL_WORK="$work"
export ZEL_SHOT="$(dirname "$probe")/real-input-menu.png"

timeout 300 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -uo pipefail
  source "$ZEL_ROOT_DIR/scripts/wine-env.sh"
  probe() { timeout 60 wine "$ZEL_PROBE" "$@" </dev/null 2>/dev/null; }
  fail() { echo "real_input: $*"; wineserver -k 2>/dev/null; exit 1; }
  wineserver -p
  timeout 120 wine cmd /c exit 0 </dev/null >/dev/null 2>&1 || true
  rm -f "$WINEPREFIX/drive_c/windows/vellsys.tun"
  (cd "$ZEL_WORK" && timeout 200 wine Vell32.exe </dev/null >/dev/null 2>&1 &)
  read -r x y w h < <(probe bar | tr -d "\r") || fail "no clock bar"
  # Another program in front: the bar must come to the foreground itself.
  (timeout 200 wine "$ZEL_PROBE" front </dev/null >/dev/null 2>&1 &)
  sleep 1
  cx=$((x + w / 2)); cy=$((y + h / 2))
  echo "real_input: bar at $x,$y ${w}x$h; right click at $cx,$cy"
  xdotool mousemove "$cx" "$cy" click 3
  probe menu-open || fail "a right click on the bar opened no menu"
  sleep 0.5
  import -window root "$ZEL_SHOT" 2>/dev/null && echo "real_input: menu shot $ZEL_SHOT"
  # Far from the bar and from the menu centred below the pointer.
  ox=$(( cx > 512 ? 60 : 960 )); oy=700
  xdotool mousemove "$ox" "$oy" click 1
  probe menu-closed || fail "a click elsewhere left the menu open"
  echo "real_input: the menu opened at the right click and closed at a click elsewhere"
  probe exit || fail "the program did not end after its question"
  wineserver -k 2>/dev/null || true
'
