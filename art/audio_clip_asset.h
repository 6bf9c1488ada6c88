#pragma once
// A sound as a loadable asset, for the resource loader's ".wav" files.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "framework/resource/asset.h"

namespace game {

class AudioClipAsset : public framework::Asset {
 public:
  AudioClipAsset() = default;
  explicit AudioClipAsset(std::shared_ptr<engine::AudioClip> clip) : clip(std::move(clip)) {}

  std::shared_ptr<engine::AudioClip> clip;
};

}  // namespace game
