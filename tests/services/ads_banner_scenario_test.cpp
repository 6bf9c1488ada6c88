// The desktop banner over the real garage, headless: its band is kept out of the safe area, the
// garage's bottom bar lies above it at any window shape, and taps on it never reach the game.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event_system.h"
#include "garage/forms/quick_buy_button.h"
#include "services/ads/desktop_ad_banner.h"
#include "services/ads/desktop_ad_provider.h"
#include "tests/garage/garage_scenario.h"

namespace garage_test {
namespace {

class BannerScenario : public GarageScenario {
 protected:
  void TearDown() override {
    GarageScenario::TearDown();
    engine::Screen::SetSize(540, 960);
    engine::Screen::SetReservedBottom(0);
  }

  /** The desktop provider in place of the garage entrance's none, with its banner loaded. */
  void ShowBanner() {
    auto owned = std::make_unique<game::DesktopAdProvider>();
    provider = owned.get();
    game::SystemEntry::AddSystem(std::make_unique<game::AdSystem>(std::move(owned)));
    ASSERT_TRUE(RunUntil([&] { return provider->Banner() != nullptr && provider->Banner()->Shown(); }, 600));
    Frames(2);
  }

  static engine::Rect ScreenRect(const engine::Component& c) {
    return engine::RectTransformUtility::GetScreenRect(*c.GetGameObject().GetTransformAs<engine::RectTransform>());
  }

  /** The bottom bar's buttons: quick buy (the price), the shop, the race and the trash can (SELL). */
  std::vector<std::pair<std::string, engine::Rect>> BottomButtons() {
    return {{"quick buy", ScreenRect(*Form()->QuickBuyButton()->Button())},
            {"shop", ScreenRect(*Form()->BuyCarButton())},
            {"race", ScreenRect(*Form()->RaceButton())},
            {"trash can", engine::RectTransformUtility::GetScreenRect(*Controller().TrashCanRootRectTrans())}};
  }

  game::DesktopAdProvider* provider = nullptr;
};

TEST_F(BannerScenario, TheBandIsKeptFromTheRequestSoTheGarageDoesNotJumpWhenTheBannerArrives) {
  Start(Garage({1, 1}));
  auto owned = std::make_unique<game::DesktopAdProvider>();
  provider = owned.get();
  game::SystemEntry::AddSystem(std::make_unique<game::AdSystem>(std::move(owned)));
  ASSERT_TRUE(RunUntil([&] { return provider->Banner() != nullptr; }, 600));
  Frames(2);
  ASSERT_FALSE(provider->Banner()->Shown()) << "still loading";
  EXPECT_GT(engine::Screen::ReservedBottom(), 0.0f);
  const engine::Rect race = ScreenRect(*Form()->RaceButton());
  ASSERT_TRUE(RunUntil([&] { return provider->Banner()->Shown(); }, 600));
  Frames(2);
  EXPECT_EQ(ScreenRect(*Form()->RaceButton()), race);
}

TEST_F(BannerScenario, TheBottomBarLiesAboveTheBannerAtEveryWindowShape) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1})));
  ShowBanner();
  for (engine::Vector2 size : {engine::Vector2{540, 960}, {900, 960}, {540, 1200}, {540, 600}}) {
    engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Frames(3);
    std::string shape = std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
    const float band = provider->Banner()->HeightPixels();
    // The standard banner is 150 units of the 9:16 reference fitted into the window.
    EXPECT_NEAR(band, 150 * std::min(size.x / 1080, size.y / 1920), 0.01f) << shape;
    EXPECT_NEAR(engine::Screen::SafeArea().y, band, 0.01f) << shape;
    engine::Rect strip = engine::RectTransformUtility::GetScreenRect(*provider->Banner()->Strip());
    EXPECT_NEAR(strip.y, 0, 0.01f) << shape;
    EXPECT_NEAR(strip.height, band, 0.01f) << shape;
    for (const auto& [name, rect] : BottomButtons()) {
      EXPECT_GE(rect.y, band - 0.01f) << name << " at " << shape;
      EXPECT_GE(rect.x, -0.01f) << name << " at " << shape;
      EXPECT_LE(rect.XMax(), size.x + 0.01f) << name << " at " << shape;
    }
  }
}

TEST_F(BannerScenario, ATapOnTheBannerPressesNothingBelowIt) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1})));
  // Where the quick-buy button was before the banner came: over the whole window it reaches
  // into the band the banner takes.
  engine::Rect quickBuy = ScreenRect(*Form()->QuickBuyButton()->Button());
  ShowBanner();
  const float band = provider->Banner()->HeightPixels();
  engine::Vector2 onBanner{quickBuy.Center().x, band * 0.5f};
  // The top-most thing under the pointer is the banner itself.
  auto hit = engine::UIEventSystem::Get().RaycastFirst(onBanner);
  ASSERT_NE(hit.gameObject, nullptr);
  engine::Transform* top = &hit.gameObject->GetTransform();
  while (top->Parent()) top = top->Parent();
  EXPECT_EQ(&top->GetGameObject(), provider->Banner()->Root());

  int clicks = 0;
  for (engine::Button* button : {Form()->QuickBuyButton()->Button(), Form()->BuyCarButton(), Form()->RaceButton()})
    button->OnClick().AddListener([&] { ++clicks; });
  const auto coins = Data().Coins();
  for (float x : {quickBuy.Center().x, 20.0f, 270.0f, 520.0f}) Tap({x, band * 0.5f});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Data().Coins(), coins);
  EXPECT_EQ(Stored(1), 0) << "no car was bought";
  // Just above the band the quick-buy button takes the tap as before.
  Tap(ScreenRect(*Form()->QuickBuyButton()->Button()).Center());
  EXPECT_EQ(clicks, 1);
}

TEST_F(BannerScenario, TheBandIsGivenBackWhenTheBannerGoes) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1})));
  const float raceBottom = ScreenRect(*Form()->RaceButton()).y;
  ShowBanner();
  EXPECT_GT(ScreenRect(*Form()->RaceButton()).y, raceBottom);
  provider->DestroyBanner();
  Frames(2);
  EXPECT_EQ(engine::Screen::ReservedBottom(), 0);
  EXPECT_EQ(engine::Screen::SafeArea(), (engine::Rect{0, 0, 540, 960}));
  EXPECT_NEAR(ScreenRect(*Form()->RaceButton()).y, raceBottom, 0.01f);
}

}  // namespace
}  // namespace garage_test
