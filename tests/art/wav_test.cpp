/*
 * Checks the WAV reader and writer, then the shipped sounds. The first test encodes samples and
 * decodes them again; the second damages a good file one way at a time and expects each to be
 * refused. The last loads the clips by name, measures length, peak and ending, and makes sure that
 * the clips named by the shipped sound sets exist as files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "art_test_support.h"
#include "engine/audio/wav_file.h"

namespace {

TEST(WavFileTest, SixteenBitRoundTripKeepsSamplesChannelsAndRate) {
  std::vector<float> samples;
  // Samples alternate between the two channels. The second has half the volume and the opposite
  // sign, so swapped or mixed channels would show.
  for (int i = 0; i < 200; ++i) samples.push_back(std::sin(static_cast<float>(i) * 0.1f) * (i % 2 == 0 ? 1.0f : -0.5f));
  samples.push_back(3.0f);  // clamped
  samples.push_back(-3.0f);
  auto bytes = engine::WavFile::Encode(samples, 2, 22050);
  // A 44-byte header and two bytes a sample: 202 samples make 448 bytes, or 101 frames of two
  // channels.
  EXPECT_EQ(bytes.size(), 44 + samples.size() * 2);
  auto clip = engine::WavFile::Decode(bytes, "Tone");
  EXPECT_EQ(clip->Name(), "Tone");
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->SampleRate(), 22050);
  ASSERT_EQ(clip->Frames(), 101);
  // The last two samples are left out because they were clamped. The tolerance is about two steps
  // of a 16-bit sample, each 1/32768.
  for (std::size_t i = 0; i < 200; ++i) EXPECT_NEAR(clip->Samples()[i], samples[i], 1.0f / 16000);
  EXPECT_NEAR(clip->Samples()[200], 1.0f, 1e-3f);
  EXPECT_NEAR(clip->Samples()[201], -1.0f, 1e-3f);
  EXPECT_THROW(engine::WavFile::Encode(samples, 3, 22050), std::invalid_argument);
}

TEST(WavFileTest, MalformedFilesAreArgumentErrors) {
  const std::vector<float> one = {0.5f, -0.5f};
  const auto good = engine::WavFile::Encode(one, 1, 8000);
  // Works on a copy, so each case differs from the good file in that one byte only.
  auto patched = [&](std::size_t at, std::uint8_t value) {
    auto b = good;
    b[at] = value;
    return b;
  };
  // The offsets are those of the standard header: the format tag at 20, where 1 is plain PCM, the
  // channel count at 22 and the bits per sample at 34. Cutting two bytes leaves the data chunk
  // announcing four bytes but holding two.
  const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
      {"empty", {}},
      {"not RIFF", patched(0, 'X')},
      {"truncated data chunk", std::vector<std::uint8_t>(good.begin(), good.end() - 2)},
      {"compressed format", patched(20, 2)},
      {"24-bit samples", patched(34, 24)},
      {"no channels", patched(22, 0)},
      {"only the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 12)},
  };
  for (const auto& [what, bytes] : cases) EXPECT_THROW(engine::WavFile::Decode(bytes, "Bad"), std::invalid_argument) << what;
  // A file that can't be opened is a runtime error, kept apart from the argument errors for bad
  // contents.
  EXPECT_THROW(engine::WavFile::Load("/nonexistent/x.wav", "X"), std::runtime_error);
}

TEST(SynthesisedSoundsTest, EveryClipTheSoundSetsNameIsBuiltWithItsLength) {
  const auto dir = art_test::ContentDir() / "Sound";
  // Seconds each clip lasts; loops must be exact so they join without a gap.
  const std::map<std::string, std::pair<float, bool>> expected = {
      {"ButtonClick", {0.08f, false}},  {"CoinGain", {0.4f, false}},     {"GiftBoxOpen", {0.7f, false}},
      {"CarUnlock", {1.3f, false}},     {"GarageFull", {0.4f, false}},   {"CarSold", {0.55f, false}},
      {"CarMerge", {0.8f, false}},      {"Purchase", {0.5f, false}},     {"LevelUp", {1.6f, false}},
      {"WheelTick", {0.04f, false}},    {"LuckyWheelPrize", {1.2f, false}}, {"GarageMusic", {16.0f, true}},
      {"BoostWhoosh", {0.9f, false}},   {"RampLand", {0.5f, false}},     {"SkidLoop", {1.0f, true}},
      {"CrashHit1", {0.6f, false}},     {"CrashHit2", {0.7f, false}},    {"EngineLoop", {1.0f, true}},
      {"JumpLoop", {1.0f, true}},       {"CountdownBeep", {0.25f, false}}, {"CountdownGo", {0.6f, false}},
      {"RaceStart", {1.1f, false}},     {"WinJingle", {2.0f, false}},    {"RaceMusic", {12.8f, true}},
  };
  for (const auto& [name, spec] : expected) {
    SCOPED_TRACE(name);
    auto clip = engine::WavFile::Load((dir / (name + ".wav")).string(), name);
    EXPECT_EQ(clip->Channels(), 1);
    // The length may be off by one sample at most.
    EXPECT_NEAR(clip->Length(), spec.first, 1.0f / clip->SampleRate());
    float peak = 0, end = std::abs(clip->Samples().back());
    for (float s : clip->Samples()) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.3f) << "silent";
    EXPECT_LE(peak, 0.95f) << "clipping";
    // Loops are exempt: they run on into their own start, so they may end at any level.
    if (!spec.second) {
      EXPECT_LT(end, 0.05f) << "a one-shot must fade out, not stop mid-wave";
    }
  }
  // Every clip the shipped sound sets name is among them.
  for (const char* set : {"CommonSoundSet.asset", "MainSoundSet.asset", "MatchSoundSet.asset"}) {
    auto bytes = art_test::ReadBytes(art_test::ContentDir() / "Setting" / "SoundResourceSet" / set);
    // A set that isn't in the content folder is skipped, not failed.
    if (bytes.empty()) continue;
    auto json = nlohmann::json::parse(std::string(bytes.begin(), bytes.end()));
    for (const auto& p : json["soundProperties"]) {
      // Entries without a clip have no file to look for.
      if (!p.contains("clip")) continue;
      std::string clip = p["clip"].get<std::string>();
      EXPECT_TRUE(std::filesystem::exists(dir / (clip + ".wav"))) << set << " names " << clip;
    }
  }
}

}  // namespace
