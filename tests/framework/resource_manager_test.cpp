/*
 * Tests loading of assets from a content folder on disk, from registered loaders and from
 * generators. Most loads go through a queue: LoadAsset stores the request and a later Update
 * finishes it through a success or failure callback, whereas LoadAssetNow returns or throws at
 * once. Both share one cache that counts loads, and an asset leaves it when each load has been
 * matched by an unload. Each test works in its own temporary folder, which also holds a file
 * outside the content root for the path checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/resource/resource_manager.h"
#include "test_support/test_folder.h"

using namespace framework;
namespace fs = std::filesystem;

namespace {
// A second asset type, needed for custom loaders, for generators and for asking for the wrong
// type.
struct MeshAsset : Asset {
  int vertices = 0;
};

// What one request came to. The done flag is set on success and on failure alike, so a callback
// that never ran can be told from one that failed.
struct Result {
  std::shared_ptr<TextAsset> asset;
  std::string error;
  bool done = false;
};

class ResourceManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seed, test name and process id together keep tests that run at the same time out of each
    // other's folders.
    base = game::testing::TestFolder::Root() / ("ty_resource_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + std::to_string(::getpid()));
    // The root sits one level below base, so secret.txt lies outside it but is still removed with
    // the rest.
    root = base / "content";
    fs::create_directories(root / "Setting");
    Write(root / "Setting" / "Game.asset", "{\"coins\": 5}");
    Write(base / "secret.txt", "outside");
    resources.SetContentRoot(root.string());
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) {
      if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
  }
  void TearDown() override {
    engine::Log::SetSink(nullptr);
    fs::remove_all(base);
  }
  // The temporary stream closes at the end of the statement, so the file is complete before a load
  // reads it. Binary mode keeps the bytes unchanged.
  static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

  // Builds a callback pair that writes into result and, if an order list is given, adds the tag to
  // it, with "!" after it on failure. Both are held by reference or pointer and must outlive the
  // Update that completes the load.
  template <typename T = TextAsset>
  LoadAssetCallbacks<T> Into(Result& result, std::vector<std::string>* order = nullptr, std::string tag = {}) {
    return {[&result, order, tag](std::shared_ptr<T> asset, float, const UserData&) {
              // Result holds a TextAsset pointer, so for other types the asset is dropped and only
              // done is set.
              if constexpr (std::is_same_v<T, TextAsset>) result.asset = asset;
              result.done = true;
              if (order) order->push_back(tag);
            },
            [&result, order, tag](const std::string&, const std::string& error, const UserData&) {
              result.error = error;
              result.done = true;
              if (order) order->push_back(tag + "!");
            }};
  }

  fs::path base, root;
  ResourceManager resources;
  std::vector<std::string> errors;
};
}  // namespace

TEST_F(ResourceManagerTest, LoadCompletesInALaterUpdateWithTheFileAndUserData) {
  Result result;
  int seenData = 0;
  resources.LoadAsset<TextAsset>(
      "Assets/Game/Setting/Game.asset",
      {[&](std::shared_ptr<TextAsset> asset, float, const UserData& data) {
         result.asset = asset;
         seenData = std::any_cast<int>(data);
       },
       nullptr},
      0, 77);
  // LoadAsset itself calls nothing back, even for a file that is present.
  EXPECT_EQ(result.asset, nullptr);
  EXPECT_EQ(resources.PendingCount(), 1u);
  resources.Update();
  ASSERT_NE(result.asset, nullptr);
  EXPECT_EQ(result.asset->Text(), "{\"coins\": 5}");
  EXPECT_EQ(result.asset->path, "Assets/Game/Setting/Game.asset");
  EXPECT_EQ(seenData, 77);
}

TEST_F(ResourceManagerTest, HigherPriorityFirstThenRequestOrderAndNewRequestsWaitAFrame) {
  std::vector<std::string> order;
  // Sized up front, because the callbacks keep references to the elements and a growing vector
  // would move them.
  std::vector<Result> results(4);
  resources.LoadAsset<TextAsset>("Assets/Game/Setting/Game.asset", Into(results[0], &order, "low"), 0);
  resources.LoadAsset<TextAsset>("Assets/Game/Setting/Missing.asset", Into(results[1], &order, "high1"), 2);
  resources.LoadAsset<TextAsset>("Assets/Game/Setting/Game.asset", Into(results[2], &order, "mid"), 1);
  resources.LoadAsset<TextAsset>("Assets/Game/Setting/Game.asset",
                                 {[&](std::shared_ptr<TextAsset>, float, const UserData&) {
                                    order.push_back("high2");
                                    // Asked for from within a callback, while Update is still
                                    // running; it must not join the current round.
                                    resources.LoadAsset<TextAsset>("Assets/Game/Setting/Game.asset",
                                                                   Into(results[3], &order, "later"));
                                  },
                                  nullptr},
                                 2);
  resources.Update();
  // The priorities were given as 0, 2, 1, 2. The two requests at 2 come first in the order they
  // were made, then 1, then 0, and a failed load takes its turn like any other.
  EXPECT_EQ(order, (std::vector<std::string>{"high1!", "high2", "mid", "low"}));
  resources.Update();
  EXPECT_EQ(order.back(), "later");
}

TEST_F(ResourceManagerTest, EveryKindOfFailureReachesTheFailureCallbackAndTheLog) {
  resources.RegisterLoader<MeshAsset>([](const std::string&, const std::vector<uint8_t>&) -> std::shared_ptr<MeshAsset> {
    throw std::invalid_argument("bad mesh header");
  });
  resources.RegisterGenerator("Assets/Game/Mesh/Wheel", [] { return std::make_shared<MeshAsset>(); });
  // The link's own path is inside the root and has no "..", so only looking at where it leads can
  // reject it.
  fs::create_symlink(base / "secret.txt", root / "Setting" / "link.asset");

  struct Case {
    std::string path;
    std::string expected;
  };
  // Each path is paired with a piece of the error it must produce. The last one exists, but its
  // generator makes a MeshAsset while a TextAsset is requested.
  const std::vector<Case> cases = {
      {"Assets/Game/Setting/Missing.asset", "not found"},
      {"Assets/Game/../secret.txt", "\"..\""},
      {"Assets/Game/Setting/../../secret.txt", "\"..\""},
      {"/etc/passwd", "absolute"},
      {"Setting/Game.asset", "does not start with"},
      {"", "empty"},
      {"Assets/Game/Setting/link.asset", "outside the content root"},
      {"Assets/Game/Mesh/Wheel", "not a framework::TextAsset"},
  };
  std::vector<Result> results(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) resources.LoadAsset<TextAsset>(cases[i].path, Into(results[i]));
  Result meshResult;
  Write(root / "Setting" / "Car.mesh", "xx");
  resources.LoadAsset<MeshAsset>("Assets/Game/Setting/Car.mesh", Into<MeshAsset>(meshResult));
  resources.Update();

  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].path);
    EXPECT_TRUE(results[i].done);
    EXPECT_EQ(results[i].asset, nullptr);
    EXPECT_NE(results[i].error.find(cases[i].expected), std::string::npos) << results[i].error;
  }
  EXPECT_NE(meshResult.error.find("bad mesh header"), std::string::npos) << meshResult.error;
  // Eight bad paths and the broken mesh give nine errors, one for each failed request.
  EXPECT_EQ(errors.size(), cases.size() + 1);
  // Failures leave nothing in the cache, not even the generated asset that had the wrong type.
  EXPECT_EQ(resources.CachedCount(), 0u);

  // The immediate form reports by exception: invalid_argument for a path that breaks the rules,
  // runtime_error for a proper path with no file.
  EXPECT_THROW(resources.LoadAssetNow<TextAsset>("Assets/Game/../secret.txt"), std::invalid_argument);
  EXPECT_THROW(resources.LoadAssetNow<TextAsset>("Assets/Game/Setting/Missing.asset"), std::runtime_error);
}

TEST_F(ResourceManagerTest, CacheSharesOneAssetUntilEveryLoadIsUnloaded) {
  auto first = resources.LoadAssetNow<TextAsset>("Assets/Game/Setting/Game.asset");
  Result second;
  resources.LoadAsset<TextAsset>("Assets/Game/Setting/Game.asset", Into(second));
  resources.Update();
  EXPECT_EQ(second.asset, first);
  // The immediate load and the queued one each count, though both returned the same object.
  EXPECT_EQ(resources.ReferenceCount<TextAsset>("Assets/Game/Setting/Game.asset"), 2);

  resources.UnloadAsset(first);
  EXPECT_EQ(resources.ReferenceCount<TextAsset>("Assets/Game/Setting/Game.asset"), 1);
  resources.UnloadAsset(second.asset);
  EXPECT_EQ(resources.CachedCount(), 0u);
  // The local pointer keeps the object alive, but the cache no longer knows it.
  resources.UnloadAsset(first);  // one unload too many is ignored
  EXPECT_EQ(resources.CachedCount(), 0u);

  // Once freed, the next load reads the file again.
  Write(root / "Setting" / "Game.asset", "changed");
  EXPECT_EQ(resources.LoadAssetNow<TextAsset>("Assets/Game/Setting/Game.asset")->Text(), "changed");
}

TEST_F(ResourceManagerTest, AFileReachesItsLoaderWholeEmptyOrLarge) {
  std::string large(300000, '\0');
  // The added i / 251 stops the bytes from repeating every 256: byte 0 is 0, while byte 256 is
  // 1792 + 1, which leaves 1. A block read twice or put in the wrong place would therefore show
  // up.
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 + i / 251);
  for (const std::string& text : {std::string(), std::string("x"), large}) {
    Write(root / "Setting" / "Game.asset", text);
    auto asset = resources.LoadAssetNow<TextAsset>("Assets/Game/Setting/Game.asset");
    ASSERT_NE(asset, nullptr) << text.size() << " bytes";
    EXPECT_EQ(asset->Text(), text) << text.size() << " bytes";
    // Without this the next round would get the cached asset instead of the newly written file.
    resources.UnloadAsset(asset);
  }
}

TEST_F(ResourceManagerTest, GeneratedAssetsAndHasAsset) {
  int made = 0;
  resources.RegisterGenerator("Assets/Game/Mesh/Wheel", [&] {
    ++made;
    auto mesh = std::make_shared<MeshAsset>();
    mesh->vertices = 24;
    return mesh;
  });
  auto a = resources.LoadAssetNow<MeshAsset>("Assets/Game/Mesh/Wheel");
  auto b = resources.LoadAssetNow<MeshAsset>("Assets/Game/Mesh/Wheel");
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->vertices, 24);
  // The second load came from the cache, so the generator ran once.
  EXPECT_EQ(made, 1);

  EXPECT_TRUE(resources.HasAsset("Assets/Game/Mesh/Wheel"));
  EXPECT_TRUE(resources.HasAsset("Assets/Game/Setting/Game.asset"));
  EXPECT_FALSE(resources.HasAsset("Assets/Game/Setting"));  // a folder is not an asset
  EXPECT_FALSE(resources.HasAsset("Assets/Game/Setting/Missing.asset"));
  // The path would lead back to a file that exists, but ".." is refused wherever it ends up.
  EXPECT_FALSE(resources.HasAsset("Assets/Game/../content/Setting/Game.asset"));
  // Paths are checked at registration as well, not only when loading.
  EXPECT_THROW(resources.RegisterGenerator("../x", [] { return std::make_shared<MeshAsset>(); }),
               std::invalid_argument);
}
