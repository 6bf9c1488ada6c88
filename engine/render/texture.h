#pragma once
// A texture as the engine keeps it: RGBA8 pixels on the CPU. The renderer uploads a texture when
// its version differs from the one it uploaded last, so every change goes through a setter.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
 public:
  /** A width x height texture filled with one colour; sizes below 1 are an argument error. */
  Texture(int width, int height, Color fill = Colors::Clear);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /** Unique for the life of the process; backends key their GPU copies on it. */
  std::uint64_t Id() const { return id; }
  /** Bumped on every change of pixels, size, filter or wrap mode. */
  std::uint64_t Version() const { return version; }

  int Width() const { return width; }
  int Height() const { return height; }
  /** Rows from the bottom up, four bytes per pixel (r, g, b, a). */
  const std::vector<std::uint8_t>& Pixels() const { return pixels; }

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  /** Replaces all pixels; the byte count must be width * height * 4. */
  void SetPixels32(std::vector<std::uint8_t> rgba);
  /** Changes the size and fills the new pixels with one colour. */
  void Resize(int newWidth, int newHeight, Color fill = Colors::Clear);
  void Fill(Color color);

  FilterMode GetFilterMode() const { return filterMode; }
  void SetFilterMode(FilterMode mode);
  WrapMode GetWrapMode() const { return wrapMode; }
  void SetWrapMode(WrapMode mode);

  /** Non-zero for the texture of a render texture (that id): its picture lives in the backend's
   *  target, which the backend samples directly; Pixels() hold what was last read back, if anything. */
  std::uint64_t RenderTargetId() const { return renderTargetId; }

  std::string name;

 private:
  friend class RenderTexture;
  std::size_t Offset(int x, int y) const;

  std::uint64_t id;
  std::uint64_t version = 1;
  int width;
  int height;
  std::vector<std::uint8_t> pixels;
  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Clamp;
  std::uint64_t renderTargetId = 0;
};

}  // namespace engine
