/*
 * Carries the player's new place as a plain number in a pooled event, so handlers need no access
 * to the sender.
 */
#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** The player's place (1 = first) changed. Fired queued by MatchPlaceSystem. */
class LocalPlayerPlaceChangedEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::LocalPlayerPlaceChanged;
  int Id() const override { return EventId; }

  static LocalPlayerPlaceChangedEventArgs* Create(int place) {
    auto* e = framework::ReferencePool::Acquire<LocalPlayerPlaceChangedEventArgs>();
    e->place = place;
    return e;
  }
  // Places count from 1, so the 0 set here cannot be mistaken for a real place left from earlier
  // use.
  void Clear() override {
    place = 0;
  }

  int Place() const { return place; }

 private:
  int place = 0;
};

}  // namespace game
