#pragma once
// Turns UI graphics into sprite-batch geometry: images (simple, 9-sliced, filled horizontally,
// vertically or radially), raw images and text. It works on a graphic's four corners, so the same
// code draws screen-space canvases in pixels and world-space canvases (name billboards) in world
// units, rotated or not.
#include <optional>
#include <vector>

#include "engine/math/types.h"
#include "platform/sdl/gles/sprite_batch.h"
#include "platform/sdl/gles/text_renderer.h"
#include "platform/sdl/gles/texture_cache.h"

namespace engine {
class Graphic;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace platform {

/** Where a graphic's rectangle lies: corners lower-left, upper-left, upper-right, lower-right (screen
 *  pixels or world units), the rectangle's size in its own units and how many screen pixels one
 *  of those units covers (the size text is rasterised at). */
struct GraphicQuad {
  engine::Vector3 corners[4];
  engine::Vector2 size{0, 0};
  float pixelsPerUnit = 1;
};

class UiBatcher {
 public:
  UiBatcher(TextureCache& textures, TextRenderer& text) : textures(textures), text(text) {}

  /** Adds a graphic's geometry to batch, clipped to clip when given. */
  void Add(SpriteBatch& batch, const engine::Graphic& graphic, const GraphicQuad& quad, std::optional<ClipRect> clip);

  /** The colour a graphic is drawn with: its effective colour times its material's colour. */
  static engine::Color DrawColor(const engine::Graphic& graphic);

 private:
  void AddImage(SpriteBatch& batch, const engine::Image& image, const GraphicQuad& quad, engine::Color color,
                std::optional<ClipRect> clip);
  void AddText(SpriteBatch& batch, const engine::Text& label, const GraphicQuad& quad, engine::Color color,
               std::optional<ClipRect> clip);
  void AddRadial(SpriteBatch& batch, const GraphicQuad& quad, engine::Rect uv, engine::Rect area, float amount,
                 int origin, bool clockwise, engine::Color color);

  TextureCache& textures;
  TextRenderer& text;
  std::vector<PlacedGlyph> glyphs;
};

/** The point at fractions (u, v) of a quad's rectangle. */
engine::Vector3 QuadPoint(const GraphicQuad& quad, float u, float v);

}  // namespace platform
