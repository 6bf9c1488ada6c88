#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
#include <string_view>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/math/types.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner(&owner) {}
  virtual ~Transform() = default;
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return *owner; }

  // Hierarchy
  Transform* Parent() const { return parent; }
  /** Re-parents; with worldPositionStays the world pose is kept, else the local pose. */
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /** Finds a descendant by a slash-separated path of names ("Window/CloseButton"). */
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;

  // Local pose
  virtual Vector3 LocalPosition() const { return localPosition; }
  virtual void SetLocalPosition(Vector3 value) { localPosition = value; }
  Quaternion LocalRotation() const { return localRotation; }
  void SetLocalRotation(Quaternion value) { localRotation = value; }
  Vector3 LocalScale() const { return localScale; }
  void SetLocalScale(Vector3 value) { localScale = value; }
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees);

  // World pose
  Vector3 Position() const;
  void SetPosition(Vector3 value);
  Quaternion Rotation() const;
  void SetRotation(Quaternion value);
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 degrees);
  Vector3 LossyScale() const;
  Vector3 Forward() const { return Rotation() * Vectors::Forward; }
  Vector3 Up() const { return Rotation() * Vectors::Up; }
  Vector3 Right() const { return Rotation() * Vectors::Right; }

  Matrix4 LocalMatrix() const;
  Matrix4 LocalToWorldMatrix() const;
  Matrix4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return glm::inverse(Rotation()) * d; }

  /** Rotates by Euler angles in degrees, in local space (the engine's z, x, y order). */
  void Rotate(Vector3 eulerDegrees);
  void Translate(Vector3 delta) { SetPosition(Position() + delta); }
  /** Turns the forward axis towards a world point. */
  void LookAt(Vector3 target, Vector3 worldUp = Vectors::Up);

 protected:
  /** Called on this transform and its descendants when the parent chain changed. */
  virtual void OnParentChanged() {}

 private:
  friend class GameObject;
  GameObject* owner;
  Transform* parent = nullptr;
  std::vector<Transform*> children;
  Vector3 localPosition{0, 0, 0};
  Quaternion localRotation{1, 0, 0, 0};
  Vector3 localScale{1, 1, 1};

  void DetachFromParent();
};


}  // namespace engine
