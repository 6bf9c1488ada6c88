/*
 * Holds the player's record in memory and carries it to and from disk. OnInit takes the data
 * folder and starts the writer before Load reads the file, and CheckAgainstLoadedTables repairs
 * the record again once the balance tables are there. Most setters change the record, raise
 * saveRequested and fire an event; OnUpdate later turns that request into Save. Save encodes on
 * the main thread and hands the bytes to the worker, where WriteSave runs. The three big balances
 * live beside the record as numbers and enter it as text only in Save.
 */
#include "data/game_data_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <charconv>
#include <ctime>
#include <stdexcept>

#include "core/events/car_unlocked_event_args.h"
#include "core/events/coin_changed_event_args.h"
#include "core/events/diamond_changed_event_args.h"
#include "core/events/experience_changed_event_args.h"
#include "core/events/game_events.h"
#include "core/events/gift_box_removed_event_args.h"
#include "core/events/graphic_quality_changed_event_args.h"
#include "core/events/interface_scale_changed_event_args.h"
#include "core/events/player_level_up_event_args.h"
#include "core/events/purchase_result_event_args.h"
#include "core/events/sound_switch_changed_event_args.h"
#include "core/events/vibration_switch_changed_event_args.h"
#include "core/game_exception.h"
#include "core/settings/ai_setting.h"
#include "core/settings/iap_setting.h"
#include "core/settings/save_file_setting.h"
#include "core/settings/setting_registry.h"
#include "core/utility/wall_clock.h"
#include "data/save/persistence_data_check.h"
#include "data/save/save_file.h"
#include "data/save/save_file_codec.h"
#include "data/table/level_table.h"
#include "data/table/vehicle_table.h"
#include "engine/app/application.h"
#include "engine/app/data_folder_lock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "framework/framework.h"
#include "tween/ease.h"

namespace game {
namespace {
// A balance that does not parse becomes 0; the caller keeps the file aside.
BigInteger ParseBalance(const char* member, const std::string& text, std::vector<std::string>& corrections) {
  try {
    return BigNumberUtility::ParseBigInteger(text);
  } catch (const std::invalid_argument&) {
    // Load logs this entry, and a non-empty list also sets repairedAtLoad, so the 0 is written
    // back after the start-up checks.
    corrections.push_back(fmt::format("{0} \"{1}\" is not a decimal integer and became 0", member, text));
    return 0;
  }
}
}  // namespace

void GameDataSystem::OnInit() {
  // Must come first: the folder lock, Load and the worker all use this path, and Save refuses to
  // run while it is empty.
  savePath = std::filesystem::path(engine::Application::PersistentDataPath()) / SaveSettings::FileName;
  // A key given to the constructor wins; the setting is read only when there is none.
  if (!saveKey) saveKey = LoadSaveKey();
  if (saveKey)
    TakeDataFolder();
  else
    notSavingReason = "the save key could not be loaded";
  // Runs after the folder is taken, because the message for an unreadable file depends on CanSave,
  // which needs the writer to exist.
  Load();
  // The first start of a fresh record follows the platform's motion preference.
  if (data.gameLaunchTimes == 0) data.reducedMotion = engine::Application::PrefersReducedMotion();
  // The loaded values go back through their setters so that the tweens and the listening forms
  // learn them; reading the record alone would tell nobody.
  SetReducedMotion(data.reducedMotion);
  SetInterfaceScalePercent(data.interfaceScalePercent);
  // Counted only after the first-start test above, which relies on the count still being 0.
  CountUp<&PersistenceData::gameLaunchTimes>();
  focusListener = engine::Application::FocusChanged().AddListener([this](bool hasFocus) { OnFocusChanged(hasFocus); });
  GameEvents::Subscribe(PurchaseResultEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs& e) { OnPurchaseResult(e); });
  // Lets OnShutdown know there are listeners to remove and a record to write.
  listening = true;
  saveCountdown = SaveSettings::SaveIntervalSeconds;
}

void GameDataSystem::SetReducedMotion(bool reduced) {
  data.reducedMotion = reduced;
  // Every tween of the game, buttons and counters included, follows the switch from here.
  tween::SetCalmMotion(reduced);
}

// Picks the highest step not above the stored percent, which relies on the steps being in
// ascending order. A stored 120 gives 115, 200 gives 130, and 90 falls back to the first step,
// 100.
int GameDataSystem::InterfaceScalePercent() const {
  int step = InterfaceScaleSteps.front();
  for (int s : InterfaceScaleSteps)
    if (data.interfaceScalePercent >= s) step = s;
  return step;
}

void GameDataSystem::SetInterfaceScalePercent(int percent) {
  data.interfaceScalePercent = percent;
  // Reading the value back snaps it, so the record and the event carry a real step: 129 is stored
  // and announced as 115.
  data.interfaceScalePercent = InterfaceScalePercent();
  GameEvents::Fire(this, InterfaceScaleChangedEventArgs::Create(data.interfaceScalePercent));
}

void GameDataSystem::OnUpdate(float elapseSeconds) {
  // A long stall counts as one second at most, so neither the play time nor the save timers jump
  // after a frozen frame.
  float elapsed = std::min(elapseSeconds, 1.0f);
  secondAccumulator += elapsed;
  if (secondAccumulator >= 1.0f) {
    secondAccumulator = 0;
    CountUp<&PersistenceData::totalGameTime>();
  }
  // A slowed race must not hold a requested save back: the spacing runs on the faster clock.
  sinceLastSave += std::max(elapsed, std::min(engine::Time::UnscaledDeltaTime(), 1.0f));
  saveCountdown -= elapsed;
  // The periodic save is only a request raised by the timer; it then takes the same path as the
  // others.
  if (saveCountdown <= 0) saveRequested = true;
  // A request waits until the spacing since the last save has passed, so a burst of changes shares
  // one write. A countdown that has run out goes ahead regardless. Save resets both timers and the
  // request.
  if (saveRequested && (sinceLastSave >= SaveSettings::RequestedSaveSpacingSeconds || saveCountdown <= 0)) Save();
}

void GameDataSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  // The registry may shut a system down more than once; the record is written only the first time.
  if (!listening) return;
  // Cleared before the work below, so a second shutdown returns early and cannot write the record
  // again.
  listening = false;
  // The calm switch belongs to the tween library, not to this object, so it would outlast the
  // system if it were not put back.
  tween::SetCalmMotion(false);
  GameEvents::Unsubscribe(PurchaseResultEventArgs::EventId, this);
  engine::Application::FocusChanged().RemoveListener(focusListener);
  // Stamped before Save so that the time of leaving is part of the bytes written.
  data.lastLeaveGameUTCTime = WallClock::NowUnixSeconds();
  Save();
  // The run may end right after this: the last save must be on disk before the folder is let go.
  writer.reset();
  // Let go only after the writer has stopped; otherwise another game could take the folder while
  // the last save is still being written.
  folderLock.reset();
}

// Only losing focus matters. It saves directly instead of requesting, since ticks may stop while
// the application is in the background and a request would then wait.
void GameDataSystem::OnFocusChanged(bool hasFocus) {
  if (hasFocus) return;
  data.lastLeaveGameUTCTime = WallClock::NowUnixSeconds();
  Save();
}

void GameDataSystem::OnPurchaseResult(const framework::GameEventArgs& e) {
  const auto* purchase = EventAs<PurchaseResultEventArgs>(e);
  if (!purchase) return;
  const auto& iap = SettingRegistry::IAPSetting();
  // A cancelled or failed purchase, or a product the catalogue does not have, changes nothing.
  if (!iap || !purchase->Success() || purchase->ProductId().empty()) return;
  // Removing advertisements is a single product with its own switch, so it is matched before the
  // diamond packs and credits no diamonds.
  if (purchase->ProductId() == iap->RemoveAdsProductId()) {
    data.isAdsRemoved = true;
    Save();
    return;
  }
  for (const IAPDiamondPurchaseConfig& pack : iap->DiamondPurchaseConfigs()) {
    if (pack.productId != purchase->ProductId()) continue;
    if (pack.diamondCount > 0) AddDiamonds(pack.diamondCount);
    // AddDiamonds has only requested a save; this one hands the purchase to the worker at once
    // instead of waiting for the spacing.
    Save();
    return;
  }
  engine::Log::Warning("a purchase of {0}, which the store catalogue does not have, credits nothing", purchase->ProductId());
}

// Level 0 opens 3 slots and level 9 opens all 12; higher levels stay at 12, and a level below -3
// gives 0.
int GameDataSystem::UnlockedSlotCount() const {
  // Widened first: a player level near the top of int must not wrap to a negative slot count.
  return static_cast<int>(std::clamp<long long>(data.playerLevel + 3LL, 0, SlotCount));
}

void GameDataSystem::SetSoundEnable(bool enabled) {
  data.soundEnable = enabled;
  RequestSave();
  GameEvents::Fire(this, SoundSwitchChangedEventArgs::Create(enabled));
}

void GameDataSystem::SetVibrationEnable(bool enabled) {
  data.vibrationEnable = enabled;
  RequestSave();
  GameEvents::Fire(this, VibrationSwitchChangedEventArgs::Create(enabled));
}

void GameDataSystem::SetGraphicQuality(GraphicQuality quality) {
  if (quality == data.graphicQuality) return;
  data.graphicQuality = quality;
  RequestSave();
  GameEvents::Fire(this, GraphicQualityChangedEventArgs::Create(quality));
}

// Spending passes a negative delta: it lowers the balance but leaves the history total and the
// source tally alone, as those count income only. The balance itself is not checked here.
void GameDataSystem::AddCoins(const BigInteger& delta, CoinSource source) {
  if (delta == 0) return;
  coins += delta;
  if (delta > 0) {
    totalCoinsInHistory += delta;
    // The tally is a double, so very large amounts lose their low digits; it serves reports and
    // never feeds back into the balance.
    coinsBySource[static_cast<std::size_t>(source)] += delta.get_d();
  }
  RequestSave();
  // The event carries the new balance, not the change.
  GameEvents::Fire(this, CoinChangedEventArgs::Create(coins));
}

void GameDataSystem::AddDiamonds(int delta) {
  // Added in a wider type so that the sum cannot overflow int before it is clamped: 5 with a delta
  // of -8 becomes 0, and a sum above the top of int stops there.
  long long total = static_cast<long long>(data.diamondCount) + delta;
  data.diamondCount = static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max()));
  RequestSave();
  GameEvents::Fire(this, DiamondChangedEventArgs::Create(data.diamondCount));
}

// Experience is counted within the current level, so each level gained takes its threshold away.
// With thresholds of 100 and 250, 90 plus 40 makes 130: the level rises once, 30 remain, and the
// second pass stops because 30 is below 250. A negative delta throws before anything changes.
void GameDataSystem::AddExperience(const BigInteger& delta) {
  if (delta < 0) throw GameException("不支持减少经验值 " + delta.get_str());
  if (delta == 0) return;
  experience += delta;
  RequestSave();
  bool leveledUp = false;
  const auto levelCount = static_cast<long long>(LevelTable::Rows().size());
  while (const LevelRow* row = LevelTable::Find(data.playerLevel)) {
    BigInteger threshold = BigNumberUtility::ParseBigInteger(row->exp);
    if (experience < threshold) {
      // After a level-up this event is skipped, because the last level-up event already carried
      // the remaining experience.
      if (!leveledUp) GameEvents::Fire(this, ExperienceChangedEventArgs::Create(experience));
      return;
    }
    // Levels count from 0, so with 50 rows level 49 is the top one. LoadedLimits uses the same
    // bound; change both together.
    if (data.playerLevel + 1LL >= levelCount) {
      // The top level: experience stops at the threshold.
      experience = threshold;
      GameEvents::Fire(this, ExperienceChangedEventArgs::Create(experience));
      return;
    }
    ++data.playerLevel;
    experience -= threshold;
    // Fired inside the loop, after the threshold is taken off, so each event holds its own level
    // and what was left at that point.
    GameEvents::Fire(this, PlayerLevelUpEventArgs::Create(data.playerLevel, experience));
    leveledUp = true;
  }
}

// Guards the slot setters before the index is cast to an unsigned type, where a negative slot
// would turn into a huge one.
void GameDataSystem::CheckSlot(int slot) {
  if (slot < 0 || slot >= SlotCount) throw GameException(fmt::format("设置车位信息出错，slot index: {0}", slot));
}

// Slots are searched from 0 upwards and only as far as the player level has opened them, so an
// empty but locked slot is not offered.
bool GameDataSystem::TryGetEmptySlot(int& slot) const {
  int unlocked = UnlockedSlotCount();
  for (int i = 0; i < SlotCount && i < unlocked; ++i) {
    if (data.slotCarLevels[static_cast<std::size_t>(i)] == 0) {
      slot = i;
      return true;
    }
  }
  slot = -1;
  return false;
}

bool GameDataSystem::TryGetSlotCar(int slot, int& level, bool& isGiftBox) const {
  if (slot < 0 || slot >= SlotCount) throw std::out_of_range(fmt::format("slotIndex {0} 越界", slot));
  level = data.slotCarLevels[static_cast<std::size_t>(slot)];
  // A level of 0 or less reads as empty, and both outputs are then reset so that the caller never
  // sees old values.
  if (level <= 0) {
    level = 0;
    isGiftBox = false;
    return false;
  }
  // Gift marks are kept as a list of slot indices apart from the levels, so the mark has to be
  // looked up. It is reported only for a slot that holds a car.
  const auto& gifts = data.giftBoxOnSlotIndexList;
  isGiftBox = std::find(gifts.begin(), gifts.end(), slot) != gifts.end();
  return true;
}

std::vector<int> GameDataSystem::GetSlotCarLevels() const {
  return {data.slotCarLevels.begin(), data.slotCarLevels.end()};
}

void GameDataSystem::GetSlotCarLevels(std::vector<int>& levels) const {
  levels.assign(data.slotCarLevels.begin(), data.slotCarLevels.end());
}

void GameDataSystem::SetSlotCar(int slot, int level) {
  CheckSlot(slot);
  // Changes the level only; a gift mark on the slot is kept separately and stays as it is.
  data.slotCarLevels[static_cast<std::size_t>(slot)] = level;
  RequestSave();
}

void GameDataSystem::AddGiftBox(int slot) {
  CheckSlot(slot);
  data.giftBoxOnSlotIndexList.push_back(slot);
  RequestSave();
}

void GameDataSystem::RemoveGiftBox(int slot) {
  CheckSlot(slot);
  auto& gifts = data.giftBoxOnSlotIndexList;
  auto it = std::find(gifts.begin(), gifts.end(), slot);
  if (it == gifts.end()) return;
  // Erased before the event, because FireNow runs the handlers at once and they must already find
  // the slot unwrapped.
  gifts.erase(it);
  RequestSave();
  GameEvents::FireNow(this, GiftBoxRemovedEventArgs::Create(slot));
}

int GameDataSystem::GetCarPurchaseCount(int level) const {
  // A record without a recorder counts as no purchases; the recorder is created on the first
  // purchase or by Load.
  return data.carPurchaseRecorder ? data.carPurchaseRecorder->GetCount(level) : 0;
}

void GameDataSystem::RecordCarPurchase(int level) {
  if (!data.carPurchaseRecorder) data.carPurchaseRecorder.emplace();
  data.carPurchaseRecorder->Record(level);
  RequestSave();
}

void GameDataSystem::SetMaxUnlockCarLevel(int level) {
  // Only a lower level is turned away. An equal one passes, is announced again and also asks for a
  // save.
  if (level < data.maxUnlockCarLevel) return;
  data.maxUnlockCarLevel = level;
  RequestSave();
  GameEvents::Fire(this, CarUnlockedEventArgs::Create(level));
}

void GameDataSystem::MarkUnlockNoticeShown(int level) {
  // An equal level returns too, so showing the same notice again costs no save.
  if (level <= data.unlockNoticeShownCarLevel) return;
  data.unlockNoticeShownCarLevel = level;
  RequestSave();
}

void GameDataSystem::AddExtraCars(const std::vector<int>& levels) {
  data.extraCarLevels.insert(data.extraCarLevels.end(), levels.begin(), levels.end());
  RequestSave();
}

bool GameDataSystem::TryTakeExtraCar(int& level) {
  if (data.extraCarLevels.empty()) {
    level = 0;
    return false;
  }
  // Taken from the front, while new cars are added at the back, which keeps the waiting cars
  // oldest first.
  level = data.extraCarLevels.front();
  data.extraCarLevels.erase(data.extraCarLevels.begin());
  RequestSave();
  return true;
}

void GameDataSystem::MarkLuckyWheelDrawnToday() {
  std::time_t now = std::chrono::system_clock::to_time_t(WallClock::Now());
  std::tm local{};
  localtime_r(&now, &local);
  // The C calendar counts years from 1900 and months from 0, so 100 and 2 become 2000 and 3. The
  // numbers are not padded, a form ParseDrawDate accepts.
  data.luckyWheelLastDrawDateTime = fmt::format("{0}/{1}/{2}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  RequestSave();
}

// Reads three runs of digits split by single slashes. "2000/3/7" and "2000/03/07" pass; "00/3/7"
// fails on the length of the year, "2000/3" on the missing slash, and "2000/2/30" on the calendar
// check at the end.
std::optional<std::chrono::year_month_day> GameDataSystem::ParseDrawDate(const std::string& text) {
  int parts[3] = {0, 0, 0};
  const std::size_t maxDigits[3] = {4, 2, 2};
  const std::size_t minDigits[3] = {4, 1, 1};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (at == end || *at != '/') return std::nullopt;
      ++at;
    }
    const char* digitsEnd = at;
    while (digitsEnd != end && *digitsEnd >= '0' && *digitsEnd <= '9') ++digitsEnd;
    auto digits = static_cast<std::size_t>(digitsEnd - at);
    if (digits < minDigits[i] || digits > maxDigits[i]) return std::nullopt;
    // The result needs no check: the run is known to be 1 to 4 digits, which always fits an int.
    std::from_chars(at, digitsEnd, parts[i]);
    at = digitsEnd;
  }
  // Anything after the day, even a space or a time, makes the whole text invalid.
  if (at != end) return std::nullopt;
  std::chrono::year_month_day date{std::chrono::year(parts[0]), std::chrono::month(static_cast<unsigned>(parts[1])),
                                   std::chrono::day(static_cast<unsigned>(parts[2]))};
  // The calendar type accepts year 0, so that year is turned away separately.
  if (!date.ok() || parts[0] < 1) return std::nullopt;
  return date;
}

std::chrono::year_month_day GameDataSystem::GetLuckyWheelLastDrawDate() const {
  using namespace std::chrono;
  // Year 1 lies before any real draw, so a missing or unreadable date never looks like today.
  return ParseDrawDate(data.luckyWheelLastDrawDateTime).value_or(year_month_day{year(1), January, day(1)});
}

std::optional<SaveKey> GameDataSystem::LoadSaveKey() {
  // This text is reported when the framework does not exist; an exception during loading replaces
  // it with its own message.
  std::string problem = "there is no framework to load it with";
  if (framework::Framework::Exists()) {
    framework::ResourceManager& resources = framework::Framework::Get().Resources();
    try {
      std::shared_ptr<SaveFileSetting> setting = resources.LoadAssetNow<SaveFileSetting>(SaveFileSetting::AssetPath);
      // Taken into a local before the asset is unloaded, as the setting is not used after that.
      SaveKey key = setting->Key();
      resources.UnloadAsset(setting);
      return key;
    } catch (const std::exception& e) {
      problem = e.what();
    }
  }
  engine::Log::Error("save: the save key could not be loaded from {0} ({1}); this run starts a new record and "
                     "never writes the save, so the file on disk is kept as it is",
                     SaveFileSetting::AssetPath, problem);
  return std::nullopt;
}

bool GameDataSystem::Save() {
  if (savePath.empty()) {
    engine::Log::Error("save: GameDataSystem has no save path before OnInit");
    return false;
  }
  // Reset even when nothing can be written below; otherwise a run that does not save would come
  // back here on every tick.
  saveRequested = false;
  sinceLastSave = 0;
  saveCountdown = SaveSettings::SaveIntervalSeconds;
  // Without the key or the data folder this run never writes; both were reported once already.
  if (!saveKey || !writer) return false;
  // The balances change only as numbers during play, so their text in the record is out of date
  // until these three lines. They must run before the record is encoded.
  data.coinCount = coins.get_str();
  data.exp = experience.get_str();
  data.totalCoinCountInHistory = totalCoinsInHistory.get_str();
  // The record becomes bytes here, on the main thread; the disk is the worker's.
  writer->Submit(SaveFileCodec::Encode(data, *saveKey));
  // True means handed over, not yet on disk; WaitForPendingSave waits for that.
  return true;
}

void GameDataSystem::WaitForPendingSave() {
  if (writer) writer->Flush();
}

void GameDataSystem::TakeDataFolder() {
  const std::string folder = savePath.parent_path().string();
  std::string problem;
  folderLock = engine::DataFolderLock::Acquire(folder, problem);
  std::error_code error;
  // The error-code form does not throw, and a missing save simply counts as not existing, which is
  // the normal first start.
  const auto status = std::filesystem::status(savePath, error);
  if (folderLock && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    // A folder (or anything else) in the save's place cannot be replaced by a save.
    problem = fmt::format("{0} there is not a file, so no save can be written in its place",
                          savePath.filename().string());
    // Dropping the lock sends this case through the same branch as a failed lock, with the problem
    // text already set.
    folderLock.reset();
  }
  if (!folderLock) {
    notSavingReason = problem;
    engine::Log::Error("save: cannot take the data folder {0}: {1}; this run plays on without saving and leaves the "
                       "save there alone",
                       folder, problem);
    std::fprintf(stderr, "Torque Yard: cannot use the data folder %s: %s. This run will not save.\n", folder.c_str(),
                 problem.c_str());
    return;
  }
  // Done only with the lock held, so a run that could not take the folder removes nothing from it.
  SaveFile::RemoveStaleTemporaries(savePath);
  if (sinkOverride)
    writer = std::make_unique<SaveWriter>(sinkOverride);
  else
    writer = std::make_unique<SaveWriter>([this](std::string_view bytes) { return WriteSave(bytes); });
}

void GameDataSystem::StopSaving(std::string reason) {
  // A run that is already not saving keeps its first reason.
  if (!writer) return;
  engine::Log::Warning("save: this run stops saving: {0}", reason);
  notSavingReason = std::move(reason);
  // Destroying the writer makes CanSave false and lets a save already handed over finish. The
  // folder lock stays held, so no other game takes the folder while this one plays on.
  writer.reset();
  saveRequested = false;
}

bool GameDataSystem::WriteSave(std::string_view bytes) {
  // Runs on the save worker: only savePath (fixed since OnInit) and the atomic flag are shared.
  if (badCopyOwed.load()) {
    std::error_code error;
    // With no file on disk there is nothing to keep, and the debt is simply cleared.
    if (std::filesystem::exists(savePath, error)) {
      std::filesystem::path copy = SaveFile::KeepBadCopy(savePath);
      if (copy.empty()) {
        engine::Log::Error("save: not saving, so that the unusable save {0} is not lost", savePath.string());
        // The flag stays set, so the next save tries the copy again before it may overwrite the
        // file.
        return false;
      }
      engine::Log::Warning("save: the unusable save was kept as {0}", copy.string());
    }
    badCopyOwed.store(false);
  }
  return SaveFile::WriteAtomically(savePath, bytes);
}

void GameDataSystem::Load() {
  // Without the key the file cannot be read; it stays untouched because nothing is saved.
  SaveLoadResult result = saveKey ? SaveFile::Load(savePath, *saveKey) : SaveLoadResult{};
  if (result.status == SaveLoadResult::Status::Unreadable)
    engine::Log::Error("save: {0} could not be used ({1}); a new career starts and {2}", savePath.string(),
                       result.problem, CanSave() ? "the file is kept aside" : "the file stays as it is, as this run does not save");
  data = std::move(result.data);
  // A reference, so the balance repairs below join those found while reading the file and are
  // still there when NeedsBadCopy is asked.
  std::vector<std::string>& corrections = result.corrections;
  coins = ParseBalance("coinCount", data.coinCount, corrections);
  experience = ParseBalance("exp", data.exp, corrections);
  totalCoinsInHistory = ParseBalance("totalCoinCountInHistory", data.totalCoinCountInHistory, corrections);
  if (!data.carPurchaseRecorder) data.carPurchaseRecorder.emplace();
  // A negative level stands for no choice yet and becomes the best unlocked car. It is set before
  // the record check, so the check sees the replacement.
  if (data.currentSelectedCarLevel < 0) data.currentSelectedCarLevel = data.maxUnlockCarLevel;
  for (auto [member, balance] : {std::pair{"coinCount", &coins}, std::pair{"exp", &experience},
                                  std::pair{"totalCoinCountInHistory", &totalCoinsInHistory}}) {
    // Catches text that parses but is negative: "-5" passes ParseBalance and is raised to 0 here.
    if (*balance >= 0) continue;
    corrections.push_back(fmt::format("{0} {1} raised to 0", member, balance->get_str()));
    *balance = 0;
  }
  // Applies only the limits known at this moment; CheckAgainstLoadedTables repeats the check when
  // the tables have been loaded.
  PersistenceDataCheck::Apply(data, LoadedLimits(), corrections);
  // A negative time means none is stored, so the free diamond timer starts from now.
  if (data.lastGetFreeDiamondUtcTime < 0) data.lastGetFreeDiamondUtcTime = WallClock::NowUnixSeconds();
  for (const auto& correction : corrections) engine::Log::Warning("save: {0}", correction);
  // Set before any save of this record is handed over, so the first write already knows whether to
  // copy the old file.
  badCopyOwed.store(result.NeedsBadCopy());
  // A repaired record is written once the start-up has checked it against the tables too, so a
  // repair is reported once and not at every launch, and a start-up that fails leaves the file alone.
  repairedAtLoad = !corrections.empty();
}

// A table or setting that is not loaded leaves its default limit in place, so this can be called
// at any point of the start-up. With 50 level rows the top level is 49; a single row still gives
// 1.
RecordLimits GameDataSystem::LoadedLimits() {
  RecordLimits limits;
  if (!VehicleTable::Rows().empty()) limits.maxCarLevel = std::max(1, VehicleTable::MaxCarLevel());
  // The top level is the one whose next row marks the end of the table.
  if (!LevelTable::Rows().empty())
    limits.maxPlayerLevel = std::max(1, static_cast<int>(LevelTable::Rows().size()) - 1);
  if (const auto& ai = SettingRegistry::FirstLevelAiSetting()) {
    limits.minAiForwardSpeed = ai->AiDynamicForwardSpeedMinValue();
    limits.maxAiForwardSpeed = ai->AiDynamicForwardSpeedMaxValue();
  }
  return limits;
}

void GameDataSystem::CheckAgainstLoadedTables() {
  std::vector<std::string> corrections;
  PersistenceDataCheck::Apply(data, LoadedLimits(), corrections);
  if (corrections.empty()) {
    // Nothing new was found, but the repairs made by Load are still only in memory, and this is
    // where they are sent to disk.
    if (repairedAtLoad) RequestSave();
    return;
  }
  for (const auto& correction : corrections) engine::Log::Warning("save: {0}", correction);
  // The file still holds the values that were replaced: keep it aside before the repaired record
  // replaces it.
  badCopyOwed.store(true);
  RequestSave();
}

}  // namespace game
