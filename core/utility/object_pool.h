#pragma once
// A pool of reusable objects with optional callbacks. The most recently released object is the
// first one handed out again.
#include <algorithm>
#include <functional>
#include <vector>

namespace game {

template <typename T>
class ObjectPool {
 public:
  using Create = std::function<T()>;
  using Callback = std::function<void(T&)>;

  explicit ObjectPool(Create create, Callback onGet = {}, Callback onRelease = {}, Callback onDestroy = {})
      : create(std::move(create)),
        onGet(std::move(onGet)),
        onRelease(std::move(onRelease)),
        onDestroy(std::move(onDestroy)) {}

  T Get() {
    T object{};
    if (!free.empty()) {
      object = free.back();
      free.pop_back();
      active.push_back(object);
      if (onGet) onGet(object);
    } else {
      object = create();
      if (onGet) onGet(object);
      active.push_back(object);
    }
    return object;
  }

  void Release(T object) {
    if (onRelease) onRelease(object);
    active.erase(std::remove(active.begin(), active.end(), object), active.end());
    free.push_back(object);
  }

  void ReleaseAll() {
    for (T& object : active) {
      if (onRelease) onRelease(object);
      free.push_back(object);
    }
    active.clear();
  }

  /** Calls onDestroy for every free object, then for every active one. */
  void Dispose() {
    if (!onDestroy) return;
    for (T& object : free) onDestroy(object);
    for (T& object : active) onDestroy(object);
  }

  std::size_t ActiveCount() const { return active.size(); }
  std::size_t FreeCount() const { return free.size(); }

 private:
  Create create;
  Callback onGet, onRelease, onDestroy;
  std::vector<T> free;    // used as a stack
  std::vector<T> active;  // in the order the objects were handed out
};

}  // namespace game
