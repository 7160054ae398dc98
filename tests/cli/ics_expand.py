#!/usr/bin/env python3
"""Reads an exported iCalendar file with Debian's python3-icalendar, expands
every event that is not cancelled with python3-dateutil over FROM..TO (both
inclusive) and prints one line per occurrence: "YYYY-MM-DD HH:MM SLOT WHAT",
WHAT being "main" or "eve" (an anniversary's eve companion). Also checks
that each SUMMARY reads back as the text given for its slot.
Usage: ics_expand.py FILE.ics FROM TO [SLOT=TEXT ...]"""
import datetime
import sys

import icalendar
from dateutil import rrule


def as_list(value):
    if value is None:
        return []
    return value if isinstance(value, list) else [value]


def main():
    path, first, last = sys.argv[1:4]
    texts = dict(arg.split("=", 1) for arg in sys.argv[4:])
    fmt = "%Y-%m-%d %H:%M"
    start = datetime.datetime.strptime(first, fmt)
    end = datetime.datetime.strptime(last, fmt)
    with open(path, "rb") as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    out = []
    for event in calendar.walk("VEVENT"):
        uid = str(event["UID"])
        what = "eve" if uid.endswith("-eve") else "main"
        slot = uid[len("zelmora-event-"):].split("-")[0]
        summary = str(event.get("SUMMARY", ""))
        if what == "main" and slot in texts and summary != texts[slot]:
            sys.exit(f"slot {slot}: SUMMARY {summary!r}, want {texts[slot]!r}")
        if str(event.get("STATUS", "")).upper() == "CANCELLED":
            continue
        dtstart = event.decoded("DTSTART")
        if dtstart.tzinfo is not None:
            sys.exit(f"slot {slot}: DTSTART is not floating local time")
        excluded = {d.dt for ex in as_list(event.get("EXDATE")) for d in ex.dts}
        if "RRULE" in event:
            rule = rrule.rrulestr(event["RRULE"].to_ical().decode(), dtstart=dtstart)
            times = rule.between(start, end, inc=True)
            # RFC 5545: DTSTART is the first occurrence; the rule must say so too.
            if dtstart not in rule[:1]:
                sys.exit(f"slot {slot}: the rule does not start at DTSTART")
        else:
            times = [dtstart] if start <= dtstart <= end else []
        for t in times:
            if t not in excluded:
                out.append(f"{t.strftime(fmt)} {slot} {what}")
    print("\n".join(sorted(out)))


main()
