// Open-or-raise operations of the windows that come with their own work
// (settings, address book). Until then they do nothing.
#pragma once

namespace zel {

struct TApp;

void OpenSettings(TApp& app);

}  // namespace zel
