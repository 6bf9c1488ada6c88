#include <gtest/gtest.h>

#include "engine/engine.h"

using namespace engine;

namespace {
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
  child->GetTransform().SetLocalPosition({0, 0, 1});
  Vector3 p = child->GetTransform().Position();
  EXPECT_NEAR(p.x, 11, 1e-5);  // forward of a parent turned right by 90 degrees is +x
  EXPECT_NEAR(p.z, 0, 1e-5);
  child->GetTransform().SetParent(nullptr, true);
  EXPECT_NEAR(child->GetTransform().LocalPosition().x, 11, 1e-5);
}

TEST_F(SceneTest, EnableAndDisableFollowHierarchyAndDestroy) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", &parent->GetTransform());
  auto& counter = child->AddComponent<Counter>();
  EXPECT_EQ(counter.enables, 1);
  parent->SetActive(false);
  EXPECT_EQ(counter.disables, 1);
  World::Get().UpdateBehaviours();
  EXPECT_EQ(counter.updates, 0);
  parent->SetActive(true);
  World::Get().UpdateBehaviours();
  EXPECT_EQ(counter.updates, 1);
  GameObject::Destroy(parent);
  EXPECT_EQ(counter.destroys, 1);
  EXPECT_TRUE(child->IsDestroyed());
  World::Get().FlushDestroyed();
  EXPECT_EQ(World::Get().ObjectCount(), 0u);
}

// A hierarchy destroyed in one frame is freed in the order its objects were made, whatever the
// standard library: a component freed with the parent still finds the children made after it.
TEST_F(SceneTest, DestroyedObjectsAreFreedInTheOrderTheyWereMade) {
  struct Witness : Component {
    std::vector<std::string>* freed = nullptr;
    std::string name;
    ~Witness() override { freed->push_back(name); }
  };
  std::vector<std::string> freed;
  auto* parent = GameObject::Create("parent");
  GameObject* children[3] = {};
  for (int i = 0; i < 3; ++i) children[i] = GameObject::Create("child", &parent->GetTransform());
  auto add = [&](GameObject* o, std::string name) {
    auto& w = o->AddComponent<Witness>();
    w.freed = &freed;
    w.name = std::move(name);
  };
  add(parent, "parent");
  for (int i = 0; i < 3; ++i) add(children[i], "child " + std::to_string(i));
  GameObject::Destroy(parent);
  World::Get().FlushDestroyed();
  EXPECT_EQ(freed, (std::vector<std::string>{"parent", "child 0", "child 1", "child 2"}));
}

TEST_F(SceneTest, EulerRoundTripAndSiblingOrder) {
  Vector3 e = QuaternionToEuler(EulerToQuaternion({30, 45, 60}));
  EXPECT_NEAR(e.x, 30, 1e-3);
  EXPECT_NEAR(e.y, 45, 1e-3);
  EXPECT_NEAR(e.z, 60, 1e-3);
  auto* root = GameObject::Create("root");
  auto* a = GameObject::Create("a", &root->GetTransform());
  auto* b = GameObject::Create("b", &root->GetTransform());
  b->GetTransform().SetAsFirstSibling();
  EXPECT_EQ(b->GetTransform().GetSiblingIndex(), 0);
  EXPECT_EQ(a->GetTransform().GetSiblingIndex(), 1);
  EXPECT_EQ(root->GetTransform().Find("a"), &a->GetTransform());
  EXPECT_EQ(World::Get().Find("root/b"), b);
}
