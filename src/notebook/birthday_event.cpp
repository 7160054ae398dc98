/*
 * Turns a person's birthday field into a yearly anniversary event, and for the person dialog
 * reports a field that gives no date.
 */
#include "notebook/birthday_event.h"

#include <string>

#include "core/app_core.h"
#include "toolkit/codepage.h"
#include "resources/texts.h"
#include "events/calendar.h"
#include "toolkit/text_utils.h"

namespace zel {
std::optional<TEventRec> BirthdayEventOf(Edition edition, const TPeopleRecord& person) {
  const std::string& date = person.Fields[kPersonBirthday];
  // The digits are read at positions 0-9 below, and a shorter field cannot hold them.
  if (date.size() < 10) return std::nullopt;
  TEventRec e{};
  ResetEvent(e);
  const std::string_view d(date);
  // Substrings 0-3, 5-6 and 8-9 are read: "1980/12/31" gives 1980, 12 and 31, and a true answer
  // from SetDate ends in nullopt.
  if (SetDate(e, TextToIntOr(d.substr(0, 4), -1), TextToIntOr(d.substr(5, 2), -1),
              TextToIntOr(d.substr(8, 2), -1)))
    return std::nullopt;
  e.Period = kPeriodJubilee;
  e.DeleteAfterUse = 0;
  e.ShowMessage = kTrue;
  const std::string& shown = person.Fields[kPersonDisplayAs];
  // The display name wins. Without one, name and surname are joined by a blank.
  const std::string name = !shown.empty() ? shown
                                          : person.Fields[kPersonName] + " " +
                                                person.Fields[kPersonSurname];
  e.Message.Set(TextsOf(edition).BirthdayPrefix + name);  // cut to the message's 100 characters
  return e;
}

std::optional<TEventRec> MakeBirthdayEvent(AppCore& app, const TPeopleRecord& person,
                                           WindowRef owner) {
  std::optional<TEventRec> e = BirthdayEventOf(app.Edition, person);
  if (!e) {
    const Texts& t = TextsOf(app.Edition);
    app.Os.ShowMessage(owner, t.BirthdayDateError, t.AppCaption, kMbIconError);
  }
  return e;
}

}  // namespace zel
