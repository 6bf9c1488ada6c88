/*
 * Feeds queued input to the game poll by poll and mixes sound into a scratch buffer at the pace of
 * the frame time. Screenshots are refused, and a resize only updates the screen size.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_mixer.h"

#include "engine/app/screen.h"
#include "engine/core/log.h"

namespace platform {

void HeadlessInput::Poll(std::vector<engine::PointerInput>& pointers, engine::AppEvents& events) {
  // Samples pushed singly all go out at once, followed by at most one scripted frame, so a script
  // of three frames takes three polls.
  pointers.insert(pointers.end(), pending.begin(), pending.end());
  pending.clear();
  if (!frames.empty()) {
    pointers.insert(pointers.end(), frames.front().begin(), frames.front().end());
    frames.pop_front();
  }
  // The quit request is not cleared and is reported again by later polls, while std::exchange
  // empties the values below so that each is delivered once.
  if (quitRequested) events.quit = true;
  if (pendingFocus) events.focus = std::exchange(pendingFocus, std::nullopt);
  if (std::exchange(pendingBack, false)) events.back = true;
  if (!pendingTyped.empty()) events.typed += std::exchange(pendingTyped, std::string());
  if (pendingComposition) events.composition = std::exchange(pendingComposition, std::nullopt);
  events.editKeys.insert(events.editKeys.end(), pendingEditKeys.begin(), pendingEditKeys.end());
  pendingEditKeys.clear();
  if (pendingPause) events.pause = std::exchange(pendingPause, std::nullopt);
  if (pendingKeySteer) events.keySteer = std::exchange(pendingKeySteer, std::nullopt);
  if (pendingControllerStick) events.controllerStick = std::exchange(pendingControllerStick, std::nullopt);
}

void HeadlessInput::PushFrames(const std::vector<std::vector<engine::PointerInput>>& scripted) {
  for (const auto& frame : scripted) frames.push_back(frame);
}

void HeadlessAudioDevice::Pump(double seconds) {
  if (!(seconds > 0)) return;
  // A 1/60 s step owes 133.33 frames at 8000 a second: 133 are mixed and the fraction is carried
  // over, so sound keeps up with the clock. Longer steps are split into blocks of at most 800, the
  // buffer's size.
  owedFrames += seconds * SampleRate;
  while (owedFrames >= 1) {
    const int frames = static_cast<int>(std::min<double>(owedFrames, static_cast<double>(buffer.size())));
    engine::AudioMixer::Mix(buffer.data(), frames, 1, SampleRate);
    for (int i = 0; i < frames; ++i) peak = std::max(peak, std::fabs(buffer[static_cast<std::size_t>(i)]));
    owedFrames -= frames;
  }
}

bool HeadlessRenderer::Screenshot(const std::string& pngPath) {
  engine::Log::Warning("no picture to write to {}: the headless backend draws nothing "
                       "(run without --headless, with SDL_VIDEODRIVER=offscreen, for a real frame)",
                       pngPath);
  return false;
}

void HeadlessRenderer::Resize(int width, int height) { engine::Screen::SetSize(width, height); }

}  // namespace platform
