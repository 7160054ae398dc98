// The event editor's export and import requests, carried out by the ticker
// at its next pass (while the editor is open and the event dialog is not).
#pragma once

#include "core/app_core.h"

namespace zel {

// Leaves the request for the ticker unless one is pending (false then).
// The request's fields are written before the flag that announces them.
bool QueueExchange(AppCore& app, TExchangeRequest request);

}  // namespace zel
