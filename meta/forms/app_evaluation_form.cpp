/*
 * Resets the rating and grows the window on each open, and turns taps into a rating, a store page
 * or a plain close. OnInit attaches the tap handlers, so reopening does not add them twice. The
 * star taps and Submit meet in rating, which SetRating writes and Submit reads. Bind has to run
 * before OnInit, which dereferences the bound texts at once.
 */
#include "meta/forms/app_evaluation_form.h"

#include <fmt/format.h>

#include "core/game_exception.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "tween/shortcuts.h"

namespace game {

void AppEvaluationForm::Bind(framework::TemplateBinder& b) {
  b.Field("androidBgSprite", androidBgSprite);
  b.Field("iosBgSprite", iosBgSprite);
  b.Required("bgImage", bgImage);
  b.Required("windowRoot", windowRoot);
  b.Required("starImages", starImages);
  b.Required("submitText", submitText);
  b.Required("cancelText", cancelText);
  b.Field("deActiveStarColor", deActiveStarColor);
  b.Field("activeStarColor", activeStarColor);
  b.Field("androidStorePage", androidStorePage);
  b.Field("iosReviewPage", iosReviewPage);
}

void AppEvaluationForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  // Checked before the loop, which indexes by StarCount: with four stars, index 4 would read past
  // the vector's end.
  if (starImages.size() != StarCount) throw GameException(fmt::format("评价窗口的星星数量不正确： {0}", starImages.size()));
  for (int i = 0; i < StarCount; ++i) {
    // The count has already passed here, so a message that names 5 stars means one of the entries
    // is null.
    if (!starImages[i]) throw GameException(fmt::format("评价窗口的星星数量不正确： {0}", starImages.size()));
    // i is captured by value and the rating counts from one: tapping index 3 calls SetRating(4).
    UIUtility::AddEventTrigger(starImages[i]->GetGameObject(), engine::EventTriggerType::PointerClick,
                               [this, i](engine::PointerEventData&) { SetRating(i + 1); });
  }
  UIUtility::AddEventTrigger(cancelText->GetGameObject(), engine::EventTriggerType::PointerClick,
                             [](engine::PointerEventData&) { UIUtility::CloseUIForm(UIFormId::AppEvaluationForm); });
  UIUtility::AddEventTrigger(submitText->GetGameObject(), engine::EventTriggerType::PointerClick,
                             [this](engine::PointerEventData&) { Submit(); });
  // The desktop shows what the editor shows: the Android art.
  bool ios = engine::Application::GetPlatform() == engine::RuntimePlatform::IPhone;
  // With no sprite for the platform, the image keeps what the template gave it.
  if (const auto& sprite = ios ? iosBgSprite : androidBgSprite) bgImage->SetSprite(sprite);
}

void AppEvaluationForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  // Without this, a reopened form would still show the previous rating, and Submit would act on
  // it.
  SetRating(0);
  // An earlier tween left running would fight the new one over the same scale.
  if (openTween) openTween->Kill();
  windowRoot->SetLocalScale({0, 0, 0});
  openTween = tween::DoScale(*windowRoot, 1.0f, OpenSeconds);
  openTween->SetEase(tween::Ease::OutBack);
}

void AppEvaluationForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  if (openTween) openTween->Kill();
  openTween = nullptr;
  UIFormLogic::OnClose(isShutdown, userData);
}

// 0 darkens the whole row, and 3 lights indices 0 to 2. r is stored as given, without a clamp.
void AppEvaluationForm::SetRating(int r) {
  rating = r;
  for (int i = 0; i < static_cast<int>(starImages.size()); ++i)
    starImages[i]->SetColor(r >= i + 1 ? activeStarColor : deActiveStarColor);
}

void AppEvaluationForm::Submit() {
  // The form closes either way: 4 opens the store page first, while 3, or 0 when no star was
  // tapped, just closes.
  if (rating > 3) OpenStorePage();
  UIUtility::CloseUIForm(UIFormId::AppEvaluationForm);
}

void AppEvaluationForm::OpenStorePage() const {
  const std::string* page = nullptr;
  switch (engine::Application::GetPlatform()) {
    case engine::RuntimePlatform::Android:
      page = &androidStorePage;
      break;
    case engine::RuntimePlatform::IPhone:
      page = &iosReviewPage;
      break;
    default:
      return;  // the editor and the desktop have no store
  }
  // page cannot be null here, since the default case has returned; an empty string means the page
  // was not configured.
  if (page->empty()) {
    engine::Log::Warning("AppEvaluationForm has no store page for this platform");
    return;
  }
  engine::Application::OpenURL(*page);
}

}  // namespace game
