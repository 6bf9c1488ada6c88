// Writes the game's synthesised sounds as 16-bit WAV files:
//   sound_gen <output dir> [sound set dir]
// With a sound set folder it also warns about clips the sets name that no recipe makes, so a
// new entry in a set is noticed at build time rather than as silence in the game.
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <set>

#include "framework/serialization/json_reader.h"
#include "engine/audio/wav_file.h"
#include "art/sound/sound_catalog.h"

namespace {
std::set<std::string> ClipsNamedIn(const std::filesystem::path& dir) {
  std::set<std::string> clips;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".asset") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    nlohmann::json json = framework::ParseJsonFile(text, entry.path().string());
    if (!json.contains("soundProperties") || !json["soundProperties"].is_array()) continue;
    for (const auto& p : json["soundProperties"])
      if (p.is_object() && p.contains("clip") && p["clip"].is_string()) clips.insert(p["clip"].get<std::string>());
  }
  return clips;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    fmt::print(stderr, "usage: sound_gen <output dir> [sound set dir]\n");
    return 2;
  }
  try {
    std::filesystem::path out(argv[1]);
    std::filesystem::create_directories(out);
    std::set<std::string> made;
    std::string manifest;
    for (const auto& recipe : soundgen::SoundCatalog()) {
      soundgen::Synth synth = recipe.make();
      auto bytes = engine::WavFile::Encode(synth.Samples(), 1, synth.SampleRate());
      std::ofstream file(out / (recipe.name + ".wav"), std::ios::binary);
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!file) throw std::runtime_error("cannot write " + (out / (recipe.name + ".wav")).string());
      made.insert(recipe.name);
      manifest += fmt::format("{0}\t{1}\n", recipe.name, synth.Samples().size());
    }
    if (argc >= 3 && std::filesystem::is_directory(argv[2]))
      for (const std::string& clip : ClipsNamedIn(argv[2]))
        if (!made.contains(clip)) fmt::print(stderr, "sound_gen: warning: no recipe makes the clip '{0}'\n", clip);
    // The manifest lists every clip with its length in samples; the build depends on it.
    std::ofstream(out / "Sounds.txt") << manifest;
    return 0;
  } catch (const std::exception& e) {
    fmt::print(stderr, "sound_gen: {0}\n", e.what());
    return 1;
  }
}
