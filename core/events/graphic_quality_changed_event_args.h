#pragma once
#include "core/events/game_event_id.h"
#include "core/types/graphic_quality.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** The graphic quality was written. Fired queued by GameDataSystem. */
class GraphicQualityChangedEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::GraphicQualityChanged;
  int Id() const override { return EventId; }

  static GraphicQualityChangedEventArgs* Create(GraphicQuality quality) {
    auto* e = framework::ReferencePool::Acquire<GraphicQualityChangedEventArgs>();
    e->quality = quality;
    return e;
  }
  void Clear() override {
    quality = GraphicQuality::High;
  }

  GraphicQuality Quality() const { return quality; }

 private:
  GraphicQuality quality = GraphicQuality::High;
};

}  // namespace game
