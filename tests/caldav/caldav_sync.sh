#!/bin/bash
# vellctl caldav-sync against a real CalDAV server (Debian's Radicale on a
# free loopback port): two work files stand for two computers, Debian's
# python3-caldav for a phone; the same through a proxy that plays a server
# without sync-collection and one whose disk fills up; then the faults
# (server gone in the middle of a pass, wrong password, a self-signed
# certificate, a resource changed between the listing and the write).
# Usage: caldav_sync.sh PATH-TO-VELLCTL   (one with a transport: vellctl.exe)
set -uo pipefail
VELLCTL="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
PY=/usr/bin/python3
T="$(mktemp -d)"
source "$HERE/radicale.sh"
source "$HERE/limited_server.sh"
source "$HERE/../cli/exchange_line.sh"
trap 'stop_limited; stop_radicale; rm -rf "$T"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

start_radicale || exit 1
URL="$BASE/alice/zel/"
phone() { "$PY" "$HERE/phone.py" "$URL" alice alice-secret "$@"; }
phone make-calendar zel || { echo "FAIL: no calendar"; exit 1; }
export ZEL_CALDAV_PASSWORD=alice-secret
# sync WORK [URL]: the pass's summary in $T/out, its messages in $T/err.
sync() { "$VELLCTL" caldav-sync "$1" "${2:-$URL}" --user alice >"$T/out" 2>"$T/err"; }
must_sync() { sync "$1" || fail "$2: the pass of $(basename "$1") ended with $? ($(cat "$T/err"))"; }
events() { "$VELLCTL" export "$1" | sort; }
# same WHAT [WORK WORK]: the two computers (A and B unless named) hold the same events.
same() { diff <(events "${2:-$T/a.rwo}") <(events "${3:-$T/b.rwo}") >/dev/null || fail "$1: A and B differ"; }
on_phone() { phone summaries >"$T/phone.txt" && grep -qxF -- "$1" "$T/phone.txt"; }
has() { "$VELLCTL" list "$1" >"$T/list.txt" && grep -qF -- "$2" "$T/list.txt"; }
count() { "$VELLCTL" list "$1" | tail -n +2 | wc -l; }
# Replaces WORK's table by its own export edited with sed (ASCII texts).
edit() { "$VELLCTL" export "$1" | sed "$2" >"$T/edit.txt" && "$VELLCTL" import "$1" "$T/edit.txt" --replace >/dev/null; }

# --- two computers ---------------------------------------------------------
{
  line 0 12 1 5 2030 "vell1_message:Call mum"                          # one-shot
  line 30 7 1 1 2000 "vell1_period:2" "vell1_message:Daily exercise"   # daily
  line 0 9 14 3 1990 "vell1_period:8" "vell1_message:Юбилей"           # anniversary (and its eve)
  line 0 8 1 1 2000 "vell1_period:3" "vell1_week:17" "vell1_message:Planning"
} | iconv -f UTF-8 -t CP1251 >"$T/a.txt"
"$VELLCTL" import "$T/a.rwo" "$T/a.txt" >/dev/null
must_sync "$T/a.rwo" "first pass"
must_sync "$T/b.rwo" "first pass"
same "an event made in A appears in B"
[ "$(phone summaries | wc -l)" = 4 ] || fail "the server holds $(phone summaries | wc -l) objects, not 4 (one per event)"
must_sync "$T/a.rwo" "nothing to do"
grep -q "^0 sent, 0 received" "$T/out" || fail "a pass with nothing to do did something: $(cat "$T/out")"

edit "$T/b.rwo" 's/Daily exercise/Daily exercise at 8/'
must_sync "$T/b.rwo" "change"
must_sync "$T/a.rwo" "change"
same "a change in B reaches A"
has "$T/a.rwo" "Daily exercise at 8" || fail "A lacks B's change"

# A one-shot event that fired on A (and so left A's table) leaves B's too.
line 3 0 1 1 2026 "vell1_message:Fires once" >"$T/once.txt"
"$VELLCTL" import "$T/a.rwo" "$T/once.txt" >/dev/null
must_sync "$T/a.rwo" "one-shot"
must_sync "$T/b.rwo" "one-shot"
has "$T/b.rwo" "Fires once" || fail "B did not get the one-shot event"
"$VELLCTL" run "$T/a.rwo" "2026-01-01 00:00" "2026-01-01 00:05" --save >/dev/null
has "$T/a.rwo" "Fires once" && fail "the one-shot event did not leave A when it fired"
must_sync "$T/a.rwo" "fired"
must_sync "$T/b.rwo" "fired"
has "$T/b.rwo" "Fires once" && fail "the one-shot event that fired on A is still in B"
same "after a one-shot fired"

# A delete in B reaches A.
edit "$T/b.rwo" '/Call mum/d'
must_sync "$T/b.rwo" "delete"
must_sync "$T/a.rwo" "delete"
has "$T/a.rwo" "Call mum" && fail "B's delete did not reach A"
same "after a delete in B"

# Both change one event: the server's version stays, the other is kept too.
edit "$T/a.rwo" 's/Planning/Planning in room 5/'
edit "$T/b.rwo" 's/Planning/Planning moved to Tuesday/'
must_sync "$T/a.rwo" "conflict"
must_sync "$T/b.rwo" "conflict"
grep -q "conflict:" "$T/err" || fail "B was not told of the conflict"
has "$T/b.rwo" "Planning in room 5" && has "$T/b.rwo" "Planning moved to Tuesday" ||
  fail "B lost a version of the conflicting event"
must_sync "$T/a.rwo" "after the conflict"
same "after the conflict"

# --- a phone: another CalDAV client ----------------------------------------
phone add phone-swim "Swimming" 20270104T1800 "FREQ=WEEKLY;BYDAY=MO"
must_sync "$T/a.rwo" "phone add"
has "$T/a.rwo" "Swimming" || fail "the phone's event did not reach A"
phone change phone-swim "Swimming with Ann"
must_sync "$T/a.rwo" "phone change"
has "$T/a.rwo" "Swimming with Ann" || fail "the phone's change did not reach A"
# A change made here keeps the phone's resource and UID.
edit "$T/a.rwo" 's/Swimming with Ann/Swimming with Ann and Bo/'
must_sync "$T/a.rwo" "change of the phone's event"
on_phone "Swimming with Ann and Bo" || fail "A's change of the phone's event did not reach the phone"
phone delete phone-swim || fail "the phone's event is not under its own UID any more"
must_sync "$T/a.rwo" "phone delete"
has "$T/a.rwo" "Swimming" && fail "the phone's delete did not reach A"
# A rule the table cannot follow stays on the server, named in the report.
phone add phone-monthly "Book club" 20270104T1900 "FREQ=MONTHLY;BYDAY=1MO"
must_sync "$T/a.rwo" "unmappable"
grep -q "left on the server \"Book club\"" "$T/err" || fail "the unmappable event was not named: $(cat "$T/err")"
on_phone "Book club" || fail "the unmappable event left the server"
has "$T/a.rwo" "Book club" && fail "the unmappable event came into A"

# The program's events as the phone reads them (python3-icalendar and
# python3-dateutil expand each rule) fall due at the minutes of vellctl run.
bob() { "$PY" "$HERE/phone.py" "$BASE/bob/zel/" bob bob-secret "$@"; }
bob make-calendar zel || fail "no calendar for bob"
{
  line 25 3 1 1 2000 "vell1_period:1"                   # hourly
  line 30 7 1 1 2000 "vell1_period:2"                   # daily
  line 0 8 1 1 2000 "vell1_period:3" "vell1_week:17"    # Monday and Friday
  line 0 0 31 1 2000 "vell1_period:4"                   # day 31
  line 0 9 1 1 2000 "vell1_period:5"                    # even days
  line 0 12 14 3 2004 "vell1_period:7"                  # annual
  line 0 9 1 3 2004 "vell1_period:8"                    # anniversary
  line 0 6 15 6 1950 "vell1_period:9" "vell1_cycle:3"   # every third day
  line 15 22 1 12 2026 "vell1_period:10" "vell1_cycle:6"  # every six hours
} >"$T/c.txt"
"$VELLCTL" import "$T/c.rwo" "$T/c.txt" >/dev/null
ZEL_CALDAV_PASSWORD=bob-secret "$VELLCTL" caldav-sync "$T/c.rwo" "$BASE/bob/zel/" --user bob >"$T/out" 2>"$T/err" ||
  fail "bob's pass: $(cat "$T/err")"
FROM="$(date -d tomorrow '+%Y-%m-%d') 00:00"
TO="$(date -d '1 year 1 day' '+%Y-%m-%d') 00:00"
bob dump "$T/bob.ics"
"$VELLCTL" run "$T/c.rwo" "$FROM" "$TO" | awk '$4 == "scan" { print $1, $2, $3, "main" }' | sort >"$T/run.txt"
if "$PY" "$HERE/../cli/ics_expand.py" "$T/bob.ics" "$FROM" "$TO" >"$T/phone-minutes.txt"; then
  diff -q "$T/run.txt" "$T/phone-minutes.txt" >/dev/null ||
    fail "the phone's minutes differ from vellctl run's: $(diff "$T/run.txt" "$T/phone-minutes.txt" | head -5)"
  [ "$(cut -d' ' -f3 "$T/run.txt" | sort -u | wc -l)" = 9 ] || fail "not every event of C fell due in the year"
else
  fail "the phone could not expand the program's events"
fi

# --- a server without sync-collection, and one whose disk is full ----------
# limited_server.py stands before Radicale: it refuses sync-collection, so
# every listing is the PROPFIND one, and while $T/full exists it answers
# every PUT 507. Two new computers on a collection of their own.
phone make-calendar limited || fail "no calendar for the limited server"
start_limited "$T/full" || exit 1
LURL="$LIMITED_BASE/alice/limited/"
lphone() { "$PY" "$HERE/phone.py" "$BASE/alice/limited/" alice alice-secret "$@"; }
summaries() { lphone summaries >"$T/phone.txt" || fail "the phone could not read the limited calendar"; }
# A pass through the proxy that must end well, having listed by PROPFIND.
via_limited() {
  : >"$T/limited.log"
  sync "$1" "$LURL" ||
    fail "$2: the pass of $(basename "$1") through the limited server ended with $? ($(cat "$T/err"))"
  grep -q "^PROPFIND /alice/limited/ depth=1 -> 207 forwarded" "$T/limited.log" ||
    fail "$2: the pass did not list by PROPFIND: $(tr '\n' ';' <"$T/limited.log")"
}
LA="$T/la.rwo" LB="$T/lb.rwo"
# Dentist last: deleting it keeps Walk the dog in its slot, so the pass
# deletes one resource and changes none.
{
  line 0 18 1 1 2000 "vell1_period:2" "vell1_message:Walk the dog"
  line 0 10 2 5 2030 "vell1_message:Dentist"
} >"$T/la.txt"
"$VELLCTL" import "$LA" "$T/la.txt" >/dev/null
via_limited "$LA" "first pass, limited"
grep -q "^2 sent, 0 received" "$T/out" || fail "A's first pass did not send its 2 events: $(cat "$T/out")"
grep -q "^REPORT /alice/limited/ depth=- -> 403 refused" "$T/limited.log" ||
  fail "the proxy did not refuse the sync-collection listing"
via_limited "$LB" "first pass, limited"
grep -q "^0 sent, 2 received" "$T/out" || fail "B's first pass did not receive 2 events: $(cat "$T/out")"
same "an event made in A appears in B (PROPFIND)" "$LA" "$LB"
has "$LB" "Dentist" || fail "B did not get A's events through the PROPFIND listing"
summaries
[ "$(wc -l <"$T/phone.txt")" = 2 ] || fail "the limited server holds $(wc -l <"$T/phone.txt") objects, not 2"

edit "$LB" 's/Walk the dog/Walk the dog twice/'
via_limited "$LB" "change, limited"
via_limited "$LA" "change, limited"
has "$LA" "Walk the dog twice" || fail "B's change did not reach A through the PROPFIND listing"

edit "$LA" '/Dentist/d'
via_limited "$LA" "delete, limited"
grep -q "^0 sent, 0 received, 1 deleted on the server" "$T/out" || fail "A's delete was not sent alone: $(cat "$T/out")"
via_limited "$LB" "delete, limited"
grep -q "^0 sent, 0 received, 0 deleted on the server, 1 removed here" "$T/out" ||
  fail "B did not remove the deleted event alone: $(cat "$T/out")"
has "$LB" "Dentist" && fail "A's delete did not leave B through the PROPFIND listing"
summaries
grep -qx "Dentist" "$T/phone.txt" && fail "A's delete left the event on the limited server"

uid="$(lphone uid-of "Walk the dog twice")"
lphone change "$uid" "Walk the cat" || fail "the phone could not change A's event"
via_limited "$LA" "phone change, limited"
has "$LA" "Walk the cat" || fail "the phone's change did not reach A through the PROPFIND listing"
via_limited "$LB" "phone change, limited"
same "after the phone's change (PROPFIND)" "$LA" "$LB"
via_limited "$LA" "nothing to do, limited"
grep -q "^0 sent, 0 received" "$T/out" || fail "a pass with nothing to do did something: $(cat "$T/out")"

# The disk full: a new event and a change stay here for the next pass, the
# server keeps what it had.
line 0 9 3 6 2030 "vell1_message:Tax return" >"$T/tax.txt"
"$VELLCTL" import "$LA" "$T/tax.txt" >/dev/null
edit "$LA" 's/Walk the cat/Walk the cat at noon/'
touch "$T/full"
: >"$T/limited.log"
sync "$LA" "$LURL"
status=$?
[ "$status" = 1 ] || fail "a pass with the storage full ended with $status, not 1"
grep -qF '«Tax return» не отправлено: на сервере кончилось место' "$T/err" ||
  fail "the full storage was not told for the new event: $(cat "$T/err")"
grep -qF '«Walk the cat at noon» не отправлено: на сервере кончилось место' "$T/err" ||
  fail "the full storage was not told for the change: $(cat "$T/err")"
grep -q "^0 sent, 0 received" "$T/out" || fail "the pass with the storage full counted: $(cat "$T/out")"
grep -q "^PUT .* -> 507 refused" "$T/limited.log" || fail "no PUT met the full disk"
has "$LA" "Tax return" || fail "the event the server had no room for left A"
has "$LA" "Walk the cat at noon" || fail "the change the server had no room for left A"
summaries
grep -qx "Tax return" "$T/phone.txt" && fail "the event the server had no room for is on the server"
grep -qx "Walk the cat" "$T/phone.txt" || fail "the server's version changed though its disk was full"
rm -f "$T/full"
via_limited "$LA" "room again"
grep -q "^2 sent, 0 received" "$T/out" || fail "after the disk had room the pass did not send both: $(cat "$T/out")"
via_limited "$LB" "room again"
has "$LB" "Tax return" || fail "B did not get the event once the disk had room"
same "after the disk had room" "$LA" "$LB"
summaries
[ "$(grep -cx "Tax return" "$T/phone.txt")" = 1 ] && [ "$(wc -l <"$T/phone.txt")" = 2 ] &&
  grep -qx "Walk the cat at noon" "$T/phone.txt" ||
  fail "after the disk had room the server holds: $(tr '\n' ';' <"$T/phone.txt")"
stop_limited

# --- the faults ------------------------------------------------------------
cp "$T/a.rwo" "$T/a.before"
cp "$T/a.rwo.sync" "$T/a.sync.before"
ZEL_CALDAV_PASSWORD=Xyzzy-42-secret sync "$T/a.rwo"
[ $? = 1 ] || fail "a wrong password did not end with 1"
grep -q "не принял имя пользователя или пароль" "$T/err" || fail "a wrong password was not told: $(cat "$T/err")"
grep -rq "Xyzzy-42" "$T/out" "$T/err" "$T"/*.sync && fail "the password reached a message or a file"
cmp -s "$T/a.rwo" "$T/a.before" && cmp -s "$T/a.rwo.sync" "$T/a.sync.before" ||
  fail "a refused pass changed the table or the state"

stop_radicale
sync "$T/a.rwo"
[ $? = 1 ] || fail "a pass with the server down did not end with 1"
grep -q "сервер не ответил" "$T/err" || fail "the server being down was not told: $(cat "$T/err")"
start_radicale || exit 1

# The server stopped in the middle of a first pass of 300 events: the next
# pass finishes it, nothing twice, nothing lost.
for i in $(seq 1 300); do line $((i % 60)) $((i % 24)) 1 1 2000 "vell1_period:2" "vell1_message:Batch $i"; done >"$T/d.txt"
"$VELLCTL" import "$T/d.rwo" "$T/d.txt" >/dev/null
before="$(phone summaries | wc -l)"
sync "$T/d.rwo" &
pass=$!
folder="$T/radicale/collections/collection-root/alice/zel"
for _ in $(seq 1 600); do
  [ "$(find "$folder" -maxdepth 1 -name 'zelmora-event-*' -newer "$T/d.rwo" | wc -l)" -ge 20 ] && break
  sleep 0.05
done
stop_radicale
wait $pass
interrupted=$?
start_radicale || exit 1
must_sync "$T/d.rwo" "after the interruption"
[ "$(phone summaries | wc -l)" = $((before + 300)) ] ||
  fail "after an interrupted pass the server holds $(phone summaries | wc -l) objects, not $((before + 300))"
# D also took what the server held before (the unmappable event stays out).
[ "$(count "$T/d.rwo")" = $((before - 1 + 300)) ] ||
  fail "after an interrupted pass D holds $(count "$T/d.rwo") events, not $((before - 1 + 300))"
[ "$interrupted" = 1 ] || echo "note: the pass ended before the server stopped ($interrupted)"

# 412: the server's copy changed after the listing (the token of a later
# listing stands for that); the pass reads it again and decides anew.
must_sync "$T/a.rwo" "before 412"
must_sync "$T/b.rwo" "before 412"
uid="$(phone uid-of "Daily exercise at 8")"
phone change "$uid" "Daily exercise at 9"
must_sync "$T/b.rwo" "the later listing"
sed -i "s|^token\t.*|$(grep $'^token\t' "$T/b.rwo.sync")|" "$T/a.rwo.sync"
edit "$T/a.rwo" 's/Daily exercise at 8/Daily exercise at 7/'
must_sync "$T/a.rwo" "412"
has "$T/a.rwo" "Daily exercise at 9" && has "$T/a.rwo" "Daily exercise at 7" ||
  fail "after a 412 A lost a version: $(cat "$T/err")"
grep -q "conflict:" "$T/err" || fail "the change found by the 412 was not told as a conflict"

# HTTPS with a certificate nobody signed: refused, nothing changed.
stop_radicale
RADICALE_PORT=""
start_radicale https || exit 1
cp "$T/a.rwo" "$T/a.before"
sync "$T/a.rwo" "$BASE/alice/zel/"
[ $? = 1 ] || fail "a self-signed certificate did not end with 1"
grep -q "сертификат сервера отвергнут" "$T/err" || fail "the refused certificate was not told: $(cat "$T/err")"
cmp -s "$T/a.rwo" "$T/a.before" || fail "a refused certificate changed the table"
# Plain http to another computer is refused before anything is sent.
sync "$T/a.rwo" "http://192.0.2.1/alice/zel/"
[ $? = 2 ] && grep -q "только для сервера на этом компьютере" "$T/err" || fail "plain http to another host was not refused"

if [ "$failures" -gt 0 ]; then echo "$failures failed"; exit 1; fi
echo "caldav sync: two computers, a phone and the faults agree"
