/*
 * Decides which event slots the editor lists under a filter number and what text each column shows
 * for an event. Exact filter numbers are matched first, then the period, action and category
 * ranges. Any other number lists every event. The column table is built once, and CellTexts reads
 * it for each row.
 */
#include "editor/editor_rows.h"

#include "events/calendar.h"
#include "events/occurrence.h"
#include "resources/texts.h"

namespace zel {
namespace {

bool IsSet(std::uint8_t flag) { return flag != 0; }

}  // namespace

bool PassesFilter(const EditorView& view, int filter, const TEventRec& e) {
  switch (filter) {
    case kFilterToday: return IsDueSomeMinuteOf(view.Edition, e, view.Today);
    case kFilterTomorrow: {
      TEventRec tomorrow;
      // AddDay writes the day after view.Today into the local record.
      AddDay(view.Today, tomorrow);
      return IsDueSomeMinuteOf(view.Edition, e, tomorrow);
    }
    case kFilterDay: return IsDueSomeMinuteOf(view.Edition, e, view.DayFilter);
    case kFilterDelete: return IsSet(e.DeleteAfterUse);
    case kFilterDisabled: return IsSet(e.Disabled);
    case kFilterRealTime: return IsSet(e.RealTime);
    case kFilterInfluence: return IsSet(e.Influence);
    case kFilterShowMessage: return IsSet(e.ShowMessage);
    default: break;
  }
  // A range filter maps back to a field value: filter 305 lists the events with action 5, and
  // filter 403 those with category 3.
  if (filter >= kFilterPeriod && filter < kFilterPeriod + kPeriodKinds) return e.Period == filter - kFilterPeriod;
  if (filter >= kFilterAction && filter <= kFilterAction + 16) return e.Action == filter - kFilterAction;
  if (filter >= kFilterCategory && filter <= kFilterCategory + 10)
    return e.Category == filter - kFilterCategory;
  // Filter 100, filter 2000 and any other number without a rule let every event through.
  return true;
}

std::vector<int> FilterSlots(const EditorView& view, int filter, const TWorkRecord& work) {
  std::vector<int> slots;
  // Slots come out in ascending order, and empty slots (Slot 0) are left out.
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TEventRec& e = work.Events[slot - 1];
    if (e.Slot != 0 && PassesFilter(view, filter, e)) slots.push_back(slot);
  }
  return slots;
}

std::string ActionName(const EditorView& view, int code) {
  // Codes 0..9 name the ten melodies, and codes from 10 up take the edition's action texts (code
  // 12 gives ActionNames[2]). Any other code, including a negative one, shows as its number.
  if (code >= 0 && code < 10) return view.MelodyNames[static_cast<size_t>(code)];
  const auto& names = TextsOf(view.Edition).ActionNames;
  if (code >= 10 && code < 10 + static_cast<int>(names.size()))
    return names[static_cast<size_t>(code - 10)];
  return std::to_string(code);
}

namespace {

std::string YesNo(const EditorView& view, std::uint8_t flag) {
  return TextsOf(view.Edition).NoYesTexts[IsSet(flag) ? 1 : 0];
}

// One instance per flag member, so all five flag columns share one body that picks the yes or no
// text.
template <std::uint8_t TEventRec::*Flag>
std::string FlagCell(const EditorView& view, const TEventRec& e) {
  return YesNo(view, e.*Flag);
}

}  // namespace

const std::array<EditorColumn, kEditorColumns>& EditorColumns() {
  using V = const EditorView&;
  using E = const TEventRec&;
  // Built once, on first use, through thread-safe static initialisation. A disabled event's
  // message gets an "[X] " prefix, and the last five columns follow the order of filters 500..504.
  static const std::array<EditorColumn, kEditorColumns> columns = {{
      {150, [](V, E e) { return (IsSet(e.Disabled) ? "[X] " : "") + e.Message.Get(); }},
      {120,
       [](V v, E e) {
         return std::to_string(e.Year) + "/" + TwoDigits(e.Month) + "/" + TwoDigits(e.Day) +
                " - " + HourText(v.Edition, v.TwelveHour, e.Hour) + ":" + TwoDigits(e.Minute);
       }},
      {100, [](V v, E e) { return NameOrNumber(TextsOf(v.Edition).PeriodNames, e.Period); }},
      {50, [](V, E e) { return std::to_string(e.Cycle); }},
      {50, [](V, E e) { return std::to_string(e.Duration); }},
      {100, [](V v, E e) { return NameOrNumber(TextsOf(v.Edition).CategoryNames, e.Category); }},
      {100, [](V v, E e) { return ActionName(v, e.Action); }},
      {50, [](V, E e) { return e.FileName.Get(); }},
      {18, FlagCell<&TEventRec::DeleteAfterUse>},
      {18, FlagCell<&TEventRec::Disabled>},
      {18, FlagCell<&TEventRec::RealTime>},
      {18, FlagCell<&TEventRec::Influence>},
      {18, FlagCell<&TEventRec::ShowMessage>},
  }};
  return columns;
}

std::array<std::string, kEditorColumns> CellTexts(const EditorView& view, const TEventRec& e) {
  std::array<std::string, kEditorColumns> cells;
  // The cells are filled in column order, so cells[c] is the text of EditorColumns()[c].
  for (size_t c = 0; c < cells.size(); ++c) cells[c] = EditorColumns()[c].Cell(view, e);
  return cells;
}

}  // namespace zel
