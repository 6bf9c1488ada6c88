#pragma once
// A sprite drawn in a rectangle: stretched (Simple), with fixed borders (Sliced) or partly shown
// (Filled) for progress bars and radial timers.
#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/** Fill origins: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top;
 *  Radial360 0 = bottom, 1 = right, 2 = top, 3 = left. */
namespace FillOrigin {
inline constexpr int Left = 0, Right = 1;
inline constexpr int Bottom = 0, Top = 1;
inline constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;
}  // namespace FillOrigin

class Image : public Graphic {
 public:
  /** Null draws the rectangle in plain colour. */
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
  ImageType GetType() const { return type; }
  void SetType(ImageType value) { type = value; }
  FillMethod GetFillMethod() const { return fillMethod; }
  /** Changing the method resets the origin, as origins mean different edges per method. */
  void SetFillMethod(FillMethod value);
  int GetFillOrigin() const { return fillOrigin; }
  /** Throws std::out_of_range for an origin the fill method does not have. */
  void SetFillOrigin(int value);
  /** The shown fraction for Filled images, 0..1. */
  float FillAmount() const { return fillAmount; }
  /** Clamped to 0..1. */
  void SetFillAmount(float value);
  /** Radial fills turn clockwise when true. */
  bool FillClockwise() const { return fillClockwise; }
  void SetFillClockwise(bool value) { fillClockwise = value; }
  /** Keeps the sprite's aspect ratio inside the rectangle (Simple and Filled). */
  bool PreserveAspect() const { return preserveAspect; }
  void SetPreserveAspect(bool value) { preserveAspect = value; }
  /** Sliced images draw their centre part when true. */
  bool FillCenter() const { return fillCenter; }
  void SetFillCenter(bool value) { fillCenter = value; }

 private:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
  bool fillCenter = true;
};

}  // namespace engine
