#pragma once
// One audio source of the sound pool and what it was taken for.

namespace engine {
class AudioSource;
}

namespace game {

struct SoundPlayer {
  /** The index of the sound it plays; -1 for a source lent out by BorrowSource. */
  static constexpr int BorrowedIndex = -1;

  engine::AudioSource* source = nullptr;
  int soundIndex = BorrowedIndex;
  /** Music follows the music volume. */
  bool isMusic = false;
  /** The sound's own volume, before the music volume. */
  float volume = 1;
  /** Asked to stop and fading out: it no longer keeps its sound from starting again. */
  bool stopping = false;
};

}  // namespace game
