/*
 * Fills the logic and component registries, which tie a name used in templates to a C++ type. It
 * also attaches a click sound to buttons.
 */
#include "meta/components/menu_types.h"

#include "framework/templates/component_registry.h"
#include "framework/templates/logic_registry.h"
#include "meta/components/click_audio_player.h"
#include "meta/components/level_slider.h"
#include "meta/components/multi_click_invoker.h"
#include "meta/components/rect_transform_notch_adapter.h"
#include "meta/components/recttransform_rotate.h"
#include "meta/components/take_screen_shot.h"
#include "meta/components/toggle_button.h"
#include "meta/forms/app_evaluation_form.h"
#include "meta/forms/setting_form.h"
#include "meta/forms/terms_form.h"
#include "meta/lucky_wheel/lucky_wheel_form.h"

namespace game {
// The strings are the contract with the templates: renaming a class must leave its string alone,
// or the templates that use it no longer match.
void RegisterMenuTypes() {
  framework::LogicRegistry::Register<SettingForm>("SettingForm");
  framework::LogicRegistry::Register<TermsForm>("TermsForm");
  framework::LogicRegistry::Register<AppEvaluationForm>("AppEvaluationForm");
  framework::LogicRegistry::Register<LuckyWheelForm>("LuckyWheelForm");

  // Types registered as bound have a Bind method that reads their template fields. The two
  // registered plainly below have none, so a type that gains fields must change groups.
  framework::ComponentRegistry::RegisterBound<ToggleButton>("ToggleButton");
  framework::ComponentRegistry::RegisterBound<MultiClickInvoker>("MultiClickInvoker");
  framework::ComponentRegistry::RegisterBound<LevelSlider>("LevelSlider");
  framework::ComponentRegistry::RegisterBound<RecttransformRotate>("RecttransformRotate");
  framework::ComponentRegistry::RegisterBound<TakeScreenShot>("TakeScreenShot");
  framework::ComponentRegistry::Register<RectTransformNotchAdapter>("RectTransformNotchAdapter");
  framework::ComponentRegistry::Register<ClickAudioPlayer>("ClickAudioPlayer");
  // AddTo checks first, so a button whose template already names a player gets no second one.
  framework::ComponentRegistry::SetCompanion("Button", [](engine::GameObject& button) { ClickAudioPlayer::AddTo(button); });
}

}  // namespace game
