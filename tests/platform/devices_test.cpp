// Sound, vibration and the browser: what works without hardware and what must be refused.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_url_opener.h"
#include "platform/sdl/sdl_vibrator.h"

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

TEST(SdlAudioDeviceTest, NoDeviceMeansSilenceNotFailure) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  platform::SdlAudioDevice device;
  EXPECT_FALSE(device.Start());
  EXPECT_FALSE(device.Start());
  EXPECT_FALSE(device.IsRunning());
  device.Stop();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST(SdlUrlOpenerTest, RefusesEverythingButWebAddresses) {
  platform::SdlUrlOpener opener;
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
  EXPECT_EQ(vibrator.Pulses(), (std::vector<int>{50, platform::SdlVibrator::DefaultMilliseconds, 0}));
}
