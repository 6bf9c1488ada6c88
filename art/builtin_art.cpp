/*
 * Fills the sprite registry, the art library and the template lookups with generated art, in five
 * steps run by RegisterBuiltinArt. Sprites and flags are stored as painters and car icons as
 * generators, so their pixels wait for a request, while meshes and materials are built at once.
 * Work that needs the resource manager is skipped when no framework exists, which leaves sprites,
 * meshes and car models usable without one. BuildCarModel depends on the car styles step having
 * succeeded.
 */
#include "art/builtin_art.h"

#include <filesystem>
#include <vector>

#include "core/assets/asset_path.h"
#include "core/assets/sprite_asset.h"
#include "core/game_exception.h"
#include "engine/core/log.h"
#include "engine/render/sprite_registry.h"
#include "framework/framework.h"
#include "framework/io/file_bytes.h"
#include "framework/templates/named_asset_lookup.h"
#include "art/art_library.h"
#include "art/booster_art.h"
#include "art/audio_clip_asset.h"
#include "art/flag_painter.h"
#include "art/mesh_factory.h"
#include "art/particle_presets.h"
#include "art/road_style_icon_painter.h"
#include "art/ui_sprite_painter.h"
#include "engine/audio/wav_file.h"

namespace game {

namespace {

// Turns a failed read into an exception, so a missing file ends its registration step instead of
// reaching a parser as an empty buffer.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  if (!framework::ReadFileBytes(path, bytes)) throw std::runtime_error(fmt::format("{0} cannot be read", path.string()));
  return bytes;
}

// Pictures are painted when a screen first shows them: most of them wait for forms a launch
// never opens.
void RegisterSprites() {
  for (const auto& entry : UiSpritePainter::All()) engine::SpriteRegistry::Get().RegisterPainter(entry.name, entry.paint);
  for (const auto& entry : RoadStyleIconPainter::All()) engine::SpriteRegistry::Get().RegisterPainter(entry.name, entry.paint);
}

void RegisterFlags(const std::filesystem::path& file) {
  for (const FlagDesign& flag : FlagPainter::Parse(ReadFile(file), file.string())) {
    // Billboards ask for "Flag/<code>", the UI for "UI/Flag/<code>": both are the same picture,
    // painted once for whichever asks first.
    auto shared = std::make_shared<std::shared_ptr<engine::Sprite>>();
    // The flag is captured by value because the loop's list is gone when a painter runs later.
    // Both registered copies of the lambda hold the same outer pointer, so the sprite stored by
    // the first call is returned by the second; capturing a plain shared_ptr would give each copy
    // its own slot.
    auto paint = [flag, shared] {
      if (!*shared) *shared = engine::Sprite::Create("Flag/" + flag.code, FlagPainter::Paint(flag));
      return *shared;
    };
    engine::SpriteRegistry::Get().RegisterPainter("Flag/" + flag.code, paint);
    engine::SpriteRegistry::Get().RegisterPainter("UI/Flag/" + flag.code, paint);
  }
}

void RegisterCars(const std::filesystem::path& file) {
  ArtLibrary& art = ArtLibrary::Get();
  // Styles are set before the framework check, so BuildCarModel works without a framework. A bad
  // file throws here, before an icon generator is registered.
  art.SetCarStyles(CarStyleSet::Parse(ReadFile(file), file.string()));
  if (!framework::Framework::Exists()) return;
  // Icons are rendered when a slot first asks for them, through the sprite loader.
  framework::ResourceManager& resources = framework::Framework::Get().Resources();
  // Two names lead to the icon of a level, one by number and one by model name; for level 3 the
  // first is "Car/3".
  for (int level = 1; level <= art.Cars()->MaxLevel(); ++level)
    for (const std::string& name : {"Car/" + std::to_string(level), "Car/" + ArtLibrary::CarModelName(level)})
      resources.RegisterGenerator(AssetPath::GetSpriteAsset(name), [level] {
        auto sprite = ArtLibrary::Get().CarIcon(level);
        if (!sprite) throw std::runtime_error(fmt::format("no car icon for level {0}", level));
        return std::make_shared<SpriteAsset>(std::move(sprite));
      });
}

void RegisterMeshesAndMaterials() {
  ArtLibrary& art = ArtLibrary::Get();
  // This and the tread material are the same shared instances that CarModelBuilder::Build gives to
  // its renderers.
  art.RegisterMaterial("Art/CarPaint", CarModelBuilder::PaintMaterial());
  art.RegisterMaterial("Art/CarTread", CarModelBuilder::TreadMaterial());
  art.RegisterMaterial("Fx/Spark", ParticlePresets::SparkMaterial());
  art.RegisterMaterial("Fx/Star", ParticlePresets::TwinkleMaterial());
  art.RegisterMesh("Art/GarageFloor",
                   MeshFactory::GarageFloor(24, 12, {0.36f, 0.4f, 0.5f, 1}, {0.3f, 0.33f, 0.42f, 1}, "Art/GarageFloor"));
  art.RegisterMesh("Art/Podium", MeshFactory::Podium(2.6f, 0.3f, {0.92f, 0.94f, 0.98f, 1}, {1.0f, 0.55f, 0.1f, 1}, "Art/Podium"));
  art.RegisterMesh("Art/Coin", MeshFactory::Cylinder(0.3f, 0.08f, 14, {0.85f, 0.55f, 0.0f, 1}, {1.0f, 0.8f, 0.2f, 1}, "Art/Coin"));
  art.RegisterMesh("Art/Box", MeshFactory::Box({1, 1, 1}, engine::Colors::White, "Art/Box"));
  BoosterArt::Register();
}

void InstallLookups(const std::filesystem::path& soundDir) {
  framework::NamedAssetLookup::SetMeshLookup([](const std::string& name) { return ArtLibrary::Get().FindMesh(name); });
  framework::NamedAssetLookup::SetMaterialLookup(
      [](const std::string& name) { return ArtLibrary::Get().FindMaterial(name); });
  framework::NamedAssetLookup::SetTextureLookup([](const std::string& name) -> std::shared_ptr<engine::Texture> {
    auto sprite = engine::SpriteRegistry::Get().Find(name);
    return sprite ? sprite->GetTexture() : nullptr;
  });
  // Clips named in templates ("EngineLoop") are the build's synthesised WAV files.
  framework::NamedAssetLookup::SetAudioClipLookup([soundDir](const std::string& name) -> std::shared_ptr<engine::AudioClip> {
    // Accepts bare names: "EngineLoop" becomes EngineLoop.wav in the sound folder, while a name
    // with a slash, backslash or dot gets null, so a lookup stays in that folder and can't bring
    // its own extension.
    if (name.empty() || name.find_first_of("/\\.") != std::string::npos) return nullptr;
    std::filesystem::path file = soundDir / (name + ".wav");
    if (!std::filesystem::exists(file)) return nullptr;
    return engine::WavFile::Load(file.string(), name);
  });
  if (framework::Framework::Exists())
    framework::Framework::Get().Resources().RegisterLoader<AudioClipAsset>(
        [](const std::string& path, const std::vector<std::uint8_t>& bytes) {
          // The clip is named after the file without folder or extension: a path ending in
          // "Sound/Click.wav" gives "Click".
          std::string name = std::filesystem::path(path).stem().string();
          return std::make_shared<AudioClipAsset>(engine::WavFile::Decode(bytes, name));
        });
}

bool Step(const char* what, const std::function<void()>& fn) {
  return engine::Guarded(what, fn);
}

}  // namespace

bool RegisterBuiltinArt(const std::string& contentRoot) {
  std::filesystem::path root(contentRoot);
  bool ok = true;
  // The &= evaluates its right side even when ok is already false, so a failed step doesn't keep
  // the later ones from running, as && would.
  ok &= Step("UI sprites", RegisterSprites);
  ok &= Step("region flags", [&] { RegisterFlags(root / "Art" / "Flags.json"); });
  ok &= Step("car styles", [&] { RegisterCars(root / "Art" / "CarStyles.json"); });
  ok &= Step("meshes and materials", RegisterMeshesAndMaterials);
  ok &= Step("asset lookups", [&] { InstallLookups(root / "Sound"); });
  return ok;
}

bool RegisterBuiltinArt() {
  if (!framework::Framework::Exists()) {
    engine::Log::Error("RegisterBuiltinArt: no framework to take the content folder from");
    return false;
  }
  return RegisterBuiltinArt(framework::Framework::Get().Resources().ContentRoot());
}

CarModel BuildCarModel(int level, engine::Transform* parent) {
  CarModelBuilder* cars = ArtLibrary::Get().Cars();
  if (!cars) throw GameException("car models were asked for before the car styles were registered");
  return cars->Build(level, parent);
}

}  // namespace game
