/*
 * Drives the static Application API through a recording platform and checks what comes out the
 * other end. Opened addresses, vibration pulses and log lines land in vectors owned by the
 * fixture, so each test calls Application and then compares those vectors. Application, Platform
 * and Log keep their state outside the test objects, which is why the fixture resets or detaches
 * them around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "test_support/test_folder.h"

using namespace engine;

namespace {
// One object plays the platform, the URL opener and the vibrator, handing itself out for the last
// two. The services that return null here are not needed by these tests.
struct RecordingPlatform : IPlatform, IUrlOpener, IVibrator {
  std::vector<std::string> opened;
  std::vector<int> pulses;
  std::string_view Name() const override { return "recording"; }
  IRenderer* Renderer() override { return nullptr; }
  IAudioDevice* AudioDevice() override { return nullptr; }
  IInputSource* InputSource() override { return nullptr; }
  IVibrator* Vibrator() override { return this; }
  IUrlOpener* UrlOpener() override { return this; }
  IClock* Clock() override { return nullptr; }
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  void Vibrate(int ms) override { pulses.push_back(ms); }
  // Default pulses share the list with timed ones as -1, so a single comparison checks both kinds
  // and their order.
  void DefaultVibrate() override { pulses.push_back(-1); }
};

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::Reset();
    Platform::SetCurrent(&platform);
    // The sink captures this, so it must be replaced in TearDown before the fixture and its logs
    // are destroyed.
    Log::SetSink([this](LogLevel, std::string_view m) { logs.emplace_back(m); });
  }
  void TearDown() override {
    Platform::SetCurrent(nullptr);
    Log::SetSink({});
    Application::Reset();
  }
  RecordingPlatform platform;
  std::vector<std::string> logs;
};
}  // namespace

TEST_F(ApplicationTest, OpenUrlPassesOnlyHttpAndHttps) {
  EXPECT_TRUE(Application::OpenURL("https://example.com/rate?id=1"));
  EXPECT_TRUE(Application::OpenURL("HTTP://example.com"));
  // Besides foreign schemes the list holds an https address with no host, the empty string, and
  // addresses containing a space or a line break.
  const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "https://",
                           "https://a.com/ ; rm -rf ~", "ftp://example.com", "", "https://a.com/\nx"};
  for (const char* url : refused) EXPECT_FALSE(Application::OpenURL(url)) << url;
  EXPECT_EQ(platform.opened, (std::vector<std::string>{"https://example.com/rate?id=1", "HTTP://example.com"}));
  // Each of the eight refusals writes exactly one log line, and the two accepted addresses write
  // none.
  EXPECT_EQ(logs.size(), std::size(refused));

  Platform::SetCurrent(nullptr);  // no backend: refused, not a crash
  EXPECT_FALSE(Application::OpenURL("https://example.com"));
}

TEST_F(ApplicationTest, VibrationAndSignalsReachTheirTargets) {
  Application::Vibrate(25);
  // A pulse of zero length never reaches the vibrator, so only 25 and the default's -1 are
  // recorded.
  Application::Vibrate(0);
  Application::DefaultVibrate();
  EXPECT_EQ(platform.pulses, (std::vector<int>{25, -1}));

  std::vector<bool> focus, pause;
  int quits = 0;
  // The listeners hold references to locals of this test, so no signal may reach them after it
  // returns.
  Application::FocusChanged().AddListener([&](bool f) { focus.push_back(f); });
  Application::PauseChanged().AddListener([&](bool p) { pause.push_back(p); });
  Application::Quitting().AddListener([&] { ++quits; });
  Application::NotifyFocus(true);  // already focused: no notice
  Application::NotifyFocus(false);
  Application::NotifyPause(true);
  Application::NotifyPause(false);
  Application::NotifyQuit();
  Application::NotifyQuit();
  EXPECT_EQ(focus, (std::vector<bool>{false}));
  EXPECT_EQ(pause, (std::vector<bool>{true, false}));
  EXPECT_EQ(quits, 1);
  // Announcing a quit and requesting one are separate: NotifyQuit leaves this flag alone.
  EXPECT_FALSE(Application::IsQuitRequested());
  Application::RequestQuit();
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(ApplicationTest, DataPathIsCreatedAndLanguageParsed) {
  // With its trailing slash, dir has ".../nested" as parent_path, and the parent of that is the
  // folder named after the process id. Removing that folder clears everything this test creates.
  auto dir = game::testing::TestFolder::Root() / ("ty_app_test_" + std::to_string(::getpid())) / "nested/";
  std::filesystem::remove_all(dir.parent_path().parent_path());
  Application::SetPersistentDataPath(dir.string());
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  EXPECT_NE(Application::PersistentDataPath().back(), '/');
  EXPECT_THROW(Application::SetPersistentDataPath(""), std::invalid_argument);
  // The rejected empty path must leave the earlier one in place, stored without its trailing
  // slash.
  EXPECT_EQ(std::filesystem::path(Application::PersistentDataPath()), dir.parent_path());
  std::filesystem::remove_all(dir.parent_path().parent_path());

  // Chinese needs the region to pick a script; an encoding after the dot or a modifier after the @
  // does not affect the result.
  EXPECT_EQ(Application::LanguageFromLocale("zh_CN.UTF-8"), SystemLanguage::ChineseSimplified);
  EXPECT_EQ(Application::LanguageFromLocale("zh_TW"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(Application::LanguageFromLocale("en_US.UTF-8"), SystemLanguage::English);
  EXPECT_EQ(Application::LanguageFromLocale("pt_BR@euro"), SystemLanguage::Portuguese);
  EXPECT_EQ(Application::LanguageFromLocale("C"), SystemLanguage::Unknown);
}
