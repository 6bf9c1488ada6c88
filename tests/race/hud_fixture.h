#pragma once
// A small world for the race HUD: the core fixture with the shipped race form templates, the
// form system and the player's record, a recorder of the steering events, and pointer samples in
// screen pixels as a finger would send them.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/events/control_drag_event_args.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_json_loader.h"
#include "core/settings/setting_registry.h"
#include "data/table/table_writer.h"
#include "data/table/unit_table.h"
#include "tests/data/data_test_tables.h"
#include "data/table/vehicle_table.h"
#include "race/hud/race_standings.h"
#include "art/builtin_art.h"
#include "core/events/game_events.h"
#include "core/system/system_entry.h"
#include "core/ui/ui_form_system.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "engine/app/application.h"
#include "engine/app/steering_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_event_system.h"
#include "tests/core/core_fixture.h"
#include "test_support/shipped_save_key.h"

namespace game::testing {

/** Standings a test sets by hand. */
struct FakeStandings final : RaceStandings {
  int place = 1;
  int carCount = 1;
  float localProgress = 0;
  float firstProgress = 0;
  std::vector<Opponent> opponents;
  int Place() const override { return place; }
  int CarCount() const override { return carCount; }
  float LocalPlayerProgress() const override { return localProgress; }
  float FirstPlaceProgress() const override { return firstProgress; }
  bool broken = false;  // the opponents cannot be told
  std::vector<Opponent> Opponents() const override {
    if (broken) throw std::runtime_error("no opponents to tell");
    return opponents;
  }
};

/** Vehicle rows 1..levels that pay these collision and place coins in a race. */
inline void SetRaceRewards(int levels, const std::string& collide, const std::string& place) {
  TableWriter w;
  w.WriteInt32(levels);
  for (int id = 1; id <= levels; ++id) {
    w.WriteInt32(id);
    w.WriteInt32(10);
    w.WriteInt32(10);
    w.WriteString("10");
    w.WriteString("10");
    w.WriteString("Car01");
    w.WriteString("Car01");
    w.WriteString(collide);
    w.WriteString(place);
    w.WriteInt32(3600);
    w.WriteIntList({1, 2});
    w.WriteIntList({2, 3});
    w.WriteInt32(1);
    w.WriteInt32(10);
  }
  VehicleTable::Parse(w.Bytes());
}

/** A game setting read from these JSON fields, the rest at their defaults. */
inline void SetGameSetting(const std::string& json) {
  std::vector<std::uint8_t> bytes(json.begin(), json.end());
  SettingRegistry::SetGameSetting(ReadSettingAsset<GameSetting>(bytes, "Setting/GameSetting.asset"));
}

class HudFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    engine::Application::SetPersistentDataPath((root / "data").string());
    engine::Application::SetPlatform(engine::RuntimePlatform::Headless);
    engine::UIEventSystem::Get().Reset();
    engine::SteeringInput::Reset();
    RegisterBuiltinArt(TY_CONTENT_DIR);  // the flags and UI sprites as they ship
    RaceStandings::SetOverride(&standings);
    SetRaceRewards(3, "100", "7");
    SetUnits({"", "K", "M", "B", "T"});
    SetGameSetting(R"({"comboCoinRewardMultipliers": [1, 2, 3]})");
    SystemEntry::AddSystem(std::make_unique<UIFormSystem>());
    SystemEntry::AddSystem(std::make_unique<GameDataSystem>(game::testing::ShippedSaveKey()));
    Step();
    ASSERT_NE(GameDataSystem::Get(), nullptr);
    GameEvents::Subscribe(ControlDragEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
      if (const auto* drag = EventAs<ControlDragEventArgs>(e)) sticks.push_back(drag->Stick());
    });
  }

  void TearDown() override {
    GameEvents::Unsubscribe(ControlDragEventArgs::EventId, this);
    engine::UIEventSystem::Get().Reset();
    engine::SteeringInput::Reset();
    RaceStandings::SetOverride(nullptr);
    SettingRegistry::SetGameSetting(nullptr);
    VehicleTable::Clear();
    UnitTable::Clear();
    CoreFixture::TearDown();
    engine::Application::Reset();
  }

  /** Delivers a queued game event as a frame would. */
  void Deliver() { framework::Framework::Get().Events().Update(); }

  std::vector<engine::Vector2> sticks;
  FakeStandings standings;
};

}  // namespace game::testing
