/*
 * Runs one colour fade at a time on the mask image, while the input block is a separate object
 * switched on its own. Showing and hiding both stop the running fade first, so the latest call
 * decides how the mask ends up.
 */
#include "core/ui/black_form.h"

#include "engine/ui/image.h"
#include "framework/templates/template_binder.h"
#include "tween/ui_shortcuts.h"

namespace game {

void BlackForm::Bind(framework::TemplateBinder& b) {
  b.Required("blackImage", blackImage);
  b.Required("blockObject", blockObject);
}

void BlackForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  EnableBlock(false);
}

void BlackForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  if (fade) fade->Kill();
  UIFormLogic::OnClose(isShutdown, userData);
}

void BlackForm::ShowBlackMask(float seconds) {
  // A hide still running would switch the image off when it completes, even under this new mask.
  if (fade) fade->Kill();
  blackImage->GetGameObject().SetActive(true);
  blackImage->SetRaycastTarget(true);
  if (seconds <= 0) {
    blackImage->SetColor(engine::Colors::Black);
    return;
  }
  fade = tween::DoColor(*blackImage, engine::Colors::Black, seconds);
}

void BlackForm::HideBlackMask(float seconds) {
  if (fade) fade->Kill();
  // What lies under a black that is going away is there to be tapped.
  blackImage->SetRaycastTarget(false);
  if (seconds <= 0) {
    blackImage->GetGameObject().SetActive(false);
    return;
  }
  // The callback holds the image pointer, not the form, and hides the object only once the fade is
  // done.
  engine::Image* image = blackImage;
  fade = tween::DoColor(*blackImage, engine::Color(0, 0, 0, 0), seconds);
  fade->OnComplete([image] { image->GetGameObject().SetActive(false); });
}

void BlackForm::EnableBlock(bool enabled) { blockObject->SetActive(enabled); }

bool BlackForm::IsMaskShown() const { return blackImage->GetGameObject().ActiveSelf(); }
bool BlackForm::IsBlocking() const { return blockObject->ActiveSelf(); }

}  // namespace game
