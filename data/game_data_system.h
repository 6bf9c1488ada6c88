#pragma once
// Everything the game remembers about the player between runs: balances, levels, the cars in the
// twelve garage slots, switches and the timers of the side features. The record is loaded when the
// system is added. Every change of the record asks for a save, which is made within half a second
// (changes close together share one); every 30 seconds of play, when the application loses focus and
// when the system shuts down it is written as well. Every change the screens show is announced with
// a game event.
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>
#include <optional>
#include <string>
#include <vector>

#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "core/types/graphic_quality.h"
#include "data/coin_source.h"
#include "data/big_number/big_number_utility.h"
#include "data/save/persistence_data.h"
#include "data/save/persistence_data_check.h"
#include "data/save/persistence_data_members.h"
#include "data/save/save_settings.h"
#include "data/save/save_writer.h"
#include "engine/app/data_folder_lock.h"

namespace framework {
class GameEventArgs;
}

namespace game {

class GameDataSystem final : public GameSystemBase {
 public:
  static constexpr int SlotCount = PersistenceData::SlotCount;

  /** Takes the save key from SaveFileSetting when OnInit loads the save. */
  GameDataSystem() = default;
  /** Uses this key instead of the setting (tests and tools). */
  explicit GameDataSystem(SaveKey key) : saveKey(key) {}
  /** Uses this key and hands each save's bytes to sink, on the save worker, instead of writing the
   *  file (tests of a slow or failing disk). */
  GameDataSystem(SaveKey key, SaveWriter::Sink sink) : saveKey(key), sinkOverride(std::move(sink)) {}

  /** The registered instance, or nullptr. */
  static GameDataSystem* Get() { return GetSystemAs<GameDataSystem>(SystemId::GameDataSystem); }

  int Id() const override { return SystemId::GameDataSystem; }
  /** Loads the save from the persistent data folder, counts the launch, listens to focus and
   *  store purchases. Without a save key the game runs on a new record and never saves. */
  void OnInit() override;
  void OnUpdate(float elapseSeconds) override;
  void OnShutdown() override;

  unsigned int TotalGameTime() const { return data.totalGameTime; }
  unsigned int GameLaunchTimes() const { return data.gameLaunchTimes; }
  const BigInteger& Coins() const { return coins; }
  const BigInteger& Experience() const { return experience; }
  const BigInteger& TotalCoinsInHistory() const { return totalCoinsInHistory; }
  int Diamonds() const { return data.diamondCount; }
  int PlayerLevel() const { return data.playerLevel; }
  int MaxUnlockCarLevel() const { return data.maxUnlockCarLevel; }
  int RaceLevel() const { return data.raceLevel; }
  /** Garage slots the player may use: three more than the player level, at most twelve. */
  int UnlockedSlotCount() const;
  double LastLeaveGameUtcTime() const { return data.lastLeaveGameUTCTime; }
  void SetLastLeaveGameUtcTime(double seconds) { data.lastLeaveGameUTCTime = seconds; }
  const std::array<int, SlotCount>& SlotCarLevels() const { return data.slotCarLevels; }
  const std::vector<int>& ExtraCarLevels() const { return data.extraCarLevels; }
  /** The record as it stands; the three big numbers are written into it only when saving. */
  const PersistenceData& Data() const { return data; }

  int CurrentSelectedCarLevel() const { return data.currentSelectedCarLevel; }
  void SetCurrentSelectedCarLevel(int level) { data.currentSelectedCarLevel = level; RequestSave(); }
  const std::string& PlayerName() const { return data.playerName; }
  void SetPlayerName(std::string name) { data.playerName = std::move(name); RequestSave(); }
  float AiForwardSpeed() const { return data.aiForwardSpeed; }
  void SetAiForwardSpeed(float speed) { data.aiForwardSpeed = speed; RequestSave(); }
  int GuideStep() const { return data.guideStep; }
  void SetGuideStep(int step) { data.guideStep = step; RequestSave(); }
  int LuckyWheelPlayedCount() const { return data.luckyWheelPlayedCount; }
  void SetLuckyWheelPlayedCount(int count) { data.luckyWheelPlayedCount = count; RequestSave(); }
  /** One more draw of the lucky wheel; stops at the count's top. */
  void IncreaseLuckyWheelPlayedCount() { CountUp<&PersistenceData::luckyWheelPlayedCount>(); RequestSave(); }
  double LastGetFreeDiamondUtcTime() const { return data.lastGetFreeDiamondUtcTime; }
  void SetLastGetFreeDiamondUtcTime(double seconds) { data.lastGetFreeDiamondUtcTime = seconds; RequestSave(); }
  int FreeDiamondGetTimes() const { return data.freeDiamondGetTimes; }
  void SetFreeDiamondGetTimes(int times) { data.freeDiamondGetTimes = times; RequestSave(); }
  /** One more claim of the free diamonds; stops at the count's top. */
  void IncreaseFreeDiamondGetTimes() { CountUp<&PersistenceData::freeDiamondGetTimes>(); RequestSave(); }
  bool IsAdsRemoved() const { return data.isAdsRemoved; }
  void SetIsAdsRemoved(bool removed) { data.isAdsRemoved = removed; RequestSave(); }

  bool SoundEnable() const { return data.soundEnable; }
  /** Stores the switch and always fires SoundSwitchChangedEventArgs. */
  void SetSoundEnable(bool enabled);
  float MusicVolume() const { return data.musicVolume; }
  /** Clamped to 0..1 (anything not a number becomes 0); the audio follows it on its next frame. */
  void SetMusicVolume(float volume) {
    data.musicVolume = volume > 0 ? (volume < 1 ? volume : 1.0f) : 0.0f;
    RequestSave();
  }
  float EffectsVolume() const { return data.effectsVolume; }
  /** Clamped like the music volume; every sound that is not music follows it on the next frame. */
  void SetEffectsVolume(float volume) {
    data.effectsVolume = volume > 0 ? (volume < 1 ? volume : 1.0f) : 0.0f;
    RequestSave();
  }
  bool ReducedMotion() const { return data.reducedMotion; }
  /** Whether the player's record asks for less motion; no record, no. */
  static bool MotionReduced() { return Get() && Get()->ReducedMotion(); }
  /** Stores the switch; the tweens turn calm (no overshoot, no punch) with it at once. */
  void SetReducedMotion(bool reduced);
  /** The interface size in percent, one of InterfaceScaleSteps (a value between steps reads as
   *  the step below it). */
  int InterfaceScalePercent() const;
  /** Stores the scale and always fires InterfaceScaleChangedEventArgs (the forms lay out with it). */
  void SetInterfaceScalePercent(int percent);
  static constexpr std::array<int, 3> InterfaceScaleSteps{100, 115, 130};
  bool VibrationEnable() const { return data.vibrationEnable; }
  /** Stores the switch and always fires VibrationSwitchChangedEventArgs. */
  void SetVibrationEnable(bool enabled);
  GraphicQuality GetGraphicQuality() const { return data.graphicQuality; }
  /** Fires GraphicQualityChangedEventArgs when the quality actually changes. */
  void SetGraphicQuality(GraphicQuality quality);

  /** Adds a change of any sign (callers check affordability); positive changes also count into
   *  the history total and into the tally of their source. A zero change does nothing. */
  void AddCoins(const BigInteger& delta, CoinSource source = CoinSource::Other);
  /** Coins earned from a source since this record was loaded (not saved; balance reports). */
  double CoinsEarnedFrom(CoinSource source) const { return coinsBySource[static_cast<std::size_t>(source)]; }
  /** Never below zero. */
  void AddDiamonds(int delta);
  /** Raises the player level once per threshold crossed, one event per level. GameException for a
   *  negative delta. */
  void AddExperience(const BigInteger& delta);
  /** One race further; the race level stops at its top instead of wrapping. */
  void IncreaseRaceLevel() {
    CountUp<&PersistenceData::raceLevel>();
    RequestSave();
  }

  /** The lowest empty unlocked slot; -1 and false when there is none. */
  bool TryGetEmptySlot(int& slot) const;
  /** The level and gift-box mark of a slot; false for an empty one. std::out_of_range for a slot
   *  outside 0..11. */
  bool TryGetSlotCar(int slot, int& level, bool& isGiftBox) const;
  std::vector<int> GetSlotCarLevels() const;
  void GetSlotCarLevels(std::vector<int>& levels) const;
  /** Level 0 empties the slot. GameException for a slot outside 0..11. */
  void SetSlotCar(int slot, int level);
  /** Wraps the slot's car in a gift box. */
  void AddGiftBox(int slot);
  /** Unwraps the slot, firing GiftBoxRemovedEventArgs at once; nothing if it was not wrapped. */
  void RemoveGiftBox(int slot);

  int GetCarPurchaseCount(int level) const;
  void RecordCarPurchase(int level);
  /** Raises the highest unlocked car level (an equal level announces it again). */
  void SetMaxUnlockCarLevel(int level);
  /** The highest car level whose "new car" notice has been shown. */
  int UnlockNoticeShownCarLevel() const { return data.unlockNoticeShownCarLevel; }
  /** Notes that the notice of this car level has been shown; a lower level changes nothing. */
  void MarkUnlockNoticeShown(int level);

  /** Cars won while the garage was full wait here, oldest first. */
  void AddExtraCar(int level) {
    data.extraCarLevels.push_back(level);
    RequestSave();
  }
  void AddExtraCars(const std::vector<int>& levels);
  bool TryTakeExtraCar(int& level);

  /** Stores today's local date as the lucky wheel's last draw. */
  void MarkLuckyWheelDrawnToday();
  /** The last draw date; 0001/1/1 when there was none or the text is unreadable. */
  std::chrono::year_month_day GetLuckyWheelLastDrawDate() const;
  /** "yyyy/M/d" parsed strictly; nothing for anything else. */
  static std::optional<std::chrono::year_month_day> ParseDrawDate(const std::string& text);

  /** Asks for a save: made on the next tick, or once half a second has passed since the last save
   *  (requests in between share it). */
  void RequestSave() { saveRequested = true; }
  /** True while a requested save has not been handed to the writer yet. */
  bool SaveRequested() const { return saveRequested; }
  /** Turns the record into the save's bytes and hands them to the save worker, which writes them
   *  while frames go on; false when this run does not save (no key, or another game holds the
   *  data folder). */
  bool Save();
  /** Blocks until every save handed to the worker is on disk (shutdown, tests). */
  void WaitForPendingSave();
  /** Reads the record from the save file, or starts a new one. */
  void Load();
  /** Repairs the record against the balance tables and settings once the start-up has loaded
   *  them (car and player levels, waiting cars, purchase counts, the opponents' speed), logging
   *  each value replaced; the original file is kept aside before the repaired record is saved. */
  void CheckAgainstLoadedTables();
  /** False when the save key could not be had (the file on disk may be a career this run could
   *  not read, so it is never overwritten) or another running game holds the data folder. */
  bool CanSave() const { return saveKey.has_value() && writer != nullptr; }
  /** From now on this run writes nothing (a start-up that failed leaves the save as it was); a
   *  save already handed to the worker still finishes. */
  void StopSaving(std::string reason);
  /** Why this run does not save (the data folder is read-only, another game holds it, ...); empty
   *  while it saves. */
  const std::string& NotSavingReason() const { return notSavingReason; }

  const std::filesystem::path& SavePath() const { return savePath; }

 private:
  PersistenceData data;
  BigInteger coins;
  BigInteger experience;
  BigInteger totalCoinsInHistory;
  std::array<double, CoinSourceCount> coinsBySource{};
  float saveCountdown = SaveSettings::SaveIntervalSeconds;
  bool saveRequested = false;
  bool repairedAtLoad = false;
  // Seconds since the last save was handed over; starts past the spacing so a first request saves at once.
  float sinceLastSave = SaveSettings::RequestedSaveSpacingSeconds;
  float secondAccumulator = 0;
  std::filesystem::path savePath;
  std::optional<SaveKey> saveKey;
  std::string notSavingReason;
  // The file on disk holds something this record lost: copy it aside before overwriting it. Read
  // by the save worker.
  std::atomic<bool> badCopyOwed{false};
  SaveWriter::Sink sinkOverride;
  int focusListener = 0;
  bool listening = false;
  // Declared last: the worker stops (after its last write) before anything it reads is destroyed,
  // and the folder is let go only after that.
  std::unique_ptr<engine::DataFolderLock> folderLock;
  std::unique_ptr<SaveWriter> writer;

  // Every counter the game raises stops at the top of its declared range: a long (or hand-edited)
  // career never wraps to a negative level or count.
  template <auto Field>
  void CountUp() {
    constexpr auto top = PersistenceDataMembers::RangeOf(Field).second;
    auto& value = data.*Field;
    if (value < top) ++value;
  }
  void OnFocusChanged(bool hasFocus);
  void OnPurchaseResult(const framework::GameEventArgs& e);
  static void CheckSlot(int slot);
  /** Takes the data folder's lock and starts the save worker; without the lock this run does not save. */
  void TakeDataFolder();
  /** The save worker's write: keeps a copy of an unusable file first when one is owed. */
  bool WriteSave(std::string_view bytes);
  static std::optional<SaveKey> LoadSaveKey();
  /** The limits of the tables and settings loaded so far. */
  static RecordLimits LoadedLimits();
};

}  // namespace game
