/*
 * Turns a requested id into a live, pooled instance and later puts it back. ShowEntity either
 * reuses a hidden instance at once or starts a load, after which OnLoaded builds the instance;
 * both paths end in ShowInstance. HideInstance undoes this, children first, and leaves the
 * instance in its group until ReleaseUnused destroys it during Update or Shutdown. Groups own the
 * instances, while shown, parentOf and childrenOf hold plain pointers to them, so an instance has
 * to be hidden before it is destroyed.
 */
#include "framework/entity/entity_manager.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/resource/resource_manager.h"
#include "framework/templates/template_asset.h"

namespace framework {

EntityManager::EntityManager(ResourceManager& resources, EventPool& events) : resources(resources), events(events) {
  TemplateAsset::RegisterLoader(resources);
}

EntityManager::~EntityManager() {
  Shutdown();
}

bool EntityManager::AddEntityGroup(const std::string& name, float instanceAutoReleaseInterval, int instanceCapacity,
                                   float instanceExpireTime, int instancePriority) {
  if (HasEntityGroup(name)) return false;
  std::unique_ptr<EntityGroup> group(
      new EntityGroup(name, instanceAutoReleaseInterval, instanceCapacity, instanceExpireTime, instancePriority));
  group->object = engine::GameObject::Create("Entity Group - " + name);
  // The first release check falls one full interval after the group is added, on the clock that
  // Update advances.
  group->nextReleaseCheck = time + instanceAutoReleaseInterval;
  groups.push_back(std::move(group));
  return true;
}

bool EntityManager::HasEntityGroup(const std::string& name) const { return GetEntityGroup(name) != nullptr; }

EntityGroup* EntityManager::GetEntityGroup(const std::string& name) const {
  for (const auto& group : groups)
    if (group->name == name) return group.get();
  return nullptr;
}

std::vector<EntityGroup*> EntityManager::GetAllEntityGroups() const {
  std::vector<EntityGroup*> result;
  for (const auto& group : groups) result.push_back(group.get());
  return result;
}

void EntityManager::ShowEntity(int entityId, const std::string& assetPath, const std::string& groupName, int priority,
                               UserData userData) {
  if (HasEntity(entityId) || IsLoadingEntity(entityId)) {
    Fail(entityId, assetPath, groupName,
         fmt::format("entity id {0} is already {1}", entityId, HasEntity(entityId) ? "shown" : "loading"), userData);
    return;
  }
  EntityGroup* group = GetEntityGroup(groupName);
  if (!group) {
    Fail(entityId, assetPath, groupName, fmt::format("no entity group is called '{0}'", groupName), userData);
    return;
  }
  if (assetPath.empty()) {
    Fail(entityId, assetPath, groupName, "the entity asset path is empty", userData);
    return;
  }
  // A reused instance skips OnInit, reports a load duration of 0 and leaves the priority unused,
  // since nothing is loaded.
  if (Entity* reused = group->TakeUnused(assetPath)) {
    ShowInstance(*reused, entityId, 0, userData);
    return;
  }
  // The serial tells apart two loads for the same id. Show 7 (serial 1), hide it, show 7 again
  // (serial 2): when the first load arrives, the entry holds 2, so OnLoaded gives that template
  // back and the second request keeps waiting.
  long serial = ++nextSerial;
  // The entry has to exist before LoadAsset is called, because OnLoaded and OnLoadFailed take a
  // missing entry to mean that the show was cancelled.
  loading[entityId] = LoadingEntity{serial, assetPath, groupName, std::move(userData)};
  engine::LifetimeToken life = lifetime.Token();
  // Captured on its own because the success callback may run after the manager is gone, when the
  // resources member can no longer be read through this. The ResourceManager therefore has to
  // outlive its pending callbacks.
  ResourceManager* res = &resources;
  LoadAssetCallbacks<TemplateAsset> callbacks;
  callbacks.success = [this, life, res, entityId, serial](std::shared_ptr<TemplateAsset> asset, float duration,
                                                          const UserData&) {
    if (!life.Alive()) {
      res->UnloadAsset(asset);
      return;
    }
    OnLoaded(entityId, serial, std::move(asset), duration);
  };
  callbacks.failure = [this, life, entityId, serial](const std::string&, const std::string& error, const UserData&) {
    if (!life.Alive()) return;
    OnLoadFailed(entityId, serial, error);
  };
  resources.LoadAsset<TemplateAsset>(assetPath, std::move(callbacks), priority);
}

void EntityManager::OnLoaded(int entityId, long serial, std::shared_ptr<TemplateAsset> asset, float duration) {
  auto it = loading.find(entityId);
  if (it == loading.end() || it->second.serial != serial) {
    resources.UnloadAsset(asset);  // hidden while it was loading
    return;
  }
  // The entry leaves the loading map before the entity is shown. If it stayed, a HideEntity from
  // OnShow would merely erase the entry and leave the entity visible.
  LoadingEntity request = std::move(it->second);
  loading.erase(it);
  EntityGroup* group = GetEntityGroup(request.groupName);
  if (!group) {
    resources.UnloadAsset(asset);
    Fail(entityId, request.assetPath, request.groupName, "the entity group is gone", request.userData);
    return;
  }
  TemplateInstance instance;
  // Whatever goes wrong while building ends in the one catch below, which gives the template back
  // and announces a single failure.
  try {
    if (asset->LogicName().empty())
      throw std::invalid_argument(fmt::format("template '{0}' names no logic; an entity needs an EntityLogic",
                                              request.assetPath));
    instance = asset->Instantiate(&group->object->GetTransform());
    if (!dynamic_cast<EntityLogic*>(instance.logic)) {
      // The catch only returns the template, so the object tree just built has to be destroyed
      // here, before the throw.
      engine::GameObject::Destroy(instance.root);
      throw std::invalid_argument(fmt::format("template '{0}': logic {1} is not an EntityLogic", request.assetPath,
                                              asset->LogicName()));
    }
  } catch (const std::exception& e) {
    resources.UnloadAsset(asset);
    Fail(entityId, request.assetPath, request.groupName, e.what(), request.userData);
    return;
  }
  auto entity = std::make_unique<Entity>();
  entity->assetName = request.assetPath;
  entity->object = instance.root;
  entity->logic = static_cast<EntityLogic*>(instance.logic);
  entity->group = group;
  entity->asset = std::move(asset);
  // The back pointers are set before OnInit, so the logic can already reach its entity and its
  // group's transform there. Id() still gives -1 at that point, because ShowInstance assigns the
  // id.
  entity->logic->entity = entity.get();
  entity->logic->originalParent = &group->object->GetTransform();
  // The reference outlives the move below: the group's vector holds pointers, so its growth does
  // not move the Entity itself.
  Entity& ref = *entity;
  group->instances.push_back(std::move(entity));
  // OnInit runs with the object inactive; ShowInstance activates it just before OnShow.
  ref.object->SetActive(false);
  engine::Guarded("EntityLogic::OnInit", [&] { ref.logic->OnInit(request.userData); });
  ShowInstance(ref, entityId, duration, request.userData);
}

void EntityManager::OnLoadFailed(int entityId, long serial, const std::string& error) {
  auto it = loading.find(entityId);
  // A cancelled or superseded load that fails is dropped here, with no warning and no failure
  // event.
  if (it == loading.end() || it->second.serial != serial) return;
  LoadingEntity request = std::move(it->second);
  loading.erase(it);
  Fail(entityId, request.assetPath, request.groupName, error, request.userData);
}

void EntityManager::Fail(int entityId, const std::string& assetPath, const std::string& groupName,
                         const std::string& error, const UserData& userData) {
  engine::Log::Warning("show entity {0} '{1}' in group '{2}' failed: {3}", entityId, assetPath, groupName, error);
  // Fire only queues, so ShowEntity returns to its caller before handlers hear of the failure.
  events.Fire(this, ShowEntityFailureEventArgs::Create(entityId, assetPath, groupName, error, userData));
}

void EntityManager::ShowInstance(Entity& entity, int entityId, float duration, const UserData& userData) {
  // The id, the shown map and the availability flags are all set before OnShow, so that hook can
  // look itself up, attach or even hide itself through the manager.
  entity.id = entityId;
  entity.inUse = true;
  entity.lastUseTime = time;
  shown[entityId] = &entity;
  // Tells Update that its kept list of shown entities is out of date.
  ++shownChanges;
  entity.logic->available = true;
  entity.logic->visible = true;
  entity.object->SetActive(true);
  engine::Guarded("EntityLogic::OnShow", [&] { entity.logic->OnShow(userData); });
  events.Fire(this, ShowEntitySuccessEventArgs::Create(entityId, &entity, duration, userData));
}

void EntityManager::HideEntity(int entityId, const UserData& userData) {
  // Cancelling a load calls no hook and fires no event, as no instance exists yet. The template
  // that arrives later finds no entry in OnLoaded and is unloaded.
  if (loading.erase(entityId) > 0) return;
  auto it = shown.find(entityId);
  if (it == shown.end()) {
    engine::Log::Warning("hide entity {0}: no such entity is shown or loading", entityId);
    return;
  }
  HideInstance(*it->second, false, userData);
}

void EntityManager::HideEntity(Entity* entity, const UserData& userData) {
  // Hiding through a pointer twice is harmless, because the first hide clears inUse.
  if (!entity || !entity->inUse) return;
  HideInstance(*entity, false, userData);
}

// Takes the highest id afresh on each pass instead of iterating, since hiding one entity also
// removes its attached children from the map and may run hooks that change it further.
void EntityManager::HideAllLoadedEntities() {
  while (!shown.empty()) HideInstance(*shown.rbegin()->second, false, {});
}

void EntityManager::HideAllLoadingEntities() { loading.clear(); }

void EntityManager::HideInstance(Entity& entity, bool isShutdown, const UserData& userData) {
  if (!entity.inUse) return;
  if (auto kids = childrenOf.find(&entity); kids != childrenOf.end()) {
    // A copy is needed because hiding a child detaches it, which edits this very list. With
    // children 2 and 3, hiding 2 leaves {3}, and hiding 3 erases the parent's entry altogether.
    std::vector<Entity*> children = kids->second;
    for (Entity* child : children) HideInstance(*child, isShutdown, userData);
  }
  // Detaching comes before the entity leaves the shown map, so OnDetached and OnDetachFrom run
  // while parent and child both still count as shown.
  if (parentOf.count(&entity)) DetachEntity(&entity, userData);
  shown.erase(entity.id);
  ++shownChanges;
  // Cleared before OnHide, so a hide of the same entity from inside that hook returns at once. The
  // available flag stays true until the hook is done, which lets OnHide still use SetVisible.
  entity.inUse = false;
  // Starts the expiry clock, and also ranks this instance for reuse and release.
  entity.lastUseTime = time;
  engine::Guarded("EntityLogic::OnHide", [&] { entity.logic->OnHide(isShutdown, userData); });
  entity.logic->available = false;
  entity.logic->visible = false;
  entity.object->SetActive(false);
  engine::Transform& transform = entity.object->GetTransform();
  // Catches an object that was moved under another transform without AttachEntity; left there, it
  // could be destroyed along with that foreign parent while the pool still holds it.
  if (transform.Parent() != entity.logic->originalParent) transform.SetParent(entity.logic->originalParent);
  // entity.id keeps its old value after the hide, so the event can still name it.
  if (!isShutdown)
    events.Fire(this,
                HideEntityCompleteEventArgs::Create(entity.id, entity.assetName, entity.group->Name(), userData));
}

bool EntityManager::HasEntity(int entityId) const { return shown.count(entityId) > 0; }

Entity* EntityManager::GetEntity(int entityId) const {
  auto it = shown.find(entityId);
  return it == shown.end() ? nullptr : it->second;
}

bool EntityManager::IsLoadingEntity(int entityId) const { return loading.count(entityId) > 0; }

std::vector<Entity*> EntityManager::GetAllLoadedEntities() const {
  std::vector<Entity*> result;
  for (const auto& [id, entity] : shown) result.push_back(entity);
  return result;
}

std::vector<int> EntityManager::GetAllLoadingEntityIds() const {
  std::vector<int> result;
  for (const auto& [id, request] : loading) result.push_back(id);
  return result;
}

void EntityManager::AttachEntity(int childId, int parentId, const std::string& parentTransformPath,
                                 const UserData& userData) {
  Entity* child = GetEntity(childId);
  Entity* parent = GetEntity(parentId);
  // The message names the id that was not found, and the child's when both are missing.
  if (!child || !parent)
    throw std::invalid_argument(fmt::format("attach entity {0} to {1}: entity {2} is not shown", childId, parentId,
                                            child ? parentId : childId));
  AttachEntity(child, parent, parentTransformPath, userData);
}

void EntityManager::AttachEntity(Entity* child, Entity* parent, const std::string& parentTransformPath,
                                 const UserData& userData) {
  if (!child || !parent || !child->inUse || !parent->inUse)
    throw std::invalid_argument("attach entity: both entities must be shown");
  // Climbs from the new parent to its topmost ancestor. If 1 carries 2 and 2 carries 3, attaching
  // 1 to 3 visits 3, 2, 1 and throws; attaching an entity to itself fails on the first step. The
  // count test keeps parentOf[e] from inserting an empty entry for the topmost one.
  for (Entity* e = parent; e; e = parentOf.count(e) ? parentOf[e] : nullptr)
    if (e == child)
      throw std::invalid_argument(fmt::format("attach entity {0} to {1}: that would make a loop", child->id, parent->id));
  // The target is resolved before anything changes, so a bad path leaves an earlier attachment as
  // it was.
  engine::Transform* target = &parent->object->GetTransform();
  if (!parentTransformPath.empty()) target = target->Find(parentTransformPath);
  if (!target)
    throw std::invalid_argument(fmt::format("attach entity {0} to {1}: no object at '{2}' in '{3}'", child->id,
                                            parent->id, parentTransformPath, parent->assetName));
  if (parentOf.count(child)) DetachEntity(child, userData);
  // parentOf and childrenOf mirror each other; a change to one needs the matching change in the
  // other.
  parentOf[child] = parent;
  childrenOf[parent].push_back(child);
  child->object->GetTransform().SetParent(target);
  engine::Guarded("EntityLogic::OnAttached", [&] { parent->logic->OnAttached(child, target, userData); });
  engine::Guarded("EntityLogic::OnAttachTo", [&] { child->logic->OnAttachTo(parent, target, userData); });
}

void EntityManager::DetachEntity(int childId, const UserData& userData) { DetachEntity(GetEntity(childId), userData); }

void EntityManager::DetachEntity(Entity* child, const UserData& userData) {
  // A null or unattached child ends up at end() and is ignored, which also covers ids that are not
  // shown.
  auto it = child ? parentOf.find(child) : parentOf.end();
  if (it == parentOf.end()) return;
  // Read before the erase, which invalidates the iterator.
  Entity* parent = it->second;
  parentOf.erase(it);
  auto& siblings = childrenOf[parent];
  siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end());
  // An entity without children has no entry at all. The siblings reference is dead after this
  // line.
  if (siblings.empty()) childrenOf.erase(parent);
  child->object->GetTransform().SetParent(child->logic->originalParent);
  // Both hooks run once the links are gone and the child is back under its group, so
  // GetParentEntity gives null inside them.
  engine::Guarded("EntityLogic::OnDetached", [&] { parent->logic->OnDetached(child, userData); });
  engine::Guarded("EntityLogic::OnDetachFrom", [&] { child->logic->OnDetachFrom(parent, userData); });
}

Entity* EntityManager::GetParentEntity(int childId) const {
  Entity* child = GetEntity(childId);
  auto it = child ? parentOf.find(child) : parentOf.end();
  return it == parentOf.end() ? nullptr : it->second;
}

std::vector<Entity*> EntityManager::GetChildEntities(int parentId) const {
  Entity* parent = GetEntity(parentId);
  auto it = parent ? childrenOf.find(parent) : childrenOf.end();
  return it == childrenOf.end() ? std::vector<Entity*>{} : it->second;
}

void EntityManager::Update(float elapsed, float realElapsed) {
  // Expiry and release checks follow real time, so they go on even when elapsed is 0.
  time += realElapsed;
  // Borrowed from the member and given back, so its storage lasts from frame to frame; listed
  // anew only after a show or a hide (a race shows a few hundred entities and keeps them).
  std::vector<Entity*> snapshot = std::move(updateSnapshot);
  std::uint64_t listedAt = snapshotAt;
  snapshotAt = NeverListed;  // borrowed: an Update from inside an entity's update lists its own
  // The first frame always lists, as NeverListed is the largest 64-bit value. After one show the
  // count is 1 and the next frame finds 1 again and reuses the list; a hide makes it 2 and forces
  // a new one.
  if (listedAt != shownChanges) {
    snapshot.clear();
    for (const auto& [id, entity] : shown) snapshot.push_back(entity);
    // Recorded before the hooks run, so a show or hide made by an OnUpdate raises shownChanges
    // past this value and the next frame lists again.
    listedAt = shownChanges;
  }
  // An entity hidden by an earlier one's OnUpdate is still in the list, so inUse is tested again
  // for each.
  for (Entity* entity : snapshot)
    if (entity->inUse && entity->logic->Visible())
      engine::Guarded("EntityLogic::OnUpdate", [&] { entity->logic->OnUpdate(elapsed, realElapsed); });
  updateSnapshot = std::move(snapshot);
  snapshotAt = listedAt;
  for (const auto& group : groups) {
    if (time < group->nextReleaseCheck) continue;
    // Counted from now rather than from the missed moment: with an interval of 60, a check due at
    // 60 but run at 60.5 is next due at 120.5. A changed interval takes effect only after the
    // check already scheduled.
    group->nextReleaseCheck = time + group->autoReleaseInterval;
    ReleaseUnused(*group, false);
  }
}

void EntityManager::ReleaseUnused(EntityGroup& group, bool all) {
  // Gathered in a separate list because DestroyInstance erases from group.instances. The clear
  // drops pointers left from the last run, whose instances may be gone.
  std::vector<Entity*> unused = std::move(releaseCandidates);
  unused.clear();
  for (const auto& instance : group.instances)
    if (!instance->inUse) unused.push_back(instance.get());
  std::sort(unused.begin(), unused.end(), [](Entity* a, Entity* b) { return a->lastUseTime < b->lastUseTime; });
  // In-use instances count towards the capacity although they cannot be destroyed here. With
  // capacity 3, two in use and three unused but not expired, the total goes from 5 to 3: the two
  // oldest unused ones go and the third stays.
  int total = group.InstanceCount();
  for (Entity* entity : unused) {
    // An expired instance goes even when the group is under its capacity; an expire time of 0
    // clears all unused ones at each check.
    bool expired = time - entity->lastUseTime >= group.expireTime;
    if (!all && !expired && total <= group.capacity) continue;
    DestroyInstance(group, entity);
    --total;
  }
  releaseCandidates = std::move(unused);
}

void EntityManager::DestroyInstance(EntityGroup& group, Entity* entity) {
  // The order matters: OnRecycle still needs the living object and logic, and the erase comes last
  // because it frees the Entity that holds the asset pointer. The caller's pointer dangles
  // afterwards.
  engine::Guarded("EntityLogic::OnRecycle", [&] { entity->logic->OnRecycle(); });
  engine::GameObject::Destroy(entity->object);
  resources.UnloadAsset(entity->asset);
  auto& list = group.instances;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == entity; }), list.end());
}

void EntityManager::Shutdown() {
  // Loads still under way are not stopped; their templates are given back on arrival. nextSerial
  // is not reset, so a late arrival cannot match a show requested after this.
  loading.clear();
  const auto& roots = engine::World::Get().Roots();
  // A group object that is no longer a root of the world is taken as a sign that the world was
  // emptied first. Group objects therefore have to stay roots; moving one under another object
  // would skip the hooks and the orderly teardown.
  bool worldCleared = std::any_of(groups.begin(), groups.end(), [&](const auto& group) {
    return std::find(roots.begin(), roots.end(), group->object) == roots.end();
  });
  if (worldCleared) {
    // The instances' objects and logics are gone already; only their templates are left to give back.
    for (const auto& group : groups)
      for (const auto& instance : group->instances) resources.UnloadAsset(instance->asset);
    // No hook runs on this path, since the logics no longer exist; only the manager's own records
    // are dropped.
    groups.clear();
    shown.clear();
    ++shownChanges;
    parentOf.clear();
    childrenOf.clear();
    return;
  }
  while (!shown.empty()) HideInstance(*shown.rbegin()->second, true, {});
  // By now each instance is hidden and back under its group's object, so the instances go first
  // and the group object after them. A second call, such as the destructor's, finds no groups and
  // does nothing.
  for (const auto& group : groups) {
    ReleaseUnused(*group, true);
    engine::GameObject::Destroy(group->object);
  }
  groups.clear();
}

}  // namespace framework
