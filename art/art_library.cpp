/*
 * Keeps named art in one process-wide library and makes car icons on demand. SetCarStyles supplies
 * the builder that CarIcon and the car part names in FindMesh depend on. Icons are held twice, in
 * the icons map and in the global sprite registry, so code that drops them has to clear both.
 */
#include "art/art_library.h"

#include <charconv>
#include <fmt/format.h>

#include "engine/render/sprite_registry.h"
#include "art/car_icon_renderer.h"

namespace game {

ArtLibrary& ArtLibrary::Get() {
  static ArtLibrary library;
  return library;
}

void ArtLibrary::SetCarStyles(CarStyleSet styles) {
  // Each icon was registered under two names, so both go: level 7 has "Car/7" and "Car/Car07".
  for (auto& [level, sprite] : icons) {
    engine::SpriteRegistry::Get().Remove("Car/" + std::to_string(level));
    engine::SpriteRegistry::Get().Remove("Car/" + CarModelName(level));
  }
  icons.clear();
  cars.emplace(std::move(styles));
}

std::string ArtLibrary::CarModelName(int level) { return fmt::format("Car{0:02}", level); }

std::shared_ptr<engine::Sprite> ArtLibrary::CarIcon(int level) {
  auto it = icons.find(level);
  if (it != icons.end()) return it->second;
  // The nullptr is not stored, so a level asked for before the styles were set can still be
  // rendered later.
  if (!cars || !cars->Styles().HasLevel(level)) return nullptr;
  auto texture = CarIconRenderer::Render(cars->Blueprint(level));
  auto sprite = engine::Sprite::Create("Car/" + CarModelName(level), texture);
  engine::SpriteRegistry::Get().Register("Car/" + std::to_string(level), sprite);
  engine::SpriteRegistry::Get().Register("Car/" + CarModelName(level), sprite);
  icons[level] = sprite;
  return sprite;
}

void ArtLibrary::RegisterMesh(const std::string& name, std::shared_ptr<engine::Mesh> mesh) { meshes[name] = std::move(mesh); }

std::shared_ptr<engine::Mesh> ArtLibrary::FindMesh(const std::string& name) {
  // Registered meshes come first, so one stored under a car part's name wins over the builder's.
  if (auto it = meshes.find(name); it != meshes.end()) return it->second;
  constexpr std::string_view prefix = "CarMesh/";
  if (!cars || name.rfind(prefix, 0) != 0) return nullptr;
  std::size_t slash = name.find('/', prefix.size());
  if (slash == std::string::npos) return nullptr;
  int level = 0;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + slash;
  // The number must fill the stretch up to the slash: "CarMesh/7/Body" is parsed from index 8 to
  // the slash at index 9, giving level 7 and part "Body", while "CarMesh/7x/Body" stops at the x
  // and gives nullptr.
  if (std::from_chars(first, last, level).ptr != last || !cars->Styles().HasLevel(level)) return nullptr;
  std::string part = name.substr(slash + 1);
  for (const CarPartBlueprint& p : cars->Blueprint(level).parts)
    if (p.name == part) return p.mesh;
  return nullptr;
}

void ArtLibrary::RegisterMaterial(const std::string& name, std::shared_ptr<engine::Material> material) {
  materials[name] = std::move(material);
}

std::shared_ptr<engine::Material> ArtLibrary::FindMaterial(const std::string& name) const {
  auto it = materials.find(name);
  return it == materials.end() ? nullptr : it->second;
}

void ArtLibrary::Clear() {
  // The registry names are built from the keys of icons, so this runs before the map is cleared.
  for (auto& [level, sprite] : icons) {
    engine::SpriteRegistry::Get().Remove("Car/" + std::to_string(level));
    engine::SpriteRegistry::Get().Remove("Car/" + CarModelName(level));
  }
  icons.clear();
  cars.reset();
  meshes.clear();
  materials.clear();
}

}  // namespace game
