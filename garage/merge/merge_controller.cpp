/*
 * Keeps the grid of slot views in step with the garage record and turns pointer drags into changes
 * of that record. On init the slot template is loaded and one pooled view is taken for each
 * unlocked slot; opening subscribes to purchases, level-ups and canvas layout changes, and closing
 * undoes that. A press on a car stores the slot and the pointer id, updates move the drag icon
 * after that pointer, and its release picks a move, merge, swap or sale. These go to
 * VehicleEconomy first and to the views after. A view's position in slots equals its slot index,
 * which event handling and lookups rely on.
 */
#include "garage/merge/merge_controller.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

#include "core/assets/asset_path.h"
#include "core/events/car_bought_event_args.h"
#include "core/events/car_recycled_event_args.h"
#include "core/events/game_events.h"
#include "core/events/player_level_up_event_args.h"
#include "core/game_exception.h"
#include "core/ui/ui_utility.h"
#include "data/big_number/big_number_utility.h"
#include "data/vehicle_economy.h"
#include "data/game_data_system.h"
#include "data/table/vehicle_table.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/empty_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_event_system.h"
#include "framework/framework.h"
#include "framework/resource/resource_manager.h"
#include "framework/serialization/json_reader.h"
#include "framework/templates/template_asset.h"
#include "framework/templates/template_binder.h"
#include "garage/merge/car_merge_slot.h"
#include "services/audio/sound_sets.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"

namespace game {
namespace {
using engine::Vector2;
using engine::Vector3;
}  // namespace

void MergeController::LayoutConfig::Read(framework::JsonFieldReader& r) {
  // FindLayout uses this as a lower bound: the entry applies from this many slots upwards, until a
  // later entry takes over.
  r.Required("maxSlotCount", maxSlotCount);
  r.Required("rowCount", rowCount);
  r.Required("columnCount", columnCount);
}

// The template loaded in OnInit is handed back here. During shutdown the framework can be gone
// before the garage, so its existence is checked before it is asked for its resources.
MergeController::~MergeController() {
  // The slots are not touched here: by the time a destroyed garage is freed, its slots (objects of
  // their own in the same hierarchy) may have been freed before it.
  if (slotTemplate && framework::Framework::Exists()) framework::Framework::Get().Resources().UnloadAsset(slotTemplate);
}

// A garage destroyed before OnInit ran has no pool yet, hence the null check.
void MergeController::OnDestroy() {
  if (slotPool) slotPool->Dispose();
}

// The row, column and slot counts read here last only until ApplyLayout replaces them with those
// for the unlocked slots; the two spacings stay as read.
void MergeController::Bind(framework::TemplateBinder& b) {
  b.Required("mergeIconTemplate", mergeIconTemplate);
  b.Required("rootBlock", rootBlock);
  b.Required("iconsParentRectTrans", iconsParentRectTrans);
  b.Field("rowCount", rowCount);
  b.Field("columnCount", columnCount);
  b.Field("totalSlotCount", totalSlotCount);
  b.Field("iconRowSpace", iconRowSpace);
  b.Field("iconColumnSpace", iconColumnSpace);
  b.Required("trashCanOpenImage", trashCanOpenImage);
  b.Required("trashCanCloseImage", trashCanCloseImage);
  b.Required("trashCanRootRectTrans", trashCanRootRectTrans);
  b.Field("deleteCarFx", deleteCarFx);
  b.Required("draggingIconContainerRectTrans", draggingIconContainerRectTrans);
  b.Required("draggingCarIconImage", draggingCarIconImage);
  b.Required("draggingImageCanvas", draggingImageCanvas);
  b.Required("layoutConfigs", layoutConfigs);
}

void MergeController::OnInit() {
  // The slot view is a template of its own; the grid clones it as often as the garage needs.
  slotTemplate = framework::Framework::Get().Resources().LoadAssetNow<framework::TemplateAsset>(
      AssetPath::GetGameAsset(mergeIconTemplate));
  // The creator runs again whenever the pool needs another view, also long after init when the
  // grid grows. It reads slotTemplate and iconsParentRectTrans through this, so both must stay
  // valid for as long as slots can be taken.
  slotPool = std::make_unique<ObjectPool<CarMergeSlot*>>(
      [this]() -> CarMergeSlot* {
        framework::TemplateInstance instance = slotTemplate->Instantiate(iconsParentRectTrans);
        auto* slot = dynamic_cast<CarMergeSlot*>(instance.logic);
        // The template has already put its objects under the grid at this point, so they are
        // destroyed before the throw; otherwise a stray view would stay behind.
        if (!slot) {
          if (instance.root) engine::GameObject::Destroy(instance.root);
          throw GameException(fmt::format("{0} is not a CarMergeSlot template", mergeIconTemplate));
        }
        slot->Initialize();
        slot->SetCallbacks([this](CarMergeSlot& s, engine::PointerEventData& d) { OnSlotPointerDown(s, d); },
                           [this](engine::PointerEventData& d) { OnSlotPointerUp(d); });
        return slot;
      },
      [](CarMergeSlot*& slot) { slot->GetGameObject().SetActive(true); },
      [](CarMergeSlot*& slot) { slot->GetGameObject().SetActive(false); },
      [](CarMergeSlot*& slot) { engine::GameObject::Destroy(&slot->GetGameObject()); });
  BuildSlots();
}

// Without player data the grid stays empty; a later level-up then builds it through GrowSlots,
// which starts from however many views exist.
void MergeController::BuildSlots() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  const int n = data->UnlockedSlotCount();
  // Must come before the positions are computed, as it sets the row, column and slot counts they
  // are computed from.
  ApplyLayout(n);
  std::vector<Vector2> positions = ComputeSlotPositions(iconsParentRectTrans->Size(), rowCount, columnCount,
                                                        totalSlotCount, iconRowSpace, iconColumnSpace);
  for (int i = 0; i < n; ++i) {
    CarMergeSlot* slot = TakeSlot();
    // The index has to be set before ShowRecordedCar, which looks the car up by it. Filling slots
    // in index order is what makes slots[i] the view of slot i.
    slot->SetSlotIndex(i);
    if (i < static_cast<int>(positions.size())) slot->SetAnchoredPosition(positions[i]);
    ShowRecordedCar(*slot, *data);
    slots.push_back(slot);
  }
}

// The car is shown first and wrapped second, because SetAsGiftBox wraps the car already shown. It
// appears without the pop, since it is not a new arrival.
void MergeController::ShowRecordedCar(CarMergeSlot& slot, const GameDataSystem& data) {
  int level = 0;
  bool giftBox = false;
  if (data.TryGetSlotCar(slot.SlotIndex(), level, giftBox)) {
    slot.SpawnCar(level, false);
    if (giftBox) slot.SetAsGiftBox();
  } else {
    slot.Clear();
  }
}

CarMergeSlot* MergeController::TakeSlot() { return slotPool->Get(); }

// Searches from the back, so configs must be sorted by ascending maxSlotCount for the closest
// threshold to win. With thresholds 4, 6 and 9, n = 7 fails 9 and takes the entry for 6. An n
// below every threshold, or an empty list, throws.
MergeController::LayoutConfig MergeController::FindLayout(const std::vector<LayoutConfig>& configs, int n) {
  for (auto it = configs.rbegin(); it != configs.rend(); ++it)
    if (n >= it->maxSlotCount) return *it;
  throw GameException(fmt::format("无法查到 {0} 所对应的布局", n));
}

void MergeController::ApplyLayout(int n) {
  totalSlotCount = n;
  LayoutConfig layout = FindLayout(layoutConfigs, n);
  rowCount = layout.rowCount;
  columnCount = layout.columnCount;
}

// x runs right from the area's left edge and y is negative downwards from its top, with the rows
// as a block centred vertically. For a 960 x 600 area, 2 rows, 4 columns, n = 6 and spacings 250
// and 240, row 0 gets x = 120, 360, 600, 840 at y = -175, and row 1 holds two slots at x = 360 and
// 600, y = -425. At most rows * columns positions come back, so the result can be shorter than n.
std::vector<Vector2> MergeController::ComputeSlotPositions(Vector2 areaSize, int rows, int columns, int n,
                                                           float rowSpace, float columnSpace) {
  std::vector<Vector2> positions;
  positions.reserve(static_cast<std::size_t>(std::max(n, 0)));
  const float w = areaSize.x, h = areaSize.y;
  for (int i = 0; i < rows; ++i) {
    // Each row, a short last row included, is centred on its own slot count.
    const int inRow = std::min(columns, n - columns * i);
    for (int j = 0; j < columns; ++j) {
      const int index = j + columns * i;
      // Ends the current row only. Further rows stop here at once: with 3 rows of 4 and n = 6, the
      // last row has inRow = -2 but starts at index 8 and adds nothing.
      if (index >= n) break;
      float x = w / 2 - columnSpace * static_cast<float>(inRow - 1) / 2 + columnSpace * static_cast<float>(j);
      float y = rowSpace * static_cast<float>(rows - 1) / 2 - h / 2 - rowSpace * static_cast<float>(i);
      positions.push_back({x, y});
    }
  }
  return positions;
}

void MergeController::ApplyPositions() {
  std::vector<Vector2> positions = ComputeSlotPositions(iconsParentRectTrans->Size(), rowCount, columnCount,
                                                        totalSlotCount, iconRowSpace, iconColumnSpace);
  for (std::size_t i = 0; i < slots.size() && i < positions.size(); ++i) {
    // A view a guide has lifted out of the grid keeps its place above the guide's cover; the guide
    // puts it back in its grid place.
    if (slots[i]->GetTransform().Parent() != iconsParentRectTrans) continue;
    slots[i]->SetAnchoredPosition(positions[i]);
  }
}

// Resets what an earlier session may have left: the drag icon, the input block, the trash can and
// both permissions, so a restriction set through SetAllowDelete or SetAllowChangeCarSlot does not
// outlive a reopening.
void MergeController::OnOpen() {
  draggingCarIconImage->GetGameObject().SetActive(false);
  rootBlock->SetRaycastTarget(false);
  allowDelete = true;
  allowChangeCarSlot = true;
  ShowTrashCan(false);
  // The flag keeps a second OnOpen without a close between from subscribing twice.
  if (!subscribed) {
    GameEvents::Subscribe(CarBoughtEventArgs::EventId, this,
                          [this](const void*, const framework::GameEventArgs& e) { OnCarBought(e); });
    GameEvents::Subscribe(PlayerLevelUpEventArgs::EventId, this,
                          [this](const void*, const framework::GameEventArgs& e) { OnPlayerLevelUp(e); });
    subscribed = true;
  }
  // The grid area follows the screen's shape; the slots follow it when the canvas settles.
  layoutCanvas = iconsParentRectTrans->GetGameObject().GetComponentInParent<engine::Canvas>();
  if (layoutCanvas) layoutCanvas = layoutCanvas->RootCanvas();
  // A layoutListener of 0 means none is registered; OnClose relies on the same convention to
  // remove the listener once.
  if (layoutCanvas && layoutListener == 0) layoutListener = layoutCanvas->LayoutChanged().AddListener([this] { ApplyPositions(); });
  // The listener reports later changes only, so the present size is applied here.
  ApplyPositions();
}

void MergeController::OnClose(bool) {
  if (subscribed) {
    GameEvents::Unsubscribe(CarBoughtEventArgs::EventId, this);
    GameEvents::Unsubscribe(PlayerLevelUpEventArgs::EventId, this);
    subscribed = false;
  }
  if (layoutCanvas && layoutListener != 0) layoutCanvas->LayoutChanged().RemoveListener(layoutListener);
  layoutListener = 0;
  layoutCanvas = nullptr;
  // A drag cut short by the form closing leaves the car where it was.
  if (draggingSlot) {
    draggingSlot->EnableTransparency(false);
    for (CarMergeSlot* slot : slots) slot->EnableBaseHighlight(false);
    draggingSlot = nullptr;
    draggingPointerId = -1;
  }
}

void MergeController::OnDepthChanged(int depth) {
  uiDepth = depth;
  ApplyDepth();
}

// Needed again whenever views are added, as new ones have not been told the depth. At depth 100
// the drag icon sorts at 110 and the sale effects at 101, so the carried car is drawn above them.
void MergeController::ApplyDepth() {
  for (CarMergeSlot* slot : slots) slot->OnDepthChanged(uiDepth);
  draggingImageCanvas->SetOverrideSorting(true);
  draggingImageCanvas->SetSortingOrder(uiDepth + 10);
  for (engine::ParticleSystem* fx : deleteCarFx)
    if (fx) fx->sortingOrder = uiDepth + 1;
}

void MergeController::OnUpdate(float, float) {
  if (!draggingSlot) return;
  // Looked up by id so that another finger cannot pull the icon away. With no data for that
  // pointer the icon stays where it was; the drag itself ends only in OnSlotPointerUp or OnClose.
  const engine::PointerEventData* pointer = engine::UIEventSystem::Get().GetPointerData(draggingPointerId);
  if (!pointer) return;
  draggingCarIconImage->GetRectTransform()->SetAnchoredPosition(
      UIUtility::ScreenToLocalPoint(*draggingIconContainerRectTrans, pointer->position));
}

bool MergeController::IsDragIconShown() const { return draggingCarIconImage->GetGameObject().ActiveSelf(); }

void MergeController::ShowTrashCan(bool open) {
  trashCanOpenImage->GetGameObject().SetActive(open);
  trashCanCloseImage->GetGameObject().SetActive(!open);
}

void MergeController::OnSlotPointerDown(CarMergeSlot& slot, engine::PointerEventData& data) {
  // One drag at a time: a second finger is ignored until the first is done. Empty, merging and
  // gift box slots never start a drag.
  if (draggingSlot || slot.Status() != CarMergeSlotStatus::Car) return;
  rootBlock->SetRaycastTarget(true);
  ShowTrashCan(true);
  draggingSlot = &slot;
  draggingPointerId = data.pointerId;
  slot.EnableTransparency(true);
  // Size, place and sprite are set before the icon is activated, so it does not flash up with the
  // previous car or at the previous spot.
  engine::RectTransform* icon = draggingCarIconImage->GetRectTransform();
  icon->SetSizeDelta(slot.CarIconImageSize());
  icon->SetAnchoredPosition(UIUtility::ScreenToLocalPoint(*draggingIconContainerRectTrans, data.position));
  draggingCarIconImage->SetSprite(slot.CarSprite());
  draggingCarIconImage->GetGameObject().SetActive(true);
  for (CarMergeSlot* other : slots)
    if (other != &slot && other->Status() == CarMergeSlotStatus::Car && other->CarLevel() == slot.CarLevel())
      other->EnableBaseHighlight(true);
}

void MergeController::OnSlotPointerUp(engine::PointerEventData& data) {
  // The release of any finger other than the one that began the drag is ignored.
  if (!draggingSlot || data.pointerId != draggingPointerId) return;
  ShowTrashCan(false);
  CarMergeSlot* dragged = draggingSlot;
  // Runs while draggingSlot is still set, because it dereferences it. The cleanup below follows
  // whatever the outcome, including a drop that changes nothing.
  DropDraggedCar(data.position);
  rootBlock->SetRaycastTarget(false);
  dragged->EnableTransparency(false);
  draggingSlot = nullptr;
  draggingPointerId = -1;
  draggingCarIconImage->GetGameObject().SetActive(false);
}

// Returning without a change leaves the car in its slot. A slot under the point takes precedence
// over the trash can, which is tested only when no slot contains the point.
void MergeController::DropDraggedCar(Vector2 p) {
  CarMergeSlot& d = *draggingSlot;
  for (CarMergeSlot* slot : slots) slot->EnableBaseHighlight(false);
  CarMergeSlot* target = nullptr;
  for (CarMergeSlot* slot : slots)
    if (slot->IsContainPoint(p)) {
      target = slot;
      break;
    }
  if (target) {
    const CarMergeSlotStatus status = target->Status();
    if (target == &d || status == CarMergeSlotStatus::Merging || status == CarMergeSlotStatus::GiftBox) return;
    if (status == CarMergeSlotStatus::Empty) {
      if (!allowChangeCarSlot) return;
      // The level is read from the dragged view before that view is cleared. This branch and swaps
      // need allowChangeCarSlot; merges do not.
      VehicleEconomy::MoveCar(d.SlotIndex(), target->SlotIndex());
      target->SpawnCar(d.CarLevel(), false);
      d.Clear();
      return;
    }
    // Equal cars at the top level have nothing to merge into, so they fall through to SwapCars,
    // which leaves them alone.
    if (target->CarLevel() == d.CarLevel() && d.CarLevel() < VehicleTable::MaxCarLevel()) {
      // The record holds the merged car from the drop on; the slot's animation only shows it.
      if (VehicleEconomy::MergeCars(d.SlotIndex(), target->SlotIndex()) == 0) return;
      d.Clear();
      target->MergeToUpgrade();
      return;
    }
    SwapCars(d, *target);
    return;
  }
  if (allowDelete && engine::RectTransformUtility::RectangleContainsScreenPoint(*trashCanRootRectTrans, p)) Recycle(d);
}

// Both levels are copied first, since showing the new car in one view replaces the level the other
// still has to receive.
void MergeController::SwapCars(CarMergeSlot& a, CarMergeSlot& b) {
  if (!allowChangeCarSlot) return;
  const int levelA = a.CarLevel();
  const int levelB = b.CarLevel();
  // Two equal top cars swap into the same picture: nothing to do.
  if (levelA == levelB) return;
  VehicleEconomy::SwapCars(a.SlotIndex(), b.SlotIndex());
  a.SpawnCar(levelB, false);
  b.SpawnCar(levelA, false);
}

// Index and level are taken before the slot is cleared, because the event sent afterwards still
// has to name the car that was sold.
void MergeController::Recycle(CarMergeSlot& slot) {
  const int slotIndex = slot.SlotIndex();
  const int level = slot.CarLevel();
  VehicleEconomy::SellCar(slotIndex);
  slot.Clear();
  GameEvents::Fire(this, CarRecycledEventArgs::Create(level, slotIndex));
  for (engine::ParticleSystem* fx : deleteCarFx)
    if (fx) fx->Play(true);
  SoundSets::PlayMainSound(GarageSound::CarSold);
  engine::Transform& can = *trashCanRootRectTrans;
  // A punch from a sale just before may still be running. It is stopped and the can set upright,
  // so that the new swing does not start from a tilted angle and quick sales do not add up.
  tween::KillTweensOf(&can);
  can.SetLocalRotation(glm::identity<engine::Quaternion>());
  tween::DoPunchRotation(can, Vector3(0, 0, 30), 1.0f, 6, 1.0f);
}

void MergeController::ShakeAllSlots() {
  for (CarMergeSlot* slot : slots) slot->DoShake();
}

// A negative index has to be caught before the cast, which would turn it into a huge unsigned
// number.
CarMergeSlot* MergeController::GetSlotIconOnSlotIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(slots.size()))
    throw std::out_of_range(fmt::format("slot index {0} is outside the {1} slots of the garage", index, slots.size()));
  return slots[static_cast<std::size_t>(index)];
}

bool MergeController::ThereIsSlotIsMerging() const {
  return std::any_of(slots.begin(), slots.end(),
                     [](const CarMergeSlot* s) { return s->Status() == CarMergeSlotStatus::Merging; });
}

// The views are changed here, not the record. Events for a slot outside the current grid are
// ignored, as are purchase types without a case below.
void MergeController::OnCarBought(const framework::GameEventArgs& e) {
  const auto* bought = EventAs<CarBoughtEventArgs>(e);
  if (!bought || bought->Slot() < 0 || bought->Slot() >= static_cast<int>(slots.size())) return;
  CarMergeSlot* slot = slots[static_cast<std::size_t>(bought->Slot())];
  switch (bought->GetPurchaseType()) {
    case PurchaseType::QuickPurchase:
      slot->SpawnCar(bought->Level(), true);
      slot->PlayArrivalSparkle();
      break;
    // Airdropped cars are announced as shop purchases and drop in wrapped as well.
    case PurchaseType::PurchaseInShop: slot->SpawnGiftBoxOnSlot(bought->Level()); break;
    default: break;
  }
}

// Reacts only when the unlocked count differs from the views: 6 views and 8 unlocked slots add
// two, while equal counts do nothing. Fewer unlocked slots than views is treated as an error, as
// no path here removes a view.
void MergeController::OnPlayerLevelUp(const framework::GameEventArgs& e) {
  const auto* levelUp = EventAs<PlayerLevelUpEventArgs>(e);
  GameDataSystem* data = GameDataSystem::Get();
  if (!levelUp || !data) return;
  const int n = data->UnlockedSlotCount();
  if (static_cast<int>(slots.size()) < n) {
    GrowSlots(n);
  } else if (static_cast<int>(slots.size()) > n) {
    throw GameException(
        fmt::format("不应该会出现车位减少的情况 player level:{0}, total slot count: {1}", levelUp->Level(), n));
  }
}

// Existing views are placed again too, because a larger count can select another row and column
// layout and shift every slot. Their cars are left as shown; only new views are filled from the
// record.
void MergeController::GrowSlots(int n) {
  ApplyLayout(n);
  std::vector<Vector2> positions = ComputeSlotPositions(iconsParentRectTrans->Size(), rowCount, columnCount,
                                                        totalSlotCount, iconRowSpace, iconColumnSpace);
  for (int i = 0; i < n; ++i) {
    // When the layout has fewer cells than n, the surplus views go to the origin: 2 rows of 4 with
    // n = 9 gives 8 positions, and the ninth view lands at 0, 0.
    const Vector2 position = i < static_cast<int>(positions.size()) ? positions[i] : Vector2{0, 0};
    if (i < static_cast<int>(slots.size())) {
      // A guide may have lifted the view out of the grid.
      CarMergeSlot* slot = slots[static_cast<std::size_t>(i)];
      slot->GetTransform().SetParent(iconsParentRectTrans, false);
      slot->SetAnchoredPosition(position);
      continue;
    }
    CarMergeSlot* slot = TakeSlot();
    slot->SetSlotIndex(i);
    slot->SetAnchoredPosition(position);
    if (GameDataSystem* data = GameDataSystem::Get())
      ShowRecordedCar(*slot, *data);
    else
      slot->Clear();
    slots.push_back(slot);
  }
  ApplyDepth();
}

}  // namespace game
