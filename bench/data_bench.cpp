// Costs of the player-data paths that run during play: showing a huge amount, writing and reading
// the save, and reading the seven tables at start-up.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/big_number/big_number_utility.h"
#include "data/save/save_file.h"
#include "data/save/save_file_codec.h"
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

std::filesystem::path BenchSavePath() { return std::filesystem::temp_directory_path() / "ty_bench_save.config"; }

void BM_FormatSixtyDigitAmount(benchmark::State& state) {
  UnitTable::Parse(ReadTable("Unit"));
  const BigInteger amount(std::string(60, '8'));
  for (auto _ : state) benchmark::DoNotOptimize(BigNumberUtility::FormatBigInteger(amount));
}
BENCHMARK(BM_FormatSixtyDigitAmount);

void BM_SaveOnce(benchmark::State& state) {
  const PersistenceData data = LateCareer();
  for (auto _ : state)
    SaveFile::WriteAtomically(BenchSavePath(), SaveFileCodec::Encode(data, game::testing::ShippedSaveKey()));
}
BENCHMARK(BM_SaveOnce)->Unit(benchmark::kMicrosecond);

void BM_LoadOnce(benchmark::State& state) {
  SaveFile::WriteAtomically(BenchSavePath(), SaveFileCodec::Encode(LateCareer(), game::testing::ShippedSaveKey()));
  for (auto _ : state) benchmark::DoNotOptimize(SaveFile::Load(BenchSavePath(), game::testing::ShippedSaveKey()));
  std::filesystem::remove(BenchSavePath());
}
BENCHMARK(BM_LoadOnce)->Unit(benchmark::kMicrosecond);

void BM_ParseAllSevenTables(benchmark::State& state) {
  std::vector<std::pair<const TableSchema*, std::vector<std::uint8_t>>> files;
  for (const auto& schema : TableSchema::All()) files.emplace_back(&schema, ReadTable(schema.fileName));
  for (auto _ : state)
    for (const auto& [schema, bytes] : files) schema->parse(bytes);
}
BENCHMARK(BM_ParseAllSevenTables)->Unit(benchmark::kMicrosecond);

}  // namespace
