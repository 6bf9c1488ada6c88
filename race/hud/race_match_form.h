#pragma once
// The race form: the player's live place ("3", "rd", "/6"), the progress of the player and of the
// leader along the track, the coins won in this race, a notice with the name and flag of each
// opponent the player wrecks, and the combo badge. It reads the race through game events and,
// each frame, through the race standings.
#include <gmpxx.h>

#include <memory>
#include <string>

#include "engine/core/lifetime.h"
#include "framework/ui/ui_form_logic.h"
#include "tween/sequence.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ComboShow;
class SpriteAsset;

class RaceMatchForm final : public framework::UIFormLogic {
 public:
  ~RaceMatchForm() override;
  void Bind(framework::TemplateBinder& b) override;
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapsed, float realElapsed) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  /** Slides the panels out and then closes the form. */
  void HideAndClose();
  /** The place display: number, ordinal suffix and a small bounce. */
  void ShowPlace(int place);
  /** The wrecked-opponent notice with that opponent's name and flag. */
  void ShowEliminated(const std::string& name, const std::string& regionCode);
  void ShowRaceCoins(const mpz_class& coins);

  engine::Text* PlaceText() const { return localPlayerPlaceText; }
  engine::Text* PlaceSuffixText() const { return localPlayerPlaceSuffixText; }
  engine::Text* TotalPlayerCountText() const { return totalPlayerCountText; }
  engine::Text* CoinCountText() const { return coinCountText; }
  engine::Image* ProgressBar() const { return localPlayerProgressBarImage; }
  engine::RectTransform* LocalPlayerMarker() const { return localPlayerProgressRectTrans; }
  engine::RectTransform* FirstPlayerMarker() const { return firstPlayerProgressRectTrans; }
  /** How far above the bar the leader's marker rides, so the player's marker never hides it. */
  static constexpr float LeaderMarkerRaise = 74;
  engine::RectTransform* ProgressLeft() const { return progressLeftRectTrans; }
  engine::RectTransform* ProgressRight() const { return progressRightRectTrans; }
  engine::RectTransform* EliminatedPanel() const { return eliminatedPanelRoot; }
  engine::Text* EliminatedNameText() const { return eliminatedPlayerNameText; }
  engine::Image* EliminatedFlag() const { return eliminatedPlayerRegionFlagImage; }
  ComboShow* Combo() const { return comboShow; }

 private:
  void Subscribe();
  void Unsubscribe();
  void ReleaseFlag();

  engine::RectTransform* topPanelRectTrans = nullptr;
  engine::RectTransform* topPanelOutPoint = nullptr;
  engine::RectTransform* leftPanelRectTrans = nullptr;
  engine::RectTransform* leftPanelOutPoint = nullptr;
  engine::RectTransform* localPlayerProgressRectTrans = nullptr;
  engine::Image* localPlayerProgressBarImage = nullptr;
  engine::RectTransform* firstPlayerProgressRectTrans = nullptr;
  engine::RectTransform* progressLeftRectTrans = nullptr;
  engine::RectTransform* progressRightRectTrans = nullptr;
  engine::Text* coinCountText = nullptr;
  engine::RectTransform* placePanelRoot = nullptr;
  engine::Text* localPlayerPlaceText = nullptr;
  /** The place number's size as the template has it, for one digit; two digits get smaller so
   *  "10" stays inside the panel. */
  int placeFontSize = 0;
  /** The coin count's size as the template has it; a long count gets smaller to stay in its pill. */
  int coinFontSize = 0;
  engine::Text* localPlayerPlaceSuffixText = nullptr;
  engine::Text* totalPlayerCountText = nullptr;
  engine::RectTransform* eliminatedPanelRoot = nullptr;
  engine::RectTransform* eliminatedPanelOutPosRectTrans = nullptr;
  engine::Image* eliminatedPlayerRegionFlagImage = nullptr;
  engine::Text* eliminatedPlayerNameText = nullptr;
  ComboShow* comboShow = nullptr;

  std::shared_ptr<SpriteAsset> flagSprite;
  int flagRequest = -1;
  tween::SequencePtr eliminatedSequence;
  bool subscribed = false;
  engine::Lifetime lifetime;
};

}  // namespace game
