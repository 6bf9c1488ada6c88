#pragma once
#include <functional>

#include "framework/reference/reference.h"

namespace game {

/** Travels with a scene load through the framework, so the answer finds its caller. */
class SceneLoadRequest final : public framework::IReference {
 public:
  std::function<void()> onLoaded;
  std::function<void()> onFailed;
  std::function<void()> onProgress;

  void Clear() override {
    onLoaded = nullptr;
    onFailed = nullptr;
    onProgress = nullptr;
  }
};

}  // namespace game
