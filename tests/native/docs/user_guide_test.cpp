// The README's user guide speaks the program's own words: every text it
// quotes is a text of the program (either edition), and every data file or
// folder it names in backticks is one the program uses.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>
#include <set>
#include <sstream>
#include <string>

#include "calsync/sync_settings.h"
#include "core/data_folders.h"
#include "native/core/places_seam.h"
#include "resources/texts.h"

namespace zel {
namespace {

#ifndef _WIN32  // the README's path is the build machine's
std::string Guide() {
  std::ifstream in(ZEL_README);
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  const size_t start = text.find("## Using Zelmora");
  const size_t end = text.find("\n## ", start + 1);
  if (start == std::string::npos) return std::string();
  // One line: a quoted text may be wrapped.
  std::string guide;
  for (size_t i = start; i < end && i < text.size(); ++i) {
    if (text[i] != '\n') {
      guide += text[i];
      continue;
    }
    while (!guide.empty() && guide.back() == ' ') guide.pop_back();
    guide += ' ';
    while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
  }
  return guide;
}

// The texts between each pair of `mark`.
std::vector<std::string> Between(const std::string& text, char mark) {
  std::vector<std::string> found;
  for (size_t open = text.find(mark); open != std::string::npos;) {
    const size_t close = text.find(mark, open + 1);
    if (close == std::string::npos) break;
    found.push_back(text.substr(open + 1, close - open - 1));
    open = text.find(mark, close + 1);
  }
  return found;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(UserGuide, QuotesOnlyTheProgramsOwnTexts) {
  std::set<std::string> texts;
  for (const TextSource& t : ListTexts())
    for (const char* text : {t.Russian, t.English})
      if (text) texts.insert(text);
  const std::string guide = Guide();
  ASSERT_FALSE(guide.empty());
  const std::vector<std::string> quoted = Between(guide, '"');
  for (const std::string& text : quoted) EXPECT_TRUE(texts.count(text)) << text;
  EXPECT_GT(quoted.size(), 40u);
}

TEST(UserGuide, NamesOnlyTheProgramsOwnDataFilesAndFolders) {
  test::PlacesSeam os;
  os.Program = "C:\\Zelmora\\Vell32.exe";
  os.Windows = "C:\\WINDOWS";
  os.AppData = "%APPDATA%";
  os.Refused.insert("C:\\Zelmora\\");  // the data in the user's folder
  const DataPlaces d = DecideDataPlaces(os);
  const TPaths own = MakePaths(d);
  std::set<std::string> names = {d.AppDataDir};
  const std::string data = d.DataDir;
  const std::string syncSettings = SyncSettingsPath(own.WorkFile);
  for (const std::string* path :
       {&syncSettings, &own.TuningFile, &own.SysTuningFile, &own.UserDataDir, &own.SoundsDir, &own.BatchsDir,
        &own.FlashDir, &own.WorkFile, &own.FlashFile, &own.PeopleFile, &own.OrgFile,
        &own.PeopleBackup, &own.OrgBackup, &own.MusicLibrary, &own.IconLibrary}) {
    for (const std::string& base : {data, std::string("C:\\Zelmora\\")})
      if (path->rfind(base, 0) == 0) names.insert(path->substr(base.size()));
    names.insert(path->substr(path->find_last_of('\\', path->size() - 2) + 1));  // the name alone
  }
  const std::string guide = Guide();
  int named = 0;
  for (const std::string& name : Between(guide, '`')) {
    bool dataName = !name.empty() && name.back() == '\\';
    for (const char* end : {".rwo", ".tun", ".txt", ".bak", ".dll"}) dataName = dataName || EndsWith(name, end);
    if (!dataName) continue;
    ++named;
    EXPECT_TRUE(names.count(name)) << name;
  }
  EXPECT_GT(named, 10);
}
#endif

}  // namespace
}  // namespace zel
