/*
 * Builds the event editor's command tree from the edition's text tables: five top-level entries, a
 * view group holding the filters, and the edit and file groups. Each leaf carries the command
 * number it runs. A group entry carries kEditorNothing and only holds children.
 */
#include "editor/editor_tree.h"

#include "resources/texts.h"

namespace zel {
namespace {

// Numbers a name table in order: entry i runs command first + i. The tables must therefore list
// their names in command order.
template <size_t N>
std::vector<EditorTreeItem> Numbered(const std::array<std::string, N>& names, int first) {
  std::vector<EditorTreeItem> items;
  for (size_t i = 0; i < N; ++i) items.push_back({names[i], first + static_cast<int>(i), {}});
  return items;
}

}  // namespace

std::vector<EditorTreeItem> EditorTree(const EditorView& view) {
  const Texts& t = TextsOf(view.Edition);
  std::vector<EditorTreeItem> actions;
  // Action codes 0..16 run kFilterAction + code, named by ActionName, so the melody names come
  // first.
  for (int code = 0; code <= 16; ++code)
    actions.push_back({ActionName(view, code), kFilterAction + code, {}});

  const auto& f = t.EditorFilterNames;
  std::vector<EditorTreeItem> viewItems = {
      {f[0], kFilterAll, {}},
      {f[1], kEditorNothing, Numbered(t.PeriodNames, kFilterPeriod)},
      {f[2], kEditorNothing, actions},
      {f[3], kEditorNothing, Numbered(t.CategoryNames, kFilterCategory)},
      {f[4], kEditorNothing, Numbered(t.EditorFlagNames, kFilterDelete)},
      {f[5], kFilterToday, {}},
      {f[6], kFilterTomorrow, {}},
  };
  const auto& m = t.EditorMenuNames;
  return {
      {m[0], kEditorNothing, viewItems},
      {m[1], kEditorNothing, Numbered(t.EditorEditNames, kEditorAdd)},
      {m[2], kEditorNothing, Numbered(t.EditorFileNames, kEditorExportAll)},
      {m[3], kEditorHelp, {}},
      {m[4], kEditorExit, {}},
  };
}

}  // namespace zel
