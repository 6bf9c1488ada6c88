#pragma once
// The three sound sets and the calls that play their sounds by index: the common set (clicks,
// coins) loaded once at start-up, the garage set and the race set, of which at most one is loaded
// at a time (loading one releases the other). A set not loaded, a missing index or a clip that
// could not be loaded plays nothing; a set that fails to load stays empty and the game goes on.
#include <memory>
#include <string>
#include <vector>

#include "framework/task/task.h"
#include "services/audio/sound_index.h"

namespace game {

class AudioClipAsset;
class SoundResourceSet;
struct SoundProperty;

/** One loaded set and the clips it holds. */
struct SoundSetSlot {
  std::shared_ptr<SoundResourceSet> set;
  std::vector<std::shared_ptr<AudioClipAsset>> clips;
  /** Counts loads and releases, so a load overtaken by either drops what it got. */
  int generation = 0;
};

class SoundSets {
 public:
  static constexpr const char* CommonSoundSetPath = "Setting/SoundResourceSet/CommonSoundSet.asset";
  static constexpr const char* MainSoundSetPath = "Setting/SoundResourceSet/MainSoundSet.asset";
  static constexpr const char* MatchSoundSetPath = "Setting/SoundResourceSet/MatchSoundSet.asset";
  /** Where a set's clip named "X" is: the build's synthesised sounds. */
  static std::string ClipPath(const std::string& clipName) { return "Sound/" + clipName + ".wav"; }

  static const std::shared_ptr<SoundResourceSet>& CommonSoundSet() { return common.set; }
  static const std::shared_ptr<SoundResourceSet>& MainSoundSet() { return main.set; }
  static const std::shared_ptr<SoundResourceSet>& MatchSoundSet() { return match.set; }

  static framework::Task<void> LoadCommonSoundSetAsync();
  /** Releases the race set, then loads the garage set (kept when it is loaded already). */
  static framework::Task<void> LoadMainSoundSetAsync();
  /** Releases the garage set, then loads the race set (kept when it is loaded already). */
  static framework::Task<void> LoadMatchSoundSetAsync();
  /** Releases all three sets and forgets loads under way (the end of the run, tests). */
  static void ReleaseAll();

  static void PlayCommonSound(int index);
  static void PlayMainSound(int index);
  static void StopMainSound(int index);
  static void PlayMatchSound(int index);
  static void StopMatchSound(int index);
  /** Common sound 0. */
  static void PlayClickSound();
  /** Race sound 4 or 5, drawn from the game's one random source. */
  static void PlayRandomMatchHitSound();

  /** The record of a race sound with its clip, or nothing (the car's own loops). */
  static const SoundProperty* MatchSound(int index);

 private:
  using Slot = SoundSetSlot;

  static framework::Task<void> LoadInto(Slot& slot, const char* path);
  static void Release(Slot& slot);
  static const SoundProperty* Find(const Slot& slot, int index);

  static inline Slot common;
  static inline Slot main;
  static inline Slot match;
};

}  // namespace game
