#!/usr/bin/env python3
"""The calendar of a phone, as a third CalDAV client that is not the
program: Debian's python3-caldav on one collection of the test's Radicale.
  phone.py URL USER PASSWORD make-calendar NAME   (URL: .../USER/NAME/)
  phone.py URL USER PASSWORD add UID SUMMARY YYYYMMDDTHHMM [RRULE]
  phone.py URL USER PASSWORD change UID SUMMARY
  phone.py URL USER PASSWORD delete UID
  phone.py URL USER PASSWORD uid-of SUMMARY
  phone.py URL USER PASSWORD summaries          (one SUMMARY a line, sorted)
  phone.py URL USER PASSWORD dump FILE.ics      (every event in one file)
"""
import sys

import caldav
import icalendar


def main():
    url, user, password, what, *args = sys.argv[1:]
    client = caldav.DAVClient(url=url, username=user, password=password)
    if what == "make-calendar":
        root = caldav.DAVClient(url=url.split(f"/{user}/")[0] + "/", username=user, password=password)
        root.principal().make_calendar(name=args[0], cal_id=args[0])
        return
    calendar = caldav.Calendar(client=client, url=url)
    if what == "add":
        uid, summary, start = args[:3]
        rule = f"RRULE:{args[3]}\r\n" if len(args) > 3 else ""
        calendar.save_event(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//test//EN\r\nBEGIN:VEVENT\r\n"
            f"UID:{uid}\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:{start}00\r\n{rule}"
            f"SUMMARY:{summary}\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
    elif what == "change":
        event = calendar.event_by_uid(args[0])
        event.icalendar_component["SUMMARY"] = args[1]
        event.save()
    elif what == "delete":
        calendar.event_by_uid(args[0]).delete()
    elif what == "uid-of":
        for e in calendar.events():
            if str(e.icalendar_component.get("SUMMARY", "")) == args[0]:
                print(e.icalendar_component["UID"])
    elif what == "summaries":
        names = [str(e.icalendar_component.get("SUMMARY", "")) for e in calendar.events()]
        print("\n".join(sorted(names)))
    elif what == "dump":
        out = icalendar.Calendar()
        out.add("version", "2.0")
        for e in calendar.events():
            for part in icalendar.Calendar.from_ical(e.data).walk("VEVENT"):
                out.add_component(part)
        with open(args[0], "wb") as f:
            f.write(out.to_ical())
    else:
        sys.exit(f"unknown: {what}")


main()
