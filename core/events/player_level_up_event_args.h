#pragma once
#include <gmpxx.h>
#include <utility>

#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** The player reached a new level; experience is what is left after it. Fired queued,
 *  once per level gained. */
class PlayerLevelUpEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::PlayerLevelUp;
  int Id() const override { return EventId; }

  static PlayerLevelUpEventArgs* Create(int level, mpz_class experience) {
    auto* e = framework::ReferencePool::Acquire<PlayerLevelUpEventArgs>();
    e->level = level;
    e->experience = std::move(experience);
    return e;
  }
  void Clear() override {
    level = 0;
    experience = 0;
  }

  int Level() const { return level; }
  const mpz_class& Experience() const { return experience; }

 private:
  int level = 0;
  mpz_class experience;
};

}  // namespace game
