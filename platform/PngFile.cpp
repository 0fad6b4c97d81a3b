/*
 * Writes and reads 8-bit RGBA PNG files with libpng. WritePng checks the size against the pixel
 * count, has WriteRows encode into a temporary file named by TemporaryNameFor, and renames it over
 * the path only after the encoder and fflush both succeed; otherwise it removes the temporary.
 * ReadPng uses libpng's simplified API and asks for RGBA bytes, so each 32-bit pixel has red in
 * its low byte. It fills the caller's outputs only after a full decode succeeds.
 */
#include "platform/PngFile.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/Files.h"

namespace Platform {

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// libpng reports errors by longjmp; the functions below keep no C++ objects with destructors
// alive across the calls that may jump, other than those made before setjmp.
bool WriteRows(FILE* file, const std::vector<uint32_t>& pixels, int width, int height) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp returns nonzero when a later libpng call fails and jumps back here; destroying both
  // structs is then the only cleanup, and the FILE stays with the caller.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Framework pixels are red, green, blue, alpha bytes in memory on this little-endian machine.
  for (int y = 0; y < height; ++y) {
    // Rows are packed at width pixels with no padding; the size_t cast makes y * width a size_t
    // product rather than an int one.
    png_write_row(png, reinterpret_cast<png_const_bytep>(pixels.data() + static_cast<size_t>(y) * width));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(const std::string& path, const std::vector<uint32_t>& pixels, int width, int height) {
  // Example: a 4 x 3 image needs exactly 12 pixels; any other count is refused before any file is
  // created.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return false;
  const std::string temporary = TemporaryNameFor(path);
  bool ok = false;
  {
    FilePtr file(std::fopen(temporary.c_str(), "wb"));
    if (!file) return false;
    ok = WriteRows(file.get(), pixels, width, height) && std::fflush(file.get()) == 0;
  }
  std::error_code ec;
  if (ok) std::filesystem::rename(temporary, path, ec);
  if (!ok || ec) std::filesystem::remove(temporary, ec);
  return ok && !ec;
}

bool ReadPng(const std::string& path, std::vector<uint32_t>& pixels, int& width, int& height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // begin_read fills format with the file's own layout; setting it here makes finish_read convert
  // to RGBA.
  image.format = PNG_FORMAT_RGBA;
  // Sizes over 16384 on either side are refused before the buffer is allocated.
  if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
    png_image_free(&image);
    return false;
  }
  std::vector<uint32_t> buffer(static_cast<size_t>(image.width) * image.height);
  // A row stride of 0 asks for rows packed at width pixels, which matches the buffer.
  if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  pixels = std::move(buffer);
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

}  // namespace Platform
