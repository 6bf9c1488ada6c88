#pragma once
// Scales a root canvas with the window: the UI is authored for a reference resolution (portrait
// 1080 x 1920) and keeps that layout on any screen, matching the screen's width, its height or a
// blend of both (in log space, so halving one and doubling the other cancels out).
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
 public:
  ScaleMode UiScaleMode() const { return scaleMode; }
  void SetUiScaleMode(ScaleMode value);
  Vector2 ReferenceResolution() const { return referenceResolution; }
  /** Reference size the UI is authored for; components must be positive. */
  void SetReferenceResolution(Vector2 value);
  /** 0 matches the screen width, 1 its height; values between blend the two. */
  float MatchWidthOrHeight() const { return matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float value);
  /** The factor used in ConstantPixelSize mode. */
  float ConstantScaleFactor() const { return constantScaleFactor; }
  void SetConstantScaleFactor(float value);

  /** Screen pixels per canvas unit for the current Screen size. */
  float ScaleFactor() const;

 protected:
  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }

 private:
  void Refresh();

  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
  float constantScaleFactor = 1;
};

}  // namespace engine
