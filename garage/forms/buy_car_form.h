#pragma once
// The car shop: a scrolling list with a row per car level. The levels for sale follow the
// quick-buy level of the highest unlocked car: low levels for coins (the top one of them free
// for an advertisement when one is ready), the next few for diamonds, the rest locked. Bought
// cars arrive in the garage as gift boxes. The rows are built once, one per frame, and only
// re-classified when the shop opens again or a row is bought from.
#include <memory>
#include <string>
#include <vector>

#include "framework/task/task_scheduler.h"
#include "framework/task/task_scope.h"
#include "framework/ui/ui_form_logic.h"
#include "garage/forms/buy_car_entry.h"

namespace engine {
class ParticleSystem;
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace framework {
class TemplateAsset;
}

namespace game {

class GameSetting;

class BuyCarForm final : public framework::UIFormLogic {
 public:
  engine::Button* BackButton() const override { return closeButton; }
  /** Which car levels the shop sells and how. */
  struct ShopWindow {
    int maxUnlockLevel = 0;
    int quickBuyLevel = 0;
    /** Levels up to this one sell for coins. */
    int coinMax = 0;
    /** Levels above coinMax up to this one sell for diamonds; higher ones are locked. */
    int diamondMax = 0;
  };

  ~BuyCarForm() override;
  void Bind(framework::TemplateBinder& b) override;

  /** The window of a player whose highest unlocked car is maxUnlockLevel; GameException when the
   *  vehicle table has no row for it. Missing settings use the default offsets 1 and 2. */
  static ShopWindow ComputeWindow(int maxUnlockLevel, const GameSetting* setting);
  /** How the row of a level sells within a window. */
  static BuyCarEntry::Mode Classify(int level, const ShopWindow& window, bool adReady);

  const std::vector<BuyCarEntry*>& Entries() const { return entries; }
  /** The row of a level, or nullptr while it is not built. */
  BuyCarEntry* EntryOfLevel(int level) const;
  bool IsBuilding() const;
  engine::Button* CloseButton() const { return closeButton; }
  engine::RectTransform* EntriesParent() const { return carPurchaseEntriesParent; }
  engine::RectTransform* Viewport() const { return carPurchaseEntriesViewRectTrans; }
  engine::Image* GiftBoxImage() const { return giftBoxImage; }
  /** Content offset that brings a level's row to the top of the viewport. */
  float ScrollPositionOfLevel(int level) const;
  void ClosePanel();

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapsed, float realElapsed) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

 private:
  framework::Task<void> BuildEntries();
  BuyCarEntry* CreateEntry(int level);
  void LayOutContent();
  void Classify(BuyCarEntry& entry, const ShopWindow& window, bool adReady);
  void RefreshEntries();
  void CullEntries();
  void OnCoinBuy(BuyCarEntry& entry);
  void OnDiamondBuy(BuyCarEntry& entry);
  void OnAdReward(BuyCarEntry& entry);
  void PlayGiftBoxLift(BuyCarEntry& entry);
  static bool AdReady();

  engine::RectTransform* buyCarsPanelRoot = nullptr;
  engine::Button* closeButton = nullptr;
  engine::RectTransform* carPurchaseEntriesParent = nullptr;
  engine::RectTransform* carPurchaseEntriesViewRectTrans = nullptr;
  std::string buyCarEntryTemplate;
  float entriesTopPadding = 0;
  float entriesBottomPadding = 0;
  float entriesSpacing = 0;
  engine::Image* giftBoxImage = nullptr;
  float giftBoxLiftUpDistance = 100;
  float giftBoxLiftUpAnimTime = 0.5f;
  float giftBoxLiftUpScaleUp = 1.2f;
  engine::ParticleSystem* purchaseParticles = nullptr;

  std::shared_ptr<framework::TemplateAsset> entryTemplate;
  std::vector<BuyCarEntry*> entries;
  float panelRestY = 0;
  float entryHeight = 0;
  int levelCount = 0;
  bool closing = false;
  bool subscribed = false;
  framework::TaskHandle buildTask;
  framework::TaskScope tasks;  // the entries stop being built when the form goes
};

}  // namespace game
