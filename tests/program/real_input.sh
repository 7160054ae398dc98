#!/bin/bash
# The program driven with real input under Xvfb (xdotool), where posted
# messages can pass and a real pointer or key fail:
# - a right click on the clock bar opens the menu (a window of class #32768)
#   at the release, a click elsewhere closes it (Wine's caption handling of
#   a real right press captures the pointer and swallows the release, and a
#   menu whose owner is not in the foreground stays open at a click
#   elsewhere);
# - a double click on the bar opens the event dialog, a message is typed,
#   F7 twice marks and clears "disabled", Tab and Ctrl+Tab move the focus
#   and back, Ctrl+D moves the date a day on, a click on OK stores the event;
# - the editor opened by its hotkey lists the event under "Tomorrow", not
#   under "Today"; a click on its row opens the dialog, Esc closes it;
#   Enter on the row opens it too; Enter on the delete question answers No
#   and its release opens nothing; Ctrl+click twice opens nothing, Delete
#   asks, a click on Yes deletes it;
# - the settings open from the bar's menu, a click on the page list shows
#   the "Other" page, a click sets the 12-hour dial, which the bar shows at
#   once; on the calendar page a typed address and user reach caldav.txt at
#   a click on Save; Close ends them; vell.tun keeps the dial;
# - the notebook opened from the bar's menu: "Add people" clicked, a name
#   typed into the person dialog and OK clicked lists the person under the
#   people's root; a double click on the row opens the dialog again, a
#   field changed there and OK clicked reaches peoples.txt.
#   real_input.sh INPUT_PROBE.exe INSTALL_FOLDER
# Leaves screenshots beside the probe: real-input-menu.png,
# real-input-dialog.png, real-input-editor.png, real-input-flash.png,
# real-input-settings.png, real-input-settings-sync.png, real-input-person.png
# and real-input-notebook.png.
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
export ZEL_SHOTS="$(dirname "$probe")/real-input"

timeout 300 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -uo pipefail
  source "$ZEL_ROOT_DIR/scripts/wine-env.sh"
  probe() { timeout 60 wine "$ZEL_PROBE" "$@" </dev/null 2>/dev/null | tr -d "\r"; }
  shot() { import -window root "$ZEL_SHOTS-$1.png" 2>/dev/null && echo "real_input: shot $ZEL_SHOTS-$1.png"; }
  fail() { echo "real_input: $*"; wineserver -k 2>/dev/null; exit 1; }
  wineserver -p
  timeout 120 wine cmd /c exit 0 </dev/null >/dev/null 2>&1 || true
  rm -f "$WINEPREFIX/drive_c/windows/vellsys.tun"
  folder="$(winepath -w "$ZEL_WORK" 2>/dev/null | tr -d "\r")\\"
  probe tuning "${folder}vell.tun" || fail "no settings written"
  (cd "$ZEL_WORK" && timeout 200 wine Vell32.exe </dev/null >/dev/null 2>&1 &)
  read -r x y w h < <(probe bar) || fail "no clock bar"
  # Another program in front: the bar must come to the foreground itself.
  (timeout 200 wine "$ZEL_PROBE" front </dev/null >/dev/null 2>&1 &)
  sleep 1
  cx=$((x + w / 2)); cy=$((y + h / 2))
  echo "real_input: bar at $x,$y ${w}x$h; right click at $cx,$cy"
  xdotool mousemove "$cx" "$cy" click 3
  probe menu-open || fail "a right click on the bar opened no menu"
  sleep 0.5
  shot menu
  # Far from the bar and from the menu centred below the pointer.
  ox=$(( cx > 512 ? 60 : 960 )); oy=700
  xdotool mousemove "$ox" "$oy" click 1
  probe menu-closed || fail "a click elsewhere left the menu open"
  echo "real_input: the menu opened at the right click and closed at a click elsewhere"

  xdotool mousemove "$cx" "$cy" click --repeat 2 --delay 100 1
  read -r mx my okx oky < <(probe dialog) || fail "a double click on the bar opened no dialog"
  xdotool mousemove "$mx" "$my" click 1
  sleep 0.3
  xdotool type --delay 50 "Real input"
  # Real keys act once: F7 marks "disabled" and F7 again clears it; Tab
  # moves to the periodicity list, Ctrl+Tab back to the message field.
  xdotool key F7
  probe dialog-box 1 1 || fail "F7 did not mark the event disabled"
  xdotool key F7
  probe dialog-box 1 0 || fail "a second F7 did not clear the mark"
  xdotool key Tab
  probe dialog-focus 3 || fail "Tab did not move to the periodicity list"
  xdotool key ctrl+Tab
  probe dialog-focus 0 || fail "Ctrl+Tab did not come back to the message field"
  echo "real_input: F7, Tab and Ctrl+Tab acted once each"
  # The flag keys act only on an enabled box: daily (two steps down the
  # periodicity list, through hourly, which marks "real time") disables
  # "delete", so F8 leaves it; F5 and F9 switch theirs and back.
  xdotool key Tab
  probe dialog-focus 3 || fail "Tab did not move to the periodicity list"
  xdotool key Down Down
  probe dialog-box 2 1 || fail "hourly on the way to daily did not mark real time"
  xdotool key F8
  probe dialog-box 0 0 || fail "F8 marked the disabled delete box"
  xdotool key F5
  probe dialog-box 3 1 || fail "F5 did not mark the influence box"
  xdotool key F9
  probe dialog-box 2 0 || fail "F9 did not clear the real-time box"
  xdotool key F5 F9
  probe dialog-box 3 0 && probe dialog-box 2 1 || fail "F5 and F9 again did not switch their boxes back"
  # Back to one-shot (through hourly again), which marks "delete", and
  # "real time" cleared: the event the editor lists below.
  xdotool key Up Up
  probe dialog-box 0 1 || fail "one-shot did not mark delete"
  xdotool key F9
  probe dialog-box 2 0 || fail "F9 did not clear the real-time box"
  xdotool key ctrl+Tab
  probe dialog-focus 0 || fail "Ctrl+Tab did not come back to the message field"
  echo "real_input: F8 left the disabled box, F5 and F9 marked and cleared theirs"
  # F2 puts the message first in the history, once.
  xdotool key F2
  probe history "$folder" "Real input" || fail "F2 did not write the history line once"
  echo "real_input: F2 wrote the history line once"
  # Ctrl let go after D, as a hand does ("key ctrl+d" lets Ctrl go first).
  xdotool keydown ctrl key d keyup ctrl
  sleep 0.5
  shot dialog
  xdotool mousemove "$okx" "$oky" click 1
  probe dialog-gone || fail "a click on OK left the dialog open"
  probe holds "$folder" "Real input" || fail "the typed event was not stored"
  echo "real_input: the event typed in the dialog was stored"

  xdotool key ctrl+alt+e
  probe editor || fail "the hotkey opened no editor"
  for step in "102 1" "101 0" "100 1"; do
    read -r command rows <<<"$step"
    read -r tx ty < <(probe tree-point "$command") || fail "no tree item $command"
    xdotool mousemove "$tx" "$ty" click 1
    probe rows "$rows" || fail "tree item $command did not list $rows rows"
  done
  shot editor
  read -r rx ry < <(probe row-point 0) || fail "no row"
  xdotool mousemove "$rx" "$ry" click 1
  probe dialog >/dev/null || fail "a click on the row opened no dialog"
  # The picker by keys, in the message field of the dialog opened on the
  # row (Esc then leaves the event as it was): Ctrl+PgUp a minute on,
  # Ctrl+Home an hour on, Ctrl+Shift+Insert a year on (to its 1 January,
  # as the year arrows go); then each back again.
  read -r y0 t0 m0 d0 < <(probe dialog-when) || fail "no dialog to read"
  xdotool key ctrl+Prior ctrl+Home ctrl+shift+Insert
  read -r y1 t1 m1 d1 < <(probe dialog-when)
  [ "$y1" = $((y0 + 1)) ] && [ "$t1" != "$t0" ] && [ "$m1" = 0 ] ||
    fail "Ctrl+PgUp, Ctrl+Home and Ctrl+Shift+Insert gave $y1 $t1 $m1 $d1 from $y0 $t0 $m0 $d0"
  xdotool key ctrl+Next ctrl+End ctrl+shift+Delete
  read -r y2 t2 m2 d2 < <(probe dialog-when)
  [ "$y2 $t2 $m2" = "$y0 $t0 0" ] ||
    fail "Ctrl+PgDn, Ctrl+End and Ctrl+Shift+Delete gave $y2 $t2 $m2 $d2, not $y0 $t0 0"
  echo "real_input: the picker keys moved the minute, the hour and the year, and back"
  xdotool key Escape
  probe dialog-gone || fail "Esc left the dialog open"
  # Enter on the row with the focus mark opens the dialog as the click did.
  xdotool key Return
  probe dialog >/dev/null || fail "Enter on the row opened no dialog"
  xdotool key Escape
  probe dialog-gone || fail "Esc left the dialog open"
  # Enter in the save dialog of "Export all": the dialog closes on the
  # press, and the release reaches the editor, which did not see the
  # press: the export is written and nothing opens.
  read -r tx ty < <(probe tree-point 3001) || fail "no tree item 3001"
  xdotool mousemove "$tx" "$ty" click 1
  probe file-dialog || fail "Export all opened no file dialog"
  sleep 1
  xdotool type --delay 30 "${folder}export.txt"
  xdotool key Return
  sleep 1
  probe dialog-gone || fail "the release of Enter after the save dialog opened the dialog"
  probe file-holds "${folder}export.txt" "Real input" || fail "the export was not written"
  echo "real_input: Enter in the save dialog wrote the export, and its release opened nothing"
  # Enter answers the delete question with its default, No; the release
  # then reaches the editor, which did not see the press: nothing opens.
  xdotool key Delete
  probe box-yes >/dev/null || fail "Delete asked nothing"
  xdotool key Return
  sleep 1
  probe dialog-gone || fail "the release of Enter after the question opened the dialog"
  probe rows 1 || fail "No deleted the row"
  # The row is still selected. Ctrl+click lets it go and takes it again
  # without opening the dialog (Delete would go to the dialog then).
  xdotool mousemove "$rx" "$ry" keydown ctrl click 1 sleep 0.8 click 1 keyup ctrl
  sleep 0.5
  xdotool key Delete
  read -r yx yy < <(probe box-yes) || fail "Delete asked nothing"
  xdotool mousemove "$yx" "$yy" click 1
  probe rows 0 || fail "Yes left the row in the list"
  probe events "$folder" 0 || fail "the deleted event is still in the work file"
  echo "real_input: the editor listed, opened and deleted the event"

  # The editor lies over the bar: Esc closes it.
  xdotool key Escape
  probe editor-gone || fail "Esc left the editor open"
  probe clip "Real note" || fail "no text on the clipboard"
  xdotool mousemove "$cx" "$cy" click 3
  probe menu-open || fail "a right click on the bar opened no menu"
  read -r ix iy < <(probe menu-item 8) || fail "no menu item"
  xdotool mousemove "$ix" "$iy" click 1
  read -r sx sy fx fy < <(probe flash "Real note") || fail "quick notes did not open with the clipboard text"
  xdotool mousemove "$sx" "$sy" click 1
  sleep 0.3
  xdotool type --delay 50 "Real subject"
  sleep 0.3
  shot flash
  xdotool mousemove "$fx" "$fy" click 1
  probe flash-gone || fail "a click on the filing picture left quick notes open"
  probe flash-top "$folder" "Real subject" "Real note" || fail "the note is not on top of flash.txt"
  echo "real_input: quick notes caught the clipboard and filed the note on top"
  # The settings from the menu with the pointer: the "Other" page, the
  # 12-hour box, Close; the bar follows at once and vell.tun at the exit.
  xdotool mousemove "$cx" "$cy" click 3
  probe menu-open || fail "a right click on the bar opened no menu"
  read -r ix iy < <(probe menu-item 7) || fail "no menu item"
  xdotool mousemove "$ix" "$iy" click 1
  read -r px py < <(probe settings-page 7) || fail "the menu opened no settings window"
  xdotool mousemove "$px" "$py" click 1
  read -r bx by kx ky < <(probe settings-other) || fail "a click on the page list did not show the page"
  xdotool mousemove "$bx" "$by" click 1
  probe bar-twelve || fail "the bar did not take the 12-hour dial"
  shot settings
  # The calendar page: an address and a user typed, Save clicked; no
  # server answers there, and nothing asks.
  read -r px py < <(probe settings-page 8) || fail "no calendar page in the list"
  xdotool mousemove "$px" "$py" click 1
  read -r ax ay ux uy sx sy < <(probe settings-sync) || fail "a click on the page list did not show the calendar page"
  xdotool mousemove "$ax" "$ay" click 1
  xdotool type --delay 30 "http://127.0.0.1:9/real/cal/"
  xdotool mousemove "$ux" "$uy" click 1
  xdotool type --delay 30 "realuser"
  xdotool mousemove "$sx" "$sy" click 1
  probe file-holds "${folder}userdata\\caldav.txt" "user=realuser" || fail "Save did not keep the calendar settings"
  probe file-holds "${folder}userdata\\caldav.txt" "url=http://127.0.0.1:9/real/cal/" || fail "the typed address is not in caldav.txt"
  sleep 0.5
  shot settings-sync
  xdotool mousemove "$kx" "$ky" click 1
  probe settings-gone || fail "a click on Close left the settings open"
  echo "real_input: the settings opened from the menu, switched page, set the 12-hour dial, kept a typed calendar address"

  xdotool mousemove "$cx" "$cy" click 3
  probe menu-open || fail "a right click on the bar opened no menu"
  read -r ix iy < <(probe menu-item 4) || fail "no menu item"
  xdotool mousemove "$ix" "$iy" click 1
  probe notebook || fail "the menu item opened no notebook"
  read -r tx ty < <(probe nb-tree-point 1100) || fail "no tree item Add people"
  xdotool mousemove "$tx" "$ty" click 1
  read -r rx ry ex ey ox oy < <(probe person) || fail "Add people opened no person dialog"
  xdotool mousemove "$rx" "$ry" click 1
  sleep 0.3
  xdotool mousemove "$ex" "$ey" click 1
  xdotool type --delay 50 "Realname"
  sleep 0.3
  shot person
  xdotool mousemove "$ox" "$oy" click 1
  probe person-gone || fail "a click on OK left the person dialog open"
  probe file-holds "${folder}userdata\\peoples.txt" "Realname" || fail "the new person is not in peoples.txt"
  read -r tx ty < <(probe nb-tree-point 100) || fail "no people root"
  xdotool mousemove "$tx" "$ty" click 1
  probe nb-rows 1 || fail "the people root did not list the new person"
  read -r px py < <(probe nb-row-point 0) || fail "no row"
  xdotool mousemove "$px" "$py" click --repeat 2 --delay 150 1
  read -r rx ry ex ey ox oy < <(probe person) || fail "a double click on the row opened no person dialog"
  xdotool mousemove "$rx" "$ry" click 1
  sleep 0.3
  xdotool mousemove "$ex" "$ey" click 1
  xdotool key End
  xdotool type --delay 50 "Changed"
  sleep 0.3
  xdotool mousemove "$ox" "$oy" click 1
  probe person-gone || fail "a click on OK left the person dialog open"
  probe file-holds "${folder}userdata\\peoples.txt" "RealnameChanged" || fail "the change is not in peoples.txt"
  shot notebook
  echo "real_input: the notebook added a person and kept the change made in its dialog"
  probe exit || fail "the program did not end after its question"
  probe tun-byte "${folder}vell.tun" 484 255 || fail "vell.tun did not keep the 12-hour dial"
  wineserver -k 2>/dev/null || true
'
