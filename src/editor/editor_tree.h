// The event editor's command tree: five top-level items (expanded when the
// window opens), the view, edit and file groups below them, each item with
// the command number it runs.
#pragma once

#include <string>
#include <vector>

#include "editor/editor_rows.h"

namespace zel {

struct EditorTreeItem {
  std::string Text;  // code-page bytes
  int Command = kEditorNothing;
  std::vector<EditorTreeItem> Children;
};

std::vector<EditorTreeItem> EditorTree(const EditorView& view);

}  // namespace zel
