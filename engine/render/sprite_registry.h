#pragma once
// Sprites by name. The game's procedurally drawn icons and frames are registered here at load
// time, and images and asset loaders find them by the same names. A sprite may be registered as
// a painter instead, which paints it the first time it is asked for, so a launch paints only the
// pictures its first screens show.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

class SpriteRegistry {
 public:
  using Painter = std::function<std::shared_ptr<Sprite>()>;

  static SpriteRegistry& Get();

  /** Registers a sprite under a name, replacing an earlier one; a null sprite is an argument error. */
  void Register(const std::string& name, std::shared_ptr<Sprite> sprite);
  /** Registers a painter under a name, replacing an earlier sprite; it runs on the first Find. */
  void RegisterPainter(const std::string& name, Painter painter);
  /** The sprite of that name, painted now if it was not yet, or null (also when painting fails,
   *  which is logged once and forgets the painter). */
  std::shared_ptr<Sprite> Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return sprites.find(name) != sprites.end(); }
  void Remove(std::string_view name);
  std::size_t Count() const { return sprites.size(); }
  /** Forgets every sprite (tests, shutdown). */
  void Clear() { sprites.clear(); }

 private:
  struct Entry {
    std::shared_ptr<Sprite> sprite;
    Painter painter;  // set until the sprite is painted
  };
  SpriteRegistry() = default;
  mutable std::map<std::string, Entry, std::less<>> sprites;
};

}  // namespace engine
