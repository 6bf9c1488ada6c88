#pragma once
// A car's icon sprite, loaded by level for one image of the garage (a slot, a shop row, the
// preview, the quick-buy button). It holds at most one sprite: a new load releases the old one
// and cancels a load still on its way, and so does its destruction, so an icon never arrives at
// a view that has moved on or gone.
#include <functional>
#include <memory>

namespace game {

class SpriteAsset;

class CarIconLoader {
 public:
  using Arrived = std::function<void(const std::shared_ptr<SpriteAsset>&)>;

  CarIconLoader() = default;
  ~CarIconLoader() { Release(); }
  CarIconLoader(const CarIconLoader&) = delete;
  CarIconLoader& operator=(const CarIconLoader&) = delete;

  /** Releases the icon held and starts loading the icon of a car level; onArrived runs once it
   *  is there. False, with nothing loading, for a level without a vehicle row. */
  bool Load(int level, Arrived onArrived);
  /** Unloads the icon held and cancels a pending load; true when an icon was held, so the caller
   *  clears the images that showed it. */
  bool Release();

  const std::shared_ptr<SpriteAsset>& Sprite() const { return sprite; }
  bool IsLoading() const { return requestId >= 0; }

 private:
  std::shared_ptr<SpriteAsset> sprite;
  int requestId = -1;
};

}  // namespace game
