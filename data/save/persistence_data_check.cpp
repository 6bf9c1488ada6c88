#include "data/save/persistence_data_check.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

void PersistenceDataCheck::Apply(PersistenceData& data, int maxCarLevel, std::vector<std::string>& corrections) {
  auto& gifts = data.giftBoxOnSlotIndexList;
  auto outside = [](int slot) { return slot < 0 || slot >= PersistenceData::SlotCount; };
  if (auto dropped = std::count_if(gifts.begin(), gifts.end(), outside); dropped > 0) {
    gifts.erase(std::remove_if(gifts.begin(), gifts.end(), outside), gifts.end());
    corrections.push_back(fmt::format("{0} gift boxes on slots outside 0..11 dropped", dropped));
  }
  if (data.diamondCount < 0) {
    corrections.push_back(fmt::format("diamondCount {0} raised to 0", data.diamondCount));
    data.diamondCount = 0;
  }
  if (maxCarLevel > 0) {
    if (data.maxUnlockCarLevel < 1 || data.maxUnlockCarLevel > maxCarLevel) {
      int fixed = std::clamp(data.maxUnlockCarLevel, 1, maxCarLevel);
      corrections.push_back(fmt::format("maxUnlockCarLevel {0} set to {1}", data.maxUnlockCarLevel, fixed));
      data.maxUnlockCarLevel = fixed;
    }
    if (data.currentSelectedCarLevel < 1 || data.currentSelectedCarLevel > maxCarLevel) {
      corrections.push_back(
          fmt::format("currentSelectedCarLevel {0} set to {1}", data.currentSelectedCarLevel, data.maxUnlockCarLevel));
      data.currentSelectedCarLevel = data.maxUnlockCarLevel;
    }
  }
  int quality = static_cast<int>(data.graphicQuality);
  if (quality < static_cast<int>(GraphicQuality::Low) || quality > static_cast<int>(GraphicQuality::High)) {
    corrections.push_back(fmt::format("graphicQuality {0} set to High", quality));
    data.graphicQuality = GraphicQuality::High;
  }
}

}  // namespace game
