#pragma once
// The selected car above the garage grid: its level, speed and acceleration bars, arrows to
// step through the unlocked cars, and the car itself turning slowly, faster when the player
// swipes it. The model stands on a small stage far below the garage, filmed by its own camera
// into a texture the panel shows; without a model for the level the panel shows its icon.
#include <memory>

#include "engine/core/lifetime.h"
#include "engine/math/types.h"
#include "garage/car_icon_loader.h"
#include "garage/forms/garage_form_element.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Image;
class RawImage;
class RenderTexture;
class Text;
class Transform;
}  // namespace engine

namespace game {

class SpriteAsset;

class CarInfo final : public GarageFormElement {
 public:
  /** The render layer of the stage: only the stage's camera draws it. */
  static constexpr int PreviewLayer = 8;
  /** Far below the garage and the tracks, out of every other camera's view. */
  static constexpr float StageDepth = -1000.0f;
  /** How long a newly unlocked car waits for its notice to appear before it is selected, while
   *  the notice systems are part of the game. */
  static constexpr float NoticeGraceSeconds = 1.0f;

  ~CarInfo() override;
  void Bind(framework::TemplateBinder& b) override;
  void OnInit() override;
  void OnOpen() override;
  void OnUpdate(float elapsed, float realElapsed) override;
  void OnClose(bool isShutdown) override;

  /** Steps the selected car by delta within the unlocked levels. */
  void ChangeSelectedCar(int delta);
  /** Shows a level's car; GameException for a level without a vehicle row. */
  void ShowCar(int level);

  int ShownLevel() const { return shownLevel; }
  float SpinSpeed() const { return spinSpeed; }
  /** The car model on the stage, or nullptr when the icon stands in for it. */
  engine::GameObject* Model() const { return model; }
  engine::Transform* ShowCarMountPoint() const { return mountPoint; }
  engine::Camera* PreviewCamera() const { return previewCamera; }
  engine::Button* LeftArrow() const { return changeCarLeftArrowButton; }
  engine::Button* RightArrow() const { return changeCarRightArrowButton; }
  engine::GameObject* RotateTouchGameObject() const { return rotateTouchGameObject; }
  engine::Image* SpeedBar() const { return speedBarImage; }
  engine::Image* AccelerationBar() const { return accelerationBarImage; }
  engine::Text* LevelText() const { return currentSelectedCarLevelText; }
  engine::Image* FallbackIcon() const { return fallbackIconImage; }

 private:
  void BuildStage();
  void DestroyStage();
  void HideModel();
  bool ShowModel(int level);
  void ShowIcon(int level);
  void ReleaseIcon();
  void OnCarUnlocked(int level);

  engine::GameObject* rotateTouchGameObject = nullptr;
  float dragSpeed = 10;
  float dragSpeedDamp = 10;
  float minRotateSpeed = -10;
  engine::Image* accelerationBarImage = nullptr;
  engine::Image* speedBarImage = nullptr;
  engine::Text* currentSelectedCarLevelText = nullptr;
  engine::Button* changeCarLeftArrowButton = nullptr;
  engine::Button* changeCarRightArrowButton = nullptr;
  engine::RawImage* previewImage = nullptr;
  engine::Image* fallbackIconImage = nullptr;
  int previewTextureWidth = 480;
  int previewTextureHeight = 300;
  /** Cars are scaled so that their longer side is this long on the stage. */
  float modelFitLength = 3.2f;

  float spinSpeed = 0;
  int shownLevel = 0;
  bool subscribed = false;
  engine::GameObject* stage = nullptr;
  engine::Transform* mountPoint = nullptr;
  engine::Camera* previewCamera = nullptr;
  std::shared_ptr<engine::RenderTexture> renderTexture;
  engine::GameObject* model = nullptr;
  CarIconLoader icon;
  /** Counts unlocks, shared with the pending selections so only the newest one is applied. */
  std::shared_ptr<int> latestUnlock = std::make_shared<int>(0);
  engine::Lifetime lifetime;
};

}  // namespace game
