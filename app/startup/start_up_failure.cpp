/*
 * Turns the first reported start-up failure into one message and sends it to the log, stderr and a
 * screen. A static flag and reason keep the outcome for the whole process; LoadingCatchUp, for
 * one, reads the flag to stop treating the launch as loading.
 */
#include "app/startup/start_up_failure.h"

#include <cstdio>

#include "data/game_data_system.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/ads/desktop_ad_canvas.h"

namespace app {
namespace {
// Above every form and the advertisement screen.
constexpr int kSortingOrder = 32000;
}  // namespace

void StartUpFailure::Report(const std::string& reason) {
  if (failed) return;
  // Set before the work below, so a further Report made during it returns at once and the first
  // reason stays.
  failed = true;
  reason_ = reason;
  const std::string message = std::string(Heading) + ": " + reason;
  // The message is passed as an argument, here and to fprintf, so braces or percent signs in a
  // reason are printed and not read as format.
  engine::Log::Error("{0}", message);
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  if (game::GameDataSystem* data = game::GameDataSystem::Get()) data->StopSaving("the start-up failed");
  // Built in code: the form templates may be what is missing.
  engine::GameObject* root = game::DesktopAdCanvas::CreateRoot("StartUpFailure", kSortingOrder);
  engine::RectTransform* backdrop = game::DesktopAdCanvas::CreateRect("Backdrop", root, {0, 0}, {1, 1});
  game::DesktopAdCanvas::AddImage(*backdrop, {0.08f, 0.08f, 0.1f, 1}, true);
  engine::RectTransform* heading = game::DesktopAdCanvas::CreateRect("Heading", root, {0.05f, 0.55f}, {0.95f, 0.65f});
  game::DesktopAdCanvas::AddText(*heading, Heading, 64, {1, 1, 1, 1}, true);
  engine::RectTransform* body = game::DesktopAdCanvas::CreateRect("Reason", root, {0.05f, 0.3f}, {0.95f, 0.53f});
  engine::Text& text = game::DesktopAdCanvas::AddText(*body, reason, 40, {0.9f, 0.9f, 0.9f, 1});
  text.SetAlignment(engine::TextAnchor::UpperCenter);
  engine::RectTransform* hint = game::DesktopAdCanvas::CreateRect("Hint", root, {0.05f, 0.2f}, {0.95f, 0.28f});
  game::DesktopAdCanvas::AddText(*hint, "Your career is kept as it was. Reinstalling the game should mend this.", 34,
                                 {0.65f, 0.65f, 0.7f, 1});
  // Nobody looks at a headless run's screen: it ends now.
  if (engine::Application::GetPlatform() == engine::RuntimePlatform::Headless) engine::Application::RequestQuit();
}

// Clears the flag and the reason only; the screen made by Report and the stop put on saving are
// not undone here.
void StartUpFailure::Reset() {
  failed = false;
  reason_.clear();
}

}  // namespace app
