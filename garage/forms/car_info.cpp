/*
 * Shows one car at a time on a private stage, turns it, and follows both the arrows and new
 * unlocks. OnInit makes the render texture once; OnOpen builds the stage whose camera draws into
 * it and calls ShowCar, and OnClose takes the stage down again. ShowCar is the common path for
 * opening, stepping and unlocking: it restarts the bars, drops the old model and tries ShowModel
 * before ShowIcon. OnClose sets shownLevel to 0, which marks the panel as closed. An unlock is
 * handled by a task that can outlive the panel, so it holds a shared counter and a lifetime token.
 */
#include "garage/forms/car_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/assets/sprite_asset.h"
#include "core/events/car_unlocked_event_args.h"
#include "core/events/game_events.h"
#include "core/game_exception.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "data/table/vehicle_table.h"
#include "data/vehicle_economy.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/rotation.h"
#include "engine/math/vector_math.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/task/task.h"
#include "framework/task/task_scheduler.h"
#include "framework/templates/template_binder.h"
#include "art/art_library.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"
#include "tween/ui_shortcuts.h"

namespace game {
namespace {
void SetLayerRecursively(engine::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (engine::Transform* child : object.GetTransform().Children()) SetLayerRecursively(child->GetGameObject(), layer);
}

/** Waits for an open or opening form to go away. */
framework::Task<void> WaitUntilClosed(int formId) {
  auto gone = [formId] { return !UIUtility::IsUIFormOpenOrOpening(formId); };
  // The condition already holds for a form that never opened, so such a form does not block the
  // task.
  co_await framework::WaitUntil(gone);
}

/** A notice form is due only while the system that opens it runs; without one nothing will
 *  appear, and the new car is selected at once instead of after a grace wait. */
bool NoticesArePartOfTheGame() {
  return SystemEntry::ContainSystem(SystemId::CarUnlockNoticeSystem) ||
         SystemEntry::ContainSystem(SystemId::LevelUpNoticeSystem);
}

/** The unlocked car becomes the selected one once its notice forms are gone; closing the garage
 *  meanwhile does not stop the choice from being stored. Only the newest unlock is selected: an
 *  older one still waiting for its notices when a newer car arrives gives way to it. */
framework::Task<void> SelectWhenNoticesClosed(int level, std::shared_ptr<int> latestUnlock, engine::LifetimeToken shown,
                                              CarInfo* info) {
  // Every unlock raises the counter: a task that noted 1 here and later finds 2 knows that a newer
  // car has arrived.
  const int unlock = *latestUnlock;
  if (NoticesArePartOfTheGame()) {
    // With a grace of 1 second, a form seen after 0.4 seconds ends the first wait early; with no
    // form it ends when the second is over.
    const double until = engine::Time::UnscaledTime() + CarInfo::NoticeGraceSeconds;
    auto noticeShownOrLate = [until] {
      return UIUtility::IsUIFormOpenOrOpening(UIFormId::CarUnlockedForm) || engine::Time::UnscaledTime() >= until;
    };
    co_await framework::WaitUntil(noticeShownOrLate);
    co_await WaitUntilClosed(UIFormId::CarUnlockedForm);
    co_await WaitUntilClosed(UIFormId::LevelUpForm);
  }
  if (*latestUnlock != unlock) co_return;
  if (GameDataSystem* data = GameDataSystem::Get()) data->SetCurrentSelectedCarLevel(level);
  // The token is tested first because info may point to a destroyed panel. A closed panel is left
  // alone, as its next opening reads the stored choice.
  if (shown.Alive() && info->ShownLevel() != 0) info->ShowCar(level);
}
}  // namespace

CarInfo::~CarInfo() {
  // Ended first, so that pending unlock tasks no longer touch this object.
  lifetime.End();
  ReleaseIcon();
  DestroyStage();
  if (subscribed) GameEvents::Unsubscribe(CarUnlockedEventArgs::EventId, this);
}

void CarInfo::Bind(framework::TemplateBinder& b) {
  b.Required("rotateTouchGameObject", rotateTouchGameObject);
  b.Field("dragSpeed", dragSpeed);
  b.Field("dragSpeedDamp", dragSpeedDamp);
  b.Field("minRotateSpeed", minRotateSpeed);
  b.Required("accelerationBarImage", accelerationBarImage);
  b.Required("speedBarImage", speedBarImage);
  b.Required("currentSelectedCarLevelText", currentSelectedCarLevelText);
  b.Required("changeCarLeftArrowButton", changeCarLeftArrowButton);
  b.Required("changeCarRightArrowButton", changeCarRightArrowButton);
  b.Required("previewImage", previewImage);
  b.Required("fallbackIconImage", fallbackIconImage);
  b.Field("previewTextureWidth", previewTextureWidth);
  b.Field("previewTextureHeight", previewTextureHeight);
  b.Field("modelFitLength", modelFitLength);
}

void CarInfo::OnInit() {
  for (engine::Image* bar : {speedBarImage, accelerationBarImage}) {
    bar->SetType(engine::ImageType::Filled);
    bar->SetFillMethod(engine::FillMethod::Horizontal);
  }
  // A drag replaces the speed instead of adding to it: a move of 5 with the default dragSpeed 10
  // gives 50, which OnUpdate then lets fade.
  UIUtility::AddEventTrigger(*rotateTouchGameObject, engine::EventTriggerType::Drag,
                             [this](engine::PointerEventData& data) { spinSpeed = data.delta.x * dragSpeed; });
  changeCarLeftArrowButton->OnClick().AddListener([this] { ChangeSelectedCar(-1); });
  changeCarRightArrowButton->OnClick().AddListener([this] { ChangeSelectedCar(1); });
  renderTexture = std::make_shared<engine::RenderTexture>(std::max(previewTextureWidth, 1), std::max(previewTextureHeight, 1));
  previewImage->SetTexture(renderTexture->Readback());
}

void CarInfo::OnOpen() {
  if (!subscribed) {
    subscribed = true;
    GameEvents::Subscribe(CarUnlockedEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
      if (const auto* unlocked = EventAs<CarUnlockedEventArgs>(e)) OnCarUnlocked(unlocked->Level());
    });
  }
  // The stage must stand before ShowCar runs: without a mount point ShowModel gives up and the
  // icon would appear instead.
  BuildStage();
  spinSpeed = minRotateSpeed;
  if (GameDataSystem* data = GameDataSystem::Get()) ShowCar(std::max(data->CurrentSelectedCarLevel(), 1));
}

void CarInfo::OnUpdate(float elapsed, float) {
  // Pulls the speed back to the idle turn: from 50, with damp 10, idle speed -10 and a frame of
  // 0.02 seconds, the factor is 0.2 and the speed falls to 38.
  spinSpeed = engine::Mathf::Lerp(spinSpeed, minRotateSpeed, dragSpeedDamp * elapsed);
  if (mountPoint)
    mountPoint->SetLocalRotation(mountPoint->LocalRotation() * engine::AngleAxis(-spinSpeed * elapsed, engine::Vectors::Up));
}

void CarInfo::OnClose(bool) {
  if (subscribed) {
    GameEvents::Unsubscribe(CarUnlockedEventArgs::EventId, this);
    subscribed = false;
  }
  // This also lets the next opening show the same level again, which ShowCar would otherwise skip
  // as already shown.
  shownLevel = 0;
  HideModel();
  ReleaseIcon();
  DestroyStage();
}

void CarInfo::BuildStage() {
  if (stage) return;
  stage = engine::GameObject::Create("CarInfoStage");
  stage->GetTransform().SetPosition({0, StageDepth, 0});
  engine::GameObject* mount = engine::GameObject::Create("ShowCarMountPoint", &stage->GetTransform());
  mountPoint = &mount->GetTransform();
  engine::GameObject* cameraObject = engine::GameObject::Create("CarInfoCamera", &stage->GetTransform());
  // Both points are relative to the stage. The camera looks slightly down from about 6.3 units
  // away, which puts the car between the clip planes at 0.5 and 30.
  const engine::Vector3 eye{0, 1.9f, -6.2f}, lookAt{0, 0.55f, 0};
  cameraObject->GetTransform().SetLocalPosition(eye);
  cameraObject->GetTransform().SetLocalRotation(engine::LookRotation(lookAt - eye));
  previewCamera = &cameraObject->AddComponent<engine::Camera>();
  previewCamera->fieldOfView = 30;
  previewCamera->nearClipPlane = 0.5f;
  previewCamera->farClipPlane = 30;
  previewCamera->clearFlags = engine::CameraClearFlags::SolidColor;
  // Transparent where there is no car, so the panel behind shows through.
  previewCamera->backgroundColor = {0.10f, 0.15f, 0.25f, 0};
  previewCamera->cullingMask = 1u << PreviewLayer;
  previewCamera->depth = -50;
  previewCamera->targetTexture = renderTexture;
  // Done last because it reaches only children that exist by now; a model added later gets its
  // layer in ShowModel.
  SetLayerRecursively(*stage, PreviewLayer);
}

void CarInfo::DestroyStage() {
  if (!stage) return;
  // At shutdown the world may already have let the stage go.
  const auto& roots = engine::World::Get().Roots();
  // The pointer is looked up among the roots before it is dereferenced, so the order of the two
  // tests matters.
  if (std::find(roots.begin(), roots.end(), stage) != roots.end() && !stage->IsDestroyed())
    engine::GameObject::Destroy(stage);
  stage = nullptr;
  mountPoint = nullptr;
  previewCamera = nullptr;
  model = nullptr;
}

void CarInfo::ChangeSelectedCar(int delta) {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  // Both the table and the unlocks set the limit: with 30 rows and level 12 unlocked, a step right
  // from 12 stays at 12. Raising top to at least 1 below keeps the clamp range valid when nothing
  // is unlocked.
  const int top = std::min(static_cast<int>(VehicleTable::Rows().size()), data->MaxUnlockCarLevel());
  const int level = std::clamp(data->CurrentSelectedCarLevel() + delta, 1, std::max(top, 1));
  data->SetCurrentSelectedCarLevel(level);
  ShowCar(level);
}

void CarInfo::ShowCar(int level) {
  if (level == shownLevel) return;
  shownLevel = level;
  currentSelectedCarLevelText->SetText(fmt::format("Lv.{0}", level));
  if (!VehicleTable::Find(level)) throw GameException(fmt::format("{0} 没有id： {1}", "VehicleTable", level));
  const auto [speed, acceleration] = VehicleEconomy::GetCarStatRatios(level);
  for (auto [bar, fill] : {std::pair{speedBarImage, speed}, std::pair{accelerationBarImage, acceleration}}) {
    // After a quick second step the old tween would still be writing to the same bar.
    tween::KillTweensOf(bar);
    bar->SetFillAmount(0);
    tween::DoFillAmount(*bar, fill, 0.5f);
  }
  HideModel();
  if (!ShowModel(level)) ShowIcon(level);
}

void CarInfo::HideModel() {
  if (model && !model->IsDestroyed()) engine::GameObject::Destroy(model);
  model = nullptr;
}

// Returns false when there is no builder or mount point, when the build throws or when it yields
// no root; ShowCar then falls back to the icon. A throw is only logged, so a car without a model
// does not break the panel.
bool CarInfo::ShowModel(int level) {
  CarModelBuilder* cars = ArtLibrary::Get().Cars();
  if (!cars || !mountPoint) return false;
  CarModel built;
  try {
    built = cars->Build(level, mountPoint);
  } catch (const std::exception& e) {
    engine::Log::Warning("CarInfo: no model for car level {0}: {1}", level, e.what());
    return false;
  }
  if (!built.root) return false;
  model = built.root;
  // The preview camera draws only this layer, so a model left on another one would not appear.
  SetLayerRecursively(*model, PreviewLayer);
  engine::Transform& t = model->GetTransform();
  t.SetLocalPosition(engine::Vector3(0));
  t.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  t.SetLocalScale(engine::Vector3(0));
  // The 0.1 keeps the divisor above zero. With modelFitLength 3.2, a car 4 long is scaled by 0.8,
  // while one 1.6 long would get 2 and is held to 1.5.
  const float longest = std::max({built.length, built.width, 0.1f});
  const float scaleInUI = std::clamp(modelFitLength / longest, 0.3f, 1.5f);
  tween::DoScale(t, scaleInUI, 0.5f)->SetEase(tween::Ease::OutBack);
  ReleaseIcon();
  fallbackIconImage->GetGameObject().SetActive(false);
  previewImage->GetGameObject().SetActive(true);
  return true;
}

void CarInfo::ShowIcon(int level) {
  ReleaseIcon();
  previewImage->GetGameObject().SetActive(false);
  fallbackIconImage->GetGameObject().SetActive(true);
  // Transparent until the sprite arrives, so no blank image flashes up; the callback fades it in.
  fallbackIconImage->SetColor({1, 1, 1, 0});
  icon.Load(level, [this](const std::shared_ptr<SpriteAsset>& asset) {
    fallbackIconImage->SetSprite(asset->sprite);
    engine::Transform& t = fallbackIconImage->GetTransform();
    t.SetLocalScale(engine::Vector3(0.5f));
    tween::DoScale(t, 1.0f, 0.5f)->SetEase(tween::Ease::OutBack);
    tween::DoFade(*fallbackIconImage, 1.0f, 0.2f);
  });
}

void CarInfo::ReleaseIcon() {
  // The image lets go of the sprite too, so it does not keep showing an icon that was released.
  if (icon.Release() && fallbackIconImage) fallbackIconImage->SetSprite(nullptr);
}

void CarInfo::OnCarUnlocked(int level) {
  // Raised before the spawn, so the new task notes its own number and older waiting ones find
  // theirs outdated.
  ++*latestUnlock;
  framework::TaskScheduler::Get().Spawn(SelectWhenNoticesClosed(level, latestUnlock, lifetime.Token(), this));
}

}  // namespace game
