#pragma once
// The regions that have a flag sprite "Flag/" + code, and the fixed table from the phone's
// language to a country code that gives the player's own region.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/resource/asset.h"
#include "framework/serialization/json_reader.h"

namespace game {

class RegionFlagSpriteNameSet : public framework::Asset {
 public:
  /** Region codes with a flag sprite, lower case. */
  const std::vector<std::string>& RegionFlagSpriteNames() const { return regionFlagSpriteNames; }

  /** Country code (upper case) per system language name ("English" → "US"), every language included. */
  static const std::unordered_map<std::string_view, std::string_view>& CountryCodesSet();

  /** A uniformly random region of the list; "us" when the list is empty. */
  std::string GetRandomRegion() const;
  /** Whether the region has a flag sprite. */
  bool HasFlag(std::string_view code) const;
  /** The player's region from the system language: its lower-case code when it has a flag, else "us". */
  std::string GetLocalRegion() const;
  /** GetLocalRegion for a given language name (the platform's language names). */
  std::string GetRegionForLanguage(std::string_view languageName) const;

  void Read(framework::JsonFieldReader& reader);

 private:
  std::vector<std::string> regionFlagSpriteNames;
};

}  // namespace game
