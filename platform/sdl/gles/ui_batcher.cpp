/*
 * Breaks a UI graphic into quads or a triangle fan and hands them to a SpriteBatch. Add works out
 * the tint, drops what is invisible and chooses a path by the graphic's type; each path sets the
 * batch's texture, clip and blending before adding the geometry they apply to. Shapes are worked
 * out as fractions of the rectangle, which QuadPoint turns into positions. The texture cache and
 * text renderer are borrowed references that must outlive the batcher; the glyph buffer is scratch
 * space, refilled for each label.
 */
#include "platform/sdl/gles/ui_batcher.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace platform {
namespace {
// Canvas units per sprite pixel follow the sprite's pixels-per-unit against the canvas's 100.
constexpr float ReferencePixelsPerUnit = 100.0f;

// The threshold forgives rounding in multiplied colours, yet an alpha of 254/255 (about 0.996)
// still blends.
BlendKind BlendFor(engine::Color color, bool opaqueTexture) {
  return opaqueTexture && color.a >= 0.999f ? BlendKind::Opaque : BlendKind::Alpha;
}

// The same fractions pick both the place and the texels, so a part is cropped, not squeezed: u
// from 0 to 0.25 draws the picture's left quarter over the left quarter of area.
void AddPart(SpriteBatch& batch, const GraphicQuad& quad, float u0, float v0, float u1, float v1, engine::Rect uv,
             engine::Rect area, engine::Color color) {
  // area maps the part's fractions into the rectangle (preserve-aspect shrinks it).
  auto at = [&](float u, float v) { return QuadPoint(quad, area.x + u * area.width, area.y + v * area.height); };
  const engine::Vector3 corners[4] = {at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0)};
  auto tex = [&](float u, float v) { return engine::Vector2{uv.x + u * uv.width, uv.y + v * uv.height}; };
  const engine::Vector2 uvs[4] = {tex(u0, v0), tex(u0, v1), tex(u1, v1), tex(u1, v0)};
  batch.AddQuad(corners, uvs, color);
}
}  // namespace

// Reads three corners only, so the fourth must complete a parallelogram. Fractions outside 0 to 1
// are not clamped but extrapolate, which places glyphs that run past their rectangle.
engine::Vector3 QuadPoint(const GraphicQuad& q, float u, float v) {
  return q.corners[0] + (q.corners[3] - q.corners[0]) * u + (q.corners[1] - q.corners[0]) * v;
}

engine::Color UiBatcher::DrawColor(const engine::Graphic& graphic) {
  engine::Color c = graphic.EffectiveColor();
  if (const auto& m = graphic.GetMaterial()) c *= m->GetColor();
  return c;
}

void UiBatcher::Add(SpriteBatch& batch, const engine::Graphic& graphic, const GraphicQuad& quad,
                    std::optional<ClipRect> clip) {
  if (!graphic.DrawsGeometry()) return;
  engine::Color color = DrawColor(graphic);
  if (color.a <= 0.0f) return;  // invisible panels cost fill on a software renderer
  // A graphic of none of these three types adds nothing.
  if (const auto* image = dynamic_cast<const engine::Image*>(&graphic)) {
    AddImage(batch, *image, quad, color, clip);
  } else if (const auto* label = dynamic_cast<const engine::Text*>(&graphic)) {
    AddText(batch, *label, quad, color, clip);
  } else if (const auto* raw = dynamic_cast<const engine::RawImage*>(&graphic)) {
    bool opaque = true;
    GLuint texture = raw->GetTexture() ? textures.Get(raw->GetTexture().get(), &opaque) : 0;
    batch.SetState(texture, clip, BlendFor(color, opaque));
    AddPart(batch, quad, 0, 0, 1, 1, raw->UvRect(), engine::Rect{0, 0, 1, 1}, color);
  }
}

void UiBatcher::AddImage(SpriteBatch& batch, const engine::Image& image, const GraphicQuad& quad, engine::Color color,
                         std::optional<ClipRect> clip) {
  const engine::Sprite* sprite = image.GetSprite().get();
  bool opaque = true;
  GLuint texture = 0;
  std::uint8_t solid[4];
  // The solid colour's alpha goes into color, so a translucent one still gets alpha blending from
  // BlendFor although opaque stays true.
  if (sprite && textures.SolidColor(sprite->GetTexture().get(), solid)) {
    // A one-colour picture (the stretched white of backgrounds and bars) is plain colour: no
    // texture fetch, and it batches with every other plain quad.
    color *= engine::Color{solid[0], solid[1], solid[2], solid[3]} / 255.0f;
  } else if (sprite) {
    texture = textures.Get(sprite->GetTexture().get(), &opaque);
  }
  batch.SetState(texture, clip, BlendFor(color, opaque));
  engine::Rect uv = sprite ? sprite->UvRect() : engine::Rect{0, 0, 1, 1};
  engine::Rect area{0, 0, 1, 1};
  engine::ImageType type = image.GetType();

  // Shrinks area along one axis and centres it: a 200x100 sprite in a square rectangle has aspect
  // 2 against 1, giving height 0.5 and y 0.25.
  if (sprite && image.PreserveAspect() && type != engine::ImageType::Sliced && quad.size.x > 0 && quad.size.y > 0) {
    float spriteAspect = sprite->GetRect().width / sprite->GetRect().height;
    float rectAspect = quad.size.x / quad.size.y;
    if (spriteAspect > rectAspect) {
      area.height = rectAspect / spriteAspect;
      area.y = (1 - area.height) * 0.5f;
    } else {
      area.width = spriteAspect / rectAspect;
      area.x = (1 - area.width) * 0.5f;
    }
  }

  if (type == engine::ImageType::Sliced && sprite && sprite->HasBorder() && quad.size.x > 0 && quad.size.y > 0) {
    engine::Vector4 border = sprite->Border();  // left, bottom, right, top in sprite pixels
    // Borders keep their size in canvas units however large the rectangle is: 12 pixels at 100
    // pixels per unit are 12 units, or 0.2 of a width of 60; at 200 pixels per unit they are 6
    // units, or 0.1.
    float unitsPerPixel = ReferencePixelsPerUnit / sprite->PixelsPerUnit();
    float l = border.x * unitsPerPixel / quad.size.x, r = border.z * unitsPerPixel / quad.size.x;
    float b = border.y * unitsPerPixel / quad.size.y, t = border.w * unitsPerPixel / quad.size.y;
    // A rectangle smaller than its borders shrinks them in proportion, as a button squeezed thin does.
    if (l + r > 1) {
      float k = 1 / (l + r);
      l *= k, r *= k;
    }
    if (b + t > 1) {
      float k = 1 / (b + t);
      b *= k, t *= k;
    }
    engine::Rect px = sprite->GetRect();
    // Fractions of the picture, not the rectangle: squeezed borders still show all their texels.
    float ul = border.x / px.width, ur = border.z / px.width, vb = border.y / px.height, vt = border.w / px.height;
    // A panel's middle is mostly where its pixels are: when the middle of the picture is opaque
    // (a texel of margin for the filtering) and so is the tint, it draws without blending.
    const bool opaqueMiddle =
        texture && image.FillCenter() && color.a >= 0.999f &&
        textures.RegionOpaque(sprite->GetTexture().get(), static_cast<int>(std::floor(px.x + border.x)) - 1,
                              static_cast<int>(std::floor(px.y + border.y)) - 1,
                              static_cast<int>(std::ceil(px.XMax() - border.z)) + 1,
                              static_cast<int>(std::ceil(px.YMax() - border.w)) + 1);
    const float xs[4] = {0, l, 1 - r, 1}, ys[4] = {0, b, 1 - t, 1};
    const float us[4] = {0, ul, 1 - ur, 1}, vs[4] = {0, vb, 1 - vt, 1};
    // Steps 0 to 3 give cells (0,0), (1,0), (2,0), (0,1); steps 4 to 7 skip the centre by adding
    // one, giving (2,1), (0,2), (1,2), (2,2); step 8 is (1,1).
    for (int n = 0; n < 9; ++n) {
      // The middle last, so the opaque piece costs one change of state.
      const int i = n < 4 ? n % 3 : n < 8 ? (n + 1) % 3 : 1, j = n < 4 ? n / 3 : n < 8 ? (n + 1) / 3 : 1;
      if (i == 1 && j == 1 && !image.FillCenter()) continue;
      if (i == 1 && j == 1 && opaqueMiddle) batch.SetState(texture, clip, BlendKind::Opaque);
      // A zero border, or borders that fill the rectangle, leave cells with no area.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      auto at = [&](float u, float v) { return QuadPoint(quad, u, v); };
      const engine::Vector3 corners[4] = {at(xs[i], ys[j]), at(xs[i], ys[j + 1]), at(xs[i + 1], ys[j + 1]),
                                          at(xs[i + 1], ys[j])};
      auto tex = [&](float u, float v) { return engine::Vector2{uv.x + u * uv.width, uv.y + v * uv.height}; };
      const engine::Vector2 uvs[4] = {tex(us[i], vs[j]), tex(us[i], vs[j + 1]), tex(us[i + 1], vs[j + 1]),
                                      tex(us[i + 1], vs[j])};
      batch.AddQuad(corners, uvs, color);
    }
    return;
  }

  if (type == engine::ImageType::Filled) {
    float amount = image.FillAmount();
    if (amount <= 0) return;
    int origin = image.GetFillOrigin();
    switch (image.GetFillMethod()) {
      case engine::FillMethod::Horizontal:
        // Filling from the right keeps the right end of the picture: an amount of 0.25 draws u
        // from 0.75 to 1.
        if (origin == engine::FillOrigin::Right) AddPart(batch, quad, 1 - amount, 0, 1, 1, uv, area, color);
        else AddPart(batch, quad, 0, 0, amount, 1, uv, area, color);
        return;
      case engine::FillMethod::Vertical:
        if (origin == engine::FillOrigin::Top) AddPart(batch, quad, 0, 1 - amount, 1, 1, uv, area, color);
        else AddPart(batch, quad, 0, 0, 1, amount, uv, area, color);
        return;
      case engine::FillMethod::Radial360:
        // A full circle covers the whole area, so it leaves the switch and becomes the plain quad
        // below.
        if (amount < 1) {
          AddRadial(batch, quad, uv, area, amount, origin, image.FillClockwise(), color);
          return;
        }
        break;
    }
  }
  AddPart(batch, quad, 0, 0, 1, 1, uv, area, color);
}

// Builds a fan around the centre of area, with stops at the start angle, each corner passed and
// the end angle. Expects an amount between 0 and 1, both excluded, as AddImage ensures; that makes
// at most five triangles.
void UiBatcher::AddRadial(SpriteBatch& batch, const GraphicQuad& quad, engine::Rect uv, engine::Rect area, float amount,
                          int origin, bool clockwise, engine::Color color) {
  // Angles in degrees counter-clockwise from +x; the fill starts at the origin's edge.
  static constexpr float startAngles[4] = {270, 0, 90, 180};  // bottom, right, top, left
  float a0 = startAngles[std::clamp(origin, 0, 3)];
  float sweep = amount * 360.0f * (clockwise ? -1.0f : 1.0f);
  float a1 = a0 + sweep;
  auto fractionAt = [](float degrees) {
    float rad = glm::radians(degrees);
    float c = std::cos(rad), s = std::sin(rad);
    // Dividing by the larger component reaches the edge: 45 degrees gives the corner (1, 1), 0
    // degrees gives (1, 0.5). Corners thus lie at odd multiples of 45 degrees whatever the
    // rectangle's shape.
    float k = 1.0f / std::max(std::abs(c), std::abs(s));  // onto the square's edge
    return engine::Vector2{(c * k + 1) * 0.5f, (s * k + 1) * 0.5f};
  };
  auto vertexAt = [&](engine::Vector2 f) {
    engine::Vector3 p = QuadPoint(quad, area.x + f.x * area.width, area.y + f.y * area.height);
    return batch.AddVertex(p, {uv.x + f.x * uv.width, uv.y + f.y * uv.height}, color);
  };
  std::uint32_t center = vertexAt({0.5f, 0.5f});
  std::uint32_t previous = vertexAt(fractionAt(a0));
  // Between two consecutive stops no corner is crossed, so each wedge is one exact triangle.
  float step = clockwise ? -90.0f : 90.0f;
  // The first corner in the direction of travel. From the top (90) clockwise by a quarter, a1 is 0
  // and corner starts at 45; the next, -45, lies beyond a1, so the last stop is 0 and two
  // triangles result.
  float corner = clockwise ? std::floor((a0 - 45) / 90) * 90 + 45 : std::ceil((a0 - 45) / 90) * 90 + 45;
  if (corner == a0) corner += step;
  for (;;) {
    bool beyond = clockwise ? corner <= a1 : corner >= a1;
    float stop = beyond ? a1 : corner;
    std::uint32_t next = vertexAt(fractionAt(stop));
    // Swapping the last two vertices gives both directions the same winding, clockwise like the
    // quads' corner order.
    if (clockwise) batch.AddTriangle(center, previous, next);
    else batch.AddTriangle(center, next, previous);
    previous = next;
    if (beyond) break;
    corner += step;
  }
}

// Lays text out in screen pixels, then divides by w and h to return to fractions. At 2 pixels per
// unit, font size 14 is rasterised at 28, and in a label 100 units wide a glyph at x 50 lands at
// fraction 0.25. The size checks also keep those divisions from meeting zero.
void UiBatcher::AddText(SpriteBatch& batch, const engine::Text& label, const GraphicQuad& quad, engine::Color color,
                        std::optional<ClipRect> clip) {
  if (label.GetText().empty() || quad.size.x <= 0 || quad.size.y <= 0 || quad.pixelsPerUnit <= 0) return;
  TextStyle style;
  style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(label.FontSize()) * quad.pixelsPerUnit)));
  engine::FontStyle fs = label.GetFontStyle();
  style.bold = fs == engine::FontStyle::Bold || fs == engine::FontStyle::BoldAndItalic;
  style.italic = fs == engine::FontStyle::Italic || fs == engine::FontStyle::BoldAndItalic;
  style.alignment = label.Alignment();
  style.lineSpacing = label.LineSpacing();
  style.fontName = label.FontName();
  float w = quad.size.x * quad.pixelsPerUnit, h = quad.size.y * quad.pixelsPerUnit;
  // Layout runs before the atlas texture is requested, since it may need glyphs the atlas does not
  // hold yet.
  if (!text.Layout(label.GetText(), style, w, h, glyphs) || glyphs.empty()) return;
  batch.SetState(text.Atlas().Texture(), clip);
  for (const PlacedGlyph& g : glyphs) {
    const engine::Vector3 corners[4] = {QuadPoint(quad, g.x0 / w, g.y0 / h), QuadPoint(quad, g.x0 / w, g.y1 / h),
                                        QuadPoint(quad, g.x1 / w, g.y1 / h), QuadPoint(quad, g.x1 / w, g.y0 / h)};
    const engine::Vector2 uvs[4] = {{g.u0, g.v0}, {g.u0, g.v1}, {g.u1, g.v1}, {g.u1, g.v0}};
    batch.AddQuad(corners, uvs, color);
  }
}

}  // namespace platform
