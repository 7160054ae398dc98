// Which object serves a window. A process-local map rather than a window
// property: every message looks its object up, and on some systems (Wine) a
// property costs a round trip to the window server.
#pragma once

#include <windows.h>

#include <mutex>
#include <unordered_map>

namespace zel {

template <class T>
class THandleMap {
 public:
  void Set(HWND window, T* object) {
    std::lock_guard<std::mutex> g(lock_);
    map_[window] = object;
  }
  T* Get(HWND window) const {
    std::lock_guard<std::mutex> g(lock_);
    const auto it = map_.find(window);
    return it == map_.end() ? nullptr : it->second;
  }
  // Forgets the window only while `object` still serves it.
  void Erase(HWND window, const T* object) {
    std::lock_guard<std::mutex> g(lock_);
    const auto it = map_.find(window);
    if (it != map_.end() && it->second == object) map_.erase(it);
  }

 private:
  mutable std::mutex lock_;
  std::unordered_map<HWND, T*> map_;
};

}  // namespace zel
