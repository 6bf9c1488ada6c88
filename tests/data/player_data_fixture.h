#pragma once
// A registered GameDataSystem on a temporary data folder, with the framework's event pool, and a
// recorder that writes every delivered game event as a short line ("LevelUp 3 50").
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/car_bought_event_args.h"
#include "core/events/car_merged_event_args.h"
#include "core/events/car_unlocked_event_args.h"
#include "core/events/coin_changed_event_args.h"
#include "core/events/diamond_changed_event_args.h"
#include "core/events/experience_changed_event_args.h"
#include "core/events/game_event_id.h"
#include "core/events/game_events.h"
#include "core/events/gift_box_removed_event_args.h"
#include "core/events/graphic_quality_changed_event_args.h"
#include "core/events/player_level_up_event_args.h"
#include "core/events/sound_switch_changed_event_args.h"
#include "core/events/vibration_switch_changed_event_args.h"
#include "core/system/system_entry.h"
#include "core/utility/wall_clock.h"
#include "data/game_data_system.h"
#include "engine/app/application.h"
#include "framework/framework.h"
#include "test_support/test_folder.h"

namespace game::testing {

inline std::string Describe(const framework::GameEventArgs& e) {
  if (auto* x = EventAs<CoinChangedEventArgs>(e)) return "Coins " + x->Coins().get_str();
  if (auto* x = EventAs<DiamondChangedEventArgs>(e)) return "Diamonds " + std::to_string(x->Diamonds());
  if (auto* x = EventAs<ExperienceChangedEventArgs>(e)) return "Exp " + x->Experience().get_str();
  if (auto* x = EventAs<PlayerLevelUpEventArgs>(e))
    return "LevelUp " + std::to_string(x->Level()) + " " + x->Experience().get_str();
  if (auto* x = EventAs<CarUnlockedEventArgs>(e)) return "Unlocked " + std::to_string(x->Level());
  if (auto* x = EventAs<CarMergedEventArgs>(e))
    return "Merged " + std::to_string(x->Level()) + " " + std::to_string(x->Slot());
  if (auto* x = EventAs<CarBoughtEventArgs>(e))
    return "Bought " + std::to_string(x->Level()) + " " + std::to_string(x->Slot()) + " " +
           std::to_string(static_cast<int>(x->GetPurchaseType()));
  if (auto* x = EventAs<GiftBoxRemovedEventArgs>(e)) return "GiftBoxRemoved " + std::to_string(x->Slot());
  if (auto* x = EventAs<SoundSwitchChangedEventArgs>(e)) return std::string("Sound ") + (x->EnabledFlag() ? "1" : "0");
  if (auto* x = EventAs<VibrationSwitchChangedEventArgs>(e))
    return std::string("Vibration ") + (x->EnabledFlag() ? "1" : "0");
  if (auto* x = EventAs<GraphicQualityChangedEventArgs>(e))
    return "Quality " + std::to_string(static_cast<int>(x->Quality()));
  return "Event " + std::to_string(e.Id());
}

/** The key these tests write saves with; the game's own key is a setting asset. */
inline const SaveKey& TestSaveKey() {
  static const SaveKey key(SaveKey::Bytes{0x21, 0x9E, 0x04, 0xD7, 0x6B});
  return key;
}

class PlayerDataFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.emplace("data");
    dir = folder->Path();
    engine::Application::SetPersistentDataPath(dir.string());
    framework::FrameworkConfig config;
    config.contentRoot = dir.string();
    framework::Framework::Create(config);
    // Every shared event but the interface size, which each load announces for the forms.
    for (int id = GameEventRange::Shared; id <= GameEventId::Last; ++id) {
      if (id == GameEventId::InterfaceScaleChanged) continue;
      GameEvents::Subscribe(id, this, [this](const void*, const framework::GameEventArgs& e) {
        events.push_back(Describe(e));
      });
    }
    systems = std::make_unique<SystemEntry>();
  }

  void TearDown() override {
    systems->Disable();
    systems.reset();
    framework::Framework::Destroy();
    WallClock::Set({});
    folder.reset();
  }

  /** Adds a GameDataSystem with the test key (it loads the save) and makes it active. */
  GameDataSystem& StartPlayer() { return Start(std::make_unique<GameDataSystem>(TestSaveKey())); }
  /** As the game starts it: the key comes from the save file setting in this test's content folder. */
  GameDataSystem& StartPlayerWithKeyFromSetting() { return Start(std::make_unique<GameDataSystem>()); }

  /** Shuts the player's system down (it saves) and removes it. */
  void StopPlayer() {
    SystemEntry::RemoveSystem(SystemId::GameDataSystem);
    systems->Tick(0);
  }

  /** Delivers the queued events and returns everything recorded since the last call. */
  std::vector<std::string> TakeEvents() {
    framework::Framework::Get().Events().Update();
    std::vector<std::string> taken = std::move(events);
    events.clear();
    return taken;
  }

  std::filesystem::path SaveFile() const { return dir / "save.config"; }

  GameDataSystem& Start(std::unique_ptr<GameDataSystem> system) {
    SystemEntry::AddSystem(std::move(system));
    systems->Tick(0);
    return *GameDataSystem::Get();
  }

  std::optional<TestFolder> folder;
  std::filesystem::path dir;
  std::unique_ptr<SystemEntry> systems;
  std::vector<std::string> events;
};

}  // namespace game::testing
