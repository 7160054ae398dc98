// The address-book window MyNoteBook: categories and commands in a tree,
// people or organizations in a list; it owns the book while it is open.
#pragma once

namespace zel {

struct TApp;

// Opens the notebook, or brings the open one forward; `request` 1 starts a
// new person, 2 a new organization (notebook_commands.h), 0 only shows it.
void OpenNotebook(TApp& app, int request);

}  // namespace zel
