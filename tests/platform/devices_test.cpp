// Sound, vibration and the browser: what works without hardware and what must be refused.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "test_support/test_folder.h"

#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_url_opener.h"
#include "platform/sdl/sdl_vibrator.h"

// Runs the SDL sound, browser and vibration classes directly, with no hardware behind them. Each
// sound test forces an SDL driver through a process-wide hint before starting the device and
// resets it at the end, so the choice does not leak into later tests. The disk test goes furthest:
// a looping source is mixed into a file, which is read back once the device is gone. The browser
// and vibration classes keep their own records, and the tests read those.
TEST(SdlAudioDeviceTest, PullsFromTheMixerAndStopsTwiceSafely) {
  // Override: the test environment's SDL_AUDIODRIVER would otherwise win over a plain hint.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  platform::SdlAudioDevice device;
  ASSERT_TRUE(device.Start());
  EXPECT_TRUE(device.IsRunning());
  EXPECT_GT(device.SampleRate(), 0);
  // The dummy driver calls back at the pace of real playback; wait (without a deadline test) for it.
  for (int i = 0; i < 200 && device.BuffersMixed() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(device.BuffersMixed(), 0u);
  device.Stop();
  device.Stop();
  EXPECT_FALSE(device.IsRunning());
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST(SdlAudioDeviceTest, TheDiskDriverWritesWhatTheSourcesPlay) {
  // SDL's disk driver writes the output to a file, so what a player would hear can be read back.
  game::testing::TestFolder folder("audio");
  // The driver looks up this path when the device opens, so the variable must be set before Start.
  const std::string file = (folder / "out.raw").string();
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  std::vector<float> tone(4800);
  // Samples peak at 0.5, which the limits at the end rely on. A step of 0.2 radians gives about 31
  // samples per wave, and 4800 samples last a tenth of a second, hence the loop.
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(static_cast<float>(i) * 0.2f);
  engine::GameObject* holder = engine::GameObject::Create("Audio Source - 1");
  auto& source = holder->AddComponent<engine::AudioSource>();
  source.SetClip(engine::AudioClip::Create("Tone", std::move(tone), 1, 48000));
  source.SetLoop(true);
  source.Play();
  {
    // The inner scope destroys the device before the world is cleared and the file is read.
    platform::SdlAudioDevice device;
    ASSERT_TRUE(device.Start());
    // Waits at most 300 x 10 ms, about three seconds, for enough tone to be written before the
    // pause.
    for (int i = 0; i < 300 && device.BuffersMixed() < 8; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A paused game holds the card; its end lets it go.
    engine::AudioListener::SetPaused(engine::AudioPauseReason::Focus, true);
    // The pause state is compared after a Pump, the per-frame call, here with a sixtieth of a
    // second.
    device.Pump(1.0 / 60);
    EXPECT_TRUE(device.DevicePaused());
    engine::AudioListener::SetPaused(engine::AudioPauseReason::Focus, false);
    device.Pump(1.0 / 60);
    EXPECT_FALSE(device.DevicePaused());
    device.Stop();
  }
  engine::World::Get().Clear();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  ::unsetenv("SDL_DISKAUDIOFILE");

  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), 4096u);
  // Reads the output as 32-bit floats. The division drops a trailing partial sample, and the 4096
  // bytes required above make at least 1024 samples.
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  float peak = 0;
  for (float v : samples) peak = std::max(peak, std::fabs(v));
  EXPECT_GT(peak, 0.4f) << "the file holds the tone, not silence";
  // The small margin over 0.5 allows for rounding; a tone mixed in twice would exceed it.
  EXPECT_LE(peak, 0.5001f);
}

TEST(SdlAudioDeviceTest, NoDeviceMeansSilenceNotFailure) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  platform::SdlAudioDevice device;
  EXPECT_FALSE(device.Start());
  // A failed start must leave the device able to fail the same way again, and Stop must cope with
  // never having started.
  EXPECT_FALSE(device.Start());
  EXPECT_FALSE(device.IsRunning());
  device.Stop();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST(SdlUrlOpenerTest, RefusesEverythingButWebAddresses) {
  platform::SdlUrlOpener opener;
  // The last address begins like a good one and has a line break further on, so checking the
  // prefix alone would not refuse it.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "torqueyard://cheat", "http://a b", "",
                          "https://example.com/\nrm"})
    EXPECT_FALSE(opener.Open(url)) << url;
  EXPECT_TRUE(opener.Opened().empty());
}

TEST(SdlVibratorTest, RecordsEveryPulse) {
  platform::SdlVibrator vibrator;
  vibrator.Vibrate(50);
  vibrator.DefaultVibrate();
  vibrator.Vibrate(-5);
  // A negative length is recorded as 0 rather than dropped, so three calls give three entries, in
  // order.
  EXPECT_EQ(vibrator.Pulses(), (std::vector<int>{50, platform::SdlVibrator::DefaultMilliseconds, 0}));
}
