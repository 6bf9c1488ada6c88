#include "data/save/save_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "data/save/save_file_codec.h"
#include "player_data_fixture.h"

namespace game {
namespace {
using namespace std::chrono_literals;

// A disk that takes as long as the test wants: each write waits at the gate until it is opened.
class SlowDisk {
 public:
  SaveWriter::Sink Sink() {
    return [this](std::string_view bytes) {
      std::unique_lock lock(mutex);
      ++started;
      changed.notify_all();
      // Bounded, so a broken writer fails the test instead of hanging it.
      changed.wait_for(lock, 20s, [this] { return open; });
      written.emplace_back(bytes);
      changed.notify_all();
      return !failWrites;
    };
  }
  bool WaitUntilStarted(int count) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 20s, [&] { return started >= count; });
  }
  void Open() {
    std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
  int Started() {
    std::lock_guard lock(mutex);
    return started;
  }
  std::vector<std::string> Written() {
    std::lock_guard lock(mutex);
    return written;
  }
  bool failWrites = false;

 private:
  std::mutex mutex;
  std::condition_variable changed;
  int started = 0;
  bool open = false;
  std::vector<std::string> written;
};

TEST(SaveWriterTest, SubmittingNeverWaitsForTheDiskAndOnlyTheNewestBytesAreWritten) {
  SlowDisk disk;
  {
    SaveWriter writer(disk.Sink());
    writer.Submit("first");
    ASSERT_TRUE(disk.WaitUntilStarted(1));
    // The disk is busy with the first save: these return at once, and the middle one is dropped.
    writer.Submit("second");
    writer.Submit("third");
    EXPECT_EQ(disk.Started(), 1);
    EXPECT_TRUE(disk.Written().empty());
    EXPECT_EQ(writer.WritesCoalesced(), 1u);
    disk.Open();
    writer.Flush();
    EXPECT_EQ(disk.Written(), (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(writer.WritesFinished(), 2u);
    // The end of the writer waits for what was handed over last.
    writer.Submit("last");
  }
  EXPECT_EQ(disk.Written().back(), "last");
}

TEST(SaveWriterTest, AFailedWriteIsCountedAndTheNextOneStillRuns) {
  SlowDisk disk;
  disk.Open();
  disk.failWrites = true;
  SaveWriter writer(disk.Sink());
  writer.Submit("a");
  writer.Flush();
  EXPECT_EQ(writer.WritesFailed(), 1u);
  writer.Submit("b");
  writer.Flush();
  EXPECT_EQ(disk.Written(), (std::vector<std::string>{"a", "b"}));
}

class SaveWhilePlayingTest : public testing::PlayerDataFixture {};

// The game goes on frame after frame while the disk is still busy with a save, and shutting down
// waits for the newest record.
TEST_F(SaveWhilePlayingTest, FramesGoOnWhileASaveIsWrittenAndShutdownWaitsForTheLastOne) {
  SlowDisk disk;
  GameDataSystem& player = Start(std::make_unique<GameDataSystem>(testing::TestSaveKey(), disk.Sink()));
  player.RequestSave();
  systems->Tick(0.016f);
  ASSERT_TRUE(disk.WaitUntilStarted(1));
  for (int frame = 0; frame < 120; ++frame) {
    player.AddCoins(1);
    if (frame % 10 == 0) player.RequestSave();
    systems->Tick(0.016f);
  }
  // Twelve saves were asked for while the first write was stuck; none of them waited for it.
  EXPECT_EQ(disk.Started(), 1);
  EXPECT_TRUE(disk.Written().empty());
  EXPECT_EQ(player.Coins(), 120);

  player.SetPlayerName("Last");
  disk.Open();
  StopPlayer();
  std::vector<std::string> written = disk.Written();
  ASSERT_GE(written.size(), 2u);
  EXPECT_LE(written.size(), 3u);  // the stuck one, at most one coalesced one, the shutdown one
  std::vector<std::string> corrections;
  PersistenceData last = SaveFileCodec::Decode(written.back(), testing::TestSaveKey(), corrections);
  EXPECT_EQ(last.playerName, "Last");
  EXPECT_EQ(last.coinCount, "120");
}

}  // namespace
}  // namespace game
