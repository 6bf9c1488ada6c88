/*
 * Turns combo events into a timed blur. While attached it listens for combos and quality changes;
 * a complete destroy enables the camera's CameraPostProcess and starts a tween sequence that
 * writes the blur width into the material, from which CameraPostProcess passes it on each frame.
 * The sequence ends by disabling the effect again, and detaching or a lower quality cuts it short.
 */
#include "race/camera/camera_post_process_handler.h"

#include <memory>

#include "core/events/game_events.h"
#include "core/events/graphic_quality_changed_event_args.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "data/game_data_system.h"
#include "engine/render/material.h"
#include "race/camera/camera_post_process.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/shader_property_ids.h"
#include "race/events/combo_event_args.h"
#include "tween/tween_factory.h"

namespace game {

void CameraPostProcessHandler::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  SetPostProcessEnabled(false);
  RaceCameraEntity* camera = OwnerLogic();
  // Read before a sequence has run, because the tweens write to this same property and a later
  // read could return a half-faded width. Without a material the peak is left as it was, 0 at
  // first.
  if (camera && camera->PostProcess() && camera->PostProcess()->Material())
    peakBlurWidth = camera->PostProcess()->Material()->GetFloat(ShaderPropertyIds::BlurWidth());
  GameEvents::Subscribe(ComboEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
    if (const auto* combo = EventAs<ComboEventArgs>(e)) OnCombo(combo->CompleteDestroy());
  });
  GameEvents::Subscribe(GraphicQualityChangedEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
    if (const auto* changed = EventAs<GraphicQualityChangedEventArgs>(e)) OnGraphicQualityChanged(changed->Quality());
  });
}

void CameraPostProcessHandler::OnComponentDetach() {
  GameEvents::Unsubscribe(ComboEventArgs::EventId, this);
  GameEvents::Unsubscribe(GraphicQualityChangedEventArgs::EventId, this);
  // The running sequence calls back into this component when it completes, so it is killed before
  // the component goes.
  StopBlur();
  SetPostProcessEnabled(false);
  TypedEntityComponentBase::OnComponentDetach();
}

void CameraPostProcessHandler::SetPostProcessEnabled(bool enabled) {
  RaceCameraEntity* camera = OwnerLogic();
  if (camera && camera->PostProcess()) camera->PostProcess()->SetEnabled(enabled);
}

void CameraPostProcessHandler::StopBlur() {
  if (blurSequence) blurSequence->Kill();
  blurSequence = nullptr;
}

void CameraPostProcessHandler::OnCombo(bool completeDestroy) {
  GameDataSystem* data = GameDataSystem::Get();
  const auto& setting = SettingRegistry::GameSetting();
  // No radial blur for a player who asks for less motion.
  if (!completeDestroy || !data || data->ReducedMotion() || data->GetGraphicQuality() != GraphicQuality::High ||
      !setting || !setting->PostProcessRadialBlurDefaultEnable())
    return;
  RaceCameraEntity* camera = OwnerLogic();
  if (!camera || !camera->PostProcess()) return;
  std::shared_ptr<engine::Material> material = camera->PostProcess()->Material();
  if (!material) return;
  // A combo during a running blur starts over from width 0 instead of letting two sequences write
  // the same property.
  StopBlur();
  SetPostProcessEnabled(true);
  // The lambda holds its own reference to the material, which keeps it alive for as long as the
  // tweens write to it.
  auto write = [material](float width) { material->SetFloat(ShaderPropertyIds::BlurWidth(), width); };
  blurSequence = tween::NewSequence();
  // With a peak of 0.35 the width rises from 0 to 0.35, rests there for the interval, then falls
  // back to 0.
  blurSequence->Append(tween::Float(0, peakBlurWidth, setting->PostProcessRadialBlurFadeInDuration(), write));
  blurSequence->AppendInterval(setting->PostProcessRadialBlurDuration());
  blurSequence->Append(tween::Float(peakBlurWidth, 0, setting->PostProcessRadialBlurFadeOutDuration(), write));
  blurSequence->OnComplete([this] {
    SetPostProcessEnabled(false);
    blurSequence = nullptr;
  });
}

void CameraPostProcessHandler::OnGraphicQualityChanged(GraphicQuality quality) {
  RaceCameraEntity* camera = OwnerLogic();
  if (!camera || !camera->PostProcess() || !camera->PostProcess()->Enabled()) return;
  if (quality == GraphicQuality::High) return;
  SetPostProcessEnabled(false);
  StopBlur();
}

}  // namespace game
