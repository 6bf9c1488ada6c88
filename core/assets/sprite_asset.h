#pragma once
// A sprite as a loadable asset: what AssetUtility::LoadSprite hands out and takes back.
#include <memory>

#include "engine/render/sprite.h"
#include "framework/resource/asset.h"

namespace game {

class SpriteAsset : public framework::Asset {
 public:
  SpriteAsset() = default;
  explicit SpriteAsset(std::shared_ptr<engine::Sprite> sprite) : sprite(std::move(sprite)) {}

  std::shared_ptr<engine::Sprite> sprite;
};

}  // namespace game
