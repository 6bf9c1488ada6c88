/*
 * Turns a language name into the code of a flag sprite, or draws a code at random. The list of
 * available flags comes from the asset through Read, while the language table is fixed in code.
 * The table holds upper-case codes and the list lower-case ones, so GetRegionForLanguage lowers a
 * code before it looks for it. GetLocalRegion is the same lookup, fed with the system language.
 */
#include "core/settings/region_flag_sprite_name_set.h"

#include <algorithm>
#include <cctype>

#include "engine/app/application.h"
#include "engine/core/random.h"

namespace game {

// The table is built on the first call and shared by later ones. Its views point at string
// literals, so they stay valid for the whole run.
const std::unordered_map<std::string_view, std::string_view>& RegionFlagSpriteNameSet::CountryCodesSet() {
  // Some codes are not the language's usual country (Czech "HK", Greek "JR"); they are the
  // codes the flag sprites were made for, and a code without a flag falls back to "us" anyway.
  static const std::unordered_map<std::string_view, std::string_view> codes = {
      {"Afrikaans", "ZA"},  {"Arabic", "SA"},     {"Basque", "US"},        {"Belarusian", "BY"},
      {"Bulgarian", "BJ"},  {"Catalan", "ES"},    {"Chinese", "CN"},       {"Czech", "HK"},
      {"Danish", "DK"},     {"Dutch", "BE"},      {"English", "US"},       {"Estonian", "EE"},
      {"Faroese", "FU"},    {"Finnish", "FI"},    {"French", "FR"},        {"German", "DE"},
      {"Greek", "JR"},      {"Hebrew", "IL"},     {"Hungarian", "HU"},     {"Icelandic", "IS"},
      {"Indonesian", "ID"}, {"Italian", "IT"},    {"Japanese", "JP"},      {"Korean", "KR"},
      {"Latvian", "LV"},    {"Lithuanian", "LT"}, {"Norwegian", "NO"},     {"Polish", "PL"},
      {"Portuguese", "PT"}, {"Romanian", "RO"},   {"Russian", "RU"},       {"SerboCroatian", "SP"},
      {"Slovak", "SK"},     {"Slovenian", "SI"},  {"Spanish", "ES"},       {"Swedish", "SE"},
      {"Thai", "TH"},       {"Turkish", "TR"},    {"Ukrainian", "UA"},     {"Vietnamese", "VN"},
      {"ChineseSimplified", "CN"}, {"ChineseTraditional", "CN"}, {"Unknown", "US"},
  };
  return codes;
}

std::string RegionFlagSpriteNameSet::GetRandomRegion() const {
  // Range would have no valid index to give for an empty list.
  if (regionFlagSpriteNames.empty()) return "us";
  const int index = engine::Random::Global().Range(0, static_cast<int>(regionFlagSpriteNames.size()));
  return regionFlagSpriteNames[static_cast<std::size_t>(index)];
}

// The comparison is exact, so "US" does not match a listed "us"; pass lower-case codes.
bool RegionFlagSpriteNameSet::HasFlag(std::string_view code) const {
  return std::find(regionFlagSpriteNames.begin(), regionFlagSpriteNames.end(), code) != regionFlagSpriteNames.end();
}

std::string RegionFlagSpriteNameSet::GetRegionForLanguage(std::string_view languageName) const {
  const auto& codes = CountryCodesSet();
  auto it = codes.find(languageName);
  // A name that is not in the table gets a random region, not "us"; "us" is for a known language
  // whose flag is not listed.
  if (it == codes.end()) return GetRandomRegion();
  std::string code(it->second);
  // The unsigned char parameter matters because std::tolower is undefined for negative char
  // values.
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool hasFlag = std::find(regionFlagSpriteNames.begin(), regionFlagSpriteNames.end(), code) !=
                       regionFlagSpriteNames.end();
  // "Danish" gives "DK", then "dk", which is returned only if the list holds "dk".
  return hasFlag ? code : "us";
}

std::string RegionFlagSpriteNameSet::GetLocalRegion() const {
  return GetRegionForLanguage(engine::Application::LanguageName(engine::Application::GetSystemLanguage()));
}

void RegionFlagSpriteNameSet::Read(framework::JsonFieldReader& reader) {
  reader.Field("regionFlagSpriteNames", regionFlagSpriteNames);
}

}  // namespace game
