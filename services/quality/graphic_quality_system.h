#pragma once
// Watches the frame rate during the first race and steps the graphic quality down on a device
// that cannot hold it: five seconds at or below 45 frames per second give Medium, or Low when the
// average is at or below 30. It reads real frame time, so slow motion and the steering lesson's
// slowed clock do not look like a fast device, and a frame of zero length is skipped.
#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "core/types/graphic_quality.h"
#include "engine/app/application.h"

namespace game {

class GraphicQualitySystem final : public GameSystemBase {
 public:
  static constexpr float LowFpsThreshold = 45;
  static constexpr float MediumFpsThreshold = 30;
  static constexpr float LowFpsSecondsToDecide = 5;
  /** Shader level of OpenGL ES 3.0, the least every renderer of this game has. */
  static constexpr int DefaultShaderLevel = 35;
  static constexpr int MinimumShaderLevel = 30;

  /** Decides for the running platform and this renderer's shader level. */
  GraphicQualitySystem() : GraphicQualitySystem(engine::Application::GetPlatform(), DefaultShaderLevel) {}
  GraphicQualitySystem(engine::RuntimePlatform platform, int shaderLevel) : platform(platform), shaderLevel(shaderLevel) {}

  static GraphicQualitySystem* Get() { return GetSystemAs<GraphicQualitySystem>(SystemId::GraphicQualitySystem); }
  int Id() const override { return SystemId::GraphicQualitySystem; }

  /** Android phones and weak graphics go to Low at once, without measuring. */
  void OnInit() override;
  /** Measures on the real frame time; the scaled time given is not used. */
  void OnUpdate(float elapseSeconds) override;

  float AverageFps() const { return averageFps; }
  float LowFpsTime() const { return lowFpsTime; }

 private:
  void Decide(GraphicQuality quality);
  engine::RuntimePlatform platform;
  int shaderLevel;
  float averageFps = 0;
  float lowFpsTime = 0;
  bool measuring = false;
  bool decided = false;
};

}  // namespace game
