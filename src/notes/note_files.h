// Quick notes on disk: the running notes file (newest note on top, each
// under a header line), notes saved under their subject in the notes
// folder, and the divider put between pieces caught one after another.
// Texts are in the edition's code page; paths are UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "seam/os_seam.h"

namespace zel {

// The divider when no divider file gives another: an empty line.
inline constexpr std::string_view kDefaultDivider = "\r\n\r\n";

// The divider file's whole content, byte for byte; the default when the
// file is missing or cannot be read.
std::string LoadDivider(OsSeam& os, const std::string& path);

// "=2005/03/07 - 09:05    > shopping": the filing minute and the subject.
std::string NoteHeader(const LocalTime& now, std::string_view subject);
// The note with a space in front of every line (so that no note line can
// start with "=" and pass for a header), then a line end.
std::string NoteBlock(std::string_view note);

// Files the note on top of the running notes file: header, block, then the
// old content byte for byte, written to `tempFile` and put in place of the
// old file in one step. A file
// that is missing counts as empty; one that exists but cannot be read is
// reported and left alone. Each failed step is reported; true on failure
// (the old file is then untouched).
bool FileNoteOnTop(OsSeam& os, const std::string& notesFile, const std::string& tempFile,
                   std::string_view header, std::string_view note);

// Subjects no note may be saved under: an empty one, one holding a
// character Windows refuses in a name (+ % ? / | \ * < > " and the ":" that
// would name an alternate stream of another file), or a device name (NUL,
// CON, PRN, AUX, COM1-9, LPT1-9, with any extension).
bool IsRefusedNoteName(std::string_view subject);
// folder + subject + ".txt"; `folder` ends in a backslash.
std::string NamedNotePath(const std::string& folder, std::string_view subject);

// How a note is saved under its subject.
enum class NamedSave {
  New,        // no file of that name yet
  Overwrite,  // the user chose to replace it
  Append,     // the user chose to add to it, after `separator`
};
// Writes the note (no final line end) in one step: a failed save leaves the
// file as it was. Reports each failed step; true on failure.
bool SaveNamedNote(OsSeam& os, const std::string& path, std::string_view note, NamedSave how,
                   std::string_view separator);

}  // namespace zel
