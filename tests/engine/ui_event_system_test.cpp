/*
 * Drives the UI event system with made-up pointer events and checks which objects react and in
 * what order. Tests build canvases and boxes placed by screen pixel, send Down, Move, Up or Cancel
 * for a pointer id, and compare a log of "object:event" strings or a click count. Each event is
 * matched to the graphic in front at that point, and then to the nearest object at or above it
 * that handles that kind of event. The event system and the world are shared by the tests, so the
 * fixture resets both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

using namespace engine;

namespace {
// Records every pointer event it receives as "<object>:<event>".
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler,
                  IDropHandler {
  // The log is borrowed, not owned. It belongs to the fixture, which outlives the components
  // because TearDown clears the world first.
  explicit Recorder(std::vector<std::string>* log) : log(log) {}
  void Note(const char* what) { log->push_back(GetGameObject().Name() + ":" + what); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  // Names the dragged object too, so an entry reads "bin:drop car". This relies on pointerDrag
  // still being set when the drop is delivered.
  void OnDrop(PointerEventData& d) override { Note(("drop " + d.pointerDrag->Name()).c_str()); }
  std::vector<std::string>* log;
};

class UIEventSystemTest : public ::testing::Test {
 protected:
  // One test raises the drag threshold to 1000, so it is put back to 10 before every test.
  void SetUp() override {
    Screen::SetSize(540, 960);  // half the reference: one canvas unit is half a pixel
    UIEventSystem::Get().Reset();
    UIEventSystem::Get().SetDragThreshold(10);
  }
  // Pointer state refers to objects in the world, so it is reset while they still exist.
  void TearDown() override {
    UIEventSystem::Get().Reset();
    World::Get().Clear();
  }

  GameObject* MakeCanvas(const char* name, int order) {
    auto* o = GameObject::Create<RectTransform>(name);
    o->AddComponent<Canvas>().SetSortingOrder(order);
    o->AddComponent<CanvasScaler>();
    return o;
  }
  // A box of the given canvas-unit size whose centre is at a screen pixel (canvas is 540x960 px).
  GameObject* MakeBox(const char* name, GameObject* parent, Vector2 screenCentre, Vector2 size, bool image = true) {
    // Sizes are in canvas units but positions in pixels: a size of 200 covers 100 pixels on this
    // screen.
    auto* o = GameObject::Create<RectTransform>(name, &parent->GetTransform());
    auto* r = RectTransform::Of(*o);
    r->SetSizeDelta(size);
    Vector2 parentCentreOnScreen = RectTransformUtility::GetScreenRect(*RectTransform::Of(*parent)).Center();
    // Pixels per unit is the parent's width on screen over its width in units, here 540 / 1080 =
    // 0.5. A parent of zero width would make this useless.
    float pixelsPerUnit = RectTransformUtility::GetScreenRect(*RectTransform::Of(*parent)).width /
                          RectTransform::Of(*parent)->GetRect().width;
    // The offset is taken from the parent's centre. For a box at pixel (100, 100) on the canvas,
    // (100 - 270, 100 - 480) / 0.5 gives (-340, -760) units.
    r->SetAnchoredPosition((screenCentre - parentCentreOnScreen) / pixelsPerUnit);
    if (image) o->AddComponent<Image>();
    return o;
  }
  static void Send(int id, PointerPhase phase, Vector2 p) { UIEventSystem::Get().ProcessPointer({id, phase, p}); }
  // Both events land on the same pixel with no move between them, so a tap cannot turn into a
  // drag.
  static void Tap(Vector2 p, int id = 0) {
    Send(id, PointerPhase::Down, p);
    Send(id, PointerPhase::Up, p);
  }
  std::vector<std::string> log;
};
}  // namespace

TEST_F(UIEventSystemTest, RaycastOrderFollowsSortingOrderThenDrawOrder) {
  auto* low = MakeCanvas("low", 0);
  auto* high = MakeCanvas("high", 5);  // later in the hierarchy and higher order
  auto* first = MakeBox("first", high, {270, 480}, {200, 200});
  MakeBox("second", high, {270, 480}, {200, 200});  // later sibling draws on top
  auto* under = MakeBox("under", low, {270, 480}, {400, 400});
  auto* badge = MakeBox("badge", under, {270, 480}, {50, 50});
  badge->AddComponent<Canvas>().SetSortingOrder(9);  // nested but not overriding: draws with "low"

  auto names = [] {
    std::vector<std::string> out;
    for (const auto& r : UIEventSystem::Get().RaycastAll({270, 480})) out.push_back(r.gameObject->Name());
    return out;
  };
  // Front to back: the canvas with order 5 comes first, its later child ahead of the earlier one.
  // The badge's own order of 9 has no effect yet, so it is only ahead of its parent.
  EXPECT_EQ(names(), (std::vector<std::string>{"second", "first", "badge", "under"}));

  // With overriding on, the badge's 9 counts by itself and beats the 5 of "high".
  badge->GetComponent<Canvas>()->SetOverrideSorting(true);
  first->GetComponent<Image>()->SetColor(Colors::Clear);  // transparent still catches pointers
  // Child 1 of "high" is the box "second"; an inactive object drops out of the raycast.
  high->GetTransform().GetChild(1)->GetGameObject().SetActive(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"badge", "first", "under"}));

  // Now nothing under "high" can be hit, so its lower order changes nothing in the list.
  first->GetComponent<Image>()->SetRaycastTarget(false);
  high->GetComponent<Canvas>()->SetSortingOrder(-1);
  EXPECT_EQ(names(), (std::vector<std::string>{"badge", "under"}));
  // "under" spans x 170 to 370 and y 380 to 580, so this point misses it. The canvases do cover
  // the point but have no image, and so are not hit.
  EXPECT_TRUE(UIEventSystem::Get().RaycastAll({100, 100}).empty());
}

TEST_F(UIEventSystemTest, ClippedPartOfAScrolledListIsNotHit) {
  auto* canvas = MakeCanvas("canvas", 0);
  // Made without an image, the viewport clips its children but is no raycast target itself.
  auto* viewport = MakeBox("viewport", canvas, {270, 480}, {400, 200}, false);  // 200 x 100 px
  viewport->AddComponent<RectMask2D>();
  auto* row = MakeBox("row", viewport, {270, 520}, {400, 200});  // sticks out 60 px above
  Rect clip;
  ASSERT_TRUE(row->GetComponent<Image>()->GetClipRect(clip));
  // The clip is the viewport's own rectangle in pixels: 270 - 100 = 170 and 480 - 50 = 430, sized
  // 200 x 100. The row covers y 470 to 570 and the viewport 430 to 530, so (270, 520) is in both
  // while (270, 560) is in the clipped part of the row.
  EXPECT_EQ(clip, (Rect{170, 430, 200, 100}));
  EXPECT_EQ(UIEventSystem::Get().RaycastFirst({270, 520}).gameObject, row);
  EXPECT_FALSE(UIEventSystem::Get().RaycastFirst({270, 560}).IsValid());
}

TEST_F(UIEventSystemTest, EventsGoToTheNearestHandlerAbove) {
  auto* canvas = MakeCanvas("canvas", 0);
  auto* slot = MakeBox("slot", canvas, {270, 480}, {200, 200});
  slot->AddComponent<Recorder>(&log);
  auto* icon = MakeBox("icon", slot, {270, 480}, {100, 100});
  auto* level = MakeBox("level", icon, {270, 480}, {50, 50});

  // The ray hits "level", which has no handler, and neither has "icon", so all three events climb
  // to the slot.
  Tap({270, 480});
  EXPECT_EQ(log, (std::vector<std::string>{"slot:down", "slot:up", "slot:click"}));
  EXPECT_EQ(ExecuteEvents::GetEventHandler<IDropHandler>(level), slot);

  // A trigger on the icon catches every kind, even those it has no callback for.
  log.clear();
  auto& trigger = icon->AddComponent<EventTrigger>();
  int downs = 0;
  trigger.AddEntry(EventTriggerType::PointerDown, [&](PointerEventData& d) {
    ++downs;
    // The handler sits on the icon, but the raycast result still names the object that was really
    // hit.
    EXPECT_EQ(d.pointerPressRaycast.gameObject, level);
  });
  Tap({270, 480});
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(log.empty());
  // Removing the entries is not enough to let events pass, since a trigger catches kinds it has no
  // callback for; disabling it is what counts.
  trigger.Clear();
  trigger.SetEnabled(false);  // a disabled handler lets events through again
  Tap({270, 480});
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(UIEventSystemTest, MovingPastTheThresholdTurnsAPressIntoADragWithoutClick) {
  auto* canvas = MakeCanvas("canvas", 0);
  // The button takes presses and clicks but not drags, so a press on the item goes to the button
  // while a drag starting there goes to the list.
  auto* list = MakeBox("list", canvas, {270, 480}, {800, 800});
  list->AddComponent<Recorder>(&log);
  auto* item = MakeBox("item", list, {270, 480}, {200, 200});
  auto& button = item->AddComponent<Button>();
  int clicks = 0;
  button.OnClick().AddListener([&] { ++clicks; });

  // 9 px is within the threshold: still a click, and the list never hears of a drag.
  Send(0, PointerPhase::Down, {270, 480});
  Send(0, PointerPhase::Move, {279, 480});
  Send(0, PointerPhase::Up, {279, 480});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.empty());

  Send(0, PointerPhase::Down, {270, 480});
  EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Pressed);
  // 12 pixels is past the threshold of 10. This one move gives both "begin" and the first "drag",
  // and it takes the press away from the button.
  Send(0, PointerPhase::Move, {270, 492});
  Send(0, PointerPhase::Move, {270, 500});
  EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Highlighted);  // released by the drag
  Send(0, PointerPhase::Up, {270, 500});
  EXPECT_EQ(clicks, 1);
  // The list logs no "down" or "up", as those belonged to the button. It also receives its own
  // drop: the pointer is still over it, and it is the nearest drop handler there.
  EXPECT_EQ(log, (std::vector<std::string>{"list:begin", "list:drag", "list:drag", "list:drop list", "list:end"}));

  // A press released off the button is no click either.
  Send(0, PointerPhase::Down, {270, 480});
  // Raised after the press, the threshold still applies to the next move. The pointer travels
  // about 479 pixels, so no drag begins and the missing click is due only to the place of release.
  UIEventSystem::Get().SetDragThreshold(1000);
  Send(0, PointerPhase::Move, {500, 900});
  Send(0, PointerPhase::Up, {500, 900});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventSystemTest, DraggedObjectIsDroppedOnTheHandlerUnderThePointer) {
  auto* canvas = MakeCanvas("canvas", 0);
  auto* car = MakeBox("car", canvas, {100, 100}, {100, 100});
  car->AddComponent<Recorder>(&log);
  auto* bin = MakeBox("bin", canvas, {400, 800}, {100, 100});
  bin->AddComponent<Recorder>(&log);
  MakeBox("binIcon", bin, {400, 800}, {50, 50});

  Send(0, PointerPhase::Down, {100, 100});
  Send(0, PointerPhase::Move, {250, 450});
  Send(0, PointerPhase::Move, {400, 800});
  Send(0, PointerPhase::Up, {400, 800});
  // Press and drag share one target here, so the car keeps its press until release instead of
  // losing it when the drag begins. The release order is up, drop, end. The icon on the bin has no
  // handler, so the drop climbs to the bin.
  EXPECT_EQ(log, (std::vector<std::string>{"car:down", "car:begin", "car:drag", "car:drag", "car:up",
                                           "bin:drop car", "car:end"}));

  log.clear();
  Send(0, PointerPhase::Down, {100, 100});
  Send(0, PointerPhase::Move, {300, 300});
  Send(0, PointerPhase::Up, {300, 300});  // over nothing: no drop
  EXPECT_EQ(log, (std::vector<std::string>{"car:down", "car:begin", "car:drag", "car:up", "car:end"}));
}

TEST_F(UIEventSystemTest, CanvasGroupsFadeLockAndLetPointersThrough) {
  auto* canvas = MakeCanvas("canvas", 0);
  auto* button = MakeBox("button", canvas, {270, 480}, {200, 200});
  auto& b = button->AddComponent<Button>();
  int clicks = 0;
  b.OnClick().AddListener([&] { ++clicks; });
  auto* overlay = MakeBox("overlay", canvas, {270, 480}, {400, 400});
  auto& outer = overlay->AddComponent<CanvasGroup>();
  auto* inner = MakeBox("inner", overlay, {270, 480}, {100, 100});
  auto& innerGroup = inner->AddComponent<CanvasGroup>();
  outer.SetAlpha(0.5f);
  innerGroup.SetAlpha(0.5f);
  inner->GetComponent<Image>()->SetColor({1, 1, 1, 0.8f});
  // Alphas multiply up the hierarchy: 0.8 for the image times 0.5 for each of the two groups is
  // 0.2.
  EXPECT_NEAR(inner->GetComponent<Image>()->EffectiveColor().a, 0.2f, 1e-6);

  Tap({270, 480});
  EXPECT_EQ(clicks, 0);  // the overlay blocks
  // The inner group still blocks by its own setting, but a parent group that lets pointers through
  // overrules it, so the tap reaches the button.
  outer.SetBlocksRaycasts(false);
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);
  innerGroup.SetIgnoreParentGroups(true);  // the inner panel blocks again, at full group alpha
  // Only the inner group counts now: 0.8 * 0.5 = 0.4.
  EXPECT_NEAR(inner->GetComponent<Image>()->EffectiveColor().a, 0.4f, 1e-6);
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);

  // A locked button still takes the press, so nothing behind it reacts, but does not click.
  inner->SetActive(false);
  auto& lock = button->AddComponent<CanvasGroup>();
  lock.SetInteractable(false);
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(b.CurrentSelectionState(), SelectionState::Disabled);
  lock.SetInteractable(true);
  Tap({270, 480});
  EXPECT_EQ(clicks, 2);
}

TEST_F(UIEventSystemTest, TwoPointersAreTrackedApart) {
  auto* canvas = MakeCanvas("canvas", 0);
  auto* stick = MakeBox("stick", canvas, {135, 300}, {500, 500});
  stick->AddComponent<Recorder>(&log);
  auto* pause = MakeBox("pause", canvas, {450, 900}, {100, 100});
  auto& button = pause->AddComponent<Button>();
  int clicks = 0;
  button.OnClick().AddListener([&] { ++clicks; });

  Send(0, PointerPhase::Down, {135, 300});
  // 25 pixels is past the threshold, so pointer 0 is dragging before pointer 1 comes down.
  Send(0, PointerPhase::Move, {160, 300});
  Send(1, PointerPhase::Down, {450, 900});
  Send(0, PointerPhase::Move, {180, 300});
  Send(1, PointerPhase::Up, {450, 900});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(UIEventSystem::Get().IsPointerPressed(0));
  // A lifted finger is over nothing, while pointer 0 still rests on the stick, which is why the
  // call without an id below is true.
  EXPECT_FALSE(UIEventSystem::Get().IsPointerOverGameObject(1));
  EXPECT_TRUE(UIEventSystem::Get().IsPointerOverGameObject());
  Send(0, PointerPhase::Move, {200, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"stick:down", "stick:begin", "stick:drag", "stick:drag", "stick:drag"}));

  // Losing focus ends the drag with pointer-up and end-drag, and clicks nothing.
  log.clear();
  UIEventSystem::Get().ReleaseAllPointers();
  // Unlike a normal release, this sends no drop.
  EXPECT_EQ(log, (std::vector<std::string>{"stick:up", "stick:end"}));
  EXPECT_FALSE(UIEventSystem::Get().IsPointerPressed(0));
}

TEST_F(UIEventSystemTest, CancelEndsAPressWithoutClickAndDestroyedTargetsAreForgotten) {
  auto* canvas = MakeCanvas("canvas", 0);
  auto* box = MakeBox("box", canvas, {270, 480}, {200, 200});
  box->AddComponent<Recorder>(&log);
  Send(3, PointerPhase::Down, {270, 480});
  Send(3, PointerPhase::Cancel, {270, 480});
  EXPECT_EQ(log, (std::vector<std::string>{"box:down", "box:up"}));

  // The pressed object goes away mid-press, and its memory with it.
  Send(3, PointerPhase::Down, {270, 480});
  GameObject::Destroy(box);
  // Destroy alone leaves the memory in place. The flush frees it, so the event system must have
  // let go of the box by now.
  World::Get().FlushDestroyed();
  const PointerEventData* data = UIEventSystem::Get().GetPointerData(3);
  // The record for pointer 3 outlives its target; only the object references in it become null.
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->pointerPress, nullptr);
  EXPECT_EQ(data->pointerEnter, nullptr);
  Send(3, PointerPhase::Move, {280, 480});
  Send(3, PointerPhase::Up, {280, 480});
  // Down and up from the cancelled press plus the second down: nothing is delivered after the box
  // is gone.
  EXPECT_EQ(log.size(), 3u);
}

namespace {
// Kept apart from Recorder so that hover events do not show up in the logs of the other tests.
struct HoverRecorder : Component, IPointerEnterHandler, IPointerExitHandler {
  explicit HoverRecorder(std::vector<std::string>* log) : log(log) {}
  void OnPointerEnter(PointerEventData&) override { log->push_back(GetGameObject().Name() + ":enter"); }
  void OnPointerExit(PointerEventData&) override { log->push_back(GetGameObject().Name() + ":exit"); }
  std::vector<std::string>* log;
};
}  // namespace

TEST_F(UIEventSystemTest, HoverEntersAndExitsOnlyBelowTheCommonParent) {
  auto* canvas = MakeCanvas("canvas", 0);
  auto* panel = MakeBox("panel", canvas, {270, 480}, {800, 400});
  auto* left = MakeBox("left", panel, {170, 480}, {200, 200});
  auto* right = MakeBox("right", panel, {370, 480}, {200, 200});
  for (GameObject* o : {panel, left, right}) o->AddComponent<HoverRecorder>(&log);

  Send(0, PointerPhase::Move, {170, 480});
  Send(0, PointerPhase::Move, {370, 480});
  Send(0, PointerPhase::Move, {270, 400});  // the panel only
  // Entering runs from the hit object upwards, so left comes before panel. Going from left to
  // right leaves and enters only those two, because the panel is above both; moving onto the bare
  // panel just exits right.
  EXPECT_EQ(log, (std::vector<std::string>{"left:enter", "panel:enter", "left:exit", "right:enter", "right:exit"}));
  log.clear();
  Send(0, PointerPhase::Down, {370, 480});
  Send(0, PointerPhase::Up, {370, 480});  // a lifted finger hovers nothing
  // The pointer was already over the panel, so the press enters only right. Lifting the finger
  // then exits the whole chain, innermost first.
  EXPECT_EQ(log, (std::vector<std::string>{"right:enter", "right:exit", "panel:exit"}));
}
