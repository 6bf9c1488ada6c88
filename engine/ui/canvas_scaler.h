#pragma once
// Scales a root canvas with the window: the UI is authored for a reference resolution (portrait
// 1080 x 1920) and keeps that layout on any screen, matching the screen's width, its height or a
// blend of both (in log space, so halving one and doubling the other cancels out), or the
// smaller or larger of the two ratios. A canvas may keep to the screen's safe area and to a range
// of shapes: a window wider (or taller) than the range gets bands and the canvas sits centred.
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
/** Expand shows the whole reference area (the smaller ratio); Shrink fills the area with it. */
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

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
  ScreenMatchMode MatchMode() const { return matchMode; }
  void SetMatchMode(ScreenMatchMode value);
  /** Lays the canvas inside Screen::SafeArea() instead of over the whole screen. */
  bool FitSafeArea() const { return fitSafeArea; }
  void SetFitSafeArea(bool value);
  /** The narrowest and widest width / height the canvas takes (0: no limit); beyond them the
   *  canvas keeps the limit's shape, centred, and the rest of the screen is left to what lies behind. */
  void SetAspectRange(float minAspect, float maxAspect);
  float MinAspect() const { return minAspect; }
  float MaxAspect() const { return maxAspect; }
  /** The factor used in ConstantPixelSize mode. */
  float ConstantScaleFactor() const { return constantScaleFactor; }
  void SetConstantScaleFactor(float value);

  /** The player's interface size on top of the fitted scale (1 = as authored, 1.3 = 30 % larger):
   *  everything, text included, is drawn that much larger and the canvas is that much smaller in
   *  units, so stretched layouts lay out anew within it. A window wider than the widest shape
   *  lends its room beside it first: the canvas widens by up to the same factor and keeps its
   *  width in units. Must be positive. */
  float InterfaceScale() const { return interfaceScale; }
  void SetInterfaceScale(float value);

  /** The part of the screen the canvas covers, in pixels from the lower-left corner (see
   *  SetInterfaceScale for its widening). */
  Rect LayoutArea() const;
  /** Screen pixels per canvas unit for the current layout area. */
  float ScaleFactor() const;

 protected:
  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }

 private:
  /** The screen (or safe area) narrowed to the aspect range; the scale is fitted to it. */
  Rect FittedArea() const;
  void Refresh();

  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
  ScreenMatchMode matchMode = ScreenMatchMode::MatchWidthOrHeight;
  bool fitSafeArea = false;
  float minAspect = 0;
  float maxAspect = 0;
  float constantScaleFactor = 1;
  float interfaceScale = 1;
};

}  // namespace engine
