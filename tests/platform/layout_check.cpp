#include "tests/platform/layout_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/empty_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "platform/sdl/gles/text_renderer.h"

namespace layout_check {
namespace {

using engine::Rect;

float Area(const Rect& r) { return std::max(0.0f, r.width) * std::max(0.0f, r.height); }

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
  const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
  return inner.XMin() >= outer.XMin() - slack && inner.YMin() >= outer.YMin() - slack &&
         inner.XMax() <= outer.XMax() + slack && inner.YMax() <= outer.YMax() + slack;
}

/** Overlap deeper than slack on both axes. */
bool Overlap(const Rect& a, const Rect& b, float slack) {
  const Rect i = Intersection(a, b);
  return i.width > slack && i.height > slack;
}

Rect Inflate(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
Rect Widen(const Rect& r, float by) { return {r.x - by, r.y, r.width + 2 * by, r.height}; }

std::string Describe(const Rect& r) {
  return fmt::format("[{0:.0f},{1:.0f} {2:.0f}x{3:.0f}]", r.x, r.y, r.width, r.height);
}

bool Related(const engine::Transform& a, const engine::Transform& b) {
  return &a == &b || a.IsChildOf(b) || b.IsChildOf(a);
}

struct Drawn {
  const engine::Graphic* graphic;
  const engine::Transform* transform;
  Rect rect;  // where it draws, in screen pixels, after clipping
  bool clipped;  // partly cut off by a mask (scrolled half out of a list)
};

struct Label {
  const engine::Text* text;
  const engine::Transform* transform;
  Rect box;
  Rect ink;  // the glyphs' extent in screen pixels
  Rect inkInParent;  // the same in the parent's own units, where a rotated group is upright
};

struct Control {
  const engine::Selectable* selectable;
  const engine::Transform* transform;
  Rect rect;
};

class Checker {
 public:
  Checker(const engine::Transform& root, Rect column, Rect window, platform::TextRenderer& text, const Options& options)
      : root(root), column(column), window(window), measure(text), options(options) {}

  std::vector<std::string> Run() {
    Collect(root);
    MeasureTexts();
    CheckHiddenTakers();
    CheckPlacement();
    CheckTexts();
    CheckControls();
    return faults;
  }

 private:
  std::string Name(const engine::Transform& t) const { return PathOf(t, &root); }

  /** Where a graphic draws: its rectangle, narrowed to its sprite's shape when it keeps the aspect. */
  static bool PartlyClipped(const engine::Graphic& g) {
    Rect clip;
    return g.GetClipRect(clip) && !Inside(engine::RectTransformUtility::GetScreenRect(*g.GetRectTransform()), clip, 0.5f);
  }
  static Rect DrawnRect(const engine::Graphic& g) {
    Rect r = engine::RectTransformUtility::GetScreenRect(*g.GetRectTransform());
    const auto* image = dynamic_cast<const engine::Image*>(&g);
    if (image && image->PreserveAspect() && image->GetSprite()) {
      const engine::Vector2 size = image->GetSprite()->GetRect().Size();
      if (size.x > 0 && size.y > 0 && r.width > 0 && r.height > 0) {
        const float s = std::min(r.width / size.x, r.height / size.y);
        const float w = size.x * s, h = size.y * s;
        r = {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
      }
    }
    Rect clip;
    if (g.GetClipRect(clip)) r = Intersection(r, clip);
    return r;
  }

  void Collect(const engine::Transform& t) {
    const engine::GameObject& object = t.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    if (!dynamic_cast<const engine::RectTransform*>(&t)) return;
    if (const auto* g = object.GetComponent<engine::Graphic>(); g && g->IsActiveAndEnabled()) {
      const Rect r = DrawnRect(*g);
      const bool drawn = g->DrawsGeometry() && g->EffectiveColor().a > 0.02f && Area(r) > 0.5f;
      const auto* image = dynamic_cast<const engine::Image*>(g);
      const bool empty = image && image->GetType() == engine::ImageType::Filled && image->FillAmount() <= 0.001f;
      if (drawn && !empty) {
        graphics.push_back({g, &t, r, PartlyClipped(*g)});
        if (const auto* text = dynamic_cast<const engine::Text*>(g); text && !text->GetText().empty())
          labels.push_back({text, &t, engine::RectTransformUtility::GetScreenRect(*g->GetRectTransform()), {}, {}});
      } else if (g->IsRaycastable() && !dynamic_cast<const engine::EmptyGraphic*>(g) && Area(r) > 0.5f &&
                 !Inside(column, r, 1)) {
        hiddenTakers.push_back({g, &t, r, false});
      }
    }
    if (const auto* s = object.GetComponent<engine::Selectable>(); s && s->IsInteractable()) {
      const engine::Graphic* target = s->TargetGraphic() ? s->TargetGraphic() : object.GetComponent<engine::Graphic>();
      if (target && target->IsRaycastable())
        controls.push_back({s, &t, engine::RectTransformUtility::GetScreenRect(*target->GetRectTransform())});
    }
    for (const engine::Transform* child : t.Children()) Collect(*child);
  }

  /** A rectangle in its parent's units (its own rotation and scale left out). */
  static Rect InParent(const engine::RectTransform& rt) {
    const Rect r = rt.GetRect();
    const engine::Vector3 p = rt.LocalPosition();
    const engine::Vector3 k = rt.LocalScale();
    return {p.x + r.x * k.x, p.y + r.y * k.y, r.width * k.x, r.height * k.y};
  }

  void MeasureTexts() {
    for (Label& label : labels) {
      const auto* rt = label.text->GetRectTransform();
      const Rect local = rt->GetRect();
      if (local.width <= 0 || local.height <= 0) continue;
      // The root canvas is scaled to pixels, so the lossy scale is pixels per unit.
      const float pixelsPerUnit = std::abs(label.transform->LossyScale().x);
      const float w = local.width * pixelsPerUnit, h = local.height * pixelsPerUnit;
      platform::TextStyle style;
      style.pixelSize = std::max(
          1, static_cast<int>(std::lround(static_cast<float>(label.text->FontSize()) * options.textScale * pixelsPerUnit)));
      const engine::FontStyle fs = label.text->GetFontStyle();
      style.bold = fs == engine::FontStyle::Bold || fs == engine::FontStyle::BoldAndItalic;
      style.italic = fs == engine::FontStyle::Italic || fs == engine::FontStyle::BoldAndItalic;
      style.alignment = label.text->Alignment();
      style.lineSpacing = label.text->LineSpacing();
      style.fontName = label.text->FontName();
      if (pixelsPerUnit <= 0 || !measure.Layout(label.text->GetText(), style, w, h, glyphs) || glyphs.empty()) {
        label.ink = {label.box.Center().x, label.box.Center().y, 0, 0};
        continue;
      }
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      for (const platform::PlacedGlyph& g : glyphs) {
        x0 = std::min(x0, g.x0), y0 = std::min(y0, g.y0), x1 = std::max(x1, g.x1), y1 = std::max(y1, g.y1);
      }
      // The ink as fractions of the box: on screen (upright boxes) and in the parent's units.
      const float fx0 = x0 / w, fy0 = y0 / h, fx1 = x1 / w, fy1 = y1 / h;
      label.ink = {label.box.x + fx0 * label.box.width, label.box.y + fy0 * label.box.height,
                   (fx1 - fx0) * label.box.width, (fy1 - fy0) * label.box.height};
      const Rect inParent = InParent(*rt);
      label.inkInParent = {inParent.x + fx0 * inParent.width, inParent.y + fy0 * inParent.height,
                           (fx1 - fx0) * inParent.width, (fy1 - fy0) * inParent.height};
      Rect clip;
      if (label.text->GetClipRect(clip)) label.ink = Intersection(label.ink, clip);
    }
  }

  /** Backdrops fill the window on purpose (the garage's background, a dimmer, the fade). */
  bool Backdrop(const Rect& r) const { return Inside(column, r, 1); }

  /** Something the eye cannot see that takes taps, with nothing of its own drawn there. */
  void CheckHiddenTakers() {
    for (const Drawn& h : hiddenTakers) {
      bool shows = false;
      for (const Drawn& d : graphics) shows = shows || (d.transform->IsChildOf(*h.transform) && Overlap(d.rect, h.rect, 0));
      if (!shows) faults.push_back(fmt::format("{0} is invisible but takes taps at {1}", Name(*h.transform), Describe(h.rect)));
    }
  }

  void CheckPlacement() {
    const float slack = options.tolerance;
    for (const Drawn& d : graphics) {
      if (Backdrop(d.rect)) continue;
      const bool isText = dynamic_cast<const engine::Text*>(d.graphic) != nullptr;
      Rect r = d.rect;
      if (isText)
        for (const Label& l : labels)
          if (l.text == d.graphic) r = l.ink;
      if (Area(r) <= 0.5f) continue;
      if (!Inside(r, window, slack))
        faults.push_back(fmt::format("{0} lies outside the window: {1}", Name(*d.transform), Describe(r)));
      else if (!Inside(r, column, slack))
        faults.push_back(fmt::format("{0} lies outside the portrait column {1}: {2}", Name(*d.transform), Describe(column),
                                     Describe(r)));
    }
  }

  void CheckTexts() {
    const float slack = options.tolerance;
    for (const Label& l : labels) {
      if (Area(l.ink) <= 0) continue;
      if (const Drawn* self = DrawnOf(*l.transform); self && self->clipped) continue;
      const std::string what = fmt::format("text \"{0}\" ({1})", l.text->GetText(), Name(*l.transform));
      if (l.ink.XMin() < l.box.XMin() - slack || l.ink.XMax() > l.box.XMax() + slack)
        faults.push_back(fmt::format("{0} is {1:.0f} px wide in a box of {2:.0f}", what, l.ink.width, l.box.width));
      else if (l.ink.YMin() < l.box.YMin() - slack || l.ink.YMax() > l.box.YMax() + slack)
        faults.push_back(fmt::format("{0} is {1:.0f} px tall in a box of {2:.0f}", what, l.ink.height, l.box.height));
      // The ink keeps off the edges of the panel it sits in.
      for (const engine::Transform* up = l.transform->Parent(); up && up != root.Parent(); up = up->Parent()) {
        const Drawn* box = DrawnOf(*up);
        if (!box || Backdrop(box->rect)) continue;
        const auto* image = dynamic_cast<const engine::Image*>(box->graphic);
        if (!image || image->GetType() == engine::ImageType::Filled) break;
        if (!Inside(l.box, box->rect, slack)) break;  // a caption beside its icon, not a line in a box
        if (!Inside(l.ink, Inflate(box->rect, -slack), 0))
          faults.push_back(fmt::format("{0} touches the edge of {1}: ink {2} in {3}", what, Name(*up), Describe(l.ink),
                                       Describe(box->rect)));
        break;
      }
      // Nor does it run into an icon or a bar beside it.
      for (const Drawn& d : graphics) {
        if (d.transform->Parent() != l.transform->Parent() || !dynamic_cast<const engine::Image*>(d.graphic)) continue;
        if (d.transform == l.transform->Parent()) continue;
        if (Backdrop(d.rect) || d.graphic->EffectiveColor().a < 0.98f || l.text->EffectiveColor().a < 0.98f) continue;
        const Rect image = InParent(*d.graphic->GetRectTransform());
        if (Inside(l.inkInParent, image, 0)) continue;  // a panel behind the text
        const float unitsPerPixel = 1.0f / std::abs(l.transform->Parent()->LossyScale().x);
        if (Overlap(Widen(Inflate(l.inkInParent, unitsPerPixel), ClearanceInParent(l)), image, 0))
          faults.push_back(fmt::format("{0} runs into {1}: ink {2}, image {3}", what, Name(*d.transform), Describe(l.ink),
                                       Describe(d.rect)));
      }
      CheckTextAgainstOthers(l, what);
    }
  }

  /** A text against the small pictures of other groups: an amount running into the coin icon of
   *  the next group, a title sliding under a close button. The panels behind a text are large, so
   *  only images of about the text's size count; their own captions and faces are left to the
   *  checks above. On screen, so only upright texts are looked at. */
  void CheckTextAgainstOthers(const Label& l, const std::string& what) {
    if (!Upright(*l.transform) || l.text->EffectiveColor().a < 0.98f) return;
    const float pixelsPerParentUnit = std::abs(l.transform->Parent()->LossyScale().x);
    const Rect ink = Widen(Inflate(l.ink, 1), ClearanceInParent(l) * pixelsPerParentUnit);
    for (const Drawn& d : graphics) {
      if (d.transform->Parent() == l.transform->Parent() || Related(*d.transform, *l.transform)) continue;
      if (!dynamic_cast<const engine::Image*>(d.graphic) || d.clipped || Backdrop(d.rect)) continue;
      if (d.graphic->EffectiveColor().a < 0.98f || !Upright(*d.transform)) continue;
      if (Area(d.rect) > 2 * std::max(Area(l.ink), 1.0f) || Inside(l.ink, d.rect, 0)) continue;
      if (Overlap(ink, d.rect, 0))
        faults.push_back(fmt::format("{0} runs into {1}: ink {2}, image {3}", what, Name(*d.transform), Describe(l.ink),
                                     Describe(d.rect)));
    }
  }

  /** How much further than the one pixel a text keeps from any picture it keeps from one at its
   *  side, in its parent's units: a thin space of its own size, so an amount does not crowd its
   *  coin (an underline may still sit close below). */
  float ClearanceInParent(const Label& l) const {
    const float unitsPerPixel = 1.0f / std::abs(l.transform->Parent()->LossyScale().x);
    const float thinSpace = ThinSpaceEm * static_cast<float>(l.text->FontSize()) * options.textScale *
                            std::abs(l.transform->LocalScale().x);
    return std::max(0.0f, thinSpace - unitsPerPixel);
  }
  static constexpr float ThinSpaceEm = 0.15f;

  /** Nothing between it and the root turns it. */
  bool Upright(const engine::Transform& t) const {
    for (const engine::Transform* up = &t; up && up != root.Parent(); up = up->Parent()) {
      if (std::abs(up->LocalRotation().w) < 0.99999f) return false;
    }
    return true;
  }

  void CheckControls() {
    const float slack = options.tolerance;
    std::vector<const Control*> live;
    for (const Control& c : controls)
      if (!Backdrop(c.rect)) live.push_back(&c);
    for (std::size_t i = 0; i < live.size(); ++i)
      for (std::size_t j = i + 1; j < live.size(); ++j) {
        const Control& a = *live[i];
        const Control& b = *live[j];
        if (Related(*a.transform, *b.transform)) continue;
        if (Overlap(a.rect, b.rect, slack))
          faults.push_back(fmt::format("controls {0} {1} and {2} {3} overlap", Name(*a.transform), Describe(a.rect),
                                       Name(*b.transform), Describe(b.rect)));
      }
    for (const Control* c : live) {
      // A list scrolls up and down: a button cut off at its side cannot be read or fully pressed.
      Rect clip;
      const engine::Graphic* face = c->selectable->TargetGraphic() ? c->selectable->TargetGraphic()
                                                                   : c->transform->GetGameObject().GetComponent<engine::Graphic>();
      if (face && face->GetClipRect(clip) && Overlap(c->rect, clip, 0) &&
          (c->rect.XMin() < clip.XMin() - slack || c->rect.XMax() > clip.XMax() + slack))
        faults.push_back(fmt::format("{0} {1} is cut off at the side of its list {2}", Name(*c->transform),
                                     Describe(c->rect), Describe(clip)));
      // What a button draws on itself (a face, a shine) stays on the button; captions may hang off it.
      for (const Drawn& d : graphics) {
        if (d.transform == c->transform || !d.transform->IsChildOf(*c->transform)) continue;
        if (dynamic_cast<const engine::Text*>(d.graphic) || d.clipped) continue;
        const Rect r = d.rect;
        if (Area(r) > 0.5f && !Inside(r, c->rect, 2 * slack))
          faults.push_back(fmt::format("{0} spills off its button {1}: {2} beyond {3}", Name(*d.transform),
                                       Name(*c->transform), Describe(r), Describe(c->rect)));
      }
      // Nothing small drawn beside a button (a bar, an icon) slips under it; a button may overhang a
      // large panel's corner on purpose.
      for (const Drawn& d : graphics) {
        if (Related(*d.transform, *c->transform) || Backdrop(d.rect) || d.clipped) continue;
        if (!dynamic_cast<const engine::Image*>(d.graphic) || Area(d.rect) > 2 * Area(c->rect)) continue;
        if (Inside(d.rect, c->rect, slack)) continue;  // parked behind the button, out of sight
        if (!Overlap(d.rect, c->rect, slack) || Inside(c->rect, d.rect, slack)) continue;
        faults.push_back(fmt::format("{0} {1} lies across {2} {3}", Name(*c->transform), Describe(c->rect),
                                     Name(*d.transform), Describe(d.rect)));
      }
    }
  }

  const Drawn* DrawnOf(const engine::Transform& t) const {
    for (const Drawn& d : graphics)
      if (d.transform == &t) return &d;
    return nullptr;
  }

  const engine::Transform& root;
  Rect column, window;
  platform::TextRenderer& measure;
  Options options;
  std::vector<Drawn> graphics;
  std::vector<Drawn> hiddenTakers;
  std::vector<Label> labels;
  std::vector<Control> controls;
  std::vector<platform::PlacedGlyph> glyphs;
  std::vector<std::string> faults;
};

}  // namespace

std::string PathOf(const engine::Transform& t, const engine::Transform* root) {
  std::string path = t.GetGameObject().Name();
  for (const engine::Transform* up = t.Parent(); up && up != root; up = up->Parent())
    path = up->GetGameObject().Name() + "/" + path;
  return path;
}

std::vector<std::string> Check(const engine::Transform& root, engine::Rect column, engine::Rect window,
                               platform::TextRenderer& text, const Options& options) {
  return Checker(root, column, window, text, options).Run();
}

}  // namespace layout_check
