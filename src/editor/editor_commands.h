// The event editor's command and filter numbers: what its tree items carry
// and what its reload message (1026) takes.
#pragma once

namespace zel {

inline constexpr int kEditorNothing = 0;
inline constexpr int kEditorHelp = 1;
inline constexpr int kEditorExit = 2;
// Filters: 100 and every number without a rule of its own list everything.
inline constexpr int kFilterAll = 100;
inline constexpr int kFilterToday = 101;
inline constexpr int kFilterTomorrow = 102;
inline constexpr int kFilterDay = 103;      // the date of the day the event dialog asked for
inline constexpr int kFilterPeriod = 200;   // + periodicity kind (0..kPeriodKinds-1)
inline constexpr int kFilterAction = 300;   // + action code 0..16
inline constexpr int kFilterCategory = 400; // + category 0..10
inline constexpr int kFilterDelete = 500;   // the five flags, in column order
inline constexpr int kFilterDisabled = 501;
inline constexpr int kFilterRealTime = 502;
inline constexpr int kFilterInfluence = 503;
inline constexpr int kFilterShowMessage = 504;
inline constexpr int kEditorLastFilter = 2000;
inline constexpr int kEditorAdd = 2001;
inline constexpr int kEditorDelete = 2002;
inline constexpr int kEditorSelectAll = 2003;
inline constexpr int kEditorExportAll = 3001;
inline constexpr int kEditorExportSelected = 3002;
inline constexpr int kEditorImportReplace = 3003;
inline constexpr int kEditorImportJoin = 3004;
inline constexpr int kEditorInformation = 3005;

// Whether a number selects a filter (the reload message takes it).
inline bool IsFilterCommand(int command) {
  return command >= kFilterAll && command <= kEditorLastFilter;
}

}  // namespace zel
