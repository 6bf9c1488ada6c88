#pragma once
#include <unistd.h>
// A framework over a scratch content folder, stepped frame by frame, for tests of asset loading.
#include <filesystem>
#include <fstream>
#include <string>

#include "core/assets/asset_utility.h"
#include "core/settings/setting_json_loader.h"
#include "core/settings/setting_registry.h"
#include "engine/core/time.h"
#include "framework/framework.h"
#include "framework/task/task_scheduler.h"
#include "test_support/test_folder.h"

namespace settings_test {

inline std::filesystem::path ShippedContentDir() {
  if (const char* dir = std::getenv("TY_CONTENT_DIR")) return dir;
  return TY_CONTENT_DIR;
}

class LoadingFixture {
 public:
  /** A framework whose "Assets/Game/" is a fresh folder, with the settings loaders registered. */
  explicit LoadingFixture(const std::string& name)
      // One folder per process: ctest runs the cases of one suite side by side.
      : root(game::testing::TestFolder::Root() / ("ty_settings_" + name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    framework::Framework::Destroy();
    framework::Framework::Create(framework::FrameworkConfig{root.string(), true, "ProcedureLaunch"});
    game::RegisterSettingLoaders(framework::Framework::Get().Resources());
    game::AssetUtility::Reset();
    game::SettingRegistry::Clear();
  }
  ~LoadingFixture() {
    framework::TaskScheduler::Get().Clear();
    framework::Framework::Destroy();
    game::AssetUtility::Reset();
    game::SettingRegistry::Clear();
    std::filesystem::remove_all(root);
  }

  void Write(const std::string& relative, const std::string& text) const {
    const auto file = root / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  /** Copies the shipped content in, so a test can break one file of it. */
  void CopyShippedContent() const {
    std::filesystem::copy(ShippedContentDir(), root, std::filesystem::copy_options::recursive |
                                                         std::filesystem::copy_options::overwrite_existing);
  }
  /** One frame: loads complete, then waiting tasks go on. */
  void Frame() const {
    engine::Time::Advance(1.0f / 60.0f);
    framework::Framework::Get().Resources().Update();
    framework::TaskScheduler::Get().Update();
  }
  void Frames(int count) const {
    for (int i = 0; i < count; ++i) Frame();
  }
  framework::ResourceManager& Resources() const { return framework::Framework::Get().Resources(); }

 private:
  std::filesystem::path root;
};

}  // namespace settings_test
