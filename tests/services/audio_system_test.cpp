// The sound pool in a small world with the player's record: sounds made in the test, played
// through AudioSystem and heard through the headless device, which mixes every frame's sound.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/sound_property.h"
#include "engine/app/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "services/ads/ad_system.h"
#include "services/ads/scripted_ad_provider.h"
#include "framework/task/task.h"
#include "framework/task/task_scheduler.h"
#include "services/audio/audio_system.h"
#include "services/audio/sound_sets.h"
#include "tests/meta/menu_fixture.h"

namespace game::testing {
namespace {

// Runs one AudioSystem inside the menu fixture. The tests start sounds made by Sound(), step
// frames, and then read either the pool's lists, which tell what was started and freed, or the
// device's peak, which tells what could be heard. A step is a sixtieth of a second, so lengths in
// seconds turn into frame counts by multiplying by 60.
class AudioSystemTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The listener's volume and pause are static and outlive a test. Without the resets here and
    // in TearDown, a test that ends muted would silence the next one.
    engine::AudioListener::Reset();
    SystemEntry::AddSystem(std::make_unique<AudioSystem>());
    Step();
    audio = AudioSystem::Get();
    ASSERT_NE(audio, nullptr);
  }
  void TearDown() override {
    MenuFixture::TearDown();
    // Comes after the base has taken the systems down, so whatever they still write to the
    // listener on the way out is wiped too.
    engine::AudioListener::Reset();
  }

  /** A sound of a steady tone lasting seconds; each index gets its own clip. */
  static SoundProperty Sound(int index, float seconds, bool loop = false) {
    SoundProperty p;
    p.index = index;
    p.clip = "Tone" + std::to_string(index);
    p.isLoop = loop;
    // At 8000 samples a second, a sound of 0.1 s gets 800 samples and lasts 6 frames.
    std::vector<float> samples(static_cast<std::size_t>(seconds * 8000));
    // A peak of 0.5 with about 21 samples to a cycle. One frame holds some 133 samples, or six
    // cycles, so even a short stretch comes near the full peak, and the tests can ask for more
    // than 0.2.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.3f);
    p.audioClip = engine::AudioClip::Create(p.clip, std::move(samples), 1, 8000);
    return p;
  }
  int Playing() const { return static_cast<int>(audio->PlayingPlayers().size()); }
  engine::AudioSource* SourceOf(const SoundProperty& p) const {
    // Matches by sound index and returns the first hit, so sounds that are to be told apart need
    // different indices. Null means the pool is not playing it.
    for (const SoundPlayer& player : audio->PlayingPlayers())
      if (player.soundIndex == p.index) return player.source;
    return nullptr;
  }
  /** The loudest sample the device mixed over the next frames. */
  float Heard(int frames) {
    platform.audio.ResetPeak();
    Step(frames);
    return platform.audio.Peak();
  }

  // Not owned: SystemEntry holds the system.
  AudioSystem* audio = nullptr;
};

TEST_F(AudioSystemTest, ASoundThatMayNotDuplicateStartsOnceAnOrdinaryOneTwice) {
  SoundProperty single = Sound(1, 0.5f);
  single.canDuplicate = false;
  audio->Play(&single);
  audio->Play(&single);
  EXPECT_EQ(Playing(), 1);

  SoundProperty twice = Sound(2, 0.5f);
  audio->Play(&twice);
  audio->Play(&twice);
  // One play of the single sound plus two of the ordinary one.
  EXPECT_EQ(Playing(), 3);
  EXPECT_EQ(audio->CreatedSourceCount(), 3) << "each start took a source of its own";
  EXPECT_NE(audio->PlayingPlayers()[1].source, audio->PlayingPlayers()[2].source);

  // Once the single one has ended it may start again.
  Step(40);
  // 40 frames are 0.67 s, past the 0.5 s of the three sounds, so the count starts again from zero.
  audio->Play(&single);
  EXPECT_EQ(Playing(), 1);
}

TEST_F(AudioSystemTest, ThePoolGrowsToTheSoundsAtOnceAndIsReusedWhenTheyEnd) {
  // The holder's name carries the number of sources created: 0 before the first play, 5 after five
  // sounds at once, and still 5 when they are reused.
  EXPECT_EQ(audio->Holder()->Name(), "Audio Source - 0");
  std::vector<SoundProperty> sounds;
  // Filled completely before the first Play, which takes addresses: a growing vector moves its
  // elements.
  for (int i = 0; i < 5; ++i) sounds.push_back(Sound(i, 0.1f));
  for (const SoundProperty& s : sounds) audio->Play(&s);
  EXPECT_EQ(audio->CreatedSourceCount(), 5);
  EXPECT_EQ(audio->Holder()->Name(), "Audio Source - 5");

  Step(12);  // 0.2 s: every sound has ended and its source is free
  EXPECT_EQ(Playing(), 0);
  EXPECT_EQ(audio->FreePlayers().size(), 5u);
  for (const SoundPlayer& free : audio->FreePlayers()) EXPECT_EQ(free.source->GetClip(), nullptr);

  for (const SoundProperty& s : sounds) audio->Play(&s);
  EXPECT_EQ(Playing(), 5);
  EXPECT_EQ(audio->CreatedSourceCount(), 5) << "no new source while free ones wait";
  EXPECT_EQ(audio->Holder()->Name(), "Audio Source - 5");
}

TEST_F(AudioSystemTest, AFadeInReachesFullVolumeAfterOneSecondAndAFadeOutStopsTheSound) {
  SoundProperty music = Sound(5, 2, true);
  music.volume = 0.8f;
  // Set to 3 on purpose, so that reaching full volume after one second shows that this value does
  // not set the length.
  music.fadeInTime = 3;
  music.fadeOutTime = 0.5f;
  audio->Play(&music);
  engine::AudioSource* source = SourceOf(music);
  ASSERT_NE(source, nullptr);
  EXPECT_FLOAT_EQ(source->Volume(), 0);
  // Half a second. A straight ramp would stand near 0.4; the wide bounds leave the shape of the
  // curve open.
  Step(30);
  EXPECT_GT(source->Volume(), 0.2f);
  EXPECT_LT(source->Volume(), 0.79f) << "half-way through the fade";
  // 61 frames in total, one past the full second.
  Step(31);
  EXPECT_FLOAT_EQ(source->Volume(), 0.8f) << "full after one second, not after fadeInTime";

  audio->Stop(&music);
  // Half of the 30 frames that a fade-out of 0.5 s takes. The 17 that follow make 32, just past
  // its end.
  Step(15);
  EXPECT_TRUE(source->IsPlaying()) << "still fading";
  EXPECT_LT(source->Volume(), 0.8f);
  Step(17);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Playing(), 0);

  // Music that may not duplicate starts again while its last play is still fading out.
  music.canDuplicate = false;
  audio->Play(&music);
  Step(61);
  audio->Stop(&music);
  Step(5);
  audio->Play(&music);
  // The play being faded out does not count against canDuplicate, so the old one going down and
  // the new one coming up are both listed.
  EXPECT_EQ(Playing(), 2);
  // With the 5 frames before, 45 have passed since the stop, so the old play is gone and the one
  // left is the new one.
  Step(40);
  EXPECT_EQ(Playing(), 1);
  EXPECT_TRUE(audio->PlayingPlayers()[0].source->IsPlaying());
}

TEST_F(AudioSystemTest, TheSoundSwitchSilencesEverythingAndMusicKeepsRunningUnderIt) {
  SoundProperty music = Sound(5, 2, true);
  audio->Play(&music);
  EXPECT_GT(Heard(5), 0.2f);

  GameDataSystem::Get()->SetSoundEnable(false);
  Step();
  EXPECT_EQ(engine::AudioListener::Volume(), 0) << "the switch holds from the frame it is written";
  SoundProperty click = Sound(0, 0.1f);
  audio->Play(&click);
  EXPECT_EQ(SourceOf(click), nullptr) << "one-shots are not started";
  // A loop would still be wanted when the sound returns, whereas a click would be long over; that
  // is why the two are treated differently under the switch.
  SoundProperty race = Sound(10, 2, true);
  audio->Play(&race);
  ASSERT_NE(SourceOf(race), nullptr) << "loops start, silently";
  EXPECT_TRUE(SourceOf(race)->IsPlaying());
  EXPECT_EQ(audio->BorrowSource(), nullptr) << "nothing is lent out";
  EXPECT_EQ(Heard(30), 0);
  EXPECT_TRUE(SourceOf(music)->IsPlaying());

  GameDataSystem::Get()->SetSoundEnable(true);
  // Three frames are enough because the loops ran on in silence. Had they been stopped, nothing
  // here would start them again and the peak would stay 0.
  EXPECT_GT(Heard(3), 0.2f);
  EXPECT_EQ(engine::AudioListener::Volume(), 1);
}

TEST_F(AudioSystemTest, MusicFollowsTheMusicVolumeAndOtherSoundsDoNot) {
  SoundProperty music = Sound(5, 2, true);
  // This flag ties a sound to the music setting, not looping: both sounds here loop and just one
  // follows the setting.
  music.isMusic = true;
  music.volume = 0.5f;
  SoundProperty engineLoop = Sound(7, 2, true);
  engineLoop.volume = 0.6f;
  audio->Play(&music);
  audio->Play(&engineLoop);
  GameDataSystem::Get()->SetMusicVolume(0);
  Step();
  EXPECT_FLOAT_EQ(SourceOf(music)->Volume(), 0);
  EXPECT_FLOAT_EQ(SourceOf(engineLoop)->Volume(), 0.6f);
  audio->Stop(&music);
  Step();
  audio->Play(&music);
  // Read before a frame is stepped, so the setting must be applied within Play itself and not by a
  // later update.
  EXPECT_FLOAT_EQ(SourceOf(music)->Volume(), 0) << "music started while it is off stays silent";
  GameDataSystem::Get()->SetMusicVolume(1);
  Step();
  // The setting scales the sound's own volume: 1 times 0.5 gives 0.5, not 1.
  EXPECT_FLOAT_EQ(SourceOf(music)->Volume(), 0.5f);
}

TEST_F(AudioSystemTest, LentSourcesComeBackClean) {
  engine::AudioSource* lent = audio->BorrowSource();
  ASSERT_NE(lent, nullptr);
  SoundProperty loop = Sound(7, 1, true);
  // Clip, loop and volume are all moved off their defaults, so the checks after the return can
  // tell a reset from a value left untouched.
  lent->SetClip(loop.audioClip);
  lent->SetLoop(true);
  lent->SetVolume(0.3f);
  lent->Play();
  Step(3);
  EXPECT_EQ(Playing(), 0) << "a lent source is not the pool's to free";
  EXPECT_TRUE(lent->IsPlaying());
  audio->ReturnSource(lent);
  // A borrower that got null while the sound was off may hand that null back.
  audio->ReturnSource(nullptr);
  EXPECT_FALSE(lent->IsPlaying());
  EXPECT_EQ(lent->GetClip(), nullptr);
  EXPECT_FALSE(lent->Loop());
  EXPECT_FLOAT_EQ(lent->Volume(), 1);
  SoundProperty next = Sound(1, 0.2f);
  audio->Play(&next);
  EXPECT_EQ(SourceOf(next), lent);
  EXPECT_EQ(audio->CreatedSourceCount(), 1);
}

TEST_F(AudioSystemTest, FocusBackgroundAndAdvertisementsEachHoldThePause) {
  SoundProperty music = Sound(5, 2, true);
  audio->Play(&music);
  engine::Application::NotifyFocus(false);
  EXPECT_TRUE(engine::AudioListener::Pause());
  EXPECT_EQ(Heard(10), 0);
  engine::Application::NotifyPause(true);
  // Focus and background are held as separate reasons: getting one back must not lift the pause
  // while the other remains.
  engine::Application::NotifyFocus(true);
  EXPECT_TRUE(engine::AudioListener::Pause()) << "still in the background";
  engine::Application::NotifyPause(false);
  EXPECT_FALSE(engine::AudioListener::Pause());
  EXPECT_GT(Heard(3), 0.2f);

  // A video that cannot be shown still gives the sound back; focus coming back while a video
  // plays does not sound over it.
  auto owned = std::make_unique<ScriptedAdProvider>();
  // Kept because ownership moves into the AdSystem on the next line; it is valid while that system
  // lives.
  ScriptedAdProvider* provider = owned.get();
  SystemEntry::AddSystem(std::make_unique<AdSystem>(std::move(owned)));
  Step();
  // The show reports no end of its own, so the timeout is what finishes it.
  provider->Script().rewardedShow = AdShowOutcome::NeverEnd;
  int ended = 0;
  AdSystem::Get()->ShowRewardedVideo([&](bool) { ++ended; });
  EXPECT_TRUE(engine::AudioListener::Pause());
  engine::Application::NotifyFocus(false);
  engine::Application::NotifyFocus(true);
  EXPECT_TRUE(engine::AudioListener::Pause()) << "the video still plays";
  EXPECT_EQ(Heard(5), 0);
  // Set while the video is already up, and it must still take effect: 0.05 s is 3 frames, and 5
  // are stepped.
  AdSystem::Get()->SetShowTimeoutSeconds(0.05f);
  Step(5);
  EXPECT_EQ(ended, 1);

  provider->Script().rewardedShow = AdShowOutcome::Fail;
  AdSystem::Get()->ShowRewardedVideo([&](bool) { ++ended; });
  Step(3);
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(engine::AudioListener::Pause());
  EXPECT_EQ(engine::AudioListener::Volume(), 1);
  EXPECT_GT(Heard(3), 0.2f) << "the music plays on after the failed show";
}

TEST_F(AudioSystemTest, MutingIsLiftedOnlyIntoWhatTheSwitchAllows) {
  audio->SetMuted(true);
  EXPECT_EQ(engine::AudioListener::Volume(), 0);
  audio->SetMuted(false);
  EXPECT_EQ(engine::AudioListener::Volume(), 1);
  GameDataSystem::Get()->SetSoundEnable(false);
  Step();
  audio->SetMuted(true);
  // Lifting the mute has to look at the switch again instead of writing 1. No frame runs before
  // the check, so no later update can correct it.
  audio->SetMuted(false);
  EXPECT_EQ(engine::AudioListener::Volume(), 0) << "unmuting never sounds with the switch off";
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The sets as the game loads them, from a content folder of the test's own.
class SoundSetsTest : public AudioSystemTest {
 protected:
  void TearDown() override {
    // The sets are static, so they are let go before the base takes down the audio system that
    // plays them.
    SoundSets::ReleaseAll();
    AudioSystemTest::TearDown();
  }
  void Load(framework::Task<void> load) {
    // Shared, because the coroutine may outlive this call if StepUntil gives up; a local flag
    // would then be gone.
    auto done = std::make_shared<bool>(false);
    // The lambda captures nothing and takes the task and flag as parameters, which are kept in the
    // coroutine's frame. Captures would live in the temporary lambda, which is destroyed at the
    // end of this statement while the coroutine may still be suspended.
    framework::TaskScheduler::Get().Spawn([](framework::Task<void> inner, std::shared_ptr<bool> flag) -> framework::Task<void> {
      co_await std::move(inner);
      *flag = true;
    }(std::move(load), done));
    ASSERT_TRUE(StepUntil([done] { return *done; }));
  }
};

TEST_F(SoundSetsTest, AMissingClipOrABrokenSetIsSilentAndTheRestPlays) {
  ASSERT_NO_FATAL_FAILURE(CopyShipped("Sound/ButtonClick.wav"));
  ASSERT_NO_FATAL_FAILURE(CopyShipped("Sound/CarMerge.wav"));
  WriteContent("Setting/SoundResourceSet/MainSoundSet.asset",
               R"({"soundProperties": [{"index": 4, "clip": "CarMerge"}, {"index": 6, "clip": "NoSuchClip"}]})");
  // The text breaks off after its first entry, so it is not valid JSON.
  WriteContent("Setting/SoundResourceSet/MatchSoundSet.asset", R"({"soundProperties": [{"index": 1, "clip": "CarMerge"},)");
  Load(SoundSets::LoadMainSoundSetAsync());
  ASSERT_NE(SoundSets::MainSoundSet(), nullptr);
  SoundSets::PlayMainSound(6);
  EXPECT_EQ(Playing(), 0) << "a clip that is not there plays nothing";
  SoundSets::PlayMainSound(4);
  ASSERT_EQ(Playing(), 1);
  EXPECT_EQ(audio->PlayingPlayers()[0].source->GetClip()->Name(), "CarMerge");

  // The race set cannot be read: it stays empty and the garage set is gone all the same.
  Load(SoundSets::LoadMatchSoundSetAsync());
  EXPECT_EQ(SoundSets::MatchSoundSet(), nullptr);
  EXPECT_EQ(SoundSets::MainSoundSet(), nullptr);
  // The broken text does name an existing clip at index 1, so silence here shows that no part of
  // an unreadable set is used.
  SoundSets::PlayMatchSound(1);
  SoundSets::PlayMainSound(4);
  EXPECT_EQ(Playing(), 1) << "only the merge that was already playing";
  EXPECT_TRUE(audio->PlayingPlayers()[0].source->IsPlaying()) << "a released set does not cut its sounds short";
}

}  // namespace
}  // namespace game::testing
