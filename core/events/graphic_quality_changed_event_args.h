#pragma once
#include "core/events/game_event_id.h"
#include "core/types/graphic_quality.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** The graphic quality was written. Fired queued by GameDataSystem. */
class GraphicQualityChangedEventArgs final
    : public framework::PooledEventArgs<GraphicQualityChangedEventArgs, GameEventId::GraphicQualityChanged,
                                        GraphicQuality> {
 public:
  GraphicQuality Quality() const { return Field<0>(); }
};

}  // namespace game
