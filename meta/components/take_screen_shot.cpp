/*
 * Saves screenshots on a key press. Enabled components list themselves in the shared active list,
 * NotifyKeyDown picks those whose key matches, and each calls Take, which names the file and asks
 * the platform's renderer to write it.
 */
#include "meta/components/take_screen_shot.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "framework/templates/template_binder.h"

namespace game {
namespace {
// The sizes are compared first because std::equal reads as many characters from b as a has.
// tolower needs the unsigned cast, as a negative char is outside its range.
bool SameKey(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

void TakeScreenShot::Bind(framework::TemplateBinder& b) {
  b.Field("mTakeKey", mTakeKey);
  b.Field("mSize", mSize);
}

void TakeScreenShot::OnEnable() { active.push_back(this); }

// Leaving the list here keeps NotifyKeyDown from reaching a disabled component.
void TakeScreenShot::OnDisable() { std::erase(active, this); }

void TakeScreenShot::NotifyKeyDown(std::string_view key) {
  // Matches are gathered before any is taken, so a change to the active list meanwhile cannot
  // upset the loop.
  std::vector<TakeScreenShot*> takers;
  for (TakeScreenShot* t : active)
    if (SameKey(t->mTakeKey, key)) takers.push_back(t);
  for (TakeScreenShot* t : takers) t->Take();
}

std::string TakeScreenShot::FileNameNow() {
  // A file name wants the wall clock, not the game's clock.
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  return fmt::format("Screenshot_{0:04}_{1:02}_{2:02}_{3:02}_{4:02}_{5:02}.png", local.tm_year + 1900, local.tm_mon + 1,
                     local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::string TakeScreenShot::Take() const {
  engine::IPlatform* platform = engine::Platform::Current();
  engine::IRenderer* renderer = platform ? platform->Renderer() : nullptr;
  if (!renderer) {
    engine::Log::Warning("screenshot: this platform draws nothing");
    return {};
  }
  std::string path = FileNameNow();
  // Stays false unless the renderer reports success, so a call that fails midway also returns an
  // empty path.
  bool written = false;
  engine::Guarded("screenshot", [&] { written = renderer->Screenshot(path); });
  if (!written) return {};
  engine::Log::Info("screenshot written to {0}", path);
  return path;
}

}  // namespace game
