// Which events the event editor lists, and what its cells say. The window
// only draws what this decides.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "editor/editor_commands.h"
#include "events/event_record.h"
#include "resources/texts.h"
#include "toolkit/edition.h"

namespace zel {

inline constexpr int kEditorColumns = 13;
static_assert(kPeriodKinds == std::tuple_size_v<decltype(Texts::PeriodNames)>,
              "every periodicity kind has its name");
static_assert(kEditorColumns == std::tuple_size_v<decltype(Texts::EditorColumnNames)>,
              "every column has its name in the text table");

// What the filters and cells read besides the event.
struct EditorView {
  zel::Edition Edition = zel::Edition::Russian;
  bool TwelveHour = false;
  TEventRec Today{};     // its date is the "Today" filter's day
  TEventRec DayFilter{}; // its date is the day filter's (103) day
  // Names of the action codes 0..9 (the melody library's), code-page bytes.
  std::array<std::string, 10> MelodyNames;
};

// Whether an event in use passes filter `filter`. "Today", "Tomorrow" and the
// day filter list the events that fall due at some minute of that day
// (never a disabled one); the other filters read one field; unknown numbers
// pass everything.
bool PassesFilter(const EditorView& view, int filter, const TEventRec& e);

// The slots in use that pass the filter, in slot order.
std::vector<int> FilterSlots(const EditorView& view, int filter, const TWorkRecord& work);

// The list's columns in order: the name is the text table's
// EditorColumnNames at the same index, the width in pixels, and the cell's
// text in the edition's code page. A code or a date field outside its table
// (a damaged work file) shows as its number.
struct EditorColumn {
  int Width;
  std::string (*Cell)(const EditorView& view, const TEventRec& e);
};
const std::array<EditorColumn, kEditorColumns>& EditorColumns();

// The thirteen cell texts of a row.
std::array<std::string, kEditorColumns> CellTexts(const EditorView& view, const TEventRec& e);

// The name of an action code: 0..9 the melody names, 10..16 the table's.
std::string ActionName(const EditorView& view, int code);

}  // namespace zel
