#include "framework/templates/template_asset.h"

#include "framework/resource/resource_manager.h"
#include "framework/serialization/json_reader.h"
#include "framework/templates/template_parser.h"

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
  resources.RegisterLoader<TemplateAsset>([](const std::string& path, const std::vector<uint8_t>& bytes) {
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path);
  });
}

TemplateInstance TemplateAsset::Instantiate(engine::Transform* parent) const {
  return TemplateBuilder::Build(root, parent, path);
}

}  // namespace framework
