/*
 * Reads the car styles from a JSON file and hands them out by level number. The Read methods bring
 * the keys into plain structs; Parse then checks the values, joins each style with its palette by
 * name and throws std::invalid_argument at the first check that fails. A set is therefore returned
 * only when every level has passed. ForLevel relies on the numbering that Parse enforces to turn a
 * level into an index.
 */
#include "art/car_style.h"

#include <fmt/format.h>
#include <map>
#include <stdexcept>

namespace game {

// Only the argument's type matters, as it picks the overload; the value is ignored. The table is
// static because the returned span doesn't own it and would dangle over an ordinary local array.
// The overloads below work the same way.
std::span<const framework::EnumName<CarBodyShape>> EnumNames(CarBodyShape) {
  static constexpr framework::EnumName<CarBodyShape> names[] = {
      {CarBodyShape::Hatchback, "Hatchback"}, {CarBodyShape::Sedan, "Sedan"},   {CarBodyShape::Pickup, "Pickup"},
      {CarBodyShape::Sports, "Sports"},       {CarBodyShape::Truck, "Truck"},   {CarBodyShape::Tracked, "Tracked"},
      {CarBodyShape::Futuristic, "Futuristic"}};
  return names;
}
std::span<const framework::EnumName<CarSpoiler>> EnumNames(CarSpoiler) {
  static constexpr framework::EnumName<CarSpoiler> names[] = {
      {CarSpoiler::None, "None"}, {CarSpoiler::Lip, "Lip"}, {CarSpoiler::Wing, "Wing"}, {CarSpoiler::BigWing, "BigWing"}};
  return names;
}
std::span<const framework::EnumName<CarRoof>> EnumNames(CarRoof) {
  static constexpr framework::EnumName<CarRoof> names[] = {{CarRoof::Plain, "Plain"},
                                                           {CarRoof::Rack, "Rack"},
                                                           {CarRoof::LightBar, "LightBar"},
                                                           {CarRoof::Scoop, "Scoop"},
                                                           {CarRoof::Fin, "Fin"}};
  return names;
}
std::span<const framework::EnumName<CarStripes>> EnumNames(CarStripes) {
  static constexpr framework::EnumName<CarStripes> names[] = {
      {CarStripes::None, "None"}, {CarStripes::Center, "Center"}, {CarStripes::Twin, "Twin"}, {CarStripes::Side, "Side"}};
  return names;
}

void CarPalette::Read(framework::JsonFieldReader& reader) {
  reader.Required("name", name);
  reader.Required("paint", paint);
  reader.Required("accent", accent);
  reader.Field("trim", trim);
  reader.Field("glass", glass);
  reader.Field("rim", rim);
}

void CarStyle::Read(framework::JsonFieldReader& reader) {
  reader.Required("level", level);
  reader.Required("shape", shape);
  // This key gives only a palette name; Parse fills in the colours.
  reader.Required("palette", paletteName);
  reader.Field("size", size);
  reader.Field("spoiler", spoiler);
  reader.Field("roof", roof);
  reader.Field("stripes", stripes);
  reader.Field("wheelCount", wheelCount);
  reader.Field("wheelRadius", wheelRadius);
  reader.Field("wheelWidth", wheelWidth);
  reader.Field("exhausts", exhausts);
  reader.Field("sideSkirts", sideSkirts);
  reader.Field("bullBar", bullBar);
  reader.Field("glow", glow);
}

namespace {
struct StylesFile {
  std::vector<CarPalette> palettes;
  std::vector<CarStyle> levels;
  void Read(framework::JsonFieldReader& reader) {
    reader.Required("palettes", palettes);
    reader.Required("levels", levels);
  }
};
}  // namespace

CarStyleSet CarStyleSet::Parse(std::span<const std::uint8_t> bytes, const std::string& file) {
  StylesFile data;
  framework::ReadJsonObject(framework::ParseJsonFile(bytes, file), file, data);
  std::map<std::string, CarPalette, std::less<>> palettes;
  // emplace keeps the first entry and reports failure for a repeated name, so a duplicate is
  // refused instead of being dropped silently.
  for (const CarPalette& p : data.palettes)
    if (!palettes.emplace(p.name, p).second)
      throw std::invalid_argument(fmt::format("{0}: palette '{1}' is defined twice", file, p.name));
  if (data.levels.empty()) throw std::invalid_argument(fmt::format("{0}: no car levels", file));
  CarStyleSet set;
  for (std::size_t i = 0; i < data.levels.size(); ++i) {
    CarStyle style = data.levels[i];
    // Levels must be listed from 1 without gaps: level 4 at index 2 is refused, since 3 is
    // expected there.
    if (style.level != static_cast<int>(i) + 1)
      throw std::invalid_argument(fmt::format("{0}: levels[{1}] is level {2}, expected {3}", file, i, style.level, i + 1));
    auto it = palettes.find(style.paletteName);
    if (it == palettes.end())
      throw std::invalid_argument(fmt::format("{0}: level {1} uses unknown palette '{2}'", file, style.level,
                                              style.paletteName));
    // Copied, because the palette map ends with this function. Several levels may name the same
    // palette.
    style.palette = it->second;
    if (style.wheelCount < 4 || style.wheelCount % 2 != 0 || style.wheelCount > 12)
      throw std::invalid_argument(
          fmt::format("{0}: level {1} has {2} wheels; a car has an even number from 4 to 12", file, style.level,
                      style.wheelCount));
    // The size tests are negated ranges so that NaN, which fails every comparison, is refused too.
    // Their limits are exclusive, so a wheel radius of exactly 2 is refused, while 0 and 6
    // exhausts are both allowed.
    if (!(style.wheelRadius > 0.05f && style.wheelRadius < 2) || !(style.wheelWidth > 0.02f && style.wheelWidth < 2) ||
        !(style.size > 0.2f && style.size < 5) || style.exhausts < 0 || style.exhausts > 6)
      throw std::invalid_argument(fmt::format("{0}: level {1} has a size, wheel size or exhaust count out of range", file,
                                              style.level));
    set.levels.push_back(std::move(style));
  }
  return set;
}

const CarStyle& CarStyleSet::ForLevel(int level) const {
  if (!HasLevel(level))
    throw std::out_of_range(fmt::format("no car style for level {0} (levels 1 to {1})", level, MaxLevel()));
  // Level 1 is at index 0. The check above has to come first, because level 0 would wrap round to
  // a huge unsigned index.
  return levels[static_cast<std::size_t>(level) - 1];
}

}  // namespace game
