/*
 * Turns the JSON of a scene file into a list of entries, each holding either a parsed inline
 * object or a template path with optional overrides. RegisterLoader connects Parse to the
 * ResourceManager, and TemplatePaths tells the scene loader which further files it must fetch
 * before the entries can be built.
 */
#include "framework/scene/scene_asset.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

#include "framework/resource/resource_manager.h"
#include "framework/serialization/json_reader.h"
#include "framework/templates/template_binder.h"
#include "framework/templates/template_parser.h"

namespace framework {

std::shared_ptr<SceneAsset> SceneAsset::Parse(std::string_view bytes, const std::string& path) {
  std::string context = fmt::format("scene '{0}'", path);
  nlohmann::json json = ParseJsonFile(bytes, context);
  if (!json.is_object()) throw std::invalid_argument(context + ": must be a JSON object");
  JsonFieldReader reader(json, context);
  RawJson objects;
  reader.Required("objects", objects);
  reader.Finish();
  if (!objects.value.is_array()) throw std::invalid_argument(context + ": field 'objects' must be a list");

  auto asset = std::make_shared<SceneAsset>();
  asset->path = path;
  for (std::size_t i = 0; i < objects.value.size(); ++i) {
    const nlohmann::json& object = objects.value[i];
    std::string where = fmt::format("{0} objects[{1}]", context, i);
    if (!object.is_object()) throw std::invalid_argument(where + ": must be a JSON object");
    Entry entry;
    // The "template" key alone decides the kind of entry; an object without it is parsed as
    // written out.
    if (object.contains("template")) {
      JsonFieldReader r(object, where);
      r.Required("template", entry.templatePath);
      // Values are read into locals and copied only when the field is present. An absent "active"
      // stays nullopt and leaves the template's own state alone, while "active": false switches
      // the object off.
      std::string name;
      if (r.Field("name", name)) entry.name = name;
      bool active = true;
      if (r.Field("active", active)) entry.active = active;
      RawJson transform;
      if (r.Field("transform", transform)) {
        JsonFieldReader t(transform.value, where + " transform");
        engine::Vector3 v;
        if (t.Field("position", v)) entry.position = v;
        if (t.Field("rotation", v)) entry.rotation = v;
        if (t.Field("scale", v)) entry.scale = v;
        t.Finish();
      }
      r.Finish();
      // An empty path marks an inline entry for TemplatePaths, so a template entry must not have
      // one.
      if (entry.templatePath.empty()) throw std::invalid_argument(where + ": field 'template' is empty");
    } else {
      // Errors inside a written-out object name the scene file, like errors in a template file.
      entry.inlineObject = TemplateParser::Parse(object, path, "GameObject");
    }
    asset->entries.push_back(std::move(entry));
  }
  return asset;
}

void SceneAsset::RegisterLoader(ResourceManager& resources) {
  // What Parse throws is caught in ResourceManager::Produce and becomes the error text of the
  // failed load.
  resources.RegisterLoader<SceneAsset>([](const std::string& path, const std::vector<uint8_t>& bytes) {
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path);
  });
}

std::vector<std::string> SceneAsset::TemplatePaths() const {
  std::vector<std::string> paths;
  for (const Entry& entry : entries)
    if (!entry.templatePath.empty() && std::find(paths.begin(), paths.end(), entry.templatePath) == paths.end())
      paths.push_back(entry.templatePath);
  return paths;
}

}  // namespace framework
