#pragma once
// The slot grid of the garage, its drag icon and its trash can. The player changes the garage
// only here: drag a car onto an empty slot to move it, onto an equal car to merge, onto another
// car to swap, onto the trash can to sell it for half its price; tap a gift box to open it. The
// grid grows with the player level and never shrinks.
#include <memory>
#include <string>
#include <vector>

#include "core/utility/object_pool.h"
#include "engine/math/types.h"
#include "garage/forms/garage_form_element.h"

namespace engine {
class Canvas;
class EmptyGraphic;
class Image;
class ParticleSystem;
class PointerEventData;
class RectTransform;
}  // namespace engine

namespace framework {
class GameEventArgs;
class JsonFieldReader;
class TemplateAsset;
}  // namespace framework

namespace game {

class CarMergeSlot;
class GameDataSystem;

class MergeController final : public GarageFormElement {
 public:
  struct LayoutConfig {
    int maxSlotCount = 0;
    int rowCount = 0;
    int columnCount = 0;
    void Read(framework::JsonFieldReader& r);
  };

  ~MergeController() override;
  /** The slots go with the garage while every object of its hierarchy is still there. */
  void OnDestroy() override;
  void Bind(framework::TemplateBinder& b) override;
  void OnInit() override;
  void OnOpen() override;
  void OnUpdate(float elapsed, float realElapsed) override;
  void OnClose(bool isShutdown) override;
  void OnDepthChanged(int depth) override;

  engine::RectTransform* IconsParentRectTrans() const { return iconsParentRectTrans; }
  engine::Canvas* DraggingImageCanvas() const { return draggingImageCanvas; }
  engine::RectTransform* TrashCanRootRectTrans() const { return trashCanRootRectTrans; }
  const std::vector<CarMergeSlot*>& AllSlots() const { return slots; }
  bool AllowDelete() const { return allowDelete; }
  void SetAllowDelete(bool value) { allowDelete = value; }
  bool AllowChangeCarSlot() const { return allowChangeCarSlot; }
  void SetAllowChangeCarSlot(bool value) { allowChangeCarSlot = value; }
  int RowCount() const { return rowCount; }
  int ColumnCount() const { return columnCount; }
  /** The slot being dragged, or nullptr. */
  CarMergeSlot* DraggingSlot() const { return draggingSlot; }
  bool IsDragIconShown() const;

  /** Every slot shakes: the garage is full. */
  void ShakeAllSlots();
  /** std::out_of_range for an index outside the grid. */
  CarMergeSlot* GetSlotIconOnSlotIndex(int index) const;
  bool ThereIsSlotIsMerging() const;

  /** The layout for n slots: the last config whose maxSlotCount is at most n. */
  static LayoutConfig FindLayout(const std::vector<LayoutConfig>& configs, int n);
  /** Anchored positions, from the grid area's top-left, of n slots in rows x columns. */
  static std::vector<engine::Vector2> ComputeSlotPositions(engine::Vector2 areaSize, int rows, int columns, int n,
                                                           float rowSpace, float columnSpace);

 private:
  void BuildSlots();
  /** Shows in the slot what the record holds there. */
  static void ShowRecordedCar(CarMergeSlot& slot, const GameDataSystem& data);
  void ApplyLayout(int n);
  void ApplyPositions();
  void GrowSlots(int n);
  void ApplyDepth();
  CarMergeSlot* TakeSlot();
  void ShowTrashCan(bool open);
  void OnSlotPointerDown(CarMergeSlot& slot, engine::PointerEventData& data);
  void OnSlotPointerUp(engine::PointerEventData& data);
  void DropDraggedCar(engine::Vector2 screenPoint);
  void SwapCars(CarMergeSlot& a, CarMergeSlot& b);
  void Recycle(CarMergeSlot& slot);
  void OnCarBought(const framework::GameEventArgs& e);
  void OnPlayerLevelUp(const framework::GameEventArgs& e);

  // Set in the template.
  std::string mergeIconTemplate;  // the slot view's template asset, "UI/Item/CarMergeSlot.prefab"
  engine::EmptyGraphic* rootBlock = nullptr;
  engine::RectTransform* iconsParentRectTrans = nullptr;
  int rowCount = 0, columnCount = 0, totalSlotCount = 0;
  float iconRowSpace = 250, iconColumnSpace = 240;
  engine::Image* trashCanOpenImage = nullptr;
  engine::Image* trashCanCloseImage = nullptr;
  engine::RectTransform* trashCanRootRectTrans = nullptr;
  std::vector<engine::ParticleSystem*> deleteCarFx;
  engine::RectTransform* draggingIconContainerRectTrans = nullptr;
  engine::Image* draggingCarIconImage = nullptr;
  engine::Canvas* draggingImageCanvas = nullptr;
  std::vector<LayoutConfig> layoutConfigs;

  // Run-time state.
  int uiDepth = 0;
  std::shared_ptr<framework::TemplateAsset> slotTemplate;
  std::unique_ptr<ObjectPool<CarMergeSlot*>> slotPool;
  CarMergeSlot* draggingSlot = nullptr;
  int draggingPointerId = -1;
  std::vector<CarMergeSlot*> slots;
  bool allowDelete = true;
  bool allowChangeCarSlot = true;
  bool subscribed = false;
  int layoutListener = 0;
  engine::Canvas* layoutCanvas = nullptr;
};

}  // namespace game
