#!/bin/bash
# The iCalendar export against an independent reader: Debian's
# python3-icalendar and python3-dateutil expand every exported rule over two
# years, and the minutes must be exactly those at which `vellctl run` fires
# each event (its anniversaries' eves included; the start-up's catch-ups of
# what was missed before FROM are no occurrences), in both editions. Then the
# file is imported back and must give the same records.
# Usage: ics_check.sh PATH-TO-VELLCTL
set -uo pipefail
VELLCTL="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
# Debian's interpreter, the one its python3-icalendar and python3-dateutil
# are installed for (a python3 earlier on PATH may lack them).
PY=/usr/bin/python3
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
failures=0

source "$(dirname "$0")/exchange_line.sh"

FROM="2027-03-10 10:07"
TO="2029-03-10 10:06"  # two years, 29 February 2028 inside
# Messages with what TEXT escapes, long enough to be folded.
RU=("Позвонить маме, потом бабушке; купить хлеба\\молока и ещё раз проверить почту до вечера!"
    "прошло" "Юбилей")
EN=("Call mum, then granny; buy bread\\milk and check the mail once more before the evening!"
    "past" "Jubilee")
table() {  # every kind and its edge cases, one slot each
  p() { echo "vell1_period:$1"; }
  line 0 12 1 5 2027 "vell1_message:${M[0]}"                  # 1 one-shot in the span
  line 0 9 1 1 2020 "vell1_message:${M[1]}"                   # 2 one-shot before it
  line 0 8 29 2 2100                                         # 3 a day only the program has
  line 25 3 1 1 2000 "$(p 1)"                                # 4 hourly
  line 0 3 1 1 2000 "$(p 1)"                                 # 5 hourly on the hour
  line 30 7 1 1 2000 "$(p 2)"                                # 6 daily
  line 0 8 1 1 2000 "$(p 3)" "vell1_week:17"                 # 7 Monday and Friday
  line 0 8 1 1 2000 "$(p 3)" "vell1_week:0"                  # 8 no day at all
  line 59 23 1 1 2000 "$(p 3)" "vell1_week:127"              # 9 every day
  line 0 10 29 1 2000 "$(p 4)"                               # 10 day 29
  line 0 10 30 1 2000 "$(p 4)"                               # 11 day 30
  line 0 0 31 1 2000 "$(p 4)"                                # 12 day 31
  line 0 9 1 1 2000 "$(p 5)"                                 # 13 even days
  line 0 21 1 1 2000 "$(p 6)"                                # 14 odd days
  line 0 12 29 2 2004 "$(p 7)"                               # 15 29 February
  line 59 23 31 12 2000 "$(p 7)"                             # 16 New Year's Eve
  line 0 9 1 3 2004 "$(p 8)" "vell1_message:${M[2]}"          # 17 1 March of a leap year
  line 0 9 1 3 2005 "$(p 8)"                                 # 18 1 March of another year
  line 0 0 1 1 1970 "$(p 8)"                                 # 19 at midnight, eve on 31 December
  line 0 10 29 2 1996 "$(p 8)"                               # 20 29 February
  line 0 6 15 6 1950 "$(p 9)" "vell1_cycle:2"                # 21 days, decades back
  line 30 6 31 12 1899 "$(p 9)" "vell1_cycle:7"              # 22 across 29 February 1900
  line 0 5 1 1 2028 "$(p 9)" "vell1_cycle:480"               # 23 starting inside the span
  line 15 22 1 1 1960 "$(p 10)" "vell1_cycle:5"              # 24 hours below 24
  line 15 22 1 12 2026 "$(p 10)" "vell1_cycle:6"             # 25 dividing 24
  line 40 3 28 2 1899 "$(p 10)" "vell1_cycle:8"              # 26 across 29 February 1900
  line 13 13 29 2 2000 "$(p 10)" "vell1_cycle:24"            # 27 a day
  line 1 1 1 1 2027 "$(p 10)" "vell1_cycle:30"               # 28 above 24
  line 0 18 3 3 1990 "$(p 10)" "vell1_cycle:48"              # 29 whole days
  line 0 0 1 4 2027 "$(p 10)" "vell1_cycle:480"              # 30 starting inside the span
  line 0 0 1 1 2030 "$(p 10)" "vell1_cycle:7"                # 31 starting after it
  line 0 6 1 1 2000 "$(p 2)" "vell1_disable:1"               # 32 disabled
}

for edition in ru en; do
  W="$T/$edition.rwo"
  if [ "$edition" = ru ]; then M=("${RU[@]}"); else M=("${EN[@]}"); fi
  texts=("1=${M[0]}" "2=${M[1]}" "17=${M[2]}")
  table | iconv -f UTF-8 -t CP1251 >"$T/in.txt"  # English texts are ASCII: the same bytes in 1252
  "$VELLCTL" import "$W" "$T/in.txt" --edition "$edition" || { echo "FAIL: $edition: import"; failures=$((failures + 1)); continue; }
  "$VELLCTL" ics-export "$W" "$T/out.ics" --from "$FROM" --edition "$edition" ||
    { echo "FAIL: $edition: ics-export"; failures=$((failures + 1)); continue; }
  "$VELLCTL" run "$W" "$FROM" "$TO" --edition "$edition" |
    awk '$4 == "scan" { print $1, $2, $3, "main" } $4 == "midnight" { print $1, $2, $3, "eve" }' |
    sort >"$T/run.txt"
  if ! "$PY" "$HERE/ics_expand.py" "$T/out.ics" "$FROM" "$TO" "${texts[@]}" >"$T/ics.txt"; then
    echo "FAIL: $edition: the independent reader"; failures=$((failures + 1)); continue
  fi
  if ! diff -q "$T/run.txt" "$T/ics.txt" >/dev/null; then
    echo "FAIL: $edition: the rules' minutes differ from vellctl run's (< run, > iCalendar):"
    diff "$T/run.txt" "$T/ics.txt" | head -20
    failures=$((failures + 1))
  fi
  # Every slot that fires in the span fires in both (an empty run proves nothing).
  slots="$(cut -d' ' -f3,4 "$T/run.txt" | sort -u | wc -l)"
  if [ "$slots" -lt 30 ]; then echo "FAIL: $edition: only $slots slots fired"; failures=$((failures + 1)); fi
  # Back again: the same records.
  "$VELLCTL" ics-import "$T/back.rwo" "$T/out.ics" --edition "$edition" >/dev/null ||
    { echo "FAIL: $edition: ics-import"; failures=$((failures + 1)); }
  if ! diff <("$VELLCTL" export "$W" --edition "$edition") <("$VELLCTL" export "$T/back.rwo" --edition "$edition") >/dev/null; then
    echo "FAIL: $edition: the records imported back differ"; failures=$((failures + 1))
  fi
  rm -f "$T/back.rwo"
done

# A UTC time comes in on this system's wall clock (natively: Wine takes its
# zone once, when its server starts, not from TZ).
if [[ "$(basename "$VELLCTL")" != *wine* ]]; then
  printf 'BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:utc\r\nDTSTART:20270115T223000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' >"$T/utc.ics"
  for zone in Asia/Tokyo America/New_York; do
    rm -f "$T/utc.rwo"
    TZ=$zone "$VELLCTL" ics-import "$T/utc.rwo" "$T/utc.ics" >/dev/null
    want="$(TZ=$zone date -d '2027-01-15 22:30 UTC' '+%Y-%m-%d %H:%M')"
    got="$("$VELLCTL" list "$T/utc.rwo" | tail -n 1 | cut -c7-22)"
    [ "$got" = "$want" ] || { echo "FAIL: UTC in $zone: $got, want $want"; failures=$((failures + 1)); }
  done
fi

if [ "$failures" -gt 0 ]; then echo "$failures failed"; exit 1; fi
echo "ics check: both editions agree with the independent reader"
