#pragma once
// One lesson of the guide form: a cover that dims the screen and takes every touch, a caption and
// a hand over the control the player must use. The form drives the hooks; an element is hidden
// except while its lesson runs, one lesson at a time.
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "tween/tween.h"

namespace engine {
class RectTransform;
}

namespace framework {
class TemplateBinder;
}

namespace game {

class GuideElement : public engine::Component {
 public:
  virtual void Bind(framework::TemplateBinder& b) = 0;
  /** Once: records the element's own rectangle. */
  virtual void OnInit();
  /** Each time the form opens: the element hides itself. */
  virtual void OnOpen();
  virtual void OnClose(bool /*isShutdown*/) {}
  /** The form's sorting order. */
  virtual void OnDepthChanged(int depth) { uiDepth = depth; }

  bool IsShowing() const;
  engine::RectTransform* RectTrans() const { return rectTrans; }

 protected:
  void Show();
  void Hide();
  /** Where a control of another form stands, as a local point of this element's rectangle. */
  engine::Vector2 ScreenPointInElement(const engine::RectTransform& control) const;
  /** Scales from 0 to 1 over 0.4 s with an out-back ease. */
  static tween::TweenPtr Pop(engine::RectTransform& rect, bool realTime = false);

  engine::RectTransform* rectTrans = nullptr;
  int uiDepth = 0;
};

}  // namespace game
