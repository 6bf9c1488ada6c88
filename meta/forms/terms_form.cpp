/*
 * Holds the player at the terms until the agree button is tapped, then hands control back to the
 * caller. OnOpen unpacks the caller's TermsData and keeps a copy, and Agree uses that copy up. The
 * callback runs after the close request, so it can start whatever comes next.
 */
#include "meta/forms/terms_form.h"

#include <stdexcept>
#include <typeindex>

#include "core/ui/open_ui_data.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "engine/app/application.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/reference/type_name.h"
#include "framework/templates/template_binder.h"
#include "tween/shortcuts.h"

namespace game {

void TermsForm::Bind(framework::TemplateBinder& b) {
  b.Required("windowRoot", windowRoot);
  b.Required("termsOfUseButton", termsOfUseButton);
  b.Required("agreeButton", agreeButton);
  b.Required("termsOfUseUrl", termsOfUseUrl);
}

void TermsForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  // OpenURL passes on http and https addresses only and never through a shell.
  termsOfUseButton->OnClick().AddListener([this] { engine::Application::OpenURL(termsOfUseUrl); });
  agreeButton->OnClick().AddListener([this] { Agree(); });
}

void TermsForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  // Opened through the form system, the caller's data travels inside its request.
  const OpenUIData* request = framework::UserDataAs<OpenUIData>(userData);
  // A direct caller may pass the TermsData itself; then there is no request to unwrap.
  const framework::UserData& callerData = request ? request->openUserData : userData;
  const TermsData* given = framework::UserDataAs<TermsData>(callerData);
  // Empty data and data of another type both end here, before the stored data or the window is
  // touched.
  if (!given) {
    std::string got = callerData.has_value() ? framework::TypeName(callerData.type()) : "null";
    throw std::invalid_argument("form TermsForm open with wrong parameter. get " + got + ",expect " +
                                framework::TypeName(typeid(TermsData)));
  }
  // A copy, because the callback is needed long after this call's argument may be gone.
  data = *given;
  if (openTween) openTween->Kill();
  windowRoot->SetLocalScale({0, 0, 0});
  openTween = tween::DoScale(*windowRoot, 1.0f, OpenSeconds);
  openTween->SetEase(tween::Ease::OutBack);
}

void TermsForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  if (openTween) openTween->Kill();
  openTween = nullptr;
  UIFormLogic::OnClose(isShutdown, userData);
}

void TermsForm::Agree() {
  // Taken before closing: the form's state is not ours once it is closed.
  auto onAgreed = std::move(data.onAgreed);
  // A moved-from std::function has an unspecified value; the reset makes it empty for certain, so
  // a second tap cannot call it again.
  data = TermsData{};
  UIUtility::CloseUIForm(UIFormId::TermsForm);
  // Calling an empty std::function would throw, and a caller may leave onAgreed unset.
  if (onAgreed) onAgreed();
}

}  // namespace game
