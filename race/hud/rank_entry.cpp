/*
 * Fills a ranking row and keeps its two asynchronous jobs, the pop-in task and the flag load, tied
 * to the row's life. Bind must run before SetContent, which can be called again on the same row:
 * it cancels the earlier pop-in and flag request before starting new ones. The flag arrives
 * through a callback that may come later than the text, so the image stays transparent until then.
 */
#include "race/hud/rank_entry.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/assets/asset_utility.h"
#include "core/utility/game_utility.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/task/task.h"
#include "framework/task/tween_awaiter.h"
#include "framework/templates/template_binder.h"
#include "race/hud/text_fit.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"
#include "tween/ui_shortcuts.h"

namespace game {

// The lifetime ends first, so a flag callback that still arrives finds its token dead and does not
// touch the row. The pop-in coroutine works on members of this object and must not outlive it.
RankEntry::~RankEntry() {
  lifetime.End();
  if (popIn.Valid()) framework::TaskScheduler::Get().Cancel(popIn);
  AssetUtility::CancelLoad(flagRequest);
}

void RankEntry::Bind(framework::TemplateBinder& b) {
  b.Required("contentRoot", contentRoot);
  b.Required("normalBg", normalBg);
  b.Required("localPlayerBg", localPlayerBg);
  b.Field("scaleUpFactor", scaleUpFactor);
  b.Required("placeText", placeText);
  b.Field("placeTextColors", placeTextColors);
  b.Field("placeTextFontSizes", placeTextFontSizes);
  b.Required("regionFlagImage", regionFlagImage);
  b.Required("nameText", nameText);
  b.Required("crown", crown);
  // Read once here because SetContent overwrites the label's size; measuring from the current size
  // would shrink the name further with each refill.
  if (nameText) nameFontSize = nameText->FontSize();
}

engine::RectTransform* RankEntry::Rect() const { return GetGameObject().GetTransformAs<engine::RectTransform>(); }

void RankEntry::OnDestroy() {
  AssetUtility::CancelLoad(flagRequest);
  flagRequest = -1;
  ReleaseFlag();
}

void RankEntry::ReleaseFlag() {
  if (!flagSprite) return;
  AssetUtility::UnloadAsset(flagSprite);
  flagSprite = nullptr;
  // The image must let go of the sprite along with the asset it belongs to.
  regionFlagImage->SetSprite(nullptr);
}

// Killing the old tweens also ends an earlier endless breathing loop, which would fight the new
// scale. Breathing starts after the pop-in has finished, since both drive the same scale.
framework::Task<void> RankEntry::PopIn(bool breathe) {
  tween::KillTweensOf(contentRoot);
  contentRoot->SetLocalScale({0, 0, 0});
  co_await tween::DoScale(*contentRoot, 1.0f, 0.3f)->SetEase(tween::Ease::OutBack);
  if (breathe) tween::DoScale(*contentRoot, scaleUpFactor, 1.0f)->SetLoops(-1, tween::LoopType::Yoyo);
}

void RankEntry::SetContent(int place, bool isLocalPlayer, const std::string& name, const std::string& regionCode) {
  if (popIn.Valid()) framework::TaskScheduler::Get().Cancel(popIn);
  popIn = framework::TaskScheduler::Get().Spawn(PopIn(isLocalPlayer));

  crown->SetActive(place == 1);
  normalBg->SetActive(!isLocalPlayer);
  localPlayerBg->SetActive(isLocalPlayer);

  // A long name gets smaller before it would wrap onto a second line; the measure is an
  // estimate, and a name wrapped by a pixel's rounding reads worse than one a little small.
  const float nameWidth = nameText->GetRectTransform()->GetRect().width * 0.92f;
  nameText->SetFontSize(TextFit::FontSizeFor(name, nameFontSize, nameWidth));
  nameText->SetText(name);
  placeText->SetText(fmt::format("{0}{1}", place, GameUtility::GetOrdinalSuffix(place)));
  // Places past the end of the lists share the last entry.
  const int index = std::max(0, place - 1);
  if (isLocalPlayer)
    placeText->SetColor(nameText->GetColor());  // gold on the player's yellow row would not read
  else if (!placeTextColors.empty())
    placeText->SetColor(placeTextColors[static_cast<std::size_t>(std::min<int>(placeTextColors.size() - 1, index))]);
  // With three sizes, place 5 gives index 4, clamped to 2, the last entry. An empty list leaves
  // the label's size alone.
  if (!placeTextFontSizes.empty())
    placeText->SetFontSize(placeTextFontSizes[static_cast<std::size_t>(std::min<int>(placeTextFontSizes.size() - 1, index))]);

  // The old request goes first, so a flag for the previous content cannot land on the new one.
  AssetUtility::CancelLoad(flagRequest);
  ReleaseFlag();
  tween::KillTweensOf(regionFlagImage);
  // Alpha 0 hides the empty image; if the load yields no asset, it stays hidden.
  regionFlagImage->SetColor({1, 1, 1, 0});
  engine::LifetimeToken weak = lifetime.Token();
  flagRequest = AssetUtility::LoadSprite("Flag/" + regionCode, [this, weak](std::shared_ptr<SpriteAsset> asset) {
    if (!asset) return;
    if (!weak.Alive()) {
      AssetUtility::UnloadAsset(asset);
      return;
    }
    flagSprite = std::move(asset);
    regionFlagImage->SetSprite(flagSprite->sprite);
    tween::DoFade(*regionFlagImage, 1.0f, 0.2f);
  });
}

}  // namespace game
