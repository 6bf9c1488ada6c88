#pragma once
// The behaviour of a UI form: the class a form template names in "logic", on the form's root
// object. The UIManager drives it: OnInit once per instance, OnOpen and OnClose around each time
// it is open, OnUpdate every frame while it is open and not paused.
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/reference/user_data.h"
#include "framework/templates/template_logic.h"

namespace engine {
class Button;
}

namespace framework {

class UIForm;

class UIFormLogic : public TemplateLogic {
 public:
  UIForm* Form() const { return form; }
  engine::GameObject* GameObject() const { return &GetGameObject(); }
  /** True while the form is open. */
  bool Available() const { return available; }
  bool Visible() const { return available && visible; }
  /** Shows or hides the form's objects; it stays open. */
  void SetVisible(bool value);
  /** The form's own canvas; it overrides sorting, so the form draws at its own depth. */
  engine::Canvas* CachedCanvas() const { return canvas; }
  engine::RectTransform* CachedRectTransform() const { return GameObject()->GetTransformAs<engine::RectTransform>(); }
  /** The control the phone's back gesture (Escape on a desktop) presses; none for a form that
   *  back does not close. */
  virtual engine::Button* BackButton() const { return nullptr; }

 protected:
  friend class UIManager;
  /** Once per instance, before its first OnOpen. */
  virtual void OnInit(const UserData& /*userData*/) {}
  virtual void OnOpen(const UserData& /*userData*/) {}
  /** isShutdown: the whole UI is shutting down. */
  virtual void OnClose(bool /*isShutdown*/, const UserData& /*userData*/) {}
  /** A form above it that pauses covered forms was opened; a paused form gets no OnUpdate. */
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnUpdate(float /*elapsed*/, float /*realElapsed*/) {}
  /** The form moved within its group; its canvas already has the new sorting order. */
  virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}

 private:
  UIForm* form = nullptr;
  engine::Canvas* canvas = nullptr;
  bool available = false;
  bool visible = false;
  bool paused = false;
};

}  // namespace framework
