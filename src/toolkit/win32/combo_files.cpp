/*
 * Moves combo-box items and folder listings between controls and files: items leave as code-page
 * lines through SaveLines and come back through LoadLines. AddComboHistoryLine chains these in a
 * fixed order: insert, save, load, then restore the field.
 */
#include "toolkit/win32/combo_files.h"

#include <vector>

#include "toolkit/lines_file.h"
#include "toolkit/win32/control_helpers.h"
#include "toolkit/win32/win_text.h"

namespace zel {

bool SaveComboItems(OsSeam& os, HWND combo, const std::string& fileName, int lineCount, bool pad,
                    bool overwrite, Edition edition) {
  std::vector<std::string> items;
  // The count is asked anew on each pass, and each UTF-16 item is turned into the edition's code
  // page before saving.
  for (int i = 0; i < ComboCount(combo); ++i)
    items.push_back(PageFromWide(edition, ComboItemText(combo, i)));
  return SaveLines(os, fileName, items, lineCount, pad, overwrite);
}

bool LoadComboItems(OsSeam& os, HWND combo, const std::string& fileName, int lineCount,
                    bool fixedCount, Edition edition) {
  ComboClear(combo);
  std::vector<std::string> lines;
  const bool failed = LoadLines(os, fileName, lineCount, fixedCount, lines);
  for (const std::string& line : lines) ComboAdd(combo, WideFromPage(edition, line));
  return failed;
}

void ListFolderFiles(OsSeam& os, HWND list, const std::string& folder, const std::string& mask,
                     bool shortNames) {
  ListClear(list);
  for (const std::string& name : ListFolderNames(os, folder, mask, shortNames))
    ListAdd(list, WideFromUtf8(name));
}

void AddComboHistoryLine(OsSeam& os, HWND combo, const std::string& fileName, int lineCount,
                         Edition edition) {
  const std::wstring text = ControlText(combo);
  if (text.empty()) return;
  ComboInsertAt(combo, 0, text);
  // Saved with overwrite set and no padding, then read back so that the list shrinks to the lines
  // the file kept.
  SaveComboItems(os, combo, fileName, lineCount, false, true, edition);
  LoadComboItems(os, combo, fileName, lineCount, false, edition);
  // The combo is cleared during the load, which also empties its field, so the text is put back.
  SetControlText(combo, text);
}

}  // namespace zel
