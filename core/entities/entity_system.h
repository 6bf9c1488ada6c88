#pragma once
// Shows entity templates with ids chosen by the game (1, 2, 3, ... never reused within a run) and
// hides them back into their group's pool.
#include <functional>
#include <string>

#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"

namespace framework {
class Entity;
class GameEventArgs;
}  // namespace framework

namespace game {

class EntitySystem final : public GameSystemBase {
 public:
  using OnShown = std::function<void(framework::Entity*)>;

  EntitySystem();
  static EntitySystem* Get() { return GetSystemAs<EntitySystem>(SystemId::EntitySystem); }
  int Id() const override { return SystemId::EntitySystem; }
  void OnShutdown() override;

  /** Starts showing the template in the group; returns the new entity's id. onFailed is ours:
   *  it tells an awaiting caller that the show failed. */
  int ShowEntity(const std::string& templateName, const std::string& groupName, OnShown onShown = {},
                 std::function<void()> onFailed = {});
  void HideEntity(framework::Entity* entity);
  /** Hides the entity with this id; ids of 0 or below do nothing. */
  void HideEntity(int entityId);
  bool IsLoadingEntity(int entityId) const;

 private:
  void OnShowSuccess(const framework::GameEventArgs& e);
  void OnShowFailure(const framework::GameEventArgs& e);

  int nextEntityId = 0;
};

}  // namespace game
