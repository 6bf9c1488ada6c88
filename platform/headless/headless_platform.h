#pragma once
// The null backend: no window, a fixed 1/60 s step, pointer input from a script, vibrations and
// opened addresses recorded, no sound. It runs the whole game for tests, bots and benchmarks.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/app_events.h"
#include "engine/platform/platform.h"
#include "engine/ui/pointer_input.h"

namespace platform {

class HeadlessInput final : public engine::IInputSource {
 public:
  void Poll(std::vector<engine::PointerInput>& pointers, engine::AppEvents& events) override;

  /** Queues samples for the next poll (a whole gesture arrives in one frame). */
  void Push(const engine::PointerInput& input) { pending.push_back(input); }
  /** Queues samples frame by frame: each inner list is delivered by one poll. */
  void PushFrames(const std::vector<std::vector<engine::PointerInput>>& frames);
  void RequestQuit() { quitRequested = true; }
  void SetFocus(bool focus) { pendingFocus = focus; }
  void SetPause(bool pause) { pendingPause = pause; }
  /** Typing, delivered with the next poll as a keyboard would. */
  void Type(std::string utf8) { pendingTyped += utf8; }
  void Compose(std::string utf8) { pendingComposition = std::move(utf8); }
  void PressEditKey(engine::EditKey key) { pendingEditKeys.push_back(key); }
  void SetTextInput(bool on, engine::Rect area) override { textInputOn = on, textInputArea = area; }
  /** Whether the game last asked for text input (a phone would show its keyboard). */
  bool TextInputOn() const { return textInputOn; }
  /** The back gesture, delivered with the next poll. */
  void PressBack() { pendingBack = true; }
  /** The steering keys as the next poll reports them: -1 left, 0 none, 1 right. */
  void SetKeySteer(float axis) { pendingKeySteer = axis; }
  void SetControllerStick(engine::Vector2 stick) { pendingControllerStick = stick; }
  bool HasPendingInput() const { return !pending.empty() || !frames.empty(); }

 private:
  std::vector<engine::PointerInput> pending;
  std::deque<std::vector<engine::PointerInput>> frames;
  bool quitRequested = false;
  std::optional<bool> pendingFocus;
  std::optional<bool> pendingPause;
  bool pendingBack = false;
  std::string pendingTyped;
  std::optional<std::string> pendingComposition;
  std::vector<engine::EditKey> pendingEditKeys;
  bool textInputOn = false;
  engine::Rect textInputArea{};
  std::optional<float> pendingKeySteer;
  std::optional<engine::Vector2> pendingControllerStick;
};

class HeadlessClock final : public engine::IClock {
 public:
  static constexpr double Step = 1.0 / 60.0;
  double FrameSeconds() override {
    now += Step;
    return Step;
  }
  double Now() const override { return now; }

 private:
  double now = 0;
};

class HeadlessVibrator final : public engine::IVibrator {
 public:
  void Vibrate(int milliseconds) override { pulses.push_back(milliseconds); }
  /** Recorded as -1. */
  void DefaultVibrate() override { pulses.push_back(-1); }
  std::vector<int> pulses;
};

class HeadlessUrlOpener final : public engine::IUrlOpener {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

/** No sound card: each frame mixes the frame's time of sound at a low rate into a scratch buffer,
 *  so sources play on, end and free up as they would, and the loudest sample is kept for tests. */
class HeadlessAudioDevice final : public engine::IAudioDevice {
 public:
  static constexpr int SampleRate = 8000;

  bool Start() override { return true; }
  void Stop() override {}
  bool IsRunning() const override { return true; }
  void Pump(double seconds) override;

  /** The loudest absolute sample mixed since the last ResetPeak. */
  float Peak() const { return peak; }
  void ResetPeak() { peak = 0; }

 private:
  std::vector<float> buffer = std::vector<float>(SampleRate / 10);
  double owedFrames = 0;
  float peak = 0;
};

class HeadlessRenderer final : public engine::IRenderer {
 public:
  void Render() override { ++frames; }
  bool Screenshot(const std::string& pngPath) override;
  void Resize(int width, int height) override;
  long frames = 0;
};

class HeadlessPlatform final : public engine::IPlatform {
 public:
  std::string_view Name() const override { return "headless"; }
  engine::IRenderer* Renderer() override { return &renderer; }
  engine::IAudioDevice* AudioDevice() override { return &audio; }
  engine::IInputSource* InputSource() override { return &input; }
  engine::IVibrator* Vibrator() override { return &vibrator; }
  engine::IUrlOpener* UrlOpener() override { return &urlOpener; }
  engine::IClock* Clock() override { return &clock; }

  HeadlessInput input;
  HeadlessClock clock;
  HeadlessVibrator vibrator;
  HeadlessUrlOpener urlOpener;
  HeadlessRenderer renderer;
  HeadlessAudioDevice audio;
};

}  // namespace platform
