/*
 * Zeroes a whole record, lets ResetEvent set its defaults, then overwrites the date, time, period,
 * action and slot. The narrowing casts check nothing, so out-of-range values wrap into the field's
 * width.
 */
#include "support/make_event.h"

#include "toolkit/codepage.h"

namespace zel::test {

TEventRec MakeEvent(int year, int month, int day, int hour, int minute, int period, int action,
                    std::string_view message, int slot) {
  TEventRec e{};  // every byte clear, those past each text's length too
  ResetEvent(e);
  e.Year = static_cast<std::uint16_t>(year);
  e.Month = static_cast<std::uint8_t>(month);
  e.Day = static_cast<std::uint8_t>(day);
  e.Hour = static_cast<std::uint8_t>(hour);
  e.Minute = static_cast<std::uint8_t>(minute);
  e.Period = static_cast<std::uint8_t>(period);
  e.Action = static_cast<std::uint8_t>(action);
  e.Slot = static_cast<std::uint16_t>(slot);
  // An empty message leaves Message and ShowMessage as ResetEvent set them.
  if (!message.empty()) {
    e.Message.Set(Utf8ToCp1251(message));
    e.ShowMessage = kTrue;
  }
  return e;
}

}  // namespace zel::test
