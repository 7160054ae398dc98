#!/bin/bash
# An edition's zip as a Windows user gets it: unpacked into a fresh folder,
# it holds one folder Zelmora-EDITION with exactly the program, the melody
# libraries, the icon library, the help files and the empty data folders, the files equal to
# those the build laid out and tested.
# Usage: zip_test.sh EDITION ZIP INSTALL_FOLDER HELP_SOURCES
set -uo pipefail
edition="$1" zip="$2" install="$3" help="$4"
top="Zelmora-$edition"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

data_folders="batchs iconslib sounds userdata"
[ "$edition" = ru ] && data_folders+=" flash"

mkdir "$T/unpacked"
(cd "$T/unpacked" && cmake -E tar xf "$zip") || fail "unpacking $zip"

{
  echo "$top/"
  for f in Vell32.exe music.dll icons.dll melodys/ melodys/classics.mus melodys/folk.mus help/; do
    echo "$top/$f"
  done
  for f in $data_folders; do echo "$top/$f/"; done
  for f in "$help"/*; do echo "$top/help/$(basename "$f")"; done
} | sort >"$T/want"
(cd "$T/unpacked" && find . -mindepth 1 \( -type d -printf '%P/\n' -o -printf '%P\n' \)) | sort >"$T/got"
diff -u "$T/want" "$T/got" >"$T/diff" || fail "the listing differs (- wanted, + found):
$(tail -n +3 "$T/diff")"

for f in $data_folders; do
  [ -d "$T/unpacked/$top/$f" ] && [ -z "$(ls -A "$T/unpacked/$top/$f")" ] ||
    fail "$f is not an empty folder"
done
for f in Vell32.exe music.dll icons.dll melodys/classics.mus melodys/folk.mus; do
  cmp -s "$install/$f" "$T/unpacked/$top/$f" || fail "$f differs from $install/$f"
done
for f in "$help"/*; do
  cmp -s "$f" "$T/unpacked/$top/help/$(basename "$f")" || fail "help/$(basename "$f") differs from $f"
done

[ "$failures" -eq 0 ] && echo "$top.zip: $(wc -l <"$T/want") entries as expected"
