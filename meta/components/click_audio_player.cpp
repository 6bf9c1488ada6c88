/*
 * Plays the click sound only from the player its object's lookup returns, so duplicates stay
 * silent, and AddTo adds none beside an existing one.
 */
#include "meta/components/click_audio_player.h"

#include "engine/scene/game_object.h"
#include "services/audio/sound_sets.h"

namespace game {

void ClickAudioPlayer::OnPointerClick(engine::PointerEventData&) {
  if (GetGameObject().GetComponent<ClickAudioPlayer>() != this) return;
  SoundSets::PlayClickSound();
}

void ClickAudioPlayer::AddTo(engine::GameObject& object) {
  if (!object.GetComponent<ClickAudioPlayer>()) object.AddComponent<ClickAudioPlayer>();
}

}  // namespace game
