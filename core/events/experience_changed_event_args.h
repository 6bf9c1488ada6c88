#pragma once
#include <gmpxx.h>
#include <utility>

#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** Experience grew without reaching a new level. Fired queued by GameDataSystem. */
class ExperienceChangedEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::ExperienceChanged;
  int Id() const override { return EventId; }

  static ExperienceChangedEventArgs* Create(mpz_class experience) {
    auto* e = framework::ReferencePool::Acquire<ExperienceChangedEventArgs>();
    e->experience = std::move(experience);
    return e;
  }
  void Clear() override {
    experience = 0;
  }

  const mpz_class& Experience() const { return experience; }

 private:
  mpz_class experience;
};

}  // namespace game
