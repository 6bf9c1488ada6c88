/*
 * Maps names to entries that hold either a finished sprite or a painter still to run. Find turns
 * the second kind into the first on demand and keeps the result, so later lookups return the same
 * sprite.
 */
#include "engine/render/sprite_registry.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

SpriteRegistry& SpriteRegistry::Get() {
  static SpriteRegistry registry;
  return registry;
}

void SpriteRegistry::Register(const std::string& name, std::shared_ptr<Sprite> sprite) {
  if (!sprite) throw std::invalid_argument(fmt::format("sprite {0} registered as null", name));
  // Replaces the whole entry, so a painter still waiting under this name is dropped unrun.
  sprites[name] = Entry{std::move(sprite), nullptr};
}

void SpriteRegistry::RegisterPainter(const std::string& name, Painter painter) {
  if (!painter) throw std::invalid_argument(fmt::format("sprite {0} registered with no painter", name));
  sprites[name] = Entry{nullptr, std::move(painter)};
}

std::shared_ptr<Sprite> SpriteRegistry::Find(std::string_view name) const {
  auto it = sprites.find(name);
  if (it == sprites.end()) return nullptr;
  Entry& entry = it->second;
  if (!entry.sprite && entry.painter) {
    // The painter leaves the entry first: a failing one is not tried again every frame.
    Painter painter = std::move(entry.painter);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. A painter
    // that looks up its own name then gets null instead of recursing.
    entry.painter = nullptr;
    try {
      entry.sprite = painter();
    } catch (const std::exception& e) {
      Log::Error("sprite {0} could not be painted: {1}", it->first, e.what());
    }
    // Reached after an exception and also when the painter returned null, which logs nothing.
    // Erasing the entry makes Contains false from then on.
    if (!entry.sprite) {
      sprites.erase(it);
      return nullptr;
    }
  }
  return entry.sprite;
}

void SpriteRegistry::Remove(std::string_view name) {
  auto it = sprites.find(name);
  if (it != sprites.end()) sprites.erase(it);
}

}  // namespace engine
