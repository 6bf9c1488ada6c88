#pragma once
// One instance of an entity template: its scene objects, its logic and the id it is shown under.
// A hidden instance stays in its group and may be shown again under a new id.
#include <memory>
#include <string>

#include "engine/scene/game_object.h"
#include "framework/entity/entity_logic.h"

namespace framework {

class EntityGroup;
class TemplateAsset;

class Entity {
 public:
  int Id() const { return id; }
  /** The template's asset path. */
  const std::string& EntityAssetName() const { return assetName; }
  engine::GameObject* GameObject() const { return object; }
  EntityLogic* Logic() const { return logic; }
  EntityGroup* Group() const { return group; }

 private:
  friend class EntityManager;
  friend class EntityGroup;
  int id = -1;
  std::string assetName;
  engine::GameObject* object = nullptr;
  EntityLogic* logic = nullptr;
  EntityGroup* group = nullptr;
  std::shared_ptr<TemplateAsset> asset;  // one load of the template, given back when the instance goes
  bool inUse = false;
  double lastUseTime = 0;
};

}  // namespace framework
