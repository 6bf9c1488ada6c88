// The save file as it comes from disk: any bytes must give a record or a clean error, and a record
// that loads must write out and read back again, with nothing left to repair.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/big_number/big_number_utility.h"
#include "data/save/persistence_data_check.h"
#include "data/save/save_file_codec.h"

namespace {
// The seeds in corpus/save_loader are scrambled with this key.
const game::SaveKey kFuzzKey(game::SaveKey::Bytes{0x6D, 0x12, 0xF0, 0xA4, 0x39});
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace game;
  std::string file(reinterpret_cast<const char*>(bytes), size);
  std::vector<std::string> corrections;
  PersistenceData data;
  try {
    data = SaveFileCodec::Decode(file, kFuzzKey, corrections);
  } catch (const std::invalid_argument&) {
    return 0;
  }
  PersistenceDataCheck::Apply(data, RecordLimits::Levels(40, 30), corrections);
  for (const std::string* balance : {&data.coinCount, &data.exp, &data.totalCoinCountInHistory}) {
    try {
      BigNumberUtility::ParseBigInteger(*balance);
    } catch (const std::invalid_argument&) {
    }
  }
  std::string again = SaveFileCodec::Encode(data, kFuzzKey);
  std::vector<std::string> none;
  PersistenceData reread = SaveFileCodec::Decode(again, kFuzzKey, none);
  if (reread.slotCarLevels != data.slotCarLevels || reread.extraCarLevels != data.extraCarLevels ||
      reread.coinCount != data.coinCount || reread.aiForwardSpeed != data.aiForwardSpeed ||
      reread.lastLeaveGameUTCTime != data.lastLeaveGameUTCTime || !none.empty())
    __builtin_trap();
  return 0;
}
