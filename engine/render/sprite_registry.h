#pragma once
// Sprites by name. The game's procedurally drawn icons and frames are registered here at load
// time, and images and asset loaders find them by the same names.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

class SpriteRegistry {
 public:
  static SpriteRegistry& Get();

  /** Registers a sprite under a name, replacing an earlier one; a null sprite is an argument error. */
  void Register(const std::string& name, std::shared_ptr<Sprite> sprite);
  /** The sprite of that name, or null. */
  std::shared_ptr<Sprite> Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return sprites.find(name) != sprites.end(); }
  void Remove(std::string_view name);
  std::size_t Count() const { return sprites.size(); }
  /** Forgets every sprite (tests, shutdown). */
  void Clear() { sprites.clear(); }

 private:
  SpriteRegistry() = default;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
};

}  // namespace engine
