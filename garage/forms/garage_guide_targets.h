#pragma once
// The garage's controls as the tutorial sees them: the slot grid, quick-buy and race. The garage
// form registers them with GuideTargets while it is open.
#include "services/guide/guide_garage.h"

namespace game {

class CarMergeMainForm;
class CarMergeSlot;

class GarageGuideTargets final : public GuideGarage {
 public:
  explicit GarageGuideTargets(const CarMergeMainForm& form) : form(form) {}

  int SlotCount() const override;
  int SlotCarLevel(int slot) const override;
  bool SlotHoldsDraggableCar(int slot) const override;
  bool AnySlotMerging() const override;
  engine::RectTransform* SlotRoot(int slot) const override;
  int SlotUIDepth(int slot) const override;
  void SetSlotDepth(int slot, int depth) override;
  engine::RectTransform* SlotsParent() const override;
  engine::Canvas* DragCanvas() const override;
  void SetAllowDelete(bool allow) override;
  void SetAllowChangeCarSlot(bool allow) override;
  engine::RectTransform* QuickBuyRoot() const override;
  engine::Button* QuickBuyButton() const override;
  const BigInteger& QuickBuyPrice() const override;
  engine::Button* RaceButton() const override;

 private:
  CarMergeSlot* Slot(int slot) const;

  const CarMergeMainForm& form;
};

}  // namespace game
