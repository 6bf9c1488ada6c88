/*
 * Presents one car level handed over by whoever opens the form. OnInit prepares the buttons and
 * bars; OnOpen takes the level out of the request, pops the window in and calls FillCarInfo, which
 * looks up the car, requests its icon and starts the four bars. OnClose stops the window's tween
 * and releases the icon before the base class closes. Data of the wrong type or a level missing
 * from the table throws.
 */
#include "garage/offers/car_unlocked_form.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/assets/sprite_asset.h"
#include "core/game_exception.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/table/vehicle_table.h"
#include "data/vehicle_economy.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/templates/template_binder.h"
#include "garage/offers/caller_data.h"
#include "garage/offers/car_unlocked_data.h"
#include "services/audio/sound_sets.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"
#include "tween/ui_shortcuts.h"

namespace game {

void CarUnlockedForm::Bind(framework::TemplateBinder& b) {
  b.Required("windowRoot", windowRoot);
  b.Required("closeButton", closeButton);
  b.Required("carIconImage", carIconImage);
  b.Required("carOldAccelerationValueImage", carOldAccelerationValueImage);
  b.Required("carNewAccelerationValueImage", carNewAccelerationValueImage);
  b.Required("carOldSpeedValueImage", carOldSpeedValueImage);
  b.Required("carNewSpeedValueImage", carNewSpeedValueImage);
  b.Required("selectButton", selectButton);
}

void CarUnlockedForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  // Choosing the new car happens in the garage's car view once this notice has gone.
  closeButton->OnClick().AddListener([] { UIUtility::CloseUIForm(UIFormId::CarUnlockedForm); });
  selectButton->OnClick().AddListener([] { UIUtility::CloseUIForm(UIFormId::CarUnlockedForm); });
  for (engine::Image* bar : {carOldAccelerationValueImage, carNewAccelerationValueImage, carOldSpeedValueImage,
                             carNewSpeedValueImage}) {
    // FillBar animates the fill amount, which only shows on an image of the Filled type; here it
    // grows sideways.
    bar->SetType(engine::ImageType::Filled);
    bar->SetFillMethod(engine::FillMethod::Horizontal);
  }
}

void CarUnlockedForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  const framework::UserData& callerData = CallerData(userData);
  const auto* data = framework::UserDataAs<CarUnlockedData>(callerData);
  // Missing data and data of another type both end here, before the level or the window is
  // touched.
  if (!data) throw GameException("界面CarUnlockedForm传入参数类型不正确。Type: " + CallerDataTypeName(callerData));
  level = data->level;
  // A tween left from an earlier opening would write the same scale as the new one. OutBack grows
  // slightly past full size before it settles.
  tween::KillTweensOf(windowRoot);
  windowRoot->SetLocalScale(engine::Vector3(0));
  tween::DoScale(*windowRoot, 1.0f, 0.3f)->SetEase(tween::Ease::OutBack);
  FillCarInfo();
  SoundSets::PlayMainSound(GarageSound::Notice);
}

void CarUnlockedForm::FillBar(engine::Image& bar, float fraction) {
  tween::KillTweensOf(&bar);
  // Starting from empty makes the bar fill anew at every opening. A ratio above 1, such as 1.3,
  // stops at a full bar.
  bar.SetFillAmount(0);
  tween::DoFillAmount(bar, std::clamp(fraction, 0.0f, 1.0f), BarFillSeconds);
}

void CarUnlockedForm::FillCarInfo() {
  const VehicleRow* row = VehicleTable::Find(level);
  if (!row) throw GameException(fmt::format("{0} 表格没有id: {1}", "VehicleTable", level));
  // Transparent until the icon arrives, so neither an empty image nor an earlier car's sprite is
  // seen; the callback sets the sprite and fades it in.
  carIconImage->SetColor(engine::Color(1, 1, 1, 0));
  icon.Load(level, [this](const std::shared_ptr<SpriteAsset>& asset) {
    carIconImage->SetSprite(asset->sprite);
    tween::KillTweensOf(carIconImage);
    tween::DoFade(*carIconImage, 1.0f, 0.2f);
  });
  const auto [newSpeed, newAcceleration] = VehicleEconomy::GetCarStatRatios(level);
  // Level 7 is compared with level 6. Level 1 has none before it and is compared with itself, so
  // its old and new bars match.
  const auto [oldSpeed, oldAcceleration] = VehicleEconomy::GetCarStatRatios(std::max(1, level - 1));
  FillBar(*carNewAccelerationValueImage, newAcceleration);
  FillBar(*carNewSpeedValueImage, newSpeed);
  FillBar(*carOldAccelerationValueImage, oldAcceleration);
  FillBar(*carOldSpeedValueImage, oldSpeed);
}

void CarUnlockedForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  tween::KillTweensOf(windowRoot);
  // The image gives up its sprite only when Release returns true.
  if (icon.Release()) carIconImage->SetSprite(nullptr);
  UIFormLogic::OnClose(isShutdown, userData);
}

}  // namespace game
