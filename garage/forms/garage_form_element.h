#pragma once
// A piece of a form that lives and dies with it: the form calls these hooks from its own
// OnInit, OnOpen, OnUpdate, OnClose and OnDepthChanged. Elements sit in the form's template as
// components and read their fields there, by name, like the form logic does.
#include "engine/scene/component.h"

namespace framework {
class TemplateBinder;
}

namespace game {

class GarageFormElement : public engine::Component {
 public:
  virtual void Bind(framework::TemplateBinder& b) = 0;
  virtual void OnInit() {}
  virtual void OnOpen() {}
  virtual void OnUpdate(float /*elapsed*/, float /*realElapsed*/) {}
  virtual void OnClose(bool /*isShutdown*/) {}
  virtual void OnDepthChanged(int /*depth*/) {}
};

}  // namespace game
