/*
 * Answers questions about the garage's slots and buttons by forwarding them to the main form's
 * merge grid and quick-buy button. Nothing is cached: each call goes through the form again, so
 * answers follow the current state. The slot queries share one lookup that checks the index, and a
 * missing grid, slot or button yields null, 0 or false instead of a failure.
 */
#include "garage/forms/garage_guide_targets.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "garage/forms/car_merge_main_form.h"
#include "garage/forms/quick_buy_button.h"
#include "garage/merge/car_merge_slot.h"
#include "garage/merge/merge_controller.h"

namespace game {

// The one place where a slot index is checked. With 12 slots, 0 to 11 are valid, while -1 and 12
// give null; the negative test comes before the cast to an unsigned index.
CarMergeSlot* GarageGuideTargets::Slot(int slot) const {
  const MergeController* grid = form.MergeController();
  if (!grid || slot < 0 || slot >= static_cast<int>(grid->AllSlots().size())) return nullptr;
  return grid->AllSlots()[static_cast<std::size_t>(slot)];
}

int GarageGuideTargets::SlotCount() const {
  const MergeController* grid = form.MergeController();
  return grid ? static_cast<int>(grid->AllSlots().size()) : 0;
}

// A level of 0 also stands for an index outside the grid.
int GarageGuideTargets::SlotCarLevel(int slot) const {
  const CarMergeSlot* view = Slot(slot);
  return view ? view->CarLevel() : 0;
}

// A slot in the Merging state does not count, even though a merge is going on in it.
bool GarageGuideTargets::SlotHoldsDraggableCar(int slot) const {
  const CarMergeSlot* view = Slot(slot);
  return view && view->Status() == CarMergeSlotStatus::Car;
}

// Without a grid SlotCount is 0, so the loop is skipped and the answer is false.
bool GarageGuideTargets::AnySlotMerging() const {
  for (int slot = 0; slot < SlotCount(); ++slot)
    if (const CarMergeSlot* view = Slot(slot); view && view->Status() == CarMergeSlotStatus::Merging) return true;
  return false;
}

engine::RectTransform* GarageGuideTargets::SlotRoot(int slot) const {
  const CarMergeSlot* view = Slot(slot);
  return view ? view->RootRectTrans() : nullptr;
}

int GarageGuideTargets::SlotUIDepth(int slot) const {
  const CarMergeSlot* view = Slot(slot);
  return view ? view->UIDepth() : 0;
}

// Keeps no record of the former depth; a caller that wants to restore it must read SlotUIDepth
// first.
void GarageGuideTargets::SetSlotDepth(int slot, int depth) {
  if (CarMergeSlot* view = Slot(slot)) view->OnDepthChanged(depth);
}

engine::RectTransform* GarageGuideTargets::SlotsParent() const {
  const MergeController* grid = form.MergeController();
  return grid ? grid->IconsParentRectTrans() : nullptr;
}

engine::Canvas* GarageGuideTargets::DragCanvas() const {
  const MergeController* grid = form.MergeController();
  return grid ? grid->DraggingImageCanvas() : nullptr;
}

void GarageGuideTargets::SetAllowDelete(bool allow) {
  // The form is held as const, yet its getter returns a non-const grid, so the setting reaches the
  // real controller.
  if (MergeController* grid = form.MergeController()) grid->SetAllowDelete(allow);
}

void GarageGuideTargets::SetAllowChangeCarSlot(bool allow) {
  if (MergeController* grid = form.MergeController()) grid->SetAllowChangeCarSlot(allow);
}

engine::RectTransform* GarageGuideTargets::QuickBuyRoot() const {
  // The game:: prefix is needed because this class has a method of the same name, which hides the
  // type.
  const game::QuickBuyButton* quickBuy = form.QuickBuyButton();
  return quickBuy ? quickBuy->GetGameObject().GetTransformAs<engine::RectTransform>() : nullptr;
}

engine::Button* GarageGuideTargets::QuickBuyButton() const {
  const game::QuickBuyButton* quickBuy = form.QuickBuyButton();
  return quickBuy ? quickBuy->Button() : nullptr;
}

const BigInteger& GarageGuideTargets::QuickBuyPrice() const {
  // The method returns a reference, so the fallback needs static lifetime; a plain local would
  // dangle.
  static const BigInteger none = 0;
  const game::QuickBuyButton* quickBuy = form.QuickBuyButton();
  return quickBuy ? quickBuy->CurrentCarPrice() : none;
}

engine::Button* GarageGuideTargets::RaceButton() const { return form.RaceButton(); }

}  // namespace game
