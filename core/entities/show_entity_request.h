#pragma once
#include <functional>

#include "framework/reference/reference.h"

namespace framework {
class Entity;
}

namespace game {

/** Travels with a show request through the framework, so the answer finds its caller. */
class ShowEntityRequest final : public framework::IReference {
 public:
  int entityId = -1;
  std::function<void(framework::Entity*)> onShown;
  std::function<void()> onFailed;

  void Clear() override {
    entityId = -1;
    onShown = nullptr;
    onFailed = nullptr;
  }
};

}  // namespace game
