#pragma once
// A tiny chiptune synthesiser: oscillators with envelopes and pitch slides, noise for drums and
// crashes, mixed into one mono buffer. Everything is computed from fixed seeds, so the build
// writes the same sound files every time.
#include <cstdint>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Voice {
  Wave wave = Wave::Square;
  float frequency = 440;
  /** The pitch the note slides to by its end; 0 keeps the pitch. */
  float slideTo = 0;
  float volume = 0.3f;
  float attack = 0.005f;
  float decay = 0.05f;
  /** Level held after the decay, as a share of volume. */
  float sustain = 0.7f;
  float release = 0.05f;
  /** Square duty cycle. */
  float duty = 0.5f;
  /** Vibrato depth in semitones (a 6 Hz wobble). */
  float vibrato = 0;
  /** One-pole low-pass on noise, 0..1 (1 lets everything through). */
  float brightness = 1;
};

class Synth {
 public:
  Synth(float seconds, int sampleRate, bool loop);

  /** Adds a note from start for length seconds (the release follows); a looping buffer wraps
   *  what runs past its end round to the start, so the loop joins without a click. */
  void Note(float start, float length, const Voice& voice);
  /** Equal-tempered pitch of a MIDI note number (69 = A 440 Hz). */
  static float Midi(float note);

  /** Scales the mix so its loudest sample is at peak. */
  void Normalize(float peak);
  const std::vector<float>& Samples() const { return samples; }
  int SampleRate() const { return rate; }

 private:
  std::vector<float> samples;
  int rate;
  bool loop;
  std::uint32_t noiseState = 0x1234567u;
};

}  // namespace soundgen
