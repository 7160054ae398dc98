#!/bin/bash
# Runs the program tests under Wine with a clock the test controls
# (faked_clock.sh).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
# A prefix of their own beside the test program: the programs share a
# mutex, the Windows folder's vellsys.tun and the Run key with whatever else
# runs in a prefix, so other test runs must not meet them.
export ZEL_WINEPREFIX="${ZEL_PROGRAM_PREFIX:-$(cd "$(dirname "$1")" && pwd)/wineprefix}"
# The server must run on the real clock: it starts here, before the clock
# is faked, and ends with the tests.
"$ROOT/scripts/wine-prefix" >/dev/null 2>&1
source "$ROOT/scripts/wine-env.sh"
# The system locale the programs see (ZEL_WINE_LOCALE, say ru_RU.UTF-8),
# compiled beside the test program when the system has not got it.
if [ -n "${ZEL_WINE_LOCALE:-}" ]; then
  export LOCPATH="$(cd "$(dirname "$1")" && pwd)/locale"
  mkdir -p "$LOCPATH"
  [ -d "$LOCPATH/$ZEL_WINE_LOCALE" ] ||
    localedef -i "${ZEL_WINE_LOCALE%%.*}" -f "${ZEL_WINE_LOCALE#*.}" "$LOCPATH/$ZEL_WINE_LOCALE"
  export LC_ALL="$ZEL_WINE_LOCALE" LANG="$ZEL_WINE_LOCALE"
fi
# The install folders of earlier runs.
rm -rf "$WINEPREFIX"/drive_c/users/*/Temp/"zel program "* 2>/dev/null || true

clock_dir="$(mktemp -d)"
trap 'rm -rf "$clock_dir"; wineserver -k 2>/dev/null || true' EXIT
export ZEL_TEST_CLOCK_FILE="$clock_dir/clock.txt"
# With ZEL_RECORDING_TEST=1 the programs have a capture device: ALSA's null
# device (it records silence), the default in this home's .asoundrc. The
# other runs have none, as most test machines.
if [ "${ZEL_RECORDING_TEST:-}" = 1 ]; then
  export HOME="$clock_dir/recording-home" ZEL_RECORDING_HOME="$clock_dir/recording-home"
  mkdir -p "$HOME"
  echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
fi
source "$ROOT/tests/program/faked_clock.sh"
status=0
ZEL_WINE_TIMEOUT=${ZEL_WINE_TIMEOUT:-900} "$ROOT/scripts/wine-run" "$@" || status=$?
exit $status
