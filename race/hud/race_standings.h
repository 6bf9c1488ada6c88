#pragma once
// What the race HUD and the results read about the running race: the player's place among the
// racers, how far the player and the leader are along the track, and the opponents with their
// names and countries in spawn order. The match systems answer by default; a test puts its own
// answers in place.
#include <optional>
#include <string>
#include <vector>

namespace game {

class RaceStandings {
 public:
  struct Opponent {
    /** Empty for an opponent that carries no name and country. */
    std::optional<std::string> name;
    std::string regionCode;
  };

  virtual ~RaceStandings() = default;
  /** The player's place, 1 = first. */
  virtual int Place() const = 0;
  /** Opponents and the player. */
  virtual int CarCount() const = 0;
  /** Share of the track behind the player (may pass 1 after the finish). */
  virtual float LocalPlayerProgress() const = 0;
  virtual float FirstPlaceProgress() const = 0;
  /** The opponents in spawn order: the last one led at the start. */
  virtual std::vector<Opponent> Opponents() const = 0;

  /** The standings of the running race (its placing system), or nullptr when no race is placing
   *  its cars. */
  static const RaceStandings* Current();
  /** Puts other standings in place of the match systems' (nullptr goes back to them). */
  static void SetOverride(const RaceStandings* standings) { override_ = standings; }

 private:
  static inline const RaceStandings* override_ = nullptr;
};

}  // namespace game
