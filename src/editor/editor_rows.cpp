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
  if (filter >= kFilterPeriod && filter <= kFilterPeriod + 10) return e.Period == filter - kFilterPeriod;
  if (filter >= kFilterAction && filter <= kFilterAction + 16) return e.Action == filter - kFilterAction;
  if (filter >= kFilterCategory && filter <= kFilterCategory + 10)
    return e.Category == filter - kFilterCategory;
  return true;
}

std::vector<int> FilterSlots(const EditorView& view, int filter, const TWorkRecord& work) {
  std::vector<int> slots;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TEventRec& e = work.Events[slot - 1];
    if (e.Slot != 0 && PassesFilter(view, filter, e)) slots.push_back(slot);
  }
  return slots;
}

std::string ActionName(const EditorView& view, int code) {
  if (code >= 0 && code < 10) return view.MelodyNames[static_cast<size_t>(code)];
  const auto& names = TextsOf(view.Edition).ActionNames;
  if (code >= 10 && code < 10 + static_cast<int>(names.size()))
    return names[static_cast<size_t>(code - 10)];
  return std::to_string(code);
}

std::array<std::string, kEditorColumns> CellTexts(const EditorView& view, const TEventRec& e) {
  const Texts& t = TextsOf(view.Edition);
  const auto yesNo = [&](std::uint8_t flag) { return t.NoYesTexts[IsSet(flag) ? 1 : 0]; };
  std::array<std::string, kEditorColumns> cells;
  cells[0] = (IsSet(e.Disabled) ? "[X] " : "") + e.Message.Get();
  cells[1] = std::to_string(e.Year) + "/" + TwoDigits(e.Month) + "/" + TwoDigits(e.Day) + " - " +
             HourText(view.Edition, view.TwelveHour, e.Hour) + ":" + TwoDigits(e.Minute);
  cells[2] = NameOrNumber(t.PeriodNames, e.Period);
  cells[3] = std::to_string(e.Cycle);
  cells[4] = std::to_string(e.Duration);
  cells[5] = NameOrNumber(t.CategoryNames, e.Category);
  cells[6] = ActionName(view, e.Action);
  cells[7] = e.FileName.Get();
  cells[8] = yesNo(e.DeleteAfterUse);
  cells[9] = yesNo(e.Disabled);
  cells[10] = yesNo(e.RealTime);
  cells[11] = yesNo(e.Influence);
  cells[12] = yesNo(e.ShowMessage);
  return cells;
}

}  // namespace zel
