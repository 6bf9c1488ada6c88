// What the player hears in the real game, headless: each call of the sound sets and the clip it
// plays, the garage's music, merges and buttons, a whole race from its music and start to the
// engine, the car's one-shots and the finish, and the saved sound switch from the first frame.
// Sounds are read from the audio sources the audio system plays them on and from what the
// headless device mixes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/procedures/procedure_merge.h"
#include "core/events/game_events.h"
#include "core/settings/sound_resource_set.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/platform.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/task/task_scheduler.h"
#include "garage/forms/quick_buy_button.h"
#include "garage/garage_scenario.h"
#include "race/components/car/car_audio_player.h"
#include "race/components/entity_component_id.h"
#include "race/entities/car_entity.h"
#include "race/events/booster_hit_inner_event_args.h"
#include "race/events/car_break_event_args.h"
#include "race/events/car_break_inner_event_args.h"
#include "race/events/ramp_land_inner_event_args.h"
#include "race/procedures/procedure_race.h"
#include "race/systems/local_player_car_system.h"
#include "services/audio/audio_system.h"
#include "services/audio/sound_sets.h"
#include "services/vibration/vibration_system.h"
#include "race/track/normal_match_load_system.h"

namespace garage_test {
namespace {

using game::AudioSystem;
using game::SoundSets;

framework::ProcedureBase* Current() { return framework::Framework::Get().Procedures().CurrentProcedure(); }

// Drives the whole game through GarageScenario and judges sound from two sides: the clip names on
// the audio system's sources, and the peak the headless device mixed. The names tell which sound
// was started, the peak whether it could be heard. A loop silenced by a setting therefore still
// shows up by name while the peak stays at 0.
class AudioScenario : public GarageScenario {
 protected:
  /** The clips playing right now on any source of the pool, lent ones included. */
  static std::set<std::string> PlayingClips() {
    std::set<std::string> names;
    AudioSystem* audio = AudioSystem::Get();
    // Before the audio system or its holder exists the answer is an empty set, so this may be
    // called during start-up.
    if (!audio || !audio->Holder()) return names;
    // The sources are components of one holder object, and the cast passes over components of
    // another type. The names go into a set, so two sources on one clip show up once; Sources()
    // tells them apart.
    for (const auto& component : audio->Holder()->Components())
      if (auto* source = dynamic_cast<engine::AudioSource*>(component.get()); source && source->IsPlaying() && source->GetClip())
        names.insert(source->GetClip()->Name());
    return names;
  }
  /** How many sources play the clip right now. */
  static int Sources(const std::string& clip) {
    int count = 0;
    // Unlike PlayingClips(), this needs the audio system and its holder to exist already.
    for (const auto& component : AudioSystem::Get()->Holder()->Components())
      if (auto* source = dynamic_cast<engine::AudioSource*>(component.get()))
        count += source->IsPlaying() && source->GetClip() && source->GetClip()->Name() == clip;
    return count;
  }
  /** Every clip seen playing over the next frames. */
  std::set<std::string> Heard(int frames) {
    // Starts from what plays now, before a frame runs, so a sound begun by the call just before is
    // caught even if it ends at once. Heard(2) looks at three moments: now and after each of two
    // frames.
    std::set<std::string> seen = PlayingClips();
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      for (const std::string& name : PlayingClips()) seen.insert(name);
    }
    return seen;
  }
  static platform::HeadlessAudioDevice& Device() {
    return dynamic_cast<platform::HeadlessPlatform*>(engine::Platform::Current())->audio;
  }
  /** The loudest sample the device mixed over the next frames. */
  float Loudest(int frames) {
    // The device holds its peak until it is reset; without this an earlier loud frame would hide a
    // silence.
    Device().ResetPeak();
    Frames(frames);
    return Device().Peak();
  }
  // Enters at ProcedureLaunch, so the game goes through its own start-up, with a fixed seed so
  // that seeded draws repeat from run to run.
  void Launch(const game::PersistenceData& save) {
    game::testing::GameStart start;
    start.entrance = "ProcedureLaunch";
    start.seed = 5;
    start.save = save;
    ASSERT_NO_FATAL_FAILURE(StartGame(start));
  }
  // The cast gives null while another procedure is current, so polling during the launch yields
  // false instead of failing.
  bool GarageLoaded() {
    auto* garage = dynamic_cast<game::ProcedureMerge*>(Current());
    return garage && garage->IsLoaded() && Form();
  }
  static bool Contains(const std::set<std::string>& clips, const std::string& name) { return clips.count(name) > 0; }
};

TEST_F(AudioScenario, EverySoundTheGameCallsForPlaysTheClipOfItsSet) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1})));
  // The garage has the common and the garage set; the race set waits for a race.
  ASSERT_NE(SoundSets::CommonSoundSet(), nullptr);
  ASSERT_NE(SoundSets::MainSoundSet(), nullptr);
  EXPECT_EQ(SoundSets::MatchSoundSet(), nullptr);
  // A later row starts GarageMusic itself. If it were still playing then, its name would be in
  // "before", be erased from "now", and the row would fail.
  SoundSets::StopMainSound(game::GarageSound::Music);
  enum Set { Common, Main, Match };
  // The Match rows must stay last: loading the race set drops the garage set, so a Main row after
  // them would play nothing. Index 3 has no Match row; the end of the test plays it to show that
  // it is silent.
  const std::vector<std::tuple<Set, int, const char*>> table = {
      {Common, 0, "ButtonClick"},     {Common, 1, "CoinGain"},     {Main, 0, "GiftBoxOpen"},
      {Main, 1, "CarUnlock"},         {Main, 2, "GarageFull"},     {Main, 3, "CarSold"},
      {Main, 4, "CarMerge"},          {Main, 5, "GarageMusic"},    {Main, 6, "WheelTick"},
      {Main, 7, "LuckyWheelPrize"},   {Match, 0, "BoostWhoosh"},   {Match, 1, "RampLand"},
      {Match, 4, "CrashHit1"},        {Match, 5, "CrashHit2"},     {Match, 9, "WinJingle"},
      {Match, 10, "RaceMusic"},       {Match, 11, "RaceStart"},
  };
  auto play = [](Set set, int index) {
    if (set == Common) SoundSets::PlayCommonSound(index);
    if (set == Main) SoundSets::PlayMainSound(index);
    if (set == Match) SoundSets::PlayMatchSound(index);
  };
  bool matchLoaded = false;
  for (const auto& [set, index, clip] : table) {
    SCOPED_TRACE(clip);
    if (set == Match && !matchLoaded) {
      // The load is a task that runs over the following frames, so the test steps until the set
      // pointer is filled in.
      framework::TaskScheduler::Get().Spawn(SoundSets::LoadMatchSoundSetAsync());
      ASSERT_TRUE(RunUntil([] { return SoundSets::MatchSoundSet() != nullptr; }));
      EXPECT_EQ(SoundSets::MainSoundSet(), nullptr) << "the race set replaces the garage set";
      SoundSets::StopMainSound(game::GarageSound::Music);
      matchLoaded = true;
    }
    Frames(90);  // whatever played before has ended
    // What still plays is subtracted, so a row checks just what its own call added. If GarageMusic
    // is on when WheelTick is played, "now" goes from {GarageMusic, WheelTick} to {WheelTick}. No
    // frame runs between the call and the reading, so the clip must start within the call.
    const std::set<std::string> before = PlayingClips();
    play(set, index);
    std::set<std::string> now = PlayingClips();
    for (const std::string& name : before) now.erase(name);
    EXPECT_EQ(now, std::set<std::string>{clip});
  }
  // Sounds a set does not have, and sets not loaded, play nothing.
  Frames(90);
  // Index 4 was CarMerge while the garage set was loaded; now that set is gone and the same call
  // must change nothing.
  const auto before = PlayingClips();
  SoundSets::PlayMatchSound(3);
  SoundSets::PlayMainSound(4);
  EXPECT_EQ(PlayingClips(), before);
  // A hit is either of the two crashes, drawn from the seeded source.
  std::set<std::string> hits;
  // One draw can show just one of the two clips, so the names are gathered over 20 draws.
  for (int i = 0; i < 20; ++i) {
    SoundSets::PlayRandomMatchHitSound();
    for (const std::string& name : PlayingClips()) hits.insert(name);
  }
  EXPECT_TRUE(Contains(hits, "CrashHit1") && Contains(hits, "CrashHit2"));
}

TEST_F(AudioScenario, TheGarageHasItsMusicAndMergesSalesButtonsAndAFullGarageSound) {
  // Equal values in slots 0 and 1 make the first drag a merge; slot 2 then holds the car to sell.
  game::PersistenceData save = Garage({1, 1, 2, 2});
  save.coinCount = "100000";
  ASSERT_NO_FATAL_FAILURE(Start(save));
  EXPECT_TRUE(Contains(PlayingClips(), "GarageMusic"));
  EXPECT_GT(Loudest(60), 0.05f) << "the music is heard";

  Drag(SlotPoint(0), SlotPoint(1));
  EXPECT_TRUE(Contains(Heard(60), "CarMerge"));
  CloseNotices();
  Frames(60);
  Drag(SlotPoint(2), Centre(*Controller().TrashCanRootRectTrans()));
  EXPECT_TRUE(Contains(Heard(10), "CarSold"));

  // A bought car: the button's click. Then the garage fills up and a purchase buzzes.
  Frames(60);
  const engine::Vector2 quickBuy = Centre(*Form()->QuickBuyButton()->GetGameObject().GetTransformAs<engine::RectTransform>());
  Tap(quickBuy);
  std::set<std::string> bought = Heard(2);
  EXPECT_TRUE(Contains(bought, "ButtonClick"));
  EXPECT_FALSE(Contains(bought, "GarageFull"));
  // Four cars become three by the merge and two by the sale; the first purchase makes three, and
  // these six taps could bring nine. They go on past the point where the garage is full, so some
  // may already buzz.
  for (int i = 0; i < 6; ++i) Tap(quickBuy);
  CloseNotices();
  // Lets a GarageFull from the six taps die away, so that the one checked next belongs to the last
  // tap.
  Frames(90);
  Tap(quickBuy);
  EXPECT_TRUE(Contains(Heard(2), "GarageFull"));

  // Every button clicks once, also one whose template names its click player itself.
  Frames(60);
  Tap(Centre(*Form()->SettingButton()->GetGameObject().GetTransformAs<engine::RectTransform>()));
  // Counted by source, since a set of names would look the same if one tap clicked twice. The 60
  // frames before the tap let older clicks end.
  EXPECT_EQ(Sources("ButtonClick"), 1);
  ASSERT_TRUE(RunUntil([] { return game::UIUtility::IsUIFormOpen(game::UIFormId::SettingForm); }));
  Frames(60);
  auto* settings = game::UIUtility::GetUIForm(game::UIFormId::SettingForm);
  ASSERT_NE(settings, nullptr);
  // The music slider's left end: silent.
  const engine::Rect track = engine::RectTransformUtility::GetScreenRect(*settings->GetGameObject().GetTransform().Find(
      "Window/MusicRow/Slider/Track")->GetGameObject().GetTransformAs<engine::RectTransform>());
  // The track's left edge at half its height: a track at x 100, y 40 with height 20 is tapped at
  // (100, 50).
  Tap({track.x, track.y + track.height * 0.5f});
  EXPECT_EQ(Sources("ButtonClick"), 0) << "a slider is no button and does not click";
  EXPECT_EQ(Data().MusicVolume(), 0);
  Frames(30);
  // The slider changes loudness and does not stop the music, so the clip is still listed although
  // the mix is silent.
  EXPECT_TRUE(Contains(PlayingClips(), "GarageMusic"));
  EXPECT_EQ(Loudest(30), 0) << "the music went quiet";
}

TEST_F(AudioScenario, ASavedSwitchOffSilencesTheGameFromTheStartAndMusicWaitsUnderIt) {
  game::PersistenceData save = Garage({1, 1});
  save.soundEnable = false;
  Launch(save);
  ASSERT_TRUE(RunUntil([] { return AudioSystem::Get() != nullptr; }));
  // Read as soon as the audio system exists, well before the garage has loaded, so a switch
  // applied late would show here.
  EXPECT_EQ(engine::AudioListener::Volume(), 0);
  ASSERT_TRUE(RunUntil([&] { return GarageLoaded(); }, 1200));
  CloseNotices();
  EXPECT_TRUE(Contains(PlayingClips(), "GarageMusic")) << "running, silently";
  Drag(SlotPoint(0), SlotPoint(1));
  // Reset by hand because Heard() steps the frames here: the same 60 frames answer both which
  // clips started and whether anything was mixed.
  Device().ResetPeak();
  EXPECT_FALSE(Contains(Heard(60), "CarMerge"));
  EXPECT_EQ(Device().Peak(), 0);

  Data().SetSoundEnable(true);
  // The loop has been running at listener volume 0, so five frames are enough; nothing has to be
  // started again.
  EXPECT_GT(Loudest(5), 0.05f) << "the music is there at once";
}

TEST_F(AudioScenario, ARaceSoundsFromItsMusicAndStartThroughTheCarToTheFinish) {
  Launch(Garage({1, 1, 2}));
  ASSERT_TRUE(RunUntil([&] { return GarageLoaded(); }, 1200));
  Frames(60);
  Tap(Centre(*Form()->RaceButton()->GetGameObject().GetTransformAs<engine::RectTransform>()));
  ASSERT_TRUE(RunUntil([] { return dynamic_cast<game::ProcedureRace*>(Current()) != nullptr; }));
  auto* race = static_cast<game::ProcedureRace*>(Current());
  std::set<std::string> loading;
  ASSERT_TRUE(RunUntil([&] {
    // The condition doubles as a sampler: it notes the clips at each check while the race loads,
    // as the music begins before the cars may drive.
    for (const std::string& name : PlayingClips()) loading.insert(name);
    return race->IsRacing();
  }, 1200));
  std::set<std::string> start = Heard(2);
  EXPECT_TRUE(Contains(loading, "RaceMusic"));
  EXPECT_TRUE(Contains(start, "RaceStart"));
  EXPECT_TRUE(Contains(start, "EngineLoop"));
  EXPECT_FALSE(Contains(start, "GarageMusic")) << "the garage's music faded out as it was left";

  game::CarEntity* car = game::LocalPlayerCarSystem::LocalPlayerCar();
  ASSERT_NE(car, nullptr);
  auto* player = car->Get<game::CarAudioPlayer>(game::EntityComponentID::CarAudioPlayer);
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->EngineSource(), nullptr);
  ASSERT_NE(player->SkidSource(), nullptr);
  ASSERT_NE(player->JumpSource(), nullptr);
  EXPECT_TRUE(player->EngineSource()->IsPlaying());
  EXPECT_EQ(player->EngineSource()->GetClip()->Name(), "EngineLoop");
  // The skid and jump sources must hold their clips already, but at the start just the engine is
  // required to be playing.
  EXPECT_EQ(player->SkidSource()->GetClip()->Name(), "SkidLoop");
  EXPECT_EQ(player->JumpSource()->GetClip()->Name(), "JumpLoop");

  Frames(60);
  // Fired straight at the car's components, so no booster has to be reached on the road. The clip
  // is read before another frame runs.
  car->FireComponentInnerEvent(this, game::BoosterHitInnerEventArgs::Create(nullptr));
  EXPECT_TRUE(Contains(PlayingClips(), "BoostWhoosh"));
  Frames(60);
  car->FireComponentInnerEvent(this, game::RampLandInnerEventArgs::Create());
  EXPECT_TRUE(Contains(PlayingClips(), "RampLand"));
  Frames(60);
  car->FireComponentInnerEvent(this, game::CarBreakInnerEventArgs::Create(car, nullptr));
  std::set<std::string> broke = PlayingClips();
  EXPECT_TRUE(Contains(broke, "CrashHit1") || Contains(broke, "CrashHit2"));
  // The booster's own whoosh was fired 120 frames ago, longer than the 90 frames the first test
  // allows sounds to end, so this one is put down to the break.
  EXPECT_TRUE(Contains(broke, "BoostWhoosh"));
  // A car broken apart on the road is felt as well as heard.
  auto& pulses = dynamic_cast<platform::HeadlessPlatform*>(engine::Platform::Current())->vibrator.pulses;
  const std::size_t pulsesBefore = pulses.size();
  ASSERT_FALSE(game::NormalMatchLoadSystem::Get()->AiCarList().empty());
  // FireNow delivers before it returns, so the pulse can be checked without a frame between.
  game::GameEvents::FireNow(this, game::CarBreakEventArgs::Create(car, game::NormalMatchLoadSystem::Get()->AiCarList().front()));
  ASSERT_EQ(pulses.size(), pulsesBefore + 1);
  EXPECT_EQ(pulses.back(), game::VibrationSystem::MediumMilliseconds);

  // The jump's wind blows while the car flies off the ramp (a frame late at either end at most).
  int flyingFrames = 0, silentFlight = 0, windOnTheGround = 0, longestLag = 0;
  ASSERT_TRUE(RunUntil([&] {
    const bool flying = car->ContainComponent(game::EntityComponentID::CarRampBoosterJump);
    const bool wind = player->JumpSource()->IsPlaying();
    flyingFrames += flying;
    // Two streaks are counted apart, and each falls back to 0 once its mismatch ends. Wind that
    // starts one frame after take-off and stops one frame after landing gives streaks of 1 and 1,
    // not 2, so the limit of 1 holds.
    silentFlight = flying && !wind ? silentFlight + 1 : 0;
    windOnTheGround = !flying && wind ? windOnTheGround + 1 : 0;
    longestLag = std::max({longestLag, silentFlight, windOnTheGround});
    return race->IsRaceEvaluation();
  }, 60 * 120));
  // Keeps the lag check meaningful: with no flight at all the longest lag would be 0 and prove
  // nothing.
  EXPECT_GT(flyingFrames, 10);
  EXPECT_LE(longestLag, 1);
  // Includes the moment the evaluation begins, before a further frame, so the engine must already
  // have stopped by then.
  std::set<std::string> finish = Heard(2);
  EXPECT_TRUE(Contains(finish, "WinJingle"));
  EXPECT_FALSE(Contains(finish, "EngineLoop")) << "the engine stops at the line";
}

TEST_F(AudioScenario, WithSoundOffTheCarBorrowsNothing) {
  game::PersistenceData save = Garage({1});
  save.soundEnable = false;
  game::testing::GameStart start;
  start.entrance = "ProcedureNormalMatchTest";
  start.save = save;
  ASSERT_NO_FATAL_FAILURE(StartGame(start));
  ASSERT_TRUE(RunUntil([] {
    // Cast to the base class, since this entrance need not lead to ProcedureRace itself.
    auto* race = dynamic_cast<game::RaceProcedureBase*>(Current());
    return race && race->IsRacing();
  }, 1200));
  game::CarEntity* car = game::LocalPlayerCarSystem::LocalPlayerCar();
  ASSERT_NE(car, nullptr);
  auto* player = car->Get<game::CarAudioPlayer>(game::EntityComponentID::CarAudioPlayer);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->EngineSource(), nullptr);
  EXPECT_EQ(player->SkidSource(), nullptr);
  EXPECT_EQ(player->JumpSource(), nullptr);
  EXPECT_TRUE(Contains(PlayingClips(), "RaceMusic")) << "the music runs silently";
  // The race runs on for 30 frames with the three sources null, so the car's audio must also cope
  // with having none.
  EXPECT_EQ(Loudest(30), 0);
}

}  // namespace
}  // namespace garage_test
