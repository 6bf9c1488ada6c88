/*
 * Mixes notes into one mono buffer whose length is fixed at construction. Note adds to what is
 * there and does not limit the sum, so Normalize belongs after the last note. The noise state
 * carries on from note to note, so the order of calls affects how noise sounds, yet the same calls
 * give the same samples.
 */
#include "art/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

Synth::Synth(float seconds, int sampleRate, bool looping)
    : samples(static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sampleRate))), 0.0f),
      rate(sampleRate),
      loop(looping) {}

// Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880.
float Synth::Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

void Synth::Note(float start, float length, const Voice& v) {
  const float dt = 1.0f / static_cast<float>(rate);
  const float total = length + v.release;
  const auto count = static_cast<std::size_t>(total * static_cast<float>(rate));
  const auto first = static_cast<long>(std::lround(start * static_cast<float>(rate)));
  double phase = 0;
  float lowpass = 0, held = 0;
  for (std::size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) * dt;
    float u = std::min(1.0f, t / std::max(length, 1e-4f));
    // Slides by equal ratios, as pitch is heard: halfway from 1400 to 700 is about 990, not 1050.
    float freq = v.slideTo > 0 ? v.frequency * std::pow(v.slideTo / v.frequency, u) : v.frequency;
    if (v.vibrato > 0) freq *= std::pow(2.0f, v.vibrato * std::sin(2 * std::numbers::pi_v<float> * 6 * t) / 12.0f);
    // Summing up the phase keeps the wave unbroken while the pitch changes.
    phase += static_cast<double>(freq * dt);
    float p = static_cast<float>(phase - std::floor(phase));
    float s = 0;
    switch (v.wave) {
      case Wave::Sine: s = std::sin(2 * std::numbers::pi_v<float> * p); break;
      case Wave::Square: s = p < v.duty ? 1.0f : -1.0f; break;
      case Wave::Triangle: s = 4 * std::abs(p - 0.5f) - 1; break;
      case Wave::Saw: s = 2 * p - 1; break;
      case Wave::Noise: {
        // A new random level each period of the note's pitch gives pitched, crunchy noise.
        if (p < static_cast<float>(freq * dt) || i == 0) {
          noiseState = noiseState * 1664525u + 1013904223u;
          held = static_cast<float>(noiseState >> 8) / static_cast<float>(1u << 24) * 2 - 1;
        }
        lowpass += (held - lowpass) * v.brightness;
        s = lowpass;
        break;
      }
    }
    float env;
    if (t < v.attack) env = t / v.attack;
    else if (t < v.attack + v.decay) env = 1 - (1 - v.sustain) * (t - v.attack) / v.decay;
    else if (t < length) env = v.sustain;
    else env = v.sustain * std::max(0.0f, 1 - (t - length) / std::max(v.release, 1e-4f));
    long at = first + static_cast<long>(i);
    auto n = static_cast<long>(samples.size());
    // The remainder of a negative number is negative in C++, so n is added before the second one.
    if (loop) at = ((at % n) + n) % n;
    else if (at < 0 || at >= n) continue;
    samples[static_cast<std::size_t>(at)] += s * env * v.volume;
  }
}

void Synth::Normalize(float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // A silent buffer stays as it is instead of dividing by zero.
  if (loudest <= 0) return;
  for (float& s : samples) s *= peak / loudest;
}

}  // namespace soundgen
