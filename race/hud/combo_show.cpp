/*
 * Turns combo events into a short animated reward display. OnOpen reads the coin prices for the
 * player's MaxUnlockCarLevel and subscribes to the combo event; each such event runs ShowCombo,
 * which works out the reward, picks a badge, builds one tween sequence and then scatters the
 * stains. comboSequence holds the display in progress, so that a new combo or OnClose can end it.
 * OnInit has to come first, because the later steps rely on its check of comboImages.
 */
#include "race/hud/combo_show.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/events/game_events.h"
#include "core/game_exception.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "core/ui/ui_utility.h"
#include "data/big_number/big_number_utility.h"
#include "data/game_data_system.h"
#include "data/table/vehicle_table.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/rotation.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "race/events/combo_event_args.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"
#include "tween/ui_shortcuts.h"

namespace game {

// The event handler captures this, so the subscription must not outlive the component. After an
// OnClose the call does nothing.
ComboShow::~ComboShow() { Unsubscribe(); }

void ComboShow::Bind(framework::TemplateBinder& b) {
  b.Required("comboImages", comboImages);
  b.Required("collideCoinRewardText", collideCoinRewardText);
  b.Required("canvasGroup", canvasGroup);
  b.Field("comboImageScaleUpDuration", comboImageScaleUpDuration);
  b.Field("comboImageShowDuration", comboImageShowDuration);
  b.Field("comboImageFadeOutDuration", comboImageFadeOutDuration);
  b.Required("bloodStainCenterPoint", bloodStainCenterPoint);
  b.Field("bloodStainSpawnInnerCircleRadius", bloodStainSpawnInnerCircleRadius);
  b.Field("bloodStainSpawnOuterCircleRadius", bloodStainSpawnOuterCircleRadius);
  b.Field("bloodStainMinScale", bloodStainMinScale);
  b.Field("bloodStainMaxScale", bloodStainMaxScale);
  b.Required("bloodStainTransformTemplate", bloodStainTransformTemplate);
  b.Field("bloodStainConfigs", bloodStainConfigs);
}

void ComboShow::OnInit() {
  // ShowCombo indexes up to size minus one and ResetBadges dereferences every entry, so an empty
  // list or a null badge has to stop here.
  if (comboImages.empty() || std::find(comboImages.begin(), comboImages.end(), nullptr) != comboImages.end())
    throw GameException("ComboShow needs at least one combo image");
  bloodStainTransformTemplate->GetGameObject().SetActive(false);
}

void ComboShow::OnOpen() {
  // Prices from an earlier opening must not survive when the data system or the table row is
  // absent.
  collideCoinReward = 0;
  placeCoinReward = 0;
  collideCoinRewardText->GetGameObject().GetTransform().SetLocalScale({0, 0, 0});
  canvasGroup->SetAlpha(0);
  ResetBadges();
  if (GameDataSystem* data = GameDataSystem::Get()) {
    const int level = data->MaxUnlockCarLevel();
    const VehicleRow* row = VehicleTable::Find(level);
    if (!row) {
      // Without the prices of the player's car a combo has nothing to show; the race goes on.
      engine::Log::Error("{0}", fmt::format("{0} no key: {1}", "VehicleTable", level));
      // Leaving here also skips the subscription below.
      return;
    }
    collideCoinReward = BigNumberUtility::ParseBigInteger(row->collideCoinReward);
    placeCoinReward = BigNumberUtility::ParseBigInteger(row->placeCoinReward);
  }
  // The flag keeps a second OnOpen without an OnClose between them from registering the handler
  // twice.
  if (!subscribed) {
    subscribed = true;
    GameEvents::Subscribe(ComboEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
      if (const auto* combo = EventAs<ComboEventArgs>(e)) ShowCombo(combo->ComboCount());
    });
  }
}

void ComboShow::OnClose() {
  // Unlike in ShowCombo, the sequence is not asked to complete; ResetBadges then hides whichever
  // badge was up.
  if (comboSequence) comboSequence->Kill();
  comboSequence = nullptr;
  ResetBadges();
  Unsubscribe();
}

void ComboShow::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  GameEvents::Unsubscribe(ComboEventArgs::EventId, this);
}

void ComboShow::ResetBadges() {
  for (engine::Image* badge : comboImages) {
    badge->GetGameObject().SetActive(false);
    badge->SetColor(engine::Colors::White);
  }
}

void ComboShow::ShowCombo(int n) {
  // A combo still on show completes at once and makes way for the new one.
  if (comboSequence && comboSequence->IsActive()) comboSequence->Kill(true);
  comboSequence = nullptr;

  const auto& setting = SettingRegistry::GameSetting();
  const int multiplier = setting ? setting->GetComboCoinMultiplier(n) : 1;
  // Only the collide price is multiplied: prices of 100 and 50 with a multiplier of 3 give 350.
  // The mpz_class wrapper turns GMP's lazy product into a value, so both arms of the conditional
  // have one type.
  const mpz_class reward = (multiplier == 1 ? collideCoinReward : mpz_class(collideCoinReward * multiplier)) + placeCoinReward;
  collideCoinRewardText->SetText("+" + BigNumberUtility::FormatBigInteger(reward));

  ResetBadges();
  // The spray below activates only as many stains as its config asks for, so leftovers of a larger
  // one must be hidden first.
  for (engine::RectTransform* stain : bloodStains) stain->GetGameObject().SetActive(false);

  const int last = static_cast<int>(comboImages.size()) - 1;
  // Counts past the end reuse the last badge: with three images, n = 5 clamps 4 to index 2, and n
  // = 0 clamps -1 to index 0.
  engine::Image* badge = comboImages[static_cast<std::size_t>(std::clamp(n - 1, 0, last))];
  badge->GetGameObject().SetActive(true);
  engine::Transform& badgeTransform = badge->GetGameObject().GetTransform();
  engine::Transform& textTransform = collideCoinRewardText->GetGameObject().GetTransform();
  // Any tween still running on these targets would overwrite the start values set next.
  tween::KillTweensOf(&badgeTransform);
  tween::KillTweensOf(&textTransform);
  tween::KillTweensOf(canvasGroup);
  badgeTransform.SetLocalScale({0, 0, 0});
  textTransform.SetLocalScale({0, 0, 0});
  collideCoinRewardText->SetColor(engine::Colors::White);
  canvasGroup->SetAlpha(1);

  comboSequence = tween::NewSequence();
  // Badge and text grow together, then hold, then fade; the header's default durations make that
  // 0.5 + 1 + 1 = 2.5 seconds.
  comboSequence->Append(tween::DoScale(badgeTransform, 1.0f, comboImageScaleUpDuration)->SetEase(tween::Ease::OutBack));
  comboSequence->Join(tween::DoScale(textTransform, 1.0f, comboImageScaleUpDuration)->SetEase(tween::Ease::OutBack));
  comboSequence->AppendInterval(comboImageShowDuration);
  comboSequence->Append(tween::DoFade(*canvasGroup, 0.0f, comboImageFadeOutDuration));
  comboSequence->SetUpdate(true);
  comboSequence->SetLink(GetGameObject());

  SprayBloodStains(n);
}

// Stains are kept and reused by index, so the list grows only to the largest spray so far. Callers
// must count k up from 0, because a new stain is appended at the end whatever k is.
engine::RectTransform* ComboShow::BloodStainAt(std::size_t k) {
  if (k < bloodStains.size()) return bloodStains[k];
  // A copy of the template's look, under the template's parent.
  engine::Image& image = UIUtility::CopyImage(*bloodStainTransformTemplate, "BloodStain",
                                              bloodStainTransformTemplate->GetTransform().Parent());
  auto* rect = image.GetGameObject().GetTransformAs<engine::RectTransform>();
  bloodStains.push_back(rect);
  return rect;
}

void ComboShow::SprayBloodStains(int n) {
  // The count must match exactly; a combo without its own config gets no stains.
  auto config = std::find_if(bloodStainConfigs.begin(), bloodStainConfigs.end(),
                             [n](const BloodStainConfig& c) { return c.specificCombo == n; });
  if (config == bloodStainConfigs.end()) return;
  engine::Random& random = engine::Random::Global();
  const engine::Vector3 center = bloodStainCenterPoint->Position();
  const float spread = bloodStainCenterPoint->LossyScale().x;
  for (int k = 0; k < config->extraBloodStainCount; ++k) {
    engine::RectTransform* stain = BloodStainAt(static_cast<std::size_t>(k));
    stain->GetGameObject().SetActive(true);
    const float scale = random.Range(bloodStainMinScale, bloodStainMaxScale);
    stain->SetLocalScale({scale, scale, scale});
    const engine::Vector3 direction = engine::AngleAxis(random.Range(0.0f, 360.0f), {0, 0, 1}) * engine::Vector3(0, 1, 0);
    // The radii are scaled by the centre point's world scale: 2 to 4 at a scale of 0.5 lands 1 to
    // 2 world units away.
    const float radius = random.Range(bloodStainSpawnInnerCircleRadius, bloodStainSpawnOuterCircleRadius) * spread;
    const engine::Vector3 at = center + direction * radius;
    stain->SetPosition({at.x, at.y, center.z});
    stain->SetLocalEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
  }
}

}  // namespace game
