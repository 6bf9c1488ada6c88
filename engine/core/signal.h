#pragma once
// A list of callbacks invoked together: button clicks, application focus, scroll changes.
// Listeners may add or remove listeners (themselves included) while the signal is being invoked;
// an exception in one listener is logged and the others still run.
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {

template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  // A copied signal would share nothing useful with the original mid-invoke; listeners are bound
  // to one owner, so a signal moves with its owner but is never copied.
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;

  /** Adds a listener and returns its id for RemoveListener; an empty function is ignored (id 0). */
  int AddListener(Listener fn) {
    if (!fn) return 0;
    int id = nextId++;
    entries.push_back(Entry{id, std::make_shared<Listener>(std::move(fn))});
    return id;
  }

  /** Removes the listener with this id; returns false if there was none. A listener removed during
   *  an invoke that has not run yet does not run. */
  bool RemoveListener(int id) {
    for (auto& e : entries)
      if (e.id == id && e.fn) {
        e.fn.reset();
        Compact();
        return true;
      }
    return false;
  }

  void RemoveAllListeners() {
    for (auto& e : entries) e.fn.reset();
    Compact();
  }

  int ListenerCount() const {
    int n = 0;
    for (const auto& e : entries)
      if (e.fn) ++n;
    return n;
  }

  /** Calls every listener in the order they were added. Listeners added during the call run from
   *  the next invoke on. */
  void Invoke(Args... args) {
    ++invokeDepth;
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Hold the listener: it may remove itself (and free its slot's function) while it runs.
      std::shared_ptr<Listener> fn = entries[i].fn;
      if (!fn) continue;
      Guarded("Signal listener", [&fn, &args...] { (*fn)(args...); });
    }
    --invokeDepth;
    Compact();
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Listener> fn;  // null once removed
  };
  void Compact() {
    if (invokeDepth > 0) return;  // indices of a running invoke must stay valid
    std::erase_if(entries, [](const Entry& e) { return !e.fn; });
  }

  std::vector<Entry> entries;
  int nextId = 1;
  int invokeDepth = 0;
};

}  // namespace engine
