/*
 * Plays bursts of icons as a coroutine over a pool of clones. Burst packs its arguments and spawns
 * Run, which calls Launch once per icon, spaced by the launch interval, then waits out the
 * flights. Launch sends a pooled icon along a random curve, and the end of its tween returns it to
 * the pool. Run and Stop both set idle and empty the stored completion before calling it, so a
 * completion may start the next burst.
 */
#include "garage/rewards/burst_animator.h"

#include <cmath>

#include "core/utility/game_utility.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/task/task_waits.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"

namespace game {
namespace {
using engine::RectTransform;
using engine::Vector3;

/** The up vector turned by degrees about z: where a control point pulls the path. */
Vector3 Direction(float degrees) {
  // Zero degrees gives (0, 1, 0) and 90 gives (-1, 0, 0): angles run counter-clockwise and the
  // length is 1.
  float r = glm::radians(degrees);
  return {-std::sin(r), std::cos(r), 0};
}

/** Copies what a reward icon shows: its rectangle, its image or text, and the same for children. */
RectTransform* CloneIcon(const RectTransform& from, engine::Transform* parent) {
  engine::GameObject& source = from.GetGameObject();
  auto* object = engine::GameObject::Create<RectTransform>(source.Name() + "(Clone)", parent);
  object->SetLayer(source.Layer());
  auto* rect = object->GetTransformAs<RectTransform>();
  rect->SetAnchors(from.AnchorMin(), from.AnchorMax());
  rect->SetPivot(from.Pivot());
  rect->SetSizeDelta(from.SizeDelta());
  rect->SetAnchoredPosition3D(from.AnchoredPosition3D());
  rect->SetLocalRotation(from.LocalRotation());
  rect->SetLocalScale(from.LocalScale());
  if (const auto* image = source.GetComponent<engine::Image>()) {
    auto& copy = object->AddComponent<engine::Image>();
    copy.SetSprite(image->GetSprite());
    copy.SetColor(image->GetColor());
    copy.SetMaterial(image->GetMaterial());
    copy.SetPreserveAspect(image->PreserveAspect());
    // Raycasts pass through the flying copies to whatever lies beneath.
    copy.SetRaycastTarget(false);
  }
  if (const auto* text = source.GetComponent<engine::Text>()) {
    auto& copy = object->AddComponent<engine::Text>();
    copy.SetText(text->GetText());
    copy.SetColor(text->GetColor());
    copy.SetFontSize(text->FontSize());
    copy.SetAlignment(text->Alignment());
    copy.SetFontStyle(text->GetFontStyle());
    copy.SetRaycastTarget(false);
  }
  // Inactive children are skipped with everything below them. The root is not tested, since the
  // template itself is switched off.
  for (engine::Transform* child : from.Children())
    if (auto* childRect = dynamic_cast<RectTransform*>(child); childRect && child->GetGameObject().ActiveSelf())
      CloneIcon(*childRect, rect);
  return rect;
}
}  // namespace

BurstAnimator::BurstAnimator(RectTransform& iconTemplate) {
  iconTemplate.GetGameObject().SetActive(false);
  RectTransform* templ = &iconTemplate;
  // The template must outlive the pool, which reads it again for each new clone. Releasing an icon
  // kills its tweens before hiding it, so no old flight moves it after reuse.
  pool = std::make_unique<ObjectPool<RectTransform*>>(
      [templ] { return CloneIcon(*templ, templ->Parent()); },
      [](RectTransform*& icon) { icon->GetGameObject().SetActive(true); },
      [](RectTransform*& icon) {
        tween::KillTweensOf(static_cast<engine::Transform*>(icon));
        icon->GetGameObject().SetActive(false);
      },
      [](RectTransform*& icon) { engine::GameObject::Destroy(&icon->GetGameObject()); });
}

BurstAnimator::~BurstAnimator() {
  lifetime.End();
}

void BurstAnimator::Burst(int count, Action onComplete, Action onArrive, Vector3 start, float startRandomRange,
                          float startControlRange, Vector3 end, float endRandomRange, float endControlRange,
                          float flightDuration, float launchInterval) {
  if (!idle) Stop(false);
  Params p{count,          std::move(onComplete), std::move(onArrive), start,          startRandomRange,
           startControlRange, end,                endRandomRange,      endControlRange, flightDuration,
           launchInterval};
  routine = tasks.Spawn(Run(std::move(p)));
}

// The parameters come by value because the coroutine goes on using them after Burst has returned.
framework::Task<void> BurstAnimator::Run(Params p) {
  if (!idle) Stop(false);
  idle = false;
  storedCompletion = p.onComplete;
  for (int i = 0; i < p.count; ++i) {
    Launch(p);
    if (i < p.count - 1) co_await framework::WaitSeconds(p.launchInterval);
  }
  // The end comes as long after the last landing as the launches took.
  float rest = p.launchInterval * static_cast<float>(p.count - 1) + p.flightDuration;
  // With 5 icons 0.1 s apart and 0.8 s of flight, the last leaves at 0.4 and lands at 1.2; this
  // wait of 1.2 s ends at 1.6. When there is nothing to wait for, one frame still passes, so Burst
  // has stored the handle before it is cleared below.
  if (rest > 0)
    co_await framework::WaitSeconds(rest);
  else
    co_await framework::NextFrame();
  // All state is reset before the completion runs. A burst started there then finds the animator
  // idle, does not cancel this routine, and keeps its own handle and completion.
  idle = true;
  routine = {};
  Action completion = std::move(storedCompletion);
  storedCompletion = nullptr;
  if (completion) completion();
}

void BurstAnimator::Launch(const Params& p) {
  engine::Random& random = engine::Random::Global();
  engine::Vector2 u1 = random.InsideUnitCircle();
  float a1 = random.Range(0.0f, 360.0f);
  engine::Vector2 u2 = random.InsideUnitCircle();
  float a2 = random.Range(0.0f, 360.0f);

  RectTransform* icon = pool->Get();
  Vector3 start = p.start + Vector3(u1.x, u1.y, 0) * p.startRandomRange;
  icon->SetPosition(start);
  Vector3 end = p.end + Vector3(u2.x, u2.y, 0) * p.endRandomRange;
  // The control range is an exact distance in a random direction, while the random ranges above
  // are the largest radius of a scatter.
  Vector3 c1 = start + Direction(a1) * p.startControlRange;
  Vector3 c2 = end + Direction(a2) * p.endControlRange;
  auto flight = tween::DoPath(*icon, {end, c1, c2}, p.flightDuration, tween::PathType::CubicBezier, 10);
  flight->SetEase(tween::Ease::InOutCubic);
  engine::LifetimeToken weak = lifetime.Token();
  Action onArrive = p.onArrive;
  flight->OnComplete([this, weak, icon, onArrive] {
    if (!weak.Alive()) return;
    // The icon goes back first, so an onArrive that stops or restarts the burst does not find it
    // still in flight.
    pool->Release(icon);
    if (onArrive) onArrive();
  });
}

void BurstAnimator::Stop(bool invokeCompletion) {
  idle = true;
  tasks.Cancel(routine);
  if (pool) pool->ReleaseAll();
  Action completion = std::move(storedCompletion);
  storedCompletion = nullptr;
  if (invokeCompletion && completion) completion();
}

// Repeating this is harmless, but no Burst may follow: Launch needs the pool.
void BurstAnimator::Dispose() {
  Stop(false);
  if (pool) {
    pool->Dispose();
    pool.reset();
  }
}

}  // namespace game
