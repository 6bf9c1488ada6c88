// Active flags, canvas roots and the groups above a control are cached between changes of the
// hierarchy; every kind of change must show at once, callbacks in the middle of a change included.
#include <gtest/gtest.h>

#include "engine/engine.h"

using namespace engine;

namespace {
class HierarchyCacheTest : public ::testing::Test {
 protected:
  void TearDown() override { World::Get().Clear(); }
};

// Asks its button during its own OnEnable, while the activation is still going down the tree.
struct AsksDuringEnable : Behaviour {
  // Null until the test fills it in, which happens after the component is added; OnEnable asks
  // nothing before that.
  Button* button = nullptr;
  bool sawInteractable = false;
  void OnEnable() override {
    if (button) sawInteractable = button->IsInteractable();
  }
};
}  // namespace

TEST_F(HierarchyCacheTest, ActiveInHierarchyFollowsActivationAndMoves) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  auto* child = GameObject::Create("child", &a->GetTransform());
  auto* grandchild = GameObject::Create("grandchild", &child->GetTransform());
  // Only the top object's own flag changes; the grandchild must learn of it through two levels.
  // Each check also reads the flag before the next change, giving the cache a value that would go
  // stale.
  a->SetActive(false);
  EXPECT_FALSE(grandchild->ActiveInHierarchy());
  auto* bornInactive = GameObject::Create("late", &child->GetTransform());
  EXPECT_FALSE(bornInactive->ActiveInHierarchy());
  // Moving the child carries its whole subtree under an active parent, including the object
  // created while inactive.
  child->GetTransform().SetParent(&b->GetTransform());
  EXPECT_TRUE(grandchild->ActiveInHierarchy());
  EXPECT_TRUE(bornInactive->ActiveInHierarchy());
  b->SetActive(false);
  EXPECT_FALSE(grandchild->ActiveInHierarchy());
  b->SetActive(true);
  grandchild->SetActive(false);
  // An object's own flag works downwards only and leaves its parent active.
  EXPECT_TRUE(child->ActiveInHierarchy());
  EXPECT_FALSE(grandchild->ActiveInHierarchy());
}

TEST_F(HierarchyCacheTest, AControlSeesEveryChangeOfTheGroupsAboveIt) {
  auto* root = GameObject::Create<RectTransform>("root");
  root->AddComponent<Canvas>();
  auto* panel = GameObject::Create<RectTransform>("panel", &root->GetTransform());
  auto* other = GameObject::Create<RectTransform>("other", &root->GetTransform());
  auto* control = GameObject::Create<RectTransform>("control", &panel->GetTransform());
  auto& button = control->AddComponent<Button>();
  // Asked before any group exists, so that adding one has an earlier answer to overturn.
  EXPECT_TRUE(button.IsInteractable());

  auto& group = panel->AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  EXPECT_FALSE(button.IsInteractable());
  // A disabled group no longer blocks the controls below it, though its own setting is still
  // false.
  group.SetEnabled(false);
  EXPECT_TRUE(button.IsInteractable());
  group.SetEnabled(true);
  EXPECT_FALSE(button.IsInteractable());
  // The other panel has no group above it, so the move alone frees the button, and moving back
  // blocks it again.
  control->GetTransform().SetParent(&other->GetTransform());
  EXPECT_TRUE(button.IsInteractable());
  control->GetTransform().SetParent(&panel->GetTransform());
  EXPECT_FALSE(button.IsInteractable());
  // Removing the component must count at once, without waiting for a flush.
  panel->RemoveComponent(&group);
  EXPECT_TRUE(button.IsInteractable());
}

TEST_F(HierarchyCacheTest, ACallbackDuringAnActivationSeesTheWholeNewState) {
  auto* root = GameObject::Create<RectTransform>("root");
  root->AddComponent<Canvas>();
  auto* panel = GameObject::Create<RectTransform>("panel", &root->GetTransform());
  auto& asker = panel->AddComponent<AsksDuringEnable>();
  auto* control = GameObject::Create<RectTransform>("control", &panel->GetTransform());
  auto& button = control->AddComponent<Button>();
  asker.button = &button;
  panel->SetActive(false);
  // This read stores the inactive answer, which the activation on the next line has to discard
  // before the first callback runs.
  EXPECT_FALSE(button.IsInteractable());
  panel->SetActive(true);
  // The panel's callback ran before the control's own; it still saw the control active.
  EXPECT_TRUE(asker.sawInteractable);
  EXPECT_TRUE(button.IsInteractable());
}

TEST_F(HierarchyCacheTest, ACanvasFindsItsNewRootAfterAMove) {
  auto* first = GameObject::Create<RectTransform>("first");
  auto& firstCanvas = first->AddComponent<Canvas>();
  auto* second = GameObject::Create<RectTransform>("second");
  auto& secondCanvas = second->AddComponent<Canvas>();
  auto* nested = GameObject::Create<RectTransform>("nested", &first->GetTransform());
  auto& nestedCanvas = nested->AddComponent<Canvas>();
  // The root is the topmost enabled canvas above the nested one.
  EXPECT_EQ(nestedCanvas.RootCanvas(), &firstCanvas);
  nested->GetTransform().SetParent(&second->GetTransform());
  EXPECT_EQ(nestedCanvas.RootCanvas(), &secondCanvas);
  // No object moves here: disabling the outer canvas is enough to make the nested one its own
  // root.
  secondCanvas.SetEnabled(false);
  EXPECT_EQ(nestedCanvas.RootCanvas(), &nestedCanvas);
}
