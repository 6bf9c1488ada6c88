/*
 * Checks the picture, opens the file and lets libpng encode the rows into it, logging the reason
 * whenever it gives up. The size check comes first because opening for writing empties an existing
 * file.
 */
#include "platform/sdl/gles/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "engine/core/log.h"

namespace platform {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  // Widening before the multiplication keeps large sizes from overflowing int. A 2x3 picture needs
  // 24 bytes; extra bytes are ignored.
  if (width < 1 || height < 1 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    engine::Log::Error("screenshot {0}: no picture to write", path);
    return false;
  }
  // Closes the file on every return, as libpng does not close it.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    engine::Log::Error("screenshot {0} cannot be opened for writing", path);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    // libpng accepts null here, so one call covers both failures.
    png_destroy_write_struct(&png, &info);
    engine::Log::Error("screenshot {0}: libpng did not start", path);
    return false;
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    rows[static_cast<std::size_t>(y)] =
        const_cast<png_bytep>(rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4);
  // libpng reports errors by longjmp; nothing with a destructor is created past this point.
  if (setjmp(png_jmpbuf(png))) {
    // Reached when a libpng call below fails and jumps back; the first pass through setjmp yields
    // 0 and skips this.
    png_destroy_write_struct(&png, &info);
    engine::Log::Error("screenshot {0} could not be written", path);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // A low zlib level, trading a larger file for quicker encoding.
  png_set_compression_level(png, 3);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace platform
