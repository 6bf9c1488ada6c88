/*
 * Keeps scene objects in a tree and turns local position, rotation and scale into world values and
 * back. World getters walk the parent links and remember their results in mutable fields flagged
 * by kept, while world setters convert through the parent and end in the local setters. Those take
 * a fresh number from the shared counter in MarkChanged, which has ForgetWorldPoses drop what is
 * remembered here and below. The const getters therefore write to this transform and its parents,
 * and neither they nor the counter take a lock.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range("Transform child index out of range");
  return children[static_cast<std::size_t>(index)];
}

// Leaves the transform in neither a child list nor the root list, so SetParent adds it to one of
// them straight afterwards.
void Transform::DetachFromParent() {
  if (parent) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent = nullptr;
  } else {
    World::Get().RemoveRoot(owner);
  }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent) return;
  // IsChildOf counts the transform itself too. A cycle would make the loops that climb the parent
  // links run forever.
  if (newParent && (newParent == this || newParent->IsChildOf(*this)))
    throw std::invalid_argument("a transform cannot become a child of its own descendant");
  // Read before detaching, because all three are worked out through the old parent.
  Vector3 worldPosition = Position();
  Quaternion worldRotation = Rotation();
  Vector3 worldScale = LossyScale();
  DetachFromParent();
  parent = newParent;
  if (parent)
    parent->children.push_back(this);
  else
    World::Get().AddRoot(owner);
  // The new parents learn what below them is kept or watched.
  if (kept || keptBelow || watched)
    for (const Transform* t = parent; t && !t->keptBelow; t = t->parent) t->keptBelow = true;
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    Vector3 parentScale = parent ? parent->LossyScale() : Vector3{1, 1, 1};
    // A zero parent scale has no inverse, so the world scale is then taken as the local one: 6
    // under 2 gives 3, 6 under 0 stays 6.
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                  safeDiv(worldScale.z, parentScale.z)};
  }
  // Needed in both cases: localScale was written without its setter, and with an unchanged local
  // pose the world pose still moves with the new parent.
  MarkChanged();
  OnParentChanged();
  owner->RefreshHierarchy();
}

// Only a root missing from the world's list gives -1.
int Transform::GetSiblingIndex() const {
  if (parent) {
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
  }
  const auto& roots = World::Get().Roots();
  auto it = std::find(roots.begin(), roots.end(), owner);
  return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent) {
    World::Get().SetRootIndex(owner, index);
    return;
  }
  auto& siblings = parent->children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Clamped after the removal, so the index counts the other siblings: with four children,
  // SetAsLastSibling passes 4, three remain, and the insert happens at 3, the end.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(parent ? parent->ChildCount() : static_cast<int>(World::Get().Roots().size()));
}

// Follows the first child with a matching name and never goes back to try a later one of the same
// name. An empty path gives this transform, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children)
      if (child->owner->Name() == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

std::uint64_t Transform::HierarchyMark() const {
  // Any change anywhere moves the counter and so retires every remembered answer; until then
  // transforms that share parents (a car's colliders, the road's pieces) ask each parent once.
  if (watched) return watchedMark;
  if (hierarchyMarkAt == changeCounter) return hierarchyMark;
  // The newer of the two marks wins: a local change at 5 under a parent whose mark is 9 gives 9.
  hierarchyMark = parent ? std::max(changeMark, parent->HierarchyMark()) : changeMark;
  hierarchyMarkAt = changeCounter;
  return hierarchyMark;
}

bool Transform::PoseDerived() const {
  // Decided on first use rather than in the constructor, where typeid would still report the base
  // class.
  if (poseSource == PoseSource::Unknown)
    poseSource = typeid(*this) == typeid(Transform) ? PoseSource::OwnFields : PoseSource::Derived;
  return poseSource == PoseSource::Derived;
}

bool Transform::CanKeepWorldPose() const {
  // Something already kept means the chain passed the check below and no change has come since.
  if (kept) return true;
  for (const Transform* t = this; t; t = t->parent)
    if (t->PoseDerived()) return false;
  // The climb can stop at the first parent already marked, since everything above that one is
  // marked as well.
  for (const Transform* t = parent; t && !t->keptBelow; t = t->parent) t->keptBelow = true;
  return true;
}

// Runs after MarkChanged has raised the counter, so a watched transform stores the number of this
// very change. Branches with nothing kept or watched are skipped.
void Transform::ForgetWorldPoses() const {
  kept = 0;
  if (watched) watchedMark = changeCounter;
  if (!keptBelow) return;
  bool below = false;
  for (const Transform* child : children)
    if (child->kept || child->keptBelow || child->watched) {
      child->ForgetWorldPoses();
      // The child's own kept is zero by now, so only watched transforms can hold the flag up; they
      // must go on being reached by later changes.
      below = below || child->keptBelow || child->watched;
    }
  keptBelow = below;
}

void Transform::WatchHierarchyMark() {
  if (watched) return;
  // Must come before watched is set, or HierarchyMark() would just return the old watchedMark.
  watchedMark = HierarchyMark();
  watched = true;
  for (const Transform* t = parent; t && !t->keptBelow; t = t->parent) t->keptBelow = true;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent)
    if (t == &other) return true;
  return false;
}

Vector3 Transform::LocalEulerAngles() const { return QuaternionToEuler(localRotation); }
void Transform::SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(EulerToQuaternion(degrees)); }

Matrix4 Transform::LocalMatrix() const {
  const bool keepable = !PoseDerived();
  // Marks start at 1 and keptLocalMark at 0, so the first call always computes.
  if (keepable && keptLocalMark == changeMark) return keptLocal;
  // The product is translation, rotation, scale, so a point is scaled first and moved last.
  Matrix4 m = glm::translate(Matrix4(1.0f), LocalPosition());
  m *= glm::mat4_cast(localRotation);
  m = glm::scale(m, localScale);
  if (keepable) {
    keptLocal = m;
    keptLocalMark = changeMark;
  }
  return m;
}

Matrix4 Transform::ComputeLocalToWorld() const {
  // Multiplied from this transform up, as always: a parent's kept world matrix times this one's
  // local matrix would round differently.
  Matrix4 m = LocalMatrix();
  for (const Transform* t = parent; t; t = t->parent) m = t->LocalMatrix() * m;
  return m;
}

Matrix4 Transform::LocalToWorldMatrix() const {
  // Asked before the kept bits, as this call also flags the parents that must pass a later change
  // down.
  if (!CanKeepWorldPose()) return ComputeLocalToWorld();
  if (!(kept & KeptMatrix)) {
    keptMatrix = ComputeLocalToWorld();
    kept |= KeptMatrix;
  }
  return keptMatrix;
}

Matrix4 Transform::WorldToLocalMatrix() const {
  if (!CanKeepWorldPose()) return glm::inverse(ComputeLocalToWorld());
  if (!(kept & KeptInverse)) {
    keptInverse = glm::inverse(LocalToWorldMatrix());
    kept |= KeptInverse;
  }
  return keptInverse;
}

Vector3 Transform::Position() const {
  if (!parent) return LocalPosition();
  // Goes through the parent's matrix, so siblings share one kept result.
  return Vector3(parent->LocalToWorldMatrix() * Vector4(LocalPosition(), 1.0f));
}

void Transform::SetPosition(Vector3 value) {
  if (!parent) {
    SetLocalPosition(value);
    return;
  }
  SetLocalPosition(Vector3(parent->WorldToLocalMatrix() * Vector4(value, 1.0f)));
}

Quaternion Transform::Rotation() const {
  if (!parent) return localRotation;
  const bool keepable = CanKeepWorldPose();
  if (keepable && (kept & KeptRotation)) return keptRotation;
  Quaternion q = localRotation;
  // Parents multiply from the left, and scales play no part.
  for (const Transform* t = parent; t; t = t->parent) q = t->localRotation * q;
  if (keepable) {
    keptRotation = q;
    kept |= KeptRotation;
  }
  return q;
}

void Transform::SetRotation(Quaternion value) {
  // Solves parent rotation * local = value for the local rotation.
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

Vector3 Transform::EulerAngles() const { return QuaternionToEuler(Rotation()); }
void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(EulerToQuaternion(degrees)); }

Vector3 Transform::LossyScale() const {
  if (!parent) return localScale;
  const bool keepable = CanKeepWorldPose();
  if (keepable && (kept & KeptScale)) return keptScale;
  Vector3 s = localScale;
  // Multiplied per axis without regard to rotation, so under a turned parent with uneven scale
  // this only approximates the true size.
  for (const Transform* t = parent; t; t = t->parent) s *= t->localScale;
  if (keepable) {
    keptScale = s;
    kept |= KeptScale;
  }
  return s;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  return Vector3(LocalToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  return Vector3(WorldToLocalMatrix() * Vector4(p, 1.0f));
}

// Multiplying on the right turns about the transform's own axes, not the parent's.
void Transform::Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation * EulerToQuaternion(eulerDegrees)); }

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 forward = target - Position();
  // Compares a squared length: a target closer than about 1e-6 units gives no usable direction,
  // and the rotation stays as it is.
  if (glm::dot(forward, forward) < 1e-12f) return;
  forward = glm::normalize(forward);
  Vector3 right = glm::cross(worldUp, forward);
  // Looking along worldUp makes the cross product vanish, so another axis stands in to give a
  // sideways direction.
  if (glm::dot(right, right) < 1e-12f) right = glm::cross(Vectors::Forward, forward);
  right = glm::normalize(right);
  Vector3 up = glm::cross(forward, right);
  // The columns are where the local x, y and z axes end up; the second cross product makes them
  // perpendicular even when worldUp was not.
  glm::mat3 basis(right, up, forward);
  SetRotation(glm::quat_cast(basis));
}

}  // namespace engine
