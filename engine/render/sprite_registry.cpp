#include "engine/render/sprite_registry.h"

#include <fmt/format.h>
#include <stdexcept>

namespace engine {

SpriteRegistry& SpriteRegistry::Get() {
  static SpriteRegistry registry;
  return registry;
}

void SpriteRegistry::Register(const std::string& name, std::shared_ptr<Sprite> sprite) {
  if (!sprite) throw std::invalid_argument(fmt::format("sprite {0} registered as null", name));
  sprites[name] = std::move(sprite);
}

std::shared_ptr<Sprite> SpriteRegistry::Find(std::string_view name) const {
  auto it = sprites.find(name);
  return it == sprites.end() ? nullptr : it->second;
}

void SpriteRegistry::Remove(std::string_view name) {
  auto it = sprites.find(name);
  if (it != sprites.end()) sprites.erase(it);
}

}  // namespace engine
