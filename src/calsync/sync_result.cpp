/*
 * Turns a sync report into the short line shown to the user, built from the edition's
 * SyncResultTexts: the time as two-digit hour and minute, then either the stop reason or four
 * labelled counts.
 */
#include "calsync/sync_result.h"

#include "events/calendar.h"
#include "resources/texts.h"
#include "toolkit/codepage.h"

namespace zel {

std::string SyncResultText(Edition edition, const TSyncReport& r, const TEventRec& when) {
  const auto& t = TextsOf(edition).SyncResultTexts;
  std::string text = TwoDigits(when.Hour) + ":" + TwoDigits(when.Minute) + " ";
  if (r.Stopped) return text + t[7] + " " + FromUtf8(edition, r.StopReason);
  auto count = [&](int i, std::size_t n) { return t[i] + " " + std::to_string(n); };
  // Removals on the server and removals here share one count, so 2 and 1 show as 3.
  return text + t[2] + " " + count(3, std::size_t(r.Sent)) + ", " + count(4, std::size_t(r.Received)) +
         ", " + count(5, std::size_t(r.RemovedOnServer + r.RemovedHere)) + ", " +
         count(6, r.Conflicts.size());
}

std::string SyncIdleText(Edition edition, bool serverSet) {
  return TextsOf(edition).SyncResultTexts[serverSet ? 1 : 0];
}

}  // namespace zel
