// The real start-up repairs a hand-edited save once the tables are loaded, before the garage
// shows it.
#include <gtest/gtest.h>

#include "app/procedures/procedure_merge_test.h"
#include "data/game_data_system.h"
#include "data/save/save_file.h"
#include "data/save/save_file_codec.h"
#include "data/table/vehicle_table.h"
#include "framework/framework.h"
#include "test_support/headless_game_test.h"
#include "test_support/shipped_save_key.h"

namespace game {
namespace {

class StartUpRepairTest : public testing::HeadlessGameTest {};

// The edited save has to be on disk before StartGame, because start-up is what reads it. It mixes
// impossible values with valid ones, to show that the repair leaves the valid ones alone.
TEST_F(StartUpRepairTest, CarLevelsBeyondTheTablesAreRepairedBeforeTheGarageOpens) {
  PersistenceData edited;
  edited.raceLevel = 3;
  edited.maxUnlockCarLevel = 999;
  edited.slotCarLevels = {1, 999};
  // The largest int as player level must still lead to a slot count between 4 and 12.
  edited.playerLevel = 2147483647;
  ASSERT_TRUE(SaveFile::WriteAtomically(dataDir / SaveSettings::FileName,
                                        SaveFileCodec::Encode(edited, testing::ShippedSaveKey())));
  ASSERT_NO_FATAL_FAILURE(StartGame("ProcedureMergeTest"));
  auto* garage = framework::Framework::Get().Procedures().GetProcedure<ProcedureMergeTest>();
  // Loading takes several updates, so the game is run until the garage reports that it is loaded.
  ASSERT_TRUE(RunUntil([&] { return garage->IsLoaded(); }));
  GameDataSystem* player = GameDataSystem::Get();
  ASSERT_NE(player, nullptr);
  const int top = VehicleTable::MaxCarLevel();
  EXPECT_EQ(player->MaxUnlockCarLevel(), top);
  EXPECT_EQ(player->SlotCarLevels()[1], 0);  // no such car
  EXPECT_LE(player->UnlockedSlotCount(), 12);
  EXPECT_GE(player->UnlockedSlotCount(), 4);
  // Race level 3 was valid and comes through unchanged.
  EXPECT_EQ(player->RaceLevel(), 3);
  // Shutting down first means the load below sees the file as the game leaves it.
  game->Shutdown();
  EXPECT_TRUE(std::filesystem::exists(dataDir / "save.config.bad"));
  EXPECT_EQ(SaveFile::Load(dataDir / SaveSettings::FileName, testing::ShippedSaveKey()).data.maxUnlockCarLevel, top);
}

}  // namespace
}  // namespace game
