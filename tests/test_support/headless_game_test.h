#pragma once
// The one fixture that runs the whole game headless over the built content: a fresh data folder
// of its own, a chosen entrance procedure and seed, an optional save written before the start
// and an optional scripted advertisement provider; pointer samples go in through the headless
// input, as a player's finger would.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/game_app.h"
#include "core/system/system_entry.h"
#include "data/save/persistence_data.h"
#include "data/save/save_file.h"
#include "data/save/save_file_codec.h"
#include "platform/headless/headless_platform.h"
#include "services/ads/ad_system.h"
#include "services/ads/scripted_ad_provider.h"
#include "test_support/shipped_save_key.h"
#include "test_support/test_folder.h"

namespace game::testing {

/** How the game starts. */
struct GameStart {
  std::string entrance = "ProcedureLaunch";
  std::uint32_t seed = 7;
  /** Written with the shipped key before the start; none: a first launch. */
  std::optional<PersistenceData> save;
  /** The launch's advertisement option: "", "instant" or "off". */
  std::string ads;
};

class HeadlessGameTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (game) game->Shutdown();
    game.reset();
    input = nullptr;
  }

  /** Starts the game at an entrance procedure with seed 7 and no save. */
  void StartGame(const std::string& entrance) {
    GameStart start;
    start.entrance = entrance;
    ASSERT_NO_FATAL_FAILURE(StartGame(start));
  }

  void StartGame(const GameStart& start) {
    if (start.save) {
      ASSERT_NO_FATAL_FAILURE(WriteSave(*start.save));
    }
    app::LaunchOptions options;
    options.headless = true;
    options.seedGiven = true;
    options.seed = start.seed;
    options.entrance = start.entrance;
    options.ads = start.ads;
    options.dataDir = dataDir.string();
    options.contentDir = TY_CONTENT_DIR;
    auto headless = std::make_unique<platform::HeadlessPlatform>();
    input = &headless->input;
    game = std::make_unique<app::GameApp>(options, std::move(headless));
    game->Start();
  }

  /** Writes the save the game reads at start, as the shipped game would have written it. */
  void WriteSave(const PersistenceData& save) {
    ASSERT_TRUE(SaveFile::WriteAtomically(dataDir / SaveSettings::FileName, SaveFileCodec::Encode(save, ShippedSaveKey())));
  }

  /** Advertisements that do what the script says from the next frame on; the provider stays
   *  reachable to change the script. */
  ScriptedAdProvider& UseScriptedAds(AdScript script = AdScript::Instant()) {
    auto provider = std::make_unique<ScriptedAdProvider>(script);
    ScriptedAdProvider& ads = *provider;
    if (SystemEntry::ContainSystem(SystemId::AdSystem)) SystemEntry::RemoveSystem(SystemId::AdSystem);
    SystemEntry::AddSystem(std::make_unique<AdSystem>(std::move(provider)));
    Frames(2);
    return ads;
  }

  /** Runs frames until done() holds, at most maxFrames; whether it held. */
  template <typename Predicate>
  bool RunUntil(Predicate done, int maxFrames = 900) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      game->Step();
    }
    return done();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) game->Step();
  }
  void RunFor(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  TestFolder folder{"game"};
  std::filesystem::path dataDir = folder.Path();
  std::unique_ptr<app::GameApp> game;
  platform::HeadlessInput* input = nullptr;
};

}  // namespace game::testing
