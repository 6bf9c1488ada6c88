#pragma once
// The game's static way to its forms and the shared screen services: the black fade mask, short
// tips, the gray material for disabled graphics, the UI camera and point conversions. Every call
// copes with the form system or the form being absent.
#include <functional>
#include <memory>
#include <string>

#include "core/ui/ui_form_system.h"
#include "engine/math/types.h"
#include "framework/task/task.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
class Material;
class RectTransform;
class Transform;
class PointerEventData;
enum class EventTriggerType;
}  // namespace engine

namespace game {

class UIUtility {
 public:
  static void OpenUIForm(int formId, UIFormSystem::OnOpened onOpened = {}, framework::UserData userData = {});
  static void OpenUIFormQueued(int formId, UIFormSystem::OnOpened onOpened = {}, framework::UserData userData = {});
  static void CloseUIForm(int formId);
  static framework::UIFormLogic* GetUIForm(int formId);
  template <typename T>
  static T* GetUIForm(int formId) {
    return dynamic_cast<T*>(GetUIForm(formId));
  }
  static bool IsUIFormOpen(int formId);
  static bool IsUIFormOpenOrOpening(int formId);

  /** Opens the form and completes with its logic; with the open form when it is already open,
   *  and with nothing when it fails to open or the form system is missing. */
  static framework::Task<framework::UIFormLogic*> OpenUIFormAsync(int formId, framework::UserData userData = {});
  template <typename T>
  static framework::Task<T*> OpenUIFormAsync(int formId, framework::UserData userData = {}) {
    framework::UIFormLogic* logic = co_await OpenUIFormAsync(formId, std::move(userData));
    co_return dynamic_cast<T*>(logic);
  }

  /** Fades the black mask in to opaque black (at once for seconds <= 0). */
  static void ShowBlackMask(float seconds);
  /** Fades the black mask out and then disables it (at once for seconds <= 0). */
  static void HideBlackMask(float seconds);
  /** Floats a short message up the screen when the tip form is open. */
  static void ShowTip(const std::string& text);

  static void SetGrayMaterial(std::shared_ptr<engine::Material> material) { grayMaterial = std::move(material); }
  static const std::shared_ptr<engine::Material>& GrayMaterial() { return grayMaterial; }
  /** Gives the graphic the gray material, or back its own. */
  static void SetGray(engine::Graphic& graphic, bool gray);

  /** A screen point in the rectangle's local space. */
  static engine::Vector2 ScreenToLocalPoint(engine::RectTransform& rect, engine::Vector2 screenPoint);

  static void AddEventTrigger(engine::GameObject& object, engine::EventTriggerType type,
                              std::function<void(engine::PointerEventData&)> callback);
  /** A new image under parent with look's anchors, pivot, size, sprite and colour; it takes no
   *  pointer events. For pools of icons copied from a template's image. */
  static engine::Image& CopyImage(const engine::Image& look, const std::string& name, engine::Transform* parent);

 private:
  static inline std::shared_ptr<engine::Material> grayMaterial;
};

}  // namespace game
