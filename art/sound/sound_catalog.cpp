/*
 * Holds the recipes for the game's sounds, each a function that builds a Synth from scratch. A
 * recipe sets the buffer length, shapes a few Voice values with the helpers Tone, Held, Pitched
 * and Melody, adds them with Note, and calls Normalize as its last step. Notes add up in the
 * buffer, so volumes within a recipe matter relative to each other, while Normalize sets the final
 * loudness. SoundCatalog pairs names with recipes, and no sound is computed until its recipe is
 * called.
 */
#include "art/sound/sound_catalog.h"

#include <array>

namespace soundgen {

namespace {
// Samples per second for all recipes; a pitch above half of this, 11025 Hz, cannot be represented.
constexpr int Rate = 22050;

// Fields not set here keep the Voice defaults, such as a 5 ms attack and a sustain of 0.7, until
// the caller changes them.
Voice Tone(Wave wave, float freq, float volume, float release = 0.05f) {
  Voice v;
  v.wave = wave;
  v.frequency = freq;
  v.volume = volume;
  v.release = release;
  return v;
}

/** A tone at full level from the first to the last sample: the voice of a seamless loop. */
Voice Held(Wave wave, float freq, float volume) {
  // With no release the note lasts exactly its length, so a one-second note fills a one-second
  // loop without overlapping its own start.
  Voice v = Tone(wave, freq, volume, 0);
  v.attack = 0;
  v.decay = 0;
  v.sustain = 1;
  return v;
}

// Takes a MIDI note number where Tone takes hertz.
Voice Pitched(Wave wave, float midi, float volume, float release = 0.05f) {
  return Tone(wave, Synth::Midi(midi), volume, release);
}

/** Notes one after another: {midi, beats} with 0 as a rest. */
void Melody(Synth& s, float start, float beat, std::initializer_list<std::pair<float, float>> notes, Voice v) {
  float t = start;
  for (auto [midi, beats] : notes) {
    // A rest plays nothing but still moves the time on below.
    if (midi > 0) {
      // v is a copy, so the caller's voice keeps its pitch; the pitch it came in with is not
      // heard.
      v.frequency = Synth::Midi(midi);
      // Sounds for nine tenths of its slot; the release then fills the gap and may ring on under
      // the next note.
      s.Note(t, beat * beats * 0.9f, v);
    }
    t += beat * beats;
  }
}

Synth Click() {
  Synth s(0.08f, Rate, false);
  Voice v = Tone(Wave::Square, 1400, 0.5f, 0.02f);
  // Falls one octave within 30 ms, which makes the blip sound like a press rather than a note.
  v.slideTo = 700;
  v.decay = 0.03f;
  v.sustain = 0.2f;
  s.Note(0, 0.03f, v);
  s.Normalize(0.7f);
  return s;
}

Synth Coin() {
  Synth s(0.4f, Rate, false);
  Voice v = Pitched(Wave::Square, 83, 0.35f, 0.2f);
  v.duty = 0.25f;
  s.Note(0, 0.06f, v);
  // Five semitones up, from about 988 to 1319 Hz. The second note starts as the first enters its
  // release, so the two ring together.
  v.frequency = Synth::Midi(88);
  s.Note(0.06f, 0.12f, v);
  s.Normalize(0.7f);
  return s;
}

Synth Tick() {
  Synth s(0.04f, Rate, false);
  Voice v = Tone(Wave::Noise, 6000, 0.5f, 0.01f);
  v.decay = 0.02f;
  // Without a sustain level the sound is just attack and decay, silent after 25 ms.
  v.sustain = 0;
  s.Note(0, 0.02f, v);
  s.Normalize(0.5f);
  return s;
}

Synth GiftOpen() {
  Synth s(0.7f, Rate, false);
  Voice pop = Tone(Wave::Noise, 3000, 0.4f, 0.05f);
  pop.brightness = 0.5f;
  pop.decay = 0.05f;
  pop.sustain = 0;
  s.Note(0, 0.06f, pop);
  Voice v = Pitched(Wave::Triangle, 72, 0.4f, 0.15f);
  // Starts at 0.05 s, while the pop is still fading. The last note begins at 0.29 s and its
  // release ends near 0.66 s, inside the 0.7 s buffer.
  Melody(s, 0.05f, 0.08f, {{72, 1}, {76, 1}, {79, 1}, {84, 3}}, v);
  s.Normalize(0.75f);
  return s;
}

Synth Merge() {
  Synth s(0.8f, Rate, false);
  Voice whoosh = Tone(Wave::Noise, 2000, 0.25f, 0.05f);
  // For noise the frequency is how often a new random level is drawn, so this slide makes the hiss
  // finer as it goes.
  whoosh.slideTo = 8000;
  whoosh.brightness = 0.3f;
  s.Note(0, 0.2f, whoosh);
  Voice chime = Pitched(Wave::Sine, 84, 0.5f, 0.45f);
  chime.decay = 0.2f;
  chime.sustain = 0.4f;
  // Enters just before the whoosh ends at 0.2 s, so the two sounds join; the next chime is seven
  // semitones higher.
  s.Note(0.18f, 0.1f, chime);
  chime.frequency = Synth::Midi(91);
  s.Note(0.24f, 0.12f, chime);
  Voice sparkle = Pitched(Wave::Square, 96, 0.12f, 0.2f);
  sparkle.duty = 0.125f;
  s.Note(0.3f, 0.05f, sparkle);
  s.Normalize(0.8f);
  return s;
}

Synth Sold() {
  Synth s(0.55f, Rate, false);
  Voice v = Pitched(Wave::Square, 79, 0.3f, 0.08f);
  v.duty = 0.25f;
  // The notes start at 0, 0.07 and 0.14 s; the ching below enters at 0.22 s, within the last
  // note's two beats.
  Melody(s, 0, 0.07f, {{79, 1}, {76, 1}, {84, 2}}, v);
  Voice ching = Pitched(Wave::Triangle, 96, 0.25f, 0.25f);
  s.Note(0.22f, 0.05f, ching);
  s.Normalize(0.75f);
  return s;
}

Synth Purchase() {
  Synth s(0.5f, Rate, false);
  Voice v = Pitched(Wave::Square, 72, 0.3f, 0.1f);
  v.duty = 0.25f;
  // Climbs a full octave, 72 to 84, and is over after about 0.33 s.
  Melody(s, 0, 0.06f, {{72, 1}, {79, 1}, {84, 2}}, v);
  s.Normalize(0.75f);
  return s;
}

Synth GarageFull() {
  Synth s(0.4f, Rate, false);
  Voice v = Pitched(Wave::Square, 52, 0.35f, 0.05f);
  v.duty = 0.4f;
  s.Note(0, 0.12f, v);
  // Drops five semitones where Coin rises five, which sets the refusal apart from the reward.
  v.frequency = Synth::Midi(47);
  s.Note(0.16f, 0.16f, v);
  s.Normalize(0.7f);
  return s;
}

// The notes are not fitted to seconds, so the caller has to leave room: CarUnlock has 9 beats of
// 0.11 s, or 0.99 s, in a 1.3 s buffer.
Synth Fanfare(float seconds, std::initializer_list<std::pair<float, float>> notes, float beat) {
  Synth s(seconds, Rate, false);
  Voice lead = Pitched(Wave::Square, 72, 0.3f, 0.2f);
  lead.duty = 0.25f;
  lead.vibrato = 0.15f;
  Melody(s, 0, beat, notes, lead);
  // A bass on the first and last chord gives the jingle a body.
  Voice bass = Pitched(Wave::Triangle, 48, 0.4f, 0.3f);
  s.Note(0, beat * 2, bass);
  bass.frequency = Synth::Midi(55);
  // Placed by share of the clip, not by beat: in a 1.3 s clip it starts at 0.715 s and holds for
  // 0.39 s.
  s.Note(seconds * 0.55f, seconds * 0.3f, bass);
  s.Normalize(0.8f);
  return s;
}

Synth Whoosh() {
  Synth s(0.9f, Rate, false);
  Voice v = Tone(Wave::Noise, 800, 0.5f, 0.3f);
  // The slide is complete when the 0.5 s length ends, so the 0.3 s release fades at the final
  // pitch.
  v.slideTo = 9000;
  v.attack = 0.15f;
  v.brightness = 0.25f;
  s.Note(0, 0.5f, v);
  Voice rise = Tone(Wave::Saw, 200, 0.12f, 0.2f);
  rise.slideTo = 900;
  s.Note(0, 0.5f, rise);
  s.Normalize(0.8f);
  return s;
}

Synth Land() {
  Synth s(0.5f, Rate, false);
  Voice thud = Tone(Wave::Sine, 140, 0.8f, 0.15f);
  // A fast fall to a very low pitch is heard as weight hitting the ground.
  thud.slideTo = 45;
  thud.decay = 0.1f;
  thud.sustain = 0.3f;
  s.Note(0, 0.2f, thud);
  Voice dust = Tone(Wave::Noise, 1500, 0.3f, 0.15f);
  dust.brightness = 0.2f;
  dust.sustain = 0.2f;
  s.Note(0, 0.1f, dust);
  s.Normalize(0.85f);
  return s;
}

// A pitch below 1 gives a heavier hit: 0.8 brings the noise from 5000 to 4000 and the body from
// 110 to 88 Hz.
Synth Crash(float pitch, float seconds) {
  Synth s(seconds, Rate, false);
  // The release grows with the clip, so the noise fades out before the end: 0.1 + 0.36 s in a 0.6
  // s clip.
  Voice bang = Tone(Wave::Noise, 5000 * pitch, 0.7f, seconds * 0.6f);
  bang.decay = 0.08f;
  bang.sustain = 0.35f;
  bang.brightness = 0.6f;
  s.Note(0, 0.1f, bang);
  Voice body = Tone(Wave::Sine, 110 * pitch, 0.7f, 0.2f);
  // Not scaled by pitch: each crash ends on the same low thump.
  body.slideTo = 40;
  s.Note(0, 0.18f, body);
  Voice metal = Tone(Wave::Square, 900 * pitch, 0.12f, 0.25f);
  metal.slideTo = 500 * pitch;
  metal.duty = 0.15f;
  s.Note(0.02f, 0.12f, metal);
  s.Normalize(0.9f);
  return s;
}

Synth EngineLoop() {
  // Frequencies with whole cycles per second, so the one-second loop joins seamlessly.
  Synth s(1.0f, Rate, true);
  Voice rumble = Held(Wave::Saw, 55, 0.35f);
  s.Note(0, 1.0f, rumble);
  // An octave above the rumble, so both waves line up twice in every rumble cycle.
  Voice growl = Held(Wave::Square, 110, 0.15f);
  growl.duty = 0.3f;
  s.Note(0, 1.0f, growl);
  // Firing pulses: a short noise tick eight times a second.
  Voice pulse = Tone(Wave::Noise, 900, 0.12f, 0.02f);
  pulse.decay = 0.04f;
  pulse.sustain = 0;
  pulse.brightness = 0.3f;
  // Sixteen pulses, 62.5 ms apart. Each is silent after 45 ms, so they stay separate, and the last
  // one ends before the loop point.
  for (int i = 0; i < 16; ++i) s.Note(static_cast<float>(i) / 16.0f, 0.03f, pulse);
  s.Normalize(0.6f);
  return s;
}

Synth SkidLoop() {
  Synth s(1.0f, Rate, true);
  Voice squeal = Held(Wave::Noise, 7000, 0.4f);
  squeal.brightness = 0.7f;
  s.Note(0, 1.0f, squeal);
  Voice tone = Held(Wave::Triangle, 1200, 0.15f);
  // Sways by 0.4 semitone either way, roughly between 1173 and 1228 Hz.
  tone.vibrato = 0.4f;
  s.Note(0, 1.0f, tone);
  s.Normalize(0.5f);
  return s;
}

Synth JumpLoop() {
  Synth s(1.0f, Rate, true);
  Voice wind = Held(Wave::Noise, 3000, 0.5f);
  // Moves only 8 percent of the way to each random level per sample, which leaves a soft, quiet
  // rush; Normalize brings the level back up.
  wind.brightness = 0.08f;
  s.Note(0, 1.0f, wind);
  s.Normalize(0.5f);
  return s;
}

Synth Countdown(bool go) {
  Synth s(go ? 0.6f : 0.25f, Rate, false);
  // The go signal is the beep an octave higher and three times as long.
  Voice v = Pitched(Wave::Square, go ? 84 : 72, 0.4f, 0.05f);
  v.duty = 0.5f;
  s.Note(0, go ? 0.45f : 0.15f, v);
  s.Normalize(0.7f);
  return s;
}

Synth RaceStart() {
  // Played the moment the cars go: an engine rev climbing under a bright two-note "go".
  Synth s(1.1f, Rate, false);
  Voice rev = Tone(Wave::Saw, 90, 0.3f, 0.25f);
  rev.slideTo = 420;
  rev.attack = 0.02f;
  s.Note(0, 0.6f, rev);
  Voice roar = Tone(Wave::Noise, 1200, 0.2f, 0.3f);
  roar.brightness = 0.25f;
  roar.attack = 0.1f;
  s.Note(0.05f, 0.55f, roar);
  Voice go = Pitched(Wave::Square, 79, 0.35f, 0.2f);
  go.duty = 0.25f;
  s.Note(0, 0.12f, go);
  // An octave above the first note, and held while the rev climbs.
  go.frequency = Synth::Midi(91);
  s.Note(0.14f, 0.4f, go);
  s.Normalize(0.8f);
  return s;
}

// MIDI note numbers: root is for the bass, and tones are the three notes the arpeggio walks
// through.
struct Chord {
  float root;
  std::array<float, 3> tones;
};

/** A looping tune: a drum beat, a bass on eighths, an arpeggio and a lead over four chords. */
Synth MusicLoop(float bpm, const std::array<Chord, 4>& chords, const std::vector<std::pair<float, float>>& lead,
                float leadVolume) {
  const float beat = 60.0f / bpm;
  const int bars = 8;
  // Eight bars of four beats: 16 s at 120 bpm, 12.8 s at 150. Being a loop, the tail of the last
  // notes wraps onto the first bar.
  Synth s(beat * 4 * bars, Rate, true);
  Voice kick = Tone(Wave::Sine, 150, 0.55f, 0.08f);
  kick.slideTo = 45;
  kick.decay = 0.08f;
  kick.sustain = 0.2f;
  Voice snare = Tone(Wave::Noise, 4000, 0.25f, 0.1f);
  snare.decay = 0.06f;
  snare.sustain = 0.2f;
  snare.brightness = 0.6f;
  Voice hat = Tone(Wave::Noise, 9000, 0.08f, 0.02f);
  hat.decay = 0.02f;
  hat.sustain = 0;
  Voice bass = Pitched(Wave::Triangle, 36, 0.45f, 0.03f);
  Voice arp = Pitched(Wave::Square, 60, 0.08f, 0.03f);
  arp.duty = 0.25f;
  for (int bar = 0; bar < bars; ++bar) {
    // The four chords take a bar each and go round twice.
    const Chord& chord = chords[static_cast<std::size_t>(bar % 4)];
    float t0 = static_cast<float>(bar) * 4 * beat;
    for (int b = 0; b < 4; ++b) {
      float t = t0 + static_cast<float>(b) * beat;
      // Kick on the first and third beat, snare on the second and fourth.
      if (b % 2 == 0) s.Note(t, 0.1f, kick);
      else s.Note(t, 0.08f, snare);
    }
    for (int e = 0; e < 8; ++e) {
      float t = t0 + static_cast<float>(e) * beat * 0.5f;
      s.Note(t, 0.02f, hat);
      // The fourth and eighth notes of the bar jump up a fifth: root 36 gives 36, 36, 36, 43, then
      // the same again.
      bass.frequency = Synth::Midi(chord.root + (e % 4 == 3 ? 7 : 0));
      s.Note(t, beat * 0.4f, bass);
    }
    for (int q = 0; q < 16; ++q) {
      // Three chord tones, then the same three an octave up: 60, 64, 67, 72, 76, 79. Sixteen steps
      // hold two full runs and four notes of a third, and each bar starts afresh.
      arp.frequency = Synth::Midi(chord.tones[static_cast<std::size_t>(q % 3)] + (q % 6 >= 3 ? 12 : 0));
      s.Note(t0 + static_cast<float>(q) * beat * 0.25f, beat * 0.18f, arp);
    }
  }
  Voice leadVoice = Pitched(Wave::Square, 72, leadVolume, 0.06f);
  leadVoice.duty = 0.5f;
  leadVoice.vibrato = 0.1f;
  float t = 0;
  // The lead phrase fills half the loop; it plays twice.
  for (int repeat = 0; repeat < 2; ++repeat)
    for (auto [midi, beats] : lead) {
      if (midi > 0) {
        leadVoice.frequency = Synth::Midi(midi);
        s.Note(t, beat * beats * 0.85f, leadVoice);
      }
      // The phrase must add up to 16 beats, half of the 32 in the loop, or the repeat drifts
      // against the chords.
      t += beat * beats;
    }
  s.Normalize(0.75f);
  return s;
}

Synth GarageMusic() {
  // C - G - Am - F, bright and bouncy.
  const std::array<Chord, 4> chords{{{36, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {60, 64, 69}}, {41, {60, 65, 69}}}};
  // Eight beats in each row, 16 in all.
  const std::vector<std::pair<float, float>> lead = {
      {76, 1}, {79, 1}, {81, 0.5f}, {79, 0.5f}, {76, 1}, {74, 1}, {71, 1}, {74, 1}, {79, 1},
      {72, 1}, {76, 1}, {81, 1},    {84, 1},    {81, 1}, {77, 1}, {76, 1}, {74, 1}};
  return MusicLoop(120, chords, lead, 0.16f);
}

Synth RaceMusic() {
  // Am - F - C - G at a driving tempo.
  const std::array<Chord, 4> chords{{{45, {57, 60, 64}}, {41, {57, 60, 65}}, {36, {60, 64, 67}}, {43, {59, 62, 67}}}};
  // Seven beats in the first row and nine in the second, again 16 in all.
  const std::vector<std::pair<float, float>> lead = {
      {81, 0.5f}, {84, 0.5f}, {88, 1}, {86, 0.5f}, {84, 0.5f}, {81, 1}, {77, 1}, {79, 1}, {81, 1},
      {76, 1},    {79, 0.5f}, {81, 0.5f}, {84, 1}, {83, 1},    {79, 1}, {74, 1}, {76, 3}};
  return MusicLoop(150, chords, lead, 0.14f);
}

}  // namespace

const std::vector<SoundRecipe>& SoundCatalog() {
  // Built on the first call and kept. The lambdas fix the arguments of recipes that take them,
  // since an entry's function has none.
  static const std::vector<SoundRecipe> all = {
      {"ButtonClick", Click},
      {"CoinGain", Coin},
      {"GiftBoxOpen", GiftOpen},
      {"CarUnlock", [] { return Fanfare(1.3f, {{72, 1}, {76, 1}, {79, 1}, {84, 2}, {79, 1}, {84, 3}}, 0.11f); }},
      {"GarageFull", GarageFull},
      {"CarSold", Sold},
      {"CarMerge", Merge},
      {"Purchase", Purchase},
      {"LevelUp", [] { return Fanfare(1.6f, {{67, 1}, {72, 1}, {76, 1}, {79, 1}, {84, 2}, {83, 1}, {84, 4}}, 0.1f); }},
      {"WheelTick", Tick},
      {"LuckyWheelPrize", [] { return Fanfare(1.2f, {{79, 1}, {84, 1}, {88, 1}, {91, 3}}, 0.1f); }},
      {"GarageMusic", GarageMusic},
      {"BoostWhoosh", Whoosh},
      {"RampLand", Land},
      {"SkidLoop", SkidLoop},
      {"CrashHit1", [] { return Crash(1.0f, 0.6f); }},
      {"CrashHit2", [] { return Crash(0.8f, 0.7f); }},
      {"EngineLoop", EngineLoop},
      {"JumpLoop", JumpLoop},
      {"CountdownBeep", [] { return Countdown(false); }},
      {"CountdownGo", [] { return Countdown(true); }},
      {"RaceStart", RaceStart},
      {"WinJingle", [] { return Fanfare(2.0f, {{72, 1}, {72, 1}, {72, 1}, {76, 2}, {79, 2}, {76, 1}, {79, 1}, {84, 4}}, 0.12f); }},
      {"RaceMusic", RaceMusic},
  };
  return all;
}

}  // namespace soundgen
