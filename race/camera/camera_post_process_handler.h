#pragma once
// The radial blur of a complete destroy on high graphic quality: it fades in, holds and fades
// out, and stops at once when the quality is lowered.
#include "core/types/graphic_quality.h"
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"
#include "tween/sequence.h"

namespace game {

class RaceCameraEntity;

class CameraPostProcessHandler final : public TypedEntityComponentBase<RaceCameraEntity> {
 public:
  int ID() const override { return EntityComponentID::CameraPostProcessHandler; }
  void OnComponentAttach() override;
  void OnComponentDetach() override;

  void OnCombo(bool completeDestroy);
  void OnGraphicQualityChanged(GraphicQuality quality);
  bool IsBlurring() const { return blurSequence && blurSequence->IsActive(); }
  float PeakBlurWidth() const { return peakBlurWidth; }

 private:
  void SetPostProcessEnabled(bool enabled);
  void StopBlur();

  tween::SequencePtr blurSequence;
  float peakBlurWidth = 0;
};

}  // namespace game
