#include "framework/templates/template_asset.h"

#include "framework/resource/resource_manager.h"
#include "framework/serialization/json_reader.h"
#include "framework/templates/template_parser.h"

#include <unordered_map>

namespace framework {
namespace {
/** "Assets/Game/UI/Form/TipForm.prefab" → "TipForm": the root's name when it gives none. */
std::string FileStem(const std::string& path) {
  auto slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  auto dot = name.find('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}
}  // namespace

std::shared_ptr<TemplateAsset> TemplateAsset::Parse(std::string_view bytes, const std::string& path) {
  nlohmann::json json = ParseJsonFile(bytes, "template '" + path + "'");
  auto asset = std::make_shared<TemplateAsset>();
  asset->path = path;
  asset->root = TemplateParser::Parse(json, path, FileStem(path));
  return asset;
}

void TemplateAsset::RegisterLoader(ResourceManager& resources) {
  // A template let go of with its form and loaded again (every garage visit, every race) is parsed
  // once: the parsed tree is kept with the bytes it came from and handed out again while the file
  // reads the same. Instantiating only reads the tree.
  struct Parsed {
    std::vector<uint8_t> bytes;
    std::shared_ptr<TemplateAsset> asset;
  };
  auto parsed = std::make_shared<std::unordered_map<std::string, Parsed>>();
  resources.RegisterLoader<TemplateAsset>([parsed](const std::string& path, const std::vector<uint8_t>& bytes) {
    if (auto it = parsed->find(path); it != parsed->end() && it->second.bytes == bytes) return it->second.asset;
    auto asset = Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path);
    (*parsed)[path] = Parsed{bytes, asset};
    return asset;
  });
}

TemplateInstance TemplateAsset::Instantiate(engine::Transform* parent) const {
  return TemplateBuilder::Build(root, parent, path);
}

}  // namespace framework
