/*
 * Renders audio sources into plain float buffers and checks the samples, so no audio device is
 * involved. Sources are built on game objects from generated clips, AudioMixer::Mix advances them
 * by the frames requested, and the tests read both the output and the sources' state afterwards.
 * The first tests use clips at 8 frames a second so that every position can be worked out by hand;
 * the limiter test runs at 48000. Listener volume, pause and limiter gain are shared by all
 * sources and carry over from one Mix call to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

using namespace engine;

namespace {
class AudioMixerTest : public ::testing::Test {
 protected:
  // Volume, pause and limiter gain are static, so a value left behind would scale or silence the
  // next test's samples.
  void TearDown() override {
    World::Get().Clear();
    AudioListener::SetVolume(1);
    AudioListener::SetPause(false);
    AudioMixer::ResetLimiter();
  }
  // Mono at 8 frames a second: a clip of 4 frames lasts half a second.
  static std::shared_ptr<AudioClip> Constant(float value, int frames) {
    return AudioClip::Create("c", std::vector<float>(static_cast<std::size_t>(frames), value), 1, 8);
  }
  // The game object owns the source; the reference is good until that object is destroyed or the
  // world is cleared.
  static AudioSource& MakeSource(std::shared_ptr<AudioClip> clip, bool loop, float volume = 1) {
    auto& source = GameObject::Create("source")->AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    source.SetLoop(loop);
    source.SetVolume(volume);
    source.Play();
    return source;
  }
  /** Mixes frames of stereo at the clips' own rate and returns the left channel. */
  static std::vector<float> Left(int frames) {
    // The buffer starts at 99 so that a sample the mixer leaves unwritten, or adds to instead of
    // overwriting, fails the checks.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
    AudioMixer::Mix(out.data(), frames, 2, 8);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) {
      EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(i) * 2], out[static_cast<std::size_t>(i) * 2 + 1]);  // mono on both
      left.push_back(out[static_cast<std::size_t>(i) * 2]);
    }
    return left;
  }
};
}  // namespace

TEST_F(AudioMixerTest, TwoSourcesMixWithLoopStopAndListenerVolume) {
  AudioSource& once = MakeSource(Constant(0.25f, 8), false);
  AudioSource& loop = MakeSource(Constant(0.5f, 4), true, 0.8f);
  std::vector<float> first = Left(16);
  // The loop adds 0.5 * 0.8 = 0.4, and the sum of 0.65 comes through without the limiter touching
  // it.
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(first[static_cast<std::size_t>(i)], 0.25f + 0.4f) << i;
  // The 8-frame clip has run out, while the 4-frame loop is on its third and fourth rounds.
  for (int i = 8; i < 16; ++i) EXPECT_FLOAT_EQ(first[static_cast<std::size_t>(i)], 0.4f) << i;
  EXPECT_FALSE(once.IsPlaying());  // a clip that ends stops its source
  EXPECT_TRUE(loop.IsPlaying());

  AudioListener::SetVolume(0.5f);
  for (float v : Left(4)) EXPECT_FLOAT_EQ(v, 0.2f);
  AudioListener::SetPause(true);
  for (float v : Left(4)) EXPECT_FLOAT_EQ(v, 0);
  AudioListener::SetPause(false);

  loop.Stop();
  for (float v : Left(4)) EXPECT_FLOAT_EQ(v, 0);
  // A stopped source stays registered; destroying its object removes it at once, without a flush.
  EXPECT_EQ(AudioMixer::SourceCount(), 2);
  GameObject::Destroy(&once.GetGameObject());
  EXPECT_EQ(AudioMixer::SourceCount(), 1);
}

TEST_F(AudioMixerTest, OneShotsPauseMuteAndTheLimiter) {
  AudioSource& source = MakeSource(Constant(0.75f, 8), false);
  // The one-shot lasts 2 frames, so frames 0 and 1 add up to 1.5 and frames 2 and 3 carry the
  // source's 0.75 alone.
  source.PlayOneShot(Constant(0.75f, 2), 1.0f);
  std::vector<float> mixed = Left(4);
  EXPECT_FLOAT_EQ(mixed[0], AudioMixer::LimiterCeiling);  // 1.5 turned down to the ceiling
  EXPECT_LT(mixed[2], 0.75f);                              // and given back slowly
  // Lower bound: 0.75 under the gain that brought 1.5 down to the ceiling. Landing above it shows
  // the release has begun.
  EXPECT_GT(mixed[2], 0.75f * AudioMixer::LimiterCeiling / 1.5f);
  EXPECT_EQ(source.PlayingOneShotCount(), 0);
  // The ramp below is compared exactly, which needs the gain back at 1.
  AudioMixer::ResetLimiter();

  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  for (float v : Left(8)) EXPECT_FLOAT_EQ(v, 0);
  source.UnPause();
  EXPECT_NEAR(source.Time(), 0.5f, 1e-6);  // held at frame 4 of 8
  source.SetMute(true);
  for (float v : Left(2)) EXPECT_FLOAT_EQ(v, 0);
  // Frame 4 plus the 2 muted frames is 6 of 8.
  EXPECT_NEAR(source.Time(), 0.75f, 1e-6);  // muted sources keep moving

  source.SetMute(false);
  source.SetPitch(0.5f);  // half speed: each frame lasts two output frames
  // At half pitch the read positions are 0, 0.5 and 1, and a position between two frames is
  // interpolated: halfway from 0 to 0.5 gives 0.25.
  source.SetClip(AudioClip::Create("ramp", {0, 0.5f, 1, 1}, 1, 8));
  source.Play();
  std::vector<float> slow = Left(3);
  EXPECT_FLOAT_EQ(slow[0], 0);
  EXPECT_FLOAT_EQ(slow[1], 0.25f);
  EXPECT_FLOAT_EQ(slow[2], 0.5f);
}

TEST_F(AudioMixerTest, ClipsRejectBadData) {
  // Three samples cannot be divided into whole stereo frames; the next two lines try zero channels
  // and a zero rate.
  EXPECT_THROW(AudioClip::Create("x", {0, 0, 0}, 2, 44100), std::invalid_argument);
  EXPECT_THROW(AudioClip::Create("x", {}, 0, 44100), std::invalid_argument);
  EXPECT_THROW(AudioClip::Create("x", {}, 1, 0), std::invalid_argument);
  EXPECT_FLOAT_EQ(AudioClip::Create("x", std::vector<float>(44100 * 2), 2, 44100)->Length(), 1.0f);
}

TEST_F(AudioMixerTest, ManyLoudSourcesStayInsideOneAndAHeldLevelDoesNotPump) {
  // A block is 480 / 48000 = 10 ms.
  constexpr int Rate = 48000, Block = 480;
  // One second of a whole number of cycles, so the loop joins without a jump that would disturb
  // the limiter.
  auto sine = [](float hz, float amplitude) {
    std::vector<float> samples(Rate);
    for (int i = 0; i < Rate; ++i) samples[static_cast<std::size_t>(i)] = amplitude * std::sin(6.2831853f * hz * i / Rate);
    return AudioClip::Create("sine", std::move(samples), 1, Rate);
  };
  // Music, an engine and a burst of hits at once: a dozen sources that together reach about 5.
  std::vector<AudioSource*> loud;
  for (int i = 0; i < 12; ++i) loud.push_back(&MakeSource(sine(100.0f + 37.0f * i, 0.45f), true));
  std::vector<float> out(Block * 2);
  auto mixBlock = [&] {
    AudioMixer::Mix(out.data(), Block, 2, Rate);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::abs(v));
    return peak;
  };
  float loudest = 0;
  int atTheRail = 0;
  std::vector<float> gains;
  for (int b = 0; b < 100; ++b) {  // one second
    const float peak = mixBlock();
    loudest = std::max(loudest, peak);
    for (float v : out) atTheRail += std::abs(v) >= 0.999f ? 1 : 0;
    gains.push_back(AudioMixer::LimiterGain());
  }
  EXPECT_LE(loudest, AudioMixer::LimiterCeiling + 1e-5f);
  EXPECT_EQ(atTheRail, 0);
  EXPECT_LT(AudioMixer::LimiterGain(), 0.5f);

  // One steady loud tone: once turned down, the level holds from wave to wave.
  for (AudioSource* s : loud) s->Stop();
  AudioMixer::ResetLimiter();
  AudioSource& steady = MakeSource(sine(100, 1.6f), true);
  // The first block is left out of the measurement, because the gain is still falling from 1 to
  // its working level.
  mixBlock();
  gains.clear();
  std::vector<float> peaks;
  // A 100 Hz wave lasts exactly one 10 ms block, so every block contains a full wave and its peak
  // is the level of the tone.
  for (int b = 0; b < 50; ++b) {
    peaks.push_back(mixBlock());
    gains.push_back(AudioMixer::LimiterGain());
  }
  const auto [lowGain, highGain] = std::minmax_element(gains.begin(), gains.end());
  EXPECT_LT(*highGain - *lowGain, 0.01f) << "the gain pumps with the waves";
  for (float p : peaks) EXPECT_NEAR(p, AudioMixer::LimiterCeiling, 0.01f);

  // When the loud tone stops, a quiet one comes back to its own level smoothly.
  steady.Stop();
  MakeSource(sine(100, 0.3f), true);
  float last = AudioMixer::LimiterGain();
  for (int b = 0; b < 400; ++b) {
    mixBlock();
    // The gain may only rise here, and by less than 0.05 per block, over at most four seconds
    // before it has to be back at 1.
    EXPECT_LT(AudioMixer::LimiterGain() - last, 0.05f) << b;
    EXPECT_GE(AudioMixer::LimiterGain(), last) << b;
    last = AudioMixer::LimiterGain();
  }
  EXPECT_FLOAT_EQ(AudioMixer::LimiterGain(), 1);
  EXPECT_NEAR(mixBlock(), 0.3f, 1e-3f);
}
