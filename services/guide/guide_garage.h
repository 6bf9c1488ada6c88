#pragma once
// What the guide may touch in the garage while its form is open: the slot grid, the quick-buy
// button and the race button. The garage form hands this over through GuideTargets, so the
// lessons can lift a control above their cover without knowing the garage's classes.
#include "data/big_number/big_number_utility.h"

namespace engine {
class Button;
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

class GuideGarage {
 public:
  virtual ~GuideGarage() = default;

  /** Slot views in slot order. */
  virtual int SlotCount() const = 0;
  /** The level of the car a slot shows; 0 for an empty slot. */
  virtual int SlotCarLevel(int slot) const = 0;
  /** True when the slot holds a car that can be dragged now (not empty, wrapped or merging). */
  virtual bool SlotHoldsDraggableCar(int slot) const = 0;
  /** True while a slot plays a merge (the record holds the merged car already). */
  virtual bool AnySlotMerging() const = 0;
  /** The slot view's root rectangle, the part a lesson lifts. */
  virtual engine::RectTransform* SlotRoot(int slot) const = 0;
  virtual int SlotUIDepth(int slot) const = 0;
  /** Gives the slot view's own canvases the sorting of a new depth. */
  virtual void SetSlotDepth(int slot, int depth) = 0;
  /** Where the slot views live in the grid. */
  virtual engine::RectTransform* SlotsParent() const = 0;
  /** The canvas of the car icon that follows the finger during a drag. */
  virtual engine::Canvas* DragCanvas() const = 0;
  /** The grid's two switches: selling on the trash can, and moves and swaps. */
  virtual void SetAllowDelete(bool allow) = 0;
  virtual void SetAllowChangeCarSlot(bool allow) = 0;

  /** The quick-buy element: the rectangle a lesson lifts and its button. */
  virtual engine::RectTransform* QuickBuyRoot() const = 0;
  virtual engine::Button* QuickBuyButton() const = 0;
  virtual const BigInteger& QuickBuyPrice() const = 0;

  virtual engine::Button* RaceButton() const = 0;

 protected:
  GuideGarage() = default;
};

}  // namespace game
