// The system's common controls (list views, tree views, image lists) are
// registered once per process before the first one is made.
#pragma once

namespace zel {

void EnsureCommonControls();

}  // namespace zel
