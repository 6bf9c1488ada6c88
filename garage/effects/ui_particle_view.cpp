/*
 * Mirrors a simulated particle list onto a pool of UI images once a frame. LateUpdate reads the
 * particle system on the same object, gives particle i the image i and turns off the images left
 * over, while ImageAt grows the pool on demand. The images below index shown are the active ones,
 * and both LateUpdate and HideFrom rely on that to switch only what changes.
 */
#include "garage/effects/ui_particle_view.h"

#include <algorithm>
#include <string>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/templates/template_binder.h"
#include "art/particle_presets.h"

namespace game {

// The scale is passed on to the preset and not kept in the view. An empty preset leaves the
// particle system as it is.
void UiParticleView::ReadFields(UiParticleView& view, framework::TemplateBinder& b) {
  std::string preset;
  float presetScale = 100;
  b.Field("preset", preset);
  b.Field("presetScale", presetScale);
  b.Field("sprite", view.sprite);
  if (preset.empty()) return;
  engine::ParticleSystem* system = view.System();
  if (!system) throw std::invalid_argument("UiParticleView: preset " + preset + " needs a ParticleSystem before it");
  if (!ParticlePresets::Apply(preset, *system, presetScale))
    throw std::invalid_argument("UiParticleView: unknown particle preset " + preset);
}

engine::ParticleSystem* UiParticleView::System() const { return GetGameObject().GetComponent<engine::ParticleSystem>(); }

engine::Image& UiParticleView::ImageAt(int index) {
  while (static_cast<int>(images.size()) <= index) {
    // Made once per particle slot the effect ever needs, then reused.
    auto* object = engine::GameObject::Create<engine::RectTransform>("Particle", &GetTransform());
    object->SetLayer(GetGameObject().Layer());
    auto* rect = object->GetTransformAs<engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    auto& image = object->AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteRegistry::Get().Find(sprite));
    image.SetRaycastTarget(false);
    object->SetActive(false);
    images.push_back(&image);
  }
  return *images[static_cast<std::size_t>(index)];
}

// Does nothing when index is at or past shown. With 5 showing, HideFrom(3) turns off images 3 and
// 4 and leaves shown at 3.
void UiParticleView::HideFrom(int index) {
  for (int i = index; i < shown; ++i) images[static_cast<std::size_t>(i)]->GetGameObject().SetActive(false);
  if (index < shown) shown = index;
}

void UiParticleView::LateUpdate() {
  const engine::ParticleSystem* system = System();
  const int count = system ? system->ParticleCount() : 0;
  // No live particles is not enough to stop here: images still showing from the frame before have
  // to be hidden first.
  if (count == 0 && shown == 0) return;
  const auto& particles = system->Particles();
  for (int i = 0; i < count; ++i) {
    const engine::Particle& p = particles[static_cast<std::size_t>(i)];
    engine::Image& image = ImageAt(i);
    auto* rect = image.GetRectTransform();
    rect->SetAnchoredPosition({p.position.x, p.position.y});
    rect->SetSizeDelta({p.size, p.size});
    // Full strength for most of their life, fading out over the last third.
    engine::Color c = p.color;
    // At age 0.5 the factor is 1.5, capped to 1; at 0.8 it is 0.6. It multiplies the particle's
    // own alpha, so a translucent particle stays translucent.
    c.a *= std::min(1.0f, (1 - p.NormalizedAge()) * 3);
    image.SetColor(c);
    if (i >= shown) image.GetGameObject().SetActive(true);
  }
  if (count > shown) shown = count;
  HideFrom(count);
}

void UiParticleView::OnDisable() { HideFrom(0); }

}  // namespace game
