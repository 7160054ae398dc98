// Open-or-raise operations of the windows that come with their own work
// (the address book). Until then they do nothing.
#pragma once

namespace zel {

struct TApp;

void OpenNotebook(TApp& app, int page);

}  // namespace zel
