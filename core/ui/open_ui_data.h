#pragma once
// What travels with a form request through the framework, so the answer finds its caller.
#include <functional>

#include "framework/reference/reference.h"
#include "framework/reference/user_data.h"

namespace framework {
class UIFormLogic;
}  // namespace framework

namespace game {

class OpenUIData final : public framework::IReference {
 public:
  framework::UserData openUserData;
  int formType = 0;
  std::function<void(framework::UIFormLogic*)> onComplete;
  std::function<void()> onFailure;

  void Clear() override {
    openUserData.reset();
    formType = 0;
    onComplete = nullptr;
    onFailure = nullptr;
  }
};

}  // namespace game
