// The shared text table: every fixed user-visible text that several windows
// use, one set per edition, held in the edition's code page (Windows-1251 for
// the Russian edition). Code refers to a text by its name and index only.
// An entry the English edition lacks is an empty text.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/edition.h"

namespace zel {

// How many sentences the calendar sync has.
inline constexpr std::size_t kSyncSentenceCount = 43;

struct Texts {
  std::string AppCaption;
  std::string FileErrorPrefix;
  std::array<std::string, 2> NoYesTexts;
  std::array<std::string, 2> CancelOkTexts;
  std::array<std::string, 12> MonthNames;
  std::array<std::string, 2> WeekLetters;
  std::array<std::string, 7> DayNames;
  std::string EventsLabel;
  std::array<std::string, 11> PeriodNames;
  std::array<std::string, 7> ActionNames;  // action codes 10..16
  std::array<std::string, 11> CategoryNames;
  std::array<std::string, 5> EditorMenuNames;
  std::array<std::string, 7> EditorFilterNames;
  std::array<std::string, 3> EditorEditNames;
  std::array<std::string, 5> EditorFileNames;
  std::array<std::string, 5> EditorFlagNames;
  std::string EventDialogCaption;
  std::array<std::string, 13> EditorColumnNames;
  std::string LimitMessage;
  std::string OutdatedQuestion;
  std::string CdPlayerError;
  std::string ExitQuestion;
  std::string LookHereText;
  std::string EditorCaption;
  std::string DeleteEventsQuestion;
  std::string FlashCaption;
  std::string FlashAccumulateText;
  std::string FileExistsQuestion;
  std::string BadNoteName;         // a subject no note may be saved under
  std::string NoteLosesCharacters; // the note holds characters the code page lacks
  std::string RichEditError;
  std::string ErrorCaption;
  std::string ShutdownWarning;
  std::string RebootWarning;
  std::array<std::string, 9> SettingsPages;
  std::array<std::string, 31> HotkeyCommandNames;  // 10..30 empty
  std::array<std::string, 4> NotebookFilterNames;
  std::array<std::string, 5> NotebookMenuNames;
  std::array<std::string, 4> NotebookViewNames;
  std::array<std::string, 6> NotebookEditNames;
  std::array<std::string, 5> NotebookFileNames;
  std::array<std::string, 36> PersonFieldNames;
  std::array<std::string, 19> OrgFieldNames;
  std::string ChooseCategoryText;
  std::array<std::string, 2> AmPmMarks;
  std::string DefaultClockFormat;

  std::string JubileeEvePrefix;   // history prefix of an anniversary eve
  std::string NotAllImported;     // the exchange's failure warning
  std::string NotICalendarFile;   // an iCalendar import of another kind of file
  std::string NothingExported;    // the selection was gone by the time of the export

  // The help window and the hotkeys' refusal.
  std::string HelpCaption;
  std::string HelpCloseText;
  std::string HelpOnlineText;
  std::string HotkeyRefusalText;  // the command's name follows

  // The settings window.
  std::string SettingsCaption;
  std::string SettingsVersion;
  std::array<std::string, 2> AboutButtons;    // home page, mail to the author
  std::array<std::string, 3> InstallButtons;  // autostart on, off, uninstall
  std::string UninstallQuestion;
  std::array<std::string, 7> UninstallBoxes;  // in the order of the uninstall choices
  std::string UninstallRunText;
  std::string PlaySyncText;
  std::string ChooseLibraryText;
  std::string PurgeSoundsText;
  std::string PurgeSoundsQuestion;
  std::array<std::string, 3> ShutdownBoxes;  // force reboot, force shutdown, power off
  std::string HotkeyOnText;
  std::string ApplyHotkeysText;
  std::string DefaultActionText;
  std::string TwelveHourText;
  std::string SundayFirstText;
  std::string ClockFormatLabel;  // Russian edition only
  std::string BarWidthLabel;     // Russian edition only
  std::string LibraryExistsQuestion;
  std::string LibraryExistsCaption;
  std::string LibraryReplaceFailed;
  std::string LibraryNotUsable;   // the file's path follows
  std::string LibraryCopyFailed;  // the file's path follows
  // Where autostart went: the machine's key, the user's key (the machine's
  // refused), neither.
  std::array<std::string, 3> AutostartPlaces;
  std::string AutostartOffText;
  // The uninstall that did nothing: the events could not be saved; the
  // batch could not be written (its path follows); a folder the user may
  // not change (its path follows, then the second text).
  std::string UninstallSaveFailed;
  std::string UninstallBatchFailed;
  std::array<std::string, 2> UninstallFolderRefused;

  // The event editor's questions and messages.
  std::string ImportReplaceQuestion;
  std::string InformationCaption;
  std::string InformationCount;  // the number of events follows
  std::string InformationFile;   // the work file's path follows
  std::string ExchangeDialogOpen;
  std::string ExportOntoOwnFile;

  // A damaged data file that could not be copied aside: the file's name,
  // then where the copy should have gone, then what follows.
  std::array<std::string, 3> NotKeptAsideTexts;
  // Files that could not come along to the user's data folder: their names
  // follow the first text, the folder the second.
  std::array<std::string, 2> NotCopiedTexts;

  // The uninstaller: a path the command line's code page cannot hold
  // follows the first text.
  std::array<std::string, 2> BatchPathTexts;

  // The birthday event: its message's prefix (the name follows), and the
  // message for a birthday that is no date.
  std::string BirthdayPrefix;
  std::string BirthdayDateError;

  // The address book's files: people, then organizations.
  std::array<std::string, 2> BookSaveFailed;
  std::array<std::string, 2> BookLoadFailed;
  // The backup's path follows the first text.
  std::array<std::string, 2> BackupFailedTexts;

  // The notebook and its record dialogs.
  std::string NotebookCaption;
  std::string PersonCaption;
  std::string OrgCaption;
  std::array<std::string, 2> ListFullTexts;  // people, organizations; the limit follows
  std::string DeleteRecordsQuestion;         // the number follows
  std::string SaveListAsQuestion;
  std::string ReplaceListQuestion;
  std::string ReplaceListWarning;
  std::string JoinListQuestion;
  std::string LoadFromFileFailed;  // the file's name follows
  std::string JoinFromFileFailed;  // the file's name follows
  std::string SaveIntoFileFailed;  // the file's name follows
  std::string SaveOwnFileFailed;   // the address-book file's name follows
  std::string SaveSelectedFailed;
  // The information box: people, file, count, then organizations.
  std::array<std::string, 4> BookInfoTexts;
  std::string RecordDialogOpen;    // a file command waits for the dialogs to close
  std::string RecordsKeptOpen;     // the names of the records follow
  std::string EventDialogBusy;     // the birthday met an open event dialog

  // The event dialog's action files.
  std::string SoundFilesFull;
  std::string IoErrorCaption;  // a failed step of making an action file
  std::string BatchNameCaption;
  std::string BatchNameRule;
  std::string DeleteFileQuestion;  // the file's name follows
  std::string DeleteFileCaption;

  // The program's own sound recorder.
  std::string RecorderCaption;  // the file's name follows
  std::string RecorderRecord;
  std::string RecorderStop;
  std::string RecorderPlay;
  std::string RecorderRecording;  // the seconds follow
  std::string NoRecordingDevice;
  // The settings' calendar page: the address, the user, the password, the
  // interval, the save and "Sync now" buttons, the last result's label.
  std::array<std::string, 7> SyncLabels;
  // The last result: no server, none yet, done (the counts follow), sent,
  // received, deleted, conflicts, stopped (the reason follows).
  std::array<std::string, 8> SyncResultTexts;
  std::string SyncConflictCaption;  // the box that lists the conflicts a pass settled
  std::string SyncSettingsDamaged;  // the damaged file's name follows
  std::string SyncSettingsNotSaved;  // why follows
  // The sync's reasons and reports, with {1}.. to fill (in the order of
  // calsync's SyncSay).
  std::array<std::string, kSyncSentenceCount> SyncSentences;
};

// Numeric constants that go with the texts.
inline constexpr int kEventLimit = 1000;

// The edition's table, built once (thread-safe) from the UTF-8 source texts.
const Texts& TextsOf(Edition edition);

// One text of the table as its source gives it (UTF-8): the member's name,
// the index in an array member (0 for a single text), both editions (English
// nullptr where the English edition has no such entry: it stays empty), and
// the built text in a table.
struct TextSource {
  std::string_view Name;
  std::size_t Index;
  std::size_t Count;  // the member's texts: 1, or the array's size
  const char* Russian;
  const char* English;
  std::function<const std::string&(const Texts&)> Of;
};
// Every text the source gives, in table order. Array entries past the
// given ones are empty in both editions and not listed.
std::vector<TextSource> ListTexts();
// The number of texts a table holds, listed or not.
std::size_t TextSlots();

// A name from a fixed table, or the code as a decimal number when it lies
// outside the table (a code read from a damaged file never indexes past it).
template <size_t N>
std::string NameOrNumber(const std::array<std::string, N>& names, long code) {
  if (code >= 0 && static_cast<size_t>(code) < N) return names[static_cast<size_t>(code)];
  return std::to_string(code);
}

}  // namespace zel
