// Costs of the player-data paths that run during play: showing a huge amount, writing and reading
// the save, and reading the seven tables at start-up.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/big_number/big_number_utility.h"
#include "data/save/save_file.h"
#include "data/save/save_file_codec.h"
#include "data/save/save_writer.h"
#include "data/table/table_schema.h"
#include "data/table/unit_table.h"
#include "test_support/shipped_save_key.h"

namespace {
using namespace game;

std::string ContentDir() {
  if (const char* dir = std::getenv("TY_CONTENT_DIR")) return dir;
  return TY_CONTENT_DIR;
}

std::vector<std::uint8_t> ReadTable(std::string_view name) {
  std::ifstream in(ContentDir() + "/Table/" + std::string(name) + ".bytes", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

PersistenceData LateCareer() {
  PersistenceData d;
  d.coinCount = std::string(60, '7');
  d.totalCoinCountInHistory = std::string(62, '9');
  d.exp = "123456789012345";
  d.slotCarLevels = {38, 38, 37, 36, 36, 35, 35, 34, 33, 33, 32, 31};
  d.giftBoxOnSlotIndexList = {4, 7};
  CarPurchaseRecorder purchases;
  for (int level = 1; level <= 40; ++level) purchases.Set(level, level * 13);
  d.carPurchaseRecorder = purchases;
  d.extraCarLevels = {30, 31, 32};
  return d;
}

// A folder of this process's own, so two benchmark runs never share a save.
std::filesystem::path BenchSavePath() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("ty-bench-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir / "save.config";
}

// Read once: reading the key is a setting load, not part of saving.
const SaveKey& BenchKey() {
  static const SaveKey key = game::testing::ShippedSaveKey();
  return key;
}

// A save whose purchase history holds many levels, as a hand-edited or very old save may.
std::string SaveWithPurchaseHistory(int levels) {
  PersistenceData d = LateCareer();
  CarPurchaseRecorder purchases;
  for (int level = 1; level <= levels; ++level) purchases.Set(level, 1);
  d.carPurchaseRecorder = purchases;
  return SaveFileCodec::ToJson(d);
}

void BM_FormatSixtyDigitAmount(benchmark::State& state) {
  UnitTable::Parse(ReadTable("Unit"));
  const BigInteger amount(std::string(60, '8'));
  for (auto _ : state) benchmark::DoNotOptimize(BigNumberUtility::FormatBigInteger(amount));
}
BENCHMARK(BM_FormatSixtyDigitAmount);

void BM_SaveOnce(benchmark::State& state) {
  const PersistenceData data = LateCareer();
  const SaveKey& key = BenchKey();
  for (auto _ : state) SaveFile::WriteAtomically(BenchSavePath(), SaveFileCodec::Encode(data, key));
}
BENCHMARK(BM_SaveOnce)->Unit(benchmark::kMicrosecond);

// What a frame pays for a save: the record becomes bytes and goes to the worker.
void BM_SaveFromAFrame(benchmark::State& state) {
  const PersistenceData data = LateCareer();
  const SaveKey& key = BenchKey();
  SaveWriter writer([](std::string_view bytes) { return SaveFile::WriteAtomically(BenchSavePath(), bytes); });
  for (auto _ : state) writer.Submit(SaveFileCodec::Encode(data, key));
  writer.Flush();
}
BENCHMARK(BM_SaveFromAFrame)->Unit(benchmark::kMicrosecond);

void BM_LoadOnce(benchmark::State& state) {
  const SaveKey& key = BenchKey();
  SaveFile::WriteAtomically(BenchSavePath(), SaveFileCodec::Encode(LateCareer(), key));
  for (auto _ : state) benchmark::DoNotOptimize(SaveFile::Load(BenchSavePath(), key));
  std::filesystem::remove(BenchSavePath());
}
BENCHMARK(BM_LoadOnce)->Unit(benchmark::kMicrosecond);

// Purchase counts of 320 000 levels: the rebuild after reading is linear in the entries.
void BM_ReadPurchaseHistory(benchmark::State& state) {
  const std::string json = SaveWithPurchaseHistory(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<std::string> corrections;
    benchmark::DoNotOptimize(SaveFileCodec::FromJson(json, corrections));
  }
}
BENCHMARK(BM_ReadPurchaseHistory)->Arg(40)->Arg(320000)->Unit(benchmark::kMillisecond);

void BM_ParseAllSevenTables(benchmark::State& state) {
  std::vector<std::pair<const TableSchema*, std::vector<std::uint8_t>>> files;
  for (const auto& schema : TableSchema::All()) files.emplace_back(&schema, ReadTable(schema.fileName));
  for (auto _ : state)
    for (const auto& [schema, bytes] : files) schema->parse(bytes);
}
BENCHMARK(BM_ParseAllSevenTables)->Unit(benchmark::kMicrosecond);

}  // namespace
