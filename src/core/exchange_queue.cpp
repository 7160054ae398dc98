/*
 * Hands an export or import to the ticker. The request is stored under the table lock first, and
 * only then is the flag raised.
 */
#include "core/exchange_queue.h"

#include <mutex>

namespace zel {

bool QueueExchange(AppCore& app, TExchangeRequest request) {
  if (app.ExchangeRequest) return false;
  {
    std::lock_guard<std::recursive_mutex> g(app.Store.TableLock);
    app.Exchange = std::move(request);
  }
  app.ExchangeRequest = true;
  return true;
}

}  // namespace zel
