#pragma once
// A control of another form lifted into a lesson, so it draws and takes touches above the
// lesson's cover; it goes back where it came from when the lesson ends, however it ends.
namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class LiftedControl {
 public:
  LiftedControl() = default;
  ~LiftedControl() { PutBack(); }
  LiftedControl(const LiftedControl&) = delete;
  LiftedControl& operator=(const LiftedControl&) = delete;

  /** Re-parents the control under into, keeping where it stands, as into's last child. */
  void Lift(engine::RectTransform& control, engine::Transform& into);
  /** Back under the parent it had; nothing when nothing is lifted. */
  void PutBack();
  /** Back under another parent (one that took over the control meanwhile). */
  void PutBack(engine::Transform& parent);
  engine::RectTransform* Control() const { return control; }

 private:
  engine::RectTransform* control = nullptr;
  engine::Transform* parent = nullptr;
  int siblingIndex = 0;
};

}  // namespace game
