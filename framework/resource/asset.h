#pragma once
// Anything the ResourceManager loads: settings, tables, templates, meshes, sprites, sounds.
#include <string>

namespace framework {

class Asset {
 public:
  virtual ~Asset() = default;
  /** The asset path it was loaded from ("Assets/Game/Setting/GameSetting.asset"). */
  std::string path;
};

}  // namespace framework
