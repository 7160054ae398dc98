#include "notebook/address_book_files.h"

#include <string_view>

#include "core/app_core.h"
#include "core/damaged_files.h"
#include "toolkit/codepage.h"
#include "resources/texts.h"
#include "toolkit/whole_file.h"

namespace zel {
namespace {

struct LoadResult {
  bool Failed = false;
  bool LinesLeftOut = false;  // unreadable lines, or lines past a full list
  bool Unreadable = false;    // there, but could not be read at all
};

template <typename List, typename ToLine>
bool SaveList(OsSeam& os, const List& list, const std::string& file, ToLine toLine) {
  os.SetAttributes(file, kAttrArchive);  // a read-only file may be replaced; failure ignored
  std::string text;
  for (const auto& rec : list)
    if (rec.Used) text += toLine(rec) + "\r\n";
  return WriteWholeFile(os, file, text);
}

// strictLines: a line that cannot be read (other than an empty one) makes
// the load fail, after all the others are read.
template <typename Rec, typename Parse, typename Add, typename Clear>
LoadResult LoadList(OsSeam& os, const std::string& file, int maxIcon, bool clearFirst,
                    bool strictLines, Parse parse, Add add, Clear clear) {
  // Reading changes nothing of the file, not even its attributes: it may be
  // a read-only or hidden file of the user's.
  LoadResult r;
  std::string bytes;
  if (!ReadFileBytes(os, file, bytes)) {
    // Only a file that is not there is created; an unreadable one is left be.
    r.Unreadable = os.FileStamp(file) != -1;
    if (r.Unreadable || WriteWholeFile(os, file, "") || !ReadFileBytes(os, file, bytes)) {
      r.Failed = true;
      return r;
    }
  }
  if (clearFirst) clear();
  std::string_view rest(bytes);
  Rec rec;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (parse(line, maxIcon, rec)) {
      if (!line.empty()) {
        r.LinesLeftOut = true;
        if (strictLines) r.Failed = true;
      }
      continue;
    }
    if (add(rec)) {
      r.Failed = true;
      r.LinesLeftOut = true;
      break;
    }
  }
  return r;
}

LoadResult LoadPeople(OsSeam& os, TBoook& book, const std::string& file, int maxIcon,
                      bool clearFirst) {
  return LoadList<TPeopleRecord>(
      os, file, maxIcon, clearFirst, false, LineToPeopleRecord,
      [&](const TPeopleRecord& r) { return AddPeopleRecord(book, r); },
      [&] { ClearPeople(book); });
}

LoadResult LoadOrgs(OsSeam& os, TBoook& book, const std::string& file, int maxIcon,
                    bool clearFirst) {
  return LoadList<TOrgRecord>(
      os, file, maxIcon, clearFirst, true, LineToOrgRecord,
      [&](const TOrgRecord& r) { return AddOrgRecord(book, r); }, [&] { ClearOrgs(book); });
}

// The backup of the file about to be saved. True when the file is there
// and its copy could not be written.
bool Backup(OsSeam& os, const std::string& file, const std::string& backup) {
  std::string bytes;
  if (!ReadFileBytes(os, file, bytes)) return false;
  os.SetAttributes(backup, kAttrArchive);
  return WriteWholeFile(os, backup, bytes);
}

void Tell(AppCore& app, WindowRef owner, const std::string& text) {
  app.Os.ShowMessage(owner, text, TextsOf(app.Edition).AppCaption, kMbIconError);
}

const std::string& OwnFile(const AppCore& app, BookList list) {
  return list == BookList::People ? app.Paths.PeopleFile : app.Paths.OrgFile;
}

template <typename Load>
bool Sync(AppCore& app, TBoook& book, bool save, WindowRef owner, BookList list, Load loadList) {
  const Texts& t = TextsOf(app.Edition);
  const auto index = static_cast<std::size_t>(list);
  if (save && SaveOwnList(app, book, list, owner, t.BookSaveFailed[index])) return true;
  const std::string& file = OwnFile(app, list);
  LoadResult r = loadList();
  // Lines left out, or a file that could not be read at all, are kept before
  // anything can write over them.
  if (r.LinesLeftOut || r.Unreadable) KeepAsideOrTell(app, file);
  if (r.Failed) Tell(app, owner, t.BookLoadFailed[index]);
  return !r.Failed;
}

}  // namespace

bool SaveOwnList(AppCore& app, TBoook& book, BookList list, WindowRef owner,
                 const std::string& failedText) {
  const Texts& t = TextsOf(app.Edition);
  const bool people = list == BookList::People;
  const std::string& file = OwnFile(app, list);
  const std::string& backup = people ? app.Paths.PeopleBackup : app.Paths.OrgBackup;
  // The save goes on without its backup: the one-step save cannot leave
  // a broken file, and the edit must not be lost.
  if (Backup(app.Os, file, backup))
    Tell(app, owner, t.BackupFailedTexts[0] + FromUtf8(app.Edition, backup) + t.BackupFailedTexts[1]);
  const bool failed = people ? PeopleFileIO(app.Os, book, file, true, MaxIconIndex, true)
                             : OrgFileIO(app.Os, book, file, true, MaxIconIndex, true);
  if (failed) Tell(app, owner, failedText);
  return failed;
}

bool PeopleFileIO(OsSeam& os, TBoook& book, const std::string& file, bool save, int maxIcon,
                  bool clearFirst) {
  if (save) return SaveList(os, book.People, file, PeopleRecordToLine);
  return LoadPeople(os, book, file, maxIcon, clearFirst).Failed;
}

bool OrgFileIO(OsSeam& os, TBoook& book, const std::string& file, bool save, int maxIcon,
               bool clearFirst) {
  if (save) return SaveList(os, book.Orgs, file, OrgRecordToLine);
  return LoadOrgs(os, book, file, maxIcon, clearFirst).Failed;
}

bool SyncPeople(AppCore& app, TBoook& book, bool save, WindowRef owner) {
  return Sync(app, book, save, owner, BookList::People, [&] {
    return LoadPeople(app.Os, book, app.Paths.PeopleFile, MaxIconIndex, true);
  });
}

bool SyncOrgs(AppCore& app, TBoook& book, bool save, WindowRef owner) {
  return Sync(app, book, save, owner, BookList::Orgs, [&] {
    return LoadOrgs(app.Os, book, app.Paths.OrgFile, MaxIconIndex, true);
  });
}

}  // namespace zel
