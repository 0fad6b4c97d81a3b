// PNG through libpng: every form (palette, grey, low bit depths, 16 bits, with or without alpha,
// interlaced) is turned into 8-bit red, green, blue, alpha; an error jumps back and drops the
// image.
#include <png.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/graphics/ImageLimits.h"
#include "framework/imagelib/ImageLoader.h"

namespace Zestral {
namespace {

// Rows are read straight into the pixels: bytes red, green, blue, alpha are the pixel layout
// on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

struct Source {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* src = static_cast<Source*>(png_get_io_ptr(png));
  if (count > src->size - src->pos) png_error(png, "truncated");
  std::memcpy(out, src->data + src->pos, count);
  src->pos += count;
}

[[noreturn]] void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// libpng allocates a chunk's buffer from the length the file claims, and clears it, before
// reading it: a damaged text chunk could ask for 2 GiB, and even a few MiB cost time for
// nothing. No chunk can be longer than the file, and libpng's other buffers never need more
// than a few rows at the widest (the pixels go straight into our image), so anything larger is
// refused: the decode fails where a chunk is needed, and ancillary data that inflates beyond
// this (text, colour profiles) is skipped with a warning; the pixels never depend on it.
constexpr png_alloc_size_t MAX_LIBPNG_ROW_BUFFERS = 1024 * 1024;

png_voidp Allocate(png_structp png, png_alloc_size_t size) {
  const auto* source = static_cast<const Source*>(png_get_mem_ptr(png));
  const png_alloc_size_t limit = std::max<png_alloc_size_t>(source->size, MAX_LIBPNG_ROW_BUFFERS);
  return size <= limit ? std::malloc(size) : nullptr;
}

void Release(png_structp, png_voidp p) { std::free(p); }
void OnWarning(png_structp, png_const_charp) {}

// What must survive a longjmp lives here, not in locals of the jumping function.
struct PngJob {
  Source source;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::unique_ptr<LoadedImage> image;
  std::vector<png_bytep> rows;
};

bool Decode(PngJob& job) {
  png_structp png = job.png;
  png_infop info = job.info;
  png_set_read_fn(png, &job.source, ReadFromMemory);
  png_set_user_limits(png, MAX_IMAGE_SIDE, MAX_IMAGE_SIDE);
  png_read_info(png, info);
  png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  if (!IsSaneImageSize(width, height)) return false;
  png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, tRNS to alpha
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) return false;
  job.image = std::make_unique<LoadedImage>(static_cast<int>(width), static_cast<int>(height));
  job.rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y)
    job.rows[y] =
        reinterpret_cast<png_bytep>(job.image->mBits.get() + static_cast<size_t>(y) * width);
  png_read_image(png, job.rows.data());
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

std::unique_ptr<LoadedImage> DecodePng(const uint8_t* data, size_t size) {
  if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return nullptr;
  auto job = std::make_unique<PngJob>();
  job->source = {data, size, 0};
  job->png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning,
                                     &job->source, Allocate, Release);
  if (!job->png) return nullptr;
  job->info = png_create_info_struct(job->png);
  if (!job->info) {
    png_destroy_read_struct(&job->png, nullptr, nullptr);
    return nullptr;
  }
  if (setjmp(png_jmpbuf(job->png))) {
    png_destroy_read_struct(&job->png, &job->info, nullptr);
    return nullptr;
  }
  bool ok = Decode(*job);
  png_destroy_read_struct(&job->png, &job->info, nullptr);
  return ok ? std::move(job->image) : nullptr;
}

}  // namespace Zestral
