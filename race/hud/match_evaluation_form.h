#pragma once
// The results of a race: the title, the ranking built row by row, the progress towards the next
// road style, and two ways to take the reward: collect it, or watch an advertisement for a
// multiple of it. Taking it pays the coins, flies coin icons into the coin counter and then calls
// the race back.
#include <gmpxx.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/utility/object_pool.h"
#include "framework/task/task_scheduler.h"
#include "framework/ui/ui_form_logic.h"
#include "services/ads/rewarded_ad_offer.h"
#include "race/hud/match_evaluation_data.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace framework {
class TemplateAsset;
}

namespace game {

class RankEntry;
class RewardAdButtonInteractUpdater;
class WorldProgress;

class MatchEvaluationForm final : public framework::UIFormLogic {
 public:
  ~MatchEvaluationForm() override;
  void Bind(framework::TemplateBinder& b) override;
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  /** Pays the plain reward. */
  void Collect();
  /** Offers the advertisement; a rewarded one pays the multiplied reward. */
  void CollectByAd();

  const mpz_class& Reward() const { return reward; }
  bool IsPresenting() const;
  bool IsFlyingCoins() const;
  const std::vector<RankEntry*>& RankEntries() const { return rankEntries; }
  engine::Button* CollectButton() const { return collectButton; }
  engine::Button* CollectByAdButton() const { return collectByAdButton; }
  RewardAdButtonInteractUpdater* AdButtonUpdater() const { return adButtonUpdater; }
  WorldProgress* Progress() const { return worldProgress; }
  engine::Text* CollectCoinCountText() const { return collectCoinCountText; }
  engine::Text* CollectByAdCoinCountText() const { return collectByAdCoinCountText; }
  engine::Text* AdMultipleText() const { return adMultipleText; }
  engine::Text* CoinCountText() const { return coinCountText; }
  int ActiveCoinIcons() const;

 private:
  framework::Task<void> Present();
  framework::Task<void> BuildRanking();
  framework::Task<void> FlyCoins(engine::Transform* from, engine::Transform* to, mpz_class amount, bool byAd);
  void AddRow(int place, bool isLocalPlayer, const std::optional<std::string>& name, const std::string& regionCode);
  void SetButtonsInteractable(bool value);
  void DestroyRows();

  engine::Image* titleImage = nullptr;
  engine::RectTransform* titleOutPoint = nullptr;
  engine::RectTransform* titleInPoint = nullptr;
  engine::RectTransform* rankingListEntryParent = nullptr;
  std::string rankingEntryTemplate;
  int rankingListEntryMaxCount = 4;
  engine::RectTransform* rankingListBgRectTrans = nullptr;
  WorldProgress* worldProgress = nullptr;
  engine::RectTransform* bottomPanelRoot = nullptr;
  engine::RectTransform* bottomPanelOutPoint = nullptr;
  engine::Button* collectByAdButton = nullptr;
  RewardAdButtonInteractUpdater* adButtonUpdater = nullptr;
  engine::Text* adMultipleText = nullptr;
  engine::Text* collectByAdCoinCountText = nullptr;
  engine::Button* collectButton = nullptr;
  engine::RectTransform* collectButtonRectTrans = nullptr;
  engine::RectTransform* collectButtonUpperPoint = nullptr;
  engine::RectTransform* collectButtonLowerPoint = nullptr;
  engine::Text* collectCoinCountText = nullptr;
  engine::RectTransform* coinPanelRectTrans = nullptr;
  engine::RectTransform* coinPanelOutPoint = nullptr;
  engine::RectTransform* coinPanelInPoint = nullptr;
  engine::Text* coinCountText = nullptr;
  int coinFontSize = 0;  // as authored; a long count is set smaller to stay in its pill
  engine::Image* coinTemplateRectTrans = nullptr;
  int spawnCoinCount = 15;
  float spawnCoinStartRandomPositionRange = 100;
  float spawnCoinEndRandomPositionRange = 100;
  float spawnCoinAnimDuration = 0.7f;
  float eachSpawnCoinInterval = 0.04f;
  float spawnCoinMaxAngle = 30;
  float spawnCoinControlPointDownDistance = 100;

  float rankingListWidth = 0;
  std::shared_ptr<framework::TemplateAsset> rowTemplate;
  std::unique_ptr<ObjectPool<engine::Image*>> coinIconPool;
  std::vector<RankEntry*> rankEntries;
  MatchEvaluationData evaluationData;
  mpz_class reward;
  framework::TaskHandle presentation;
  framework::TaskHandle coinFlight;
  RewardedAdOffer adOffer{"RaceReward", RewardedAdOffer::StartReport::ShowAgain};
};

}  // namespace game
