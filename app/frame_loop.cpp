#include "app/frame_loop.h"

#include "core/system/system_entry.h"
#include "engine/app/application.h"
#include "engine/app/steering_input.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_event_system.h"
#include "framework/entity/entity_manager.h"
#include "framework/framework.h"
#include "framework/scene/scene_manager.h"
#include "framework/task/task_scheduler.h"
#include "framework/ui/ui_manager.h"
#include "tween/tween_manager.h"

namespace app {

void FrameLoop::DeliverInput() {
  pointers.clear();
  appEvents.Clear();
  if (engine::IInputSource* input = platform.InputSource()) input->Poll(pointers, appEvents);
  if (appEvents.resizedWidth && appEvents.resizedHeight) {
    if (engine::IRenderer* renderer = platform.Renderer()) renderer->Resize(*appEvents.resizedWidth, *appEvents.resizedHeight);
  }
  if (appEvents.focus) {
    if (!*appEvents.focus) engine::UIEventSystem::Get().ReleaseAllPointers();
    engine::Application::NotifyFocus(*appEvents.focus);
  }
  if (appEvents.pause) engine::Application::NotifyPause(*appEvents.pause);
  if (appEvents.keySteer) engine::SteeringInput::SetKeyAxis(*appEvents.keySteer);
  if (appEvents.controllerStick) engine::SteeringInput::SetControllerStick(*appEvents.controllerStick);
  if (appEvents.quit) engine::Application::RequestQuit();
  // While a text field is edited, back ends the edit and keys type into it.
  if (appEvents.back) {
    if (engine::InputField* field = engine::InputField::Focused())
      field->EndEdit();
    else
      engine::Application::NotifyBack();
  }
  engine::InputField::DeliverTyping(appEvents);
  for (const engine::PointerInput& p : pointers) {
    if (p.phase == engine::PointerPhase::Down) engine::InputField::NotePointerDown(p.screenPosition);
    engine::UIEventSystem::Get().ProcessPointer(p);
  }
  engine::InputField* field = engine::InputField::Focused();
  if ((field != nullptr) != textInputOn) {
    textInputOn = field != nullptr;
    engine::Rect area{};
    if (field)
      if (auto* rect = field->GetGameObject().GetTransformAs<engine::RectTransform>())
        area = engine::RectTransformUtility::GetScreenRect(*rect);
    if (engine::IInputSource* input = platform.InputSource()) input->SetTextInput(textInputOn, area);
  }
}

void FrameLoop::Step(float realSeconds) {
  engine::Time::Advance(realSeconds);
  const float elapsed = engine::Time::DeltaTime();
  const float realElapsed = engine::Time::UnscaledDeltaTime();
  framework::Framework& fw = framework::Framework::Get();

  // 1. Platform input becomes pointer events on the UI canvas, and focus/pause/quit notices.
  DeliverInput();
  // 2. Physics steps (fixed steps; the leftover carries to the next frame).
  engine::Physics::Simulate(elapsed);
  // 3. The current procedure.
  fw.Procedures().Update(elapsed, realElapsed);
  // 4. Entity logics (and through them their component hosts), then scene behaviours.
  fw.Entities().Update(elapsed, realElapsed);
  engine::World::Get().UpdateBehaviours();
  // 5. Open forms.
  fw.UI().Update(elapsed, realElapsed);
  // 6. Game systems with scaled time; then their removals, then their additions.
  systems.Tick(elapsed);
  // 7. Loads and web requests that finished, then the queued events.
  fw.Resources().Update();
  engine::WebRequest::UpdateIfUsed();
  fw.Scenes().Update();
  fw.Events().Update();
  // 8. Coroutine continuations due this frame.
  framework::TaskScheduler::Get().Update();
  // 9. Tweens, scaled and unscaled; then the frame's sound where the device has no thread.
  tween::TweenManager::Get().Update(elapsed, realElapsed);
  if (engine::IAudioDevice* audio = platform.AudioDevice()) audio->Pump(realElapsed);
  // 10. Late updates (component hosts apply deferred changes; particles and trails move).
  engine::World::Get().LateUpdateBehaviours();
  // 11. Draw, then free what was destroyed during the frame.
  if (rendering)
    if (engine::IRenderer* renderer = platform.Renderer()) renderer->Render();
  engine::World::Get().FlushDestroyed();
}

}  // namespace app
