#pragma once
// One sound of a sound set and how it plays. `clip` names the audio clip asset.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "framework/serialization/json_reader.h"

namespace game {

struct SoundProperty {
  /** The number code plays the sound by; unique within its set. */
  int index = 0;
  std::string clip;
  float volume = 1;
  /** Greater than 0 switches on a one-second fade-in (the length itself is not used). */
  float fadeInTime = 0;
  /** Greater than 0: a stop fades out over this many seconds. */
  float fadeOutTime = 0;
  /** False: not started again while a source plays the same clip. */
  bool canDuplicate = true;
  bool isLoop = false;
  /** Music follows the player's music volume; every other sound the sound volume. */
  bool isMusic = false;
  /** The clip named by `clip`, filled when the set is loaded; null until then or when missing. */
  std::shared_ptr<engine::AudioClip> audioClip;

  void Read(framework::JsonFieldReader& reader) {
    reader.Field("index", index);
    reader.Field("clip", clip);
    reader.Field("volume", volume);
    reader.Field("fadeInTime", fadeInTime);
    reader.Field("fadeOutTime", fadeOutTime);
    reader.Field("canDuplicate", canDuplicate);
    reader.Field("isLoop", isLoop);
    reader.Field("isMusic", isMusic);
  }
};

}  // namespace game
