#include "meta/components/click_audio_player.h"

#include "engine/core/log.h"

namespace game {

void ClickAudioPlayer::OnPointerClick(engine::PointerEventData&) {
  if (clickSound) engine::Guarded("click sound", clickSound);
}

}  // namespace game
