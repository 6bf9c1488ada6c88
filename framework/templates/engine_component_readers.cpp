/*
 * Teaches the component registry how to build the engine's UI, render, audio and physics
 * components from templates and how to fill them from JSON fields. Registration only stores one
 * lambda per class; the lambda runs later, when ComponentRegistry::ReadFields hands it a component
 * and a binder. Values behind a setter go through Property or a local copy, while plain public
 * members are mostly bound directly. Small helpers read the keys that several classes share, and
 * the registry runs the single public function on first use.
 */
#include "framework/templates/engine_component_readers.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/empty_graphic.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/fit_in_parent.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/templates/component_registry.h"

namespace framework {
namespace {

using namespace engine;

/** Calls set with the field's value when the template gives it. */
template <typename T, typename Set>
void Property(TemplateBinder& b, std::string_view name, Set set) {
  // A key the template leaves out skips set altogether, so the component keeps the value it
  // already has and no setter runs for it.
  if (auto value = b.Get<T>(name)) set(*value);
}

// Keys common to the visible UI classes. Image, Text, EmptyGraphic and RawImage call this before
// reading keys of their own, so a key added here reaches all four.
void ReadGraphic(Graphic& g, TemplateBinder& b) {
  Property<Color>(b, "color", [&](Color v) { g.SetColor(v); });
  Property<bool>(b, "raycastTarget", [&](bool v) { g.SetRaycastTarget(v); });
  Property<std::shared_ptr<Material>>(b, "material", [&](std::shared_ptr<Material> v) { g.SetMaterial(std::move(v)); });
}

/** A number, or [min, max] for a value drawn between two numbers. */
void ReadMinMax(TemplateBinder& b, std::string_view name, MinMaxFloat& out) {
  // The value is taken as raw JSON because its shape, number or array, decides how it is read.
  RawJson raw;
  if (!b.Field(name, raw)) return;
  if (raw.value.is_number()) {
    // One number fills both ends: 2 becomes MinMaxFloat(2, 2), a range without spread, while [1,
    // 3] below becomes MinMaxFloat(1, 3).
    out = MinMaxFloat(raw.value.get<float>(), raw.value.get<float>());
  } else if (raw.value.is_array() && raw.value.size() == 2 && raw.value[0].is_number() && raw.value[1].is_number()) {
    out = MinMaxFloat(raw.value[0].get<float>(), raw.value[1].get<float>());
  } else {
    // Strings, objects, arrays of another length and pairs with a non-number, such as [1, "3"],
    // end up here; out has not been touched.
    b.Fail(name, "a number or [min, max]");
  }
}

// Lets a template give a rectangle as a four-component vector: x, y, z, w fill the members of Rect
// in their declared order. Used for the raw image's uvRect and the camera's rect.
Rect ToRect(Vector4 v) { return Rect{v.x, v.y, v.z, v.w}; }

// Wraps ParticleBurst with a Read method so that a JSON list can be read as a vector of these.
// Both keys are required, so a burst has no default time or count; the ParticleSystem reader
// unwraps the bursts afterwards.
struct BurstFields {
  ParticleBurst burst;
  void Read(JsonFieldReader& r) {
    r.Required("time", burst.time);
    r.Required("count", burst.count);
  }
};

// Keys common to the four collider classes; each of their readers calls this first and then reads
// its own shape.
void ReadCollider(Collider& c, TemplateBinder& b) {
  b.Field("isTrigger", c.isTrigger);
  b.Field("center", c.center);
}

// The names given here are the ones templates must use. Within a reader the statements run top to
// bottom whatever the order of keys in the JSON, so where one setting builds on another, their
// order in the lambda counts.
void RegisterUI() {
  ComponentRegistry::Register<Canvas>("Canvas", [](Canvas& c, TemplateBinder& b) {
    // renderMode is a public member, so Choice can write to it directly; the modes behind setters
    // need the detour used for CanvasScaler below.
    b.Choice("renderMode", c.renderMode,
             {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
              {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
              {"WorldSpace", RenderMode::WorldSpace}});
    Property<int>(b, "sortingOrder", [&](int v) { c.SetSortingOrder(v); });
    Property<bool>(b, "overrideSorting", [&](bool v) { c.SetOverrideSorting(v); });
    Property<float>(b, "planeDistance", [&](float v) { c.SetPlaneDistance(v); });
  });
  ComponentRegistry::Register<CanvasScaler>("CanvasScaler", [](CanvasScaler& c, TemplateBinder& b) {
    // Choice needs a variable to write to, and this mode sits behind a getter and a setter. The
    // local copy starts with the current value, and the setter is called only when Choice returns
    // true. The same pattern serves the other enums that have setters.
    ScaleMode mode = c.UiScaleMode();
    if (b.Choice("scaleMode", mode,
                 {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                  {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}}))
      c.SetUiScaleMode(mode);
    Property<Vector2>(b, "referenceResolution", [&](Vector2 v) { c.SetReferenceResolution(v); });
    Property<float>(b, "matchWidthOrHeight", [&](float v) { c.SetMatchWidthOrHeight(v); });
    Property<float>(b, "constantScaleFactor", [&](float v) { c.SetConstantScaleFactor(v); });
  });
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& c, TemplateBinder& b) {
    Property<float>(b, "alpha", [&](float v) { c.SetAlpha(v); });
    Property<bool>(b, "interactable", [&](bool v) { c.SetInteractable(v); });
    Property<bool>(b, "blocksRaycasts", [&](bool v) { c.SetBlocksRaycasts(v); });
    Property<bool>(b, "ignoreParentGroups", [&](bool v) { c.SetIgnoreParentGroups(v); });
  });
  ComponentRegistry::Register<Image>("Image", [](Image& c, TemplateBinder& b) {
    ReadGraphic(c, b);
    Property<std::shared_ptr<Sprite>>(b, "sprite", [&](std::shared_ptr<Sprite> v) { c.SetSprite(std::move(v)); });
    ImageType type = c.GetType();
    // "type" names the component itself, so the image's own type has a key of its own.
    if (b.Choice("imageType", type,
                 {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}}))
      c.SetType(type);
    // The fill keys are read whatever imageType says, so a template may give them for an image
    // that is not Filled.
    FillMethod method = c.GetFillMethod();
    if (b.Choice("fillMethod", method,
                 {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical},
                  {"Radial360", FillMethod::Radial360}}))
      c.SetFillMethod(method);
    Property<int>(b, "fillOrigin", [&](int v) { c.SetFillOrigin(v); });
    Property<float>(b, "fillAmount", [&](float v) { c.SetFillAmount(v); });
    Property<bool>(b, "fillClockwise", [&](bool v) { c.SetFillClockwise(v); });
    Property<bool>(b, "preserveAspect", [&](bool v) { c.SetPreserveAspect(v); });
    Property<bool>(b, "fillCenter", [&](bool v) { c.SetFillCenter(v); });
  });
  ComponentRegistry::Register<Text>("Text", [](Text& c, TemplateBinder& b) {
    ReadGraphic(c, b);
    Property<std::string>(b, "text", [&](std::string v) { c.SetText(std::move(v)); });
    Property<int>(b, "fontSize", [&](int v) { c.SetFontSize(v); });
    TextAnchor anchor = c.Alignment();
    if (b.Choice("alignment", anchor,
                 {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
                  {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
                  {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                  {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
                  {"LowerRight", TextAnchor::LowerRight}}))
      c.SetAlignment(anchor);
    FontStyle style = c.GetFontStyle();
    if (b.Choice("fontStyle", style,
                 {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}, {"Italic", FontStyle::Italic},
                  {"BoldAndItalic", FontStyle::BoldAndItalic}}))
      c.SetFontStyle(style);
    // A font is passed on as a name, unlike sprites, textures and materials, which the binder
    // delivers as shared pointers.
    Property<std::string>(b, "font", [&](std::string v) { c.SetFontName(std::move(v)); });
    Property<float>(b, "lineSpacing", [&](float v) { c.SetLineSpacing(v); });
  });
  ComponentRegistry::Register<EmptyGraphic>("EmptyGraphic", [](EmptyGraphic& c, TemplateBinder& b) { ReadGraphic(c, b); });
  ComponentRegistry::Register<RawImage>("RawImage", [](RawImage& c, TemplateBinder& b) {
    ReadGraphic(c, b);
    Property<std::shared_ptr<Texture>>(b, "texture", [&](std::shared_ptr<Texture> v) { c.SetTexture(std::move(v)); });
    // A vector (0, 0, 0.5, 1) becomes Rect{0, 0, 0.5, 1}.
    Property<Vector4>(b, "uvRect", [&](Vector4 v) { c.SetUvRect(ToRect(v)); });
  });
  ComponentRegistry::Register<Button>("Button", [](Button& c, TemplateBinder& b) {
    Property<bool>(b, "interactable", [&](bool v) { c.SetInteractable(v); });
    // The binder delivers another component here, as a plain pointer; the button gets no shared
    // ownership of it, unlike the assets above.
    Property<Graphic*>(b, "targetGraphic", [&](Graphic* v) { c.SetTargetGraphic(v); });
    SelectionTransition transition = c.Transition();
    if (b.Choice("transition", transition,
                 {{"None", SelectionTransition::None}, {"ColorTint", SelectionTransition::ColorTint}}))
      c.SetTransition(transition);
  });
  // Registered without a reader: the registry's wrapper finds the empty function and does nothing,
  // so these two classes can be created by name but read no fields.
  ComponentRegistry::Register<EventTrigger>("EventTrigger");
  ComponentRegistry::Register<RectMask2D>("RectMask2D");
  ComponentRegistry::Register<FitInParent>("FitInParent", [](FitInParent& c, TemplateBinder& b) {
    FitMode mode = c.Mode();
    if (b.Choice("mode", mode,
                 {{"Narrow", FitMode::Narrow}, {"Shrink", FitMode::Shrink}, {"Cover", FitMode::Cover},
                  {"Follow", FitMode::Follow}}))
      c.SetMode(mode);
    Property<Vector2>(b, "margin", [&](Vector2 v) { c.SetMargin(v); });
    Property<Vector2>(b, "content", [&](Vector2 v) { c.SetContentSize(v); });
    // SetAxes takes both flags at once, so each starts from the component's current state and only
    // the keys given overwrite it. If both are true now and the template says just "width": false,
    // the call is SetAxes(false, true).
    bool width = c.FitsWidth(), height = c.FitsHeight();
    Property<bool>(b, "width", [&](bool v) { width = v; });
    Property<bool>(b, "height", [&](bool v) { height = v; });
    // Runs even when neither key is given; it then passes the current values back.
    c.SetAxes(width, height);
  });
  ComponentRegistry::Register<ScrollRect>("ScrollRect", [](ScrollRect& c, TemplateBinder& b) {
    // Both are pointers to RectTransforms that the scroll view works with, not values copied into
    // it.
    Property<RectTransform*>(b, "content", [&](RectTransform* v) { c.SetContent(v); });
    Property<RectTransform*>(b, "viewport", [&](RectTransform* v) { c.SetViewport(v); });
    Property<bool>(b, "horizontal", [&](bool v) { c.SetHorizontal(v); });
    Property<bool>(b, "vertical", [&](bool v) { c.SetVertical(v); });
    MovementType movement = c.GetMovementType();
    if (b.Choice("movementType", movement, {{"Unrestricted", MovementType::Unrestricted}, {"Clamped", MovementType::Clamped}}))
      c.SetMovementType(movement);
    Property<bool>(b, "inertia", [&](bool v) { c.SetInertia(v); });
    Property<float>(b, "decelerationRate", [&](float v) { c.SetDecelerationRate(v); });
  });
}

void RegisterRender() {
  ComponentRegistry::Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& c, TemplateBinder& b) {
    Property<std::shared_ptr<Mesh>>(b, "mesh", [&](std::shared_ptr<Mesh> v) { c.SetMesh(std::move(v)); });
    // Order matters from here to the colour: "materials" is applied after "material", so its
    // setter has the last word when both are given, and the tint needs a material to be in place
    // already.
    Property<std::shared_ptr<Material>>(b, "material", [&](std::shared_ptr<Material> v) { c.SetSharedMaterial(std::move(v)); });
    Property<std::vector<std::shared_ptr<Material>>>(
        b, "materials", [&](std::vector<std::shared_ptr<Material>> v) { c.SetSharedMaterials(std::move(v)); });
    // A colour of its own tints this renderer's copy of the first material only.
    if (auto color = b.Get<Color>("color")) {
      // The material may come from the keys above or have been on the renderer before. Without one
      // there is nothing to tint, and the next line dereferences the material it gets, so this
      // case has to end in Fail.
      if (!c.GetSharedMaterial()) b.Fail("color", "given together with a material");
      c.GetMaterial(0)->SetColor(*color);
    }
    b.Field("sortingOrder", c.sortingOrder);
    b.Field("castShadows", c.castShadows);
  });
  ComponentRegistry::Register<Camera>("Camera", [](Camera& c, TemplateBinder& b) {
    b.Field("fieldOfView", c.fieldOfView);
    b.Field("nearClipPlane", c.nearClipPlane);
    b.Field("farClipPlane", c.farClipPlane);
    Property<Vector4>(b, "rect", [&](Vector4 v) { c.rect = ToRect(v); });
    b.Field("depth", c.depth);
    b.Choice("clearFlags", c.clearFlags,
             {{"Skybox", CameraClearFlags::Skybox}, {"SolidColor", CameraClearFlags::SolidColor},
              {"Depth", CameraClearFlags::Depth}, {"Nothing", CameraClearFlags::Nothing}});
    b.Field("backgroundColor", c.backgroundColor);
    Property<std::vector<int>>(b, "cullingLayers", [&](const std::vector<int>& layers) {
      // The list replaces the old mask instead of adding to it. [0, 5] gives 1 | 32 = 33, a
      // repeated layer changes nothing, and an empty list leaves the mask 0. Without the key the
      // mask stays as it was.
      c.cullingMask = 0;
      for (int layer : layers) {
        // The check must come before the shift: shifting a 32-bit value by a negative count or by
        // 32 or more is undefined in C++.
        if (layer < 0 || layer > 31) b.Fail("cullingLayers", "a list of layers 0 to 31");
        c.cullingMask |= 1u << layer;
      }
    });
    b.Field("orthographic", c.orthographic);
    b.Field("orthographicSize", c.orthographicSize);
    b.Field("taggedMain", c.taggedMain);
  });
  ComponentRegistry::Register<Light>("Light", [](Light& c, TemplateBinder& b) {
    b.Field("color", c.color);
    b.Field("intensity", c.intensity);
  });
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem", [](ParticleSystem& c, TemplateBinder& b) {
    b.Field("duration", c.duration);
    b.Field("looping", c.looping);
    b.Field("playOnAwake", c.playOnAwake);
    // These three accept a fixed number or a pair; the other numeric keys of the particle system
    // take one value only.
    ReadMinMax(b, "startLifetime", c.startLifetime);
    ReadMinMax(b, "startSpeed", c.startSpeed);
    ReadMinMax(b, "startSize", c.startSize);
    b.Field("startColor", c.startColor);
    b.Field("gravityModifier", c.gravityModifier);
    b.Field("maxParticles", c.maxParticles);
    b.Choice("simulationSpace", c.simulationSpace,
             {{"Local", ParticleSimulationSpace::Local}, {"World", ParticleSimulationSpace::World}});
    b.Field("useUnscaledTime", c.useUnscaledTime);
    b.Field("rateOverTime", c.rateOverTime);
    Property<std::vector<BurstFields>>(b, "bursts", [&](const std::vector<BurstFields>& list) {
      // A given list replaces the existing bursts, so an empty one removes them all; leaving the
      // key out keeps them.
      c.bursts.clear();
      for (const BurstFields& f : list) c.bursts.push_back(f.burst);
    });
    b.Choice("shape", c.shape,
             {{"Cone", ParticleSystemShape::Cone}, {"Sphere", ParticleSystemShape::Sphere},
              {"Box", ParticleSystemShape::Box}});
    b.Field("shapeAngle", c.shapeAngle);
    b.Field("shapeRadius", c.shapeRadius);
    b.Field("boxSize", c.boxSize);
    b.Field("material", c.material);
    b.Field("sortingOrder", c.sortingOrder);
  });
  ComponentRegistry::Register<TrailRenderer>("TrailRenderer", [](TrailRenderer& c, TemplateBinder& b) {
    b.Field("time", c.time);
    b.Field("startWidth", c.startWidth);
    b.Field("endWidth", c.endWidth);
    b.Field("startColor", c.startColor);
    b.Field("endColor", c.endColor);
    b.Field("minVertexDistance", c.minVertexDistance);
    b.Field("emitting", c.emitting);
    b.Field("material", c.material);
    b.Field("sortingOrder", c.sortingOrder);
  });
  // playOnAwake is a plain member, while the clip and the playback settings go through setters,
  // which run only for keys that are present.
  ComponentRegistry::Register<AudioSource>("AudioSource", [](AudioSource& c, TemplateBinder& b) {
    b.Field("playOnAwake", c.playOnAwake);
    Property<std::shared_ptr<AudioClip>>(b, "clip", [&](std::shared_ptr<AudioClip> v) { c.SetClip(std::move(v)); });
    Property<bool>(b, "loop", [&](bool v) { c.SetLoop(v); });
    Property<float>(b, "volume", [&](float v) { c.SetVolume(v); });
    Property<float>(b, "pitch", [&](float v) { c.SetPitch(v); });
    Property<bool>(b, "mute", [&](bool v) { c.SetMute(v); });
  });
}

// Colliders and the rigid body. Sizes, radii and masses are written straight to public members, so
// a range check on them would have to be added in these readers.
void RegisterPhysics() {
  ComponentRegistry::Register<BoxCollider>("BoxCollider", [](BoxCollider& c, TemplateBinder& b) {
    ReadCollider(c, b);
    b.Field("size", c.size);
  });
  ComponentRegistry::Register<SphereCollider>("SphereCollider", [](SphereCollider& c, TemplateBinder& b) {
    ReadCollider(c, b);
    b.Field("radius", c.radius);
  });
  ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider", [](CapsuleCollider& c, TemplateBinder& b) {
    ReadCollider(c, b);
    b.Field("radius", c.radius);
    b.Field("height", c.height);
    b.Choice("direction", c.direction,
             {{"X", CapsuleCollider::Axis::X}, {"Y", CapsuleCollider::Axis::Y}, {"Z", CapsuleCollider::Axis::Z}});
  });
  ComponentRegistry::Register<MeshCollider>("MeshCollider", [](MeshCollider& c, TemplateBinder& b) {
    ReadCollider(c, b);
    // Bound before the mesh, so SetMesh runs with the template's convex value already in the
    // collider.
    b.Field("convex", c.convex);
    Property<std::shared_ptr<Mesh>>(b, "mesh", [&](std::shared_ptr<Mesh> v) { c.SetMesh(std::move(v)); });
  });
  ComponentRegistry::Register<Rigidbody>("Rigidbody", [](Rigidbody& c, TemplateBinder& b) {
    b.Field("mass", c.mass);
    b.Field("drag", c.drag);
    b.Field("angularDrag", c.angularDrag);
    b.Field("useGravity", c.useGravity);
    b.Field("isKinematic", c.isKinematic);
    // Choice writes to a copy, and the member changes only when Choice returns true.
    RigidbodyInterpolation interpolation = c.interpolation;
    if (b.Choice("interpolation", interpolation,
                 {{"None", RigidbodyInterpolation::None}, {"Interpolate", RigidbodyInterpolation::Interpolate}}))
      c.interpolation = interpolation;
    Property<std::vector<std::string>>(b, "constraints", [&](const std::vector<std::string>& names) {
      // Built once and kept for later calls. Names for single axes and for groups sit side by
      // side, each with the bits it stands for.
      static const std::pair<std::string_view, unsigned> table[] = {
          {"FreezePositionX", FreezePositionX}, {"FreezePositionY", FreezePositionY},
          {"FreezePositionZ", FreezePositionZ}, {"FreezeRotationX", FreezeRotationX},
          {"FreezeRotationY", FreezeRotationY}, {"FreezeRotationZ", FreezeRotationZ},
          {"FreezePosition", FreezePosition},   {"FreezeRotation", FreezeRotation},
          {"FreezeAll", FreezeAll}};
      // Starting from none makes the list replace earlier constraints; an empty list therefore
      // frees the body. The bits are then OR-ed, so ["FreezePositionX", "FreezeRotationZ"] sets
      // both and naming one twice has no further effect.
      c.constraints = RigidbodyConstraintsNone;
      for (const std::string& name : names) {
        // Reset for each name, so one unknown name is noticed even among valid ones.
        bool known = false;
        for (const auto& [label, bits] : table)
          if (label == name) {
            c.constraints |= bits;
            known = true;
          }
        // The offending name goes into the message, since the key alone would not tell which list
        // element was wrong. Matching is exact, including upper and lower case.
        if (!known) b.Fail("constraints", "a list of FreezePositionX..FreezeAll names; '" + name + "' is none");
      }
    });
    b.Field("velocity", c.velocity);
    b.Field("angularVelocity", c.angularVelocity);
  });
}

}  // namespace

// Called by the registry when its table is first used; the three groups share no type names, so
// their order is free. A further call would not fail, because the same class under the same name
// only replaces the reader, but it would also overwrite a reader the game had since registered for
// an engine class.
void RegisterEngineComponentReaders() {
  RegisterUI();
  RegisterRender();
  RegisterPhysics();
}

}  // namespace framework
