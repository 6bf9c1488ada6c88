/*
 * Spins its transform a little each frame, scaled by the frame time so the speed does not depend
 * on the frame rate.
 */
#include "meta/components/recttransform_rotate.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/scene/transform.h"
#include "framework/templates/template_binder.h"

namespace game {

void RecttransformRotate::Bind(framework::TemplateBinder& b) {
  b.Field("rotateAxis", rotateAxis);
  b.Field("rotateSpeed", rotateSpeed);
  b.Field("randomInitialRotation", randomInitialRotation);
}

void RecttransformRotate::OnEnable() {
  if (!randomInitialRotation) return;
  float angle = engine::Random::Global().Range(0.0f, 360.0f);
  // Replaces the whole local rotation, and does so again at each enabling.
  GetTransform().SetLocalRotation(engine::AngleAxis(angle, {0, 0, 1}));
}

void RecttransformRotate::Update() {
  engine::Transform& t = GetTransform();
  // At 180 degrees per second, a 0.02 s frame adds 3.6 degrees.
  t.SetLocalRotation(t.LocalRotation() * engine::AngleAxis(rotateSpeed * engine::Time::DeltaTime(), {0, 0, 1}));
}

}  // namespace game
