#!/bin/bash
# The program's calendar sync against a real CalDAV server: Debian's Radicale
# on a free loopback port, started on the real clock before the program
# tests fake it, with alice's calendars made; its address reaches the tests
# in ZEL_CALDAV_URL.
# Usage: caldav_program.sh PATH-TO-program_tests.exe [gtest arguments]
set -uo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
T="$(mktemp -d)"
source "$HERE/../caldav/radicale.sh"
trap 'stop_radicale; rm -rf "$T"' EXIT
start_radicale || exit 1
export ZEL_CALDAV_URL="$BASE/alice/zel/"
# A test that counts what the server holds takes "two", a calendar of its own.
for name in zel two; do
  /usr/bin/python3 "$HERE/../caldav/phone.py" "$BASE/alice/$name/" alice alice-secret make-calendar "$name" ||
    { echo "FAIL: no calendar $name on the server"; exit 1; }
done
status=0
bash "$HERE/run_program_tests.sh" "$@" || status=$?
exit $status
