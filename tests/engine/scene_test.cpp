/*
 * Checks the scene graph from the outside: how poses pass from parent to child, how activation and
 * destruction spread, the order in which destroyed objects are freed, sibling order and lookup,
 * and change marks. GameObject::Create puts objects into one World shared by the tests, so the
 * fixture clears it after each test and no object pointer may outlive its test. The two longest
 * tests are driven by tables of named closures. Each closure changes one transform, and a loop
 * compares what a descendant reports before and after it; entries build on the state left by
 * earlier ones, so their order matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

using namespace engine;

namespace {
// Counts lifecycle callbacks, so a test can tell "called once" from "called again" as well as from
// "never called".
struct Counter : Behaviour {
  int enables = 0, disables = 0, destroys = 0, updates = 0;
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
  void OnDestroy() override { ++destroys; }
  void Update() override { ++updates; }
};
class SceneTest : public ::testing::Test {
 protected:
  void TearDown() override { World::Get().Clear(); }
};
}  // namespace

TEST_F(SceneTest, ChildFollowsParentPose) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", &parent->GetTransform());
  parent->GetTransform().SetPosition({10, 0, 0});
  parent->GetTransform().SetRotation(AngleAxis(90, Vectors::Up));
  // The parent is already posed, so the child's world position has to be derived: (0, 0, 1) turned
  // 90 degrees about up is (1, 0, 0), and adding the parent's (10, 0, 0) gives x = 11.
  child->GetTransform().SetLocalPosition({0, 0, 1});
  Vector3 p = child->GetTransform().Position();
  EXPECT_NEAR(p.x, 11, 1e-5);  // forward of a parent turned right by 90 degrees is +x
  EXPECT_NEAR(p.z, 0, 1e-5);
  // Passing true keeps the world pose. With no parent the local position equals the world one, so
  // local x goes from 0 to 11.
  child->GetTransform().SetParent(nullptr, true);
  EXPECT_NEAR(child->GetTransform().LocalPosition().x, 11, 1e-5);
}

TEST_F(SceneTest, EnableAndDisableFollowHierarchyAndDestroy) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", &parent->GetTransform());
  auto& counter = child->AddComponent<Counter>();
  // Adding a component to an active object enables it at once, without waiting for an update.
  EXPECT_EQ(counter.enables, 1);
  parent->SetActive(false);
  EXPECT_EQ(counter.disables, 1);
  // Only the parent was switched off, yet the child's behaviour must be skipped, because activity
  // depends on the whole chain above it.
  World::Get().UpdateBehaviours();
  EXPECT_EQ(counter.updates, 0);
  parent->SetActive(true);
  World::Get().UpdateBehaviours();
  EXPECT_EQ(counter.updates, 1);
  // Destroy runs OnDestroy and marks the descendants immediately but frees nothing yet. That is
  // why counter and child can still be read below; after FlushDestroyed both are dangling.
  GameObject::Destroy(parent);
  EXPECT_EQ(counter.destroys, 1);
  EXPECT_TRUE(child->IsDestroyed());
  World::Get().FlushDestroyed();
  EXPECT_EQ(World::Get().ObjectCount(), 0u);
}

// A hierarchy destroyed in one frame is freed in the order its objects were made, whatever the
// standard library: a component freed with the parent still finds the children made after it.
TEST_F(SceneTest, DestroyedObjectsAreFreedInTheOrderTheyWereMade) {
  // Logs its name from the destructor, which makes the moment of freeing visible. The destructor
  // uses the freed pointer unchecked, so it must be set before the object can be destroyed.
  struct Witness : Component {
    std::vector<std::string>* freed = nullptr;
    std::string name;
    ~Witness() override { freed->push_back(name); }
  };
  std::vector<std::string> freed;
  auto* parent = GameObject::Create("parent");
  GameObject* children[3] = {};
  for (int i = 0; i < 3; ++i) children[i] = GameObject::Create("child", &parent->GetTransform());
  // The children all share the object name "child", so each witness gets a name of its own to tell
  // them apart in the log.
  auto add = [&](GameObject* o, std::string name) {
    auto& w = o->AddComponent<Witness>();
    w.freed = &freed;
    w.name = std::move(name);
  };
  add(parent, "parent");
  for (int i = 0; i < 3; ++i) add(children[i], "child " + std::to_string(i));
  GameObject::Destroy(parent);
  // The flush has to happen inside the test body: the witnesses write into a local vector that is
  // gone by the time TearDown clears the world.
  World::Get().FlushDestroyed();
  EXPECT_EQ(freed, (std::vector<std::string>{"parent", "child 0", "child 1", "child 2"}));
}

TEST_F(SceneTest, EulerRoundTripAndSiblingOrder) {
  // Different Euler triples can describe one rotation. With x at 30, well away from the poles at
  // plus and minus 90 degrees, the same three angles are expected back, within float error.
  Vector3 e = QuaternionToEuler(EulerToQuaternion({30, 45, 60}));
  EXPECT_NEAR(e.x, 30, 1e-3);
  EXPECT_NEAR(e.y, 45, 1e-3);
  EXPECT_NEAR(e.z, 60, 1e-3);
  auto* root = GameObject::Create("root");
  auto* a = GameObject::Create("a", &root->GetTransform());
  auto* b = GameObject::Create("b", &root->GetTransform());
  // Moving b to the front pushes a from index 0 to 1.
  b->GetTransform().SetAsFirstSibling();
  EXPECT_EQ(b->GetTransform().GetSiblingIndex(), 0);
  EXPECT_EQ(a->GetTransform().GetSiblingIndex(), 1);
  EXPECT_EQ(root->GetTransform().Find("a"), &a->GetTransform());
  // The world lookup takes a path that starts at a root object, while Transform::Find above takes
  // a name relative to the transform it is called on.
  EXPECT_EQ(World::Get().Find("root/b"), b);
}

TEST_F(SceneTest, EverySetOfAPoseLeavesAChangeMarkThatChildrenSee) {
  // The label is more than a failure message: the check on the root below picks its expected
  // result by the start of this text, so renaming an entry can change what is tested.
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The second pass builds another set of objects with the same names in the same world. They are
  // reached by pointer, so the duplicates do not get in each other's way.
  for (const bool watched : {false, true}) {
    auto* root = GameObject::Create("root");
    auto* parent = GameObject::Create("parent", &root->GetTransform());
    auto* child = GameObject::Create("child", &parent->GetTransform());
    auto* other = GameObject::Create("other");
    Transform& r = root->GetTransform();
    Transform& p = parent->GetTransform();
    Transform& c = child->GetTransform();
    // A watched transform is told of each change instead of asking its parents.
    if (watched) c.WatchHierarchyMark();
    const std::vector<Case> cases = {
        {"local position", [&] { p.SetLocalPosition({1, 2, 3}); }},
        {"local rotation", [&] { p.SetLocalRotation(AngleAxis(30, Vectors::Up)); }},
        {"local scale", [&] { p.SetLocalScale({2, 2, 2}); }},
        {"local euler angles", [&] { p.SetLocalEulerAngles({0, 10, 0}); }},
        {"world position", [&] { p.SetPosition({4, 0, 0}); }},
        {"world rotation", [&] { p.SetRotation(AngleAxis(45, Vectors::Right)); }},
        {"euler angles", [&] { p.SetEulerAngles({5, 0, 0}); }},
        {"a turn", [&] { p.Rotate({0, 15, 0}); }},
        {"a move", [&] { p.Translate({0, 1, 0}); }},
        {"a look", [&] { p.LookAt({0, 0, 50}); }},
        {"the root above", [&] { r.SetLocalPosition({0, 0, 9}); }},
        {"a new parent", [&] { p.SetParent(&other->GetTransform(), false); }},
        {"the new parent above", [&] { other->GetTransform().Translate({0, 0, 1}); }},
        {"back to the old parent", [&] { p.SetParent(&r, true); }},
        {"the root above once more", [&] { r.SetLocalPosition({0, 3, 9}); }},
    };
    for (const Case& each : cases) {
      // A new mark for each entry keeps earlier changes out of the result. The child must first
      // report no change, which proves that the later true comes from this entry alone.
      const std::uint64_t mark = Transform::CurrentChangeMark();
      EXPECT_FALSE(c.ChangedSince(mark)) << each.what << (watched ? " (watched)" : "");
      each.change();
      EXPECT_TRUE(c.ChangedSince(mark)) << each.what << " reaches the child" << (watched ? " (watched)" : "");
      // Changes travel down, not up: the root reports one just for the two entries that move it.
      // "the new parent above" does not match the prefix, since it moves the other object.
      EXPECT_EQ(r.ChangedSince(mark), std::string(each.what).starts_with("the root above"))
          << each.what << " stays below the root";
    }
    // What moves no pose leaves no mark.
    const std::uint64_t mark = Transform::CurrentChangeMark();
    // Working out a world pose is a read, and reordering siblings moves nothing, so neither may
    // count as a change.
    c.Position();
    c.SetAsFirstSibling();
    EXPECT_FALSE(c.ChangedSince(mark));
  }

  // A rectangle's local position follows its anchors, pivot, size and its parent's rectangle.
  auto* panel = GameObject::Create<RectTransform>("panel");
  // The label's own values are never set below, so a change it reports can only have come down
  // from the panel.
  auto* label = GameObject::Create<RectTransform>("label", &panel->GetTransform());
  auto& rect = *RectTransform::Of(*panel);
  const std::vector<Case> rects = {
      {"anchor min", [&] { rect.SetAnchorMin({0, 0}); }},
      {"anchor max", [&] { rect.SetAnchorMax({1, 1}); }},
      {"anchors", [&] { rect.SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f}); }},
      {"pivot", [&] { rect.SetPivot({0, 1}); }},
      {"anchored position", [&] { rect.SetAnchoredPosition({5, 5}); }},
      {"anchored position 3D", [&] { rect.SetAnchoredPosition3D({5, 5, 1}); }},
      {"size delta", [&] { rect.SetSizeDelta({30, 40}); }},
      {"offset min", [&] { rect.SetOffsetMin({1, 1}); }},
      {"offset max", [&] { rect.SetOffsetMax({2, 2}); }},
      {"size", [&] { rect.SetSizeWithCurrentAnchors(0, 77); }},
  };
  for (const Case& each : rects) {
    const std::uint64_t before = Transform::CurrentChangeMark();
    each.change();
    EXPECT_TRUE(label->GetTransform().ChangedSince(before)) << each.what;
  }
}

TEST_F(SceneTest, AKeptWorldPoseIsTheFreshOneAfterEveryChangeUpTheHierarchy) {
  // A grandchild's pose read before and after each change, against the same hierarchy built
  // anew from the local poses (whose transforms have kept nothing): equal to the bit.
  auto* root = GameObject::Create("root");
  auto* parent = GameObject::Create("parent", &root->GetTransform());
  auto* child = GameObject::Create("child", &parent->GetTransform());
  auto* other = GameObject::Create("other");
  Transform& r = root->GetTransform();
  Transform& p = parent->GetTransform();
  Transform& c = child->GetTransform();
  r.SetLocalPosition({3, 1, -2});
  r.SetLocalRotation(AngleAxis(33, Vectors::Up));
  p.SetLocalPosition({0.3f, 0.7f, 5});
  p.SetLocalRotation(AngleAxis(-71, Normalized(Vector3{1, 2, 3})));
  // Uneven scale combined with rotations makes the order of scaling and turning matter, so a chain
  // combined in the wrong order gives a different result.
  p.SetLocalScale({1.5f, 0.5f, 2});
  c.SetLocalPosition({1, 2, 3});
  c.SetLocalRotation(AngleAxis(12, Vectors::Right));
  other->GetTransform().SetLocalPosition({-8, 0, 1});
  other->GetTransform().SetLocalRotation(AngleAxis(100, Vectors::Forward));

  // Rebuilds the chain above a transform and returns the copy of the transform itself. The walk
  // collects child, parent, root; the reversed loop then creates root, parent, child, because each
  // copy needs its parent to exist first. The result is never null, as the chain holds at least t.
  // The copies form a separate hierarchy and stay in the world until TearDown.
  auto fresh = [](const Transform& t) {
    std::vector<const Transform*> chain;
    for (const Transform* at = &t; at; at = at->Parent()) chain.push_back(at);
    Transform* above = nullptr;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      Transform& copy = GameObject::Create("copy", above)->GetTransform();
      copy.SetLocalPosition((*it)->LocalPosition());
      copy.SetLocalRotation((*it)->LocalRotation());
      copy.SetLocalScale((*it)->LocalScale());
      above = &copy;
    }
    return above;
  };
  auto expectFresh = [&](const std::string& what) {
    for (const Transform* t : {&c, &p}) {
      const Transform& copy = *fresh(*t);
      const Vector3 probe{0.25f, -4, 9};
      // Exact equality is meant here, without a tolerance: both sides start from the same local
      // values, so even a last-bit difference means the pose was worked out another way.
      EXPECT_EQ(t->Position(), copy.Position()) << what;
      EXPECT_EQ(t->Rotation(), copy.Rotation()) << what;
      EXPECT_EQ(t->LossyScale(), copy.LossyScale()) << what;
      EXPECT_EQ(t->LocalToWorldMatrix(), copy.LocalToWorldMatrix()) << what;
      EXPECT_EQ(t->TransformPoint(probe), copy.TransformPoint(probe)) << what;
      EXPECT_EQ(t->InverseTransformPoint(probe), copy.InverseTransformPoint(probe)) << what;
    }
  };
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // Each entry starts from the hierarchy the previous one left. "the new parent moved", for
  // example, affects the child only because the entry before it hung the parent under the other
  // object.
  const std::vector<Case> cases = {
      {"nothing", [] {}},
      {"the root moved", [&] { r.SetLocalPosition({9, 9, 9}); }},
      {"the root turned", [&] { r.Rotate({0, 20, 5}); }},
      {"the root scaled", [&] { r.SetLocalScale({2, 3, 4}); }},
      {"the parent moved in the world", [&] { p.SetPosition({1, 1, 1}); }},
      {"the child turned in the world", [&] { c.SetRotation(AngleAxis(5, Vectors::Up)); }},
      {"a new parent, world pose kept", [&] { p.SetParent(&other->GetTransform(), true); }},
      {"the new parent moved", [&] { other->GetTransform().Translate({0, 2, 0}); }},
      {"back under the root, local pose kept", [&] { p.SetParent(&r, false); }},
      {"the child alone under the world", [&] { c.SetParent(nullptr, true); }},
      {"the child under the parent again", [&] { c.SetParent(&p, false); }},
  };
  for (const Case& each : cases) {
    // This read matters as much as the one after the change. It gives the transforms a pose to
    // keep, and without it a stale pose could not show up, since everything would be worked out
    // for the first time afterwards.
    expectFresh(std::string("before: ") + each.what);
    each.change();
    expectFresh(each.what);
  }
}
