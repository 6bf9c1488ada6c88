#pragma once
// Shows and hides entities: instances of entity templates, grouped and pooled. A show loads the
// template through the ResourceManager (finishing in a later frame) unless the group holds a
// hidden instance of it to reuse; success and failure are announced as queued framework events.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/lifetime.h"
#include "framework/entity/entity.h"
#include "framework/entity/entity_group.h"
#include "framework/entity/entity_logic.h"
#include "framework/reference/user_data.h"

namespace framework {

class EventPool;
class ResourceManager;
class TemplateAsset;

class EntityManager {
 public:
  EntityManager(ResourceManager& resources, EventPool& events);
  ~EntityManager();
  EntityManager(const EntityManager&) = delete;
  EntityManager& operator=(const EntityManager&) = delete;

  /** Adds a group; false when the name is taken. Seconds are real time. */
  bool AddEntityGroup(const std::string& name, float instanceAutoReleaseInterval, int instanceCapacity,
                      float instanceExpireTime, int instancePriority);
  bool HasEntityGroup(const std::string& name) const;
  EntityGroup* GetEntityGroup(const std::string& name) const;
  std::vector<EntityGroup*> GetAllEntityGroups() const;

  /** Shows the template at assetPath as entity entityId in a group. Reusing a hidden instance
   *  shows it at once; otherwise it shows in the Update that completes the load. Either way
   *  ShowEntitySuccess or ShowEntityFailure is queued; a taken id, an unknown group, a missing or
   *  broken template and a logic that is not an EntityLogic fail. */
  void ShowEntity(int entityId, const std::string& assetPath, const std::string& groupName, int priority = 0,
                  UserData userData = {});
  /** Hides a shown entity (and the entities attached to it) back into its group's pool; an id
   *  that is still loading is cancelled, and its template is given back when it arrives. */
  void HideEntity(int entityId, const UserData& userData = {});
  void HideEntity(Entity* entity, const UserData& userData = {});
  void HideAllLoadedEntities();
  void HideAllLoadingEntities();

  bool HasEntity(int entityId) const;
  Entity* GetEntity(int entityId) const;
  bool IsLoadingEntity(int entityId) const;
  /** Shown entities by ascending id. */
  std::vector<Entity*> GetAllLoadedEntities() const;
  std::vector<int> GetAllLoadingEntityIds() const;
  int EntityCount() const { return static_cast<int>(shown.size()); }

  /** Puts child under parent's object at parentTransformPath ("" = its root), keeping the child's
   *  world pose. std::invalid_argument for unknown entities, a bad path or a loop. */
  void AttachEntity(int childId, int parentId, const std::string& parentTransformPath = "",
                    const UserData& userData = {});
  void AttachEntity(Entity* child, Entity* parent, const std::string& parentTransformPath = "",
                    const UserData& userData = {});
  /** Returns child under its group's object. */
  void DetachEntity(int childId, const UserData& userData = {});
  void DetachEntity(Entity* child, const UserData& userData = {});
  Entity* GetParentEntity(int childId) const;
  std::vector<Entity*> GetChildEntities(int parentId) const;

  /** Calls visible logics' OnUpdate, then lets groups release expired instances. */
  void Update(float elapsed, float realElapsed);
  /** Hides every entity (OnHide with isShutdown), drops loads and destroys every instance and group. */
  void Shutdown();

 private:
  struct LoadingEntity {
    long serial = 0;
    std::string assetPath;
    std::string groupName;
    UserData userData;
  };

  void OnLoaded(int entityId, long serial, std::shared_ptr<TemplateAsset> asset, float duration);
  void OnLoadFailed(int entityId, long serial, const std::string& error);
  void Fail(int entityId, const std::string& assetPath, const std::string& groupName, const std::string& error,
            const UserData& userData);
  void ShowInstance(Entity& entity, int entityId, float duration, const UserData& userData);
  void HideInstance(Entity& entity, bool isShutdown, const UserData& userData);
  void ReleaseUnused(EntityGroup& group, bool all);
  void DestroyInstance(EntityGroup& group, Entity* entity);

  ResourceManager& resources;
  EventPool& events;
  std::vector<std::unique_ptr<EntityGroup>> groups;
  std::map<int, Entity*> shown;
  std::map<int, LoadingEntity> loading;
  std::unordered_map<Entity*, Entity*> parentOf;
  std::unordered_map<Entity*, std::vector<Entity*>> childrenOf;
  // Kept between frames: an idle frame allocates nothing.
  std::vector<Entity*> updateSnapshot;
  // Shows and hides so far, and how many the snapshot has seen.
  static constexpr std::uint64_t NeverListed = ~std::uint64_t{0};
  std::uint64_t shownChanges = 0;
  std::uint64_t snapshotAt = NeverListed;
  std::vector<Entity*> releaseCandidates;
  engine::Lifetime lifetime;  // load callbacks that arrive after the manager is gone do nothing
  double time = 0;
  long nextSerial = 0;
};

}  // namespace framework
