#include "engine/app/data_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "data/save/save_file.h"
#include "data/save/save_file_codec.h"
#include "engine/core/log.h"
#include "player_data_fixture.h"

namespace game {
namespace {

class DataFolderLockTest : public testing::PlayerDataFixture {};

TEST_F(DataFolderLockTest, OneHolderAtATimeAcrossProcessesAndWithinOne) {
  std::string problem;
  auto first = engine::DataFolderLock::Acquire(dir.string(), problem);
  ASSERT_NE(first, nullptr) << problem;
  EXPECT_EQ(engine::DataFolderLock::Acquire(dir.string(), problem), nullptr);
  EXPECT_NE(problem.find("process " + std::to_string(::getpid())), std::string::npos) << problem;
  first.reset();

  // Another process holds the folder until it dies, however it dies.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string childProblem;
    auto held = engine::DataFolderLock::Acquire(dir.string(), childProblem);
    char ok = held ? 'y' : 'n';
    (void)!::write(ready[1], &ok, 1);
    ::pause();
    ::_exit(0);
  }
  char answer = 0;
  ASSERT_EQ(::read(ready[0], &answer, 1), 1);
  ASSERT_EQ(answer, 'y');
  problem.clear();
  EXPECT_EQ(engine::DataFolderLock::Acquire(dir.string(), problem), nullptr);
  EXPECT_NE(problem.find("process " + std::to_string(child)), std::string::npos) << problem;
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_NE(engine::DataFolderLock::Acquire(dir.string(), problem), nullptr) << problem;
}

// A second game on the same data folder plays, says why it does not save, and leaves the first
// game's save alone; the first game goes on saving.
TEST_F(DataFolderLockTest, ASecondGameOnTheFolderRunsWithoutSaving) {
  GameDataSystem& first = StartPlayer();
  first.SetPlayerName("First");
  ASSERT_TRUE(first.Save());
  first.WaitForPendingSave();
  const std::string firstSave = [&] {
    std::ifstream in(SaveFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();

  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view message) {
    if (level == engine::LogLevel::Error) errors.emplace_back(message);
  });
  {
    GameDataSystem second(testing::TestSaveKey());
    second.OnInit();
    EXPECT_EQ(second.PlayerName(), "First");  // it reads the career
    EXPECT_FALSE(second.CanSave());
    second.SetPlayerName("Second");
    EXPECT_FALSE(second.Save());
    second.OnShutdown();
  }
  engine::Log::SetSink({});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("plays on without saving"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("process " + std::to_string(::getpid())), std::string::npos) << errors[0];
  std::ifstream in(SaveFile(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), firstSave);

  EXPECT_TRUE(first.CanSave());
  first.SetPlayerName("First again");
  StopPlayer();
  EXPECT_EQ(game::SaveFile::Load(SaveFile(), testing::TestSaveKey()).data.playerName, "First again");
  // Once the first game has ended the folder is free for the next.
  GameDataSystem& next = StartPlayer();
  EXPECT_TRUE(next.CanSave());
}

// A data folder the game cannot save into is said on stderr, with the reason, like a held folder;
// the run plays on and writes nothing there.
TEST_F(DataFolderLockTest, ARunThatCannotSaveSaysWhyOnStderr) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& dir)> prepare;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder named like the save", [](const std::filesystem::path& d) { std::filesystem::create_directories(d / "save.config"); },
       "save.config there is not a file"},
      // Root writes through any permission bits; sysfs refuses a new file to everyone.
      {"a read-only folder",
       [](const std::filesystem::path& d) {
         std::filesystem::create_symlink("/sys/ty-data-folder-probe", d / engine::DataFolderLock::FileName);
       },
       "the folder is read-only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    c.prepare(dir);
    ::testing::internal::CaptureStderr();
    GameDataSystem& player = StartPlayer();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(player.CanSave());
    EXPECT_NE(said.find("This run will not save"), std::string::npos) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    EXPECT_NE(player.NotSavingReason().find(c.reason), std::string::npos) << player.NotSavingReason();
    player.AddCoins(5);
    EXPECT_FALSE(player.Save());
    StopPlayer();
    EXPECT_FALSE(std::filesystem::is_regular_file(SaveFile()));
    systems->Disable();
    systems = std::make_unique<SystemEntry>();
  }
}

}  // namespace
}  // namespace game
