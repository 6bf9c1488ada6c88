/*
 * Supplies what the kinds of road piece share: the road width, the checks on template fields, and
 * the step that builds a piece's surface and then its extras.
 */
#include "race/track/road_entity.h"

#include <stdexcept>

#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "engine/core/random.h"
#include "framework/templates/template_binder.h"
#include "race/track/road_mesh_builder.h"

namespace game {
namespace {
// The shipped road width, used only when the game setting is missing or says nothing.
constexpr float FallbackRoadWidth = 10.0f;
}  // namespace

float RoadEntity::RoadWidth() {
  const auto& setting = SettingRegistry::GameSetting();
  // A width of zero or less counts as unset and gives the fallback.
  if (setting && setting->RoadWidth() > 0) return setting->RoadWidth();
  return FallbackRoadWidth;
}

void RoadEntity::Bind(framework::TemplateBinder& b) {
  b.Required("entranceTransform", entranceTransform);
  b.Required("exitTransform", exitTransform);
  b.Required("roadLength", roadLength);
  b.Field("look", look);
  if (!entranceTransform || !exitTransform) b.Fail("entranceTransform", "an object of the piece");
  // The negated comparison also rejects NaN, which a plain test for zero or less would let
  // through.
  if (!(roadLength > 0)) b.Fail("roadLength", "a length above 0");
}

void RoadEntity::OnInit(const framework::UserData&) {
  RoadMeshBuilder::Build(*this);
  BuildExtras();
}

engine::Vector3 RoadEntity::RandomSideOffset(engine::Vector3 right, float margin) {
  engine::Random& random = engine::Random::Global();
  const float side = random.Value() > 0.5f ? 1.0f : -1.0f;
  // At width 10 and margin 1 the offset runs from 0 to 4; right must have unit length for this to
  // be a true distance.
  const float offset = random.Range(0.0f, RoadHalfWidth() - margin);
  return right * side * offset;
}

}  // namespace game
