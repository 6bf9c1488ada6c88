/*
 * Loads sound sets with their clips and plays sounds from them by index through AudioSystem. A
 * load fetches the set, then requests all its clips together, waits for the answers and only then
 * fills the slot, so a half-loaded set is not visible to Find. Each slot's generation number ties
 * this together: a load remembers the number it started with and gives up its assets if a release
 * or newer load has changed it during a wait.
 */
#include "services/audio/sound_sets.h"

#include "core/assets/asset_utility.h"
#include "core/settings/sound_resource_set.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/task/task_waits.h"
#include "art/audio_clip_asset.h"
#include "services/audio/audio_system.h"

namespace game {
namespace {
/** Clip loads of one set; whatever it still holds when it goes is handed back to the loader, so
 *  a load cancelled half-way leaves nothing behind. */
struct ClipLoads {
  // One entry per sound of the set, in the same order, so index i serves both lists; null where no
  // clip arrived.
  std::vector<std::shared_ptr<AudioClipAsset>> clips;
  std::vector<int> requests;
  // Requests not yet answered; the load goes on when this reaches 0.
  int waiting = 0;
  ~ClipLoads() {
    for (int id : requests) AssetUtility::CancelLoad(id);
    for (auto& clip : clips) AssetUtility::UnloadAsset(clip);
  }
};
}  // namespace

framework::Task<void> SoundSets::LoadCommonSoundSetAsync() { co_await LoadInto(common, CommonSoundSetPath); }

framework::Task<void> SoundSets::LoadMainSoundSetAsync() {
  // Released before the wait, so the two sets are not held together; this also makes a race load
  // still under way give up.
  Release(match);
  co_await LoadInto(main, MainSoundSetPath);
}

framework::Task<void> SoundSets::LoadMatchSoundSetAsync() {
  Release(main);
  co_await LoadInto(match, MatchSoundSetPath);
}

framework::Task<void> SoundSets::LoadInto(Slot& slot, const char* path) {
  if (slot.set) co_return;
  // Say this load takes number 3: a Release during the wait makes it 4, and the check after the
  // wait sees 3 against 4 and hands the set back.
  const int generation = ++slot.generation;
  std::shared_ptr<SoundResourceSet> set = co_await AssetUtility::LoadAssetAsync<SoundResourceSet>(path);
  if (generation != slot.generation) {
    AssetUtility::UnloadAsset(set);
    co_return;
  }
  if (!set) {
    engine::Log::Warning("the sound set {0} could not be loaded; its sounds stay silent", path);
    co_return;
  }
  auto loads = std::make_shared<ClipLoads>();
  std::vector<SoundProperty>& sounds = set->MutableSoundProperties();
  loads->clips.resize(sounds.size());
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    sounds[i].audioClip = nullptr;
    if (sounds[i].clip.empty()) continue;
    // Counted before the request, so the balance holds even if the answer comes before LoadAsset
    // returns.
    ++loads->waiting;
    // The callback must not keep the batch alive; a clip arriving after the batch has gone is
    // unloaded at once.
    std::weak_ptr<ClipLoads> weak = loads;
    const int id = AssetUtility::LoadAsset<AudioClipAsset>(ClipPath(sounds[i].clip), [weak, i](std::shared_ptr<AudioClipAsset> clip) {
      auto live = weak.lock();
      if (!live) {
        AssetUtility::UnloadAsset(clip);
        return;
      }
      live->clips[i] = std::move(clip);
      --live->waiting;
    });
    // A negative id counts as a request that was not accepted, so its place in the count is given
    // back and the wait can end.
    if (id < 0) --loads->waiting;
    else loads->requests.push_back(id);
  }
  auto arrived = [loads] { return loads->waiting <= 0; };
  co_await framework::WaitUntil(arrived);
  // Every request has been answered, so the destructor has nothing left to cancel.
  loads->requests.clear();
  if (generation != slot.generation) {
    AssetUtility::UnloadAsset(set);
    co_return;  // loads hands its clips back
  }
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    const auto& clip = loads->clips[i];
    // A sound without a clip keeps a null audioClip, which AudioSystem::Play refuses.
    if (clip && clip->clip) sounds[i].audioClip = clip->clip;
    else if (!sounds[i].clip.empty())
      engine::Log::Warning("{0}: the clip {1} of sound {2} could not be loaded; it stays silent", path, sounds[i].clip,
                           sounds[i].index);
  }
  slot.set = std::move(set);
  slot.clips = std::move(loads->clips);
  // The slot owns the clips now; an empty list keeps the destructor of loads from unloading them.
  loads->clips.clear();
}

void SoundSets::Release(Slot& slot) {
  // Counted even when the slot is empty, since that is how a load under way learns it has been
  // overtaken.
  ++slot.generation;
  // Sources still playing keep their clip alive until they stop; the records lose theirs.
  if (slot.set)
    for (SoundProperty& sound : slot.set->MutableSoundProperties()) sound.audioClip = nullptr;
  AssetUtility::UnloadAsset(slot.set);
  slot.set = nullptr;
  for (auto& clip : slot.clips) AssetUtility::UnloadAsset(clip);
  slot.clips.clear();
}

void SoundSets::ReleaseAll() {
  Release(common);
  Release(main);
  Release(match);
}

const SoundProperty* SoundSets::Find(const Slot& slot, int index) {
  return slot.set ? slot.set->GetSoundProperty(index) : nullptr;
}

namespace {
void PlayIn(const SoundProperty* sound) {
  if (!sound) return;
  if (AudioSystem* audio = AudioSystem::Get()) audio->Play(sound);
}
void StopIn(const SoundProperty* sound) {
  if (!sound) return;
  if (AudioSystem* audio = AudioSystem::Get()) audio->Stop(sound);
}
}  // namespace

void SoundSets::PlayCommonSound(int index) { PlayIn(Find(common, index)); }
void SoundSets::PlayMainSound(int index) { PlayIn(Find(main, index)); }
void SoundSets::StopMainSound(int index) { StopIn(Find(main, index)); }
void SoundSets::PlayMatchSound(int index) { PlayIn(Find(match, index)); }
void SoundSets::StopMatchSound(int index) { StopIn(Find(match, index)); }
void SoundSets::PlayClickSound() { PlayCommonSound(0); }
// A draw of 0 plays sound 4 (Hit), any other draw sound 5 (OtherHit); nothing plays while the race
// set is not loaded.
void SoundSets::PlayRandomMatchHitSound() { PlayMatchSound(engine::Random::Global().Range(0, 2) == 0 ? 4 : 5); }
const SoundProperty* SoundSets::MatchSound(int index) { return Find(match, index); }

}  // namespace game
