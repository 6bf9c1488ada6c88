#pragma once
// The game's one source of randomness. The generator is our own (xoshiro128**, seeded through
// splitmix32) and every draw is built from integer steps and correctly rounded float operations,
// so a seed gives the same run on every platform and compiler.
#include <cstdint>

#include "engine/math/types.h"

namespace engine {

class Random {
 public:
  struct State {
    std::uint32_t s[4];
    bool operator==(const State&) const = default;
  };

  /** A generator with its own stream, for subsystems that must not disturb the global one. */
  explicit Random(std::uint32_t seed = 0) { Seed(seed); }

  /** The generator every game choice goes through (seeded by --seed). */
  static Random& Global();
  /** Reseeds the global generator. */
  static void InitState(std::uint32_t seed) { Global().Seed(seed); }

  void Seed(std::uint32_t seed);
  State GetState() const { return state; }
  void SetState(const State& value);

  /** Next raw 32-bit number of the stream. */
  std::uint32_t NextUInt();
  /** Uniform integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive. */
  int Range(int minInclusive, int maxExclusive);
  /** Uniform float in [min, maxInclusive] (either order). */
  float Range(float min, float maxInclusive);
  /** Uniform float in [0, 1], both ends included. */
  float Value();
  Vector3 InsideUnitSphere();
  Vector3 OnUnitSphere();
  Vector2 InsideUnitCircle();
  /** A rotation drawn uniformly from all rotations. */
  Quaternion RotationUniform();

 private:
  State state{};
};

}  // namespace engine
