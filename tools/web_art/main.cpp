// The web page's loading-screen logo, drawn by the game's own art, written as a PAM (netpbm
// RGB_ALPHA) file that scripts/web_icons.py turns into PNG. The manifest's app icons are the
// game's one application icon, drawn by tools/icon_gen.
//   web_art <output folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "art/ui_sprite_painter.h"

namespace {
struct Picture {
  int width, height;
  std::vector<float> rgba;  // rows from the top, straight alpha, 0..1
  Picture(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0.0f) {}
  float* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

std::shared_ptr<engine::Texture> Painted(const char* name) {
  for (const auto& entry : game::UiSpritePainter::All())
    if (entry.name == name) return entry.paint()->GetTexture();
  throw std::runtime_error(fmt::format("the art has no picture {0}", name));
}

// The texture's pixel at (u, v) from its top-left, bilinear, straight alpha.
void Sample(const engine::Texture& texture, float u, float v, float out[4]) {
  const int w = texture.Width(), h = texture.Height();
  const float x = std::clamp(u * w - 0.5f, 0.0f, w - 1.0f), y = std::clamp((1 - v) * h - 0.5f, 0.0f, h - 1.0f);
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
  const float fx = x - x0, fy = y - y0;
  const auto& p = texture.Pixels();
  float premultiplied[4] = {0, 0, 0, 0};
  for (auto [px, py, weight] : {std::tuple{x0, y0, (1 - fx) * (1 - fy)}, std::tuple{x1, y0, fx * (1 - fy)},
                                std::tuple{x0, y1, (1 - fx) * fy}, std::tuple{x1, y1, fx * fy}}) {
    const std::uint8_t* texel = &p[(static_cast<std::size_t>(py) * w + px) * 4];
    const float alpha = texel[3] / 255.0f * weight;
    for (int c = 0; c < 3; ++c) premultiplied[c] += texel[c] / 255.0f * alpha;
    premultiplied[3] += alpha;
  }
  for (int c = 0; c < 3; ++c) out[c] = premultiplied[3] > 0 ? premultiplied[c] / premultiplied[3] : 0;
  out[3] = premultiplied[3];
}

// Draws the texture into the box (left, top, width, height in pixels of the picture), over what is there.
void Draw(Picture& picture, const engine::Texture& texture, float left, float top, float width, float height) {
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const float u = (x + 0.5f - left) / width, v = (y + 0.5f - top) / height;
      if (u < 0 || u > 1 || v < 0 || v > 1) continue;
      float texel[4];
      Sample(texture, u, v, texel);
      float* to = picture.At(x, y);
      const float a = texel[3], behind = to[3] * (1 - a), alpha = a + behind;
      for (int c = 0; c < 3; ++c) to[c] = alpha > 0 ? (texel[c] * a + to[c] * behind) / alpha : 0;
      to[3] = alpha;
    }
}

void WritePam(const std::filesystem::path& file, const Picture& picture) {
  std::ofstream out(file, std::ios::binary);
  out << fmt::format("P7\nWIDTH {0}\nHEIGHT {1}\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", picture.width,
                     picture.height);
  std::vector<char> bytes(picture.rgba.size());
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<char>(std::lround(std::clamp(picture.rgba[i], 0.0f, 1.0f) * 255));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: web_art <output folder>\n");
    return 2;
  }
  try {
    const std::filesystem::path out(argv[1]);
    std::filesystem::create_directories(out);
    const std::shared_ptr<engine::Texture> logo = Painted("UI/Logo");
    Picture picture(logo->Width(), logo->Height());
    Draw(picture, *logo, 0, 0, static_cast<float>(logo->Width()), static_cast<float>(logo->Height()));
    WritePam(out / "logo.pam", picture);
    return 0;
  } catch (const std::exception& e) {
    fmt::print(stderr, "web_art: {0}\n", e.what());
    return 1;
  }
}
