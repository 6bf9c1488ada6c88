/*
 * Checks how game code asks for assets: the paths it builds, loads with a callback, loads awaited
 * in a task, and sprites. A request only returns an id; its result arrives when the fixture runs a
 * frame, so the tests start loads, cancel some, run frames and then look. Resources are counted by
 * full path, and the tests end by checking that the count is back at zero, whether a load was
 * delivered and unloaded or cancelled on the way.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/assets/asset_path.h"
#include "core/assets/asset_utility.h"
#include "core/settings/merge_car_setting.h"
#include "engine/render/sprite_registry.h"
#include "framework/task/cancellation_source.h"
#include "settings_test_support.h"

namespace {

using game::AssetUtility;
using game::MergeCarSetting;

constexpr const char* kPath = "Setting/MergeCarSetting.asset";
// Loads take the short path, but the resource system counts references under this full one.
constexpr const char* kAssetPath = "Assets/Game/Setting/MergeCarSetting.asset";

TEST(AssetPath, BuildsEveryKindOfPath) {
  EXPECT_EQ(game::AssetPath::GetSceneAsset("Merge/Merge"), "Assets/Game/Scenes/Merge/Merge.scene");
  EXPECT_EQ(game::AssetPath::GetEntityAsset("Road/City/Straight01"), "Assets/Game/Entity/Road/City/Straight01.prefab");
  EXPECT_EQ(game::AssetPath::GetUIFormAsset("LoadingForm"), "Assets/Game/UI/Form/LoadingForm.prefab");
  // Unlike the others, this one adds no extension: the caller's path already has it.
  EXPECT_EQ(game::AssetPath::GetGameAsset("Table/Level.bytes"), "Assets/Game/Table/Level.bytes");
  EXPECT_EQ(game::AssetPath::GetSpriteAsset("Flag/us"), "Assets/Game/UI/Sprites/Flag/us.png");
  EXPECT_EQ(game::AssetPath::GetSpriteAtlasAsset("Icons"), "Assets/Game/UI/Sprites/Icons.spriteatlas");
  EXPECT_EQ(game::AssetPath::GetSoundAsset("Click"), "Assets/Game/Sound/Click.wav");
}

class AssetUtilityTest : public ::testing::Test {
 protected:
  settings_test::LoadingFixture fixture{"asset_utility"};
  // The fixture member exists before SetUp runs, so the file is in place before a test asks for
  // it.
  void SetUp() override { fixture.Write(kPath, R"({"canPurchaseCarMaxLevelLowerThanUnlockCarMaxLevel": 4})"); }
};

TEST_F(AssetUtilityTest, WithoutCallbackReturnsMinusOneAndLoadsNothing) {
  EXPECT_EQ(AssetUtility::LoadAsset<MergeCarSetting>(kPath, nullptr), -1);
  EXPECT_EQ(fixture.Resources().PendingCount(), 0u);
  // Ids are taken only by real requests.
  EXPECT_EQ(AssetUtility::LoadAsset<MergeCarSetting>(kPath, [](auto) {}), 0);
}

TEST_F(AssetUtilityTest, DeliversLaterAndCancelledRequestsUnloadInsteadOfCallingBack) {
  std::shared_ptr<MergeCarSetting> delivered;
  int calls = 0;
  const int kept = AssetUtility::LoadAsset<MergeCarSetting>(kPath, [&](auto asset) {
    delivered = asset;
    ++calls;
  });
  // This callback counts too, so a single call after the frame means that the cancelled request
  // stayed silent.
  const int cancelled = AssetUtility::LoadAsset<MergeCarSetting>(kPath, [&](auto) { ++calls; });
  EXPECT_EQ(kept, 0);
  EXPECT_EQ(cancelled, 1);
  AssetUtility::CancelLoad(cancelled);
  EXPECT_EQ(calls, 0) << "nothing is delivered inside the call";
  fixture.Frame();
  EXPECT_EQ(calls, 1);
  ASSERT_NE(delivered, nullptr);
  EXPECT_EQ(delivered->CanPurchaseCarMaxLevelLowerThanUnlockCarMaxLevel(), 4);
  EXPECT_FALSE(AssetUtility::IsLoading(kept));
  // Only the delivered load is still counted: the cancelled one was handed back.
  EXPECT_EQ(fixture.Resources().ReferenceCount<MergeCarSetting>(kAssetPath), 1);
  // The receiver gives back what was delivered to it, which brings the count from 1 to 0.
  // Unloading null is allowed and changes nothing.
  AssetUtility::UnloadAsset(delivered);
  AssetUtility::UnloadAsset(nullptr);
  EXPECT_EQ(fixture.Resources().ReferenceCount<MergeCarSetting>(kAssetPath), 0);
}

TEST_F(AssetUtilityTest, AFailedLoadCallsBackWithNothing) {
  int calls = 0;
  // Starts out non-null, so the null checked at the end must have come from the callback.
  std::shared_ptr<MergeCarSetting> delivered = std::make_shared<MergeCarSetting>();
  AssetUtility::LoadAsset<MergeCarSetting>("Setting/Missing.asset", [&](auto asset) {
    delivered = asset;
    ++calls;
  });
  fixture.Frame();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(delivered, nullptr);
}

TEST_F(AssetUtilityTest, LoadAssetAsyncEndsWithTheAssetOrNothing) {
  // Text stands where a number belongs, so the file is found but can't be read into the setting.
  fixture.Write("Setting/Broken.asset", R"({"canPurchaseCarMaxLevelLowerThanUnlockCarMaxLevel": "five"})");
  struct Case {
    const char* path;
    bool cancelFirst;
    bool expectAsset;
  };
  for (const Case c : {Case{kPath, false, true}, Case{"Setting/Missing.asset", false, false},
                       Case{"Setting/Broken.asset", false, false}, Case{kPath, true, false}}) {
    framework::CancellationSource source;
    // The optional tells two outcomes apart: empty means the task hasn't finished, a null pointer
    // inside means it finished with nothing.
    std::optional<std::shared_ptr<MergeCarSetting>> result;
    // The lambda captures nothing and takes path and token by value. The lambda object is gone
    // after this statement, and with it any captures, while the parameters live on in the
    // coroutine. The result is passed by reference and has to outlive the task, which the frames
    // below let finish.
    framework::TaskScheduler::Get().Spawn([](std::string path, framework::CancellationToken token,
                                             std::optional<std::shared_ptr<MergeCarSetting>>& out)
                                              -> framework::Task<void> {
      out = co_await AssetUtility::LoadAssetAsync<MergeCarSetting>(path, token);
    }(c.path, source.Token(), result));
    // Cancelled through the token after the task has started but before a frame can deliver. The
    // wait then ends with null and the caller goes on.
    if (c.cancelFirst) source.Cancel();
    fixture.Frames(3);
    ASSERT_TRUE(result.has_value()) << c.path << " left its caller waiting";
    EXPECT_EQ(*result != nullptr, c.expectAsset) << c.path;
    if (*result) AssetUtility::UnloadAsset(*result);
  }
  EXPECT_EQ(fixture.Resources().ReferenceCount<MergeCarSetting>(kAssetPath), 0)
      << "the asset of a cancelled wait is handed back";
}

TEST_F(AssetUtilityTest, CancellingTheAwaitingTaskReleasesItsRequest) {
  std::optional<std::shared_ptr<MergeCarSetting>> result;
  auto handle = framework::TaskScheduler::Get().Spawn(
      [](std::optional<std::shared_ptr<MergeCarSetting>>& out) -> framework::Task<void> {
        out = co_await AssetUtility::LoadAssetAsync<MergeCarSetting>(kPath);
      }(result));
  // Here the task itself is cancelled, not a token: it doesn't resume, so the result stays empty
  // instead of holding null.
  framework::TaskScheduler::Get().Cancel(handle);
  fixture.Frames(2);
  EXPECT_FALSE(result.has_value());
  // The request inside the task was the first in this fixture, so its id is 0.
  EXPECT_FALSE(AssetUtility::IsLoading(0));
  EXPECT_EQ(fixture.Resources().ReferenceCount<MergeCarSetting>(kAssetPath), 0);
}

TEST_F(AssetUtilityTest, SpritesDrawnByTheGameLoadUnderTheirSpritePath) {
  auto sprite = engine::Sprite::Create("Flag/us", std::make_shared<engine::Texture>(4, 4));
  // No file is written for this sprite; the load has to find it in the registry under the name it
  // is asked by.
  engine::SpriteRegistry::Get().Register("Flag/us", sprite);
  std::shared_ptr<game::SpriteAsset> delivered;
  int calls = 0;
  AssetUtility::LoadSprite("Flag/us", [&](auto asset) {
    delivered = asset;
    ++calls;
  });
  // A name that isn't registered still gets its callback, with null.
  AssetUtility::LoadSprite("Flag/zz", [&](auto asset) {
    EXPECT_EQ(asset, nullptr);
    ++calls;
  });
  fixture.Frame();
  // The registry is global, so the sprite is removed again before the asserts, which could end the
  // test early.
  engine::SpriteRegistry::Get().Remove("Flag/us");
  EXPECT_EQ(calls, 2);
  ASSERT_NE(delivered, nullptr);
  EXPECT_EQ(delivered->sprite, sprite);
}

TEST(AssetUtilityWithoutFramework, RefusesToStartALoad) {
  // With the framework gone there is nothing to carry a request: the load returns -1 and its
  // callback isn't called.
  framework::Framework::Destroy();
  int calls = 0;
  EXPECT_EQ(AssetUtility::LoadAsset<MergeCarSetting>(kPath, [&](auto) { ++calls; }), -1);
  EXPECT_EQ(calls, 0);
  // Unloading must also get by without the framework; the test passes if the call simply returns.
  AssetUtility::UnloadAsset(std::make_shared<MergeCarSetting>());
}

}  // namespace
