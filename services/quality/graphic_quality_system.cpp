/*
 * Keeps a running average of the real frame rate and turns a long slow stretch into one quality
 * decision, after which the system removes itself. While the average stays above the upper
 * threshold nothing is decided and the quality is left alone.
 */
#include "services/quality/graphic_quality_system.h"

#include "core/types/graphic_quality.h"
#include "data/game_data_system.h"
#include "engine/core/time.h"

namespace game {

void GraphicQualitySystem::OnInit() {
  if (platform == engine::RuntimePlatform::Android || shaderLevel < MinimumShaderLevel) {
    Decide(GraphicQuality::Low);
    return;
  }
  const float e = engine::Time::UnscaledDeltaTime();
  if (e > 0) {
    averageFps = 1 / e;
    measuring = true;
  }
}

void GraphicQualitySystem::OnUpdate(float) {
  if (decided) return;
  const float e = engine::Time::UnscaledDeltaTime();
  if (e <= 0) return;
  const float fps = 1 / e;
  // The first measured frame starts the average instead of being halved against nothing.
  averageFps = measuring ? (fps + averageFps) * 0.5f : fps;
  measuring = true;
  // A single average above 45 clears the count, so only an unbroken slow stretch decides. A steady
  // 40 adds 0.025 seconds a frame and gives Medium after about 200 frames.
  if (averageFps > LowFpsThreshold) {
    lowFpsTime = 0;
    return;
  }
  lowFpsTime += e;
  if (lowFpsTime >= LowFpsSecondsToDecide)
    Decide(averageFps > MediumFpsThreshold ? GraphicQuality::Medium : GraphicQuality::Low);
}

void GraphicQualitySystem::Decide(GraphicQuality quality) {
  decided = true;
  if (GameDataSystem* data = GameDataSystem::Get()) data->SetGraphicQuality(quality);
  RemoveSelf();
}

}  // namespace game
