// The desktop provider's own advertisement screen, driven through AdSystem and pointer taps.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/screen.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads/ad_system.h"
#include "services/ads/desktop_ad_provider.h"
#include "services/ads/desktop_ad_screen.h"
#include "services/ads/reward_ad_button_interact_updater.h"
#include "services/ads/scripted_ad_provider.h"
#include "tests/meta/menu_fixture.h"

namespace game::testing {
namespace {

// Runs AdSystem over the desktop provider and checks the result through the screen and banner the
// provider exposes. AdSystem owns the provider, so the borrowed pointer kept here is usable only
// while that system lives.
class DesktopAdsTest : public MenuFixture {
 protected:
  void StartAds() {
    auto owned = std::make_unique<DesktopAdProvider>();
    // The pointer has to be taken before the move, which leaves owned empty.
    provider = owned.get();
    SystemEntry::AddSystem(std::make_unique<AdSystem>(std::move(owned)));
    Step();
    ads = AdSystem::Get();
    ASSERT_NE(ads, nullptr);
  }
  DesktopAdProvider* provider = nullptr;
  AdSystem* ads = nullptr;
};

// The callback appends to a vector, so comparing the whole vector checks both the value and that
// it arrived exactly once.
TEST_F(DesktopAdsTest, ARewardedVideoCountsDownOnScreenAndThenRewards) {
  StartAds();
  ASSERT_TRUE(ads->IsRewardedVideoReady());
  std::vector<bool> calls;
  ads->ShowRewardedVideo([&](bool rewarded) { calls.push_back(rewarded); });
  Step();
  ASSERT_NE(provider->Screen(), nullptr);
  EXPECT_EQ(provider->Screen()->CountdownText().GetText(), "Reward in 5");
  EXPECT_TRUE(InputBlocked());
  // The screen is above every form: a tap in the middle lands on it, not on the game.
  engine::Vector2 middle{270, 480};
  auto hit = engine::UIEventSystem::Get().RaycastFirst(middle);
  ASSERT_NE(hit.gameObject, nullptr);
  // The ray may hit a graphic nested inside the screen, so the climb to the parentless transform
  // yields the object that can be compared with the screen's root.
  engine::Transform* top = &hit.gameObject->GetTransform();
  while (top->Parent()) top = top->Parent();
  EXPECT_EQ(&top->GetGameObject(), provider->Screen()->Root());

  // With frames of 1/60 s these 150 add 2.5 s, so a little under 2.5 s of the five remain and the
  // text rounds up to 3.
  Step(150);
  EXPECT_EQ(provider->Screen()->CountdownText().GetText(), "Reward in 3");
  EXPECT_TRUE(calls.empty());
  // That makes about 310 frames, or 5.2 s, just past the end of the countdown.
  Step(160);
  EXPECT_EQ(provider->Screen(), nullptr);
  EXPECT_EQ(calls, std::vector<bool>{true});
  EXPECT_FALSE(InputBlocked());
}

TEST_F(DesktopAdsTest, SkippingTheVideoClosesItWithoutReward) {
  StartAds();
  std::vector<bool> calls;
  ads->ShowRewardedVideo([&](bool rewarded) { calls.push_back(rewarded); });
  // Half a second in, the countdown is far from over, so a close after the tap cannot be mistaken
  // for the video ending by itself.
  Step(30);
  ASSERT_NE(provider->Screen(), nullptr);
  Tap(provider->Screen()->SkipButton()->GetGameObject());
  Step(3);
  EXPECT_EQ(provider->Screen(), nullptr);
  EXPECT_EQ(calls, std::vector<bool>{false});
  EXPECT_FALSE(InputBlocked());
}

TEST_F(DesktopAdsTest, AnInterstitialClosesItselfAfterItsCountdown) {
  StartAds();
  ASSERT_TRUE(StepUntil([&] { return provider->IsInterstitialReady(); }, 300));
  EXPECT_NE(provider->Banner(), nullptr) << "the banner loaded alongside";
  // The cool-down since start-up is the settings default of 60 s.
  while (!ads->CanShowInterstitial() && engine::Time::UnscaledTime() < 70) loop->Step(0.25f);
  ASSERT_TRUE(ads->CanShowInterstitial());
  int done = 0;
  ads->ShowInterstitial([&] { ++done; });
  Step();
  ASSERT_NE(provider->Screen(), nullptr);
  // Without a skip button it is the countdown that closes the screen; the 190 frames below are
  // about 3.2 s, slightly more than the three it counts.
  EXPECT_EQ(provider->Screen()->SkipButton(), nullptr);
  EXPECT_EQ(provider->Screen()->CountdownText().GetText(), "Closes in 3");
  Step(190);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(provider->Screen(), nullptr);
}

TEST_F(DesktopAdsTest, TheVideoScreenKeepsItsPartsApartAtEveryWindowShape) {
  StartAds();
  // The video is left running: the few frames of this test are far fewer than its countdown needs,
  // so Screen() stays non-null through the loop.
  ads->ShowRewardedVideo([](bool) {});
  Step();
  ASSERT_NE(provider->Screen(), nullptr);
  auto rectOf = [](engine::GameObject& o) {
    return engine::RectTransformUtility::GetScreenRect(*o.GetTransformAs<engine::RectTransform>());
  };
  for (engine::Vector2 size : {engine::Vector2{540, 960}, {900, 960}, {540, 600}, {540, 1200}}) {
    engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    // A frame runs between the resize and the measuring, so that the layout can follow the new
    // window size.
    Step();
    engine::GameObject* root = provider->Screen()->Root();
    const std::pair<const char*, engine::Rect> parts[] = {
        {"product", rectOf(root->GetTransform().Find("Product")->GetGameObject())},
        {"countdown", rectOf(provider->Screen()->CountdownText().GetGameObject())},
        {"skip", rectOf(provider->Screen()->SkipButton()->GetGameObject())}};
    engine::Rect backdrop = rectOf(root->GetTransform().Find("Backdrop")->GetGameObject());
    // The backdrop may reach beyond the window, so its edges are compared by inequality and not
    // for an exact fit.
    EXPECT_TRUE(backdrop.x <= 0 && backdrop.y <= 0 && backdrop.XMax() >= size.x && backdrop.YMax() >= size.y)
        << "the backdrop covers the window at " << size.x << "x" << size.y;
    for (std::size_t i = 0; i < std::size(parts); ++i) {
      const engine::Rect& a = parts[i].second;
      EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.XMax() <= size.x + 0.01f && a.YMax() <= size.y + 0.01f)
          << parts[i].first << " at " << size.x << "x" << size.y;
      // Starting at i + 1 takes each pair once: product with countdown, product with skip,
      // countdown with skip.
      for (std::size_t j = i + 1; j < std::size(parts); ++j) {
        const engine::Rect& b = parts[j].second;
        // Strict comparisons let parts touch: if one ends at y = 100 and the other begins there,
        // 100 < 100 is false and they do not overlap.
        bool overlap = a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
        EXPECT_FALSE(overlap) << parts[i].first << " and " << parts[j].first << " at " << size.x << "x" << size.y;
      }
    }
  }
  // The window size is static and would carry over into later tests.
  engine::Screen::SetSize(540, 960);
}

// Puts the updater on a hand-built button under a canvas, with a provider whose script starts with
// no video, so a test decides when one becomes available.
class RewardAdButtonTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // Gray() compares material identity, so a real material is set here; with null, an image
    // without a material would count as gray.
    UIUtility::SetGrayMaterial(std::make_shared<engine::Material>());
    auto owned = std::make_unique<ScriptedAdProvider>(AdScript::Off());
    provider = owned.get();
    SystemEntry::AddSystem(std::make_unique<AdSystem>(std::move(owned)));
    canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* buttonObject = engine::GameObject::Create<engine::RectTransform>("Watch", &canvasObject->GetTransform());
    image = &buttonObject->AddComponent<engine::Image>();
    button = &buttonObject->AddComponent<engine::Button>();
    updater = &buttonObject->AddComponent<RewardAdButtonInteractUpdater>();
    updater->targetButton = button;
    updater->SetEnabled(false);
    updater->SetEnabled(true);  // enabled again now that it has its button
  }
  void TearDown() override {
    UIUtility::SetGrayMaterial(nullptr);
    MenuFixture::TearDown();
  }
  bool Gray() const { return image->GetMaterial() == UIUtility::GrayMaterial(); }

  ScriptedAdProvider* provider = nullptr;
  engine::GameObject* canvasObject = nullptr;
  engine::Image* image = nullptr;
  engine::Button* button = nullptr;
  RewardAdButtonInteractUpdater* updater = nullptr;
};

TEST_F(RewardAdButtonTest, TheButtonStaysGrayUntilAVideoIsReadyThenShakesUntilDisabled) {
  Step(150);
  EXPECT_TRUE(Gray());
  EXPECT_FALSE(button->Interactable());
  provider->Script().rewardedAvailable = true;
  // The button is given 65 frames, a little over a second, to notice the change; it need not react
  // in the very next frame.
  Step(65);
  EXPECT_FALSE(Gray());
  EXPECT_TRUE(button->Interactable());
  EXPECT_TRUE(updater->IsShaking());
  provider->Script().rewardedAvailable = false;
  Step(65);
  EXPECT_TRUE(button->Interactable()) << "once enabled it stays enabled";

  Step(20);  // somewhere in the middle of a shake
  updater->SetEnabled(false);
  EXPECT_TRUE(Gray());
  EXPECT_FALSE(button->Interactable());
  EXPECT_FALSE(updater->IsShaking());
  // A unit quaternion with w = 1 has no rotation, so disabling in mid-shake must put the button
  // upright again and not leave it tilted.
  engine::Quaternion r = button->GetTransform().LocalRotation();
  EXPECT_FLOAT_EQ(r.w, 1.0f);
}

}  // namespace
}  // namespace game::testing
