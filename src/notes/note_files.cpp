/*
 * Reads and writes the quick-notes files through the OsSeam: the divider file, the running notes
 * file that each new note goes on top of, and notes saved under their subject. NoteHeader and
 * NoteBlock build the text that FileNoteOnTop writes. Every write goes through SaveWholeFile with
 * its own error labels, and the running file also uses a temp file. When a needed read fails,
 * ReportFileError reports it and nothing is written.
 */
#include "notes/note_files.h"

#include <cerrno>

#include "toolkit/file_error.h"
#include "toolkit/file_utils.h"
#include "toolkit/text_utils.h"
#include "toolkit/whole_file.h"

namespace zel {
namespace {

// 0, or the system's error when the file could not be read whole.
int ReadWhole(OsSeam& os, const std::string& path, std::string& out) {
  int error = 0;
  // When ReadFileBytes returns true the result is 0; otherwise it is the code that ReadFileBytes
  // stored through the pointer.
  return ReadFileBytes(os, path, out, &error) ? 0 : error;
}

}  // namespace

std::string LoadDivider(OsSeam& os, const std::string& path) {
  std::string bytes;
  // A missing file and an unreadable file both give the default divider. An existing empty file
  // reads fine and gives an empty divider, so pieces are then joined with nothing between them.
  if (!IsFilePresent(os, path) || ReadWhole(os, path, bytes) != 0) return std::string(kDefaultDivider);
  return bytes;
}

std::string NoteHeader(const LocalTime& now, std::string_view subject) {
  char text[64];
  std::snprintf(text, sizeof text, "=%d/%02d/%02d - %02d:%02d    > ", now.Year, now.Month, now.Day,
                now.Hour, now.Minute);
  return text + std::string(subject);
}

std::string NoteBlock(std::string_view note) {
  // The leading space indents the first line, and each '\n' adds one for the next line. For
  // example, "a\nb" becomes " a\n b\r\n". The reserve allows one extra space per 32 characters as
  // a guess at the line count.
  std::string block = " ";
  block.reserve(note.size() + note.size() / 32 + 3);
  for (char c : note) {
    block += c;
    if (c == '\n') block += ' ';
  }
  return block + "\r\n";
}

bool FileNoteOnTop(OsSeam& os, const std::string& notesFile, const std::string& tempFile,
                   std::string_view header, std::string_view note) {
  std::string old;
  if (IsFilePresent(os, notesFile)) {
    // A file that is there but locked or unreadable is never taken for an
    // empty one: that would file the note over the user's notes.
    if (const int code = ReadWhole(os, notesFile, old))
      return ReportFileError(os, code, "[Flash Read Work File]");
  }
  std::string data;
  data.reserve(header.size() + note.size() + old.size() + note.size() / 32 + 8);
  // The order is header, CRLF, indented note, then the old content unchanged, so the newest note
  // is always first.
  data.append(header).append("\r\n").append(NoteBlock(note)).append(old);
  return SaveWholeFile(os, notesFile, data,
                       {"[Flash Rewrite Temp File]", "[Flash Write Temp File]",
                        "[Flash Close Temp File]", true, tempFile});
}

bool IsRefusedNoteName(std::string_view subject) {
  // The device-name test sees the subject only after TrimText, so surrounding spaces do not hide a
  // device name.
  return IsBadFileName(subject) || subject.find(':') != std::string_view::npos ||
         IsDeviceName(TrimText(subject));
}

std::string NamedNotePath(const std::string& folder, std::string_view subject) {
  return folder + std::string(subject) + ".txt";
}

bool SaveNamedNote(OsSeam& os, const std::string& path, std::string_view note, NamedSave how,
                   std::string_view separator) {
  // New and Overwrite write the note as it is and differ only in the label of the first error.
  switch (how) {
    case NamedSave::New:
      return SaveWholeFile(os, path, note,
                           {"Flash Text File [ReWrite2]", "Flash Text File [Write]",
                            "Flash Text File [Close]", true});
    case NamedSave::Overwrite:
      return SaveWholeFile(os, path, note,
                           {"Flash Text File [ReWrite1]", "Flash Text File [Write]",
                            "Flash Text File [Close]", true});
    case NamedSave::Append: break;
  }
  std::string data;
  // Append rebuilds the whole file as old content, separator and note. If the read fails, the
  // failure is reported and nothing is written.
  if (const int code = ReadWhole(os, path, data))
    return ReportFileError(os, code, "Flash Text File [Append]");
  data.append(separator).append(note);
  return SaveWholeFile(os, path, data,
                       {"Flash Text File [Append]", "Flash Text File [Write]",
                        "Flash Text File [Close]", true});
}

}  // namespace zel
