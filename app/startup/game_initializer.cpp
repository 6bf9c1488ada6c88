#include "app/startup/game_initializer.h"

#include <array>
#include <fmt/format.h>
#include <span>
#include <memory>

#include "core/assets/asset_utility.h"
#include "core/assets/material_asset.h"
#include "core/entities/entity_system.h"
#include "core/entities/scene_system.h"
#include "core/game_exception.h"
#include "core/settings/setting_registry.h"
#include "core/system/system_entry.h"
#include "services/audio/audio_system.h"
#include "services/audio/sound_sets.h"
#include "services/report/appsflyer_init.h"
#include "services/report/report_event_system.h"
#include "services/report/social_sdk.h"
#include "services/store/desktop_store.h"
#include "services/store/purchase_service.h"
#include "services/vibration/vibration_system.h"
#include "garage/rewards/earning_system.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_form_system.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "data/table/ai_names_table.h"
#include "data/table/level_table.h"
#include "data/table/lucky_wheel_coin_table.h"
#include "data/table/lucky_wheel_probability_table.h"
#include "data/table/unit_table.h"
#include "data/table/vehicle_gold_price_table.h"
#include "data/table/vehicle_table.h"
#include "data/vehicle_economy.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "framework/entity/entity_manager.h"
#include "framework/framework.h"
#include "framework/resource/text_asset.h"
#include "framework/task/task_waits.h"
#include "framework/ui/ui_manager.h"

namespace game {
namespace {
struct EntityGroupConfig {
  const char* name;
  int capacity;
  float expireTime;
};
// Auto-release every 10 s and priority 0 for all groups.
constexpr std::array<EntityGroupConfig, 7> EntityGroups{{
    {"Road", 100, 60},
    {"CarLogic", 20, 60},
    {"Car", 20, 60},
    {"RaceCamera", 1, 60},
    {"NameBillboard", 20, 60},
    {"Fx", 20, 60},
    {"UiCar", 10, 10},
}};
constexpr float AutoReleaseInterval = 10;
constexpr int UIGroupCount = 10;

template <typename Table>
framework::Task<void> LoadTable(const char* name) {
  const std::string path = std::string("Table/") + name + ".bytes";
  std::shared_ptr<framework::TextAsset> asset = co_await AssetUtility::LoadAssetAsync<framework::TextAsset>(path);
  if (!asset) throw GameException(fmt::format("table {0} could not be loaded", name));
  Table::Parse(std::span<const std::uint8_t>(asset->bytes.data(), asset->bytes.size()));
  AssetUtility::UnloadAsset(asset);
}
}  // namespace

framework::Task<void> GameInitializer::InitResources() {
  if (!framework::Framework::Exists()) co_return;
  framework::Framework& fw = framework::Framework::Get();
  if (fw.Config().editorResourceMode) co_return;
  auto done = std::make_shared<bool>(false);
  fw.Resources().InitResources([done] { *done = true; });
  auto ready = [done] { return *done; };
  co_await framework::WaitUntil(ready);
}

framework::Task<void> GameInitializer::InitBase() {
  engine::Physics::SetAutoSyncTransforms(true);
  co_await InitResources();
  if (framework::Framework::Exists()) {
    framework::Framework& fw = framework::Framework::Get();
    for (const EntityGroupConfig& g : EntityGroups)
      fw.Entities().AddEntityGroup(g.name, AutoReleaseInterval, g.capacity, g.expireTime, 0);
    for (int i = 1; i <= UIGroupCount; ++i) fw.UI().AddUIGroup(FormTable::GroupName(i), i);
  }
  co_await SettingRegistry::LoadSettings();
  co_await SoundSets::LoadCommonSoundSetAsync();
  SystemEntry::AddSystem(std::make_unique<SceneSystem>());
  SystemEntry::AddSystem(std::make_unique<EntitySystem>());
  SystemEntry::AddSystem(std::make_unique<UIFormSystem>());
  SystemEntry::AddSystem(std::make_unique<GameDataSystem>());
  SystemEntry::AddSystem(std::make_unique<AudioSystem>());
  SystemEntry::AddSystem(std::make_unique<VibrationSystem>());
  // The desktop's store, whose purchases confirm on a screen of their own, unless a store was given
  // (tests); it credits the record made just above. The game's shutdown removes it.
  if (!PurchaseService::Current()) PurchaseService::Install(std::make_unique<DesktopStore>());
}

framework::Task<void> GameInitializer::LoadDataTables() {
  // One at a time, in this order: each table may be read by the next one's checks.
  co_await LoadTable<AINamesTable>("AINames");
  co_await LoadTable<LevelTable>("Level");
  co_await LoadTable<UnitTable>("Unit");
  co_await LoadTable<VehicleTable>("Vehicle");
  co_await LoadTable<VehicleGoldPriceTable>("VehicleGoldPrice");
  // Every car can be priced: a price table cut short would otherwise fail each time a garage
  // button asks for a price, hundreds of times a run.
  VehicleEconomy::CheckPriceTable();
  co_await LoadTable<LuckyWheelCoinTable>("LuckyWheelCoin");
  co_await LoadTable<LuckyWheelProbabilityTable>("LuckyWheelProbability");
  if (GameDataSystem* player = GameDataSystem::Get()) player->CheckAgainstLoadedTables();
}

framework::Task<void> GameInitializer::WarmUpShaders() {
  auto collection = co_await AssetUtility::LoadAssetAsync<ShaderVariantCollection>("Shader/ShaderVariants.shadervariants");
  if (!collection) co_return;
  engine::IPlatform* platform = engine::Platform::Current();
  engine::IRenderer* renderer = platform ? platform->Renderer() : nullptr;
  if (renderer) renderer->WarmUpShaders(collection->shaders);
}

framework::Task<void> GameInitializer::PrepareCommonForms() {
  UIFormSystem* forms = UIFormSystem::Get();
  if (forms) {
    // Both requests start together; the start-up goes on when both have answered.
    auto answered = std::make_shared<int>(0);
    auto count = [answered](framework::UIFormLogic*) { ++*answered; };
    auto failed = [answered] { ++*answered; };
    int expected = 0;
    for (int formId : {UIFormId::TipForm, UIFormId::BlackForm}) {
      if (forms->IsUIFormOpenOrOpening(formId)) continue;
      ++expected;
      forms->OpenUIForm(formId, count, {}, failed);
    }
    auto allAnswered = [answered, expected] { return *answered >= expected; };
    co_await framework::WaitUntil(allAnswered);
  }
  auto gray = co_await AssetUtility::LoadAssetAsync<MaterialAsset>("Material/UIGray.mat");
  if (gray) UIUtility::SetGrayMaterial(gray->material);
}

framework::Task<void> GameInitializer::InitSdks() {
  // The social SDK first, then attribution with this platform's key from the launch scene's starter.
  SocialSdk::Instance().Init();
  if (AppsflyerInit* attribution = AppsflyerInit::Current()) attribution->InitAppsflyer();
  else engine::Log::Warning("the launch scene has no attribution starter; attribution stays off");
  // The analytics report the garage's earning rate, which lives in a feature above them.
  ReportEventSystem::SetEarningSource([]() -> std::optional<BigInteger> {
    if (const EarningSystem* earning = EarningSystem::Get()) return earning->EarningPerInterval();
    return std::nullopt;
  });
  co_return;
}

}  // namespace game
