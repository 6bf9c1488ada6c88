#pragma once
// What a one-button lesson borrows: the button lifted above the cover and the listener on it,
// given back however the lesson ends (its tap, a quit, an error), and then the lesson's own end.
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "meta/guide/lifted_control.h"

namespace game {

template <typename Guide>
struct ButtonLessonState {
  Guide* guide = nullptr;
  engine::Button* button = nullptr;
  int listener = 0;
  bool clicked = false;
  LiftedControl lifted;

  ~ButtonLessonState() {
    lifted.PutBack();
    if (button && listener != 0 && !button->GetGameObject().IsDestroyed()) button->OnClick().RemoveListener(listener);
    guide->EndLesson();
  }
};

}  // namespace game
