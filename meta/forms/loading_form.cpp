/*
 * Shows the start-up art for the platform and moves the percentage and the bar together.
 * SetProgress is the way in from outside: it jumps or starts a tween, and both routes end in
 * SetShownProgress, which keeps the text and the bar in step. At most one progress tween is live,
 * since a new call kills the one before it.
 */
#include "meta/forms/loading_form.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/app/application.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "tween/tween_factory.h"

namespace game {

void LoadingForm::Bind(framework::TemplateBinder& b) {
  b.Field("androidLogoSprite", androidLogoSprite);
  b.Field("androidCarSprite", androidCarSprite);
  b.Field("iosLogoSprite", iosLogoSprite);
  b.Field("iosCarSprite", iosCarSprite);
  b.Required("logoImage", logoImage);
  b.Required("carImage", carImage);
  b.Required("loadingProgressText", loadingProgressText);
  b.Field("loadingProgressBar", loadingProgressBar);
}

void LoadingForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  // Zero seconds takes the direct route, which also kills a tween left from an earlier opening.
  SetProgress(0, 0);
  // The desktop shows what the editor shows: the Android art.
  bool iosArt = engine::Application::GetPlatform() == engine::RuntimePlatform::IPhone;
  auto logo = iosArt ? iosLogoSprite : androidLogoSprite;
  auto car = iosArt ? iosCarSprite : androidCarSprite;
  // An image without its art stays clear, so the title text stands alone.
  ShowSprite(*logoImage, logo);
  ShowSprite(*carImage, car);
}

void LoadingForm::ShowSprite(engine::Image& image, const std::shared_ptr<engine::Sprite>& sprite) {
  if (!sprite) return;
  image.SetSprite(sprite);
  // Alpha alone is raised to 1, so the tint set in the template survives.
  engine::Color c = image.GetColor();
  image.SetColor({c.r, c.g, c.b, 1});
}

void LoadingForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // The tween's callbacks hold this form's pointer and write to its widgets, so it must not run on
  // after the close.
  if (progressTween) progressTween->Kill();
  UIFormLogic::OnClose(isShutdown, userData);
}

void LoadingForm::SetProgress(float progress, float seconds) {
  progress = std::clamp(progress, 0.0f, 1.0f);
  if (progressTween) progressTween->Kill();
  if (engine::Mathf::Approximately(seconds, 0.0f)) {
    SetShownProgress(progress);
    return;
  }
  // The start is read from shownProgress, so a new target continues from what is on screen: a call
  // for 0.8 made while the bar stands at 0.3 runs from 0.3 to 0.8.
  progressTween = tween::To([this] { return shownProgress; }, [this](float v) { SetShownProgress(v); }, progress,
                            seconds);
  progressTween->SetTarget(this);
}

void LoadingForm::SetShownProgress(float value) {
  shownProgress = value;
  // Rounded up, so the bar never claims less than has been done; two digits at least ("05%").
  int percent = static_cast<int>(std::ceil(shownProgress * 100.0f));
  loadingProgressText->SetText(fmt::format("{:02}%", percent));
  if (loadingProgressBar) loadingProgressBar->SetFillAmount(shownProgress);
}

}  // namespace game
