// icon_gen [--full-bleed] CAR_STYLES_JSON OUT_DIR [SIZE...]: the game's application icon, drawn by
// the game's own art: a garage car on an evening-sky tile. It writes OUT_DIR/<N>x<N>/apps/
// torqueyard.png for each size (the freedesktop icon theme layout). The desktop's icons are rounded
// tiles; --full-bleed fills the square and keeps the car inside the middle that every phone's icon
// mask keeps, for the web page's manifest.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "art/car_icon_renderer.h"
#include "art/car_model_builder.h"
#include "art/car_style.h"
#include "art/vector_canvas.h"

namespace {

// The car on the icon: a sports car from the middle of the garage's range, the kind players chase.
constexpr int kIconCarLevel = 12;
constexpr int kDefaultSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("cannot read {0}", path.string()));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/** rgba rows from the top; throws when the file cannot be written. */
void WritePng(const std::filesystem::path& path, int size, const std::vector<std::uint8_t>& rgba) {
  FILE* file = std::fopen(path.string().c_str(), "wb");
  if (!file) throw std::runtime_error(fmt::format("cannot write {0}", path.string()));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    std::fclose(file);
    throw std::runtime_error(fmt::format("cannot encode {0}", path.string()));
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < size; ++y)
    png_write_row(png, rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(size) * 4);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fclose(file) != 0) throw std::runtime_error(fmt::format("cannot write {0}", path.string()));
}

/** The icon at size x size, rows from the top, straight alpha. */
std::vector<std::uint8_t> DrawIcon(game::CarModelBuilder& cars, int size, bool fullBleed) {
  const float s = static_cast<float>(size);
  game::VectorCanvas tile(size, size);
  const float inset = fullBleed ? 0.0f : s * 0.03f;
  const float corner = fullBleed ? 0.0f : s * 0.2f;
  const engine::Rect body{inset, inset, s - 2 * inset, s - 2 * inset};
  tile.FillRoundedRect(body, corner,
                       game::Paint::Vertical(engine::Color{0.99f, 0.56f, 0.22f, 1}, engine::Color{0.23f, 0.36f, 0.78f, 1},
                                             body.y, body.YMax()));
  // The floor the car stands on: a darker band across the lower third.
  tile.FillRoundedRect({body.x, body.y, body.width, body.height * 0.34f}, corner,
                       engine::Color{0.16f, 0.17f, 0.24f, 0.85f});
  auto background = tile.ToTexture("Icon");

  // The car icon needs an even size; at the smallest sizes it is drawn larger and scaled down.
  const float carSpan = s * (fullBleed ? 0.72f : 0.86f), carX = (s - carSpan) * 0.5f,
              carY = fullBleed ? s * 0.12f : s * 0.04f;
  int carSize = std::max(32, (static_cast<int>(carSpan) + 1) / 2 * 2);
  auto car = game::CarIconRenderer::Render(cars.Blueprint(kIconCarLevel), carSize);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      engine::Color back = background->GetPixel(x, y);
      // Box-filter the car's pixels that fall into this icon pixel.
      float u0 = (static_cast<float>(x) - carX) / carSpan * static_cast<float>(carSize);
      float v0 = (static_cast<float>(y) - carY) / carSpan * static_cast<float>(carSize);
      float step = static_cast<float>(carSize) / carSpan;
      engine::Color sum{0, 0, 0, 0};
      int taken = 0;
      for (int v = static_cast<int>(v0); v < static_cast<int>(v0 + step) || v == static_cast<int>(v0); ++v) {
        for (int u = static_cast<int>(u0); u < static_cast<int>(u0 + step) || u == static_cast<int>(u0); ++u) {
          ++taken;
          if (u < 0 || v < 0 || u >= carSize || v >= carSize) continue;
          engine::Color c = car->GetPixel(u, v);
          sum.r += c.r * c.a;
          sum.g += c.g * c.a;
          sum.b += c.b * c.a;
          sum.a += c.a;
        }
      }
      float a = taken ? sum.a / static_cast<float>(taken) : 0;
      engine::Color front = a > 0 ? engine::Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, a} : engine::Color{0, 0, 0, 0};
      float outA = front.a + back.a * (1 - front.a);
      engine::Color out{0, 0, 0, outA};
      if (outA > 0) {
        out.r = (front.r * front.a + back.r * back.a * (1 - front.a)) / outA;
        out.g = (front.g * front.a + back.g * back.a * (1 - front.a)) / outA;
        out.b = (front.b * front.a + back.b * back.a * (1 - front.a)) / outA;
      }
      // PNG rows run from the top; the canvases' from the bottom.
      std::size_t i = (static_cast<std::size_t>(size - 1 - y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4;
      auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
      rgba[i] = byte(out.r);
      rgba[i + 1] = byte(out.g);
      rgba[i + 2] = byte(out.b);
      rgba[i + 3] = byte(out.a);
    }
  }
  return rgba;
}

}  // namespace

int main(int argc, char** argv) {
  const bool fullBleed = argc > 1 && std::string(argv[1]) == "--full-bleed";
  const int first = fullBleed ? 2 : 1;
  if (argc < first + 2) {
    std::fprintf(stderr, "usage: icon_gen [--full-bleed] CAR_STYLES_JSON OUT_DIR [SIZE...]\n");
    return 2;
  }
  try {
    game::CarModelBuilder cars(game::CarStyleSet::Parse(ReadFile(argv[first]), argv[first]));
    std::vector<int> sizes(std::begin(kDefaultSizes), std::end(kDefaultSizes));
    if (argc > first + 2) {
      sizes.clear();
      for (int i = first + 2; i < argc; ++i) sizes.push_back(std::stoi(argv[i]));
    }
    for (int size : sizes) {
      if (size < 8 || size > 2048) throw std::invalid_argument(fmt::format("icon size {0} is outside 8 to 2048", size));
      std::filesystem::path dir = std::filesystem::path(argv[first + 1]) / fmt::format("{0}x{0}", size) / "apps";
      std::filesystem::create_directories(dir);
      WritePng(dir / "torqueyard.png", size, DrawIcon(cars, size, fullBleed));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "icon_gen: %s\n", e.what());
    return 1;
  }
  return 0;
}
