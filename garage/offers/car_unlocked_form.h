/*
 * Declares a form that gets its widgets from a template, its level from the request that opens it
 * and its icon through a loader it owns. Bind has to run before OnInit and OnOpen, which use the
 * widget pointers without a null check. The public getters expose those widgets and the current
 * level.
 */
#pragma once
// The notice of a new highest car: its icon, and its acceleration and speed bars filling up next
// to those of the level before it.
#include "framework/ui/ui_form_logic.h"
#include "garage/car_icon_loader.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class CarUnlockedForm final : public framework::UIFormLogic {
 public:
  engine::Button* BackButton() const override { return closeButton; }
  // The same time for every bar whatever its value, so all four finish together.
  static constexpr float BarFillSeconds = 0.5f;

  void Bind(framework::TemplateBinder& b) override;

  engine::Button* CloseButton() const { return closeButton; }
  engine::Button* SelectButton() const { return selectButton; }
  engine::Image* CarIconImage() const { return carIconImage; }
  engine::Image* OldAccelerationBar() const { return carOldAccelerationValueImage; }
  engine::Image* NewAccelerationBar() const { return carNewAccelerationValueImage; }
  engine::Image* OldSpeedBar() const { return carOldSpeedValueImage; }
  engine::Image* NewSpeedBar() const { return carNewSpeedValueImage; }
  int Level() const { return level; }

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

 private:
  void FillCarInfo();
  static void FillBar(engine::Image& bar, float fraction);

  // Set by Bind; the form uses these widgets but does not delete them.
  engine::RectTransform* windowRoot = nullptr;
  engine::Button* closeButton = nullptr;
  engine::Image* carIconImage = nullptr;
  engine::Image* carOldAccelerationValueImage = nullptr;
  engine::Image* carNewAccelerationValueImage = nullptr;
  engine::Image* carOldSpeedValueImage = nullptr;
  engine::Image* carNewSpeedValueImage = nullptr;
  engine::Button* selectButton = nullptr;

  // 0 until the first opening; closing leaves the last level in place.
  int level = 0;
  CarIconLoader icon;
};

}  // namespace game
