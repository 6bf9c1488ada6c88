#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
#include <cstdint>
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
  virtual void SetLocalPosition(Vector3 value) {
    localPosition = value;
    MarkChanged();
  }
  Quaternion LocalRotation() const { return localRotation; }
  void SetLocalRotation(Quaternion value) {
    localRotation = value;
    MarkChanged();
  }
  Vector3 LocalScale() const { return localScale; }
  void SetLocalScale(Vector3 value) {
    localScale = value;
    MarkChanged();
  }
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

  // Change marks: every set of the local pose and every new parent takes a fresh mark from one
  // counter shared by all transforms, so a reader that remembers CurrentChangeMark() learns
  // whether a world pose may have moved without recomputing it.
  /** The mark of this transform's last local change (or of its creation). */
  std::uint64_t ChangeMark() const { return changeMark; }
  /** The newest mark of this transform and its parents: what its world pose last changed with. */
  std::uint64_t HierarchyMark() const;
  /** Whether this transform or any of its parents changed after the mark was taken. */
  bool ChangedSince(std::uint64_t mark) const { return HierarchyMark() > mark; }
  /** The newest mark handed out so far. */
  static std::uint64_t CurrentChangeMark() { return changeCounter; }
  /** For a reader that asks HierarchyMark() often (the physics world of its colliders): from now
   *  on every change of this transform or a parent writes the mark here at once, so asking is
   *  one read instead of a walk up the parents. */
  void WatchHierarchyMark();

 protected:
  /** Called on this transform and its descendants when the parent chain changed. */
  virtual void OnParentChanged() {}
  /** Takes a fresh change mark; subclasses whose local pose depends on more fields call it when
   *  those change. */
  void MarkChanged() {
    changeMark = ++changeCounter;
    if (kept || keptBelow || watched) ForgetWorldPoses();
  }

 private:
  friend class GameObject;
  static inline std::uint64_t changeCounter = 0;
  GameObject* owner;
  Transform* parent = nullptr;
  std::uint64_t changeMark = ++changeCounter;
  // HierarchyMark() remembered while no transform anywhere has changed since (counter value).
  mutable std::uint64_t hierarchyMark = 0;
  mutable std::uint64_t hierarchyMarkAt = 0;
  // Subclasses may work their local pose out from more than these fields (a rectangle from its
  // parent's rectangle): nothing of theirs or below them is kept. Known from the first use on.
  enum class PoseSource : std::uint8_t { Unknown, OwnFields, Derived };
  mutable PoseSource poseSource = PoseSource::Unknown;
  bool PoseDerived() const;
  // The world pose as last worked out, forgotten by any change of this transform or a parent:
  // the very values a fresh computation gives (the same products in the same order), so reading
  // a pose twice, or a parent's matrix for each child, costs the products once. Every parent of
  // a transform that keeps something has keptBelow set, so a change forgets only what is kept.
  enum PoseKept : std::uint8_t { KeptMatrix = 1, KeptInverse = 2, KeptRotation = 4, KeptScale = 8 };
  mutable std::uint8_t kept = 0;
  mutable bool keptBelow = false;  // also set above every watched transform
  bool watched = false;
  mutable std::uint64_t watchedMark = 0;  // HierarchyMark() of a watched transform
  mutable std::uint64_t keptLocalMark = 0;  // the change mark keptLocal was worked out at
  mutable Matrix4 keptLocal{1.0f};
  mutable Matrix4 keptMatrix{1.0f};
  mutable Matrix4 keptInverse{1.0f};
  mutable Quaternion keptRotation{1, 0, 0, 0};
  mutable Vector3 keptScale{1, 1, 1};
  std::vector<Transform*> children;
  Vector3 localPosition{0, 0, 0};
  Quaternion localRotation{1, 0, 0, 0};
  Vector3 localScale{1, 1, 1};

  void DetachFromParent();
  /** Whether this transform may keep its world pose (no parent derives its pose); tells the
   *  parents it does. */
  bool CanKeepWorldPose() const;
  void ForgetWorldPoses() const;
  Matrix4 ComputeLocalToWorld() const;
};


}  // namespace engine
