#include "engine/core/random.h"

#include <cmath>

namespace engine {
namespace {
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t SplitMix32(std::uint32_t& x) {
  std::uint32_t z = (x += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

// A float in [-1, 1] on a grid of 2^24 steps: exact in float, so identical everywhere.
float SignedUnit(Random& random) {
  return static_cast<float>(random.NextUInt() >> 8) * (2.0f / 16777215.0f) - 1.0f;
}
}  // namespace

Random& Random::Global() {
  static Random global(0);
  return global;
}

void Random::Seed(std::uint32_t seed) {
  std::uint32_t x = seed;
  for (auto& word : state.s) word = SplitMix32(x);
  // splitmix32 never yields four zero words in a row, but guard the all-zero state regardless.
  if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) state.s[0] = 1;
}

void Random::SetState(const State& value) {
  state = value;
  if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) state.s[0] = 1;
}

std::uint32_t Random::NextUInt() {
  std::uint32_t* s = state.s;
  std::uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
  std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Lemire's multiply-and-reject: unbiased, with at most a rare extra draw.
  std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
  std::uint32_t low = static_cast<std::uint32_t>(m);
  if (low < span) {
    std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(NextUInt()) * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(m >> 32));
}

float Random::Value() { return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f); }

float Random::Range(float min, float maxInclusive) {
  float t = Value();
  float result = min + (maxInclusive - min) * t;
  // Rounding could step a hair outside the ends; keep the promise of the range.
  float lo = min < maxInclusive ? min : maxInclusive, hi = min < maxInclusive ? maxInclusive : min;
  return result < lo ? lo : (result > hi ? hi : result);
}

Vector3 Random::InsideUnitSphere() {
  for (;;) {
    Vector3 p{SignedUnit(*this), SignedUnit(*this), SignedUnit(*this)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

Vector3 Random::OnUnitSphere() {
  for (;;) {
    Vector3 p{SignedUnit(*this), SignedUnit(*this), SignedUnit(*this)};
    float sqr = p.x * p.x + p.y * p.y + p.z * p.z;
    if (sqr <= 1.0f && sqr > 1e-6f) return p / std::sqrt(sqr);
  }
}

Vector2 Random::InsideUnitCircle() {
  for (;;) {
    Vector2 p{SignedUnit(*this), SignedUnit(*this)};
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

Quaternion Random::RotationUniform() {
  // A point uniform in the 4-ball, pushed onto its surface, is a uniform unit quaternion.
  for (;;) {
    float w = SignedUnit(*this), x = SignedUnit(*this), y = SignedUnit(*this), z = SignedUnit(*this);
    float sqr = w * w + x * x + y * y + z * z;
    if (sqr <= 1.0f && sqr > 1e-6f) {
      float inv = 1.0f / std::sqrt(sqr);
      return Quaternion(w * inv, x * inv, y * inv, z * inv);
    }
  }
}

}  // namespace engine
