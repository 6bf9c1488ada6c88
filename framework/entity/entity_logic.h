#pragma once
// The behaviour of an entity: the class a template names in "logic", on the entity's root
// object. The EntityManager drives it: OnInit once per instance, then OnShow and OnHide each
// time the instance is shown and hidden, OnUpdate every frame while it is visible.
#include "engine/scene/game_object.h"
#include "framework/reference/user_data.h"
#include "framework/templates/template_logic.h"

namespace framework {

class Entity;

class EntityLogic : public TemplateLogic {
 public:
  framework::Entity* Entity() const { return entity; }
  engine::GameObject* GameObject() const { return &GetGameObject(); }
  /** The entity's id; -1 before the first show. */
  int Id() const;
  /** True between show and hide. */
  bool Available() const { return available; }
  bool Visible() const { return available && visible; }
  /** Shows or hides the object without hiding the entity (it stays available). */
  void SetVisible(bool value);
  engine::Transform& CachedTransform() const { return GetTransform(); }
  /** The transform the entity returns under when it is hidden or detached (its group's object). */
  engine::Transform* OriginalTransformParent() const { return originalParent; }

 protected:
  friend class EntityManager;
  /** Once per instance, before its first OnShow. */
  virtual void OnInit(const UserData& /*userData*/) {}
  virtual void OnShow(const UserData& /*userData*/) {}
  /** isShutdown: the whole manager is shutting down. */
  virtual void OnHide(bool /*isShutdown*/, const UserData& /*userData*/) {}
  /** A child entity was attached to this one, under parentTransform. */
  virtual void OnAttached(framework::Entity* /*child*/, engine::Transform* /*parentTransform*/, const UserData& /*userData*/) {}
  virtual void OnDetached(framework::Entity* /*child*/, const UserData& /*userData*/) {}
  /** This entity was attached to parent, under parentTransform. */
  virtual void OnAttachTo(framework::Entity* /*parent*/, engine::Transform* /*parentTransform*/, const UserData& /*userData*/) {}
  virtual void OnDetachFrom(framework::Entity* /*parent*/, const UserData& /*userData*/) {}
  virtual void OnUpdate(float /*elapsed*/, float /*realElapsed*/) {}
  /** The instance is being destroyed by its group (expired, over capacity, shutdown). */
  virtual void OnRecycle() {}

 private:
  framework::Entity* entity = nullptr;
  engine::Transform* originalParent = nullptr;
  bool available = false;
  bool visible = false;
};

}  // namespace framework
