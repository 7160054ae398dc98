/*
 * Loads and saves the clock bar's format text and expands it into the bar's text. FormatClock
 * copies plain characters and replaces each "%" with a letter and a width digit by the current
 * date, time or count from the app core, where the width chooses padding or truncation.
 */
#include "mainwin/clock_format.h"

#include "core/app_core.h"
#include "resources/texts.h"
#include "toolkit/whole_file.h"
#include "events/calendar.h"

namespace zel {

void LoadClockFormat(AppCore& app) {
  std::string bytes;
  if (!ReadFileBytes(app.Os, app.Paths.ClockFormatFile, bytes)) {
    app.ClockFormat = std::string(kDefaultClockFormat);
    return;
  }
  // Only the first line is kept; with no CR or LF, npos makes substr take the whole file.
  size_t end = bytes.find_first_of("\r\n");
  app.ClockFormat = bytes.substr(0, end);
}

bool SaveClockFormat(AppCore& app, std::string_view text) {
  const SaveSteps steps{"[ReWrite Fmt File]", "[Write Fmt File]", "[Close Fmt File]", true};
  return SaveWholeFile(app.Os, app.Paths.ClockFormatFile, text, steps);
}

std::string ClockHourText(const AppCore& app, int hour) {
  if (app.TwelveHour()) {
    // 12-hour form maps 0 and 12 to "12" and 13..23 to 1..11, so 13 gives "1".
    if (hour == 0 || hour == 12) return "12";
    if (hour > 12) return std::to_string(hour - 12);
  }
  return std::to_string(hour);
}

namespace {
std::string FirstChars(const std::string& name, int width) {
  return width == 0 ? name : name.substr(0, static_cast<size_t>(width));
}
}  // namespace

std::string FormatClock(const AppCore& app, std::string_view f) {
  const Texts& t = TextsOf(app.Edition);
  const TToday today = app.Today();
  const TEventRec& now = today.Now;
  std::string out;
  size_t i = 0;
  while (i < f.size()) {
    if (f[i] != '%') {
      out.push_back(f[i++]);
      continue;
    }
    // A "%" with fewer than two characters after it, or with a non-digit width below, ends the
    // expansion and drops the rest.
    if (f.size() - i < 3) break;
    const char code = f[i + 1], wch = f[i + 2];
    if (wch < '0' || wch > '9') break;
    const int w = wch - '0';
    switch (code) {
      case 'h': {
        std::string h = ClockHourText(app, now.Hour);
        // Only width 2 pads, for example 9 becomes "09"; any other width gives the bare hour.
        out += (w == 2 && h.size() == 1) ? "0" + h : h;
        break;
      }
      case 'm':
        // Widths other than 0 and 2 write nothing, but the three characters are still consumed.
        if (w == 0) out += std::to_string(now.Minute);
        else if (w == 2) out += TwoDigits(now.Minute);
        break;
      case 'd':
        if (w == 0) out += std::to_string(now.Day);
        else if (w == 2) out += TwoDigits(now.Day);
        break;
      case 'n':
        if (w == 0) out += std::to_string(now.Month);
        else if (w == 2) out += TwoDigits(now.Month);
        break;
      case 'y':
        // For 2024, width 1 gives "4", width 2 gives "24" and width 4 gives "2024".
        if (w == 1) out += std::to_string(now.Year % 10);
        else if (w == 2) out += TwoDigits(now.Year % 100);
        else if (w == 4) out += std::to_string(now.Year);
        break;
      // Width 0 keeps the whole name; otherwise the first w bytes, so "%N3" shortens a month name
      // to three.
      case 'N': out += FirstChars(NameOrNumber(t.MonthNames, long(now.Month) - 1), w); break;
      case 'w': out += FirstChars(NameOrNumber(t.DayNames, long(Weekday(now)) - 1), w); break;
      // Hours 0 through 12 take the first mark, so noon takes the same mark as the morning.
      case 'a': out += now.Hour <= 12 ? t.AmPmMarks[0] : t.AmPmMarks[1]; break;
      case 'c':
        if (w == 0) out += std::to_string(today.EventsToday);
        break;
      default:
        // Not a code: the "%" disappears and the letter is plain text.
        ++i;
        continue;
    }
    // A recognised code always spans three characters, such as "%m2".
    i += 3;
  }
  return out;
}

}  // namespace zel
